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

}  // namespace kova
