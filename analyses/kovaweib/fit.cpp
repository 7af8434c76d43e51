// The Weibull fit of the model data in st, with its log likelihood and AIC
// at the estimate; a fit that ends otherwise is told and leads to the
// restart question.
#include "kovaweib.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "runtime_error.h"
#include "weibull_newton.h"

#include <string_view>

namespace kovaweib {

namespace {

// A fit that has not converged by then is given up: a parameter converging
// to exactly 0, or a slowly diverging fit, would otherwise run for ever.
constexpr int kIterationLimit = 100;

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
void refuse_every_case_a_death(int16_t n, int16_t p)
{
    const StatusCounts c = count_status(n, st.model_data.column(p), 0.5f, 0);
    if (c.censored > 0) return;
    frame::main_form().set_pointer(kova::Pointer::Normal);
    refuse_status("は全例が死亡で、モデルを当てはめられないため解析できません", c);
    frame::ask_restart();
}

// The message of a fit that did not converge.
std::string_view failure_message(analyses::WeibullFitEnd end)
{
    using analyses::WeibullFitEnd;
    switch (end) {
    case WeibullFitEnd::NonPositiveTime: return "生存期間に０以下の数値が含まれています";
    case WeibullFitEnd::ShapeVanished: return "解析中に０割が発生しました";
    case WeibullFitEnd::SingularStep: return "０割が発生しました";
    case WeibullFitEnd::SingularInformation: return "逆行列計算でエラーが発生しました";
    case WeibullFitEnd::SetApart: return "共変量の値で死亡のない例が分かれるため、係数が発散して推定できません";
    case WeibullFitEnd::TooManySteps:
    case WeibullFitEnd::Converged: break;
    }
    return "反復計算が収束しませんでした";
}

}  // namespace

void fit_weibull_model()
{
    kova::Form& form = frame::main_form();
    form.set_pointer(kova::Pointer::Text);
    const int16_t n = st.case_count, p = st.parameter_count;
    // An overflow on the way is refused as a failed fit when every case is
    // a death; otherwise it goes to the error exit.
    WeibullModel model;
    try {
        model = fit_weibull(n, p, st.model_data, kIterationLimit);
    } catch (const kova::RunTimeError&) {
        refuse_every_case_a_death(n, p);
        throw;
    }
    st.iteration_count = static_cast<int16_t>(model.fit.steps);
    if (model.end != analyses::WeibullFitEnd::Converged) {
        if (model.end != analyses::WeibullFitEnd::NonPositiveTime) refuse_every_case_a_death(n, p);
        fail(failure_message(model.end));
    }
    st.parameters = model.fit.parameters;
    st.covariance = model.fit.covariance;
    add_log_likelihood(n, p, st.model_data, model);
    st.log_likelihood = model.log_likelihood;
    st.aic = model.aic;
    form.set_pointer(kova::Pointer::Normal);
}

}  // namespace kovaweib
