// kovahint: the analysis guide. It shows one worked example of a study
// design at a time; the hint key adds the hint that names the suitable
// method, and pressed again it writes the suggested program's code into
// kova.kvb and chains to that program (to the installation check when the
// program is not installed). It ends by handing the user back to the menu.
//
// Flow: guide_start_up shows the first example and runs guide_loop, which
// never returns: every way out chains to another program or ends.
#pragma once

#include <cstdint>
#include <string>

namespace kovahint {

struct State {
    std::string label;        // package label, caption of the error box
    int16_t k = 0;            // the example on screen, 1 to 29
    std::string design[5];    // the current example's lines ("" when unused)
    std::string hint[6];
    int16_t program_code = 0; // of the suggested program
    bool hint_shown = false;  // BUTTON2 reads "解析実行" while the hint is shown
    int example_colour = 0;   // 0 normally, 1 while the hint is shown
    int16_t event_code = 0;   // 1 to 4 for BUTTON1 to BUTTON4
    bool help_requested = false;  // from the first help request on, failures in the loop are ignored
    uint64_t seed = 0x4b4f5641u;  // of the draw of the first example
};

extern State state;

void guide_start_up();
void choose_random_example();
void show_guide_screen();
void next_example();
void set_example_texts();
void show_example();
void clear_example_area();
void show_hint();
void run_suggested_program();
void open_guide_help();
[[noreturn]] void return_to_menu();
[[noreturn]] void guide_error_exit();
[[noreturn]] void guide_loop();

}  // namespace kovahint
