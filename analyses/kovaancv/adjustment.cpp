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

void covariance_adjustment_step()
{
    Model m;
    m.p = st.term_count + 1;
    m.n = static_cast<int>(st.n1 + st.n2);
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    const bool fitted = fit_model(st.design, m);
    frame::main_form().set_pointer(kova::Pointer::Normal);
    if (!fitted) {
        kova::message_box("逆行列の計算途中で致命的なエラーが生じました", kova::Buttons::Ok, kova::Icon::Stop,
                          frame::state.program_label);
        frame::ask_restart();
    }
    if (!coefficient_t_values(m)) end_adjustment();
    const int n1 = static_cast<int>(st.n1), n2 = static_cast<int>(st.n2);
    const AdjustedGroup g1 = adjust_group(m, st.design, st.values1, n1, 0);
    const AdjustedGroup g2 = adjust_group(m, st.design, st.values2, n2, n1);
    if (frame::state.option[3] == 1) keep_adjusted_values(n1, n2);
    st.adjusted_mean1 = g1.mean;
    st.adjusted_mean2 = g2.mean;
    st.adjusted_sd1 = g1.sd;
    st.adjusted_sd2 = g2.sd;
    AdjustedResult a{st.adjusted_mean1, st.adjusted_mean2, st.adjusted_sd1, st.adjusted_sd2, adjusted_test(m), m.df};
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
