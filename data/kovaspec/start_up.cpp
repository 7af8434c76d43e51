// Start-up of the data list program: the required files, the label and the
// caption, the wait picture, the choice of the input and the readers of the
// data set and the task files; prepare_listing reads the values and shows
// the first page.
#include "kovaspec.h"

#include "clock.h"
#include "data_set_files.h"
#include "dialogs.h"
#include "file_names.h"
#include "files.h"
#include "forms.h"
#include "kovavill.h"
#include "last_folder.h"
#include "number_text.h"
#include "program_code.h"
#include "programs.h"
#include "runtime_error.h"
#include "task_header.h"
#include "text.h"
#include "wait_picture.h"
#include "work_files.h"

#include <string>

namespace kovaspec {

// The single state that all procedures of the program share; the readers fill it and the listing
// and printing work from it.
State state;

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

bool ends_in_csv(const std::string& path)
{
    // Only these two spellings count, so "a.Csv" is taken for a data set. The length of at least 4
    // is also what read_list_csv relies on when it cuts the ending off.
    return path.size() >= 4 && (path.ends_with(".csv") || path.ends_with(".CSV"));
}

void bind_menu_handlers()
{
    // Apart from closing the window, the handlers only leave a flag or a choice, and
    // list_command_loop does the work at its next poll. No command therefore starts inside an
    // event.
    kova::on_event("DEN_ON", [] { state.end_flag = true; });
    kova::on_event("DWR_ON", [] { state.print_choice = 0; });
    kova::on_event("DWR1_ON", [] { state.print_choice = 1; });
    kova::on_event("DWR2_ON", [] { state.print_choice = 2; });
    kova::on_event("DWR3_ON", [] { state.print_choice = 3; });
    kova::on_event("DNE_ON", [] { state.next_flag = true; });
    kova::on_event("CFIL_ON", [] { state.toggle_flag = true; });
    kova::on_close("MAINFORM", [] {
        kova::delete_if_exists(kova::work::kListPrintBuffer);
        kova::end_program_now();
        return false;
    });
}

// The header: counts and names (cut to 34 bytes); false when nothing is
// loaded.
bool read_list_header(const std::string& chosen)
{
    // The path stays in the state because prepare_listing derives the path of the values from it.
    state.data.path = kova::data::header_path(chosen);
    kova::data::DataSet& d = state.data;
    if (!kova::data::read_doc_header(d.path, d).ok()) return false;
    for (std::string& name : d.names) name = kova::sjis_left(name, 34);
    state.kind = InputKind::data_set;
    return state.loaded = true;
}

// The task header of the data transform program: names uncut, the data path
// on the line after the sample count.
bool read_list_task()
{
    // Set before the header is read, so that even after a failure prepare_listing takes the task
    // branch, which deletes the task files.
    state.kind = InputKind::task;
    if (!kova::data::read_task_header(kova::work::kTaskHeader, state.data, state.data_path).ok()) return false;
    return state.loaded = true;
}

// The open dialog, again after a CSV file that cannot be read; false when
// it is cancelled.
bool choose_list_file()
{
    for (;;) {
        std::string folder = kova::data::last_folder(true);
        std::string path = kova::open_file_dialog("KOVA用ﾌｧｲﾙのｵｰﾌﾟﾝ", "ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)", folder + "*.csv");
        // An empty path or a single escape character means the dialog was cancelled.
        if (path.empty() || path == "\x1b") return false;
        if (ends_in_csv(path)) {
            // Only a CSV file that fails brings the dialog back; a data set header that fails ends
            // the choice with false.
            if (read_list_csv(path)) return true;
            continue;
        }
        kova::data::remember_data_folder(path);
        return read_list_header(path);
    }
}

// The values of the task files, both files deleted whatever the result.
bool read_task_values()
{
    // Without a loaded header the values are not read at all, but the deletions below still run.
    bool ok = state.loaded && kova::data::read_data_values(kova::work::kTaskValues, state.data).ok();
    kova::delete_if_exists(kova::work::kTaskHeader);
    kova::delete_if_exists(kova::work::kTaskValues);
    return ok;
}

}  // namespace

void list_start_up()
{
    if (!kova::file_exists("kova.exe") || !kova::file_exists("kovavill.dll")) kova::end_program_now();
    state.picture = kova::data::wait_picture_by_hour();
    if (state.picture.empty()) kova::end_program_now();
    std::string label(9, ' ');
    // labl fills the buffer in place, so it has its 9 characters before the call; the text is
    // converted from Shift JIS afterwards.
    kovavill::labl(9, label.data());
    state.label = kova::from_sjis(label);
    // Without a program code file the caption is that of code 32.
    int16_t code = kova::file_exists(kova::work::kProgramCode) ? kova::to_int16(kova::data::read_program_code()) : 32;
    state.window_title = kova::data::program_caption(code);
    // Work files left by an earlier run are removed before anything of this run can use them.
    kova::delete_if_exists(kova::work::kAdjustedValues);
    kova::delete_if_exists(kova::work::kListPrintBuffer);
    if (!kova::file_exists("kovawait.kvb")) kova::end_program_now();
    kova::Form& f = main_form();
    f.set_caption(state.window_title);
    f.set_menu_enabled("CFIL", true);
    f.set_menu_enabled("DWR", true);
    // Bound before the form is shown, so that its first events already find their handlers.
    bind_menu_handlers();
    try {
        f.control("EDIT1").set_visible(false);
        f.show();
        f.set_menu_enabled("DNE", true);
    } catch (const kova::RunTimeError&) {
        // An error while the form is set up does not stop the listing; it only refuses printing.
        state.print_refused = true;
    }
    dispatch_list_input();
    prepare_listing();
}

void dispatch_list_input()
{
    // The picture stands while the input is chosen and read, until the first page clears the form.
    main_form().draw_picture(state.picture, 0, 0);
    std::string command = kova::command_text();
    if (command.empty()) {
        // The results of the readers are not used here: state.kind and state.loaded carry them to
        // prepare_listing.
        choose_list_file();
    } else if (command == kova::work::kTaskHeader) {
        read_list_task();
    } else if (ends_in_csv(command)) {
        read_list_csv(command);
    } else {
        read_list_header(command);
    }
}

void prepare_listing()
{
    kova::data::DataSet& d = state.data;
    // Task input passes even when its header failed, because its files must first be deleted by
    // read_task_values; its own test follows below.
    if (state.kind != InputKind::task && (!state.loaded || d.samples < 2)) end_list_program();
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    if (state.kind == InputKind::task) {
        bool ok = read_task_values();
        f.set_pointer(kova::Pointer::Normal);
        if (!ok || d.samples < 2) end_list_program();
    } else if (state.kind == InputKind::data_set) {
        // Cleared until the values are in; make_column_formats sets it again.
        state.loaded = false;
        kova::data::DataFileResult r = kova::data::read_data_values(kova::data::values_path(d.path), d);
        if (r.error == kova::data::DataFileError::values_missing) {
            kova::message_box("データファイルが見つかりません", kova::Buttons::Ok, kova::Icon::Stop, state.label);
            end_list_program();
        }
        if (!r.ok()) end_list_program();
        // The CSV and task readers have set data_path themselves. For a data set it must be set
        // here, before the name is taken from it.
        state.data_path = kova::data::base_name(d.path);
    }
    make_column_formats();
    state.data_name = std::string(kova::data::file_name(state.data_path));
    f.set_pointer(kova::Pointer::Normal);
    f.set_caption(state.window_title + ":  " + state.data_name);
    // A font of fixed pitch, on which the alignment of the columns depends.
    f.set_text_font("ＭＳ ゴシック", 12);
    state.one_screen = false;
    int width = 10;
    for (const std::string& format : state.formats) width += static_cast<int>(format.size());
    // The same limits as in choose_page: 16 formats 5 wide make 90 and fit on one screen, 16
    // formats 6 wide make 106 and do not.
    if (d.variables <= 16 && width < 106) {
        state.one_screen = true;
        f.set_menu_enabled("DNE", false);
    }
    draw_list_page();
    if (!state.data_name.empty()) run_datafile_checker();
    list_command_loop();
}

}  // namespace kovaspec
