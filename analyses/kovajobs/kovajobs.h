// kovajobs: the comparison of proportions, a text menu of tests whose counts
// are typed on the screen. The program's state and its menu procedures.
#pragma once

#include "method.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovajobs {

struct State {
    int16_t current_item = 10;  // 1..10, the highlighted menu item
    int16_t highlight_colour = 2;
    int pick_mode = 0;  // 0: a left press selects; 1: a double-click or right press runs
    bool picked = false;  // a mouse trap ran since the last pass of the menu loop
    int picked_y = 0;
    // Codes the menu bar's handlers store and the loops clear.
    int16_t execute_code = 0, method_code = 0, continue_code = 0, end_code = 0, results_code = 0, help_code = 0;
    bool results_available = false;
    bool results_shown = false;
    bool header_written = false;
    int16_t rate_test_choice = 0;
    // The two-by-two table, [1..4]: factor (-) and (+) by disease (-) and
    // (+), row by row; 0: exposure reading, 1: test reading.
    float cells[5] = {};
    int16_t sensitivity_mode = 0;
};

extern State st;

// Start-up: the menu bar's handlers and its state, the result box.
void prepare_menu();

// Steps: they never return.
[[noreturn]] void show_menu_screen();
// A table that cannot be analysed: the reason in a message box, then the
// menu screen.
[[noreturn]] void refuse_table(const std::string& why);
[[noreturn]] void menu_loop();
[[noreturn]] void run_menu_item();

void draw_menu_item();
// Text at a column and row of the screen in a colour, then colour 7 again.
void print_at(int column, int row, const std::string& text, int colour);
void check_results_file();
void show_results();
void hide_results();
void open_help();

// The continue question of a test, with help and the result box: true for
// "y" (the test's screen again), false for "n" (back to the menu).
bool ask_continue();
// The short continue question of the estimates: "y" repeats the estimate
// (item 9: the rate test chosen before), "n" goes back to the menu.
[[noreturn]] void ask_repeat();
// "Y" or 続行 (true), "N" or 終了 (false), with MENU3 and MENU4 enabled by
// the caller and disabled again here; nothing else ends the wait.
bool wait_for_yes_no();

// report.cpp. Result text: the block after the run's header (written
// once) and an empty line; the masks of a value by its magnitude.
using Lines = std::vector<std::string>;
void write_result_block(const std::vector<std::string>& lines);
const char* choose_value_mask(double x);
const char* choose_value_mask_short(double x);
// A chi-square with 1 degree of freedom and its P: "        13.032    P=0.0003".
std::string chi_square_text(double chi);
// Fisher's probabilities: the two-sided line (also on the screen) and the
// block's lines, none when they were not computed.
std::string fisher_two_sided_text(const Fisher& f);
Lines fisher_lines(const Fisher& f);
// The estimate block after the chi-square lines, by the reading.
void two_by_two_estimates(Lines& block);
// McNemar's odds ratio and its interval, none without discordant pairs.
Lines mcnemar_odds_lines(const McNemar& r);
// The texts of a proportion's estimate, on the screen and in the block.
struct ProportionTexts {
    std::string numerator, denominator, estimate, error;
    std::string limits[2];  // 95 % and 99 %
};
ProportionTexts proportion_texts(double x, double n, const ProportionEstimate& e);
Lines proportion_lines(const char* title, const ProportionTexts& t);
// A rate test's chi-square and its P: "    22.50  P<0.0001".
std::string rate_chi_text(double chi);
// The texts of the SMR test and of the comparison of two rates, on the
// screen and in the block.
struct SmrTexts {
    std::string observed, expected, judgement, reference, interval95, interval99;
};
SmrTexts smr_texts(double observed, double expected, const Smr& r);
Lines smr_lines(const char* title, double observed, double expected, const Smr& r, const SmrTexts& t);
struct RateTexts {
    std::string rate1, rate0, ratio, wald95, wald99, chi;
};
RateTexts rate_texts(const TwoRates& r);
// `groups` is the heading of the table of the counts.
Lines two_rates_lines(const char* title, const char* groups, double a1, double t1, double a0, double t0,
                      const RateTexts& t);
// The M x N table's chi-square, degrees of freedom and P (the level's
// text after `level_gap` blanks), or the refusal.
Lines mxn_statistic_lines(const TableChiSquare& r, int level_gap);
// The Mantel-Haenszel lines of the screen and of the block.
std::string mantel_haenszel_chi_line(const MantelHaenszel& r);
std::string mantel_haenszel_odds_line(const MantelHaenszel& r);
Lines mantel_haenszel_lines(const MantelHaenszel& r);

// The tests of the menu.
[[noreturn]] void two_by_two_test();
[[noreturn]] void two_by_two_analysis();
[[noreturn]] void mcnemar_test();
[[noreturn]] void proportion_interval();
[[noreturn]] void mxn_chi_square_test();
// The M x N test's continue question, also after a 2 x 2 table it handed
// to the two-by-two analysis.
[[noreturn]] void mxn_continuation();
[[noreturn]] void mantel_haenszel_test();
[[noreturn]] void smr_screen();

}  // namespace kovajobs
