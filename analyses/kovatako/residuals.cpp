// kovatako: the residuals of each model with their Durbin-Watson sums; for
// the final model the Durbin-Watson ratio and the normality test of the
// residuals; the end of each fit (the figure, the residual listing with its
// runs test) and the question whether to go on with the same data file.
#include "kovatako.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "normality_test.h"
#include "p_value_texts.h"
#include "residual_listing.h"
#include "runtime_error.h"

#include <cmath>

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

std::vector<float> singles(const std::vector<double>& v) { return {v.begin() + 1, v.end()}; }

// The listing of the final model's residuals with the runs test. The mean
// and SD in double precision; one residual or none of spread is the run
// time's division by zero.
void write_residual_listing()
{
    const int n = st.m;
    double sum = 0, squares = 0;
    for (int i = 1; i <= n; ++i) {
        sum += st.residual[static_cast<size_t>(i)];
        squares += st.residual[static_cast<size_t>(i)] * st.residual[static_cast<size_t>(i)];
    }
    const double mean = sum / n;
    const double sd = kova::checked_sqrt(kova::checked_div(std::fabs(squares - n * mean * mean), n - 1.0));
    frame::append_result(analyses::residual_listing_lines(singles(st.observed), singles(st.predicted),
                                                          singles(st.residual), static_cast<float>(mean),
                                                          static_cast<float>(sd), kListing));
}

}  // namespace

void compute_residuals()
{
    const size_t m1 = static_cast<size_t>(st.m) + 1;
    st.observed.assign(m1, 0.0);
    st.predicted.assign(m1, 0.0);
    st.residual.assign(m1, 0.0);
    std::vector<double> b = st.fit.b;
    double ss = 0, numerator = 0;
    kovasexi::logg(st.m, st.term_state, b.data(), st.terms.base(), st.observed.data(), st.predicted.data(),
                   st.residual.data(), ss, numerator);
    st.dw = static_cast<float>(kova::checked_div(numerator, ss));
}

void write_residual_tests()
{
    std::vector<std::string> lines{"", "   Durbin-Watson 比  = " + kova::format_nonzero("#####.#####", st.dw), ""};
    const analyses::NormalityTest t = analyses::residual_normality_by_sd(st.m, st.residual.data());
    std::string line = kova::format_nonzero("   残差の正規性の検定 χ２値 = #####.###  ", t.chi) +
                       analyses::p_value_form(t.p, analyses::PForm::Bare);
    if (static_cast<float>(t.p) < 5) {
        lines.push_back(line + "    (正規分布仮説は棄却)");
    } else {
        lines.push_back(line + "    (正規分布仮説は妥当)");
        lines.push_back("");
    }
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
