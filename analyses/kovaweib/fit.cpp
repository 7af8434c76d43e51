// The maximum-likelihood fit of the Weibull regression by Newton
// iteration from b = 0 and alpha = 1: the score and the Hessian of the log
// likelihood, the Newton step, the log likelihood and AIC at the estimate,
// and the covariance matrix as the inverse of the negative Hessian.
#include "kovaweib.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "runtime_error.h"

#include <string_view>

namespace kovaweib {

namespace {

// A fit that has not converged by then is given up: a parameter converging
// to exactly 0, or a slowly diverging fit, would otherwise run for ever.
constexpr int kIterationLimit = 100;

struct Fit {
    int16_t n = 0, p = 0;
    kova::Vec<double> log_times;
    kova::Vec<double> gradient, step;
    kova::Mat<double> hessian, work;
};

[[noreturn]] void fail(std::string_view message)
{
    frame::main_form().set_pointer(kova::Pointer::Normal);
    kova::message_box(message, kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
    frame::ask_restart();
}

// When every case is a death, a model that cannot be fitted (times all
// alike, or given exactly by the covariates: the shape grows without end)
// is the status variable's fault: it is refused with its counts. Nothing
// is done when a case is censored.
void refuse_every_case_a_death(const Fit& f)
{
    const StatusCounts c = count_status(f.n, st.model_data.column(f.p), 0.5f, 0);
    if (c.censored > 0) return;
    frame::main_form().set_pointer(kova::Pointer::Normal);
    refuse_status("は全例が死亡で、モデルを当てはめられないため解析できません", c);
    frame::ask_restart();
}

// A fit that cannot go on: the refusal above, or the message.
[[noreturn]] void fit_fails(const Fit& f, std::string_view message)
{
    refuse_every_case_a_death(f);
    fail(message);
}

void compute_score_and_information(Fit& f)
{
    f.gradient.redim(f.p);
    f.hessian.redim(f.p, f.p);
    int16_t failed = 0;
    kovasexi::ben2(f.n, f.p, 0.5f, st.parameters.base(), f.gradient.base(), f.hessian.column(1), f.log_times.base(),
                   st.model_data.column(1), failed);
    if (failed == 1) fit_fails(f, "解析中に０割が発生しました");
}

void solve_newton_step(Fit& f)
{
    int16_t failed = 0;
    kovapask::lequ(f.p, f.p, f.work.column(1), f.step.base(), failed);
    if (failed == 1) fit_fails(f, "０割が発生しました");
}

void compute_log_likelihood(Fit& f)
{
    st.log_likelihood = 0;
    kovasexi::ben4(f.n, f.p, 0.5f, st.parameters.base(), f.log_times.base(), st.model_data.column(1),
                   st.log_likelihood);
    st.aic = -2 * st.log_likelihood + 2 * f.p;
}

void invert_information(Fit& f)
{
    kova::Mat<double> inverse(f.p, f.p);
    double determinant = 1;
    int16_t failed = 0;
    kovasexi::ben1(f.p, f.p, f.work.column(1), inverse.column(1), determinant, failed);
    if (failed == 1) fit_fails(f, "逆行列計算でエラーが発生しました");
    st.covariance = inverse;
}

void newton_iterate(Fit& f)
{
    st.iteration_count = 0;
    double measure = 1;
    f.step.redim(f.p);
    f.work.redim(f.p, f.p);
    while (measure > 1e-10) {
        if (st.iteration_count >= kIterationLimit) fit_fails(f, "反復計算が収束しませんでした");
        ++st.iteration_count;
        compute_score_and_information(f);
        kovasexi::ben3(f.p, f.step.base(), f.gradient.base(), f.work.column(1), f.hessian.column(1));
        solve_newton_step(f);
        measure = 0;
        kovasexi::ben9(f.p, 1e-16, st.parameters.base(), f.step.base(), measure);
        for (int i = 1; i <= f.p; ++i) kova::checked(st.parameters(i));
    }
    for (int c = 1; c <= f.p; ++c)
        for (int r = 1; r <= f.p; ++r) f.work(r, c) = -f.hessian(r, c);
    compute_log_likelihood(f);
    invert_information(f);
}

}  // namespace

void fit_weibull_model()
{
    kova::Form& form = frame::main_form();
    form.set_pointer(kova::Pointer::Text);
    Fit f;
    f.n = st.case_count;
    f.p = st.parameter_count;
    f.log_times.redim(f.n);
    st.parameters.redim(f.p);
    st.covariance.redim(f.p, f.p);
    if (st.parameters(f.p) <= 0) st.parameters(f.p) = 1;
    int16_t failed = 0;
    kovasexi::tlco(f.n, st.model_data.column(f.p - 1), f.log_times.base(), failed);
    if (failed == 1) fail("生存期間に０以下の数値が含まれています");
    // An overflow on the way is refused as above when every case is a
    // death; otherwise it goes to the error exit.
    try {
        newton_iterate(f);
    } catch (const kova::RunTimeError&) {
        refuse_every_case_a_death(f);
        throw;
    }
    form.set_pointer(kova::Pointer::Normal);
}

}  // namespace kovaweib
