// One regression step on the sums of squares and cross products: the model
// matrix and its inverse, the least-squares fit, the step's report (analysis
// of variance, R, the equation, the intervals) and the contribution of each
// variable outside the model.
#include "kovastrg.h"

#include "exact_fit_text.h"
#include "frame.h"
#include "dialogs.h"
#include "linear_dependence.h"
#include "mask.h"
#include "statistic_mask.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "refusal.h"
#include "regression_masks.h"
#include "runtime_error.h"

#include <cmath>

namespace kovastrg {

namespace {

// The model's variables are linearly dependent: the message names those
// that the sums of products show to be, then the restart question.
[[noreturn]] void refuse_dependent_model()
{
    const auto variable = [](int position) { return st.m[static_cast<size_t>(position)]; };
    const std::string message = analyses::dependent_variables_reason(
        "独立変数が一次従属（線形従属）のため回帰係数を計算できません", analyses::linearly_dependent_variables(st.a), variable,
        [&](int position) { return name_of(variable(position)); });
    kova::message_box(message, kova::Buttons::Ok, kova::Icon::Stop, frame::state.program_label);
    frame::ask_restart();
}

}  // namespace

void prepare_model_matrix()
{
    Model model = build_model(st.cp, st.role, st.p);
    st.m = std::move(model.m);
    st.k = static_cast<int16_t>(st.m.size() - 1);
    st.a = std::move(model.a);
    st.a_inv = std::move(model.a_inv);
    if (model.dependent) refuse_dependent_model();
}

void fit_regression()
{
    const kova::data::DataSet& data = frame::state.data;
    std::vector<const float*> columns;
    for (int j = 1; j <= st.p; ++j) columns.push_back(data.column(j));
    const analyses::FitRows rows = analyses::single_columns(st.n, std::move(columns));
    st.fit = fit_model(st.m, st.a, st.a_inv, st.cp, st.stats, st.d, st.n, &rows);
}

void report_regression_step()
{
    fit_regression();
    StepReport s;
    static_cast<StepFigures&>(s) = step_figures(st.fit.ssr, st.fit.mse, st.syy, st.n);
    frame::clear_screen();
    st.ss_mask = analyses::sums_of_squares_mask(st.syy);
    st.ms_mask = analyses::mean_squares_mask(st.fit.msr);
    s.f_p_text = analyses::f_test_p_text(st.fit.f, st.k, residual_df());
    st.removal = st.stepwise ? stepwise_removal(st.m, st.fit.t, residual_df(), st.fit.exact) : 0;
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
    // After an exact fit every enlarged model fits exactly too: no t and no
    // F to compare, and no variable enters.
    if (st.fit.exact) {
        frame::append_result({" * * 残りの独立変数の回帰への寄与 * *", "",
                              std::string(4, ' ') + analyses::kExactFitReason + "：ｔ 値とＦ値は計算できません", ""});
        for (int16_t& r : st.role)
            if (r == kRemovedByUser) r = kIndependent;
        return;
    }
    std::vector<std::string> lines{" * * 残りの独立変数の回帰への寄与 * *", "",
                                   "    [番号]          [ ｔ 値 ]       [回帰式のＦ値]"};
    std::vector<RemainingRow> rows;
    // Every candidate is tried in a model of the same size: the smallest P
    // below 5 % is the largest |t|, which keeps its digits where P
    // underflows.
    double best_t = 0;
    // The t of a remaining variable in the column of the mean squares, but
    // with the decimals of the equation's t: a mask chosen from the mean
    // squares would give the same t more or fewer digits as the data's unit
    // changes.
    const std::string t_mask = "###########.###";
    // Each trial fits an enlarged model in the state's model; the step's own
    // model and fit come back after the trials, so that the residual list
    // and the Durbin-Watson block speak of the model reported.
    const std::vector<int16_t> step_m = st.m;
    const kova::Mat<double> step_a = st.a, step_a_inv = st.a_inv;
    const Fit step_fit = st.fit;
    const int16_t step_k = st.k;
    const auto restore_step_model = [&] {
        st.m = step_m;
        st.a = step_a;
        st.a_inv = step_a_inv;
        st.fit = step_fit;
        st.k = step_k;
    };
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
        RemainingRow row{i, st.fit.t[position], "", st.fit.f};
        if (st.fit.exact) {
            // The enlarged model leaves no residual: no t and no F exist, and
            // no variable can explain more; in stepwise it enters first.
            row.exact = true;
            lines.push_back(kova::format_using("########", i) + "    " + analyses::kExactFitReason);
            rows.push_back(row);
            st.role[static_cast<size_t>(i)] = kIndependent;
            if (st.stepwise && best_t != INFINITY) {
                st.entry = i;
                best_t = INFINITY;
            }
            continue;
        }
        // Tested as the added variable of the enlarged model: its residual
        // degrees of freedom.
        const double p = analyses::t_test_p(static_cast<float>(row.t), static_cast<float>(st.n - st.k - 1));
        row.p_cell = " (" + analyses::coefficient_p_text(p) + ")   ";
        lines.push_back(kova::format_using("########", i) + kova::format_statistic(t_mask, row.t) + row.p_cell +
                        kova::format_statistic("#######.###", row.f));
        rows.push_back(row);
        st.role[static_cast<size_t>(i)] = kIndependent;
        if (st.stepwise && p < 5 && std::fabs(row.t) > best_t) {
            st.entry = i;
            best_t = std::fabs(row.t);
        }
    }
    restore_step_model();
    lines.push_back("");
    frame::append_result(lines);
    if (!full_automatic()) {
        std::vector<std::string> summary{"   残りの独立変数の回帰への寄与",
                                         "   [番号]         [ ｔ 値 ]          [回帰式のＦ値]"};
        for (const RemainingRow& r : rows)
            summary.push_back(kova::format_using("########", r.variable) +
                              (r.exact ? "    " + std::string(analyses::kExactFitReason)
                                       : kova::format_statistic(t_mask, r.t) + r.p_cell +
                                             kova::format_statistic("#######.###", r.f)));
        summary.insert(summary.end(), {"", ""});
        frame::append_summary(summary);
    }
    for (int16_t& r : st.role)
        if (r == kRemovedByUser) r = kIndependent;
}

}  // namespace kovastrg
