// The installation folder (where the programs, the routine libraries and the
// installed pictures, sounds and help documents are) and the work folder
// (where the work files with fixed names live; every program makes it its
// working directory at start).
#pragma once

#include <string>

namespace kova {

// The folder of the running executable, without a trailing "/".
const std::string& install_folder();

// $KOVA_HOME when it is set; otherwise the installation folder when this
// user may write it, else ~/.local/share/kova (the home folder from $HOME,
// else from the user database). Every program of the package takes this
// one rule, so programs that start each other share their work files.
std::string work_folder();

// The exit code of a program that found no work folder it could write.
constexpr int kNoWorkFolderExit = 73;

// Makes the work folder (creating it when needed) the working directory.
// Gives "" when the folder is ready, else the reason why not, naming the
// folder ("/x/kova: cannot create the folder: Permission denied").
std::string enter_work_folder();

// A folder for the window system's runtime files when the session names
// none: <parent>/runtime-<uid>, as the window system would choose it, when it
// is a real folder (no link) of this user (made private when it is not);
// else, as when another user made it first, a new private folder
// <parent>/runtime-<uid>-XXXXXX. "" when neither can be made.
std::string private_runtime_folder(const std::string& parent = "/tmp");

}  // namespace kova
