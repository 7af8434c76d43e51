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
// A folder that other users may write into (one not owned by this user, or
// writable by its group or by others without the sticky bit) is not used:
// the per-user folder takes its place, also for the programs this one
// starts (KOVA_HOME is set to it), and work_folder_note() says why.
std::string enter_work_folder();

// Why the work folder is not the one the rules named ("" when it is).
const std::string& work_folder_note();

// The per-user work folder, ~/.local/share/kova.
std::string per_user_work_folder();

// ---- One chain of programs a work folder ----------------------------------
// The work files have fixed names, so two runs in one folder would mix their
// data: the first program started in a work folder holds it (a lock of the
// kernel on the folder's kova.lck, which dies with its holders, so a killed
// run never blocks), and hands the hold on to the programs of the package it
// starts or chains to; the folder is free again when the last of them ends.

// The exit code of a program refused because another run holds its folder.
constexpr int kWorkFolderInUseExit = 75;
// The environment variable that hands the hold on: the descriptor's number.
inline constexpr const char kWorkHoldVariable[] = "KOVA_WORK_HOLD";

// Takes the hold of the work folder (the working directory), or the one
// handed on by the program that started this one. Gives "" when held, else
// the reason, naming the folder; `in_use` tells that another run holds it.
std::string hold_work_folder(bool* in_use = nullptr);

// The descriptor of the hold (-1 when this program holds none).
int work_folder_hold();

// A folder for the window system's runtime files when the session names
// none: <parent>/runtime-<uid>, as the window system would choose it, when it
// is a real folder (no link) of this user (made private when it is not);
// else, as when another user made it first, a new private folder
// <parent>/runtime-<uid>-XXXXXX. "" when neither can be made.
std::string private_runtime_folder(const std::string& parent = "/tmp");

}  // namespace kova
