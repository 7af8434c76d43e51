// Adding samples and variables at the end of the data set (their new cells
// missing, -999) and the name entry of one variable, used by the renaming
// of the current variable and for each added variable.
#include "kovadata.h"

#include "data_set.h"
#include "dialogs.h"
#include "forms.h"
#include "kovasexi.h"
#include "number_text.h"
#include "sheet.h"
#include "statistics_window.h"
#include "text.h"

#include <algorithm>
#include <string>

namespace kovadata {

namespace {

namespace data = kova::data;
using kova::data::print_at;

kova::Form& main_form() { return kova::form("MAINFORM"); }

// Asks for the count to add on the prompt rows: 2 to `room`, else 0.
int16_t ask_count(const std::string& label, int room)
{
    kova::Form& f = main_form();
    kova::data::close_statistics_window();
    f.set_pointer(kova::Pointer::Normal);
    stop_mouse_traps();
    disable_sheet_menus();
    f.color(0, 14);
    print_at(29, 22, std::string(49, ' '));
    print_at(8, 21, std::string(70, ' '));
    print_at(8, 21, label + "             (追加可能範囲" + kova::print_form(2) + " ～" + kova::print_form(room) + ")");
    f.locate(21, 21);
    const double typed = kova::val(f.line_input(" "));
    if (typed < 2 || typed > room) return 0;
    return kova::to_int16(typed);
}

}  // namespace

bool enter_variable_name(int16_t variable)
{
    kova::Form& f = main_form();
    std::string& name = state.data.names[static_cast<size_t>(variable - 1)];
    for (;;) {
        const std::string title = state.label + " - 変数番号" + kova::text_form(static_cast<int>(variable));
        const std::string entry = kova::input_box("変数名を入力して下さい", title, name);
        f.set_pointer(kova::Pointer::Hourglass);
        if (entry.empty() || entry == std::string(1, char(27))) return false;
        if (entry.find_first_of(",\"';") != std::string::npos) {
            kova::beep();
            continue;
        }
        name = kova::sjis_left(entry, 34);
        return true;
    }
}

Outcome rename_variable()
{
    const int16_t v = state.sheet.current_variable;
    kova::data::close_statistics_window();
    disable_sheet_menus();
    const bool accepted = enter_variable_name(v);
    enable_sheet_menus();
    if (!accepted) return std::nullopt;
    state.base_names[static_cast<size_t>(v)] = state.data.names[static_cast<size_t>(v - 1)];
    compute_column_profile(v);
    return std::nullopt;
}

Outcome insert_samples(bool several)
{
    data::Sheet& s = state.sheet;
    const int16_t n = state.data.samples, v = state.data.variables;
    int16_t k = 1;
    if (several) {
        const int room = data::kMaxSamples - n;
        if (room < 3) return std::nullopt;
        k = ask_count("追加Data数＝", room);
        if (k == 0) {
            enable_sheet_menus();
            data::return_to_sheet_home(s);
            return std::nullopt;
        }
    } else {
        if (n > data::kMaxSamples - 2) return std::nullopt;
        kova::data::close_statistics_window();
        disable_sheet_menus();
    }
    data::grow_data_set(state.data, v, static_cast<int16_t>(n + k));
    main_form().color(0, 15);
    for (int r = n + 1; r <= std::min(n + k, 19); ++r)
        for (int c = 1; c <= std::min<int>(v, 9); ++c) print_at(8 * c - 1, r, "    -999");
    data::prompt_value();
    data::draw_sheet_row_headers(s);
    data::compute_page_steps(s, true);
    data::jump_to_last_sample(s);
    return std::nullopt;
}

Outcome insert_variables(bool several)
{
    data::Sheet& s = state.sheet;
    const int16_t v = state.data.variables, n = state.data.samples;
    int16_t k = 1;
    if (several) {
        const int room = data::kMaxVariables - v;
        if (room < 3) return std::nullopt;
        k = ask_count("追加変数No＝", room);
        if (k == 0) {
            enable_sheet_menus();
            data::return_to_sheet_home(s);
            return std::nullopt;
        }
    } else {
        if (v > data::kMaxVariables - 1) return std::nullopt;
        kova::data::close_statistics_window();
        disable_sheet_menus();
    }
    data::grow_data_set(state.data, static_cast<int16_t>(v + k), n);
    for (int16_t j = static_cast<int16_t>(v + 1); j <= v + k; ++j) {
        state.data.names[static_cast<size_t>(j - 1)] = "var" + kova::text_form(static_cast<int>(j));
        enter_variable_name(j);
    }
    compute_column_profiles();
    data::prompt_value();
    main_form().color(0, 15);
    for (int c = v + 1; c <= std::min(v + k, 9); ++c)
        for (int r = 1; r <= std::min<int>(n, 19); ++r) print_at(8 * c - 1, r, "    -999");
    data::draw_sheet_column_headers(s);
    data::jump_to_last_variable(s);
    return std::nullopt;
}

}  // namespace kovadata
