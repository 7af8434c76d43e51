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
//   mouse move X Y             the pointer moves there, no button
//   edit CONTROL TEXT          the user replaces the text of an edit box
//                              ("\n" for a line end); its change event
//                              (EDIT1_CHANGE) follows
//   close                      the main window's close box
//   answer OK|CANCEL|YES|NO|ABORT|RETRY|IGNORE   the next message box
//   input TEXT | input-cancel  the next input box
//   file PATH | file-cancel    the next file dialog
//   print OK | print CANCEL    the next print dialog (OK: all pages offered)
//   print OK FROM TO           ... with the pages FROM to TO chosen
//                              ("print OK PAGES FROM TO" reads the same)
//   clipboard TEXT             puts TEXT on the clipboard ("\t" and "\n" escapes); taken
//                              also when the program looks at the clipboard
//
// "# ..." lines and empty lines are skipped. A line may start with a program
// name and a colon ("kovadatc: key ENTER"): only that program takes it, and
// another program waits for it to be taken. The position in the script is
// kept in KOVA_INPUT.pos, so one script drives a chain of programs.
//
// A script that runs out, or whose next line does not fit what the program
// asks, stops the program with a message and exit code 3: a test never hangs.
//
// The transcript (KOVA_TRACE, see trace.h) shows, among its lines:
//   < LINE                         the script line taken
//   form NAME "CAPTION"            at a wait for input, when anything of it
//     control BUTTON1 button "OK" [disabled]    changed: a shown form's
//     control RADIO1 radio "一" on|off          caption and its visible
//     control CHECK1 check "x" on|off           controls (FORM2.BUTTON1 on
//     control TEXT1 label "..."                 another form; "\n" for a
//     control EDIT1 edit 1234 bytes             line end)
//   screen NAME / NN|row / |colours ...         the text screen, when changed
//   menu-item MENU011 checked|unchecked|enabled|disabled   as it changes
//   edit EDIT1 text 1234 bytes     a program's text put into an edit box,
//     |line ...                    then the whole text, a line each
//   edit EDIT1 shown 1234 bytes | edit EDIT1 hidden    as an edit box shows or hides
//   event EDIT1_CHANGE             the handler of an event runs
//   draw NAME line c0 solid1: 10,10-200,10 ...       drawing on a form as it
//   draw NAME box c5 dot1: X1,Y1-X2,Y2               is made: colour index,
//   draw NAME fill c3 [border c0 solid1]: X1,Y1-X2,Y2   pen style and width;
//   draw NAME circle c0 solid1 r2 [filled]: X,Y X,Y ... the same operations in
//   draw NAME arc c0 solid1 r30 START-END: X,Y       a row share a line (16
//   draw NAME text c0 [turn1]: X,Y "TEXT"            at most); angles in
//   draw NAME font "NAME" SIZE [bold]                radians
//   draw NAME clear                a screen clear that removes drawing
//   draw FILE at X Y | picture FILE WxH   a picture drawn, a picture saved
//   print-dialog -> OK [pages F-T] | print-dialog -> CANCEL
//   printed page N of "DOCUMENT"   each page as it ends: its text lines
//     |line ...                    ("  |"), then its drawing ("  draw line
//     draw line c0 solid2 0.01in: 50,100-300,250    c0 ...: ..." as on a
//                                  form, in the units the job used)
//   msgbox / inputbox / open-dialog / save-dialog / start / start-wait /
//   chain / beep / sound / clipboard cleared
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

// One line of a script: the program that takes it ("" when any program may)
// and its input event.
struct Line {
    std::string program;
    Event event;
};

// The lines of a script text. A line that names a program but holds no
// input ends the parse with its message in `error` ("" when all is well).
std::vector<Line> parse(const std::string& text, std::string& error);

// The next event for this program. `wanted` lists the commands the program
// can take at this point; any other command is a mismatch.
Event next(const std::vector<std::string>& wanted, const std::string& waiting_for);

// True when the script's next line for this program is `command` (the line
// is not taken).
bool next_is(const std::string& command);
// True when the script's next line names this program ("kovacalc: idle")
// and is `command` (the line is not taken).
bool next_is_named(const std::string& command);

// Stops the program: the script does not fit what it does.
[[noreturn]] void fail(const std::string& message);

}  // namespace kova::script
