/*
 * Keeps one folder path in a work file between file dialogs: one function writes it, the other
 * reads it back and can use it up. Both swallow RunTimeError, so a failing file loses the
 * remembered folder but does not stop the caller.
 */
#include "last_folder.h"

#include "files.h"
#include "runtime_error.h"
#include "work_files.h"

namespace kova::data {

std::string last_folder(bool take)
{
    if (!kova::file_exists(kova::work::kLastFolder)) return {};
    std::string folder;
    try {
        kova::TextFile in(kova::work::kLastFolder, kova::FileMode::Input);
        if (!in.eof()) folder = in.read_line();
    } catch (const kova::RunTimeError&) {
        folder.clear();
    }
    if (take) {
        try {
            kova::delete_if_exists(kova::work::kLastFolder);
        } catch (const kova::RunTimeError&) {
        }
    }
    return folder;
}

void remember_data_folder(const std::string& path)
{
    // Only a full path names a folder to come back to.
    if (path.empty() || path[0] != '/') return;
    try {
        kova::TextFile out(kova::work::kLastFolder, kova::FileMode::Output);
        // The cut keeps the last slash: "/a/b.csv" gives "/a/", and "/b.csv" gives "/".
        out.write_line(path.substr(0, path.rfind('/') + 1));
        out.close();
    } catch (const kova::RunTimeError&) {
    }
}

}  // namespace kova::data
