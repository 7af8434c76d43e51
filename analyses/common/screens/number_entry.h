// The number entry of a variable on the character-cell screen: a proposed
// number stepped by the arrow keys or the ↑ and ↓ buttons, or typed; the
// variable's name shown beside it; Enter or the execute button accepts a
// number from 1 to the upper bound. A typed digit replaces a number that the
// entry shows by itself (the proposal, a step, the bound after a refused
// Enter); the digits typed after it form the number. There is no cancel,
// unless a program gives Esc a step of its own. A program may restrict the
// numbers to eligible ones: typing and stepping then land on the next
// eligible number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace analyses {

// Where a program shows the entry, its help line and the name.
struct NumberEntrySettings {
    int entry_column = 30;
    int name_column = 35;
    const char* name_mask = "&                         &";  // 27 characters
    int name_color = 2;
    int help_column = 35;
    int help_row_offset = 2;  // below the prompt row
    const char* help_text = "矢印・数字キーで変更 ≫実行 (Enter)";
    int help_color = 6;
    int background = 14;  // the text background of the screen
    // Blanked on the help line's row when a number is accepted.
    int erase_column = 35;
    int erase_width = 43;
    // The row (below the prompt row) where the cursor is left.
    int cursor_row_offset = 1;
    int name_blanks = 39;       // blanked at the name column before a name
    bool draw_strip = true;     // the message strip drawn on entry
    bool clear_drawing = false; // the drawing cleared when a number is accepted
    // Only these numbers are reached (nullptr: every number). The entry
    // starts at the first eligible number; a typed text or a step goes on to
    // the next eligible number at or above it (below it for a step down),
    // wrapping round; the text always shows the number's digits.
    bool (*eligible)(int number) = nullptr;
    // With eligible numbers: why a number is not eligible (a short text:
    // "使用禁止(値5個未満か一定)"). A typed number that is passed over for the
    // next eligible one is then told on the help line ("13番は<why>→1番")
    // until the next key.
    const char* (*ineligible_reason)(int number) = nullptr;
    // With eligible numbers: the entry starts at the first eligible number
    // after the current one (wrapping round) in place of the first one.
    bool propose_next_eligible = false;
    // Backspace drops the first digit (else the last).
    bool drop_first_digit = false;
    // Esc: the program's step (never returns); nullptr: an unused key.
    void (*on_escape)() = nullptr;
    // The buttons ↑ ↓ 実行 終了 (BUTTON5, BUTTON4, BUTTON2, BUTTON1) in place
    // of 実行 ↓ ↑ (BUTTON1 to BUTTON3): 終了 and Esc give 0, and the
    // proposal after the last variable is 0.
    bool end_button = false;
};

struct NumberEntry {
    // The number proposed or last accepted, kept between calls: the next call
    // proposes the one after it. A caller lowers it by 1 to have the last
    // number proposed again.
    int16_t current = 0;
};

// Asks one number on `prompt_row` (the row of the caller's prompt); names[i-1]
// is variable i's name. Returns the accepted number; the cursor is left at
// column 0 of the row `cursor_row_offset` below the prompt.
int16_t enter_variable_number(NumberEntry& entry, const NumberEntrySettings& settings, int prompt_row,
                              int upper_bound, const std::vector<std::string>& names);

}  // namespace analyses
