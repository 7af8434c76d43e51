// The utility's questions in the strip at the bottom of its main form, the
// press-any-key wait, the optional controls and the form's event handlers.
#include "kovaedit.h"

#include "forms.h"
#include "question_dialogs.h"

namespace kovaedit {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

const char kEsc[] = "\x1b";
const char kEnter[] = "\r";

}  // namespace

void bind_handlers()
{
    kova::data::bind_button_handlers();
    // The radio handlers only record the pick in state.option_value. The loops in wait_for_any_key
    // and choose_direction act on it and set it back to 0, the value for no pick pending.
    kova::on_event("RADIO1_ON", [] { state.option_value = 1; });
    kova::on_event("RADIO2_ON", [] { state.option_value = 2; });
    bind_mouse_traps();
    // The close box ends the program at once, without a question and
    // without saving.
    kova::on_close("MAINFORM_QUERYCLOSE", [] { return false; });
}

// Clears the shared button code on both sides of inkey, so `button` holds just a press recorded
// during this call and no press is reported twice. An empty key with button 0 means nothing
// happened.
std::string poll_key(int16_t& button)
{
    kova::data::dialog.button_code = 0;
    std::string key = kova::inkey();
    button = kova::data::dialog.button_code;
    kova::data::dialog.button_code = 0;
    return key;
}

void draw_prompt_strip() { kova::data::draw_question_strip(); }

// The question goes in and the reply comes out through the shared dialog record, so the text must
// be set before the call.
std::string ask_yes_no(const std::string& question)
{
    kova::data::dialog.question_text = question;
    kova::data::editor_ask_yes_no();
    return kova::data::dialog.editor_reply;
}

void wait_for_any_key()
{
    kova::Form& f = main_form();
    draw_prompt_strip();
    f.draw_text(40, 406, "≫ いずれかのキーを押して下さい", 5);
    kova::data::editor_show_button1();
    f.control("BUTTON1").set_caption("続行");
    for (;;) {
        int16_t button = 0;
        std::string key = poll_key(button);
        // A radio pick ends the wait as well, so a value left over in option_value would end it on
        // the first pass.
        if (button != 0 || !key.empty() || state.option_value != 0) break;
    }
    state.option_value = 0;
    kova::data::editor_hide_button1();
    f.cls(5);
}

int16_t ask_one_or_two(const std::string& question)
{
    kova::Form& f = main_form();
    kova::data::editor_show_button2();
    // The numbering runs crosswise: BUTTON2 carries the first option and BUTTON1 the second, which
    // the tests in the loop mirror.
    f.control("BUTTON2").set_caption("１");
    f.control("BUTTON1").set_caption("２");
    draw_prompt_strip();
    f.draw_text(40, 406, "≫ " + question, 5);
    // Starts at -1 because 0 is already a valid reply, the one for Esc. Other keys leave it
    // negative and the loop goes on.
    int16_t reply = -1;
    while (reply < 0) {
        int16_t button = 0;
        const std::string key = poll_key(button);
        if (button == 2 || key == "1") reply = 1;
        else if (button == 1 || key == "2") reply = 2;
        else if (key == "\x1b") reply = 0;
    }
    kova::data::editor_hide_button2();
    f.cls(5);
    return reply;
}

int16_t choose_direction(const char* first, const char* second, int16_t start)
{
    kova::Form& f = main_form();
    f.line(0, 385, 646, 385, 15);
    f.fill_box(0, 386, 646, 387, 0);
    f.fill_box(0, 387, 646, 457, 14);
    show_option_controls();
    int16_t direction = start;
    kova::data::editor_show_button2();
    f.control("BUTTON2").set_caption("実行");
    f.control("BUTTON1").set_caption("終了");
    f.control("TEXT1").set_caption("変換方法");
    f.control("RADIO1").set_caption(first);
    f.control("RADIO2").set_caption(second);
    std::string key;
    // Drops a pick made earlier, which would otherwise override `start` on the first pass.
    state.option_value = 0;
    // 0 matches neither direction, so the first pass sets both radio buttons.
    int16_t shown = 0;
    for (;;) {
        // Key "1" steps the choice on: from 1 to 2, then from 2 to 3, which wraps to 1 here.
        if (direction > 2) direction = 1;
        if (direction != shown) {
            f.control("RADIO1").set_value(direction == 1);
            f.control("RADIO2").set_value(direction == 2);
            shown = direction;
        }
        int16_t button = 0;
        key = poll_key(button);
        if (state.option_value != 0) {
            direction = state.option_value;
            state.option_value = 0;
            // A radio pick takes precedence; a key or button from the same poll is discarded.
            continue;
        }
        // Buttons are turned into their keys, so the exit test and the return value need to look
        // at `key` alone.
        if (button == 1) key = kEsc;
        if (button == 2) key = kEnter;
        if (key == "1") ++direction;
        if (key == kEsc || key == kEnter) break;
    }
    hide_option_controls();
    kova::data::editor_hide_button2();
    return key == kEsc ? 0 : direction;
}

void show_in_result_box(const std::string& text)
{
    kova::Form& f = main_form();
    f.color(0, 14);
    f.cls();
    kova::Control box = f.control("EDIT1");
    box.set_text(text);
    box.set_font("ＭＳ ゴシック", 12);
    box.set_visible(true);
    // Blocks until the user goes on; only then is the box emptied and hidden.
    wait_for_any_key();
    box.set_text("");
    box.set_visible(false);
    f.color(7, 2);
}

void show_option_controls()
{
    kova::Form& f = main_form();
    for (const char* name : {"RADIO1", "RADIO2", "TEXT1"}) {
        kova::Control c = f.control(name);
        c.set_visible(true);
        c.set_font("ＭＳ Ｐゴシック", 12);
    }
}

void hide_option_controls()
{
    kova::Form& f = main_form();
    for (const char* name : {"RADIO1", "RADIO2", "TEXT1"}) {
        kova::Control c = f.control(name);
        // Captions are emptied here, so a caller must set them again each time it shows the
        // controls.
        c.set_caption("");
        c.set_visible(false);
    }
}

}  // namespace kovaedit
