// The data editing menu of the data programs: a screen that changes the
// values of the sheet's current variable as a whole. The data editor offers
// fifteen items in three pages of five (copying another variable, reverse
// ranks, adding or subtracting another variable, serial numbers, sorting
// the samples, rounding, multiplying or dividing by another variable, dummy
// variables, arithmetic with a constant); the data transform program the
// first four and the end. Every item but the end runs on the current
// variable and comes back to the menu; the end returns to the caller, which
// sets its sheet up anew.
#pragma once

#include "data_set.h"
#include "dialogs.h"
#include "sheet.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kova::data {

// What the menu needs of the program that opens it.
struct EditMenuHost {
    DataSet* data = nullptr;
    int16_t current_variable = 1;
    std::string label;  // the caption of the message boxes
    // The data editor's fifteen items, or the data transform program's five.
    bool all_items = true;
    // The data transform program fills the whole form before its header,
    // takes Esc (not Enter) as the cancel of the add-or-subtract question
    // and refuses a reverse ranking with the information icon.
    bool transform_program = false;
    std::function<void()> disable_sheet_menus;
    std::function<void()> stop_sheet_mouse_traps;
    // The sheet's own mouse handlers, bound again when the menu closes.
    std::function<void()> bind_sheet_mouse;
    // The per-variable records of the sheet: the load name and the decimal
    // places of a variable (1-based).
    std::function<void(int16_t variable, const std::string& name)> set_load_name;
    std::function<void(int16_t variable, int16_t decimals)> set_decimal_places;
    // Variables first..variables were appended (dummy variables).
    std::function<void(int16_t first)> variables_appended;
    // The sheet whose undo remembers what an item changes in the current
    // variable; an item that changes more (sorting the samples, dummy
    // variables) makes it forget what it held.
    Sheet* sheet = nullptr;
};

// Opens the menu on the host's current variable and returns when the user
// closes it.
void edit_variable_data(EditMenuHost& host);

}  // namespace kova::data
