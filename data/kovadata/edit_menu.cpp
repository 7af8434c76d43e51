// The data editing menu of the data editor (key E, Data編集(&E)): the shared
// menu with its fifteen items on the sheet's current variable; closing it
// sets the sheet up anew.
#include "kovadata.h"

#include "edit_menu.h"

namespace kovadata {

Outcome edit_variable_data()
{
    kova::data::EditMenuHost host;
    host.data = &state.data;
    host.current_variable = state.sheet.current_variable;
    host.label = state.label;
    host.disable_sheet_menus = disable_sheet_menus;
    host.stop_sheet_mouse_traps = stop_mouse_traps;
    host.bind_sheet_mouse = bind_mouse_actions;
    host.set_load_name = [](int16_t v, const std::string& name) { state.base_names[static_cast<size_t>(v)] = name; };
    host.set_decimal_places = [](int16_t v, int16_t d) { state.decimals[static_cast<size_t>(v)] = d; };
    host.variables_appended = [](int16_t first) {
        for (int16_t v = first; v <= state.data.variables; ++v) {
            state.base_names[static_cast<size_t>(v)] = state.data.names[static_cast<size_t>(v - 1)];
            compute_column_profile(v);
        }
    };
    host.sheet = &state.sheet;
    kova::data::edit_variable_data(host);
    return Step::Sheet;
}

}  // namespace kovadata
