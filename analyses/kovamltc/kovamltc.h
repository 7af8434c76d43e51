// kovamltc: the comparison of the means of three or more repeated
// measurements of the same samples, on the analysis frame. The program's
// state in one struct; its procedures under their own names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kovamltc {

// The data of one analysis: the complete samples of the k used variables.
// Arrays are 1-based (element 0 unused); the statistics and the covariance
// matrices are indexed by the position 1..k of a used variable, `used[j]`
// being its number in the data set.
struct ComparisonData {
    int16_t k = 0;  // selected_k
    int16_t n = 0;  // complete_n
    std::vector<int16_t> used;  // a(1..k), ascending
    std::vector<int16_t> position;  // 0..k: the positions 1..k themselves, for the routines
    std::vector<float> x;  // n x k, element (s, j) at s + (n + 1)(j - 1)
    std::vector<double> mean, sd;
    std::vector<float> min, max;
    std::vector<double> c1, c2;  // k x k, element (i, j) at i + (k + 1)(j - 1)
    float overall_min = 0, overall_max = 0;

    float value(int s, int j) const { return x[static_cast<size_t>(s + (n + 1) * (j - 1))]; }
    double cov(int i, int j) const { return c2[static_cast<size_t>(i + (k + 1) * (j - 1))]; }
};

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

// comparison.cpp: listwise deletion, statistics and their blocks.
[[noreturn]] void prepare_comparison();
std::string choose_matrix_mask(double value);
std::string choose_extreme_mask(float value);

// glantz.cpp, intervals.cpp: the three methods.
[[noreturn]] void compare_by_glantz();
[[noreturn]] void compare_by_bonferroni();
[[noreturn]] void compare_by_morrison();

// close.cpp: the end of an analysis and the shared computations.
[[noreturn]] void close_analysis();
[[noreturn]] void ask_continue();
[[noreturn]] void hand_figure_over();
std::string f_test_p_text(float f, float df1, float df2, double& p);
std::vector<double> invert_matrix(int m, const std::vector<double>& a, int stride);

// figure.cpp, box_figure.cpp: the figures.
[[noreturn]] void draw_figure();
[[noreturn]] void draw_mean_sd_plot();
[[noreturn]] void draw_box_figure();
[[noreturn]] void refuse_flat_figure();
void end_figure_printing(int lines);

}  // namespace kovamltc
