// kovatako: the residuals of each model; for the final model the
// Durbin-Watson ratio and the normality test of the residuals; the end of
// each fit (the figure, the residual listing with its runs test) and the
// question whether to go on with the same data file.
#include "kovatako.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "normality_test.h"
#include "p_value_texts.h"
#include "residual_listing.h"

namespace kovatako {

namespace {

const analyses::ResidualListingTexts kListing{
    .heading = "ｻﾝﾌﾟﾙ    観測値     予測値       残差 -2        -1         0         1         2",
    .axis_indent = 39,
    .legend = "    上記グラフは残差を基準化した値です(±２SDを越えた場合、｢\\\\｣が表示されます)",
    .runs_p_form = analyses::PForm::Bare,
    .runs_p_gap = "  ",
    .omit_runs_line_without_variance = false,
};

std::vector<double> from_one(const std::vector<double>& v) { return {v.begin() + 1, v.end()}; }

// The listing of the final model's residuals with the runs test. One
// residual or none of spread is the run time's division by zero.
void write_residual_listing()
{
    const ResidualSpread s = residual_spread(st.res.residual, st.poly.m);
    frame::append_result(analyses::residual_listing_lines(from_one(st.res.observed), from_one(st.res.predicted),
                                                          from_one(st.res.residual), static_cast<float>(s.mean),
                                                          static_cast<float>(s.sd), kListing));
}

}  // namespace

void compute_residuals() { st.res = model_residuals(st.poly, st.fit); }

void write_residual_tests()
{
    std::vector<std::string> lines =
        residual_test_lines(analyses::residual_normality_by_sd(st.poly.m, st.res.residual.data()));
    for (int i = 1; i <= 5; ++i) {
        if (st.term_state[i] == kCandidate) {
            lines.push_back("");
            break;
        }
    }
    frame::append_result(lines);
    finish_polynomial_fit();
}

void finish_polynomial_fit()
{
    if (st.fit.p == 0) {
        if (st.fit_degree > 0) next_degree();
        ask_continue_with_file();
    }
    draw_fitted_curve_graph();
    if (st.fit_degree != 0) next_degree();
    if (residual_option() == 1) write_residual_listing();
    ask_continue_with_file();
}

void ask_continue_with_file()
{
    kova::Form& f = frame::main_form();
    f.color(4, 2);
    frame::show_summary();
    frame::ask_yes_no("このデ－タファイルで分析を続けますか ?");
    frame::delete_summary();
    st.paint_answer = 'n';
    if (frame::state.reply_text != "y") frame::end_program();
    frame::append_result({std::string(20, ' ') + std::string(40, '-'), ""});
    frame::clear_screen();
    frame::transfer(choose_polynomial_variables);
}

}  // namespace kovatako
