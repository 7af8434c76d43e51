// The samples of one category saved as a CSV data file: the names row,
// then one line a sample, values in the CSV number form (.25, 0, -3, -999),
// CR LF line ends; a failed write names the file and the reason. The file is written whole before it replaces an old one,
// and an old file is replaced only when the user agrees.
#include "kovacate.h"

#include "csv_file.h"
#include "data_set_files.h"
#include "data_set_save.h"
#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "number_text.h"
#include "save_name.h"
#include "work_files.h"

#include <string>

namespace kovacate {

namespace {

constexpr const char* kLastFolderFile = kova::work::kLastFolder;

// The folder the save dialog starts in: kovafile.kvb's first line, the
// file left as it is.
std::string last_folder()
{
    if (!kova::file_exists(kLastFolderFile)) return {};
    kova::TextFile in(kLastFolderFile, kova::FileMode::Input);
    std::string folder = in.eof() ? std::string() : in.read_line();
    in.close();
    return folder;
}

// Through the one CSV writer: the names quoted where they need it, and the
// file UTF-8 (with its mark) when a name needs more than Shift-JIS holds.
kova::data::DataFileResult write_split_file(const std::string& path, int first, int last)
{
    const std::string names_row =
        kova::data::csv_names_row(st.names, kova::data::encoding_for(st.names, kova::data::TextEncoding::sjis));
    return kova::data::write_sample_lines(path, names_row, last - first + 1, [first](int r, std::string& line) {
        for (int c = 1; c <= st.variables; ++c) {
            if (c > 1) line += ',';
            line += kova::csv_form(st.sorted_rows(first + r - 1, c));
        }
    });
}

}  // namespace

bool save_split_file(int j)
{
    frame::set_error_exit(frame::ask_restart);
    const std::string chosen =
        kova::save_file_dialog("KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存", "ﾃｷｽﾄ(*.csv)", last_folder() + "*.csv");
    frame::set_error_exit(frame::on_system_error);
    analyses::note_write_failure({});
    if (chosen == kova::kCancelled || chosen.empty()) return false;
    const std::string path = analyses::name_with_extension(chosen, ".csv");
    if (!analyses::may_replace({path}, frame::state.program_label)) return false;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const kova::data::DataFileResult written =
        write_split_file(path, static_cast<int>(st.class_counts(j - 1)) + 1, static_cast<int>(st.class_counts(j)));
    f.set_pointer(kova::Pointer::Normal);
    analyses::note_write_failure(written);
    return written.ok();
}

}  // namespace kovacate
