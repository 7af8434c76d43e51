#include "weibull_model.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "runtime_error.h"
#include "text.h"

#include <algorithm>
#include <cmath>

namespace kovabmdc {

namespace {

using analyses::WeibullFitEnd;

struct Estimation {
    WeibullInput& in;
    WeibullResult result;
    double threshold = 0;  // the comparison value of a reflected response
    int n() const { return in.work.rows(); }
    int response_column() const { return in.regressors + 1; }
};

// Every response y becomes 2m - y about the response mean m, and so does
// the threshold; the coefficients are reported unchanged the first time.
void reflect_response(Estimation& e)
{
    const double m = e.in.response_mean;
    for (int i = 1; i <= e.n(); ++i) {
        float& y = e.in.work(i, e.response_column());
        y = static_cast<float>(2 * m - y);
    }
    e.threshold = 2 * m - e.in.cutoff_point;
    e.result.sign = e.result.retries == 0 ? 1 : -1;
}

float comparison_value(const Estimation& e)
{
    return static_cast<float>(e.in.exposure_slope > 0 ? e.in.cutoff_point : e.threshold);
}

// The columns of the model with the response dichotomised in the last:
// 1 where it lies below the comparison value, else 0.
kova::Mat<float> model_data(const Estimation& e, int columns, int first)
{
    const auto n = static_cast<int16_t>(e.n());
    kova::Mat<float> data(n, columns);
    for (int c = 1; c < columns; ++c)
        kovasexi::move(n, e.in.work.column(first + c - 1), data.column(c));
    kovasexi::move(n, e.in.work.column(e.response_column()), data.column(columns));
    kovasexi::ben8(n, 1, comparison_value(e), data.column(columns));
    return data;
}

// A fit from b = 0, a shape of 1 and the constant of that exponential
// model, log(events / total time): a start that moves with the unit of
// time as the solution does, so that the steps run alike in any unit.
WeibullFitEnd fit(kova::Mat<float>& data, analyses::WeibullFit& f)
{
    const auto p = static_cast<int16_t>(data.cols());
    f.parameters.redim(p);
    f.parameters(p) = 1.0;
    double events = 0, total = 0;
    for (int i = 1; i <= data.rows(); ++i) {
        total += data(i, p - 1);
        if (data(i, p) >= 0.5f) events += 1;
    }
    if (events > 0 && total > 0) f.parameters(p - 1) = std::log(events / total);
    return analyses::weibull_newton_fit(static_cast<int16_t>(data.rows()), p, data, f, kWeibullStepLimit);
}

bool settle(WeibullResult& r, WeibullFitEnd end)
{
    r.fit_end = end;
    if (end == WeibullFitEnd::Converged) return true;
    r.outcome = end == WeibullFitEnd::NonPositiveTime ? WeibullOutcome::NoReport : WeibullOutcome::Failure;
    return false;
}

// The intercept-and-shape model. Gives false when the estimation ends here.
bool first_fit(Estimation& e)
{
    if (!e.in.weibull_wanted) return false;
    kova::Mat<float> data = model_data(e, 2, e.response_column());
    int16_t events = 0;
    kovatevi::siku(static_cast<int16_t>(e.n()), 0.5f, data.column(2), events);
    e.result.events = events;
    // Without an event the likelihood has no finite maximum: no fit.
    if (events == 0) return false;
    analyses::WeibullFit f;
    return settle(e.result, fit(data, f));
}

std::string chi_square_p_text(float chi_square)
{
    return analyses::p_value_form(analyses::chi_square_p(chi_square, 1), analyses::PForm::Bare);
}

}  // namespace

std::string weibull_value_mask(double v)
{
    const double a = std::fabs(v);
    if (a < 0.001) return "###.#########";
    if (a < 0.1) return "#####.#######";
    if (a < 10) return "#######.#####";
    if (a < 1000) return "#########.###";
    return "###########.#";
}

std::string weibull_failure_message(WeibullFitEnd end)
{
    switch (end) {
    case WeibullFitEnd::ShapeVanished: return "解析中に０割が発生しました";
    case WeibullFitEnd::SingularInformation: return "逆行列の計算途中で致命的なエラーが生じました";
    case WeibullFitEnd::SetApart: return "変数の値でカットオフ点の両側に完全に分かれるため、係数が発散して推定できません";
    default: return "解が収束しません";
    }
}

WeibullResult fit_weibull_models(WeibullInput& input)
{
    Estimation e{input, {}, input.cutoff_point};
    if (input.exposure_slope <= 0 && input.auto_analysis) {
        float highest = -1e30f;
        for (int i = 1; i <= e.n(); ++i) highest = std::max(highest, input.work(i, e.response_column()));
        if (highest < 2 * input.response_mean) reflect_response(e);
    }
    // One run-time error of the first fit is retried on the reflected
    // response; a second one is the system error.
    for (;;) {
        try {
            if (!first_fit(e)) return e.result;
            break;
        } catch (const kova::RunTimeError&) {
            if (++e.result.retries > 1) {
                e.result.outcome = WeibullOutcome::SystemError;
                return e.result;
            }
            reflect_response(e);
        }
    }
    kova::Mat<float> data = model_data(e, input.regressors + 2, 1);
    if (!settle(e.result, fit(data, e.result.fit))) return e.result;
    e.result.outcome = WeibullOutcome::Report;
    return e.result;
}

std::vector<std::string> weibull_report_lines(const WeibullResult& r, const std::vector<std::string>& names)
{
    const std::string indent(8, ' '), rule = indent + std::string(70, '-');
    std::vector<std::string> out{indent + "● Weibull Functionによる推定", rule,
                                 std::string(11, ' ') + "推定値(β)       標準誤差   χ2乗値   有意性  変数名", rule};
    const kova::Vec<double>& b = r.fit.parameters;
    const int k = b.upper() - 2;
    for (int i = 1; i <= k; ++i) {
        const double se = std::sqrt(r.fit.covariance(i, i));
        const auto chi = static_cast<float>(b(i) * b(i) / r.fit.covariance(i, i));
        out.push_back(indent + kova::format_statistic(weibull_value_mask(b(i)), r.sign * b(i)) + "  " +
                      kova::format_statistic(weibull_value_mask(se), se) + kova::format_statistic(" #####.###  ", chi) +
                      chi_square_p_text(chi) + "  " + kova::sjis_left(names[static_cast<size_t>(i - 1)], 20));
    }
    out.push_back(rule);
    const double alpha = b(k + 2);
    const std::string mask = weibull_value_mask(alpha);
    out.push_back(std::string(10, ' ') + "形状母数α " + kova::format_statistic(mask, alpha) + "    (標準誤差" +
                  kova::format_statistic(mask, std::sqrt(r.fit.covariance(k + 2, k + 2))) + ")");
    out.push_back("");
    return out;
}

void estimate_weibull_model(WeibullInput& input)
{
    kova::Form& form = frame::main_form();
    form.set_pointer(kova::Pointer::Text);
    const WeibullResult r = fit_weibull_models(input);
    form.set_pointer(kova::Pointer::Normal);
    switch (r.outcome) {
    case WeibullOutcome::NoReport: return;
    case WeibullOutcome::SystemError: frame::on_system_error();
    case WeibullOutcome::Failure:
        kova::message_box(weibull_failure_message(r.fit_end), kova::Buttons::Ok, kova::Icon::Stop,
                          frame::state.program_label);
        frame::ask_restart();
    case WeibullOutcome::Report: break;
    }
    form.cls(0);
    form.set_pointer(kova::Pointer::Hourglass);
    const std::vector<std::string> lines = weibull_report_lines(r, input.names);
    frame::append_result(lines);
    frame::append_summary(lines);
    form.set_pointer(kova::Pointer::Normal);
}

}  // namespace kovabmdc
