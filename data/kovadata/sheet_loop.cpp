// The data sheet of the data editor: its start, the polling loop with the
// dispatch of the stored menu codes, and the key processing.
#include "kovadata.h"

#include "file_names.h"
#include "files.h"
#include "forms.h"
#include "question_dialogs.h"
#include "sheet.h"
#include "sheet_keys.h"
#include "statistics_window.h"
#include "work_files.h"

#include <cctype>
#include <string>

namespace kovadata {

namespace {

namespace data = kova::data;

// The menu dispatch, the hourglass in the polling loop and the menu checks all reach the one main
// form through this accessor.
kova::Form& main_form() { return kova::form("MAINFORM"); }
data::Sheet& sheet() { return state.sheet; }

// One-byte key codes, 28 to 31, in the order right, left, up, down. The menu dispatch and the page
// moves pass them on as if the arrow had been typed.
const std::string kKeyRight(1, char(28)), kKeyLeft(1, char(29)), kKeyUp(1, char(30)), kKeyDown(1, char(31));

// The key of a page move in a movement mode, with its step command.
std::string page_move(int16_t mode)
{
    // The entry buffer carries the step command and the returned arrow its direction, so both must
    // reach process_sheet_key together. Mode 2 leaves "STEP19" in the buffer and returns the down
    // arrow; sideways modes 1 and 4 use "STEP9".
    switch (mode) {
    case 1: sheet().entry_buffer = "STEP9"; return kKeyRight;
    case 4: sheet().entry_buffer = "STEP9"; return kKeyLeft;
    case 3: sheet().entry_buffer = "STEP19"; return kKeyUp;
    case 2: sheet().entry_buffer = "STEP19"; return kKeyDown;
    }
    // Another mode, such as 0, leaves the buffer alone and gives an empty key, which
    // process_sheet_key ignores.
    return {};
}

// A command whose screen is not part of the editor yet: back to the loop.
Outcome not_yet()
{
    data::show_entry_buffer(sheet());
    return std::nullopt;
}

// Runs one stored command. The tests go in a fixed order and the first match wins; an empty
// outcome keeps the sheet loop polling, a step leaves the sheet.
Outcome dispatch_menu_codes()
{
    const Commands c = state.codes;
    // The codes are cleared before the command runs, so that a command returning to the loop is
    // not dispatched a second time.
    state.codes = Commands{};
    data::Sheet& s = sheet();
    // Commands 1 to 4 mean up, left, down, right, which is not the order of the key codes: command
    // 3 picks keys[2], the down arrow.
    if (c.arrow_command >= 1 && c.arrow_command <= 4) {
        const std::string keys[] = {kKeyUp, kKeyLeft, kKeyDown, kKeyRight};
        return process_sheet_key(keys[c.arrow_command - 1]);
    }
    // Several menu entries go through the letter of their key, so that menu and keyboard share one
    // path. Here L leads to rename_variable.
    if (c.rename_command == 1) return process_sheet_key("L");
    if (c.rename_command == 2) {
        kova::data::close_statistics_window();
        disable_sheet_menus();
        return variable_name_screen();
    }
    // Code 0 matches no case and falls on to the tests below.
    switch (c.file_command) {
    case 1:
    case 2:
    case 6: return save_dispatch(c.file_command);
    case 3:
        s.entry_buffer.clear();
        key_help_text();
        // Without both files of the working copy the sheet stays as it is.
        if (kova::file_exists(kova::work::kWorkingHeader) && kova::file_exists(kova::work::kWorkingValues)) return reload_working_copy();
        return std::nullopt;
    case 4:
        main_form().set_pointer(kova::Pointer::Hourglass);
        key_help_text();
        return temporary_save();
    case 5:
        disable_sheet_menus();
        key_help_text();
        leave_data_editor(1);
    }
    if (c.variable_command != 0) {
        s.entry_buffer.clear();
        key_help_text();
        // Only the reordering closes the statistics window here, before its screen opens.
        if (c.variable_command == 3) kova::data::close_statistics_window();
        switch (c.variable_command) {
        case 1: return delete_variable();
        case 2: return insert_variables(false);
        case 3: return reorder_variables();
        case 4: return insert_variables(true);
        }
        return std::nullopt;
    }
    if (c.sample_command != 0) {
        s.entry_buffer.clear();
        key_help_text();
        switch (c.sample_command) {
        case 1: return delete_current_sample();
        case 2: return insert_samples(false);
        case 3: return insert_samples(true);
        }
        return std::nullopt;
    }
    // The string maps the command to its letter: command 3 takes index 2, D, and so reaches
    // remove_missing_values. Commands 2 and 5 give X and Y, which both end in restrict_data.
    if (c.edit_command >= 1 && c.edit_command <= 5) {
        s.entry_buffer.clear();
        return process_sheet_key(std::string(1, "EXDWY"[c.edit_command - 1]));
    }
    if (c.search_request == 1) return process_sheet_key("K");
    if (c.replace_request == 1) return process_sheet_key("C");
    // Codes 1 to 4 are the same statistics that the keys B, Z, U and O ask for.
    if (c.statistics_code >= 1 && c.statistics_code <= 4) {
        s.entry_buffer.clear();
        key_help_text();
        return show_variable_statistics(c.statistics_code);
    }
    // Commands 1 to 4 set the movement mode of the same number and make the move at once; 5 keeps
    // the mode and sends J, which is no command letter and goes on to take_sheet_key.
    if (c.page_command >= 1 && c.page_command <= 5) {
        std::string key = "J";
        if (c.page_command != 5) {
            const int16_t modes[] = {1, 2, 3, 4};
            s.movement_mode = modes[c.page_command - 1];
            // The step command written here survives process_sheet_key, because an arrow is not
            // among the letters that clear the entry buffer.
            key = page_move(s.movement_mode);
            update_page_menu_checks();
            data::draw_current_cell_value(s);
        }
        return process_sheet_key(key);
    }
    if (c.page_command != 0) {
        s.entry_buffer.clear();
        return std::nullopt;
    }
    if (c.transform_code != 0) {
        key_help_text();
        s.entry_buffer.clear();
        return transform_current_variable(c.transform_code);
    }
    if (c.merge_command >= 1 && c.merge_command <= 4) {
        key_help_text();
        return start_merge(c.merge_command);
    }
    if (c.help_command != 0) {
        key_help_text();
        if (c.help_command == 1) return open_help_document();
        // The calculator and the name toggle stay on the sheet; only the help document can hand
        // back an outcome of its own.
        if (c.help_command == 2) run_calculator();
        if (c.help_command == 3) toggle_variable_names();
        return std::nullopt;
    }
    if (c.split_code >= 1 && c.split_code <= 3) {
        key_help_text();
        s.entry_buffer.clear();
        return split_variables(c.split_code);
    }
    if (c.move_variable_request == 1) {
        s.entry_buffer.clear();
        key_help_text();
        kova::data::close_statistics_window();
        disable_sheet_menus();
        return move_variable();
    }
    if (c.data_move_request == 1) {
        key_help_text();
        kova::data::close_statistics_window();
        disable_sheet_menus();
        return edit_one_variable();
    }
    if (c.data_move_request != 0 || c.move_variable_request != 0) {
        key_help_text();
        return not_yet();
    }
    return std::nullopt;
}

}  // namespace

// Sets the sheet up from the current data set, then stays in the polling loop until a command
// yields the next step, which it returns.
Step show_data_sheet()
{
    kova::Form& f = main_form();
    data::Sheet& s = sheet();
    f.set_caption(state.title + ":  " + std::string(data::file_name(state.data_base_name)));
    f.set_pointer(kova::Pointer::Hourglass);
    // Commands that change the variables set this flag to 0, as do the save commands. Without that
    // reset the sheet would be drawn with the column profiles of the former layout.
    if (state.sheet_layout_ready == 0) {
        compute_column_profiles();
        state.sheet_layout_ready = 1;
    }
    // The sheet works on state.data itself through this pointer, so its edits are what a save
    // writes. It must be set before the drawing calls below.
    s.data = &state.data;
    s.enable_menus = enable_sheet_menus;
    bind_mouse_actions();
    f.color(0, 14);
    stop_mouse_traps();
    state.codes.merge_command = 0;
    state.merge_mode = 0;
    s.names_shown = 1;
    f.cls();
    data::draw_sheet_frame();
    data::compute_page_steps(s, true);
    state.codes.help_command = 0;
    data::check_sheet_names(s);
    // The menu mark is set after the name check, so that it shows the flag as the check leaves it.
    f.set_menu_checked("MENU193", s.names_shown == 1);
    data::prompt_value();
    stop_mouse_traps();
    f.box(167, 377, 225, 395, 1);
    data::redraw_sheet_home(s);
    return sheet_main_loop();
}

// Each pass handles at most one input: a waiting mouse action first, then stored menu codes, then
// a key.
Step sheet_main_loop()
{
    for (;;) {
        state.key_buffer.clear();
        // File and merge codes left over from the last pass are dropped here; the other codes wait
        // until the dispatch takes them.
        state.codes.file_command = 0;
        state.codes.merge_command = 0;
        show_hover_hint();
        // A clipboard table brings no names: the name screen opens by itself.
        if (state.clipboard_origin != 0) {
            // All other codes are cleared first, because an arrow command would be matched before
            // the rename command. The dereference below relies on the name screen giving a step.
            state.codes = Commands{};
            state.codes.rename_command = 2;
            return *dispatch_menu_codes();
        }
        std::string key = kova::inkey();
        Outcome out;
        if (state.mouse_action) {
            out = take_mouse_action();
        } else if (!(state.codes == Commands{})) {
            out = dispatch_menu_codes();
        } else if (!key.empty()) {
            main_form().set_pointer(kova::Pointer::Hourglass);
            out = process_sheet_key(key);
        }
        // An empty outcome means the command is finished and the sheet stays; a step ends the
        // loop.
        if (out) return *out;
    }
}

// The common end of keyboard, menu and mouse input: a single command letter in either case runs
// its command, and other keys go to the sheet's own entry and movement handling.
Outcome process_sheet_key(const std::string& key)
{
    data::Sheet& s = sheet();
    kova::Form& f = main_form();
    key_help_text();
    f.set_pointer(kova::Pointer::Normal);
    // Escape (27) and an empty key do no more than remove the hint and restore the pointer.
    if (key.empty() || key[0] == 27) return std::nullopt;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes above 127 can have.
    const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (key.size() == 1 && std::string("BCDEHKLNORTUWXYZ").find(k) != std::string::npos) {
        // Help, the two saves and the temporary save keep a value being typed; the other command
        // letters discard it.
        if (k != 'H' && k != 'N' && k != 'R' && k != 'T') s.entry_buffer.clear();
        switch (k) {
        case 'C':
            f.set_pointer(kova::Pointer::Hourglass);
            kova::data::close_statistics_window();
            disable_sheet_menus();
            stop_mouse_traps();
            f.set_pointer(kova::Pointer::Normal);
            return replace_value();
        case 'K': return search_value();
        case 'B': return show_variable_statistics(1);
        case 'Z': return show_variable_statistics(2);
        case 'U': return show_variable_statistics(3);
        case 'O': return show_variable_statistics(4);
        case 'L': return rename_variable();
        case 'X':
        // The letter is passed on, since it alone tells the two restrictions apart.
        case 'Y': return restrict_data(k);
        // N asks for the overwrite and T for the save dialog. A data set still named "tempo" gets
        // the dialog with N too.
        case 'N': return save_dispatch(1);
        case 'T': return save_dispatch(2);
        case 'R':
            f.set_pointer(kova::Pointer::Hourglass);
            return temporary_save();
        case 'H': return open_help_document();
        case 'E': return edit_variable_data();
        case 'D': return remove_missing_values();
        case 'W': return insert_mean_values();
        default: return not_yet();
        }
    }
    // The key goes on as typed, not in upper case.
    data::take_sheet_key(s, key, disable_sheet_menus, stop_mouse_traps);
    return std::nullopt;
}

// Shows the movement mode in TEXT2 and the page menu. The menu numbers do not follow the modes:
// mode 4 checks MENU092 and mode 2 MENU094. Mode 0 clears all four marks.
void update_page_menu_checks()
{
    kova::Form& f = main_form();
    const int16_t mode = sheet().movement_mode;
    kova::data::dialog.text2_caption = data::movement_arrow(mode);
    kova::data::show_text2_label();
    f.control("TEXT2").set_caption(kova::data::dialog.text2_caption);
    f.set_menu_checked("MENU091", mode == 1);
    f.set_menu_checked("MENU092", mode == 4);
    f.set_menu_checked("MENU093", mode == 3);
    f.set_menu_checked("MENU094", mode == 2);
}

void toggle_variable_names()
{
    data::Sheet& s = sheet();
    // Names come on only when they are usable and now hidden; in every other case the flag becomes
    // 0, so unusable names stay off.
    s.names_shown = s.names_usable == 1 && s.names_shown == 0 ? 1 : 0;
    main_form().set_menu_checked("MENU193", s.names_shown == 1);
    data::draw_sheet_column_headers(s);
}

// The flags record which traps are set, so a repeated call does nothing. Right and middle share
// one flag and must be switched together.
void stop_mouse_traps()
{
    if (state.left_armed != 0) kova::set_mouse_trap(kova::Mouse::Left, false);
    if (state.other_armed != 0) {
        kova::set_mouse_trap(kova::Mouse::Right, false);
        kova::set_mouse_trap(kova::Mouse::Middle, false);
    }
    state.left_armed = 0;
    state.other_armed = 0;
}

// The counterpart of stop_mouse_traps: it sets only the traps whose flag is 0.
void rearm_mouse_traps()
{
    if (state.left_armed == 0) kova::set_mouse_trap(kova::Mouse::Left, true);
    if (state.other_armed == 0) {
        kova::set_mouse_trap(kova::Mouse::Right, true);
        kova::set_mouse_trap(kova::Mouse::Middle, true);
    }
    state.left_armed = 1;
    state.other_armed = 1;
}

void bind_text1_label()
{
    // The position is reset even when the label is already up; show_hover_hint passes both values
    // on.
    state.shown_row = 20;
    state.shown_column = 10;
    if (state.text1_shown == 1) return;
    kova::Control t = main_form().control("TEXT1");
    t.set_visible(true);
    t.set_font("ＭＳ Ｐゴシック", 12);
    t.set_caption("");
    state.text1_shown = 1;
}

}  // namespace kovadata
