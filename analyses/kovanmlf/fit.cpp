// The Newton-Raphson fit of the logistic model, the log-likelihood of the
// fitted model, and the way out when the fit cannot be made.
#include "kovanmlf.h"

#include "dependent_variables_text.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "text.h"
#include "work_files.h"

namespace kovanmlf {

namespace {

[[noreturn]] void finish_fit()
{
    st.log_likelihood = 0;
    kovavill::mlra(static_cast<int16_t>(st.design.rows()), st.chosen_count, st.coefficient_count, st.cut_value,
                   st.fit.coefficients.base(), st.design.base(), st.log_likelihood);
    report_estimates();
}

}  // namespace

void fit_logistic_model()
{
    kova::delete_if_exists(kova::work::kSummaryText);
    const int16_t n = static_cast<int16_t>(st.design.rows());
    st.event_count = 0;
    kovatevi::siku(n, st.cut_value, st.design.column(st.coefficient_count), st.event_count);
    kova::Form& f = frame::main_form();
    f.locate(26, 10);
    f.print("Newton Raphson法により解析中");
    frame::set_error_exit(report_no_convergence);
    const bool converged = fit_newton_raphson(st.design, st.coefficient_count, st.cut_value, st.fit);
    if (!converged) report_no_convergence();
    frame::set_error_exit(frame::on_system_error);
    finish_fit();
}

std::string fit_failure_reason()
{
    const char* cannot = "ためロジスティックモデルを計算できません";
    const int constant = constant_column(st.design, st.chosen_count);
    if (constant > 0) {
        const int16_t v = st.chosen[static_cast<size_t>(constant)];
        return "変数 " + frame::state.data.names[static_cast<size_t>(v - 1)] + " の値がすべて同じ" + cannot;
    }
    const std::vector<int> dependent = dependent_columns(st.design, st.chosen_count);
    if (dependent.size() > 1) {
        std::vector<int> numbers;
        std::vector<std::string> names;
        for (const int j : dependent) {
            const int16_t v = st.chosen[static_cast<size_t>(j)];
            numbers.push_back(v);
            names.push_back(frame::state.data.names[static_cast<size_t>(v - 1)]);
        }
        return "変数が一次従属（線形従属：" + analyses::dependent_variables_text(numbers, names) + "）の" + cannot;
    }
    if (separates(st.design, st.coefficient_count, st.cut_value, st.fit.previous) ||
        separates(st.design, st.coefficient_count, st.cut_value, st.fit.coefficients))
        return std::string("２群が変数の値で完全に分離される") + cannot;
    if (quasi_separates(st.design, st.coefficient_count, st.cut_value, st.fit.coefficients) ||
        quasi_separates(st.design, st.coefficient_count, st.cut_value, st.fit.previous))
        return std::string("２群が変数の値でほぼ完全に分離される（境界の値だけに両群がある）") + cannot;
    if (st.fit.singular) return std::string("情報行列が特異な(逆行列がない)") + cannot;
    return std::string("反復計算が収束しない") + cannot;
}

void report_no_convergence()
{
    frame::set_error_exit(frame::on_system_error);
    // The result text and the message say the same.
    const std::string reason = fit_failure_reason();
    // A reason too wide for a line goes on in a second one at its "ため".
    const size_t at = reason.rfind("ため");
    if (kova::sjis_width(reason) + 4 > 80 && at != std::string::npos)
        frame::append_result({"    " + reason.substr(0, at), "    " + reason.substr(at)});
    else frame::append_result({"    " + reason});
    offer_discriminant_analysis(reason);
}

}  // namespace kovanmlf
