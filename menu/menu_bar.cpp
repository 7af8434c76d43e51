// The menu bar's handlers: each stores its command code for the polling
// loops and returns.
#include "menu.h"

#include "forms.h"

#include <string>

namespace menu {

namespace {

// Ties one menu bar item to the PendingCodes field it fills and the number it stores there. The
// value must not be 0, since serve_codes reads 0 as no command.
struct Binding {
    const char* item;
    // A pointer to member, so one handler body can fill any of the code fields of state.codes.
    int16_t PendingCodes::*code;
    int16_t value;
};

// Rows may share a code: DO209 and DO309 both store 24 in program. A main_item value is the item
// number counted from 1; serve_main_item subtracts 1 for the cursor, so DO110 puts it at 9.
const Binding kBindings[] = {
    {"DO101", &PendingCodes::main_item, 1},  {"DO102", &PendingCodes::main_item, 2},
    {"DO103", &PendingCodes::main_item, 3},  {"DO104", &PendingCodes::main_item, 4},
    {"DO110", &PendingCodes::main_item, 10}, {"DO111", &PendingCodes::main_item, 11},
    {"DO112", &PendingCodes::main_item, 12}, {"DO115", &PendingCodes::main_item, 15},
    {"DO116", &PendingCodes::main_item, 16},
    {"DO205", &PendingCodes::program, 4},    {"DO305", &PendingCodes::program, 16},
    {"DO405", &PendingCodes::program, 17},   {"DO505", &PendingCodes::program, 25},
    {"DO605", &PendingCodes::program, 18},   {"DO307", &PendingCodes::program, 23},
    {"DO206", &PendingCodes::program, 5},    {"DO306", &PendingCodes::program, 21},
    {"DO117", &PendingCodes::program, 40},   {"DO208", &PendingCodes::program, 7},
    {"DO308", &PendingCodes::program, 8},    {"DO408", &PendingCodes::program, 22},
    {"DO508", &PendingCodes::program, 19},   {"DO214", &PendingCodes::program, 14},
    {"DO314", &PendingCodes::program, 20},   {"DO213", &PendingCodes::program, 12},
    {"DO313", &PendingCodes::program, 13},   {"DO413", &PendingCodes::program, 33},
    {"DO207", &PendingCodes::program, 6},    {"DO350", &PendingCodes::program, 37},
    {"DO407", &PendingCodes::program, 26},   {"DO507", &PendingCodes::program, 28},
    {"DO209", &PendingCodes::program, 24},   {"DO309", &PendingCodes::program, 24},
    {"DO409", &PendingCodes::program, 34},
    {"CO1", &PendingCodes::tools, 1},        {"CO2", &PendingCodes::tools, 2},
    {"CO31", &PendingCodes::tools, 3},       {"CO4", &PendingCodes::tools, 4},
    {"CO32", &PendingCodes::tools, 5},       {"CO33", &PendingCodes::tools, 6},
    {"HEL01", &PendingCodes::help, 1},       {"HEL02", &PendingCodes::help, 2},
    {"HEL03", &PendingCodes::help, 3},
    {"OWA", &PendingCodes::exit, 1},         {"OWA1", &PendingCodes::exit, 2},
    {"CLIP1", &PendingCodes::clipboard_switch, 1}, {"CLIP2", &PendingCodes::clipboard_switch, 2},
    {"DC1", &PendingCodes::data_control, 1}, {"DC2", &PendingCodes::data_control, 2},
    {"WR1", &PendingCodes::show_results, 1},
    {"WR2", &PendingCodes::viewer_choice, 1}, {"WR3", &PendingCodes::viewer_choice, 2},
    {"TFP", &PendingCodes::text_file_printer, 1},
    {"CRP2", &PendingCodes::clipboard_to_file, 1}, {"CRP3", &PendingCodes::clipboard_delete, 1},
};

}  // namespace

void bind_menu_bar()
{
    // The handler only stores the number; serve_codes acts on it after inkey returns. Picking
    // DO205 sets codes.program to 4, which take clears before launch_program(4) runs. A second
    // pick for the same field before that replaces the first.
    for (const Binding& b : kBindings)
        kova::on_event(std::string(b.item) + "_ON", [b] { state.codes.*b.code = b.value; });
    bind_radio_buttons();
    // Closing the window bypasses the pending codes and ends the program from inside the handler,
    // without exit_menu's picture and sound.
    kova::on_close("MAINFORM", [] {
        mainform_queryclose();
        // Not reached, as mainform_queryclose does not return; it gives the lambda its bool result
        // type.
        return false;
    });
}

}  // namespace menu
