// The step after a load (the working copy, then the sheet), the return to
// the working copy, the sheet menus' states, and the ways out of the data
// editor.
#include "kovadata.h"

#include "column_profile.h"
#include "data_set_files.h"
#include "file_names.h"
#include "files.h"
#include "forms.h"
#include "programs.h"
#include "question_dialogs.h"
#include "runtime_error.h"
#include "work_files.h"

#include <string>

namespace kovadata {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The menus switched off together. enable_sheet_menus has its own list of eight of them and sets
// MENU09 by the size of the data, so a menu added here must be added there too, or it stays off.
const char* const kSheetMenus[] = {"MENU02", "MENU11", "MENU15", "MENU19", "MENU12",
                                   "MENU13", "MENU14", "MENU08", "MENU09"};

}  // namespace

// The merge branch comes before the working files are touched, so loading a second data set leaves
// the first one's working copy in place.
Step prepare_loaded_data()
{
    kova::Form& f = main_form();
    if (state.sheet_shown == 0) clear_input_screen();
    f.set_pointer(kova::Pointer::Hourglass);
    // import_clipboard_table sets this flag to 0; unless a later step has set it, the editor is
    // left here instead of reaching the sheet.
    if (state.start_editing == 0) leave_data_editor(1);
    // A merge under way: the loaded data set is the second one.
    if (state.merge_mode > 0) return merge_data_files();
    // The working copy: the revert point of "一時fileの読込". When it cannot
    // be written the user is told, and editing goes on without it.
    kova::delete_if_exists(kova::work::kWorkingHeader);
    kova::delete_if_exists(kova::work::kWorkingValues);
    kova::data::DataFileResult r = kova::data::write_working_copy(state.data);
    f.set_pointer(kova::Pointer::Normal);
    if (!r.ok()) {
        // A failed write can leave one file of the pair behind. With both deleted,
        // reload_working_copy finds nothing to read and returns to the sheet with the data as it
        // is.
        kova::delete_if_exists(kova::work::kWorkingHeader);
        kova::delete_if_exists(kova::work::kWorkingValues);
        message("作業用の一時ファイル (kvtempo.doc, kvtempo.txt) を書き込めません\n"
                "「一時fileの読込」は使えません",
                kova::Buttons::Ok, kova::Icon::Exclamation);
    }
    f.color(0, 14);
    f.cls();
    state.names_check = 0;
    // From now on a further load skips clear_input_screen at the top of this step.
    state.sheet_shown = 1;
    return Step::Sheet;
}

Step reload_working_copy()
{
    // Both files are checked before the data set is emptied, so a missing one leaves the edited
    // data untouched.
    if (!kova::file_exists(kova::work::kWorkingHeader) || !kova::file_exists(kova::work::kWorkingValues)) return Step::Sheet;
    const std::string path = state.data.path;
    state.data = kova::data::DataSet{};
    // The path must be back before read_working_copy runs, because that function keeps whatever
    // path it finds on entry.
    state.data.path = path;
    main_form().set_pointer(kova::Pointer::Hourglass);
    disable_sheet_menus();
    read_working_copy();
    main_form().color(0, 14);
    main_form().cls();
    state.sheet_shown = 1;
    return Step::Sheet;
}

void read_working_copy()
{
    // The data set keeps its file: a later save goes where it came from.
    const std::string path = state.data.path;
    kova::data::DataFileResult r = kova::data::read_working_copy(state.data);
    // The caller may have emptied the data set already, so a failed read leaves the editor instead
    // of going back to the sheet.
    if (!r.ok()) stop_on_system_error();
    state.data.path = path;
}

void compute_column_profiles()
{
    // Checked before the loop, which uses the variable's number as the index into both tables.
    if (state.data.variables > kova::data::kMaxVariables) leave_data_editor(1);
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    for (int16_t v = 1; v <= state.data.variables; ++v) {
        kova::data::ColumnProfile p = kova::data::column_profile(state.data, v);
        // These tables count from 1 with the variable's number, while the data set's own names
        // count from 0.
        state.base_names[static_cast<size_t>(v)] = p.base_name;
        state.decimals[static_cast<size_t>(v)] = p.decimals;
    }
    f.set_pointer(kova::Pointer::Normal);
}

// Refreshes the decimals alone; callers that rename or append a variable store its base name
// themselves, as rename_variable does.
void compute_column_profile(int16_t variable)
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    state.decimals[static_cast<size_t>(variable)] = kova::data::column_profile(state.data, variable).decimals;
    f.set_pointer(kova::Pointer::Normal);
}

void disable_sheet_menus()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    for (const char* m : kSheetMenus) f.set_menu_enabled(m, false);
    hide_arrow_label();
    f.set_pointer(kova::Pointer::Normal);
}

void enable_sheet_menus()
{
    kova::Form& f = main_form();
    const kova::data::DataSet& d = state.data;
    f.set_pointer(kova::Pointer::Hourglass);
    kova::data::draw_sheet_separators();
    kova::data::show_text2_label();
    rearm_mouse_traps();
    // A page holds 19 samples and 9 variables. With 20 samples and 5 variables, paging is on,
    // MENU093 and MENU094 are enabled, and MENU091 and MENU092 stay off.
    bool paging = !(d.samples < 20 && d.variables < 10);
    f.set_menu_enabled("MENU09", paging);
    f.set_menu_enabled("MENU095", paging);
    f.set_menu_enabled("MENU093", d.samples > 19);
    f.set_menu_enabled("MENU094", d.samples > 19);
    f.set_menu_enabled("MENU091", d.variables > 9);
    f.set_menu_enabled("MENU092", d.variables > 9);
    for (const char* m : {"MENU02", "MENU15", "MENU08", "MENU19", "MENU11", "MENU12", "MENU13", "MENU14"})
        f.set_menu_enabled(m, true);
    // Drops codes stored by earlier menu choices, so the polling loop does not act on a stale one.
    state.codes = Commands{};
    f.set_pointer(kova::Pointer::Normal);
}

// from_step sets how much is cleaned up: 1 resets the pointer and deletes the work files, 2 just
// deletes the files, 3 does neither. run_data_editor passes 3 for errors in the steps before a
// file is opened.
void leave_data_editor(int from_step)
{
    try {
        if (from_step <= 1) main_form().set_pointer(kova::Pointer::Normal);
        if (from_step <= 2) {
            kova::delete_if_exists(kova::work::kScratchText);
            kova::delete_if_exists(kova::work::kWorkingHeader);
            kova::delete_if_exists(kova::work::kWorkingValues);
        }
        // Without both programs there is nowhere to return to.
        if (!kova::file_exists("kovaedit.exe") || !kova::file_exists("kova.exe")) kova::end_program_now();
        // The return code was read from the program code file by import_clipboard_table: 1 goes
        // back to kovaedit.exe, other values to kova.exe.
        kova::chain_program(state.return_code == 1 ? "kovaedit.exe" : "kova.exe");
    } catch (const kova::RunTimeError&) {
        kova::end_program_now();
    }
}

void stop_on_system_error()
{
    // An error in this cleanup is swallowed so that leave_data_editor below is still reached.
    try {
        for (const char* f : {kova::work::kWorkingHeader, kova::work::kWorkingValues, kova::work::kWorkingBackup, kova::work::kStatisticsTable}) kova::delete_if_exists(f);
        key_help_text();
    } catch (const kova::RunTimeError&) {
    }
    leave_data_editor(1);
}

}  // namespace kovadata
