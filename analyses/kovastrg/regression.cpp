// One regression step on the sums of squares and cross products: the model
// matrix and its inverse, the least-squares fit, the step's report (analysis
// of variance, R, the equation, the intervals) and the contribution of each
// variable outside the model.
#include "kovastrg.h"

#include "frame.h"
#include "dialogs.h"
#include "kovapask.h"
#include "linear_dependence.h"
#include "mask.h"
#include "statistic_mask.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "regression_masks.h"
#include "runtime_error.h"

#include <cmath>

namespace kovastrg {

namespace {

std::string name_of(int16_t v) { return frame::state.data.names[static_cast<size_t>(v - 1)]; }

float residual_df() { return static_cast<float>(st.n - st.k - 1); }

// The P of the t of model position r in percent.
double coefficient_p(size_t r) { return analyses::t_test_p(st.t[r], residual_df()); }

std::string coefficient(size_t r) { return kova::format_nonzero(analyses::coefficient_mask(st.b[r]), st.b[r]); }

// The model's variables are linearly dependent: the message names those
// that the sums of products show to be, then the restart question.
[[noreturn]] void refuse_dependent_model()
{
    std::string message = "独立変数が一次従属（線形従属）のため回帰係数を計算できません";
    const std::vector<int> set = analyses::linearly_dependent_variables(st.a);
    for (size_t i = 0; i < set.size(); ++i) {
        const int16_t v = st.m[static_cast<size_t>(set[i])];
        message += (i == 0 ? "：" : "、") + std::string("X(") + std::to_string(v) + ") " + name_of(v);
    }
    kova::message_box(message, kova::Buttons::Ok, kova::Icon::Stop, frame::state.program_label);
    frame::ask_restart();
}

struct StepFigures {
    float r2 = 0, r = 0, r2adj = 0;
    std::string f_p_text;
};

std::string r_star_text(const StepFigures& s)
{
    return s.r2adj >= 0 ? kova::format_nonzero("#####.#####", std::sqrt(s.r2adj)) : " Not calculated !";
}

// The three lines of the table: regression, residual, total.
std::vector<std::string> anova_rows(int indent, const StepFigures& s)
{
    const std::string pad(static_cast<size_t>(indent), ' ');
    auto row = [&](const char* label, double ss, double df, double ms) {
        return pad + label + kova::format_nonzero(st.ss_mask, ss) + kova::format_using("########", df) +
               kova::format_nonzero(st.ms_mask, ms);
    };
    return {row("回帰   ", st.ssr, st.k, st.msr) + kova::format_nonzero("#######.###", st.f) + " " + s.f_p_text,
            row("残差   ", st.sse, residual_df(), st.mse), row("全体   ", st.syy, st.n - 1, st.syy / (st.n - 1))};
}

std::vector<std::string> summary_first_block(const StepFigures& s)
{
    const std::string rule = std::string(5, ' ') + std::string(72, '-');
    std::vector<std::string> lines{kova::format_using("従属変数の番号 ###  --- ", st.d) + name_of(st.d),
                                   "",
                                   std::string(33, ' ') + "分 散 分 析 表",
                                   rule,
                                   std::string(26, ' ') + "平方和    自由度     不偏分散       Ｆ値",
                                   rule};
    for (std::string& l : anova_rows(7, s)) lines.push_back(l);
    lines.insert(
        lines.end(),
        {rule, "", std::string(8, ' ') + "重　相　関　係　数　　  (R)  " + kova::format_nonzero("#####.#####", s.r),
         std::string(8, ' ') + "自由度調整済重相関係数  (R*) " + r_star_text(s), "",
         std::string(11, ' ') + "寄与率" + std::string(19, ' ') + kova::format_nonzero("#####.#####", s.r2), ""});
    return lines;
}

std::vector<std::string> anova_and_equation(const StepFigures& s)
{
    const std::string rule = std::string(6, ' ') + std::string(72, '-');
    std::vector<std::string> lines{std::string(37, ' ') + "分散分析表", rule,
                                   std::string(27, ' ') + "平方和    自由度    不偏分散       Ｆ値", rule};
    for (std::string& l : anova_rows(8, s)) lines.push_back(l);
    lines.insert(
        lines.end(),
        {rule, "", std::string(9, ' ') + "重　相　関　係　数　　  (R)  " + kova::format_nonzero("#####.#####", s.r),
         std::string(9, ' ') + "自由度調整済重相関係数  (R*) " + r_star_text(s),
         std::string(12, ' ') + "寄与率 (R×R)" + std::string(13, ' ') + kova::format_nonzero("#####.#####", s.r2), "",
         std::string(9, ' ') + "回帰式" + std::string(13, ' ') + "標準回帰係数   ｔ  値            [ 変数名 ]"});
    double best = 5;
    for (size_t r = 1; r <= static_cast<size_t>(st.k); ++r) {
        const double p = coefficient_p(r);
        lines.push_back(std::string(r == 1 ? "Y = " : "    ") + coefficient(r) +
                        kova::format_using(" * X(####) ", st.m[r]) + kova::format_nonzero("#####.#####", st.beta[r]) +
                        "  " + kova::format_nonzero("#####.###", st.t[r]) + " (" + analyses::coefficient_p_text(p) +
                        ")  " + name_of(st.m[r]));
        if (st.stepwise && p > 5 && p > best) {
            st.removal = st.m[r];
            best = p;
        }
    }
    lines.push_back("    " + kova::format_nonzero(analyses::coefficient_mask(st.b0), st.b0));
    lines.push_back("");
    return lines;
}

std::vector<std::string> interval_block()
{
    const std::string rule = "   -------------------------------------------------------";
    std::vector<std::string> lines{"   回帰係数の95％信頼区間の算出", rule,
                                   "    X( )        回帰係数   95%信頼下限値 ～ 95%信頼上限値", rule};
    const double f_crit = analyses::f_quantile(0.05f, 1, residual_df());
    for (size_t r = 1; r <= static_cast<size_t>(st.k); ++r) {
        const double h = kova::checked_sqrt(st.a_inv(static_cast<int>(r), static_cast<int>(r)) * st.mse * f_crit);
        const double lower = st.b[r] - h, upper = st.b[r] + h;
        lines.push_back(kova::format_using("    ###     ", st.m[r]) + kova::format_nonzero(analyses::interval_mask(st.b[r]), st.b[r]) +
                        "  (" + kova::format_nonzero(analyses::interval_mask(lower), lower) + "  ～" +
                        kova::format_nonzero(analyses::interval_mask(upper), upper) + ")");
    }
    lines.push_back(rule);
    lines.push_back("");
    return lines;
}

std::vector<std::string> summary_equation_block()
{
    std::vector<std::string> lines{std::string(14, ' ') + "回帰式" + std::string(16, ' ') +
                                   "標準回帰係数       ｔ 値 "};
    for (size_t r = 1; r <= static_cast<size_t>(st.k); ++r)
        lines.push_back(std::string(r == 1 ? "    Y = " : "        ") + coefficient(r) +
                        kova::format_using(" * X(####)     ", st.m[r]) + kova::format_nonzero("#####.#####", st.beta[r]) +
                        "     " + kova::format_nonzero("#####.###", st.t[r]) + "  " +
                        analyses::coefficient_p_text(coefficient_p(r)));
    lines.insert(lines.end(), {"        " + kova::format_nonzero(analyses::coefficient_mask(st.b0), st.b0), "", ""});
    return lines;
}

}  // namespace

void prepare_model_matrix()
{
    st.m.assign(1, 0);
    for (int v = 1; v <= st.p; ++v)
        if (st.role[static_cast<size_t>(v)] == kInModel) st.m.push_back(static_cast<int16_t>(v));
    const int k = static_cast<int>(st.m.size()) - 1;
    st.k = static_cast<int16_t>(k);
    st.a = kova::Mat<double>(k, k);
    for (int r = 1; r <= k; ++r)
        for (int s = 1; s <= k; ++s) st.a(r, s) = st.cp.s(st.m[static_cast<size_t>(r)], st.m[static_cast<size_t>(s)]);
    st.a_inv = kova::Mat<double>(k, k);
    if (k == 1) {
        st.a_inv(1, 1) = kova::checked_div(1.0, st.a(1, 1));
        return;
    }
    kova::Mat<double> work = st.a;
    int16_t singular = 0;
    kovapask::invm(st.k, st.a_inv.base(), work.base(), singular);
    if (singular == 1) refuse_dependent_model();
}

void fit_regression()
{
    const size_t k = static_cast<size_t>(st.k);
    st.c.assign(k + 1, 0);
    st.b.assign(k + 1, 0);
    st.beta.assign(k + 1, 0);
    st.t.assign(k + 1, 0);
    for (size_t r = 1; r <= k; ++r) st.c[r] = st.cp.s(st.m[r], st.d);
    st.b0 = st.stats.mean[st.d];
    st.ssr = 0;
    for (size_t r = 1; r <= k; ++r) {
        for (size_t s = 1; s <= k; ++s) st.b[r] += st.a_inv(static_cast<int>(r), static_cast<int>(s)) * st.c[s];
        st.b0 -= st.b[r] * st.stats.mean[st.m[r]];
        st.beta[r] =
            st.b[r] * kova::checked_sqrt(kova::checked_div(st.a(static_cast<int>(r), static_cast<int>(r)), st.syy));
        st.ssr += st.b[r] * st.c[r];
    }
    st.msr = st.ssr / st.k;
    st.sse = st.syy - st.ssr;
    // An exact fit leaves only rounding (the sums of products are formed in
    // single-precision data): a residual sum of squares at or below 1e-10 of
    // the total is 0, so the t values reach the division by zero.
    if (st.sse <= 1e-10 * st.syy) st.sse = 0;
    st.mse = kova::checked_div(st.sse, static_cast<double>(residual_df()));
    for (size_t r = 1; r <= k; ++r)
        st.t[r] = static_cast<float>(kova::checked_div(
            st.b[r], kova::checked_sqrt(st.a_inv(static_cast<int>(r), static_cast<int>(r)) * st.mse)));
    st.f = static_cast<float>(kova::checked_div(st.msr, st.mse));
}

void report_regression_step()
{
    fit_regression();
    StepFigures s;
    s.r2 = static_cast<float>(kova::checked_div(st.ssr, st.syy));
    s.r = static_cast<float>(kova::checked_sqrt(st.ssr / st.syy));
    s.r2adj = static_cast<float>(1 - st.mse / (st.syy / (st.n - 1)));
    frame::clear_screen();
    st.ss_mask = analyses::sums_of_squares_mask(st.syy);
    st.ms_mask = analyses::mean_squares_mask(st.msr);
    s.f_p_text = analyses::f_test_p_text(st.f, st.k, residual_df());
    st.removal = 0;
    if (!full_automatic()) frame::append_summary(summary_first_block(s));
    frame::append_result(anova_and_equation(s));
    if (st.interval_flag == 1) frame::append_result(interval_block());
    if (!full_automatic()) frame::append_summary(summary_equation_block());
}

void report_remaining_variables()
{
    int candidates = 0;
    for (int v = 1; v <= st.p; ++v) candidates += st.role[static_cast<size_t>(v)] == kIndependent;
    st.candidate_count = candidates;
    st.entry = 0;
    // No candidate: nothing is written, and a variable the user removed at
    // this step is a candidate again.
    if (candidates == 0) {
        for (int16_t& r : st.role)
            if (r == kRemovedByUser) r = kIndependent;
        return;
    }
    std::vector<std::string> lines{" * * 残りの独立変数の回帰への寄与 * *", "",
                                   "    [番号]          [ ｔ 値 ]       [回帰式のＦ値]"};
    std::vector<RemainingRow> rows;
    double best = 5;
    const std::string ms_mask = st.ms_mask;
    for (int16_t i = 1; i <= st.p; ++i) {
        if (st.role[static_cast<size_t>(i)] != kIndependent) continue;
        st.role[static_cast<size_t>(i)] = kInModel;
        try {
            prepare_model_matrix();
        } catch (...) {
            frame::append_result(lines);
            throw;
        }
        fit_regression();
        size_t position = 1;
        while (st.m[position] != i) ++position;
        RemainingRow row{i, st.t[position], "", st.f};
        // Tested as the added variable of the enlarged model: its residual
        // degrees of freedom.
        const double p = analyses::t_test_p(row.t, static_cast<float>(st.n - st.k - 1));
        row.p_cell = " (" + analyses::coefficient_p_text(p) + ")   ";
        lines.push_back(kova::format_using("########", i) + kova::format_nonzero(ms_mask, row.t) + row.p_cell +
                        kova::format_nonzero("#######.###", row.f));
        rows.push_back(row);
        st.role[static_cast<size_t>(i)] = kIndependent;
        st.k = static_cast<int16_t>(st.k - 1);
        if (st.stepwise && p < 5 && p < best) {
            st.entry = i;
            best = p;
        }
    }
    lines.push_back("");
    frame::append_result(lines);
    if (!full_automatic()) {
        std::vector<std::string> summary{"   残りの独立変数の回帰への寄与",
                                         "   [番号]         [ ｔ 値 ]          [回帰式のＦ値]"};
        for (const RemainingRow& r : rows)
            summary.push_back(kova::format_using("########", r.variable) + kova::format_nonzero(ms_mask, r.t) + r.p_cell +
                              kova::format_nonzero("#######.###", r.f));
        summary.insert(summary.end(), {"", ""});
        frame::append_summary(summary);
    }
    for (int16_t& r : st.role)
        if (r == kRemovedByUser) r = kIndependent;
}

}  // namespace kovastrg
