// The sequence of one analysis: the complete samples and their statistics,
// then the Glantz, Bonferroni and Morrison methods as chosen, each computed
// by method.cpp and written by report.cpp.
#include "kovamltc.h"

#include "dependent_variables_text.h"
#include "dialogs.h"
#include "files.h"
#include "frame.h"
#include "programs.h"
#include "refusal.h"
#include "work_files.h"

namespace kovamltc {

namespace {

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

}  // namespace

void prepare_comparison()
{
    ComparisonData& c = st.c;
    kova::Form& f = frame::main_form();
    kova::data::DataSet& d = frame::state.data;
    std::vector<float*> columns(static_cast<size_t>(c.k) + 1, nullptr);
    for (int j = 1; j <= c.k; ++j) columns[static_cast<size_t>(j)] = d.column(c.used[static_cast<size_t>(j)]);
    take_complete_samples(c, d.samples, columns);
    if (c.n < 5) {
        kova::beep();
        analyses::refuse_and_restart(analyses::too_few_reason(c.n, 5, "サンプル"));
    }
    f.set_pointer(kova::Pointer::Hourglass);
    compute_statistics(c);
    // Too few samples for the differences' covariance matrix: the Morrison
    // method is left out of this analysis.
    st.morrison_now = st.use_morrison == 1 && c.k <= c.n - 2;
    frame::clear_screen();
    f.set_pointer(kova::Pointer::Hourglass);
    write_result_header();
    Lines lines = statistics_block(c);
    append(lines, covariance_block(c));
    frame::append_result(lines);
    f.set_pointer(kova::Pointer::Normal);
    kova::delete_if_exists(kova::work::kSummaryText);
    if (!st.morrison_now && st.use_bonferroni == 0 && st.use_glantz == 0) ask_continue();
    compare_by_glantz();
}

// The analysis of variance always goes to the summary; the comparisons of
// the pairs to the result text when the Glantz method was chosen.
void compare_by_glantz()
{
    ComparisonData& c = st.c;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const GlantzAnova a = compute_glantz_anova(c);
    Lines summary = {"  ● 多重比較 (Glantz Method)", ""};
    append(summary, anova_table(a, 9));
    frame::append_summary(summary);
    st.anova_significant = !a.residual_zero && a.p < 5;
    if (st.use_glantz == 1) {
        Lines result = {"   ● 多重比較 (Glantz Method)", ""};
        append(result, anova_table(a, 8));
        if (!a.residual_zero) {
            if (!st.anova_significant)
                result.push_back(blanks(10) + "変数間に有意な変動を認めないので、多重比較は実施しない");
            else
                append(result, glantz_pair_lines(c, compute_glantz_pairs(c, a)));
        }
        result.push_back("");
        frame::append_result(result);
    }
    f.set_pointer(kova::Pointer::Normal);
    compare_by_bonferroni();
}

void compare_by_bonferroni()
{
    if (st.use_bonferroni != 1) compare_by_morrison();
    const ComparisonData& c = st.c;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const Bonferroni b = compute_bonferroni(c);
    frame::append_result(bonferroni_result_lines(c, b));
    frame::append_summary(bonferroni_summary_lines(c, b));
    f.set_pointer(kova::Pointer::Normal);
    compare_by_morrison();
}

// A singular covariance matrix of the differences ends the analysis with
// its message and the restart question.
void compare_by_morrison()
{
    if (!st.morrison_now) {
        // Asked for but left out: the test on the covariance matrix of the
        // k - 1 differences needs at least k + 2 samples.
        if (st.use_morrison == 1) {
            const std::string line = "   ● Morrison の方法は行いません：サンプル数 " + std::to_string(st.c.n) + " が変数の数 " +
                                     std::to_string(st.c.k) + " ＋ 2 に足りません";
            frame::append_result({line, ""});
            frame::append_summary({line, ""});
        }
        close_analysis();
    }
    ComparisonData& c = st.c;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const Morrison r = compute_morrison(c);
    if (r.singular) {
        // The differences' covariance matrix is singular: some variables are
        // a linear combination of others plus a constant (two that differ by
        // a constant, for one). The block is left out with a line that
        // names them, and the analysis goes on.
        kova::Mat<double> s(c.k, c.k);
        for (int i = 1; i <= c.k; ++i)
            for (int j = 1; j <= c.k; ++j) s(i, j) = c.cov(i, j);
        const std::vector<int> numbers(c.used.begin() + 1, c.used.begin() + 1 + c.k);
        const std::string set = analyses::dependent_variables_text(s, numbers, frame::state.data.names);
        const std::string line = "   ● Morrison の方法は行いません：変数の差が一定か一次従属です" +
                                 (set.empty() ? std::string() : "：" + set);
        frame::append_result({line, ""});
        frame::append_summary({line, ""});
        f.set_pointer(kova::Pointer::Normal);
        close_analysis();
    }
    frame::append_summary(morrison_summary_lines(r));
    frame::append_result(morrison_result_lines(c, r));
    f.set_pointer(kova::Pointer::Normal);
    close_analysis();
}

}  // namespace kovamltc
