// The sheet of the data transform program: its set-up, the states of its
// menus, the mouse traps, and the polling loop with the dispatch of the
// codes that the menu items store.
#include "kovadatc.h"

#include "column_profile.h"
#include "forms.h"
#include "question_dialogs.h"
#include "sheet.h"
#include "statistics_window.h"
#include "variable_move.h"

#include <string>

namespace kovadatc {

namespace {

namespace data = kova::data;

kova::Form& main_form() { return kova::form("MAINFORM"); }
data::Sheet& sheet() { return state.sheet.sheet; }

// Indexed by page_direction, so the order must stay: blank for 0, then right, left, up, down for 1
// to 4.
const char* const kArrows[] = {"　", "→", "←", "↑", "↓"};

// A Move's underlying value is the character of its key, so menu and page moves can go through
// sheet_key_dispatch just like a typed key.
std::string key_of(data::Move m) { return std::string(1, static_cast<char>(m)); }

// The File items by the tag of the data set, and the per-variable records.
void prepare_columns()
{
    kova::Form& f = main_form();
    const std::string& tag = state.menu_tag;
    f.set_menu_enabled("MENU023", tag == "X" || tag == "Q");
    f.set_menu_enabled("MENU024", tag == "Q");
    f.set_menu_enabled("MENU33", tag != "Q");
    SheetState& g = state.sheet;
    // Emptied first because the loop appends: entry v - 1 must belong to variable v, which is how
    // the renaming, deletion and edit commands address both lists.
    g.variable_load_names.clear();
    g.variable_decimal_places.clear();
    for (int i = 1; i <= state.data.variables; ++i) {
        data::ColumnProfile p = data::column_profile(state.data, i);
        g.variable_load_names.push_back(p.base_name);
        g.variable_decimal_places.push_back(p.decimals);
    }
    f.set_pointer(kova::Pointer::Normal);
}

// Names in the headers unless two or more names hold "var".
void set_name_display()
{
    kova::Form& f = main_form();
    data::Sheet& s = sheet();
    if (state.sheet.name_display_item_on) {
        f.set_menu_enabled("MENU110", false);
        s.names_shown = 0;
        state.sheet.name_display_item_on = false;
    }
    // names_usable, read just below, stays in the sheet afterwards; enable_sheet_menus relies on
    // it to switch MENU110 back on after disable_sheet_menus has turned it off.
    data::check_sheet_names(s);
    if (s.names_usable == 1) {
        s.names_shown = 1;
        f.set_menu_enabled("MENU110", true);
        state.sheet.name_display_item_on = true;
    }
    state.codes.name_display_request = 0;
}

Outcome toggle_name_display()
{
    data::Sheet& s = sheet();
    s.names_shown = s.names_shown == 1 ? 0 : 1;
    data::draw_sheet_column_headers(s);
    return std::nullopt;
}

// TEXT2 hidden; its caption is kept for the next time it is shown.
void hide_text2_label()
{
    if (data::dialog.text2_shown != 1) return;
    kova::Control t = main_form().control("TEXT2");
    t.set_caption("");
    t.set_visible(false);
    data::dialog.text2_shown = 0;
}

// A page item: the direction, its step command and its key.
Outcome page_move(int16_t direction)
{
    // Expects 1 to 4, as direction - 1 indexes the moves. Direction 3, for example, puts "STEP19"
    // in the entry buffer and sends the key of Move::Up; 1 and 2 use "STEP9". The buffer is filled
    // before the key is dispatched.
    data::Sheet& s = sheet();
    // Kept after the move, so the arrow in TEXT2 and the menu check stay until another page item
    // or page code 5 changes them.
    state.sheet.page_direction = direction;
    const data::Move moves[] = {data::Move::Right, data::Move::Left, data::Move::Up, data::Move::Down};
    s.entry_buffer = direction <= 2 ? "STEP9" : "STEP19";
    update_page_menu_checks();
    data::draw_current_cell_value(s);
    return sheet_key_dispatch(key_of(moves[direction - 1]));
}

Outcome move_current_variable()
{
    data::Sheet& s = sheet();
    s.entry_buffer.clear();
    data::hide_text1_label();
    data::close_statistics_window();
    disable_sheet_menus();
    const int16_t from = s.current_variable;
    const int16_t to = data::ask_move_position(from, state.data.variables);
    // Position 0 means no move: the prompt and the menus come back and the loop goes on with the
    // data unchanged.
    if (to == 0) {
        data::prompt_value();
        enable_sheet_menus();
        return std::nullopt;
    }
    data::move_variable(state.data, from, to);
    // Both record lists must follow the data here: the return to Step::Sheet leaves
    // sheet_menus_set true, so enter_sheet does not rebuild them and they would otherwise describe
    // the wrong variables.
    data::move_variable_entry(state.sheet.variable_load_names, from, to);
    data::move_variable_entry(state.sheet.variable_decimal_places, from, to);
    return Step::Sheet;
}

// The first pending code wins; every code is cleared (the loop's enable
// procedure clears the rest on the way back).
Outcome dispatch_event()
{
    // Works on a copy, with the stored codes cleared before any command runs, so no code is
    // carried out twice. Lower-ranking codes pending in the same round are dropped.
    const Commands c = state.codes;
    state.codes = Commands{};
    data::Sheet& s = sheet();
    if (c.arrow_command != 0) {
        // Arrow codes run up, left, down, right, an order different from that of the page
        // directions; code 2 is left in both, but code 1 is up here and right there.
        const data::Move moves[] = {data::Move::Up, data::Move::Left, data::Move::Down, data::Move::Right};
        if (c.arrow_command < 1 || c.arrow_command > 4) return std::nullopt;
        return sheet_key_dispatch(key_of(moves[c.arrow_command - 1]));
    }
    if (c.rename_request != 0) return sheet_key_dispatch("H");
    // Returns only for command 2 outside working copy mode, with Step::Clipboard; in the other
    // cases finish_transform ends the process.
    if (c.file_command >= 1 && c.file_command <= 3) return finish_transform(c.file_command);
    if (c.file_command == 4) {
        save_working_values();
        return std::nullopt;
    }
    if (c.file_command != 0) return std::nullopt;
    if (c.delete_variable_request != 0 || c.delete_sample_request != 0) {
        s.entry_buffer.clear();
        data::hide_text1_label();
        // With both requests pending, the variable is deleted and the sample request is dropped.
        return c.delete_variable_request != 0 ? delete_current_variable() : delete_current_sample();
    }
    // Edit codes 1, 2 and 3 become the keys E, X and D, so menu and keyboard share one path; code
    // 2, for example, picks index 1, "X".
    if (c.edit_command >= 1 && c.edit_command <= 3) return sheet_key_dispatch(std::string(1, "EXD"[c.edit_command - 1]));
    if (c.edit_command != 0) {
        s.entry_buffer.clear();
        return std::nullopt;
    }
    if (c.search_request != 0) return sheet_key_dispatch("K");
    if (c.replace_request != 0) return sheet_key_dispatch("C");
    if (c.statistics_command >= 1 && c.statistics_command <= 4) {
        s.entry_buffer.clear();
        data::hide_text1_label();
        return run_statistics_command(c.statistics_command);
    }
    if (c.statistics_command != 0) return std::nullopt;
    if (c.page_command >= 1 && c.page_command <= 4) return page_move(c.page_command);
    // Code 5 ends the page direction: 0 gives the blank caption and unchecks all four direction
    // items before J is dispatched.
    if (c.page_command == 5) {
        state.sheet.page_direction = 0;
        update_page_menu_checks();
        return sheet_key_dispatch("J");
    }
    if (c.transform_command != 0) return transform_current_variable(c.transform_command);
    if (c.name_display_request != 0) return toggle_name_display();
    if (c.move_variable_request != 0) return move_current_variable();
    return std::nullopt;
}

}  // namespace

// Runs each time a command returns Step::Sheet, not just for a new data set, and returns the step
// that finally leaves the poll loop.
Step enter_sheet()
{
    kova::Form& f = main_form();
    data::Sheet& s = sheet();
    f.cls();
    f.set_pointer(kova::Pointer::Hourglass);
    s.data = &state.data;
    s.enable_menus = enable_sheet_menus;
    // The load names and decimals are recorded once per data set. clipboard_step and
    // finish_transform reset the flag; without this test, a return from the edit menu or a
    // variable move would overwrite the recorded values.
    if (!state.sheet_menus_set) {
        prepare_columns();
        state.sheet_menus_set = true;
    }
    f.color(0, 14);
    f.cls();
    data::draw_sheet_frame();
    data::compute_page_steps(s, true);
    f.box(166, 376, 226, 396, 1);
    stop_mouse_traps();
    f.color(0, 14);
    data::prompt_value();
    // Decides between names and numbers before redraw_sheet_home draws the sheet.
    set_name_display();
    f.box(167, 377, 225, 395, 15);
    data::redraw_sheet_home(s);
    return sheet_poll_loop();
}

// Serves at most one event a round: a mouse action first, then menu codes, then the key. The key
// is read beforehand, so one that arrives together with a mouse action or a code is dropped.
Step sheet_poll_loop()
{
    for (;;) {
        show_sheet_help_line();
        const std::string key = kova::inkey();
        Outcome out;
        if (state.sheet.mouse_action) {
            out = take_mouse_action();
        } else if (!(state.codes == Commands{})) {
            out = dispatch_event();
        } else if (!key.empty()) {
            main_form().set_pointer(kova::Pointer::Hourglass);
            out = sheet_key_dispatch(key);
        }
        // Tests whether a step is present, not its value: Step::Clipboard, the first enumerator,
        // also leaves the loop.
        if (out) return *out;
    }
}

// Leaves the mouse traps as they are; a caller that needs them off calls stop_mouse_traps as well,
// as finish_transform does.
void disable_sheet_menus()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    for (const char* item : {"MENU02", "MENU11", "MENU15", "MENU12", "MENU13", "MENU14", "MENU08", "MENU09"})
        f.set_menu_enabled(item, false);
    if (state.sheet.name_display_item_on) {
        f.set_menu_enabled("MENU110", false);
        state.sheet.name_display_item_on = false;
    }
    // The pointer ends as Normal whatever it was before, so a caller that wants the hourglass sets
    // it after this call.
    f.set_pointer(kova::Pointer::Normal);
    hide_text2_label();
}

void enable_sheet_menus()
{
    kova::Form& f = main_form();
    const int n = state.data.samples, v = state.data.variables;
    f.set_pointer(kova::Pointer::Hourglass);
    data::draw_sheet_separators();
    start_mouse_traps();
    // Vertical paging needs 20 samples, horizontal paging 10 variables. With 25 samples and 6
    // variables, MENU09, MENU095, MENU093 and MENU094 are on, MENU091 and MENU092 off.
    f.set_menu_enabled("MENU09", n >= 20 || v >= 10);
    f.set_menu_enabled("MENU095", n >= 20 || v > 9);
    f.set_menu_enabled("MENU093", n >= 20);
    f.set_menu_enabled("MENU094", n >= 20);
    f.set_menu_enabled("MENU091", v > 9);
    f.set_menu_enabled("MENU092", v > 9);
    if (!state.sheet.name_display_item_on && sheet().names_usable == 1) {
        f.set_menu_enabled("MENU110", true);
        state.sheet.name_display_item_on = true;
    }
    for (const char* item : {"MENU02", "MENU15", "MENU08"}) f.set_menu_enabled(item, true);
    data::dialog.text2_caption = kArrows[state.sheet.page_direction];
    data::show_text2_label();
    for (const char* item : {"MENU11", "MENU12", "MENU13", "MENU14"}) f.set_menu_enabled(item, true);
    // Discards whatever was stored while a command ran, so that old menu codes and clicks do not
    // start another command once the loop resumes.
    state.codes = Commands{};
    state.sheet.mouse_action.reset();
    data::dialog.button_code = 0;
    f.set_pointer(kova::Pointer::Normal);
}

void start_mouse_traps()
{
    // The flag makes repeated calls harmless; it must change only together with the traps, or
    // later calls would skip work that is needed.
    if (state.sheet.traps_armed) return;
    for (kova::Mouse m : {kova::Mouse::Left, kova::Mouse::Right, kova::Mouse::Middle}) kova::set_mouse_trap(m, true);
    state.sheet.traps_armed = true;
}

void stop_mouse_traps()
{
    if (!state.sheet.traps_armed) return;
    for (kova::Mouse m : {kova::Mouse::Left, kova::Mouse::Right, kova::Mouse::Middle}) kova::set_mouse_trap(m, false);
    state.sheet.traps_armed = false;
}

void update_page_menu_checks()
{
    kova::Form& f = main_form();
    // Must lie in 0 to 4, as it indexes kArrows. At most one of the four items ends up checked,
    // and none for 0.
    const int16_t d = state.sheet.page_direction;
    data::dialog.text2_caption = kArrows[d];
    data::show_text2_label();
    f.control("TEXT2").set_caption(data::dialog.text2_caption);
    f.set_menu_checked("MENU091", d == 1);
    f.set_menu_checked("MENU092", d == 2);
    f.set_menu_checked("MENU093", d == 3);
    f.set_menu_checked("MENU094", d == 4);
}

}  // namespace kovadatc
