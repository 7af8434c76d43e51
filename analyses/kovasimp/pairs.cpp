// The choice of the dependent variable Y and the independent variable X by
// number, the complete (Y, X) pairs, and the lines that name them.
#include "kovasimp.h"

#include "dialogs.h"
#include "frame.h"
#include "number_text.h"
#include "kova_dll.h"
#include "mask.h"
#include "printer.h"

#include <cmath>
#include <string>

namespace kovasimp {

namespace {

// Asks for the numbers of Y and X, gathers their complete pairs and hands control to
// choose_transformation, which carries the analysis on. Everything chosen here goes into the
// shared state st, where the fitting, drawing and report code reads it. A refused choice starts
// choose_y_and_x again through frame::transfer, and the lines after such a call count on it not
// returning. The helpers that name the variables are also called later, once the transformation is
// known.
kova::Form& form() { return frame::main_form(); }

// Pairs with a missing value (-99, -999) in Y or X are dropped; the rest
// keep their sample order. False when fewer than 3 remain.
bool take_complete_pairs()
{
    // The full sample is read from saved_sample_count because sample_count is overwritten below
    // with the number of pairs kept.
    const int16_t n = st.saved_sample_count;
    // Both sak1 calls mark the same flags, so a value missing in either variable drops the whole
    // pair.
    std::vector<float> flags(static_cast<size_t>(n) + 1, 0.0f);
    float* y = st.data.column(static_cast<int>(st.dependent_number));
    float* x = st.data.column(st.independent_number);
    kova_dll::sak1(n, y, flags.data());
    kova_dll::sak1(n, x, flags.data());
    int16_t m = 0;
    kova_dll::lire(n, y, x, st.pair_y.data(), st.pair_x.data(), flags.data(), m);
    // Stored before the test, since the refusal message in choose_y_and_x prints this count.
    st.sample_count = m;
    // Three pairs leave the straight line n - 2 = 1 residual degree of freedom; the quadratic,
    // with n - 3, checks for itself.
    return m >= 3;
}

// The Y and X lines: number and name; `label` is appended to the line of
// the transformed variable.
std::vector<std::string> variable_lines(bool with_label)
{
    const auto y = static_cast<int>(st.dependent_number);
    const int x = st.independent_number;
    // Variable numbers count from 1 and names from 0: variable 3 is names[2].
    std::string y_line = "従属変数（Ｙ）の番号  " + kova::format_using("###   ", y) + st.data.names[static_cast<size_t>(y - 1)];
    std::string x_line = "独立変数（Ｘ）の番号  " + kova::format_using("###   ", x) + st.data.names[static_cast<size_t>(x - 1)];
    if (with_label && st.transformed_variable == 1) y_line += "   " + st.transform_label;
    if (with_label && st.transformed_variable == 2) x_line += "   " + st.transform_label;
    return {y_line, x_line, ""};
}

}  // namespace

std::string pair_variable_label(bool dependent)
{
    const int v = dependent ? static_cast<int>(st.dependent_number) : st.independent_number;
    return std::string(dependent ? "Ｙ" : "Ｘ") + "（変数" + kova::print_form(v) + st.data.names[static_cast<size_t>(v - 1)] + "）";
}

// The row is taken after the prompt is printed and before the strip is drawn, so the entry field
// goes where the prompt left the cursor.
int16_t ask_variable_number(const char* prompt, int bound, const std::vector<std::string>& names)
{
    kova::Form& f = form();
    f.print(prompt);
    const int row = f.row();
    frame::draw_message_strip();
    return analyses::enter_variable_number(st.entry, {}, row, bound, names);
}

// No transformation label here: write_means_block adds it to the means lines of the result text.
void write_variable_numbers() { frame::append_result(variable_lines(false)); }

void print_variable_numbers()
{
    for (const std::string& l : variable_lines(true)) {
        frame::printer().print_line(l);
        frame::count_print_line();
    }
}

// end_or_continue writes this between analyses unless the last one was printed.
void write_analysis_separator() { frame::append_result({std::string(20, ' ') + std::string(40, '-'), "", ""}); }

void choose_y_and_x()
{
    kova::Form& f = form();
    frame::clear_screen();
    f.print_line();
    f.print_line("  ≫回帰式を作表のための条件指定");
    f.print_line();
    st.print_flag = "n";
    st.prediction_step = 0;
    st.sample_count = st.saved_sample_count;
    const int bound = static_cast<int>(st.variable_count);
    st.dependent_number = std::floor(static_cast<float>(ask_variable_number("  従属変数(Y)の番号は     ", bound, st.data.names)));
    st.independent_number = ask_variable_number("  独立変数(X)の番号は     ", bound, st.data.names);
    // choose_transformation sets these to 1 on a yes but does not clear them, so an earlier
    // analysis would otherwise leave its axis scale behind.
    st.x_axis_original = 0;
    st.y_axis_original = 0;
    f.print_line();
    if (st.dependent_number == st.independent_number) {
        kova::message_box("従属変数と独立変数に同じ変数は選べません", kova::Buttons::Ok, kova::Icon::Exclamation,
                          frame::state.program_label);
        frame::transfer(choose_y_and_x);
    }
    if (!take_complete_pairs()) {
        kova::message_box("欠損値のない (Y, X) の組が" + kova::print_form(static_cast<int>(st.sample_count)) +
                              "組のため計算できません（3組以上必要です）",
                          kova::Buttons::Ok, kova::Icon::Exclamation, frame::state.program_label);
        frame::transfer(choose_y_and_x);
    }
    choose_transformation();
}

}  // namespace kovasimp
