// One pass's dose-effect report: the regression table, the cut-off point, the
// benchmark doses with their lower limits at BMR 0.02, 0.05 and 0.10 on the
// untransformed exposure, the likelihood ratio block, and the way on to the
// next exposure form.
#include "kovabmdc.h"

#include "clock.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_values.h"
#include "runtime_error.h"
#include "text.h"
#include "weibull_model.h"

#include <cmath>

namespace kovabmdc {

namespace {

constexpr double kZ95 = 1.645;
constexpr double kZ95Squared = 2.706025;

std::string regressor_name(int i)
{
    return kova::sjis_left(frame::state.data.names[static_cast<size_t>(st.analysis_columns(i) - 1)], 20);
}

// The table's lines; `indent` before each row of the result text, none in
// the summary.
std::vector<std::string> regression_table(const std::string& heading, const std::string& columns,
                                          const std::string& indent)
{
    const int k = st.regressor_count, n = st.case_count;
    const std::string rule = indent + std::string(80, '-');
    std::vector<std::string> lines = {heading + kova::format_nonzero("#######.###", st.f_value) + " " +
                                          regression_p_text(st.regression_p) + ")",
                                      rule, columns, rule};
    for (int i = 1; i <= k; ++i) {
        const double b = st.coefficients(i), t = st.coefficient_t(i);
        const double se = b / t;
        const double p = t_p_value(t, n - k - 1);
        if (i == 1) st.exposure_p = p;
        lines.push_back(indent + kova::format_nonzero(value_mask(b), b) + "  " +
                        kova::format_nonzero("#####.#####", st.std_coefficients(i)) + " " +
                        kova::format_nonzero(value_mask(se), se) + kova::format_nonzero("#####.###", t) + " (" +
                        coefficient_p_text(p) + ")  " + regressor_name(i));
    }
    lines.push_back(indent + kova::format_nonzero(value_mask(st.intercept), st.intercept) + std::string(48, ' ') +
                    "定数項");
    lines.push_back(rule);
    return lines;
}

double quantile(double p)
{
    double z = 0;
    kovasexi::inpp(p, z);
    return z;
}

// The lower limit of the benchmark dose of one BMR, d = z0 - zr.
double benchmark_dose_lower_limit(double d, double bmd)
{
    const int k = st.regressor_count;
    const double b1 = st.exposure_slope, t1 = st.coefficient_t(1);
    const double se1 = b1 / t1, t2 = t1 * t1, d2 = (st.case_count - k - 1) * 2.0;
    const double l = std::fabs(d) * st.adjusted_sd * (1 - kZ95Squared / d2) /
                     (std::fabs(b1) + kZ95 * se1 * kova::checked_sqrt(1 + (t2 - kZ95Squared) / d2));
    if (l > 0) return l;
    return bmd * std::fabs(b1) / std::fabs(st.slope_limit);
}

void compute_benchmark_doses()
{
    const int n = st.case_count, k = st.regressor_count;
    const double b1 = st.exposure_slope;
    kova::Vec<double> adjusted(n);
    for (int i = 1; i <= n; ++i) adjusted(i) = st.work_matrix(i, k + 1) - b1 * st.work_matrix(i, 1);
    const double fc = analyses::f_quantile(0.05f, 1, static_cast<float>(n - k - 1));
    const double c = kova::checked_sqrt(kova::checked_div(b1 * b1 * st.residual_ms, st.regression_ss) * fc);
    st.slope_limit = b1 > 0 ? b1 + c : b1 - c;
    st.graph_pairs.redim(n, 2);
    kovasexi::move(static_cast<int16_t>(n), st.work_matrix.column(1), st.graph_pairs.column(1));
    kovasexi::move(static_cast<int16_t>(n), st.work_matrix.column(k + 1), st.graph_pairs.column(2));
    kova::Vec<double> probabilities(n);
    double mean = 0, sd = 0;
    kova_dll::pelo(static_cast<int16_t>(n), 1, adjusted.base(), probabilities.base(), mean, sd);
    st.adjusted_sd = sd;

    const double po = kova::val(st.background_rate);
    double z0 = quantile(po), z10 = quantile(po + 0.10), z05 = quantile(po + 0.05), z02 = quantile(po + 0.02);
    if (st.beta1 > 0) {
        z0 = -z0;
        z10 = -z10;
        z05 = -z05;
        z02 = -z02;
    }
    st.bmd_02 = kova::checked_div(st.adjusted_sd * (z0 - z02), b1);
    st.bmdl_02 = benchmark_dose_lower_limit(z0 - z02, st.bmd_02);
    st.bmd_05 = kova::checked_div(st.adjusted_sd * (z0 - z05), b1);
    st.bmdl_05 = benchmark_dose_lower_limit(z0 - z05, st.bmd_05);
    st.bmd_10 = kova::checked_div(st.adjusted_sd * (z0 - z10), b1);
    st.bmdl_10 = benchmark_dose_lower_limit(z0 - z10, st.bmd_10);
    st.cutoff_point = st.adjusted_sd * z10 + st.intercept + b1 * st.bmd_10;
}

void write_cutoff_and_graph()
{
    std::string line = kova::format_nonzero("Cutoff point = ######.###", st.cutoff_point);
    if (st.response_logged == 1)
        line += "  (変換前値" + kova::format_nonzero(st.response_mask, std::pow(10.0, st.cutoff_point)) + ") ";
    frame::append_result({std::string(15, ' ') + line, ""});
    frame::append_summary({std::string(10, ' ') + line, ""});
    frame::main_form().set_pointer(kova::Pointer::Normal);
    if (st.try_transforms == 1) {
        if (st.exposure_form == 0) st.saved_x_pairs = st.graph_pairs;
        else st.graph_pairs = st.saved_x_pairs;
    }
    const int16_t transforms = st.try_transforms;
    draw_dose_graph_step();
    st.try_transforms = transforms;
    if (st.exposure_form == 3) st.saved_x_pairs = kova::Mat<float>();
}

// v to the power 1 / q, for a dose on the q-th power of the exposure.
double back_transform_dose(double v, double q) { return v > 0 ? std::exp(std::log(v) / q) : 0; }

void back_transform_doses()
{
    double* doses[] = {&st.bmd_02, &st.bmd_05, &st.bmd_10, &st.bmdl_02, &st.bmdl_05, &st.bmdl_10};
    st.dose_note.clear();
    if (st.exposure_form == 1) st.dose_note = "   [log(X+1)変換値から算出]";
    if (st.exposure_form == 2) st.dose_note = "   [√X変換値から算出]";
    if (st.exposure_form == 3) st.dose_note = "   [X^" + st.power_text + "変換値から算出]";
    for (double* v : doses) {
        if (st.exposure_form == 1) *v = std::pow(10.0, *v) - 1;
        if (st.exposure_form == 2) *v = back_transform_dose(*v, 0.5);
        if (st.exposure_form == 3) *v = back_transform_dose(*v, st.exposure_power);
    }
}

// Whether the cut-off lies within the response range of the graph, widened
// as the graph widens it.
bool cutoff_within_graph()
{
    float low = 0, high = 0, skipped = 0;
    kova_dll::defo(static_cast<int16_t>(st.graph_pairs.rows()), st.graph_pairs.column(2), low, high, skipped, 0);
    const double top = high + (static_cast<double>(high) - low) / 50;
    const double bottom = low - (top - low) / 50;
    return st.cutoff_point <= top && st.cutoff_point >= bottom;
}

// The benchmark dose block, or its refusal; false after a refusal.
bool write_benchmark_doses()
{
    back_transform_doses();
    const double s1 = st.bmd_02 + st.bmd_05 + st.bmd_10;
    const double s2 = st.bmdl_02 + st.bmdl_05 + st.bmdl_10;
    if (s1 < 0.001 || (s2 <= 0.001 && !cutoff_within_graph())) {
        const std::string refusal = "    不適切なCutoff値のためＢＭＤの算出はできません";
        frame::append_result({refusal, "", ""});
        frame::append_summary({refusal, ""});
        return false;
    }
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const std::string po = "        Po=" + st.background_rate;
    const char* mask = "     BMD=#######.###       (BMDL= ######.###)";
    std::vector<std::string> block = {
        "○ Benchmark Dose Calculation" + st.dose_note,
        "",
        po + "   BMR=0.02" + kova::format_nonzero(mask, {st.bmd_02, st.bmdl_02}),
        po + "   BMR=0.05" + kova::format_nonzero(mask, {st.bmd_05, st.bmdl_05}),
        po + "   BMR=0.10" + kova::format_nonzero(mask, {st.bmd_10, st.bmdl_10}),
    };
    if (st.exposure_p > 5)
        block.insert(block.end(),
                     {"", "        回帰係数が有意でない（P>0.05）のでＢＭＤは意味のある算出とは言えません", ""});
    block.push_back("");
    frame::append_result(block);
    frame::append_summary(block);
    f.set_pointer(kova::Pointer::Normal);
    return true;
}

void write_likelihood_ratio_block()
{
    const int n = st.case_count, k = st.regressor_count;
    const double l0 = n * std::log(2 * 3.14159265) + n + 4;
    const double l1 = l0 + n * kova::checked_log(1 - st.r_squared);
    const double g = l0 - l1;
    const std::string p = chi2_p_text(g, k);
    const std::string whole = kova::format_nonzero("        全尤値（定数項のみの対数尤度）#########.##", l0);
    const std::string model = kova::format_nonzero("        偏尤値（回帰モデルの対数尤度）#########.##", l1);
    frame::append_result({whole, model,
                          kova::format_nonzero("        モデルの尤度比検定(-2 LOG L)   ########.##    ", g) +
                              "(自由度 =" + kova::print_form(k) + ")   " + p,
                          ""});
    frame::append_summary(
        {whole, model, kova::format_nonzero("        モデルの尤度比検定(-2 LOG L)  #########.##            ", g) + p, ""});
}

}  // namespace

void write_regression_report()
{
    const int n = st.case_count, k = st.regressor_count;
    if (k == 1) {
        st.regression_p = static_cast<float>(t_p_value(kova::checked_sqrt(static_cast<double>(st.f_value)), n - 2));
    } else {
        const double p = analyses::f_test_p(st.f_value, static_cast<float>(k), static_cast<float>(n - k - 1));
        st.regression_p = static_cast<float>(p < 0 ? 0 : p);
    }
    st.beta1 = st.std_coefficients(1);
    frame::append_result(regression_table(std::string(20, ' ') + "量－影響関係     (回帰式のＦ値",
                                          std::string(9, ' ') + "回帰係数 標準回帰係数     標準誤差     ｔ値             変数名",
                                          std::string(5, ' ')));
    st.r_squared = kova::checked_div(st.regression_ss, st.response_ss);
    frame::append_summary(regression_table("◇ Exposure dose-effect relationship    (回帰式のＦ値",
                                           "    回帰係数 標準回帰係数     標準誤差     ｔ値             変数名", ""));
    compute_benchmark_doses();
    write_cutoff_and_graph();
    if (write_benchmark_doses()) {
        write_likelihood_ratio_block();
        weibull_gate();
    }
    next_exposure_form();
}

// The graph of the pass on the pairs in `graph_pairs`.
void draw_dose_graph_step()
{
    GraphInput in;
    for (int i = 1; i <= st.graph_pairs.rows(); ++i) {
        in.exposures.push_back(st.graph_pairs(i, 1));
        in.responses.push_back(st.graph_pairs(i, 2));
    }
    in.intercept = st.intercept;
    in.exposure_slope = st.exposure_slope;
    in.exposure_p = st.exposure_p;
    in.exposure_form = st.exposure_form;
    in.exposure_power = st.exposure_power;
    in.power_text = st.power_text;
    in.try_transforms = st.try_transforms == 1;
    in.try_sqrt = st.try_sqrt == 1;
    in.response_logged = st.response_logged == 1;
    in.cutoff_point = st.cutoff_point;
    in.bmd_05 = st.bmd_05;
    in.adjusted_sd = st.adjusted_sd;
    draw_dose_response_graph(std::move(in), st.graph);
}

bool weibull_model_indicated()
{
    const int p = st.work_column_count;
    return !(st.exposure_p > 5 || st.column_min(p) > st.cutoff_point || st.column_max(p) < st.cutoff_point);
}

// The Weibull model of the pass when the pass indicates it; its reflection
// of the response stays in the work matrix for the rest of the pass.
void weibull_gate()
{
    if (!weibull_model_indicated()) return;
    WeibullInput in;
    in.work = st.work_matrix;
    in.regressors = st.regressor_count;
    for (int i = 1; i <= st.regressor_count; ++i) in.names.push_back(regressor_name(i));
    in.exposure_slope = st.exposure_slope;
    in.cutoff_point = st.cutoff_point;
    in.response_mean = st.column_mean(st.work_column_count);
    in.auto_analysis = st.auto_analysis == 1;
    in.weibull_wanted = st.weibull_wanted == 1;
    estimate_weibull_model(in);
    st.work_matrix = std::move(in.work);
}

void next_exposure_form()
{
    frame::set_error_exit(frame::on_system_error);
    if (st.try_transforms == 0) end_analysis();
    frame::append_result({""});
    frame::append_summary({""});
    // An exposure with a negative value is analysed untransformed in every
    // form: the sequence ends after its X pass.
    if (st.exposure_form == 3 || st.negative_exposure) end_analysis();
    if (st.exposure_form == 0) st.exposure_form = 1;
    else if (st.exposure_form == 1) st.exposure_form = st.try_sqrt == 1 ? 2 : 3;
    else st.exposure_form = 3;
    if (st.exposure_form == 3) {
        st.exposure_power = 1.001;
        st.power_iterations = 0;
        kova::Form& f = frame::main_form();
        f.cls(0);
        f.fill_box(0, 0, 646, 392, 15);
        f.draw_picture("kovabrek.kmp", 420, 35);
    }
    frame::transfer(prepare_regression_data);
}

}  // namespace kovabmdc
