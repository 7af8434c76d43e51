/*
 * Runs a one-line chooser on the text screen and returns the number of the option picked. Buttons
 * and keys are turned into one key code, which steps the option, edits the typed number or
 * confirms. Stepping and typing both set c.current, and that is what Enter or the button takes.
 * The loop polls until a number from 0 to count is confirmed.
 */
#include "option_selector.h"

#include "forms.h"
#include "mask.h"
#include "number_text.h"
#include "question_dialogs.h"

#include <string>

namespace kova::data {

namespace {

constexpr int kOptionColumn = 40, kDigitsColumn = 35;

kova::Form& main_form() { return kova::form("MAINFORM"); }

void show_option(const OptionChoice& c)
{
    // A typed number can be 0 or beyond the list, so the index is checked before texts is read.
    if (c.current < 1 || static_cast<size_t>(c.current) > c.texts.size()) return;
    kova::Form& f = main_form();
    f.color(4, c.background);
    f.locate(kOptionColumn, c.row);
    f.print(kova::format_using("&                         &", c.texts[static_cast<size_t>(c.current - 1)]));
    f.color(0, c.background);
}

void step_option(OptionChoice& c, int by)
{
    // Steps wrap at both ends: with 5 options, 5 + 1 goes to 1 and 1 - 1 goes to 5. From 0, where
    // nothing is chosen, a step back also lands on 5.
    c.current = static_cast<int16_t>(c.current + by);
    if (c.current > c.count) c.current = 1;
    if (c.current < 1) c.current = c.count;
    show_option(c);
}

// The digits typed, and the option they name (the field stays blank when
// they name none).
void show_digits(OptionChoice& c)
{
    kova::Form& f = main_form();
    // A fourth digit starts the field again at "1", whichever key it was. The number thus stays at
    // 999 or less and fits the int16_t below.
    if (c.digits.size() > 3) c.digits = "1";
    f.locate(kDigitsColumn, c.row);
    f.print(std::string(5, ' '));
    f.locate(kDigitsColumn, c.row);
    f.print(c.digits);
    f.locate(kOptionColumn, c.row);
    f.print(std::string(38, ' '));
    c.current = c.digits.empty() ? 0 : static_cast<int16_t>(std::stoi(c.digits));
    if (c.current >= 1 && c.current <= c.count) show_option(c);
}

}  // namespace

int16_t choose_option(OptionChoice& c)
{
    kova::Form& f = main_form();
    editor_show_button3();
    f.control("BUTTON3").set_caption("↑");
    f.control("BUTTON2").set_caption("↓");
    f.control("BUTTON1").set_caption("実行");
    c.digits.clear();
    c.current = static_cast<int16_t>(c.current + 1);
    if (c.current > c.count) c.current = 1;
    f.color(6, c.background);
    f.locate(kOptionColumn, c.row + 2);
    f.print("矢印・数字キーで変更≫ 実行(Enter)");
    f.color(0, c.background);
    show_option(c);
    for (;;) {
        // The code is cleared just before the keyboard is polled, so a click made before this turn
        // is not taken for an answer.
        dialog.button_code = 0;
        std::string key = kova::inkey();
        const int16_t button = dialog.button_code;
        dialog.button_code = 0;
        char k = 0;
        // The buttons take the codes of Enter, down and up, so the branches below serve mouse and
        // keyboard alike.
        if (button == 1) k = 13;
        else if (button == 2) k = 31;
        else if (button == 3) k = 30;
        else if (key.size() == 1) k = key[0];
        else if (key.empty()) continue;
        if (k >= '0' && k <= '9') {
            c.digits += k;
            show_digits(c);
        } else if (k == 13) {
            // 0 is accepted and means no option. With 5 options, a typed 12 beeps, the field
            // changes to 5 and the loop goes on, so the user must confirm again.
            if (c.current >= 0 && c.current <= c.count) break;
            kova::beep();
            c.current = c.count;
            c.digits = std::to_string(c.count);
            show_digits(c);
        } else if (k == 8 || k == 16) {
            if (c.digits.empty()) continue;
            c.digits.pop_back();
            show_digits(c);
        } else if (k == 31 || k == 28) {
            step_option(c, 1);
        } else if (k == 30 || k == 29) {
            step_option(c, -1);
        } else {
            kova::beep();
        }
    }
    editor_hide_button3();
    c.answer = kova::text_form(static_cast<int>(c.current));
    f.locate(kDigitsColumn, c.row + 2);
    f.print(std::string(43, ' '));
    // Leaves the cursor on the row below the option for what the caller prints next.
    f.locate(0, c.row + 1);
    return c.current;
}

void print_title_lines(std::string_view wait_picture)
{
    kova::Form& f = main_form();
    f.color(7, 2);
    f.cls();
    f.draw_picture(wait_picture, 0, 0);
    f.color(4, 2);
}

}  // namespace kova::data
