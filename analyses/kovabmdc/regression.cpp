// The regression data of one exposure form from the handed-over data set,
// the least-squares fit and the search for the power k of the form X^k, with
// the screen's hourglass and progress bar around them (method.cpp computes).
#include "kovabmdc.h"

#include "forms.h"
#include "frame.h"
#include "refusal.h"

namespace kovabmdc {

namespace {

kova::Form& form() { return frame::main_form(); }

// The complete rows of the analysis columns, the response logged and the
// exposure in the current form.
void build_work_matrix()
{
    kova::data::DataSet& d = frame::state.data;
    int16_t k = 1;
    for (size_t v = 1; v < st.confounder_state.size(); ++v)
        if (st.confounder_state[v] == 1) ++k;
    st.analysis_columns.redim(k + 2);
    st.analysis_columns(1) = st.exposure_var;
    int16_t c = 1;
    for (size_t v = 1; v < st.confounder_state.size(); ++v)
        if (st.confounder_state[v] == 1) st.analysis_columns(++c) = static_cast<int16_t>(v);
    st.analysis_columns(k + 1) = st.response_var;
    st.analysis_columns(k + 2) = st.response_var;

    const auto form = static_cast<ExposureForm>(st.exposure_form);
    st.negative_exposure = !kovabmdc::build_work_matrix(d.matrix(), d.samples, k, st.analysis_columns,
                                                        st.response_logged == 1, form, st.exposure_power, st);
    if (st.negative_exposure) st.exposure_form = kPlain;
    else if (form == kSqrt) st.exposure_power = 0.5;
}

// The least-squares fit of the response on the k regressors; a singular
// matrix of the confounders goes to the restart question.
void fit_least_squares()
{
    if (!fit_coefficients(st)) {
        form().set_pointer(kova::Pointer::Normal);
        frame::ask_restart();
    }
    form().set_pointer(kova::Pointer::Normal);
    finish_fit(st);
}

// The power k of X^k from the complete rows with the exposure untransformed;
// a box of the progress bar every fourth step of the search.
double search_power()
{
    form().set_pointer(kova::Pointer::Hourglass);
    st.exposure_form = kPlain;
    build_work_matrix();
    st.exposure_form = kPower;
    const kova::Mat<double> rows = st.fit_matrix;
    return kovabmdc::search_power(rows, [] {
        ++st.power_iterations;
        if (st.power_iterations % 4 == 0 && st.power_progress < 22) {
            ++st.power_progress;
            form().fill_box(83 + 20 * st.power_progress, 290, 97 + 20 * st.power_progress, 330, 0);
        }
    });
}

}  // namespace

void prepare_regression_data()
{
    frame::set_error_exit(frame::on_system_error);
    st.power_at_limit = false;
    if (st.exposure_form == 3 && st.try_transforms != 0) {
        const double k = search_power();
        // |t| is largest at k = 1 or below: X^k adds nothing to X.
        if (k == kLowestPower) {
            frame::append_result({"　注）X^k変換：|t|は k≦1 で最大となるため(探索範囲 1≦k≦6)、",
                                  "　　　X^k の解析は行いません", ""});
            ask_continuation();
        }
        st.power_at_limit = k == kHighestPower;
        st.exposure_power = k;
    }
    form().set_pointer(kova::Pointer::Hourglass);
    build_work_matrix();
    // A confounder that does not vary over the complete rows cannot be
    // standardised or fitted: the box names it.
    if (const int j = describe_columns(st); j != 0) {
        form().set_pointer(kova::Pointer::Normal);
        const int16_t v = st.analysis_columns(j);
        analyses::refuse_and_restart(analyses::constant_variable_reason(
            frame::state.data.names[static_cast<size_t>(v - 1)], "交絡変数として使えません"));
    }
    fit_least_squares();
    write_basic_data();
}

}  // namespace kovabmdc
