// kovaweib: Weibull regression of censored survival times on covariates,
// fitted by Newton iteration, with Wald tests, hazard ratios, likelihood
// ratio test and the fitted against the observed survival curve. The
// program's state for one run.
#pragma once

#include "arrays.h"
#include "method.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovaweib {

struct State {
    // The survival time and its status.
    int16_t time_variable = 0;
    int16_t status_variable = 0;
    float status_minimum = 0, status_maximum = 0;
    float boundary = 0;
    int16_t death_direction = 0;  // 0: at or above the boundary is a death; 1: below it
    analyses::NumberEntry entry;  // entry_value

    // The covariate screen: the text shown for each variable, and each
    // variable's standard deviation and count of present values.
    std::vector<std::string> screen_text;  // [1..variables]
    kova::Vec<double> screen_sd;
    kova::Vec<float> screen_count;

    // The model: covariates 1..k, then the time and the status.
    int16_t covariate_count = 0;  // k
    int16_t case_count = 0;       // n
    int16_t parameter_count = 0;  // p
    std::vector<int16_t> column_list;  // [1..k+2]
    kova::Mat<float> model_data;       // n x (k + 2)
    kova::Vec<double> parameters;      // b_1..b_k, constant, alpha
    kova::Mat<double> covariance;      // p x p
    double null_deviance = 0;
    double log_likelihood = 0;
    double aic = 0;
    int16_t iteration_count = 0;
    float header_written = 0;

    kova::Mat<float> fitted_curve;  // n x 2: time, fitted failure probability
    float time_lower = 0, time_upper = 0;
    float survival_lower = 0, survival_upper = 0;
};

extern State st;

// Print option 1 lists the analysed data after the graph.
int16_t print_option();

// main.cpp: the main screen's loop.
[[noreturn]] void run_weibull_event_loop();

// acquisition.cpp: the data set, the survival time and its status.
[[noreturn]] void acquire_data_set();
// A data set that cannot be analysed: the reason and the question whether
// to go on with another file.
[[noreturn]] void too_few_data(const std::string& reason = "データ数が少ないため計算できません");
// A covariate that is constant: the refusal names it.
[[noreturn]] void constant_covariate(int variable);
[[noreturn]] void choose_survival_time();
[[noreturn]] void choose_status_variable();
// The refusal of the status variable: its number and name, the reason, and
// its counts of deaths and censored times.
void refuse_status(const std::string& reason, const StatusCounts& counts);
// Whether the status column holds a death by the boundary and direction in
// st; without one, the refusal with the counts.
bool deaths_present(int n, const float* status);

// covariates.cpp: the covariate screen and the model's data.
void prepare_covariate_screen();
void draw_covariate_texts();
[[noreturn]] void set_up_model_data();

// fit.cpp: the Weibull fit of the model data in st.
void fit_weibull_model();

// report.cpp: the report, the summary and the fitted curve.
std::string choose_value_mask(double value);
[[noreturn]] void write_estimation_report();

// graph.cpp: the survival curves; listing.cpp: the data and the question.
[[noreturn]] void show_survival_curves();
void list_analysed_data();
[[noreturn]] void ask_continue_with_file();

}  // namespace kovaweib
