// After loading: the checks that decide between handing the data set over
// at once, asking first, checking doubtful names or starting again, and the
// writing of the task files that the caller reads (task_header.h).
#include "kovadatc.h"

#include "forms.h"
#include "name_check_screen.h"
#include "question_dialogs.h"
#include "read_failure.h"
#include "runtime_error.h"
#include "task_header.h"

#include <string>

namespace kovadatc {

namespace {

namespace data = kova::data;

kova::Form& main_form() { return kova::form("MAINFORM"); }

[[noreturn]] void hand_over()
{
    state.hand_over_requested = true;
    write_task_files();
}

// The data set is dropped and the user starts again at the clipboard.
Step start_again()
{
    state.data = data::DataSet{};
    return Step::Clipboard;
}

bool all_names_hold_var()
{
    for (const std::string& n : state.data.names)
        if (n.find("var") == std::string::npos) return false;
    return true;
}

// Writes the task files; on a failure neither file is left and the user is
// told why.
void write_task_header_and_values()
{
    const data::DataFileResult r = data::write_task_files(state.data, state.data_name);
    if (r.ok()) return;
    end_with_write_failure(r);
}

}  // namespace

Step checks_after_loading()
{
    data::DataSet& d = state.data;
    if (state.names_state != 1) {
        clear_screen_with_picture();
        show_data_summary();
    }
    // No data set without a variable or a sample is handed over (the empty
    // data set of a run without kova.kvb included).
    if (d.variables < 1 || d.samples < 1) end_with_normal_pointer();
    if (state.names_state == 1) {
        if (!all_names_hold_var()) return Step::NameCheck;
        // Names made by the program: the sheet opens at once.
        state.names_state = 0;
        return Step::Sheet;
    }
    if (state.printer.data_control != "1") hand_over();
    if (d.samples < 2 && d.variables < 2) end_with_normal_pointer();
    if (state.program_code == 2) hand_over();
    data::dialog.question_text = "数値変換またはサンプル制限を行いますか ?";
    data::editor_ask_yes_no_cancel();
    if (data::dialog.editor_reply == "s") return start_again();
    if (data::dialog.editor_reply == "n") hand_over();
    main_form().color(0, 14);
    return Step::Sheet;
}

Step check_names()
{
    data::DataSet& d = state.data;
    int16_t samples = d.samples;
    bool kept = data::run_name_check_screen(d, state.codes.arrow_command);
    kova::Form& f = main_form();
    if (kept) {
        if (samples >= 5) {
            f.color(0, 14);
            return Step::Sheet;
        }
        end_with_read_failure(state.data_path, "サンプル数が5未満のため、変数名を確認したデータは使用できません");
    }
    state.names_state = 5;
    f.color(0, 14);
    data::dialog.question_text = "変数名の数字をデータファイルに加えますか ?";
    data::editor_ask_yes_no();
    if (data::dialog.editor_reply == "n" || d.samples >= data::kMaxSamples) {
        clear_screen_with_picture();
        state.data = data::DataSet{};
        state.names_state = 0;
        return Step::FileTypeHint;
    }
    data::names_to_first_sample(d);
    state.names_state = 1;
    return Step::Checks;
}

void write_task_files()
{
    clear_screen_with_picture();
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    if (state.hand_over_requested) write_task_header_and_values();
    end_with_normal_pointer();
}

}  // namespace kovadatc
