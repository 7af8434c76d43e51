// kovasimp: the linear regression program, on the analysis frame. Y and X
// are chosen by number from a data file or typed pairs. The program's state
// in one struct; its procedures under their own names.
#pragma once

#include "arrays.h"
#include "coefficient_mask.h"
#include "data_set.h"
#include "method.h"
#include "dot_colour.h"
#include "number_entry.h"
#include "value_axis.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovasimp {

using analyses::choose_coefficient_mask;

// The test of the slope difference with its P and P text.
struct SlopeTest : SlopeFigures {
    double p = 0;
    std::string p_text;
};

struct State {
    // Main screen: the frame's option 1 is the analysis method (1 the
    // regression, 2 the comparison of two slopes), option 2 the input
    // choice (data file or keyboard; one or two data files).
    float analysis_mode = 1;  // 1 a regression run, 2 a slope comparison run
    float data_source = 1;    // 1 data file, 2 keyboard

    kova::data::DataSet data;  // the regression's data; an empty path for typed data
    float sample_count = 0;    // complete pairs after the choice of Y and X
    int16_t saved_sample_count = 0;
    float variable_count = 0;
    float dependent_number = 0;
    int16_t independent_number = 0;
    std::vector<float> pair_y, pair_x;  // 1-based
    std::string print_flag = "n";
    float x_axis_original = 0, y_axis_original = 0;
    float prediction_step = 0;

    // The transformation of the pairs and their statistics.
    float transform_code = 0;        // 0 as is, 1 log10, 2 square root, 3 ln, 4 quadratic
    float transformed_variable = 0;  // 0 none, 1 Y, 2 X
    std::string transform_label;
    PairStatistics pairs;

    // The straight line (also fitted before every quadratic regression).
    Line line;
    std::string paint_flag = "n", regression_line_flag = "n";
    int16_t interval_kind = 0;  // 0 the band of the line, 1 of observed values
    std::string interval_label;
    bool prediction_header = false;

    // The quadratic regression.
    Quadratic quad;

    // The last p-value (percent) and its text.
    double p_value = 0;
    std::string p_text;

    // The figure: the axis ends and scales, the page offset of a printed
    // figure, the labels of a transformed X turned back, the band.
    float x_low = 0, x_high = 0, y_low = 0, y_high = 0;
    analyses::AxisScale x_axis, y_axis;
    int print_offset = 0;
    bool labels_turned_back = false;
    double band_k = 0, band_a = 0, band_b = 0, band_p = 0;

    // The groups of the slope comparison, built once a run: split groups
    // and two files fill both matrices (with their names); the paired
    // choice reads both groups from group 1's matrix.
    kova::data::DataSet group1, group2;
    int16_t group_mode = 1;    // 1 the paired choice, 2 split groups or two files
    int16_t split_marker = 0;  // 1 split groups: both groups take the same Y and X
    std::string first_path, second_path;
    bool file_lines_written = false;
    int16_t split_variable = 0;
    float split_min = 0, split_max = 0, boundary = 0;
    int16_t y1 = 0, x1 = 0, y2 = 0, x2 = 0;

    // Each group's complete pairs: X in column 1 and Y in column 2, group 1
    // in rows 1..n1 and group 2 below; each group's line.
    kova::Mat<float> groups;
    float n1 = 0, n2 = 0;
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    std::string delete_lines_reply = "n";
    GroupFit fit[3];  // [1], [2] the groups, [0] both together
    SlopeTest slope_test;

    analyses::NumberEntry entry;
    analyses::DotColour colour;
};

extern State st;

// main_screen.cpp (the main screen and the data of a run).
void set_start_colour();
void reset_options();
[[noreturn]] void show_main_choices();
[[noreturn]] void run_main_loop();

// pairs.cpp (the choice of Y and X and the complete pairs).
[[noreturn]] void choose_y_and_x();
// One variable by number on the row of `prompt`, printed first; `names` are
// the names of the list, `bound` its length.
int16_t ask_variable_number(const char* prompt, int bound, const std::vector<std::string>& names);
void write_variable_numbers();
void print_variable_numbers();
void write_analysis_separator();

// transformation.cpp (how the pairs enter the analysis).
[[noreturn]] void choose_transformation();
// "Ｙ（変数 3 name）" of the chosen dependent (or independent) variable.
std::string pair_variable_label(bool dependent);
// The screen line names the variable without spread when it is known.
[[noreturn]] void report_zero_sd(const std::string& variable = "");

// results.cpp (what the result code shares).
void t_probability(double t, double df);
void f_probability(double f, double df1, double df2);
double f_critical_value(double probability, double df1, double df2);
void p_value_text();
void restart_print_below_graph();
void set_graph_print_font();
// The print job opened and its page made ready for a figure, whose offset
// it sets: a page with more than `most_lines` lines counted is ended first.
void begin_printed_graph(int most_lines);
void save_figure_for_paint();
void ask_one_or_two_or_escape(const std::string& question);
void ask_paint_no_yes_colour(const std::string& question);
void paint_colour(bool advance);
void on_graph_error();
void graph_error_exit_off();
void ask_continue_analysis();
// The print job's title line: the regression's or the slope comparison's.
const char* print_title();

// simple.cpp (the straight line and its results).
[[noreturn]] void run_regression();
[[noreturn]] void end_or_continue();

// report.cpp (the result lines of the line and of the quadratic).
void write_means_block();
void write_anova_table();
void write_coefficient_intervals();
std::string quadratic_equation();
void write_fit_tests();
void write_curvature_test();
// A value through a mask of one number field that holds no blank before
// it, never run into the text before it: a value that fills the field gets
// a blank before it ("Ｙ ＝ 34503.756", not "Ｙ ＝34503.756").
std::string apart_statistic(const std::string& mask, double value);

// quadratic.cpp (the quadratic regression and the test of curvature).
[[noreturn]] void run_quadratic();
// The fit after the scatter is drawn; false when it cannot be made.
bool fit_quadratic();

// groups.cpp (the groups of the slope comparison: one data file split by
// a variable, the same samples with two pairs of variables, two files).
[[noreturn]] void enter_slope_comparison();
void show_slope_comparison_intro();
[[noreturn]] void read_two_files();

// group_choice.cpp (Y and X of each group, their complete pairs, the lines
// that name them).
[[noreturn]] void choose_group_variables();
[[noreturn]] void choose_paired_variables();
// The variable choice of the run's groups, asked again.
[[noreturn]] void choose_comparison_variables();
void write_group_variables();
void write_pair_variables();

// comparison.cpp (the comparison of the two slopes).
[[noreturn]] void compare_slopes();
// The P text of t with df degrees of freedom; "計算不能" when t has no
// value or df is below 1.
std::string t_p_text(double t, double df, bool computable);

// comparison_text.cpp (the tables of the slope test and its verdict).
void show_slope_test();
void write_slope_test();

// axes.cpp (ranges, scales and axes of a figure).
// The regression figure: the form cleared, the printer page, the ranges of
// the pairs; false when a range has no width.
bool set_regression_ranges();
void draw_graph_axes();
int graph_x(double v);
int graph_y(double v);

// figure.cpp (what goes inside the axes).
// The scatter with the line (or curve) of a regression run; for the
// quadratic regression the scatter and the fitted parabola.
void draw_regression_figure();
void draw_confidence_band();
struct Limits {
    double lower = 0, upper = 0;
    int16_t lower_row = 0, upper_row = 0;
};
Limits confidence_limits_at(double x);
void draw_two_group_figure();

}  // namespace kovasimp
