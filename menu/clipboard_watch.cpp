// The clipboard watch of the main loop: a data table on the clipboard enables
// the Clipboard popup (hand the table to the data editor, or delete it) and
// plays a sound once. The clipboard text is looked at in memory; a text that
// is no table is left as the user copied it. Also the main screen's clearing
// step and its result sound.
#include "menu.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "runtime_error.h"
#include "clipboard_table.h"
#include "work_files.h"

namespace menu {

namespace {

void play_ignoring_errors(const char* wav)
{
    try {
        kova::play_sound(wav);
    } catch (const kova::RunTimeError&) {
    }
}

}  // namespace

void watch_clipboard()
{
    bool text = kova::clipboard_has_text();
    if (state.data_marker == 0 && text) {
        scan_clipboard_text();
        if (state.data_marker == 1) main_form().set_menu_enabled("CRP", true);
    } else if (state.data_marker == 1 && !text) {
        main_form().set_menu_enabled("CRP", false);
        state.drum_played = 0;
    }
}

void scan_clipboard_text()
{
    state.data_marker = 0;
    if (!kova::clipboard_has_text()) return;
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    bool table = kova::data::is_data_table(kova::data::scan_table_text(kova::clipboard_text()));
    f.set_pointer(kova::Pointer::Normal);
    if (!table) {
        // The table that the sound was played for has gone.
        state.drum_played = 0;
        return;
    }
    state.data_marker = 1;
    if (state.drum_played == 0) {
        play_ignoring_errors("kovadrum.wav");
        state.drum_played = 1;
    }
}

void switch_clipboard_watch()
{
    kova::Form& f = main_form();
    bool on = state.clipboard_watch == 1;
    f.set_menu_checked("CLIP1", on);
    f.set_menu_checked("CLIP2", !on);
    // The setting file keeps the choice for the next start; when it cannot
    // be written or deleted (a read-only work folder) the choice holds for
    // this run only.
    try {
        if (on) {
            kova::delete_if_exists(kova::work::kClipboardMark);
        } else if (!kova::file_exists(kova::work::kClipboardMark)) {
            kova::TextFile out(kova::work::kClipboardMark, kova::FileMode::Output);
            out.write_line("clipboard");
            out.close();
        }
    } catch (const kova::RunTimeError&) {
    }
}

void delete_clipboard_data()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    kova::delete_if_exists(kova::work::kClipboardCopy);
    state.data_marker = 0;
    kova::clear_clipboard();
    f.set_menu_enabled("CRP", false);
    state.drum_played = 0;
    f.set_pointer(kova::Pointer::Normal);
}

void clear_menu_screen()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    f.set_menu_enabled("CRP", false);
    f.color(4, 0);
    f.cls();
    f.draw_picture(state.wait_picture, 0, 0);
}

void play_result_sound() { play_ignoring_errors("kovagotm.wav"); }

}  // namespace menu
