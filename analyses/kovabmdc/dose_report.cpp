// One pass's dose-effect report: the regression table, the cut-off point, the
// benchmark doses with their lower limits at BMR 0.02, 0.05 and 0.10 on the
// untransformed exposure, the likelihood ratio block, and the way on to the
// next exposure form.
#include "kovabmdc.h"

#include "exact_fit_text.h"

#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "number_text.h"
#include "runtime_error.h"
#include "text.h"
#include "weibull_model.h"

#include <cmath>

namespace kovabmdc {

namespace {

std::string regressor_name(int i)
{
    return kova::sjis_left(frame::state.data.names[static_cast<size_t>(st.analysis_columns(i) - 1)], 20);
}

std::vector<std::string> regressor_names()
{
    std::vector<std::string> names;
    for (int i = 1; i <= st.regressor_count; ++i) names.push_back(regressor_name(i));
    return names;
}

void compute_benchmark_doses()
{
    const int n = st.case_count, k = st.regressor_count;
    static_cast<BenchmarkDoses&>(st) = benchmark_doses(st, kova::val(st.background_rate), st.beta1);
    st.graph_pairs.redim(n, 2);
    kovasexi::move(static_cast<int16_t>(n), st.work_matrix.column(1), st.graph_pairs.column(1));
    kovasexi::move(static_cast<int16_t>(n), st.work_matrix.column(k + 1), st.graph_pairs.column(2));
}

void write_cutoff_and_graph()
{
    const std::string line = cutoff_line(st.cutoff_point, st.response_logged == 1, st.response_mask);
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

// The benchmark dose block, or its refusal; false after a refusal.
bool write_benchmark_doses()
{
    const auto form = static_cast<ExposureForm>(st.exposure_form);
    st.dose_note = dose_note(form, st.power_text);
    back_transform_doses(st, form, st.exposure_power);
    const double s1 = st.bmd_02 + st.bmd_05 + st.bmd_10;
    const double s2 = st.bmdl_02 + st.bmdl_05 + st.bmdl_10;
    const auto n = static_cast<int16_t>(st.graph_pairs.rows());
    const double least = least_dose_sum(st.graph_pairs.column(1), n);
    if (s1 < least ||
        (s2 <= least &&
         !cutoff_within_range(st.graph_pairs.column(2), n, st.cutoff_point))) {
        frame::append_result({kDoseRefusal, "", ""});
        frame::append_summary({kDoseRefusal, ""});
        return false;
    }
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const std::vector<std::string> block = benchmark_dose_block(st, st.background_rate, st.dose_note, st.exposure_p);
    frame::append_result(block);
    frame::append_summary(block);
    f.set_pointer(kova::Pointer::Normal);
    return true;
}

void write_likelihood_ratio_block()
{
    const LikelihoodRatio lr = likelihood_ratio(st.case_count, st.r_squared);
    frame::append_result(likelihood_ratio_lines(lr, st.regressor_count, false));
    frame::append_summary(likelihood_ratio_lines(lr, st.regressor_count, true));
}

}  // namespace

void write_regression_report()
{
    st.regression_p = regression_p_value(st);
    st.beta1 = st.std_coefficients(1);
    st.exposure_p = coefficient_p_value(st, 1);
    const std::vector<std::string> names = regressor_names();
    frame::append_result(regression_table(st, st.regression_p, names,
                                          std::string(20, ' ') + "量－影響関係     (回帰式のＦ値",
                                          std::string(9, ' ') + "回帰係数 標準回帰係数     標準誤差     ｔ値             変数名",
                                          std::string(5, ' ')));
    st.r_squared = kova::checked_div(st.regression_ss, st.response_ss);
    frame::append_summary(regression_table(st, st.regression_p, names,
                                           "◇ Exposure dose-effect relationship    (回帰式のＦ値",
                                           "    回帰係数 標準回帰係数     標準誤差     ｔ値             変数名", ""));
    // The benchmark doses, their limits and the likelihood ratio rest on
    // the residual variance, which an exact fit does not have.
    if (st.exact_fit) {
        const std::string line = std::string(4, ' ') + analyses::kExactFitReason + "：ＢＭＤと尤度比検定は算出できません";
        frame::append_result({"", line, ""});
        frame::append_summary({line, ""});
        next_exposure_form();
    }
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
    in.names = regressor_names();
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
