// Saving the data set: overwrite, save under a name (data set pair, CSV or
// fixed-width export by the chosen extension), a new data set without
// saving, the temporary save of the working copy, and the error stop of the
// sheet. A completed save ends the editor; a failed one says so, with the
// reason, and returns to the sheet with the data and the working copy as they were, so that the
// user can save elsewhere.
#include "kovadata.h"

#include "csv_file.h"
#include "data_set_files.h"
#include "file_names.h"
#include "fixed_width.h"
#include "forms.h"
#include "last_folder.h"
#include "number_text.h"
#include "read_failure.h"
#include "runtime_error.h"
#include "write_failure.h"

#include <string>

namespace kovadata {

namespace {

namespace data = kova::data;

kova::Form& main_form() { return kova::form("MAINFORM"); }

enum class Saved { done, failed, again };

Saved report_save_failure(const std::string& detail = {})
{
    main_form().set_pointer(kova::Pointer::Normal);
    message("データファイルの保存に失敗しました" + detail, kova::Buttons::Ok, kova::Icon::Stop);
    return Saved::failed;
}

// The failure with its file and its reason (a folder that may not be
// written, a full disk, ...).
Saved report_save_failure(const data::DataFileResult& r)
{
    return report_save_failure("\n" + r.path + "\n" + data::write_failure_reason(r));
}

// The CSV file. A spreadsheet's 256 variables refuse the form (the dialog
// again); a file that another program holds asks to retry.
Saved write_csv(const std::string& path)
{
    for (;;) {
        if (data::held_by_another_program(path)) {
            main_form().set_pointer(kova::Pointer::Normal);
            message("EXCELなど別のプログラムが同名ファイルを使用しています", kova::Buttons::Ok, kova::Icon::Exclamation);
            if (message("再試行の場合はExcel終了後「再試行」を、上書保存しない場合は「キャンセル」を押して下さい",
                        kova::Buttons::RetryCancel, kova::Icon::Information) != kova::Answer::Retry)
                return report_save_failure();
            continue;
        }
        data::DataFileResult r = data::write_csv_file(path, state.data, data::kMaxCsvVariables, state.csv_encoding);
        if (r.ok()) return Saved::done;
        if (r.error == data::DataFileError::too_many_variables) {
            main_form().set_pointer(kova::Pointer::Normal);
            message("変数が多いためExcel用ﾌｧｲﾙを作成できません", kova::Buttons::Ok, kova::Icon::Stop);
            message("KOVA(*.doc)ﾌｧｲﾙとして保存できます", kova::Buttons::Ok, kova::Icon::Stop);
            return Saved::again;
        }
        return report_save_failure(r);
    }
}

// A name that the pair cannot hold is refused with its character; the
// save dialog opens again.
Saved write_pair(const std::string& base)
{
    const data::DataFileResult r = data::write_data_set(base, state.data);
    if (r.ok()) return Saved::done;
    if (r.error != data::DataFileError::name_not_sjis) return report_save_failure(r);
    main_form().set_pointer(kova::Pointer::Normal);
    message(data::name_not_sjis_message(r), kova::Buttons::Ok, kova::Icon::Stop);
    return Saved::again;
}

Saved write_fixed_width(const std::string& chosen)
{
    data::DataFileResult r = data::write_fixed_width_file(chosen, state.data);
    if (r.ok()) return Saved::done;
    if (r.error == data::DataFileError::line_too_wide) {
        main_form().set_pointer(kova::Pointer::Normal);
        message("変数が多いため固定長ﾌｧｲﾙを作成できません", kova::Buttons::Ok, kova::Icon::Stop);
        return Saved::again;
    }
    return report_save_failure(r);
}

// After a completed save the editor ends through its error stop, which
// deletes the work files and returns to the menu or the utility.
[[noreturn]] void finish_save() { stop_on_system_error(); }

}  // namespace

Step save_dispatch(int16_t command)
{
    kova::Form& f = main_form();
    disable_sheet_menus();
    f.set_pointer(kova::Pointer::Normal);
    key_help_text();
    hide_arrow_label();
    state.sheet_layout_ready = 0;
    stop_mouse_traps();
    if (state.data_base_name == "tempo") return save_data_file();
    if (command == 1) {
        // The CSV file read, as it is named (A.CSV stays A.CSV: file names
        // are case-sensitive here).
        const std::string& read = state.data.path;
        const std::string csv = data::base_name(read) == state.data_base_name ? read : state.data_base_name + ".csv";
        Saved s = state.loaded_from_csv == 1 ? write_csv(csv) : write_pair(state.data_base_name);
        if (s == Saved::done) finish_save();
        if (s == Saved::again) return save_data_file();
        return Step::Sheet;
    }
    if (command == 6) {
        state.data = data::DataSet{};
        f.color(7, 2);
        f.cls();
        return Step::DataInput;
    }
    return save_data_file();
}

Step save_data_file()
{
    kova::Form& f = main_form();
    for (;;) {
        const std::string folder = data::last_folder(false);
        const std::string proposed = folder + (state.data_base_name == "tempo" ? "tempo.csv" : "*.csv");
        const std::string chosen = kova::save_file_dialog(
            "KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存", "ｶﾝﾏ区切ﾌｧｲﾙ(*.csv);KOVA(*.doc);固定長ﾌｧｲﾙ(*.dat)", proposed);
        if (chosen == kova::kCancelled) {
            // The CSV flag stays: an overwrite still goes to the file read.
            f.color(0, 14);
            return Step::Sheet;
        }
        f.set_pointer(kova::Pointer::Hourglass);
        const std::string ext = chosen.size() >= 4 ? chosen.substr(chosen.size() - 4) : "";
        const std::string base = data::base_name(chosen);
        Saved s;
        if (ext == ".csv" || ext == ".CSV") {
            s = write_csv(chosen);
        } else if (ext == ".dat" || ext == ".DAT") {
            s = write_fixed_width(chosen);
        } else if (ext == ".doc" || ext == ".DOC") {
            s = write_pair(base);
        } else {
            // The dialog gives a bare name the chosen type's extension: what
            // comes here has another one, and the message names those that
            // a save takes.
            f.set_pointer(kova::Pointer::Normal);
            message("拡張子(.csv .doc .dat)の記入漏れ！　再度保存ﾌｧｲﾙ名を記入して下さい", kova::Buttons::Ok,
                    kova::Icon::Stop);
            continue;
        }
        if (s == Saved::done) {
            state.data_base_name = base;
            state.loaded_from_csv = 0;
            finish_save();
        }
        if (s == Saved::failed) return Step::Sheet;
    }
}

Outcome temporary_save()
{
    kova::Form& f = main_form();
    key_help_text();
    data::DataFileResult r = data::write_working_copy(state.data);
    f.set_pointer(kova::Pointer::Normal);
    // The working copy is written as a pair: a failure leaves the previous
    // one, and the data stay on the sheet.
    if (!r.ok())
        message("一時保存に失敗しました（前回の一時ファイルはそのまま残っています）\n" + r.path + "\n" +
                    data::write_failure_reason(r),
                kova::Buttons::Ok, kova::Icon::Stop);
    return std::nullopt;
}

void on_editor_error(int number)
{
    try {
        main_form().set_pointer(kova::Pointer::Normal);
        message(data::run_time_error_text(number) + "\n一時ファイル (kvtempo.doc, kvtempo.txt) は残してあります",
                kova::Buttons::Ok, kova::Icon::Stop);
        key_help_text();
    } catch (const kova::RunTimeError&) {
    }
    leave_data_editor(3);
}

}  // namespace kovadata
