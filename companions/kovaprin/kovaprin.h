// The result viewer: shows the result text of an analysis (kovatemp.tmp),
// lets the user edit it, save a copy, print it, hand it to the text file
// printer or run the analysis again, and returns to the program menu when a
// program code tells it that the menu started the analysis.
//
// Flow: start_up either ends the program or shows the text; command_loop
// then runs until a command ends the viewer (every ending chains or ends the
// process, so nothing returns into the loop).
#pragma once

#include "shown_text.h"

#include <cstdint>
#include <string>

namespace kova {
class Form;
class Control;
}

namespace kovaprin {

// Command flags that the menu items' handlers set.
struct Commands {
    bool end = false;        // MENU1
    bool save = false;       // MENU2
    bool run_again = false;  // MENU4
    bool print = false;      // MENU5
    bool hand_over = false;  // MENU0
};

struct State {
    int16_t program_code = 0;         // from kova.kvb; 0: the menu is not waiting for us
    companions::ShownText shown;      // kovatemp.tmp as last read or written
    bool window_shown = false;
    bool printed = false;             // the print dialog was shown once
    bool handed_over = false;         // no hand-over (done, or no text file printer)
    bool printer_started = false;     // the text file printer is up with the text
    Commands commands;
};

extern State state;

kova::Form& main_form();
kova::Control result_box();

// Start-up: returns when the text is shown; ends the program otherwise.
void start_up();
void command_loop();

void synchronise();
void save_copy();
void run_again();
void hand_over();
void print_results();
[[noreturn]] void end_sequence();
// The final step of the end sequence: back to the menu, or a plain end.
[[noreturn]] void chain_or_end();
bool mainform_queryclose();

}  // namespace kovaprin
