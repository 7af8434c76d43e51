// The new file of a replacing write (TextFile's output that replaces the old
// file only when complete). It is made without a name where the folder's
// file system allows it, so that a write killed halfway leaves nothing
// behind; it gets a name of a fixed pattern only for the moment before it
// replaces the old file (or for the whole write where unnamed files are not
// supported). Files of that pattern whose writing process has gone are
// removed by remove_abandoned_files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kova {

// A temporary name beside `target` for files that replace it in more than
// one step (a data set pair written for the converter, then its CSV file):
// the name with an extension of three characters added ("BASE.doc") is
// removed by remove_abandoned_files once its writer has gone, as the
// replacing writes' own files are.
std::string temporary_base(const std::string& target);

// The file that a temporary name of these writes stands for ("dir/.a.csv~12~
// abcdef.kovatmp.csv" -> "dir/a.csv"); the path itself when it is no such name.
std::string replaced_by(const std::string& path);

// Opens the new file that is to replace `target` (a path, not a link), with
// the mode of the file it replaces, or for a new file with the mode any new
// file gets. Gives the descriptor, or -1 with errno; `temp` is the file's
// temporary name, empty while it has none.
int open_replacement(const std::string& target, std::string& temp);

// Gives the complete new file (written and synced) its temporary name when
// it has none yet, just before it replaces the old file. False with errno
// when that fails.
bool name_replacement(int fd, std::string& temp, const std::string& target);

// Drops a new file that is not kept: a named one is deleted (an unnamed one
// goes with its descriptor).
void drop_replacement(std::string& temp);

// Writes the first `size` bytes of the file open as `from` to `target` as
// a replacing TextFile writes its text (the old file replaced only by a
// complete new file on the disk), copied by the system where it can, with
// no pass through this process. `keep` is asked just before the new file
// replaces the old one: false drops it and gives false. Raises the run
// time's error of a failed read or write (a file shorter than `size` is a
// device I/O error), which leaves the old file as it was.
bool copy_replacing(int from, int64_t size, const std::string& target, const std::function<bool()>& keep);

}  // namespace kova
