// The event handlers of the main form: each menu item stores its command
// code for the loop that polls it; the buttons store their number; the
// close box asks first.
#include "kovadata.h"

#include "dialogs.h"
#include "forms.h"
#include "question_dialogs.h"

#include <cstdint>

namespace kovadata {

namespace {

// One row ties a menu item to the command field it sets and the number it puts there. The member
// pointer names a field of Commands, not an address, so it can be applied to state.codes at the
// time of the event.
struct Item {
    const char* control;
    int16_t Commands::*code;
    int16_t value;
};

// Values are distinct within one field but repeat across fields, so a code has meaning just
// together with its field. They follow neither the menu names nor the row order: MENU092 stores
// page_command 4 and MENU094 stores 2. A changed number must be changed in the loop that polls the
// field as well. No row stores 0.
const Item kItems[] = {
    {"MENU021", &Commands::file_command, 1},       {"MENU022", &Commands::file_command, 2},
    {"MENU024", &Commands::file_command, 4},       {"MENU023", &Commands::file_command, 3},
    {"MENU181", &Commands::merge_command, 1},      {"MENU182", &Commands::merge_command, 2},
    {"MENU183", &Commands::merge_command, 3},      {"MENU184", &Commands::merge_command, 4},
    {"MENU025", &Commands::file_command, 5},       {"MENU026", &Commands::file_command, 6},
    {"MENU05", &Commands::edit_command, 1},        {"MENU501", &Commands::edit_command, 2},
    {"MENU502", &Commands::edit_command, 5},       {"MENU031", &Commands::variable_command, 1},
    {"MENU041", &Commands::sample_command, 1},     {"MENU033", &Commands::variable_command, 3},
    {"MENU032", &Commands::variable_command, 2},   {"MENU034", &Commands::variable_command, 4},
    {"MENU042", &Commands::sample_command, 2},     {"MENU043", &Commands::sample_command, 3},
    {"MENU045", &Commands::data_move_request, 1},  {"MENU046", &Commands::move_variable_request, 1},
    {"MENU06", &Commands::search_request, 1},      {"MENU07", &Commands::replace_request, 1},
    {"MENU170", &Commands::transform_code, 8},     {"MENU171", &Commands::transform_code, 1},
    {"MENU172", &Commands::transform_code, 3},     {"MENU173", &Commands::transform_code, 2},
    {"MENU174", &Commands::transform_code, 7},     {"MENU176", &Commands::transform_code, 10},
    {"MENU177", &Commands::transform_code, 11},    {"MENU1771", &Commands::transform_code, 14},
    {"MENU1772", &Commands::transform_code, 15},   {"MENU178", &Commands::transform_code, 12},
    {"MENU179", &Commands::transform_code, 13},    {"MENU1775", &Commands::transform_code, 16},
    {"MENU175", &Commands::transform_code, 9},     {"MENU202", &Commands::split_code, 2},
    {"MENU201", &Commands::split_code, 1},         {"MENU203", &Commands::split_code, 3},
    {"MENU511", &Commands::edit_command, 3},       {"MENU512", &Commands::edit_command, 4},
    {"MENU2001", &Commands::rename_command, 1},    {"MENU2002", &Commands::rename_command, 2},
    {"MENU081", &Commands::statistics_code, 1},    {"MENU082", &Commands::statistics_code, 2},
    {"MENU083", &Commands::statistics_code, 3},    {"MENU084", &Commands::statistics_code, 4},
    {"MENU091", &Commands::page_command, 1},       {"MENU092", &Commands::page_command, 4},
    {"MENU093", &Commands::page_command, 3},       {"MENU094", &Commands::page_command, 2},
    {"MENU095", &Commands::page_command, 5},       {"MENU11", &Commands::arrow_command, 2},
    {"MENU12", &Commands::arrow_command, 1},       {"MENU13", &Commands::arrow_command, 3},
    {"MENU14", &Commands::arrow_command, 4},       {"MENU192", &Commands::help_command, 1},
    {"MENU191", &Commands::help_command, 2},       {"MENU193", &Commands::help_command, 3},
};

}  // namespace

// Handlers do no work on the data; they leave a number for the polling loop to find. Two choices
// in the same field before a poll leave the later one, while choices in different fields both stay
// pending.
void bind_handlers()
{
    kova::data::bind_button_handlers();
    for (const Item& item : kItems)
        kova::on_event(std::string(item.control) + "_ON", [item] { state.codes.*item.code = item.value; });
    // OK lets the window close, which ends the editor and leaves the
    // working copy for the menu to offer; Cancel keeps it.
    kova::on_close("MAINFORM_QUERYCLOSE", [] {
        // The result answers whether to keep the window open, so the comparison is with Cancel: OK
        // gives false and the close goes ahead.
        return kova::message_box("ここで強制終了すると、データファイルに異常が発生します", kova::Buttons::OkCancel,
                                 kova::Icon::Question, "KOVA Message") == kova::Answer::Cancel;
    });
}

}  // namespace kovadata
