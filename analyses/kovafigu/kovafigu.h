// kovafigu: the scatter plot of one variable against another, a marker for
// each code of a grouping variable, the correlation overall and within each
// group, the regression line and its 95 % band, printed or handed to the
// image viewer. The program's state in one struct; its procedures under
// their own names.
#pragma once

#include "arrays.h"
#include "data_set.h"
#include "method.h"
#include "number_entry.h"
#include "score_scatter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovafigu {

struct State {
    kova::data::DataSet data;  // the values of this run's data set (names in the frame's)
    std::vector<std::string> names;
    analyses::NumberEntry entry;
    int16_t y_number = 0, x_number = 0, group_number = 0;
    kova::Vec<float> x, y, code;  // the complete pairs, 1..n
    int n = 0;
    GroupRow groups[6];
    OverallFit fit;
    char line_choice = 'n', band_choice = 'n';
    analyses::ScatterAxis x_axis, y_axis;  // the scale of this analysis's drawings
    int16_t plot_mode = 0;                 // 1 first drawing, 0 form only, 2 printing
    char paint_flag = 'n';                 // 'y' while drawn for the image viewer
    bool result_shown = false;             // the result text in EDIT1
    bool header_written = false;           // the result text's header of this run
};

extern State st;

// main.cpp
void clear_header_flag();
const char* print_title();

// acquisition.cpp
[[noreturn]] void acquire_plot_data();

// variables.cpp
[[noreturn]] void choose_plot_variables();
// The complete pairs of the chosen columns and the counts of the group rows.
void prepare_plot_pairs();

// report.cpp
// The result text's header (once a run) and the variables of an analysis.
void write_analysis_heading();
// The name of variable v.
const std::string& variable_name(int16_t v);
// A line on the printer, counted on its page.
void print_counted(const std::string& line);
// "単相関係数　　（ｒ）     0.970   P<0.0001": r and, below 0.99 in
// magnitude, the P text of its t.
std::string correlation_text();
// The interval line of r.
std::string interval_line();
// The interval, the regression equation and the group lines.
std::vector<std::string> fit_summary();
// The regression equation line.
std::string equation_line();
// The results block above a printed figure.
void print_plot_results();
// A group row's P text ("P=0.1633"), empty when its r was not tested.
std::string group_p_text(const GroupRow& row);
// A group row's r, or why it has none.
std::string group_r_text(const GroupRow& row, bool sentence = false);

// geometry.cpp
// The band's rows at pixel column px: upper and lower.
struct BandRows {
    int upper = 0, lower = 0;
};
BandRows band_limits_at(int px);
// The ends of the regression line in pixels: x1, y1, x2, y2.
struct LineEnds {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
LineEnds regression_line_ends();
// The legend's rows of the active groups, from row 5 down: its text row
// and its group row.
std::vector<std::pair<int, int>> legend_rows();

// plot.cpp
// The line and band questions, then the first drawing.
[[noreturn]] void ask_plot_options();
[[noreturn]] void draw_scatter_plot();
// r and its P text at row 19 under the plot.
void show_correlation();

// output.cpp
[[noreturn]] void finish_plot_output();
[[noreturn]] void ask_continue_plot();
void end_paint_mode();

}  // namespace kovafigu
