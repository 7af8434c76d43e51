#include "kovatran.h"

#include "csv_file.h"
#include "data_set_files.h"
#include "dialogs.h"
#include "files.h"
#include "programs.h"
#include "replacement_file.h"
#include "write_failure.h"

#include <climits>

namespace kovatran {

void convert_to_csv()
{
    std::string header = kova::command_text();
    if (header.size() < 3 || !kova::file_exists(header)) return;
    kova::data::DataSet d;
    if (!kova::data::read_doc_header(header, d).ok()) return;
    // The values file and the CSV file: the header's path with "txt" and
    // "csv" in place of its last three characters.
    std::string base = header.substr(0, header.size() - 3);
    std::string values = base + "txt", csv = base + "csv";
    if (!kova::file_exists(values)) return;
    if (!kova::data::read_data_values(values, d).ok()) return;
    if (kova::file_exists(csv)) return;
    // No limit on the variable count: the converter writes them all. Names
    // are quoted where they need it, and a name beyond Shift-JIS makes the
    // file UTF-8, so every name is written; a write that fails is told,
    // naming the file and the reason, and leaves no CSV file.
    const kova::data::DataFileResult written = kova::data::write_csv_file(csv, d, INT_MAX);
    if (!written.ok()) {
        // A save that replaces its file hands over the pair under a
        // temporary name: the message names the file the user chose.
        kova::data::DataFileResult told = written;
        told.path = kova::replaced_by(told.path);
        kova::message_box("CSV ファイルを作成できませんでした" + kova::data::write_failure_lines(told),
                          kova::Buttons::Ok, kova::Icon::Stop, "KOVA");
        return;
    }
    kova::delete_if_exists(header);
    kova::delete_if_exists(values);
}

}  // namespace kovatran
