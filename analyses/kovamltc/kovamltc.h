// kovamltc: the comparison of the means of three or more repeated
// measurements of the same samples, on the analysis frame. The program's
// state in one struct; its procedures under their own names.
#pragma once

#include "method.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovamltc {

struct State {
    // Main screen: the frame's option 1 is the input method (1 data file,
    // 2 keyboard), option 2 the method index (1 Morrison, 2 Bonferroni,
    // 3 Glantz).
    float use_morrison = 0, use_bonferroni = 1, use_glantz = 1;
    int16_t glantz_chosen = 1;
    bool toggle_method = false;  // a check box was clicked or "2" pressed

    bool header_written = false;
    std::string data_path;  // empty for typed data

    ComparisonData c;
    bool morrison_now = false;  // the Morrison method runs in this analysis
    bool anova_significant = false;

    // The end of an analysis and its figure.
    std::string print_flag = "n";
    std::string paint_flag = "n";
    int16_t figure_kind = 0;  // 0 box-and-whisker, 1 profiles
    int printer_offset = 0;   // hundredths of an inch below the printed text
};

extern State st;

// main_screen.cpp: options, main loop, data acquisition.
void reset_options();
void bind_method_checks();
[[noreturn]] void apply_option_state();
[[noreturn]] void run_main_loop();
[[noreturn]] void acquire_from_data_file();
[[noreturn]] void acquire_typed_data();
void write_result_header();
void end_selection();

// typed_data.cpp: the listing of typed data.
std::vector<std::string> typed_data_listing(const std::vector<std::string>& masks);

// comparison.cpp: the sequence of one analysis and its three methods.
[[noreturn]] void prepare_comparison();
[[noreturn]] void compare_by_glantz();
[[noreturn]] void compare_by_bonferroni();
[[noreturn]] void compare_by_morrison();

// report.cpp: the result lines of the statistics and of each method.
using Lines = std::vector<std::string>;
void append(Lines& to, Lines from);
Lines statistics_block(const ComparisonData& c);
Lines covariance_block(const ComparisonData& c);
// The analysis of variance table, each line after `indent` blanks (the
// result text's; the summary's one further).
Lines anova_table(const GlantzAnova& a, int indent);
Lines glantz_pair_lines(const ComparisonData& c, const std::vector<GlantzPair>& pairs);
Lines bonferroni_result_lines(const ComparisonData& c, const Bonferroni& b);
Lines bonferroni_summary_lines(const ComparisonData& c, const Bonferroni& b);
Lines morrison_summary_lines(const Morrison& r);
Lines morrison_result_lines(const ComparisonData& c, const Morrison& r);

// close.cpp: the end of an analysis.
[[noreturn]] void close_analysis();
[[noreturn]] void ask_continue();
[[noreturn]] void hand_figure_over();

// figure.cpp, box_figure.cpp: the figures.
[[noreturn]] void draw_figure();
[[noreturn]] void draw_mean_sd_plot();
[[noreturn]] void draw_box_figure();
[[noreturn]] void refuse_flat_figure();
void end_figure_printing(int lines);

}  // namespace kovamltc
