// kovabmdc: benchmark doses of an exposure from a least-squares fit of a
// response on the exposure (plain, log10(X+1), √X or X^k with a searched k)
// and standardised confounders, on the analysis frame. The program's state
// in one struct; its procedures under their own names.
#pragma once

#include "arrays.h"
#include "dose_graph.h"
#include "method.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovabmdc {

struct State : Regression, BenchmarkDoses {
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

    // The regression data of one exposure form: the fit's fields are the
    // state's own (Regression), as are the doses (BenchmarkDoses).
    int16_t exposure_form = 0;  // 0 X, 1 log10(X+1), 2 X^0.5, 3 X^k
    double exposure_power = 0;
    kova::Vec<int16_t> analysis_columns;  // 1..k + 2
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

// report.cpp: the result lines of a pass. `names` are the work columns' in
// the basic data, the k regressors' in the regression table.
struct BasicDataNotes {
    ExposureForm form = kPlain;
    std::string power_text;
    bool response_logged = false;
    bool power_at_limit = false;
};
std::vector<std::string> basic_data_lines(const Regression& r, const std::vector<std::string>& names,
                                          const BasicDataNotes& notes);
std::vector<std::string> basic_data_summary(const Regression& r, const std::vector<std::string>& names,
                                            const BasicDataNotes& notes);
std::vector<std::string> correlation_matrix_lines(const Regression& r);
std::vector<std::string> regression_table(const Regression& r, float regression_p,
                                          const std::vector<std::string>& names, const std::string& heading,
                                          const std::string& columns, const std::string& indent);
std::string cutoff_line(double cutoff, bool response_logged, const std::string& response_mask);
// The note on the form of the exposure the doses were computed from.
std::string dose_note(ExposureForm form, const std::string& power_text);
extern const char* const kDoseRefusal;
std::vector<std::string> benchmark_dose_block(const BenchmarkDoses& d, const std::string& background_rate,
                                              const std::string& note, double exposure_p);
std::vector<std::string> likelihood_ratio_lines(const LikelihoodRatio& lr, int k, bool summary);

// texts.cpp: p-value texts and masks.
std::string regression_p_text(double p);
std::string coefficient_p_text(double p);
std::string chi2_p_text(double chi2, double df);
std::string correlation_p_text(double t, double n);
std::string value_mask(double v);

}  // namespace kovabmdc
