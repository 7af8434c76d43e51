// The data file copy of the Tools menu: a data set (header .doc and values
// .txt) is read and written under a new name; a CSV file is read, cleaned
// and written anew as a CSV file. The data set reader and writer also save
// the data editor's leftover working copy at start-up.
//
// The files are read and written by data/common, the data programs' own
// reader and writer, with the copy's differences in its CSV rules. New
// files are written whole before they replace old ones, so a copy onto the
// source itself, or a write that fails, never loses the data.
#include "menu.h"

#include "csv_file.h"
#include "data_set_files.h"
#include "dialogs.h"
#include "file_names.h"
#include "forms.h"
#include "last_folder.h"
#include "work_files.h"

#include <string>

namespace menu {

namespace {

namespace data = kova::data;

const char* const kCopyFailed = "コピーに失敗しました";
const char* const kDestinationTitle = "コピーする場所の指定";

// Refused: a name holds a character that the header cannot hold (told to
// the user); nothing is written.
enum class Saved { Yes, Cancelled, Failed, Refused };

void copy_failed() { message(kCopyFailed, kova::Buttons::Ok, kova::Icon::Information); }

// The copy's CSV reader: the names row must not be empty, names past it are
// "var" names, a names row of numbers is the first sample, and names and
// unnamed constant columns are kept as they are.
data::CsvReadRules copy_csv_rules()
{
    data::CsvReadRules rules;
    rules.names_row_required = true;
    rules.var_names_past_names_row = true;
    rules.numeric_names_row_is_data = true;
    rules.replace_forbidden_names = false;
    rules.drop_unnamed_constant_variables = false;
    return rules;
}

// Reads a data set with the hourglass pointer.
bool read_source(const std::string& path, data::DataSet& d)
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    bool ok = data::read_data_set(path, d).ok();
    f.set_pointer(kova::Pointer::Normal);
    return ok;
}

Saved save_data_set_copy(const data::DataSet& d, const std::string& initial)
{
    std::string chosen = kova::save_file_dialog(kDestinationTitle, "ﾃｷｽﾄ(*.doc)", initial);
    if (chosen == kova::kCancelled) return Saved::Cancelled;
    std::string header = data::header_path(chosen);
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const data::DataFileResult r = data::write_data_set_files(header, data::written_values_path(header), d);
    f.set_pointer(kova::Pointer::Normal);
    if (r.error == data::DataFileError::name_not_sjis) {
        message(data::name_not_sjis_message(r), kova::Buttons::Ok, kova::Icon::Stop);
        return Saved::Refused;
    }
    return r.ok() ? Saved::Yes : Saved::Failed;
}

void copy_csv_file(const std::string& path)
{
    data::DataSet d;
    data::CsvReadInfo info;
    if (!data::read_csv_file(path, d, copy_csv_rules(), &info).ok()) return copy_failed();
    std::string dest = kova::save_file_dialog(kDestinationTitle, "ﾃｷｽﾄ(*.csv)", path);
    if (dest == kova::kCancelled || dest == path) return copy_failed();
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    // The copy writes every variable the reader took.
    bool ok = data::write_csv_file(dest, d, data::kMaxVariables, info.encoding).ok();
    f.set_pointer(kova::Pointer::Normal);
    if (!ok) copy_failed();
}

}  // namespace

void copy_data_file()
{
    std::string folder = kova::data::last_folder(true);
    std::string path = kova::open_file_dialog("元データのファイルの指定", "ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)", folder + "*.csv");
    if (path == kova::kCancelled) return copy_failed();
    data::remember_data_folder(path);
    // A file name holding ".csv" in lower case is a CSV file; any other is
    // taken as a data set.
    data::FileKind kind = data::file_kind(path, false);
    if (kind == data::FileKind::csv || kind == data::FileKind::bad_csv) return copy_csv_file(path);
    data::DataSet d;
    if (!read_source(path, d)) return copy_failed();
    const Saved saved = save_data_set_copy(d, path);
    if (saved == Saved::Cancelled || saved == Saved::Failed) copy_failed();
}

void working_copy_question()
{
    state.working_copy = 0;
    if (message("データ編集中の一時ファイルがあります。データファイルとして保存しますか ?", kova::Buttons::YesNo,
                kova::Icon::Question) == kova::Answer::No) {
        delete_working_copy();
        return;
    }
    // The working copy is deleted only once it is saved: a cancelled dialog
    // or a failed write keeps it for the next start.
    data::DataSet d;
    if (!read_source(kova::work::kWorkingHeader, d)) return;
    switch (save_data_set_copy(d, data::last_folder(false) + "*.doc")) {
    case Saved::Yes: delete_working_copy(); break;
    case Saved::Failed: copy_failed(); break;
    case Saved::Cancelled:
    case Saved::Refused: break;
    }
}

}  // namespace menu
