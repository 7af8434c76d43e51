// The installation folder (where the programs, the routine libraries and the
// installed pictures, sounds and help documents are) and the work folder
// (where the work files with fixed names live; every program makes it its
// working directory at start).
#pragma once

#include <string>

namespace kova {

// The folder of the running executable, without a trailing "/".
const std::string& install_folder();

// $KOVA_HOME when it is set; otherwise the installation folder when it is
// writable, else ~/.local/share/kova.
std::string work_folder();

// Makes the work folder (creating it when needed) the working directory.
void enter_work_folder();

// A folder for the window system's runtime files when the session names
// none: <parent>/runtime-<uid>, as the window system would choose it, when it
// is a real folder (no link) of this user (made private when it is not);
// else, as when another user made it first, a new private folder
// <parent>/runtime-<uid>-XXXXXX. "" when neither can be made.
std::string private_runtime_folder(const std::string& parent = "/tmp");

}  // namespace kova
