// The pair of variables compared, the control variable and the case
// variable, their category counts, and the pair lines of the result text.
#include "kovacase.h"

#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "missing.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }

// The added 0.01 lifts a code stored slightly too low: 2.995 gives 3, while 2.5 still gives 2. The
// result is a row of category_table, so callers must first have checked that the column lies
// within 0 to 8.
int category_of(float v) { return static_cast<int>(std::floor(v + 0.01f)); }

// Asks a variable on a new prompt line; its range over one group.
int16_t ask_variable(const char* prompt, kova::data::DataSet& group, float& minimum, float& maximum)
{
    form().print(prompt);
    // The row is noted after the prompt is printed and before the number is asked, because both
    // number_entry_screen and blank_prompt_line work on st.entry_row.
    st.entry_row = form().row();
    const int16_t v = number_entry_screen();
    known_range(group.samples, group.column(v), minimum, maximum);
    return v;
}

void blank_prompt_line()
{
    // After the wipe the position returns to the start of the same row, so the next ask_variable
    // prints its prompt over the refused one.
    form().locate(0, st.entry_row);
    form().print(std::string(78, ' '));
    form().locate(0, st.entry_row);
}

void take_category_range(float min1, float max1, float min2, float max2)
{
    // One range serves both variables: a control column of 0 to 1 and a case column of 0 to 3 give
    // 0 to 3. The paired study takes its boundary and its category lists from this range.
    st.category_max = std::max(max1, max2);
    st.category_min = std::min(min1, min2);
    form().print_line();
}

// The pair's lines with the masks of one data set or two groups, then the
// method of the menu item.
[[noreturn]] void report_pair(const char* mask1, const char* mask2)
{
    const auto& names = st.group_variable_names;
    // The variable numbers start at 1 and the names at index 0, hence the subtraction.
    frame::append_result({kova::format_using(mask1, st.control_variable) + names[st.control_variable - 1],
                          kova::format_using(mask2, st.case_variable) + names[st.case_variable - 1], ""});
    // Menu items 2 and 3 go on to their own methods; any other item has only the pair lines to
    // show and ends in the restart question.
    if (st.menu_item == 2) analyse_category_table();
    if (st.menu_item == 3) paired_case_control();
    frame::ask_restart();
}

}  // namespace

void print_pair_lines()
{
    const auto& names = st.group_variable_names;
    form().print_line(kova::format_using("   変数番号（対照群）###  ", st.control_variable) + names[st.control_variable - 1]);
    form().print_line(kova::format_using("   変数番号（患者群）###  ", st.case_variable) + names[st.case_variable - 1]);
    form().print_line();
}

void choose_pair_again()
{
    form().cls();
    // The one-set choice ends in report_pair, which does not return, so the line after it is
    // reached only with two groups.
    if (st.group_count == 1) choose_pair_in_data_set();
    choose_pair_in_groups();
}

// st.entry_row must already hold the prompt's row, as ask_variable sees to, since the entry is
// placed by it.
int16_t number_entry_screen(int background)
{
    const analyses::NumberEntrySettings kEntry{.entry_column = 35,
                                               .name_column = 40,
                                               .help_column = 40,
                                               .help_row_offset = 1,
                                               .background = background};
    frame::draw_message_strip();
    return analyses::enter_variable_number(st.entry, kEntry, st.entry_row, st.variable_count,
                                           st.group_variable_names);
}

void choose_pair_in_data_set()
{
    kova::data::DataSet& g = st.control_group;
    float min1 = 0, max1 = 0, min2 = 0, max2 = 0;
    for (;;) {
        form().cls();
        st.group_count = 1;
        form().print_line("    どの変数間で検討しますか？");
        for (int i = 0; i < 3; ++i) form().print_line();
        frame::cursor_up_two();
        st.control_variable = ask_variable("      変数番号（対照群）       ", g, min1, max1);
        // Categories must lie in 0 to 8 because they index the nine rows of the table. A column
        // reaching 12 is refused, and the whole screen is drawn again.
        if (max1 <= 8 && min1 >= 0) break;
    }
    form().print_line();
    form().print_line();
    frame::cursor_up_two();
    for (;;) {
        st.case_variable = ask_variable("      変数番号（患者群）       ", g, min2, max2);
        // Within one data set a variable cannot be paired with itself. A refused case variable
        // clears only its own line, so the control variable already chosen stays.
        if (st.case_variable != st.control_variable && max2 <= 8 && min2 >= 0) break;
        blank_prompt_line();
    }
    take_category_range(min1, max1, min2, max2);
    if (st.menu_item == 2) {
        // The 27 cells are the nine categories by three columns. Column 1 counts the controls and
        // column 2 the cases; the counting here leaves column 0 at zero. Without the fill, counts
        // of an earlier pair would be added to.
        std::fill(&st.category_table[0][0], &st.category_table[0][0] + 27, int16_t{0});
        for (int r = 1; r <= g.samples; ++r) {
            const float x = g.at(r, st.control_variable), y = g.at(r, st.case_variable);
            // A record lacking either value is left out of both columns, so both add up to the
            // same total. A record with 1 and 3 adds one to [1][1] and one to [3][2].
            if (kova::is_missing(x) || kova::is_missing(y)) continue;
            ++st.category_table[category_of(x)][1];
            ++st.category_table[category_of(y)][2];
        }
    }
    report_pair("     第１の変数番号（対照群) ：###  ", "     第２の変数番号（患者群) ：###  ");
}

void choose_pair_in_groups()
{
    float min1 = 0, max1 = 0, min2 = 0, max2 = 0;
    for (;;) {
        form().cls();
        form().print_line("    どの変数間で検討するのか指定して下さい");
        for (int i = 0; i < 3; ++i) form().print_line();
        frame::cursor_up_two();
        st.control_variable = ask_variable("      変数番号（対照群）        ", st.control_group, min1, max1);
        if (max1 <= 8 && min1 >= 0) break;
    }
    form().print_line();
    form().print_line();
    frame::cursor_up_two();
    --st.entry.current;  // the case variable proposed at the control variable's number
    for (;;) {
        st.case_variable = ask_variable("      変数番号（患者群）        ", st.case_group, min2, max2);
        // The same number as the control variable is allowed here, unlike within one data set,
        // because the two columns come from different groups.
        if (max2 <= 8 && min2 >= 0) break;
        blank_prompt_line();
    }
    take_category_range(min1, max1, min2, max2);
    if (st.menu_item == 2) {
        std::fill(&st.category_table[0][0], &st.category_table[0][0] + 27, int16_t{0});
        // Each group is counted on its own over its own number of records, and a missing value
        // drops only itself, so the two column totals may differ.
        for (int r = 1; r <= st.control_group.samples; ++r) {
            const float x = st.control_group.at(r, st.control_variable);
            if (!kova::is_missing(x)) ++st.category_table[category_of(x)][1];
        }
        for (int r = 1; r <= st.case_group.samples; ++r) {
            const float y = st.case_group.at(r, st.case_variable);
            if (!kova::is_missing(y)) ++st.category_table[category_of(y)][2];
        }
    }
    // Set before report_pair, because paired_case_control looks at group_count to decide which set
    // holds the case column, and choose_pair_again to decide which choice to repeat.
    st.group_count = 2;
    // For the paired study the control group's count becomes the number of pairs read from both
    // columns.
    if (st.menu_item != 2) st.sample_count = st.control_count;
    report_pair("     第１の変数番号（対照群) :  ###  ", "     第２の変数番号（患者群) :  ###  ");
}

}  // namespace kovacase
