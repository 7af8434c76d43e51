// The adjustment of a test for covariates: the test regressed on the
// covariates and the disease flag by least squares, each sample's value
// less the covariates' part of the fit about their means (method.cpp). The
// model's F test and each covariate's coefficient with its t test go to the
// result text (report.cpp); the adjusted values, rounded, make the table.
#include "kovarocc.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"

#include <string>

namespace kovarocc {

namespace {

// The block of the regressors cannot be inverted, or leaves no residual:
// nothing has been written; the restart question follows.
[[noreturn]] void fail()
{
    frame::main_form().set_pointer(kova::Pointer::Normal);
    kova::message_box("逆行列の計算途中で致命的なエラーが生じました", kova::Buttons::Ok, kova::Icon::None,
                      frame::state.program_label);
    frame::ask_restart();
}

void adjust_for_covariates_step()
{
    Regression m;
    m.n = st.complete_count;
    m.k = st.covariate_count;
    m.p = m.k + 1;
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    if (!fit_adjustment(st.covariate_matrix, m)) fail();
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
