// The covariance adjustment: one linear model over the complete samples of
// both groups, the analysed variable on the group code and the covariate
// terms (method.cpp); the adjusted group means with the t test of their
// difference, the model's F test and each term's coefficient, to the result
// text and the summary. The adjusted values stay for the figure and for
// saving.
#include "kovaancv.h"
#include "report.h"

#include "data_set.h"
#include "dialogs.h"
#include "files.h"
#include "frame.h"
#include "kovasexi.h"
#include "linear_dependence.h"
#include "work_files.h"

#include <string>

namespace kovaancv {

namespace {

// Group codes, then the adjusted values, one a line.
void keep_adjusted_values(int n1, int n2)
{
    kova::delete_if_exists(kova::work::kAdjustedValues);
    const int n = n1 + n2;
    kova::Mat<float> x(n, 2, 0.0f);
    for (int i = 1; i <= n; ++i) {
        x(i, 1) = st.design(i, 1);
        x(i, 2) = i <= n1 ? st.values1[static_cast<size_t>(i)] : st.values2[static_cast<size_t>(i - n1)];
    }
    // A file that could not be written is missing when the values are saved;
    // more rows than a data set holds are never saved (see saving.cpp).
    if (n > kova::data::kMaxSamples) return;
    kovasexi::foup_checked(2, static_cast<int16_t>(n), x.base(), kova::work::kAdjustedValues);
}

// The group code and the covariate terms cannot be fitted together: the
// message names the term without spread, or the terms (and the group code)
// that are linear combinations of which.
[[noreturn]] void refuse_dependent_terms(const Model& m)
{
    kova::Mat<double> regressors(m.p, m.p);
    for (int i = 1; i <= m.p; ++i)
        for (int j = 1; j <= m.p; ++j) regressors(i, j) = m.s(i, j);
    const std::vector<int> set = analyses::linearly_dependent_variables(regressors);
    std::string named;
    for (const int r : set) {
        const int term = r == 1 ? 0 : st.term_list[static_cast<size_t>(r - 1)];
        named += (named.empty() ? "" : "、") +
                 (r == 1 ? std::string("群の区分") : "X(" + std::to_string(term) + ") " + st.names[static_cast<size_t>(term - 1)]);
    }
    const std::string message = set.size() == 1 ? "共変量に変動がないため共分散分析ができません：" + named
                                : set.empty()    ? std::string("逆行列の計算途中で致命的なエラーが生じました")
                                                 : "共変量が一次従属（線形従属）のため共分散分析ができません：" + named;
    kova::message_box(message, kova::Buttons::Ok, kova::Icon::Stop, frame::state.program_label);
    frame::ask_restart();
}

void covariance_adjustment_step()
{
    Model m;
    m.p = st.term_count + 1;
    m.n = static_cast<int>(st.n1 + st.n2);
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    const bool fitted = fit_model(st.design, m);
    frame::main_form().set_pointer(kova::Pointer::Normal);
    if (!fitted) refuse_dependent_terms(m);
    st.exact_fit = !coefficient_t_values(m);
    const int n1 = static_cast<int>(st.n1), n2 = static_cast<int>(st.n2);
    const AdjustedGroup g1 = adjust_group(m, st.design, st.values1, n1, 0);
    const AdjustedGroup g2 = adjust_group(m, st.design, st.values2, n2, n1);
    if (frame::state.option[3] == 1) keep_adjusted_values(n1, n2);
    st.adjusted_mean1 = g1.mean;
    st.adjusted_mean2 = g2.mean;
    st.adjusted_sd1 = g1.sd;
    st.adjusted_sd2 = g2.sd;
    AdjustedResult a{st.adjusted_mean1, st.adjusted_mean2, st.adjusted_sd1, st.adjusted_sd2, adjusted_test(m), m.df,
                     st.exact_fit};
    st.se = a.test.se;
    st.adjusted_p = a.test.p;
    frame::append_result(adjusted_block(a));
    if (!in_batch()) frame::append_summary(adjusted_summary(a));
    const Lines coefficients = coefficient_lines(m, st.term_list, st.names);
    frame::append_result(coefficients);
    if (!in_batch()) frame::append_summary(coefficients);
    draw_adjusted_figure();
}

void write_analysis_separator_step()
{
    frame::append_result({"", std::string(20, ' ') + std::string(40, '-'), ""});
    end_adjustment();
}

void end_adjustment_step()
{
    st.figure.printing = false;
    st.save_for_paint = "n";
    after_analysis_questions();
}

}  // namespace

void covariance_adjustment() { frame::transfer(covariance_adjustment_step); }
void write_analysis_separator() { frame::transfer(write_analysis_separator_step); }
void end_adjustment() { frame::transfer(end_adjustment_step); }

}  // namespace kovaancv
