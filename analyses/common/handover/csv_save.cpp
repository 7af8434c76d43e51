#include "csv_save.h"

#include "csv_file.h"
#include "data_set_save.h"
#include "data_set_files.h"
#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "last_folder.h"
#include "save_name.h"

namespace analyses {

namespace {

// The chosen path, or "" when nothing is to be written.
std::string chosen_csv_name()
{
    const std::string folder = kova::data::last_folder(false);
    const std::string chosen = kova::save_file_dialog("KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存", "ﾃｷｽﾄ(*.csv)", folder + "*.csv");
    if (chosen == kova::kCancelled || chosen.empty()) return {};
    const std::string path = name_with_extension(chosen, ".csv");
    return may_replace({path}, frame::state.program_label) ? path : std::string();
}

}  // namespace

CsvSave save_csv_data(const std::vector<std::string>& names, int rows,
                      const std::function<void(int, std::string&)>& row)
{
    const frame::Step exit = frame::state.error_exit;
    frame::set_error_exit(frame::ask_restart);
    const std::string path = chosen_csv_name();
    frame::set_error_exit(exit);
    if (path.empty()) return CsvSave::NotChosen;
    const std::string names_row =
        kova::data::csv_names_row(names, kova::data::encoding_for(names, kova::data::TextEncoding::sjis));
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const kova::data::DataFileResult written = kova::data::write_sample_lines(path, names_row, rows, row);
    f.set_pointer(kova::Pointer::Normal);
    note_write_failure(written);
    return written.error == kova::data::DataFileError::none ? CsvSave::Written : CsvSave::Failed;
}

}  // namespace analyses
