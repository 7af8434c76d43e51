// Y and X of each group of the slope comparison, chosen by number, and the
// complete pairs of each group in the two-group matrix; the lines of the
// result text that name the data files and the variables.
#include "kovasimp.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"

#include <string>

namespace kovasimp {

namespace {

kova::Form& form() { return frame::main_form(); }

const char* const kYPrompt1 = "  第１群の従属変数の番号は     ";
const char* const kYPrompt2 = "  第２群の従属変数の番号は     ";
const char* const kXPrompt = "          独立変数の番号は     ";

// The complete pairs of columns x and y of `samples` rows of `from`, into
// the two-group matrix from row `first`; gives their count.
int16_t take_pairs(kova::data::DataSet& from, int16_t samples, int x, int y, int first)
{
    int16_t m = 0;
    // Rows are counted from 1, so `first - 1` is the offset into each column: X goes to column 1
    // and Y to column 2. With 12 pairs in group 1, group 2 gets `first` = 13 and starts at offset
    // 12, right behind them.
    kova_dll::sak3(samples, from.column(x), from.column(y), st.groups.column(1) + (first - 1),
                   st.groups.column(2) + (first - 1), m);
    return m;
}

// From row `row`, three lines blanked; the cursor back at the row.
void blank_three_lines(int row)
{
    form().locate(0, row);
    for (int i = 0; i < 3; ++i) form().print_line(std::string(78, ' '));
    form().locate(0, row);
}

// Fewer than 6 complete pairs in both groups together cannot be compared.
void refuse_too_few_pairs()
{
    kova::message_box("サンプル数が少ないので計算不能", kova::Buttons::Ok, kova::Icon::Question, frame::state.program_label);
}

void start_choice_screen()
{
    frame::clear_screen();
    form().print_line();
}

// Variable numbers start at 1 and the names at index 0, so `v` must be at least 1; a 0 would wrap
// to a huge index.
std::string name_of(const kova::data::DataSet& d, int v) { return d.names[static_cast<size_t>(v - 1)]; }

void write_variable_lines(const kova::data::DataSet& names2)
{
    std::vector<std::string> lines;
    // The file names go out once per run: enter_slope_comparison clears the flag, and a later
    // choice of variables adds just the variable lines. A split or paired comparison has the same
    // path twice and gets the single "File" line.
    if (!st.file_lines_written) {
        st.file_lines_written = true;
        if (st.first_path == st.second_path) {
            lines.push_back("File - " + st.first_path);
        } else {
            lines.push_back("File1 - " + st.first_path);
            lines.push_back("File2 - " + st.second_path);
        }
        lines.emplace_back();
    }
    const std::string six(6, ' ');
    // The blank entries are written as std::string() because the loop deduces one element type for
    // the whole list; a plain "" would not compile here.
    for (const std::string& l : {"第１群の従属変数（Ｙ）:  " + name_of(st.group1, st.y1) + six,
                                 "　　　　独立変数（Ｘ）:  " + name_of(st.group1, st.x1) + six, std::string(),
                                 "第２群の従属変数（Ｙ）:  " + name_of(names2, st.y2) + six,
                                 "　　　　独立変数（Ｘ）:  " + name_of(names2, st.x2) + six, std::string()})
        lines.push_back(l);
    frame::append_result(lines);
}

}  // namespace

void choose_group_variables()
{
    start_choice_screen();
    const bool split = st.split_marker == 1;
    kova::data::DataSet& g1 = st.group1;
    kova::data::DataSet& g2 = st.group2;
    st.y1 = ask_variable_number(split ? "  比較する従属変数の番号は     " : kYPrompt1, g1.variables, g1.names);
    st.x1 = ask_variable_number(kXPrompt, g1.variables, g1.names);
    // The transfer does not come back; the choice starts again from a cleared screen, and group 1
    // is refilled from row 1.
    if (st.x1 == st.y1) frame::transfer(choose_group_variables);
    form().print_line();
    st.n1 = take_pairs(g1, g1.samples, st.x1, st.y1, 1);
    if (st.n1 < 3) frame::transfer(choose_group_variables);
    if (split) {
        // Both halves of a split file have the same columns, so one answer serves both groups.
        st.y2 = st.y1;
        st.x2 = st.x1;
    } else {
        for (;;) {
            // The row is kept so that a wrong second pair is asked again in place, without losing
            // the answers for group 1.
            const int row = form().row();
            st.y2 = ask_variable_number(kYPrompt2, g2.variables, g2.names);
            st.x2 = ask_variable_number(kXPrompt, g2.variables, g2.names);
            if (st.x2 != st.y2) break;
            blank_three_lines(row);
        }
    }
    // Group 2 follows the complete pairs of group 1, not its sample count; the two-group figure
    // tells the groups apart by `i <= n1`.
    st.n2 = take_pairs(g2, g2.samples, st.x2, st.y2, static_cast<int>(st.n1) + 1);
    if (st.n1 + st.n2 < 6) {
        refuse_too_few_pairs();
        frame::transfer(choose_group_variables);
    }
    compare_slopes();
}

void choose_paired_variables()
{
    start_choice_screen();
    kova::data::DataSet& g = st.group1;
    st.y1 = ask_variable_number(kYPrompt1, g.variables, g.names);
    st.x1 = ask_variable_number(kXPrompt, g.variables, g.names);
    if (st.x1 == st.y1) frame::transfer(choose_paired_variables);
    st.n1 = take_pairs(g, g.samples, st.x1, st.y1, 1);
    if (st.n1 < 3) frame::transfer(choose_paired_variables);
    form().print_line();
    for (;;) {
        const int row = form().row();
        st.y2 = ask_variable_number(kYPrompt2, g.variables, g.names);
        st.x2 = ask_variable_number(kXPrompt, g.variables, g.names);
        // The second pair may share one variable with the first, but not repeat it: after Y=3,
        // X=1, the pair Y=4, X=1 passes, while Y=3, X=1 and Y=2, X=2 are asked again.
        if (!(st.y2 == st.y1 && st.x2 == st.x1) && st.x2 != st.y2) break;
        blank_three_lines(row);
    }
    st.n2 = take_pairs(g, g.samples, st.x2, st.y2, static_cast<int>(st.n1) + 1);
    if (st.n1 + st.n2 <= 5) {
        refuse_too_few_pairs();
        frame::transfer(choose_paired_variables);
    }
    compare_slopes();
}

void choose_comparison_variables()
{
    // The paired choice never returns, so the call below is reached only in the other mode.
    if (st.group_mode == 1) choose_paired_variables();
    choose_group_variables();
}

void write_group_variables() { write_variable_lines(st.group2); }

// Paired groups are both columns of `group1`; `group2` holds just a sample count there and has no
// names to look up.
void write_pair_variables() { write_variable_lines(st.group1); }

}  // namespace kovasimp
