// Beside the main screen: the help window (FORM2) and the File check, which
// lets the user pick any data file and has the data list program show it.
#include "frame.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "programs.h"
#include "work_files.h"

#include <string>

namespace frame {

namespace {

const char* const kLastFolderFile = kova::work::kLastFolder;

// The folder of a chosen path for the next dialog: an absolute path gives
// the path up to and including its last "/"; a relative one gives none.
std::string folder_of(const std::string& path)
{
    if (path.empty() || path[0] != '/') return {};
    return path.substr(0, path.rfind('/') + 1);
}

// The error exits of the File check close the open files first.
void back_to_event_loop_on_error()
{
    close_open_files();
    return_to_event_loop();
}

void on_to_data_list_on_error()
{
    close_open_files();
    run_data_list_program();
}

void run_data_list_program_step()
{
    set_error_exit(back_to_event_loop_on_error);
    kova::start_program("kovaspec.exe", state.checked_file, kova::kNormal, true);
    return_to_event_loop();
}

void check_data_file_step()
{
    hide_buttons_3_2_1();
    // A failure before the dialog goes straight on to the data list program.
    set_error_exit(on_to_data_list_on_error);
    state.checked_file.clear();
    state.last_folder.clear();
    if (kova::file_exists(kLastFolderFile)) {
        kova::TextFile in(kLastFolderFile, kova::FileMode::Input);
        state.last_folder = in.eof() ? std::string() : in.read_line();
        in.close();
        kova::delete_file(kLastFolderFile);
    }
    close_help_window();
    state.help_state = 0;
    std::string chosen =
        kova::open_file_dialog("データ確認するファイルの指定", "ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)", state.last_folder + "*.csv");
    if (chosen == kova::kCancelled) return_to_event_loop();
    state.checked_file = chosen;
    std::string folder = folder_of(chosen);
    if (!folder.empty()) {
        kova::TextFile out(kLastFolderFile, kova::FileMode::Output);
        out.write_line(folder);
        out.close();
    }
    run_data_list_program();
}

}  // namespace

void show_help_window()
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    kova::Form& help = kova::form("FORM2");
    help.show();
    state.help_window_open = true;
    help.set_caption(state.program_label + settings().short_title);
    help.cls(0);
    if (hooks().help_text) hooks().help_text(help);
    help.set_keep_on_top(true);
    f.bring_to_front();
    f.set_pointer(kova::Pointer::Normal);
}

void close_help_window()
{
    if (!state.help_window_open) return;
    kova::form("FORM2").set_keep_on_top(false);
    kova::unload_form("FORM2");
    state.help_window_open = false;
}

void check_data_file()
{
    // The main screen's error exit comes back with return_to_event_loop.
    if (!state.loop_error_exit) state.loop_error_exit = state.error_exit;
    transfer(check_data_file_step);
}

void run_data_list_program() { transfer(run_data_list_program_step); }

}  // namespace frame
