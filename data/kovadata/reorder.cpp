// The variable reordering screen: the new variable count, then for each
// new position the old variable that goes there (kept, reordered or
// repeated); the data set takes the rebuilt names and values over.
#include "kovadata.h"

#include "data_set.h"
#include "forms.h"
#include "kovasexi.h"
#include "mask.h"
#include "number_text.h"
#include "sheet.h"
#include "text.h"

#include <string>

namespace kovadata {

namespace {

namespace data = kova::data;
using kova::data::print_at;

kova::Form& main_form() { return kova::form("MAINFORM"); }

std::string digits(long v) { return kova::number_digits(static_cast<float>(v)); }

// The row's right part holds 21 columns from 57: four for the number and at most 17 bytes of the
// old variable's name. A number outside the data set, such as the 0 of an emptied input, shows
// without a name.
void show_candidate(int row, const std::string& input)
{
    kova::Form& f = main_form();
    const int v = static_cast<int>(kova::val(input));
    print_at(57, row, std::string(21, ' '));
    f.color(3, 14);
    print_at(57, row, kova::format_using("### ", v));
    f.color(5, 14);
    if (v >= 1 && v <= state.data.variables) f.print(kova::sjis_left(state.data.names[static_cast<size_t>(v - 1)], 17));
}

// The old variable for new position p (1-based), from the keys. The input
// proposes the variable after the last choice; a typed digit replaces a
// number that the screen proposed (also by an arrow key).
int choose_old_variable(int p, int row, int last)
{
    const int count = state.data.variables;
    // After old variable 4 the input starts as "5", so Enter alone takes a run of neighbouring
    // variables. The first position starts empty.
    std::string input = last == 0 ? "" : digits(last + 1);
    bool proposed = true;
    bool first = true;
    for (;;) {
        const std::string key = kova::inkey();
        if (key.size() != 1) continue;
        if (first) {
            print_at(68, row, std::string(10, ' '));
            print_at(68, row + 1, std::string(10, ' '));
            first = false;
        }
        const char k = key[0];
        const long v = static_cast<long>(kova::val(input));
        // Escape takes the old variable with the position's own number. That is a valid choice
        // because p never exceeds the new count, which is at most the old one.
        if (k == 27) return p;
        if (k == 13) {
            if (input.empty()) return p;
            // Enter on a number outside 1 to count is ignored and the loop waits on.
            if (v >= 1 && v <= count) return static_cast<int>(v);
        } else if (k == 31 || k == 28) {
            // The arrows wrap round: with 12 variables, 12 steps on to 1 and 1 steps back to 12.
            input = digits(v + 1 > count ? 1 : v + 1);
            proposed = true;
            show_candidate(row, input);
        } else if (k == 30 || k == 29) {
            input = digits(v - 1 < 1 ? count : v - 1);
            proposed = true;
            show_candidate(row, input);
        } else if ((k == 8 || k == 127) && !input.empty()) {
            // Backspace turns a proposed number into typed input, so the next digit is appended
            // instead of starting anew.
            input.pop_back();
            proposed = false;
            show_candidate(row, input);
        } else if (k >= '0' && k <= '9') {
            const std::string typed = proposed ? "" : input;
            if (k == '0' && (typed.empty() || typed == "0")) continue;
            const double next = kova::val(typed + k);
            // A digit that would pass the count is dropped and the input stays: with 12 variables,
            // "1" then "5" leaves "1".
            if (next >= 1 && next <= count) {
                input = typed + k;
                proposed = false;
                show_candidate(row, input);
            }
        }
    }
}

}  // namespace

// Nothing in the data set changes until every new position has its variable. Old variables that
// are not chosen are left out of the result.
Outcome reorder_variables()
{
    kova::Form& f = main_form();
    const int16_t count = state.data.variables, samples = state.data.samples;
    disable_sheet_menus();
    f.set_pointer(kova::Pointer::Normal);
    stop_mouse_traps();
    f.color(7, 14, 4);
    print_at(0, 21, std::string(78, ' '));
    print_at(0, 22, std::string(78, ' '));
    f.color(2, 14, 4);
    print_at(36, 22, "解除は《Enter》または０入力");
    f.color(0, 14, 4);
    print_at(8, 21, "新規変数No＝             (並べ替え可能な変数の数 2 ～" + kova::print_form(static_cast<int>(count)) + ")");
    f.color(4, 14, 4);
    f.locate(21, 21);
    const double typed = kova::val(f.line_input("  "));
    // The range test comes before the conversion, which rounds half to even. With 5 variables 5.5
    // becomes 6, so the whole number is tested again below.
    const int k = typed < 1.5 || typed > count + 0.5 ? 0 : kova::to_int16(typed);
    if (k < 2 || k > count) {
        data::prompt_value();
        enable_sheet_menus();
        return std::nullopt;
    }
    f.color(2, 14);
    f.cls();
    // Built apart from the data set, since an old variable may be needed again for a later
    // position.
    data::DataSet rebuilt;
    rebuilt.variables = static_cast<int16_t>(k);
    rebuilt.samples = samples;
    rebuilt.allocate(0);
    rebuilt.names.resize(static_cast<size_t>(k));
    rebuilt.path = state.data.path;

    print_at(33, 0, "変数の並べ替え");
    f.fill_box(0, 36, 646, 41, 1);
    f.color(1, 14);
    print_at(58, 1, kova::format_using("変換後の変数の数 ###", k));
    f.locate(0, 3);
    f.color(0, 14);
    f.set_scroll_region(3, 20);
    int last = 0;
    for (int p = 1; p <= k; ++p) {
        // Prompts stop at row 19 because the key hint also uses the row below, and 20 is the last
        // row of the scroll region.
        if (f.row() > 19) {
            f.print_line();
            f.print_line();
            f.print_line();
            f.locate(0, 19);
        }
        const int row = f.row();
        f.color(9, 14);
        print_at(68, row, "数字・矢印");
        print_at(68, row + 1, "キーで指定");
        f.color(0, 14);
        print_at(0, row, std::string(12, ' ') + "New variable No." + kova::format_using("###", p) +
                             "  <-----  Old variable No. ");
        f.color(15, 14);
        f.print(last == 0 ? "??" : (last + 1 < 10 ? " " : "") + digits(last + 1));
        f.color(0, 14);
        const int choice = choose_old_variable(p, row, last);
        print_at(57, row, std::string(21, ' '));
        print_at(57, row, kova::format_using("###", choice));
        f.print_line();
        rebuilt.names[static_cast<size_t>(p - 1)] = state.data.names[static_cast<size_t>(choice - 1)];
        kovasexi::move(samples, state.data.column(choice), rebuilt.column(p));
        last = choice;
    }
    f.set_scroll_region(0, 24);
    data::take_buffer_as_data_set(state.data, rebuilt);
    // The column profiles go by variable position, so they must be computed again for the new
    // order.
    state.sheet_layout_ready = 0;
    // The screen was cleared for the prompts, so the sheet is entered anew rather than its loop
    // continued.
    return Step::Sheet;
}

}  // namespace kovadata
