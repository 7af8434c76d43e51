// The new file of a replacing write (TextFile's output that replaces the old
// file only when complete). It is made without a name where the folder's
// file system allows it, so that a write killed halfway leaves nothing
// behind; it gets a name of a fixed pattern only for the moment before it
// replaces the old file (or for the whole write where unnamed files are not
// supported). Files of that pattern whose writing process has gone are
// removed by remove_abandoned_files.
#pragma once

#include <string>

namespace kova {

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

}  // namespace kova
