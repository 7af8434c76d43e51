// The adjustment of a test for covariates: the test regressed on the
// covariates and the disease flag by least squares, each sample's value
// less the covariates' part of the fit about their means (method.cpp). The
// model's F test and each covariate's coefficient with its t test go to the
// result text (report.cpp); the adjusted values, rounded, make the table.
#include "kovarocc.h"

#include "dialogs.h"
#include "exact_fit_text.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "linear_dependence.h"
#include "refusal.h"

#include <string>

namespace kovarocc {

namespace {

// Why the adjustment cannot be fitted: the complete samples too few, the
// regressors that are linear combinations of others (a covariate constant
// over the complete samples among them) named, or an exact fit.
std::string failure_reason(AdjustmentEnd end, const Regression& m)
{
    switch (end) {
    case AdjustmentEnd::TooFewSamples: return analyses::too_few_reason(m.n, m.p + 2, "例");
    case AdjustmentEnd::ExactFit: return std::string(analyses::kExactFitReason) + "：検査値を補正できません";
    case AdjustmentEnd::Singular:
    case AdjustmentEnd::Fitted: break;
    }
    // The regressors: the covariates, then the disease flag.
    kova::Mat<double> block(m.p, m.p);
    for (int i = 1; i <= m.p; ++i)
        for (int j = 1; j <= m.p; ++j) block(i, j) = m.cross_products(i, j);
    const auto number = [&](int j) { return j <= m.k ? st.covariate_list[static_cast<size_t>(j)] : st.disease_variable; };
    return analyses::dependent_variables_reason(
        "共変量と確定診断変数が一次従属（線形従属）のため検査値を補正できません", analyses::linearly_dependent_variables(block),
        number, [&](int j) { return frame::state.data.names[static_cast<size_t>(number(j) - 1)]; });
}

// Nothing has been written; the restart question follows.
[[noreturn]] void fail(const std::string& why)
{
    frame::main_form().set_pointer(kova::Pointer::Normal);
    kova::message_box(why, kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
    frame::ask_restart();
}

void adjust_for_covariates_step()
{
    Regression m;
    m.n = st.complete_count;
    m.k = st.covariate_count;
    m.p = m.k + 1;
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    const AdjustmentEnd end = fit_adjustment(st.covariate_matrix, m);
    if (end != AdjustmentEnd::Fitted) fail(failure_reason(end, m));
    frame::main_form().set_pointer(kova::Pointer::Normal);
    write_adjustment_model(m);
    build_adjusted_table();
}

void build_adjusted_table_step()
{
    const int n = st.complete_count, k = st.covariate_count;
    st.test_table = kova::Mat<float>(n, 3);
    st.test1_variable = st.test_variable;
    st.test2_variable = st.test_variable;
    st.curve_mode = 2;
    st.adjusted_decimals = adjusted_decimals(static_cast<int16_t>(n), &covariate_cell(0, k + 2));
    for (int r = 1; r <= n; ++r) {
        test_cell(r, 1) = round_adjusted(covariate_cell(r, 0), st.adjusted_decimals);
        test_cell(r, 2) = covariate_cell(r, k + 1);
        test_cell(r, 0) = covariate_cell(r, k + 2);
    }
    st.covariate_matrix = kova::Mat<float>();
    compute_roc_tables();
}

}  // namespace

void adjust_for_covariates() { frame::transfer(adjust_for_covariates_step); }
void build_adjusted_table() { frame::transfer(build_adjusted_table_step); }

}  // namespace kovarocc
