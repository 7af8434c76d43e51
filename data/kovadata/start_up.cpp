// Start-up of the data editor: the product label, the required pictures and
// help document, the wait picture by the hour, a stale working copy, the
// caption from the program code, the form's controls, the printer settings,
// and the screen-clearing step that every screen begins with.
#include "kovadata.h"

#include "clock.h"
#include "files.h"
#include "forms.h"
#include "kovavill.h"
#include "number_text.h"
#include "program_code.h"
#include "programs.h"
#include "question_dialogs.h"
#include "runtime_error.h"
#include "text.h"
#include "wait_picture.h"
#include "work_files.h"

#include <string>

namespace kovadata {

State state;

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

void read_printer_settings()
{
    kova::data::PrinterSettings p = kova::data::read_printer_settings();
    state.printer_location = p.location;
    state.font_name = p.font_name;
    state.font_size = p.font_size;
    state.lines_per_page = p.lines_per_page;
    state.data_control = p.data_control;
}

}  // namespace

void data_editor_module_init()
{
    try {
        std::string label(9, ' ');
        kovavill::labl(9, label.data());
        state.label = kova::from_sjis(label);
        data_editor_start_up();
    } catch (const kova::RunTimeError&) {
        // Before the settings are read, an error leaves the way data input
        // gives up: no work file is deleted.
        leave_data_editor(3);
    }
    data_editor_main_set_up();
}

void data_editor_start_up()
{
    state.wait_picture = kova::data::wait_picture_by_hour();
    if (state.wait_picture.empty()) leave_data_editor(3);
    if (!kova::file_exists("kovahyou.pdf")) kova::end_program_now();
    kova::delete_if_exists(kova::work::kWorkingHeader);
    kova::delete_if_exists(kova::work::kWorkingValues);
    if (kova::file_exists(kova::work::kProgramCode)) {
        state.start_code = kova::to_int16(kova::data::read_program_code());
        main_form().set_caption(kova::data::program_caption(state.start_code));
    }
    state.title = main_form().caption();
}

void data_editor_main_set_up()
{
    if (!kova::file_exists("kova.exe")) stop_on_system_error();
    try {
        kova::Form& f = main_form();
        state.merge_mode = 0;
        kova::data::editor_hide_button4();
        kova::data::editor_hide_button5();
        kova::data::editor_hide_button3();
        state.loaded_from_csv = 0;
        hide_arrow_label();
        key_help_text();
        f.control("TEXT1").set_visible(false);
        f.control("TEXT2").set_visible(false);
        f.control("EDIT1").set_visible(false);
        if (!kova::file_exists("kovawait.kvb")) leave_data_editor(3);
        read_printer_settings();
    } catch (const kova::RunTimeError&) {
        leave_data_editor(3);
    }
    bind_handlers();
    kova::Form& f = main_form();
    f.color(7, 2);
    f.cls();
    state.base_names.assign(1000, std::string());
    state.decimals.assign(1000, 0);
    f.show();
    run_data_editor(Step::DataInput);
}

void editor_clear_screen()
{
    kova::Form& f = main_form();
    f.color(7, 2);
    f.cls();
    f.draw_picture(state.wait_picture, 0, 0);
}

void clear_input_screen() { kova::data::print_title_lines(state.wait_picture); }

// The hint label TEXT1 emptied and hidden.
void key_help_text()
{
    kova::Control t = main_form().control("TEXT1");
    if (state.text1_shown != 1 && !t.visible()) return;
    t.set_caption("");
    t.set_visible(false);
    state.text1_shown = 0;
}

void hide_arrow_label() { kova::data::ui_helpers(); }

}  // namespace kovadata
