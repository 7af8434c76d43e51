// The data editing menu of the data transform program (key E,
// Data編集(&E)): the shared menu with its five items on the sheet's current
// variable; closing it sets the sheet up anew.
#include "kovadatc.h"

#include "edit_menu.h"

namespace kovadatc {

Outcome edit_variable_data()
{
    kova::data::EditMenuHost host;
    host.data = &state.data;
    host.current_variable = state.sheet.sheet.current_variable;
    host.label = state.label;
    host.all_items = false;
    host.transform_program = true;
    host.disable_sheet_menus = disable_sheet_menus;
    host.stop_sheet_mouse_traps = stop_mouse_traps;
    host.bind_sheet_mouse = bind_mouse_actions;
    host.set_load_name = [](int16_t v, const std::string& name) {
        state.sheet.variable_load_names[static_cast<size_t>(v - 1)] = name;
    };
    host.set_decimal_places = [](int16_t v, int16_t d) {
        state.sheet.variable_decimal_places[static_cast<size_t>(v - 1)] = d;
    };
    host.variables_appended = [](int16_t) {};
    host.sheet = &state.sheet.sheet;
    kova::data::edit_variable_data(host);
    return Step::Sheet;
}

}  // namespace kovadatc
