/*
 * Asks yes/no questions in a strip at the foot of the main form and shows or hides the buttons and
 * labels around them. A dialog captions its buttons, polls the keyboard and `button_code` until
 * one of them answers, stores the letter in `editor_reply`, then hides the buttons and calls cls.
 * The button handlers just write a number into `button_code`, so bind_button_handlers must have
 * run before a click can answer. Callers pass the question and the layout through the shared
 * `dialog` object.
 */
#include "question_dialogs.h"

#include "forms.h"

#include <string>

namespace kova::data {

DialogState dialog;

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

void show_button(int n)
{
    kova::Control b = main_form().control("BUTTON" + std::to_string(n));
    b.set_visible(true);
    b.set_font("ＭＳ Ｐゴシック", 12);
}

void hide_button(int n)
{
    kova::Control b = main_form().control("BUTTON" + std::to_string(n));
    b.set_caption("");
    b.set_visible(false);
}

void show_buttons_down_from(int n)
{
    for (int i = n; i >= 1; --i) show_button(i);
}

void hide_buttons_down_from(int n)
{
    for (int i = n; i >= 1; --i) hide_button(i);
}

// The question with its buttons; `yes`, `no` and `cancel` are the button
// numbers that answer (0: none). Returns the answer.
std::string ask(int yes, int no, int cancel)
{
    kova::Form& f = main_form();
    draw_question_strip();
    // The mark goes into `question_text` itself, so the caller must set the text anew for each
    // question; asking twice with the same text would show two marks.
    dialog.question_text = "≫ " + dialog.question_text;
    f.draw_text(40, dialog.question_y, dialog.question_text, 5);
    // Drops a click left over from before the question, which would otherwise answer it at once.
    dialog.button_code = 0;
    dialog.editor_reply.clear();
    for (;;) {
        std::string k = kova::inkey();
        int code = dialog.button_code;
        // The test for 0 is needed because `cancel` is 0 in the yes/no dialog: without it, no
        // click at all would match `cancel` and return "s".
        if (code != 0 && (code == yes || code == no || code == cancel)) {
            dialog.button_code = 0;
            return code == yes ? "y" : code == no ? "n" : "s";
        }
        dialog.button_code = 0;
        if (k == "Y" || k == "y") return "y";
        if (k == "N" || k == "n") return "n";
        if (cancel != 0 && k == std::string(1, char(27))) return "s";
    }
}

}  // namespace

void bind_button_handlers()
{
    // `n` is captured by value, so each handler keeps its own number after the loop has ended.
    for (int n = 1; n <= 5; ++n)
        kova::on_event("BUTTON" + std::to_string(n) + "_ON", [n] { dialog.button_code = static_cast<int16_t>(n); });
}

void draw_question_strip()
{
    kova::Form& f = main_form();
    const int top = dialog.strip_top;
    f.line(0, top, 646, top, 15);
    f.fill_box(0, top + 1, 646, top + 2, 0);
    f.fill_box(0, top + 2, 646, 457, 14, 14);
}

void editor_ask_yes_no_cancel()
{
    kova::Form& f = main_form();
    editor_show_button3();
    f.control("BUTTON1").set_caption("取消");
    f.control("BUTTON2").set_caption("No");
    f.control("BUTTON3").set_caption("Yes");
    // The numbers must match the captions above: BUTTON3 "Yes" gives "y", BUTTON2 "No" gives "n",
    // BUTTON1 "取消" gives "s".
    dialog.editor_reply = ask(3, 2, 1);
    editor_hide_button3();
    f.cls(0);
}

void editor_ask_yes_no()
{
    kova::Form& f = main_form();
    editor_show_button2();
    f.control("BUTTON1").set_caption("No");
    f.control("BUTTON2").set_caption("Yes");
    dialog.editor_reply = ask(2, 1, 0);
    editor_hide_button2();
    f.cls(dialog.clear_mode);
}

void editor_show_button5() { show_button(5); }
void editor_show_button4() { show_button(4); }
void editor_show_button3() { show_buttons_down_from(3); }
void editor_show_button2() { show_buttons_down_from(2); }
void editor_show_button1() { show_button(1); }
void editor_hide_button5() { hide_button(5); }
void editor_hide_button4() { hide_button(4); }
void editor_hide_button3() { hide_buttons_down_from(3); }
void editor_hide_button2() { hide_buttons_down_from(2); }
void editor_hide_button1() { hide_button(1); }

void show_text2_label()
{
    // While TEXT2 is shown, a changed `text2_caption` is not taken up; the label has to be hidden
    // first and then shown again.
    if (dialog.text2_shown != 0) return;
    dialog.text2_shown = 1;
    kova::Control t = main_form().control("TEXT2");
    t.set_visible(true);
    t.set_font("ＭＳ Ｐゴシック", 12);
    t.set_caption(dialog.text2_caption);
}

void hide_text1_label()
{
    if (dialog.text1_shown == 0) return;
    dialog.text1_shown = 0;
    kova::Control t = main_form().control("TEXT1");
    t.set_caption("");
    t.set_visible(false);
}

void bind_text1_label()
{
    dialog.hint_row = 20;
    dialog.hint_column = 10;
    if (dialog.text1_shown != 0) return;
    dialog.text1_shown = 1;
    kova::Control t = main_form().control("TEXT1");
    t.set_visible(true);
    t.set_font("ＭＳ Ｐゴシック", 12);
    t.set_caption("");
}

void ui_helpers()
{
    // Hiding keeps `text2_caption`, so show_text2_label can bring the same text back; a second
    // call in a row then empties it.
    if (dialog.text2_shown == 1) {
        dialog.text2_shown = 0;
        kova::Control t = main_form().control("TEXT2");
        t.set_caption("");
        t.set_visible(false);
    } else {
        dialog.text2_caption.clear();
    }
}

}  // namespace kova::data
