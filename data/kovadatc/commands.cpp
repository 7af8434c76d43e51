// The sheet's own commands on the current variable or sample: the value
// search, the statistics (the window of one variable, the table of all),
// the renaming, the deletions, and the help line under the sheet.
#include "kovadatc.h"

#include "column_profile.h"
#include "deletion.h"
#include "dialogs.h"
#include "question_dialogs.h"
#include "runtime_error.h"
#include "sheet.h"
#include "sheet_hint.h"
#include "statistics_command.h"
#include "statistics_window.h"
#include "value_search.h"
#include "variable_name_entry.h"

#include <string>
#include <vector>

namespace kovadatc {

namespace {

namespace data = kova::data;

data::Sheet& sheet() { return state.sheet.sheet; }

// The deletions warn on row 22 of the sheet.
data::DeletionScreen deletion_screen() { return {false, disable_sheet_menus, stop_mouse_traps}; }

template <typename T>
void erase_entry(std::vector<T>& records, int16_t variable)
{
    if (variable >= 1 && static_cast<size_t>(variable) <= records.size())
        records.erase(records.begin() + (variable - 1));
}

}  // namespace

Outcome search_current_variable()
{
    sheet().entry_buffer.clear();
    state.codes.search_request = 0;
    data::search_value(state.data, sheet().current_variable,
                       {state.label, kova::Icon::Exclamation, kova::Icon::Information, stop_mouse_traps,
                        start_mouse_traps});
    return std::nullopt;
}

Outcome run_statistics_command(int16_t code)
{
    const data::StatisticsCommandScreen screen{
        state.label, state.data_name, {false, stop_mouse_traps}, disable_sheet_menus, enable_sheet_menus, true};
    try {
        if (data::statistics_command(code, state.data, sheet().current_variable, screen)) return Step::Sheet;
    } catch (const kova::RunTimeError&) {
        // A statistics command that fails returns to the sheet without a
        // message.
        enable_sheet_menus();
        data::end_statistics_command();
    }
    return std::nullopt;
}

Outcome rename_current_variable()
{
    const int16_t v = sheet().current_variable;
    sheet().entry_buffer.clear();
    data::close_statistics_window();
    disable_sheet_menus();
    const bool renamed = data::enter_variable_name(state.data, v, state.label);
    enable_sheet_menus();
    if (renamed) {
        // Later transformations label and undo relative to the new name.
        const data::ColumnProfile p = data::column_profile(state.data, v);
        state.sheet.variable_load_names[static_cast<size_t>(v - 1)] = p.base_name;
        state.sheet.variable_decimal_places[static_cast<size_t>(v - 1)] = p.decimals;
        // The new name shows on the sheet at once.
        data::draw_sheet_column_headers(sheet());
    }
    return std::nullopt;
}

Outcome delete_current_variable()
{
    const int16_t v = sheet().current_variable;
    if (data::delete_current_variable(sheet(), deletion_screen())) {
        // The records of the variables go with them.
        erase_entry(state.sheet.variable_load_names, v);
        erase_entry(state.sheet.variable_decimal_places, v);
    }
    return std::nullopt;
}

Outcome delete_current_sample()
{
    data::delete_current_sample(sheet(), deletion_screen());
    return std::nullopt;
}

void show_sheet_help_line()
{
    if (data::dialog.text1_shown == 0) data::bind_text1_label();
    // On a working copy tagged "Q" the file-name cell has no hint.
    const std::string file_hint = state.menu_tag == "Q" ? "" : data::file_name_hint(state.data_name);
    data::show_hover_hint(sheet(), file_hint, data::dialog.hint_row, data::dialog.hint_column);
}

}  // namespace kovadatc
