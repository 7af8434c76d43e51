// kovastat: the start-up splash. It shows the season's picture and the
// text picture of the word KOVA, then checks the installed files one by one;
// at the first missing file it hands over to the installation check console
// (kovachek). The program menu waits for it, so it chains to the console
// with the argument "kovastat": the console then ends and the waiting menu
// goes on, instead of starting a second menu.
#pragma once

#include <cstdint>
#include <string>

namespace kova {
class Form;
}

namespace kovastat {

constexpr int kRunLengths = 279;

struct State {
    std::string label;               // the package label, caption of the error box
    std::string picture;             // the season's picture
    int16_t runs[kRunLengths + 1]{};  // the text picture's run lengths, from 1
};

extern State state;

kova::Form& main_form();

// The whole run; returns when every file is present.
void start_splash();
// The picture of the month (1 to 12).
std::string seasonal_picture(int month);
// Eight passes of the text picture in colours 0 to 7.
void draw_text_picture();
// The installed files one by one; false at the first missing one.
bool check_files();
// Chains to the console, or shows the error box when it is missing.
[[noreturn]] void hand_over();
// The box that ends the program after a fault.
[[noreturn]] void system_error();

}  // namespace kovastat
