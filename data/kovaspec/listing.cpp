// The listing: the column formats and statistics, the pages of up to 16
// variables with 15 samples, the counts, means, minima, maxima and names,
// and the polling loop of the menu commands and keys.
#include "kovaspec.h"

#include "column_format.h"
#include "files.h"
#include "forms.h"
#include "kova_dll.h"
#include "mask.h"
#include "missing.h"
#include "programs.h"
#include "statistic_mask.h"
#include "text.h"
#include "work_files.h"

#include <algorithm>
#include <string>

namespace kovaspec {

namespace {

constexpr int kBackground = 15;
constexpr int kPageWidth = 105;
constexpr int kPageVariables = 16;

kova::Form& main_form() { return kova::form("MAINFORM"); }

// Variables count from 1 and the vectors from 0, so v must be at least 1: a 0 would wrap round to
// the largest size_t.
size_t at(int v) { return static_cast<size_t>(v - 1); }

std::string hashes(size_t n) { return std::string(n, '#'); }

void ink(int colour) { main_form().color(colour, kBackground); }

// The page's variables: from page_before + 1 on, 10 plus their widths at
// most 105 and at most 16 of them.
void choose_page()
{
    const int16_t n = state.data.variables;
    // After the last page the listing starts again at the first. The new page begins where the old
    // one ended, so page_last must still hold the old end here.
    if (state.page_last >= n) state.page_before = state.page_last = 0;
    state.page_before = state.page_last;
    int width = 10;
    while (state.page_last < n) {
        // The width is tried before the variable is taken in. With formats 6 wide, 15 variables
        // reach 10 + 90 = 100 and a sixteenth would make 106, so the page ends at 15; of 20
        // variables the next page then shows 16 to 20.
        width += static_cast<int>(state.formats[at(state.page_last + 1)].size());
        if (width > kPageWidth || state.page_last - state.page_before + 1 > kPageVariables) break;
        ++state.page_last;
    }
}

// A row of numbers, one a variable of the page, each in `mask_of(v)`;
// colour_of(v) gives each number's colour. Values of the data (`values`)
// keep every digit of their single; the mean keeps three significant
// digits at least.
template <class Mask, class Value, class Colour>
void print_row(Mask mask_of, Value value_of, Colour colour_of, bool values = false)
{
    kova::Form& f = main_form();
    for (int v = state.page_before + 1; v <= state.page_last; ++v) {
        // The colour is set before each number and stays after the row, so a caller has to set its
        // own colour again before the next label unless the last one suits it.
        ink(colour_of(v));
        const double x = value_of(v);
        f.print(values ? column_value_text(mask_of(v), static_cast<float>(x)) : kova::format_statistic(mask_of(v), x));
    }
    f.print_line();
}

void print_names()
{
    kova::Form& f = main_form();
    const int first = state.page_before + 1, last = std::min<int>(state.page_last, first + 7);
    for (int v = first; v <= last; ++v) {
        ink(7);
        f.print(kova::format_using(" ####  ", v));
        ink(4);
        f.print(kova::sjis_left(state.data.names[at(v)], 40));
        if (v + 8 <= state.page_last) {
            // The number takes 7 places and the name at most 40, so the left half ends before
            // column 48.
            f.locate(48, f.row());
            ink(7);
            f.print(kova::format_using(" ####  ", v + 8));
            ink(4);
            f.print(kova::sjis_left(state.data.names[at(v + 8)], 40));
        }
        f.print_line();
    }
}

}  // namespace

void make_column_formats()
{
    kova::data::DataSet& d = state.data;
    // Set before the loop, which uses it for each format; print_formats reads it again later for
    // the print masks.
    state.minimum_width = static_cast<int16_t>(minimum_width(d.samples));
    state.rows_shown = std::min<int16_t>(d.samples, 15);
    const size_t n = static_cast<size_t>(d.variables);
    // The vectors get their full size first because spec writes its results straight into their
    // elements.
    state.formats.assign(n, "");
    state.means.assign(n, 0);
    state.minima.assign(n, 0);
    state.maxima.assign(n, 0);
    state.valid.assign(n, 0);
    for (int v = 1; v <= d.variables; ++v) {
        int16_t width = 0, decimals = 0;
        kova_dll::spec(d.samples, d.column(v), width, decimals, state.means[at(v)], state.minima[at(v)],
                       state.maxima[at(v)], state.valid[at(v)]);
        state.formats[at(v)] = whole_column_format(
            column_format(width, decimals, state.valid[at(v)], state.minimum_width, false), d.samples, d.column(v), 1);
    }
    // prepare_listing clears this while it reads the values of a data set; from here on the data
    // counts as loaded again.
    state.loaded = true;
}

void draw_list_page()
{
    // Each call moves on by one page, so drawing again does not repeat the current page unless all
    // variables fit on it.
    choose_page();
    kova::Form& f = main_form();
    const kova::data::DataSet& d = state.data;
    // A mask of the same width without the decimal point: "##.#" becomes "####", and the variable
    // numbers and counts end under the last digit of the values.
    auto column_mask = [](int v) { return hashes(state.formats[at(v)].size()); };
    auto format = [](int v) { return state.formats[at(v)]; };
    f.cls();
    ink(6);
    f.print("ｻﾝﾌﾟﾙ/変数");
    print_row(column_mask, [](int v) { return static_cast<double>(v); }, [](int) { return 6; });
    for (int s = 1; s <= state.rows_shown; ++s) {
        ink(6);
        f.print(kova::format_using("  ###     ", s));
        print_row(format, [&](int v) { return static_cast<double>(d.at(s, v)); },
                  [&](int v) { return kova::is_missing(d.at(s, v)) ? 2 : 7; }, true);
    }
    if (d.samples > 15) {
        ink(6);
        f.print_line("         ---  以下省略  ---");
    }
    ink(6);
    // A fixed line keeps the statistics in one place however few samples there are. The heading,
    // 15 samples and the remark above need at most 17 lines.
    f.locate(0, 18);
    f.print("有効ｻﾝﾌﾟﾙ ");
    print_row(column_mask, [](int v) { return static_cast<double>(state.valid[at(v)]); }, [](int) { return 7; });
    ink(5);
    f.print("欠損値数  ");
    auto missing = [&](int v) { return d.samples - state.valid[at(v)]; };
    print_row(column_mask, [&](int v) { return static_cast<double>(missing(v)); },
              [&](int v) { return missing(v) > 0 ? 2 : 5; });
    ink(6);
    f.print("平 均 値  ");
    print_row(format, [](int v) { return state.means[at(v)]; }, [](int) { return 6; });
    f.print("最 小 値  ");
    print_row(format, [](int v) { return static_cast<double>(state.minima[at(v)]); }, [](int) { return 6; }, true);
    f.print("最 大 値  ");
    print_row(format, [](int v) { return static_cast<double>(state.maxima[at(v)]); }, [](int) { return 6; }, true);
    f.print_line();
    ink(7);
    f.print_line("変 数 名");
    print_names();
    // A request for the next page or the toggle that is still set is dropped here, while end_flag
    // and print_choice stay for the loop.
    state.next_flag = state.toggle_flag = false;
    ++state.screen_count;
}

void next_list_page()
{
    // With all variables on one screen choose_page would only wrap round to the same page, so
    // nothing is drawn.
    if (!state.one_screen) draw_list_page();
}

void end_list_program()
{
    kova::delete_if_exists(kova::work::kAdjustedValues);
    kova::delete_if_exists(kova::work::kListPrintBuffer);
    kova::end_program_now();
}

namespace {

// A print command, ignored once printing is refused.
void print_command(int choice)
{
    if (!state.print_refused) write_print_buffer(choice);
}

// Acts on the first flag a menu handler set; false when none was set.
bool act_on_flags()
{
    // Ending comes before printing, printing before paging and paging before the toggle. One call
    // handles one flag; the loop comes back for the others.
    if (state.end_flag) end_list_program();
    if (state.print_choice != 0) {
        int choice = state.print_choice;
        // Cleared before the command runs, so that the next poll does not print the same choice
        // again.
        state.print_choice = 0;
        print_command(choice);
        return true;
    }
    if (state.next_flag) {
        state.next_flag = false;
        next_list_page();
        return true;
    }
    if (state.toggle_flag) {
        toggle_diagnosis();
        return true;
    }
    return false;
}

}  // namespace

void list_command_loop()
{
    for (;;) {
        kova::doevents();
        if (act_on_flags()) continue;
        std::string key = kova::inkey();
        // The flags are tested again after the key is read, and a command found here takes
        // precedence: the key is then dropped.
        if (act_on_flags() || key.empty()) continue;
        switch (key[0]) {
        // end_list_program does not return, so this case needs no break.
        case 27: case 'E': case 'e': end_list_program();
        case 'P': case 'p': print_command(3); break;
        case 'D': case 'd': print_command(1); break;
        case 'S': case 's': print_command(2); break;
        case 'F': case 'f':
            // The flag is set by hand so that toggle_diagnosis finds it set after the key just as
            // after the menu command.
            state.toggle_flag = true;
            toggle_diagnosis();
            break;
        case 'N': case 'n': next_list_page(); break;
        default: break;
        }
    }
}

}  // namespace kovaspec
