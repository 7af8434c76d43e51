// Questions asked inside the main form: a message on the strip at the bottom
// and the answers as button captions, answered by a click or a letter key;
// the routines that show and hide the frame's buttons and the program's
// option controls; the small screen helpers.
#include "frame.h"

#include "forms.h"
#include "main_input.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace frame {

namespace {

// The numbers are the digits in the control names, so 2 stands for BUTTON2. Their order decides
// only which button appears first; captions are set separately by set_captions.
void show_buttons(std::initializer_list<int> numbers)
{
    for (int n : numbers) {
        kova::Control b = main_form().control("BUTTON" + std::to_string(n));
        b.set_visible(true);
        b.set_font("ＭＳ Ｐゴシック", 12);
    }
}

void hide_buttons(std::initializer_list<int> numbers)
{
    for (int n : numbers) {
        kova::Control b = main_form().control("BUTTON" + std::to_string(n));
        b.set_caption("");
        b.set_visible(false);
    }
}

// Captions go by position: the first to BUTTON1, the next to BUTTON2. {"No", "Yes"} therefore puts
// No on BUTTON1, and the key list given to poll_answer must follow the same order, or a click
// would give another button's answer.
void set_captions(std::initializer_list<const char*> captions)
{
    int n = 1;
    for (const char* c : captions) main_form().control("BUTTON" + std::to_string(n++)).set_caption(c);
}

// Shows the message after "≫ " on the strip; clears the stored event code.
void show_message(std::string_view message, bool strip_drawn = false)
{
    // A caller that has already drawn the strip passes strip_drawn, so it is not painted twice.
    if (settings().questions_draw_strip && !strip_drawn) draw_message_strip();
    state.message_text = "≫ " + std::string(message);
    kova::Form& f = main_form();
    f.set_draw_font("ＭＳ ゴシック", 12);
    f.draw_text(settings().message_x, settings().message_y, state.message_text, settings().message_color);
    state.event_code = 0;
}

// The end of every dialog: its buttons hidden and the strip cleared.
void end_dialog(std::initializer_list<int> buttons)
{
    // The buttons go first in every mode; the setting decides only how much of the form is wiped
    // with the message.
    hide_buttons(buttons);
    kova::Form& f = main_form();
    switch (settings().dialog_end) {
    case DialogEnd::Drawing: f.cls(5); break;
    case DialogEnd::TextAndDrawing: f.cls(0); break;
    case DialogEnd::Form: clear_form(); break;
    case DialogEnd::Band: f.fill_box(0, 400, 600, 457, 14); break;
    }
}

// Polls until `decide` finds an answer in a key, or in the key that a
// pressed button stands for (`buttons`, BUTTON1's first).
template <typename Decide>
std::string poll_answer(std::initializer_list<const char*> buttons, Decide decide)
{
    // An empty result from `decide` means the key is no answer, so polling goes on and the caller
    // never gets an empty reply. A click arrives as its button's key and passes the same test as
    // typing.
    for (;;) {
        std::string r = decide(key_or_button(buttons));
        if (!r.empty()) return r;
    }
}

}  // namespace

void draw_message_strip()
{
    kova::Form& f = main_form();
    // With the default top of 395 the line lies at y 395, colour 0 starts at 396 and colour 14
    // fills from 397 down to 457, which puts the default message row, 406, inside the strip.
    int top = settings().message_strip_top;
    f.line(0, top, 646, top, 15);
    f.fill_box(0, top + 1, 646, top + 2, 0);
    f.fill_box(0, top + 2, 646, 457, 14);
}

void ask_yes_no(std::string_view message)
{
    show_buttons_2_1();
    set_captions({"No", "Yes"});
    show_message(message);
    state.reply_text.clear();
    state.reply_text = poll_answer({"n", "y"}, [](const std::string& key) -> std::string {
        if (key == "Y" || key == "y") return "y";
        if (key == "N" || key == "n") return "n";
        // The flag is only read here, so it stays set for the next question unless the caller
        // clears it.
        if (state.escape_allowed && key == "\x1b") return key;
        return "";
    });
    end_dialog({2, 1});
}

void ask_paint_no_yes(std::string_view message)
{
    show_buttons_3_2_1();
    set_captions({"Paint", "No", "Yes"});
    // Without this hook BUTTON4 stays as it was, and the "c" in the key list below is ignored.
    auto colour = hooks().paint_colour;
    if (colour) {
        show_button4();
        colour(false);
    }
    show_message(message);
    state.reply_text.clear();
    state.reply_text = poll_answer({"p", "n", "y", "c"}, [colour](const std::string& key) -> std::string {
        if (key == "Y" || key == "y") return "y";
        if (key == "N" || key == "n") return "n";
        if (key == "P" || key == "p") return "p";
        // This answer has no button; it can only be typed.
        if (settings().paint_range_key && (key == "M" || key == "m")) return "m";
        // Changing the colour is not an answer: the empty string returned below keeps the question
        // open, so C can be pressed repeatedly before Y, N or P.
        if (colour && (key == "C" || key == "c")) colour(true);
        return "";
    });
    if (colour) hide_button4();
    end_dialog({3, 2, 1});
}

void ask_one_or_two(std::string_view message)
{
    show_buttons_2_1();
    set_captions({"２", "１"});
    show_message(message);
    state.choice_reply.clear();
    // The answer goes to choice_reply, leaving reply_text from an earlier question untouched.
    state.choice_reply = poll_answer({"2", "1"}, [](const std::string& key) -> std::string {
        if (key == "1") return "1";
        if (key == "2") return "2";
        if (settings().one_or_two_takes_esc && key == "\x1b") return "0";
        return "";
    });
    end_dialog({2, 1});
}

void wait_for_end_key(std::string_view message)
{
    draw_message_strip();
    show_button1();
    set_captions({settings().end_key_caption});
    const char* prompt = settings().end_key_prompt;
    show_message(prompt ? std::string_view(prompt) : message, true);
    state.reply_text.clear();
    // The count is taken before waiting, so only a later form event ends the wait: from 7, a
    // change to 8 does.
    int events = state.form_events;
    for (;;) {
        std::string key = kova::inkey();
        // Checked before the key: if both come in one pass, the event wins and reply_text stays
        // empty.
        if (state.form_events != events) {
            state.event_code = 0;
            break;
        }
        if (!key.empty()) {
            state.reply_text = key;
            break;
        }
    }
    end_dialog({1});
}

void show_buttons_3_2_1() { show_buttons({3, 2, 1}); }
void show_buttons_2_1() { show_buttons({2, 1}); }
void show_button1() { show_buttons({1}); }
void show_button4() { show_buttons({4}); }
void show_button5() { show_buttons({5}); }
void hide_buttons_3_2_1() { hide_buttons({3, 2, 1}); }
void hide_buttons_2_1() { hide_buttons({2, 1}); }
void hide_button1() { hide_buttons({1}); }
void hide_button4() { hide_buttons({4}); }
void hide_button5() { hide_buttons({5}); }

void show_option_controls()
{
    for (const char* name : settings().option_controls) {
        // The first null name ends the list; names after it are not reached.
        if (!name) break;
        kova::Control c = main_form().control(name);
        c.set_visible(true);
        c.set_font("ＭＳ Ｐゴシック", 12);
    }
}

void hide_option_controls()
{
    for (const char* name : settings().option_controls) {
        if (!name) break;
        main_form().control(name).set_visible(false);
    }
}

void clear_screen()
{
    main_form().color(4, 2);
    clear_form();
}

void clear_form()
{
    kova::Form& f = main_form();
    f.cls(0);
    // Clearing wipes the picture too, so it is drawn again until its name is emptied.
    if (!state.wait_picture.empty()) f.draw_picture(state.wait_picture, 0, 0);
}

void clear_and_skip_two_lines()
{
    clear_form();
    kova::Form& f = main_form();
    f.color(4, 2);
    f.print_line();
    f.print_line();
    // Colours 7 and 2 stay in force for whatever the caller prints next.
    f.color(7, 2);
}

// The row stops at 0: from row 1, going up two gives 0, not -1. The column always returns to 0.
void cursor_up_two() { main_form().locate(0, std::max(0, main_form().row() - 2)); }
void cursor_up_one() { main_form().locate(0, std::max(0, main_form().row() - 1)); }

void erase_previous_line()
{
    cursor_up_one();
    kova::Form& f = main_form();
    // The row is kept because printing moves the cursor. From row 5, the blanks go on row 4 and
    // the cursor ends at its start, ready for new text; from row 0, row 0 itself is blanked.
    int row = f.row();
    f.print(std::string(78, ' '));
    f.locate(0, row);
}

}  // namespace frame
