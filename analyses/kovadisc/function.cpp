// One STEP: the heading, the test of equal covariance matrices, the linear
// discriminant function with each coefficient's D² and t, D² with its F
// test and Hotelling's T² (method.cpp), then the misclassification block.
#include "kovadisc.h"

#include "dependent_variables_text.h"
#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "log_determinant.h"
#include "mask.h"
#include "report.h"
#include "number_text.h"
#include "clock.h"
#include "work_files.h"

#include <optional>
#include <string>

namespace kovadisc {

namespace {

int p() { return st.model_size; }

kova::Mat<double> model_part(const kova::Mat<double>& cov, int skip = 0) { return model_matrix(cov, st.model, p(), skip); }

void write_step_heading()
{
    if (!(st.step_mode == 1 || st.step_mode == 2 || st.step_number > 0)) return;
    st.step_number += 1;
    std::string second;
    if (st.step_number == 1 && st.step_mode == 1) {
        st.step_limit = 3.0f * static_cast<float>(st.model_size);
        second = "変数減少法";
    }
    else if (st.step_number == 1 && st.step_mode == 2) second = "変数増減法";
    else second = "   " + kova::time_text();
    frame::append_result({std::string(25, ' ') + "* * * * STEP" + kova::print_form(st.step_number) + "* * * *" +
                              std::string(8, ' '),
                          second, ""});
}

// The logarithm of the determinant of a model matrix scaled by the pooled
// model matrix's standard deviations, so that it neither underflows nor
// overflows at many variables or in small or large units; false when the
// matrix is not positive definite.
bool model_log_determinant(const kova::Mat<double>& cov, double& log_determinant)
{
    const std::optional<double> l = analyses::standardised_log_determinant(model_part(cov), model_part(st.pooled));
    if (l) log_determinant = *l;
    return l.has_value();
}

}  // namespace

// The pooled matrix of the model cannot be inverted: the message names the
// model's variables that are linear combinations of which.
void singular_matrix()
{
    const std::vector<int> numbers(st.model.begin() + 1, st.model.begin() + 1 + p());
    kova::message_box(analyses::singular_matrix_reason(model_part(st.pooled), numbers, frame::state.data.names),
                      kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
    frame::ask_restart();
}

namespace {

void test_covariance_matrices(double log_det1, double log_det2, double log_det)
{
    frame::append_result(
        covariance_test_lines(equal_covariance_test(p(), st.n1, st.n2, st.n, log_det1, log_det2, log_det)));
}

}  // namespace

// The function of the current model into `coefficient`, D² into `d2`, and
// the D², t and P of the coefficients from position `first` on.
void compute_discriminant_function(int first)
{
    const FunctionInput in{st.work, st.pooled, st.model, p(), st.mean1, st.mean2, st.mean_difference, st.n1, st.n2, st.n};
    if (!discriminant_function(in, first, {st.coefficient, st.d2_without, st.coef_t, st.coef_p, st.d2})) singular_matrix();
}

void invert_pooled_model_matrix()
{
    if (!invert_model_matrix(model_part(st.pooled), p(), st.work)) singular_matrix();
}

namespace {

void report_function()
{
    const int q = p();
    st.reported = st.coefficient;
    if (q == 1) st.d2_without(1) = st.d2;
    const FunctionTexts texts = function_texts(st.coefficient, st.d2_without, st.coef_t, st.coef_p, st.d2, st.model, q,
                                               frame::state.data.names, distance_test(st.d2, q, st.n1, st.n2, st.n));
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::append_summary(texts.summary);
    frame::append_result(texts.result);
}

}  // namespace

void start_step()
{
    write_step_heading();
    frame::set_error_exit(frame::on_system_error);
    st.determinant_failed = 0;
    double log_det1 = 0, log_det2 = 0, log_det = 0;
    bool log_det1_ok = true, log_det2_ok = true;
    // A determinant that cannot be computed leaves out the covariance test.
    if (p() <= 12) {
        log_det1_ok = model_log_determinant(st.cov1, log_det1);
        log_det2_ok = model_log_determinant(st.cov2, log_det2);
        if (!log_det1_ok || !log_det2_ok || !model_log_determinant(st.pooled, log_det)) st.determinant_failed = 1;
    }
    invert_pooled_model_matrix();
    if (p() <= 12 && st.determinant_failed == 0) test_covariance_matrices(log_det1, log_det2, log_det);
    if (p() <= 12 && st.determinant_failed != 0)
        frame::append_result(covariance_test_left_out(log_det1_ok, log_det2_ok));
    compute_discriminant_function(1);
    frame::main_form().cls(0);
    report_function();
    report_misclassification();
    decide_next_step();
}

}  // namespace kovadisc
