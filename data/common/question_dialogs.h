// The question dialogs and button helpers of the data programs (the data
// editor, the data transform program and the data input and edit utility).
// A question is asked in a strip at the bottom of the main form, with two
// or three of its buttons and letter keys as shortcuts. The dialogs take
// their question from `question_text` and leave the one-letter answer in
// `editor_reply`; the button handlers store the button's number in
// `button_code`, which the dialogs and the programs' screens poll.
#pragma once

#include <cstdint>
#include <string>

namespace kova::data {

struct DialogState {
    std::string question_text;  // "≫ " and the question after a dialog
    std::string editor_reply;   // "y", "n" or "s" (cancel)
    int16_t button_code = 0;    // 1 to 5: the button pressed; 0 none
    std::string text2_caption;  // what TEXT2 shows
    int16_t text2_shown = 0;    // 1 while TEXT2 is shown
    int16_t text1_shown = 0;    // 1 while the hint label TEXT1 is shown
    int16_t hint_row = 20;      // the remembered hint position
    int16_t hint_column = 10;
    // Where the question strip lies and how the dialogs clear it: the data
    // input and edit utility's strip is lower and leaves the text screen.
    int16_t strip_top = 377;
    int16_t question_y = 389;
    int clear_mode = 0;  // the cls mode after a question
};

extern DialogState dialog;

// The handlers BUTTON1_ON to BUTTON5_ON of the main form: each stores its
// button's number in `button_code`.
void bind_button_handlers();

void editor_ask_yes_no();
void editor_ask_yes_no_cancel();
void draw_question_strip();

void editor_show_button5();
void editor_show_button4();
void editor_show_button3();  // BUTTON3, BUTTON2, BUTTON1
void editor_show_button2();  // BUTTON2, BUTTON1
void editor_show_button1();
void editor_hide_button5();
void editor_hide_button4();
void editor_hide_button3();  // BUTTON3, BUTTON2, BUTTON1
void editor_hide_button2();  // BUTTON2, BUTTON1
void editor_hide_button1();

void show_text2_label();
// The hint label TEXT1: emptied and hidden when shown; shown empty at font
// size 12 when hidden (this also resets the remembered hint position).
void hide_text1_label();
void bind_text1_label();
// Hides TEXT2 when it is shown, else empties `text2_caption`.
void ui_helpers();

}  // namespace kova::data
