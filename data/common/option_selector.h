// The one-line chooser of the data programs: on a row of the text screen it
// shows one numbered option at a time (a variable's name in practice); the
// user steps with the arrow keys or the buttons "↑" and "↓", or types the
// number, and confirms with Enter or "実行". The file merges, the data
// editing menus and the splits of variables pick a variable with it. Also
// the first step of a new screen of the data programs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kova::data {

struct OptionChoice {
    int16_t count = 0;               // n: the options 1..n
    int16_t row = 0;                 // the text-screen row R of the option
    int16_t current = 0;             // k: the option shown; on entry the one before the first to show
    std::vector<std::string> texts;  // texts[k - 1]: the text of option k
    std::string digits;              // the digits typed so far
    std::string answer;              // the chosen k in the number form without its trailing blank
    int16_t background = 2;          // the screen's background colour (the wait picture's by default)
};

// Lets the user choose k from 0 (no option chosen) to n; leaves it in
// `answer` and returns it. The digits typed start empty at each call: the
// digits of an earlier choice would name a wrong option.
int16_t choose_option(OptionChoice& choice);

// Clears the text screen and the drawing with the wait picture drawn again
// (colour 7 on 2), then sets the title colour 4 for the lines that follow.
void print_title_lines(std::string_view wait_picture);

}  // namespace kova::data
