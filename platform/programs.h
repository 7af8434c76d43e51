// Starting other programs. A program of the package is named as on the
// original platform ("kovadatc.exe") and found in the installation folder;
// the outside programs (the text viewer, the paint program, the PDF reader
// and the calculator) map to the desktop's own. The argument text reaches
// the program as one argument, never through a shell. A start that fails
// raises error 53 (dialogs.h has start_or_report, which shows the failure
// instead). An outside viewer started without waiting on a file gets a
// private copy of it, so the program may delete its file at once (see
// viewer_copy.h).
//
// "wavplay" names the system's WAV player (paplay or aplay).
// KOVA_TEXT_VIEWER, KOVA_IMAGE_VIEWER, KOVA_PDF_VIEWER, KOVA_CALCULATOR and
// KOVA_SOUND_PLAYER name the outside programs to use instead; with KOVA_TRACE set, every start
// is written to the transcript.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kova {

// Window display codes of a start: 0 hidden, 1 normal, 2 minimised,
// 3 maximised, 4 and 5 shown without activation (here, as every shown
// program, on top with the keyboard: the user works in it next), and
// kBeneath, shown under the windows already open without taking the
// keyboard (a program that comes back while one started just before holds
// the user's attention). The started program finds the code in
// KOVA_WINDOW_MODE.
enum WindowMode { kHide = 0, kNormal = 1, kBeneath = 6 };

// Starts the program. Without `wait`, returns at once; with it, returns when
// the program has ended, meanwhile calling the wait set below so that the
// caller's forms stay responsive.
void start_program(std::string_view name, std::string_view args = {}, int window_mode = kNormal, bool wait = false);

// Starts the program in place of the running one: the caller ends.
[[noreturn]] void chain_program(std::string_view name, std::string_view args = {}, int window_mode = kNormal);

// The wait that a waiting start calls until its program ends (the form
// layer sets its event loop): it runs the caller's events and blocks until
// one arrives or `fd` becomes readable, which it does when the started
// program ends (fd is -1 when the system cannot tell, and the wait then
// returns within a short time). Without one, the start blocks.
void set_wait_poll(std::function<void(int fd)> poll);

// What runs before a chain or an end replaces or ends the process.
void set_end_hook(std::function<void()> hook);

// Ends the program with code 0 after the end hook.
[[noreturn]] void end_program_now();

// The exit code of a program ended by an error it did not expect.
constexpr int kUnexpectedErrorExit = 70;
// Ends the program after an error that it did not expect (an exception that
// no error exit takes): the error's text goes to stderr and the transcript,
// and the program ends with kUnexpectedErrorExit. An exception that leaves
// main, or any other path to std::terminate, ends here too once
// set_command_line has run. A program's main catches its run-time errors
// where its error exit stands and passes any other exception here.
[[noreturn]] void end_on_unexpected_error(std::string_view what);

// The argument text the program was started with ("" when none).
std::string command_text();
// Called once by main with its arguments; also sets the ending of an
// exception that nothing catches (end_on_unexpected_error).
void set_command_line(int argc, char** argv);

// The executable that a name stands for: a program of the package in the
// installation folder, or the outside program for the original platform's
// viewers; "" when none is installed.
std::string program_path(std::string_view name);

}  // namespace kova
