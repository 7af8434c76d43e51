// kovahock: hockey-stick regression. The effect stays at a constant level
// below an exposure threshold and rises (or falls) linearly above it, after
// adjustment for confounders; the threshold comes from a search over splits
// of the exposure, with its lower 95 % confidence limit, on the analysis
// frame. The program's state in one struct; its procedures under their own
// names.
#pragma once

#include "arrays.h"
#include "data_set.h"
#include "method.h"
#include "number_entry.h"
#include "regression_data.h"
#include "score_scatter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovahock {

// Roles on the role list.
enum Role : int16_t {
    kUnused = 0,
    kConfounder = 1,
    kEffect = 2,
    kBarred = 3,
    kExposure = 4,
};

struct State {
    // The loaded data set's barred variables (1..p). The data set itself is
    // never shrunk: each analysis takes its own matrix from it.
    kova::Vec<float> barred;
    bool header_written = false;

    // The choice.
    int16_t exposure = 0, effect = 0;
    analyses::NumberEntry exposure_entry, effect_entry;
    bool log_scale = false;
    std::vector<int16_t> role;  // 1..p
    std::vector<int16_t> list;  // the data set's variable of each column, from 0

    // The analysis matrix: the complete samples of the listed variables,
    // column 1 the exposure, 2..k-1 the confounders, k the effect.
    kova::data::DataSet x;
    analyses::VariableStatistics stats;
    analyses::CrossProducts cp;
    float exposure_max = 0;

    // The plot.
    bool plotted = false;
    analyses::ScatterAxis x_axis, y_axis;

    // The search and the final model.
    HockeyStick model;
    Moments moments;  // of the final subset
    RegressionFit fit;
    Threshold estimate;
};

extern State st;

// main.cpp
[[noreturn]] void acquire_data_set();

// choice.cpp
[[noreturn]] void choose_exposure_and_effect();
const std::string& variable_name(int16_t v);

// statistics.cpp
[[noreturn]] void report_basic_statistics();
std::vector<std::string> correlation_block();

// graph.cpp
void draw_exposure_effect_graph();
void draw_fitted_lines();

// fit.cpp
[[noreturn]] void search_hockey_stick();

// report.cpp
[[noreturn]] void report_hockey_stick();

}  // namespace kovahock
