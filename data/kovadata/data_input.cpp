// Data input: the loop of the data editor's steps, the clipboard table
// import that every data input begins with, and the open dialog with the
// reader chosen by the file's name.
#include "kovadata.h"

#include "clipboard_table.h"
#include "csv_file.h"
#include "data_file.h"
#include "file_choice.h"
#include "data_set_files.h"
#include "dialogs.h"
#include "file_names.h"
#include "files.h"
#include "forms.h"
#include "last_folder.h"
#include "missing.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "read_failure.h"
#include "runtime_error.h"
#include "work_files.h"
#include "sheet_undo.h"

#include <string>

namespace kovadata {

namespace {

namespace data = kova::data;

const char* const kClipboardName = "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ";

kova::Form& main_form() { return kova::form("MAINFORM"); }

Step reject_clipboard_text()
{
    state.data = data::DataSet{};
    kova::delete_if_exists(kova::work::kScratchText);
    editor_clear_screen();
    return Step::FileTypeHint;
}

// The accepted table as the data set, named var 1, var 2, ...
void take_clipboard_table(const std::string& text, const data::TableShape& shape)
{
    data::parse_table_text(text, shape, state.data);
    state.data.path = kClipboardName;
}

// A file that cannot be read: its box, then the dialog again.
Step read_failed(const std::string& path, const std::string& reason)
{
    main_form().set_pointer(kova::Pointer::Normal);
    message(data::read_failure_text(path, reason), kova::Buttons::Ok, kova::Icon::Stop);
    state.data = data::DataSet{};
    return Step::OpenDialog;
}


}  // namespace

std::string var_name(int j) { return "var" + kova::text_form(j); }

kova::Answer message(const std::string& text, kova::Buttons buttons, kova::Icon icon)
{
    return kova::message_box(text, buttons, icon, state.label);
}

void run_data_editor(Step step)
{
    for (;;) {
        try {
            switch (step) {
            case Step::DataInput: step = import_clipboard_table(); break;
            case Step::FileTypeHint: step = show_file_type_hint(); break;
            case Step::OpenDialog: step = open_data_file(); break;
            case Step::NewDataSet: step = new_data_set(); break;
            case Step::Confirm: step = confirm_start_editing(); break;
            case Step::NameCheck: step = check_csv_name_line(); break;
            case Step::Prepare: step = prepare_loaded_data(); break;
            case Step::Sheet: step = show_data_sheet(); break;
            }
        } catch (const kova::RunTimeError& e) {
            // Reading a chosen file: its box and the dialog again. An
            // error on the sheet is shown and the editor ends leaving the
            // working copy for the menu to offer; other steps leave.
            if (step == Step::OpenDialog) {
                step = read_failed("", kova::error_text(e.number()));
            } else if (step == Step::Sheet) {
                on_editor_error(e.number());
            } else {
                leave_data_editor(step == Step::DataInput || step == Step::FileTypeHint || step == Step::NewDataSet ? 3 : 1);
            }
        }
    }
}

Step import_clipboard_table()
{
    state.sheet_layout_ready = 0;
    disable_sheet_menus();
    state.start_editing = 0;
    editor_clear_screen();
    if (!kova::file_exists(kova::work::kProgramCode)) {
        state.return_code = 0;
        return Step::Confirm;
    }
    {
        kova::TextFile in(kova::work::kProgramCode, kova::FileMode::Input);
        state.return_code = kova::to_int16(kova::val(in.read_field()));
    }
    if (!kova::clipboard_has_text()) return Step::FileTypeHint;

    std::string text;
    data::TableShape shape;
    // A text that is no table is left on the clipboard as the user copied it.
    if (!data::read_clipboard_table(text, shape)) return reject_clipboard_text();

    state.data.variables = static_cast<int16_t>(shape.columns);
    state.data.samples = static_cast<int16_t>(shape.rows);
    state.data_base_name = kClipboardName;
    show_file_summary();
    kova::data::dialog.question_text = "上のデータをKOVA用Datafileとして編集しますか ?";
    kova::data::editor_ask_yes_no();
    state.clipboard_origin = 0;
    // A table is offered once, whatever the answer.
    kova::clear_clipboard();
    if (kova::data::dialog.editor_reply == "n") return reject_clipboard_text();

    editor_clear_screen();
    show_file_summary();
    state.clipboard_origin = 1;
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    take_clipboard_table(text, shape);
    f.set_pointer(kova::Pointer::Normal);
    state.loaded_from_csv = 0;
    state.csv_encoding = kova::data::TextEncoding::utf8;
    state.names_check = 0;
    editor_clear_screen();
    return Step::Confirm;
}

Step show_file_type_hint()
{
    data::show_file_type_hint();
    return Step::OpenDialog;
}

Step open_data_file()
{
    std::string path = data::choose_data_file();
    if (path == kova::kCancelled) return Step::NewDataSet;
    return read_data_file(path);
}

namespace {

// The reader chosen by the file's name; the data set on success.
Step read_chosen_file(const std::string& path)
{
    state.loaded_from_csv = 0;
    state.csv_encoding = kova::data::TextEncoding::utf8;
    state.names_check = 0;
    data::DataSet d;
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    data::DataFileRead read = data::read_data_file(path, d);
    f.set_pointer(kova::Pointer::Normal);
    const data::DataFileResult& r = read.result;
    if (!r.ok()) return read_failed(r.path.empty() ? path : r.path, data::read_failure_reason(r));
    state.loaded_from_csv = read.loaded_from_csv ? 1 : 0;
    const data::CsvReadInfo& info = read.csv;
    // A CSV saves in the encoding it was read in; a data set pair, typed
    // data and a clipboard table save as UTF-8, which every tool reads.
    if (read.loaded_from_csv) state.csv_encoding = info.encoding;
    if (const std::string note = data::csv_read_message(info); !note.empty())
        message(note, kova::Buttons::Ok, kova::Icon::Exclamation);
    state.data = std::move(d);
    data::forget_changes(state.sheet);
    state.data_base_name = data::base_name(state.data.path);
    if (info.names_replaced) data::show_replaced_names_warning();
    if (info.names_doubtful) state.names_check = 1;
    return Step::Confirm;
}

}  // namespace

Step read_data_file(const std::string& path)
{
    try {
        return read_chosen_file(path);
    } catch (const kova::RunTimeError& e) {
        return read_failed(path, kova::error_text(e.number()));
    }
}

}  // namespace kovadata
