// kovatako: the degree loop (the full polynomials of degree 5 to 2, each
// reduced stepwise), the single selection among the five powers, and the
// least-squares fit of one model from the cross products.
#include "kovatako.h"

#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_values.h"
#include "runtime_error.h"

#include <cmath>

namespace kovatako {

namespace {

void set_states(float value)
{
    for (int i = 1; i <= 5; ++i) st.term_state[i] = value;
    st.term_state[6] = kResponse;
}

// A model matrix with a term of no spread among several: its message and
// the restart question.
[[noreturn]] void singular_model_matrix()
{
    frame::clear_screen();
    kova::Form& f = frame::main_form();
    f.locate(24, 11);
    f.print("逆行列の算出でエラーが生じました");
    frame::ask_restart();
}

[[noreturn]] void no_significant_correlation()
{
    frame::append_result({"", std::string(14, ' ') + "有意な相関がありません", "", ""});
    st.fit.p = 0;
    for (int i = 1; i <= 5; ++i)
        if (st.term_state[i] == kInModel) st.term_state[i] = kCandidate;
    st.term_state[6] = 0;
    finish_polynomial_fit();
}

}  // namespace

bool fit_model(Fit& f)
{
    f = Fit{};
    f.powers.push_back(0);
    for (int i = 1; i <= 5; ++i)
        if (st.term_state[i] == kInModel) f.powers.push_back(i);
    const int p = f.p = static_cast<int>(f.powers.size()) - 1;
    const ColumnFit cf = fit_power_columns(f.powers);
    switch (cf.state) {
    case ColumnFit::NoSpread:
        // One term without spread is the run time's division by zero.
        if (p == 1) return false;
        singular_model_matrix();
    case ColumnFit::NoDegreesOfFreedom:
        f.unfitted = "残差の自由度がありません（データ数が項の数＋２未満）";
        return true;
    case ColumnFit::Dependent:
        f.unfitted = "項どうしが数値的に区別できません（一次従属）";
        return true;
    case ColumnFit::Fitted:
        break;
    }
    const double sst = st.cross(6, 6);
    f.b = cf.b;
    f.b[0] = st.mean(6);
    for (int k = 1; k <= p; ++k) f.b[0] -= f.b[static_cast<size_t>(k)] * st.mean(f.powers[static_cast<size_t>(k)]);
    f.sse = cf.sse;
    f.ssr = sst - f.sse;
    f.msr = f.ssr / p;
    // Without residual spread there are no t values and no F: such a model
    // is not reported. A residual sum of squares within 1e-12 of the total
    // is the rounding of an exact fit.
    if (!(f.sse > 1e-12 * sst)) {
        f.unfitted = "残差がありません（完全に当てはまります）";
        return true;
    }
    const int df = st.m - p - 1;
    f.mse = f.sse / df;
    f.t.assign(static_cast<size_t>(p) + 1, 0.0f);
    for (int k = 1; k <= p; ++k)
        f.t[static_cast<size_t>(k)] = kova::checked(static_cast<float>(kova::checked_div(
            f.b[static_cast<size_t>(k)], kova::checked_sqrt(cf.inverse_diagonal[static_cast<size_t>(k)] * f.mse))));
    f.f = kova::checked(static_cast<float>(f.msr / f.mse));
    f.reportable = true;
    return true;
}

std::vector<std::string> anova_lines(const Fit& f)
{
    const std::string rule = std::string(6, ' ') + std::string(64, '-');
    const double sst = st.cross(6, 6);
    const auto row = [&](const char* name, double ss, int df, double ms) {
        return std::string(11, ' ') + name + kova::format_statistic(st.ss_mask, ss) +
               kova::format_using("########", df) + kova::format_statistic(st.ss_mask, ms);
    };
    return {std::string(32, ' ') + "分散分析表",
            rule,
            std::string(26, ' ') + "平方和     自由度    不偏分散      Ｆ値",
            rule,
            row("回帰    ", f.ssr, f.p, f.msr) + kova::format_nonzero("#######.###", f.f),
            row("残差    ", f.sse, st.m - f.p - 1, f.mse),
            row("全体    ", sst, st.m - 1, sst / (st.m - 1)),
            rule,
            ""};
}

void start_degree_fit()
{
    if (st.fit_degree < 1) ask_continue_with_file();
    const int d = st.fit_degree + 1;
    set_states(kUnused);
    for (int i = 1; i <= d; ++i) st.term_state[i] = kInModel;
    st.step = 0;
    st.print_answer = st.paint_answer = 'n';
    frame::append_result({"◆◆◆ " + kova::text_form(d) + "次の項　◆◆◆", ""});
    run_regression_step();
}

void next_degree()
{
    frame::append_result({""});
    --st.fit_degree;
    frame::transfer(start_degree_fit);
}

void start_single_selection()
{
    frame::clear_screen();
    set_states(kCandidate);
    st.fit = Fit{};
    st.fit_degree = 0;
    st.step = 0;
    frame::set_error_exit(frame::on_system_error);
    double best = 1.9;
    int chosen = 0;
    for (int i = 1; i <= 5; ++i) {
        const double t = std::fabs(st.corr(i, 6)), r = std::fabs(st.corr(6, i));
        if (t == r) continue;
        const double score = std::max(t, r);
        if (score > best) {
            best = score;
            chosen = i;
        }
    }
    if (best < 1.91) no_significant_correlation();
    const double p = analyses::t_test_p(static_cast<float>(best), static_cast<float>(st.m - 2));
    frame::main_form().print_line();
    if (static_cast<float>(p) > 5) no_significant_correlation();
    st.term_state[chosen] = kInModel;
    run_regression_step();
}

void run_regression_step()
{
    Fit f;
    if (!fit_model(f)) {
        // A model matrix that cannot be inverted (a term without spread).
        if (st.fit_degree > 0) next_degree();
        frame::clear_screen();
        ask_continue_with_file();
    }
    frame::set_error_exit(frame::on_system_error);
    if (!f.reportable) {
        // The model cannot be fitted: a line under its heading says why.
        frame::append_result({"", std::string(14, ' ') + "この多項式は計算できません：" + f.unfitted});
        if (st.fit_degree > 0) next_degree();
        end_without_terms();
    }
    st.fit = f;
    write_step_report();
    compute_residuals();
    int candidates = 0;
    for (int i = 1; i <= 5; ++i)
        if (st.term_state[i] == kCandidate) ++candidates;
    if (candidates == 0 && st.removal == 0) write_residual_tests();
    if (candidates > 0) evaluate_remaining_terms();
    decide_next_step();
}

}  // namespace kovatako
