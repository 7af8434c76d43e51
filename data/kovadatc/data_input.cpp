// Data choice: the loop of the program's steps, the clipboard step that
// every choice begins with, the open dialog with the reader chosen by the
// file's name, and the summary with its file-name warnings.
#include "kovadatc.h"

#include "clipboard_table.h"
#include "data_file.h"
#include "file_choice.h"
#include "dialogs.h"
#include "file_names.h"
#include "files.h"
#include "forms.h"
#include "name_check_screen.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "read_failure.h"
#include "runtime_error.h"
#include "text.h"
#include "work_files.h"
#include "sheet_undo.h"

#include <string>

namespace kovadatc {

namespace {

namespace data = kova::data;

const char* const kClipboardName = "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ";

kova::Form& main_form() { return kova::form("MAINFORM"); }

Step decline_clipboard()
{
    state.data = data::DataSet{};
    kova::delete_if_exists(kova::work::kScratchText);
    clear_screen_with_picture();
    return Step::FileTypeHint;
}

// The box of a read failure, then the end without task files.
[[noreturn]] void read_failed(const data::DataFileResult& r, const std::string& path)
{
    end_with_read_failure(r.path.empty() ? path : r.path, data::read_failure_reason(r));
}

struct Warning {
    const char* mark;
    const char* text;
};

// The file-name warnings after the length warning, in their order.
const Warning kWarnings[] = {
    {"/", "ファイル名にスラッシュ記号が含まれています"},
    {"-", "ファイル名にダッシュ記号が含まれています"},
    {",", "ファイル名にカンマ記号が含まれています"},
    {"*", "ファイル名に＊記号が含まれています"},
    {"@", "ファイル名に＠記号が含まれています"},
    {"#", "ファイル名に＃記号が含まれています"},
    {"'", "ファイル名にアポストロフィ記号が含まれています"},
    {"\"", "ファイル名にダブルクォーテーション記号が含まれています"},
};

// The warnings about a file name that the analysis programs handle badly;
// they change nothing.
void warn_about_file_name(const std::string& name)
{
    const char* caption = "ファイル読込エラーの警告";
    auto warn = [&](const char* text) { kova::message_box(text, kova::Buttons::Ok, kova::Icon::Information, caption); };
    if (name.find(' ') != std::string::npos) warn("ファイル名にスペースが含まれています");
    if (kova::sjis_width(name) > 14) {
        kova::Form& f = main_form();
        f.locate(22, 16);
        f.print("ファイル名の文字長が14を超えています");
        kova::pause(300);
        f.locate(22, 16);
        f.print(std::string(38, ' '));
    }
    for (const Warning& w : kWarnings)
        if (name.find(w.mark) != std::string::npos) warn(w.text);
}

}  // namespace

void run_transform(Step step)
{
    for (;;) {
        try {
            switch (step) {
            case Step::Clipboard: step = clipboard_step(); break;
            case Step::FileTypeHint: step = show_file_type_hint(); break;
            case Step::OpenDialog: step = choose_data_file(); break;
            case Step::Checks: step = checks_after_loading(); break;
            case Step::NameCheck: step = check_names(); break;
            case Step::Sheet: step = enter_sheet(); break;
            }
        } catch (const kova::RunTimeError& e) {
            if (step == Step::Sheet) sheet_error_stop(e.number());
            if (step == Step::OpenDialog) end_with_read_failure(state.data_path, kova::error_text(e.number()));
            end_with_normal_pointer();
        }
    }
}

Step clipboard_step()
{
    state.sheet_menus_set = false;
    disable_sheet_menus();
    state.hand_over_requested = false;
    clear_screen_with_picture();
    // Without kova.kvb nothing is offered: the empty data set goes to the
    // checks, which end the program.
    if (!kova::file_exists(kova::work::kProgramCode)) return Step::Checks;
    state.menu_tag = "A";
    if (!kova::clipboard_has_text()) return Step::FileTypeHint;

    std::string text;
    data::TableShape shape;
    // A text that is no table is left on the clipboard as the user copied it.
    if (!data::read_clipboard_table(text, shape)) return decline_clipboard();

    state.data = data::DataSet{};
    state.data.variables = static_cast<int16_t>(shape.columns);
    state.data.samples = static_cast<int16_t>(shape.rows);
    state.data_name = kClipboardName;
    show_data_summary();
    data::dialog.question_text = "上のデータを解析に使用しますか ?";
    data::editor_ask_yes_no();
    // A table is offered once a run, whatever the answer.
    if (++state.clipboard_clears == 1) kova::clear_clipboard();
    if (data::dialog.editor_reply == "n") return decline_clipboard();

    clear_screen_with_picture();
    show_data_summary();
    state.data_path = kova::work::kScratchText;
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    data::parse_table_text(text, shape, state.data);
    state.data.path = kClipboardName;
    f.set_pointer(kova::Pointer::Normal);
    state.names_state = 0;
    clear_screen_with_picture();
    return Step::Checks;
}

Step show_file_type_hint()
{
    main_form().color(7, 2);
    data::show_file_type_hint();
    return Step::OpenDialog;
}

Step choose_data_file()
{
    std::string path = data::choose_data_file();
    if (path == kova::kCancelled) end_transform_program();
    return read_chosen_data_file(path);
}

Step read_chosen_data_file(const std::string& path)
{
    state.names_state = 0;
    state.data_path = path;
    data::DataSet d;
    main_form().set_pointer(kova::Pointer::Hourglass);
    data::DataFileRead read = data::read_data_file(path, d);
    main_form().set_pointer(kova::Pointer::Normal);
    const data::DataFileResult& r = read.result;
    const data::CsvReadInfo& info = read.csv;
    // A file that is neither kind brings the dialog back.
    if (r.error == data::DataFileError::not_a_data_file) return Step::OpenDialog;
    if (!r.ok()) read_failed(r, path);
    state.data = std::move(d);
    data::forget_changes(state.sheet.sheet);
    state.data_path = state.data.path;
    state.data_name = data::base_name(state.data_path);
    if (const std::string note = data::csv_read_message(info); !note.empty())
        message(note, kova::Buttons::Ok, kova::Icon::Exclamation);
    if (info.names_replaced) data::show_replaced_names_warning();
    if (info.names_doubtful) state.names_state = 1;
    return Step::Checks;
}

void show_data_summary()
{
    data::show_data_summary(state.data_name, state.data.variables, state.data.samples);
    if (state.data_name.empty() || state.data_name == kClipboardName) return;
    warn_about_file_name(std::string(data::file_name(state.data_name)));
}

}  // namespace kovadatc
