// The paired comparison: the differences of the pairs, their covariance,
// simple paired t tests, Bonferroni intervals and adjusted P values, and
// with at least k + 2 pairs the one-sample Hotelling test with Morrison's
// intervals (method.cpp), to the result text and the summary.
#include "kovamlth.h"

#include "comparison.h"
#include "frame.h"
#include "number_text.h"
#include "report.h"

#include <string>

namespace kovamlth {

namespace {

// The P text of each variable's F value at column 67 of the screen,
// between rules at column 66.
void show_morrison_panel(const Comparison& c, const std::vector<double>& f_values, float first_df, float second_df)
{
    kova::Form& f = frame::main_form();
    const std::string rule(11, '-');
    f.locate(66, 1);
    f.print(rule);
    f.locate(67, 2);
    f.print("Morrison");
    f.locate(66, 3);
    f.print(rule);
    for (int j = 1; j <= c.k; ++j) {
        f.locate(67, 3 + j);
        f.print(p_text_of_f(static_cast<float>(f_values[static_cast<size_t>(j)]), first_df, second_df));
    }
    f.locate(66, 4 + c.k);
    f.print(rule);
}

}  // namespace

void paired_comparison()
{
    const int16_t n = st.group_size1;
    const int k = st.k;
    Comparison c = new_comparison();
    paired_statistics(st.complete1, st.complete2, n, c);
    const std::string count = kova::print_form(static_cast<float>(n));

    std::vector<std::string> text = variable_list(c, frame::state.data.names);
    const std::vector<std::string> t_tests = paired_t_tests(c, static_cast<float>(n));
    text.insert(text.end(), t_tests.begin(), t_tests.end());
    text.push_back("  ○ ２群の差の分散共分散 (自由度" + kova::print_form(static_cast<float>(n - 1)) + ")");
    const std::vector<std::string> listing = covariance_listing(c.s, c.labels);
    text.insert(text.end(), listing.begin(), listing.end());
    const CriticalValues bonferroni = bonferroni_critical_values(c);
    const std::vector<std::string> intervals = bonferroni_intervals(c, bonferroni);
    text.insert(text.end(), intervals.begin(), intervals.end());
    frame::append_result(text);

    clear_text_screen();
    frame::append_result(comparison_table(c, std::string(21, ' ') + "多重比較の結果 （サンプルのペアー数" + count + "）"));
    frame::append_summary(bonferroni_summary(c, bonferroni, "＊＊ ２群間の対応のある有意差検定（多重比較）＊＊",
                                             std::string(14, ' ') + "多重比較の結果 （サンプルのペアー数" + count +
                                                 "）"));
    if (k + 2 <= n) {
        kova::Mat<double> inverse = inverse_or_restart(c);
        frame::append_result(morrison_heading());
        const Hotelling h = paired_hotelling(n, inverse, c);
        const float first_df = static_cast<float>(k), second_df = static_cast<float>(n - k);
        write_blocks(hotelling_result(h.t2, h.f, first_df, second_df));
        const std::vector<double> f_values = paired_f_values(c, n);
        if (k <= 15) show_morrison_panel(c, f_values, first_df, second_df);
        const double interval_factor = static_cast<double>(n - 1) * k / (n - k);
        write_blocks(morrison_intervals(c, interval_factor, first_df, second_df, f_values, 3));
    }
    else write_hotelling_left_out(n, k, true);
    end_two_group_analysis();
}

}  // namespace kovamlth
