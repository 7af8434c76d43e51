// The main screen: its initial state, the three main buttons and the
// program's option controls, and the frame's own event loop.
#include "frame.h"
#include "main_input.h"

#include "forms.h"

#include <string>

namespace frame {

namespace {

void draw_main_strip()
{
    int top = settings().main_strip_top;
    if (top < 0) {
        draw_message_strip();
        return;
    }
    kova::Form& f = main_form();
    f.line(0, top, 646, top, 15);
    f.fill_box(0, top + 1, 646, top + 2, 0);
    f.fill_box(0, top + 2, 646, 457, 14);
}

Step main_loop() { return hooks().main_loop ? hooks().main_loop : run_event_loop; }

// Back on the main screen an earlier error has been dealt with: the error
// exit in force takes the next one again.
void reset_main_screen_step()
{
    set_error_exit(state.error_exit);
    if (hooks().reset_state) hooks().reset_state();
    clear_screen();
    state.help_state = 0;
    draw_main_strip();
    show_buttons_3_2_1();
    set_main_button_captions();
    show_option_controls();
    transfer(main_loop());
}

void return_to_event_loop_step()
{
    // The File check changed the error exit: the main screen's comes back.
    set_error_exit(state.loop_error_exit ? state.loop_error_exit : state.error_exit);
    state.loop_error_exit = nullptr;
    show_buttons_3_2_1();
    set_main_button_captions();
    state.event_code = 0;
    transfer(main_loop());
}

bool has_help_window() { return settings().short_title[0] != '\0'; }

// The display of the options: the radio button of each option's value is
// checked, a check box when its option is 1, the help button while the help
// window is wanted.
void show_options()
{
    for (const OptionHandler& h : settings().option_handlers) {
        if (!h.control) break;
        int16_t v = h.option == 0 ? state.help_state : state.option[h.option];
        main_form().control(h.control).set_value(h.value == 0 ? v == 1 : v == h.value);
    }
}

// The help window follows the help state. True when it was opened now.
bool follow_help_state()
{
    if (!has_help_window()) return false;
    if (state.help_state == 1) {
        if (state.help_window_open) return false;
        show_help_window();
        return true;
    }
    close_help_window();
    return false;
}

// One pass of the loop normalises and shows the options, then polls until
// an event or a key calls for another pass or leaves the loop.
bool event_loop_poll()
{
    for (;;) {
        const MainInput in = wait_main_input();
        if (in.event == MainEvent::FileCheck) check_data_file();
        if (in.event == MainEvent::Option) return true;
        const std::string key = in.event == MainEvent::Run ? keys::kEnter : in.key;
        state.key = key;
        if ((key == "H" || key == "h") && has_help_window()) ++state.help_state;
        else if (key == "1") ++state.option[1];
        else if (key == "2") ++state.option[2];
        else if (key == "\r") return false;
        else continue;
        return true;
    }
}

void run_event_loop_step()
{
    kova::Form& f = main_form();
    do {
        f.set_pointer(kova::Pointer::Hourglass);
        if (state.option[1] > settings().option1_values) state.option[1] = 1;
        state.event_code = 0;
        if (state.option[2] > 1) state.option[2] = 0;
        state.key.clear();
        if (state.help_state > 1) state.help_state = 0;
        show_options();
        if (!follow_help_state()) f.set_pointer(kova::Pointer::Normal);
    } while (event_loop_poll());
    // Enter or the execute button: the method's data acquisition.
    hide_option_controls();
    hide_buttons_3_2_1();
    clear_screen();
    close_help_window();
    if (hooks().acquire_data) transfer(hooks().acquire_data);
    reset_main_screen();
}

}  // namespace

void set_main_button_captions()
{
    kova::Form& f = main_form();
    f.control("BUTTON2").set_caption("実行");
    f.control("BUTTON1").set_caption("終了");
    f.control("BUTTON3").set_caption("File確認");
}

void reset_main_screen() { transfer(reset_main_screen_step); }
void return_to_event_loop() { transfer(return_to_event_loop_step); }
void run_event_loop() { transfer(run_event_loop_step); }

}  // namespace frame
