// kovabmdc: benchmark doses of an exposure from a least-squares fit of a
// response on the exposure (plain, log10(X+1), √X or X^k with a searched k)
// and standardised confounders, on the analysis frame. The program's state
// in one struct; its procedures under their own names.
#pragma once

#include "arrays.h"
#include "dose_graph.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovabmdc {

struct State {
    // The option screen, kept for every analysis of the run.
    float auto_analysis = 1;   // 1: the Weibull model runs without questions
    float weibull_wanted = 0;  // 1: the Weibull model runs
    int16_t try_transforms = 0;  // CHECK1: the exposure forms in turn
    int16_t try_sqrt = 0;        // CHECK2: √X among them
    int16_t rate_choice = 1;     // 1 RADIO1, 2 RADIO2 clicked, 0 nothing pending
    std::string background_rate = "0.05";  // the abnormal rate of the unexposed group
    bool sqrt_option_shown = false;        // CHECK2 is visible

    // The data set of the last hand-over (its values are frame::state.data).
    std::string data_path;
    std::vector<int16_t> confounder_state;  // 1-based: 0 not used, 1 used, 2 barred
    int16_t keep_exposure = 0;

    // The exposure and the response.
    int16_t exposure_var = 0;
    int16_t response_var = 0;
    int16_t response_logged = 0;
    std::string response_mask;
    float response_minimum = 0;
    double exposure_test_p = 0;
    int16_t entry_number = 0;  // the number entry's last number

    // The confounder screen (on the frame's selection screen).
    std::vector<std::string> list_names;  // 1-based
    std::vector<double> variable_sd;      // 1-based
    std::vector<float> variable_count;    // 1-based

    // The regression data of one exposure form.
    int16_t exposure_form = 0;  // 0 X, 1 log10(X+1), 2 X^0.5, 3 X^k
    double exposure_power = 0;
    int16_t regressor_count = 0;  // k
    int16_t work_column_count = 0;  // k + 1
    kova::Vec<int16_t> analysis_columns;  // 1..k + 2
    int16_t case_count = 0;
    kova::Mat<float> work_matrix;  // m x (k + 1)
    kova::Vec<double> column_mean, column_sd;
    kova::Vec<float> column_min, column_max;
    kova::Mat<double> cross_products, correlations;
    kova::Mat<double> sxx, sxx_inverse;
    kova::Vec<double> sxy, coefficients, std_coefficients;
    kova::Vec<float> coefficient_t;
    double intercept = 0, exposure_slope = 0;
    double response_ss = 0, regression_ss = 0, residual_ms = 0;
    float f_value = 0;
    float exposure_abs_t = 0;
    bool power_at_limit = false;      // the power search's best k is the range's upper end
    bool negative_exposure = false;  // a negative exposure among the complete rows
    int16_t power_iterations = 0;
    int16_t power_progress = 0;

    // The report.
    bool header_written = false;
    std::string power_text;  // k of X^k to 3 decimals
    float regression_p = 0;
    double exposure_p = 0;
    double beta1 = 0;  // the exposure's standardised coefficient
    double adjusted_sd = 0;
    double slope_limit = 0;
    double cutoff_point = 0;
    double bmd_02 = 0, bmd_05 = 0, bmd_10 = 0;
    double bmdl_02 = 0, bmdl_05 = 0, bmdl_10 = 0;
    std::string dose_note;
    double r_squared = 0;
    kova::Mat<float> graph_pairs;  // n x 2: the exposure and the response
    kova::Mat<float> saved_x_pairs;  // the X pass's pairs, for the later passes' graphs

    // The graph's axes and the fits the later forms overlay (kept for the run).
    GraphState graph;
};

extern State st;

// main.cpp: the option screen (also the copy after an analysis).
[[noreturn]] void set_up_option_screen();
[[noreturn]] void reenter_option_screen();
void show_auto_label();
void show_weibull_label();
void show_sqrt_option();
void hide_sqrt_option();

// choice.cpp
[[noreturn]] void choose_variables();

// confounders.cpp: the frame's selection screen with these hooks.
[[noreturn]] void select_confounders();
void prepare_confounder_screen();
void draw_confounder_names();
[[noreturn]] void accept_confounders();

// regression.cpp
[[noreturn]] void prepare_regression_data();
// The power search's generator seeded (with the clock's mmss).

// basic_data.cpp
[[noreturn]] void write_basic_data();

// dose_report.cpp
[[noreturn]] void write_regression_report();
// The dose-response graph of one pass (step 6 of the pass): drawn by the
// graph procedures; the place where they are called.
void draw_dose_graph_step();
// Whether the pass's results call for the Weibull model: the exposure's
// coefficient significant and the cut-off within the response's range.
bool weibull_model_indicated();
// The Weibull model of the pass, when indicated (step 10).
void weibull_gate();
[[noreturn]] void next_exposure_form();

// continuation.cpp
[[noreturn]] void end_analysis();
[[noreturn]] void ask_continuation();
[[noreturn]] void continue_same_data();

// texts.cpp: p-value texts and masks.
double t_p_value(double t, double df);
std::string regression_p_text(double p);
std::string coefficient_p_text(double p);
std::string chi2_p_text(double chi2, double df);
std::string correlation_p_text(double t, double n);
std::string value_mask(double v);

}  // namespace kovabmdc
