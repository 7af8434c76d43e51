// The main screen: the two options (one or two data files, unpaired or
// paired), the help window, and the program's own loop, which starts a run
// or ends the program.
#include "kovaprof.h"

#include "forms.h"
#include "frame.h"
#include "main_input.h"

#include <string>

namespace kovaprof {

State st;

std::vector<std::string>& variable_names() { return frame::state.data.names; }

namespace {

// Both options are returned as references into the frame's 1-based option array, so an increment
// in the key loop changes the frame's own state.
int16_t& file_count_option() { return frame::state.option[1]; }
int16_t& pairing_option() { return frame::state.option[2]; }

kova::Form& form() { return frame::main_form(); }

void set_radio_pair(const char* first, const char* second, int value)
{
    form().control(first).set_value(value == 1);
    form().control(second).set_value(value == 2);
}

const char* const kHelpLines[] = {
    "　　この解析は、例えば男女(２群)の20年間の", "　平均死亡率から得られる季節変動のパターン",
    "　が、①同じなのか、同じ場合には②どの季節", "　間に有意差があるのか、また③男女間に有意",
    "　な差があるのかを検定する",                 "　　２群のデータが対応している場合と対応し",
    "　ていない場合の２種類について計算できる",   "　　データファイルが１つの場合には、①ある",
    "　特定変数の値で、あるいは②特定サンプル番", "　号の上下で２群に分けて解析し、データファ",
    "　イルが２つの場合にはファイルの変数配列が", "　同一でなければならない",
};

// H opens the help window, or closes it when it is open.
void show_profile_help()
{
    if (frame::state.help_window_open) {
        frame::close_help_window();
        return;
    }
    // Opening the window also blanks row 20, where the hint about the H key was printed.
    frame::show_help_window();
    form().locate(0, 20);
    form().print(std::string(79, ' '));
}

// Puts away the main screen's controls and the help window before the first file is asked for.
// Neither acquisition returns, so the two-file call is reached only when file_mode is 2.
[[noreturn]] void start_run()
{
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    frame::clear_screen();
    frame::close_help_window();
    frame::set_error_exit(frame::on_system_error);
    st.file_mode = file_count_option() == 1 ? 1 : 2;
    if (st.file_mode == 1) acquire_one_file();
    acquire_two_files();
}

// Handles one input per turn. A choice that changes the screen or starts a run leaves through a
// procedure that does not return; H and unknown keys just wait for the next input.
[[noreturn]] void run_profile_event_loop()
{
    for (;;) {
        frame::state.event_code = 0;
        const frame::MainInput in = frame::wait_main_input();
        if (in.event == frame::MainEvent::FileCheck) frame::check_data_file();
        if (in.event == frame::MainEvent::Option) reset_profile_options();
        // The run event is treated as the Enter key, so both start a run at the end of the loop.
        const std::string key = in.event == frame::MainEvent::Run ? std::string("\r") : in.key;
        if (key == "H" || key == "h") {
            show_profile_help();
            continue;
        }
        if (key == "1" || key == "2") {
            // The step may raise an option to 3; reset_profile_options_step turns that back into
            // 1, so repeated presses go 1, 2, 1.
            ++(key == "1" ? file_count_option() : pairing_option());
            reset_profile_options();
        }
        if (key == "\x1b") {
            frame::hide_option_controls();
            frame::hide_buttons_3_2_1();
            frame::end_program();
        }
        if (key == "\r") start_run();
    }
}

void reset_profile_options_step()
{
    // The wrap must come before the radio buttons are set, since a value of 3 would leave both
    // buttons of a pair off.
    if (file_count_option() > 2) file_count_option() = 1;
    if (pairing_option() > 2) pairing_option() = 1;
    frame::state.event_code = 0;
    frame::state.key.clear();
    set_radio_pair("RADIO1", "RADIO2", file_count_option());
    set_radio_pair("RADIO3", "RADIO4", pairing_option());
    // The hint is printed on the first pass only; later option changes come through here with
    // hint_due already cleared.
    if (st.hint_due) {
        st.hint_due = false;
        form().locate(62, 20);
        form().color(7, 14);
        form().print("説明はHｷｰを押す");
        form().color(0, 14);
    }
    run_profile_event_loop();
}

}  // namespace

// The main screen is shown once a run: two data files, unpaired.
void reset_profile_state()
{
    file_count_option() = 2;
    pairing_option() = 1;
    st.hint_due = true;
}

void reset_profile_options() { frame::transfer(reset_profile_options_step); }

void write_profile_help(kova::Form& form2)
{
    form2.color(2, 15);
    form2.print_line("プロフィール分析");
    form2.color(0, 15);
    for (const char* line : kHelpLines) form2.print_line(line);
}

}  // namespace kovaprof
