// The file tools of the Tools menu: the data file check (the data list
// program on a chosen file) and the deletion of a data set, a CSV file or
// any other file that is not one of the package's own.
#include "menu.h"

#include "files.h"
#include "folders.h"
#include "forms.h"
#include "last_folder.h"
#include "programs.h"
#include "runtime_error.h"

#include <string>
#include <unistd.h>

namespace menu {

namespace {

const char* const kDeleteTitle = "消去するファイルの指定";

// How far a deletion got: 0 nothing (or a refused file), 1 the header but
// not the values file, 2 a single chosen file.
void report_delete_failure(int state_of_deletion, const std::string& path)
{
    std::string what = state_of_deletion == 0 ? "DOC file および TXT file" : state_of_deletion == 1 ? "TXT file" : path;
    message(what + " の消去に失敗しました", kova::Buttons::Ok, kova::Icon::Stop);
}

void deleted()
{
    try {
        kova::play_sound("kovaglas.wav");
    } catch (const kova::RunTimeError&) {
    }
}

bool ends_with_ci(const std::string& s, const std::string& suffix)
{
    if (s.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
    return true;
}

// The package's own files, which "All kinds of files" never deletes: the
// names of its kinds, and on this system the programs and libraries of the
// installation folder too (they carry no such names here).
bool protected_file(const std::string& path)
{
    for (const char* part : {"exe", "kmp", ".kvb", "wav", "WAV", "dll", "DLL", "EXE", "KMP", ".KVB", "kovahelp.pdf",
                             "KOVAHELP.pdf"})
        if (path.find(part) != std::string::npos) return true;
    bool installed = path.rfind(kova::install_folder() + "/", 0) == 0;
    return installed && (ends_with_ci(path, ".so") || ::access(path.c_str(), X_OK) == 0);
}

}  // namespace

void run_tool(int16_t tool)
{
    switch (tool) {
    case 1: check_data_file(); break;
    case 2: copy_data_file(); break;
    case 3: delete_data_set_files(); break;
    case 4: printer_location(); break;
    case 5: delete_csv_file(); break;
    case 6: delete_any_file(); break;
    default: break;
    }
}

void check_data_file()
{
    std::string folder = kova::data::last_folder(true);
    std::string path = kova::open_file_dialog("データ確認するファイルの指定", "ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)", folder + "*.csv");
    if (path == kova::kCancelled) return;
    kova::data::remember_data_folder(path);
    try {
        kova::start_program("kovaspec.exe", path, kova::kNormal, true);
    } catch (const kova::RunTimeError&) {
        // Without the data list program there is nothing to show.
    }
}

void delete_data_set_files()
{
    std::string path = kova::open_file_dialog(kDeleteTitle, "KOVAﾌｧｲﾙ(*.doc)", kova::data::last_folder(false) + "*.doc");
    if (path == kova::kCancelled) return;
    // Only a header file names a data set: any other name would take an
    // unrelated .txt file with it.
    if (!ends_with_ci(path, ".doc")) return report_delete_failure(0, path);
    std::string values = path.substr(0, path.size() - 3) + "txt";
    int how_far = 0;
    try {
        kova::delete_file(path);
        how_far = 1;
        kova::delete_file(values);
    } catch (const kova::RunTimeError&) {
        return report_delete_failure(how_far, path);
    }
    deleted();
}

void delete_csv_file()
{
    std::string path = kova::open_file_dialog(kDeleteTitle, "CSVﾌｧｲﾙ(*.csv)", kova::data::last_folder(false) + "*.csv");
    if (path == kova::kCancelled) return;
    try {
        kova::delete_file(path);
    } catch (const kova::RunTimeError&) {
        return report_delete_failure(2, path);
    }
    deleted();
}

void delete_any_file()
{
    std::string path = kova::open_file_dialog(kDeleteTitle, "全てのﾌｧｲﾙ(*.*)", kova::data::last_folder(false) + "*.*");
    if (path == kova::kCancelled) return;
    if (protected_file(path)) return report_delete_failure(2, path);
    try {
        kova::delete_file(path);
    } catch (const kova::RunTimeError&) {
        return report_delete_failure(2, path);
    }
    deleted();
}

}  // namespace menu
