// The unpaired comparison: group means and covariance matrices, the pooled
// covariance, the test of equal covariance matrices, Bonferroni intervals
// and adjusted P values, and with N ≥ k + 2 the two-sample Hotelling test
// with Morrison's intervals (method.cpp), to the result text and the
// summary.
#include "kovamlth.h"

#include "comparison.h"
#include "frame.h"
#include "number_text.h"
#include "report.h"

#include <string>

namespace kovamlth {

namespace {

void append(std::vector<std::string>& to, const std::vector<std::string>& lines)
{
    to.insert(to.end(), lines.begin(), lines.end());
}

}  // namespace

void unpaired_comparison()
{
    const int16_t n1 = st.group_size1, n2 = st.group_size2;
    const int big_n = n1 + n2;
    const int k = st.k;
    Comparison c = new_comparison();
    const GroupCovariances covariances = unpaired_statistics(st.complete1, st.complete2, n1, n2, c);
    std::vector<std::string> text = variable_list(c, frame::state.data.names);
    text.push_back("  ○ ２群の総和の分散共分散 (自由度" + kova::print_form(static_cast<float>(big_n - 2)) + ")");
    append(text, covariance_listing(c.s, c.labels));
    append(text, equal_covariance_test(covariances.group1, covariances.group2, c.s, n1, n2, k));
    const CriticalValues bonferroni = bonferroni_critical_values(c);
    append(text, bonferroni_intervals(c, bonferroni));
    frame::append_result(text);

    clear_text_screen();
    const std::string sizes = "多重比較の結果 (サンプル数: 第１群" + kova::print_form(static_cast<float>(n1)) +
                              ", 第２群" + kova::print_form(static_cast<float>(n2)) + ")";
    frame::append_result(comparison_table(c, std::string(15, ' ') + sizes));
    frame::append_summary(bonferroni_summary(c, bonferroni, "＊＊ ２群間の対応のない有意差検定（多重比較）＊＊",
                                             std::string(9, ' ') + sizes));
    if (big_n >= k + 2) {
        kova::Mat<double> inverse = inverse_or_restart(c);
        frame::append_result(morrison_heading());
        const Hotelling h = unpaired_hotelling(n1, n2, inverse, c);
        const float first_df = static_cast<float>(k), second_df = static_cast<float>(big_n - k - 1);
        write_blocks(hotelling_result(h.t2, h.f, first_df, second_df));
        const std::vector<double> f_values = unpaired_f_values(c, n1, n2);
        const double interval_factor = static_cast<double>(big_n - 2) * k / (big_n - k - 1);
        write_blocks(morrison_intervals(c, interval_factor, first_df, second_df, f_values, 4));
    }
    else write_hotelling_left_out(big_n, k, false);
    end_two_group_analysis();
}

}  // namespace kovamlth
