// kovarocc: ROC curves of one or two screening tests against a disease
// variable, or of one test before and after adjustment for covariates. The
// program's state for one run.
#pragma once

#include "arrays.h"
#include "method.h"
#include "number_entry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovarocc {

struct State {
    std::string data_path;
    float result_header_written = 0;

    // The disease stage.
    int16_t disease_variable = 0;
    float disease_min = 0, disease_max = 0;
    float cut_value = 0;
    int16_t cut_direction = 0;       // 0: above the boundary is disease present
    std::vector<float> disease_flag;  // [1..samples]: 1, 0 or a missing code
    int16_t diseased_count = 0;

    // The option and test stages.
    int16_t curve_mode = 1;  // 1 one test, 2 adjusted and unadjusted, 3 two tests
    int16_t test_variable = 0, test1_variable = 0, test2_variable = 0;
    int16_t covariate_count = 0;
    std::vector<int16_t> covariate_list;  // [1..variables]
    std::string disease_name;             // held while the selection lists its own text
    kova::Mat<float> covariate_matrix;    // columns 0..k+2, held one higher
    int16_t complete_count = 0;
    kova::Mat<float> test_table;  // columns 0..2, held one higher
    float adjusted_decimals = 0;

    // The table stage; index 1 and 2 by curve.
    GroupStatistics statistics[3];
    kova::Mat<float> roc_table[3];
    int16_t cutoff_count[3] = {};
    int16_t flip_flag[3] = {};
    int16_t best_row[3] = {};
    std::vector<double> chi_squares[3];  // [1..m]: each cut-off's Yates chi-square, in double
    double correlation_r = 0;
    // The report: each curve's area and its standard error, known only when
    // its section was written in this analysis.
    double roc_area[3] = {}, roc_area_se[3] = {};
    bool area_known[3] = {};
    std::string comparison_title;
    std::string paint_answer;
    bool picture_made = false;

    analyses::NumberEntry entry;
};

extern State st;

// Cells of the tables by their own column numbers (from 0).
inline float& test_cell(int row, int column) { return st.test_table(row, column + 1); }
inline float& covariate_cell(int row, int column) { return st.covariate_matrix(row, column + 1); }
inline float& roc_cell(int curve, int row, RocColumn column) { return st.roc_table[curve](row, column + 1); }

// Start and data (start.cpp).
[[noreturn]] void acquire_roc_data();

// Variable numbers (disease.cpp).
int16_t ask_variable_number(const char* question);
[[noreturn]] void choose_disease_variable();

// Options and test variables (options.cpp).
[[noreturn]] void choose_display_option();
[[noreturn]] void ask_test_variable();
[[noreturn]] void choose_two_tests();
void prepare_covariates();
[[noreturn]] void assemble_covariate_data();

// Adjustment (adjustment.cpp).
[[noreturn]] void adjust_for_covariates();
[[noreturn]] void build_adjusted_table();

// Tables, direction and figure (tables.cpp, figure.cpp).
[[noreturn]] void compute_roc_tables();
void flip_roc_table(int curve);
void check_test_direction();
void draw_roc_figure();

// The report (report.cpp, roc_table.cpp, finish.cpp).
void write_test_report(int curve);
void write_roc_table(int curve);
// "(感度 ...  特異度 ...)" of a best cut-off, each value in a field of nine
// so that a small one keeps three significant digits.
std::string best_sensitivity_text(float sensitivity, float false_positive_rate);
void compare_roc_areas();
// The model's F test and each covariate's coefficient with its t test.
void write_adjustment_model(const Regression& m);
[[noreturn]] void finish_roc_analysis();

}  // namespace kovarocc
