/*
 * Asks whether to split the data, collects two variables and their boundaries on the text screen,
 * and appends a variable holding the group number of each sample. split_by_variables checks for
 * room, draws the diagram and asks the question; the areas kind then goes to categorise_variable,
 * the other two to their own dialogue. Those dialogues only gather answers: the data set is left
 * alone until append_split_variable grows it and lets kovasexi fill and count the codes. Button
 * presses arrive through the shared dialog.button_code, which has to be cleared before a question
 * is asked.
 */
#include "splits.h"

#include "dialogs.h"
#include "forms.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "mask.h"
#include "number_text.h"
#include "value_text.h"
#include "option_selector.h"
#include "question_dialogs.h"
#include "sheet.h"
#include "statistics_window.h"

#include <string>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

void blank_row(int row) { print_at(0, row, std::string(78, ' ')); }

// "y" or "n" from the buttons Yes (BUTTON2) and No (BUTTON1) or the keys.
char ask_split_question()
{
    // The button code is read after inkey and reset at once, so that one press answers one
    // question. A button goes before a key found in the same pass, and other keys are ignored.
    for (;;) {
        const std::string key = kova::inkey();
        const int16_t button = dialog.button_code;
        dialog.button_code = 0;
        if (button == 2) return 'y';
        if (button == 1) return 'n';
        if (key == "Y" || key == "y") return 'y';
        if (key == "N" || key == "n") return 'n';
    }
}

// The variable X (row 0) or Y (row 4) from the selector; 0 and `other`
// (the X of a Y) are asked again.
int16_t choose_split_variable(int16_t row, const std::vector<std::string>& names, int16_t variables, int16_t other)
{
    kova::Form& f = main_form();
    OptionChoice c;
    for (;;) {
        blank_row(row);
        f.color(2, 14);
        print_at(0, row, row == 0 ? "    変量Ｘの変数番号は             " : "    変量Ｙの変数番号は             ");
        c.count = variables;
        c.row = row;
        c.current = 0;
        c.texts = names;
        const int16_t k = choose_option(c);
        // For X `other` is 0, so only the 0 is refused; for Y the number of X is refused too,
        // which keeps the two variables different.
        if (k != 0 && k != other) return k;
    }
}

// One boundary of a variable on `row`; false when it was out of range and
// the user chose Retry (the row is blanked).
bool ask_boundary(const DataSet& d, int16_t variable, int row, const std::string& prompt, const std::string& label,
                  float& value)
{
    kova::Form& f = main_form();
    // The range goes to column 40 of the row on which the prompt starts at column 10, so the user
    // sees the limits while typing.
    const ValueRange r = show_value_range(d, variable, row);
    f.locate(10, row);
    value = static_cast<float>(kova::val(f.line_input(prompt)));
    // The minimum is accepted but the maximum is not: with a range of 10 to 50, 10 passes and 50
    // brings up the box. A variable without valid values has the range 999999 to -999999, so
    // whatever is typed brings up the box.
    if (value >= r.min && value < r.max) return true;
    // Cancel keeps the value as typed.
    if (kova::message_box("この変量の範囲外の数値です", kova::Buttons::RetryCancel, kova::Icon::Information, label) ==
        kova::Answer::Cancel)
        return true;
    blank_row(row);
    return false;
}

// An upper boundary of the three-way split: out of range with Retry, or not
// above the lower one, asks again.
float ask_upper_boundary(const DataSet& d, int16_t variable, int row, const std::string& prompt,
                         const std::string& label, float lower)
{
    float value = 0;
    for (;;) {
        if (!ask_boundary(d, variable, row, prompt, label, value)) continue;
        // This also holds for a value kept with Cancel: with a lower boundary of 20, a typed 20 is
        // asked again and 20.5 is taken. The strict order leaves room for a middle group.
        if (value > lower) break;
        blank_row(row);
    }
    // Wipes only the range shown from column 40 on; the prompt and the typed value stay readable
    // beside the next question.
    print_at(40, row, std::string(38, ' '));
    return value;
}

float ask_lower_boundary(const DataSet& d, int16_t variable, int row, const std::string& prompt,
                         const std::string& label)
{
    float value = 0;
    // The asking is all in the condition: each Retry blanks the row and comes round again.
    while (!ask_boundary(d, variable, row, prompt, label, value)) {
    }
    print_at(40, row, std::string(38, ' '));
    return value;
}

void show_count(int column, int row, const char* mask, int16_t count)
{
    print_at(column, row, kova::format_using(mask, count));
}

// The split variable appended and coded; the counts shown for 3.5 seconds.
void append_split_variable(SplitKind kind, DataSet& d, int16_t x, int16_t y, const float (&bounds)[4],
                           const std::string& name)
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    for (int row = 0; row <= 6; ++row) blank_row(row);
    f.color(2, 14);
    print_at(6, 2, "ファイルの変数を(最後部に)１つ増やし、1 2 3 (4) を入力します");
    const int16_t n = d.samples;
    // The data set is grown before the columns of x and y are looked up below, so no column
    // pointer from before the growth is in use.
    float* codes = append_variable(d, name);
    // The meaning of `bounds` depends on the kind: the four-way split uses [0] for X and [1] for
    // Y, the three-way split [0] and [1] as lower and upper limit of X and [2] and [3] as those of
    // Y.
    if (kind == SplitKind::four_way) {
        int16_t c1 = 0, c2 = 0, c3 = 0, c4 = 0;
        kovasexi::sibu(n, bounds[0], bounds[1], d.column(x), d.column(y), codes, c1, c2, c3, c4);
        show_count(60, 6, "１域の数 ######", c1);
        show_count(60, 7, "２域の数 ######", c2);
        show_count(60, 8, "３域の数 ######", c3);
        show_count(60, 9, "４域の数 ######", c4);
    } else {
        int16_t c1 = 0, c2 = 0, c3 = 0;
        kovasexi::sabu(n, bounds[0], bounds[1], bounds[2], bounds[3], d.column(x), d.column(y), codes, c1, c2, c3);
        show_count(58, 7, "正常群の数 ######", c1);
        show_count(58, 8, "境界群の数 ######", c2);
        show_count(58, 9, "異常群の数 ######", c3);
    }
    f.set_pointer(kova::Pointer::Normal);
    // The pause counts in hundredths of a second, and the counts have to be read in this time
    // because the sheet is drawn anew afterwards.
    kova::pause(350);
}

// A Retry at a boundary goes back to the choice of the variable, not just to the number, so
// another variable can be taken. X uses rows 0 and 2, Y rows 4 and 5.
SplitOutcome split_four_ways(DataSet& d, const std::vector<std::string>& names, const std::string& label)
{
    float bounds[4] = {};
    int16_t x = 0, y = 0;
    do x = choose_split_variable(0, names, d.variables, 0);
    while (!ask_boundary(d, x, 2, "Ａの値(下限値)は   ", label, bounds[0]));
    do y = choose_split_variable(4, names, d.variables, x);
    while (!ask_boundary(d, y, 5, "Ｂの値(下限値)は   ", label, bounds[1]));
    const std::string name =
        "変数(" + kova::text_form(static_cast<int>(x)) + kova::text_form(static_cast<int>(y)) + ")による分割(1 2 3 4)";
    append_split_variable(SplitKind::four_way, d, x, y, bounds, name);
    return SplitOutcome::appended;
}

// Here a Retry repeats only the boundary; the variable stays chosen. The lower limit of each
// variable is asked first because the upper one is checked against it, which gives Ａ < Ｂ and Ｃ <
// Ｄ.
SplitOutcome split_three_ways(DataSet& d, const std::vector<std::string>& names, const std::string& label)
{
    float bounds[4] = {};
    const int16_t x = choose_split_variable(0, names, d.variables, 0);
    bounds[0] = ask_lower_boundary(d, x, 1, "Ａの値(下限値)は   ", label);
    bounds[1] = ask_upper_boundary(d, x, 2, "Ｂの値(下限値)は   ", label, bounds[0]);
    const int16_t y = choose_split_variable(4, names, d.variables, x);
    bounds[2] = ask_lower_boundary(d, y, 5, "Ｃの値(下限値)は   ", label);
    bounds[3] = ask_upper_boundary(d, y, 6, "Ｄの値(下限値)は   ", label, bounds[2]);
    append_split_variable(SplitKind::three_way, d, x, y, bounds, "状態(1=正常 2=境界 3=異常)");
    return SplitOutcome::appended;
}

}  // namespace

ValueRange show_value_range(const DataSet& d, int16_t variable, int row)
{
    ValueRange r;
    float missing = 0;
    // defo works on a copy, so the const data set stays as it is whatever the call does with its
    // array. The copy takes one float more than there are samples.
    std::vector<float> x(d.column(variable), d.column(variable) + d.samples + 1);
    kova_dll::defo(d.samples, x.data(), r.min, r.max, missing, 0);
    // Colour 0 stays in force after the return, also for the boundary prompt that follows.
    main_form().color(0, 14);
    print_at(40, row, range_text("", r.min, r.max, 40));
    return r;
}

// Does not test for room: the caller must have made sure that the variables are below
// kMaxVariables, as split_by_variables does. After the growth d.variables is the number of the new
// variable, so its name is the last one and its column the one returned.
float* append_variable(DataSet& d, const std::string& name)
{
    grow_data_set(d, static_cast<int16_t>(d.variables + 1), d.samples);
    d.names.back() = name;
    return d.column(d.variables);
}

SplitOutcome split_by_variables(SplitKind kind, DataSet& d, int16_t current, const SplitScreen& screen)
{
    // Tested before the screen is touched, since no_room promises that nothing was shown.
    if (d.variables >= kMaxVariables) return SplitOutcome::no_room;
    kova::Form& f = main_form();
    close_statistics_window();
    // Either hook may be left empty, and calling an empty std::function would throw.
    if (screen.disable_menus) screen.disable_menus();
    f.set_pointer(kova::Pointer::Normal);
    if (screen.stop_mouse_traps) screen.stop_mouse_traps();
    f.color(0, 14);
    f.cls();
    editor_show_button2();
    f.control("BUTTON1").set_caption("No");
    f.control("BUTTON2").set_caption("Yes");
    // A button code left from an earlier dialogue would otherwise answer the question at once.
    dialog.button_code = 0;
    dialog.editor_reply.clear();
    draw_split_diagram(kind);
    f.color(2, 14);
    const char* question = kind == SplitKind::four_way    ? "≫ 上記のようにデータを４分割しますか ?"
                           : kind == SplitKind::three_way ? "≫ 上記のようにデータを３分割しますか ?"
                                                          : "≫ 上記のようにデータをＮ分割しますか ?";
    print_at(4, 22, question);
    const char answer = ask_split_question();
    editor_hide_button2();
    blank_row(22);
    if (answer == 'n') return SplitOutcome::unchanged;
    if (kind == SplitKind::areas) return categorise_variable(d, current);
    // The selector lists the names; the new variable has no name yet.
    std::vector<std::string> names = d.names;
    names.emplace_back();
    if (kind == SplitKind::four_way) return split_four_ways(d, names, screen.label);
    return split_three_ways(d, names, screen.label);
}

}  // namespace kova::data
