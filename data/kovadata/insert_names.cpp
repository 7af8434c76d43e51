// Adding samples and variables at the end of the data set (their new cells
// missing, -999) and the name entry of one variable, used by the renaming
// of the current variable and for each added variable.
#include "kovadata.h"

#include "data_set.h"
#include "forms.h"
#include "kovasexi.h"
#include "number_text.h"
#include "sheet.h"
#include "statistics_window.h"
#include "variable_name_entry.h"
#include "variable_name_screen.h"

#include <algorithm>
#include <string>

namespace kovadata {

namespace {

namespace data = kova::data;
using kova::data::print_at;

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The count to add: 1 (when the room left is at least `room_for_one`), or
// for several the count typed on the prompt rows (2 to the room left). 0
// when the limit is reached or the typed count is refused; a refused count
// has drawn the sheet anew.
int16_t count_to_add(bool several, int room, int room_for_one, const std::string& label)
{
    if (!several) {
        if (room < room_for_one) return 0;
        kova::data::close_statistics_window();
        disable_sheet_menus();
        return 1;
    }
    if (room < 3) return 0;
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
    if (typed >= 2 && typed <= room) return kova::to_int16(typed);
    enable_sheet_menus();
    data::return_to_sheet_home(state.sheet);
    return 0;
}

}  // namespace

bool enter_variable_name(int16_t variable) { return data::enter_variable_name(state.data, variable, state.label); }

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
    // The new name shows on the sheet at once.
    data::draw_sheet_column_headers(state.sheet);
    return std::nullopt;
}

Outcome insert_samples(bool several)
{
    data::Sheet& s = state.sheet;
    const int16_t n = state.data.samples, v = state.data.variables;
    const int16_t k = count_to_add(several, data::kMaxSamples - n, 2, "追加Data数＝");
    if (k == 0) return std::nullopt;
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
    const int16_t k = count_to_add(several, data::kMaxVariables - v, 1, "追加変数No＝");
    if (k == 0) return std::nullopt;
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

// The variable-name screen over the data set on the sheet; after a
// clipboard import it says so on row 20.
Outcome variable_name_screen()
{
    kova::form("MAINFORM").control("TEXT1").set_caption("");
    stop_mouse_traps();
    const std::string notice = state.clipboard_origin != 0 ? "クリップボードデータへの変数名入力" : "";
    state.clipboard_origin = 0;
    kova::data::variable_name_screen(state.data.names, state.data.samples, notice);
    bind_mouse_actions();
    state.mouse_action.reset();
    return Step::Sheet;
}

}  // namespace kovadata
