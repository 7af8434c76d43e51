// The headless harness. With KOVA_INPUT naming a script, a program takes its
// input from the script instead of a person, one line per input event:
//
//   key ENTER | key ESC | key BS | key DEL | key RIGHT | key LEFT | key UP |
//   key DOWN | key x           one key ("key SPACE" for a blank)
//   type TEXT                  each character of TEXT as a key
//   line TEXT                  TEXT and Enter
//   idle                       one pass of the program's loop with no input
//   click CONTROL              a click on a control (FORM2.BUTTON1 on another form)
//   menu ITEM                  a menu item chosen
//   mouse left|right|middle|double X Y   a mouse button at a pixel position
//   close                      the main window's close box
//   answer OK|CANCEL|YES|NO|ABORT|RETRY|IGNORE   the next message box
//   input TEXT | input-cancel  the next input box
//   file PATH | file-cancel    the next file dialog
//   print OK | print CANCEL    the next print dialog
//   clipboard TEXT             puts TEXT on the clipboard ("\t" and "\n" escapes)
//
// "# ..." lines and empty lines are skipped. A line may start with a program
// name and a colon ("kovadatc: key ENTER"): only that program takes it, and
// another program waits for it to be taken. The position in the script is
// kept in KOVA_INPUT.pos, so one script drives a chain of programs.
//
// A script that runs out, or whose next line does not fit what the program
// asks, stops the program with a message and exit code 3: a test never hangs.
#pragma once

#include <string>
#include <vector>

namespace kova::script {

struct Event {
    std::string command;  // "key", "click", "answer", ...
    std::string arg;      // the rest of the line
    int line = 0;         // line number in the script, for messages
};

bool active();

// The next event for this program. `wanted` lists the commands the program
// can take at this point; any other command is a mismatch.
Event next(const std::vector<std::string>& wanted, const std::string& waiting_for);

// Stops the program: the script does not fit what it does.
[[noreturn]] void fail(const std::string& message);

}  // namespace kova::script
