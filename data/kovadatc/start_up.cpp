// Start-up of the data transform program: the product label, the wait
// picture by the hour, the caption from the program code, the form's
// controls and handlers, the printer settings, the mode, and the endings.
#include "kovadatc.h"

#include "clock.h"
#include "data_set_files.h"
#include "files.h"
#include "forms.h"
#include "kovavill.h"
#include "number_text.h"
#include "program_code.h"
#include "programs.h"
#include "question_dialogs.h"
#include "read_failure.h"
#include "runtime_error.h"
#include "text.h"
#include "wait_picture.h"
#include "work_files.h"
#include "write_failure.h"

#include <cstdint>
#include <string>

namespace kovadatc {

// Brings the program up and takes it down. The entry reads the label, has the start-up choose the
// wait picture and caption, and then the main set-up binds the handlers, loads a working copy when
// both its files exist and enters run_transform at the clipboard step. The menu handlers bound
// here only store codes in the shared state, so a menu event itself does no work. The endings meet
// in end_transform_program, and the code after their calls counts on control not coming back.
State state;

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

struct Item {
    const char* control;
    // A pointer to a member of Commands, so that one handler body can serve every row of the table
    // whatever field it sets.
    int16_t Commands::*code;
    int16_t value;
};

// The value does not follow the number in the control name: MENU172 stores 3 and MENU173 stores 2,
// MENU11 stores 2 and MENU12 stores 1. A changed value must still match the code that reads the
// field, such as transform_current_variable, which ignores codes outside 1, 2, 3, 7, 9 and 10.
const Item kItems[] = {
    {"MENU021", &Commands::file_command, 1},          {"MENU022", &Commands::file_command, 2},
    {"MENU023", &Commands::file_command, 3},          {"MENU024", &Commands::file_command, 4},
    {"MENU05", &Commands::edit_command, 1},           {"MENU50", &Commands::edit_command, 2},
    {"MENU031", &Commands::delete_variable_request, 1}, {"MENU041", &Commands::delete_sample_request, 1},
    {"MENU051", &Commands::move_variable_request, 1}, {"MENU06", &Commands::search_request, 1},
    {"MENU07", &Commands::replace_request, 1},        {"MENU170", &Commands::transform_command, 8},
    {"MENU171", &Commands::transform_command, 1},     {"MENU172", &Commands::transform_command, 3},
    {"MENU173", &Commands::transform_command, 2},     {"MENU176", &Commands::transform_command, 10},
    {"MENU174", &Commands::transform_command, 7},     {"MENU175", &Commands::transform_command, 9},
    {"MENU51", &Commands::edit_command, 3},           {"MENU20", &Commands::rename_request, 1},
    {"MENU081", &Commands::statistics_command, 1},    {"MENU082", &Commands::statistics_command, 2},
    {"MENU083", &Commands::statistics_command, 3},    {"MENU084", &Commands::statistics_command, 4},
    {"MENU091", &Commands::page_command, 1},          {"MENU092", &Commands::page_command, 2},
    {"MENU093", &Commands::page_command, 3},          {"MENU094", &Commands::page_command, 4},
    {"MENU095", &Commands::page_command, 5},          {"MENU11", &Commands::arrow_command, 2},
    {"MENU12", &Commands::arrow_command, 1},          {"MENU13", &Commands::arrow_command, 3},
    {"MENU14", &Commands::arrow_command, 4},          {"MENU110", &Commands::name_display_request, 1},
};

}  // namespace

void transform_program_entry()
{
    // Covers the label and the start-up only; transform_main_set_up stands outside because it
    // handles its own errors.
    try {
        // labl fills this buffer in place, so it must already hold the nine bytes whose length is
        // passed. The bytes are Shift-JIS and are converted before message() uses the label as its
        // title.
        std::string label(9, ' ');
        kovavill::labl(9, label.data());
        state.label = kova::from_sjis(label);
        transform_start_up();
    } catch (const kova::RunTimeError&) {
        end_transform_program();
    }
    transform_main_set_up();
}

void transform_start_up()
{
    state.wait_picture_file = kova::data::wait_picture_by_hour();
    // clear_screen_with_picture draws this file without a check of its own, so an empty name ends
    // the program here.
    if (state.wait_picture_file.empty()) end_transform_program();
    kova::delete_if_exists(kova::work::kTaskHeader);
    // A task values file left by an earlier run would tell the caller that
    // this run handed over.
    kova::delete_if_exists(kova::work::kTaskValues);
    // The program code file is optional: without it both the stored code and the form's caption
    // stay as they were.
    if (kova::file_exists(kova::work::kProgramCode)) {
        state.program_code = kova::to_int16(kova::data::read_program_code());
        std::string caption = kova::data::program_caption(state.program_code);
        if (!caption.empty()) main_form().set_caption(caption);
    }
}

void transform_main_set_up()
{
    // This ending deletes the working copy as well, while end_transform_program further down
    // leaves its files on disk.
    if (!kova::file_exists("kova.exe")) delete_working_copy_and_end();
    try {
        kova::Form& f = main_form();
        state.clipboard_clears = 0;
        bind_handlers();
        kova::data::editor_hide_button3();
        f.set_menu_enabled("MENU110", false);
        kova::data::bind_text1_label();
        f.control("TEXT2").set_visible(false);
        f.control("EDIT1").set_visible(false);
        if (!kova::file_exists("kovawait.kvb")) end_transform_program();
        state.printer = kova::data::read_printer_settings();
    } catch (const kova::RunTimeError&) {
        end_transform_program();
    }
    // Cleared before the load, so the mode is off when there is no complete working copy.
    state.working_copy_mode = false;
    try {
        // Both files are needed; a header or a values file alone is not loaded and stays where it
        // is.
        if (kova::file_exists(kova::work::kWorkingHeader) && kova::file_exists(kova::work::kWorkingValues)) load_working_copy();
    } catch (const kova::RunTimeError& e) {
        // The working copy is kept: the utility that wrote it finds it again.
        sheet_error_stop(e.number());
    }
    kova::Form& f = main_form();
    f.color(7, 2);
    f.cls();
    f.show();
    run_transform(Step::Clipboard);
}

void bind_handlers()
{
    kova::data::bind_button_handlers();
    bind_mouse_actions();
    // The handler captures a copy of the row. For the first one, the event MENU021_ON sets
    // file_command to 1.
    for (const Item& item : kItems)
        kova::on_event(std::string(item.control) + "_ON", [item] { state.codes.*item.code = item.value; });
    // OK lets the window close, which ends the program without task files;
    // Cancel keeps it.
    kova::on_close("MAINFORM_QUERYCLOSE", [] {
        // The handler returns true for Cancel, and true is what refuses the close.
        return kova::message_box("ここで強制終了すると、データファイルに異常が発生することがあります",
                                 kova::Buttons::OkCancel, kova::Icon::Question, "KOVA Message") == kova::Answer::Cancel;
    });
}

void clear_screen_with_picture()
{
    kova::Form& f = main_form();
    f.color(7, 2);
    f.cls();
    f.draw_picture(state.wait_picture_file, 0, 0);
}

kova::Answer message(const std::string& text, kova::Buttons buttons, kova::Icon icon)
{
    return kova::message_box(text, buttons, icon, state.label);
}

void end_transform_program()
{
    main_form().hide();
    kova::end_program_now();
}

void end_with_normal_pointer()
{
    main_form().set_pointer(kova::Pointer::Normal);
    end_transform_program();
}

// Does not return to its caller: key T in sheet_key_dispatch has no return after this call and
// would otherwise run on into the case for X.
void delete_working_copy_and_end()
{
    // An error while deleting is swallowed so that it cannot stop the ending; if the header fails,
    // the values file is not tried.
    try {
        kova::delete_if_exists(kova::work::kWorkingHeader);
        kova::delete_if_exists(kova::work::kWorkingValues);
    } catch (const kova::RunTimeError&) {
        // The program ends in any case.
    }
    end_with_normal_pointer();
}

void end_with_read_failure(const std::string& path, const std::string& reason)
{
    // The pointer is reset first, as an hourglass may still be showing when the message box opens.
    main_form().set_pointer(kova::Pointer::Normal);
    message(kova::data::read_failure_text(path, reason), kova::Buttons::Ok, kova::Icon::Stop);
    end_transform_program();
}

void end_with_write_failure(const kova::data::DataFileResult& result)
{
    main_form().set_pointer(kova::Pointer::Normal);
    message("解析プログラムに渡すファイルを書き込めません\n" + result.path + "\n" +
                kova::data::write_failure_reason(result),
            kova::Buttons::Ok, kova::Icon::Stop);
    end_transform_program();
}

}  // namespace kovadatc
