// The main screen with its two option groups, and the acquisition of the
// data: one data file to be split, or two data files.
#include "kovamlth.h"

#include "dialogs.h"
#include "files.h"
#include "frame.h"
#include "main_input.h"
#include "handed_over_data.h"
#include "programs.h"

#include <string>

namespace kovamlth {

State st;

namespace {

int16_t& data_file_count() { return frame::state.option[1]; }
int16_t& split_method() { return frame::state.option[2]; }

kova::Form& form() { return frame::main_form(); }

void set_split_group_visible(bool on)
{
    for (const char* name : {"TEXT2", "RADIO3", "RADIO4"}) {
        kova::Control c = form().control(name);
        c.set_visible(on);
        if (on) c.set_font("ＭＳ Ｐゴシック", 12);
    }
    st.split_group_shown = on;
}

void set_radio_pair(const char* first, const char* second, int value)
{
    form().control(first).set_value(value == 1);
    form().control(second).set_value(value == 2);
}

// The main screen's loop: false when it is left with Enter, true for
// another pass of the options.
bool poll_main_screen()
{
    const int events = frame::state.form_events;
    for (;;) {
        const std::string key = kova::inkey();
        const frame::Button button = frame::take_button();
        if (button == frame::Button::End) {
            frame::state.key = frame::keys::kEscape;
            return false;
        }
        if (button == frame::Button::FileCheck) frame::check_data_file();
        if (button == frame::Button::Run) {
            frame::state.key = frame::keys::kEnter;
            return false;
        }
        if (frame::state.form_events != events) return true;
        if (key == "1") {
            ++data_file_count();
            return true;
        }
        if (key == "2" && data_file_count() == 1) {
            ++split_method();
            return true;
        }
        if (key == "\r") {
            frame::state.key = key;
            return false;
        }
    }
}

}  // namespace

void reset_options()
{
    data_file_count() = 1;
    split_method() = 2;
    if (st.split_group_shown) set_split_group_visible(false);
}

void refresh_input_options()
{
    do {
        frame::state.key.clear();
        if (data_file_count() > 2) data_file_count() = 1;
        frame::state.event_code = 0;
        if (split_method() > 2) split_method() = 1;
        set_radio_pair("RADIO1", "RADIO2", data_file_count());
        if (data_file_count() == 1 && !st.split_group_shown) set_split_group_visible(true);
        if (data_file_count() == 2 && st.split_group_shown) set_split_group_visible(false);
        if (data_file_count() == 1) set_radio_pair("RADIO3", "RADIO4", split_method());
    } while (poll_main_screen());
    st.class_variable = 0;
    if (st.split_group_shown) set_split_group_visible(false);
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    if (frame::state.key == "\x1b") frame::end_program();
    frame::clear_screen();
    if (data_file_count() == 2) acquire_two_files();
    acquire_two_groups();
}

void acquire_two_groups()
{
    kova::Form& f = form();
    frame::run_data_transform();
    st.data_path1 = frame::state.data.path;
    f.color(1, 14);
    f.cls(0);
    f.print_line();
    f.print_line("２群間の有意差検定（多重比較）");
    f.color(0, 14);
    f.print_line();
    f.print_line("  ファイル名：    " + st.data_path1);
    f.print_line();
    frame::set_caption_from_data_file();
    f.print_line();
    if (split_method() == 1) split_by_sample_number();
    choose_classifying_variable();
}

void acquire_two_files()
{
    kova::Form& f = form();
    frame::wait_for_end_key("第１のファイルを入力して下さい");
    frame::clear_screen();
    frame::run_data_transform();
    st.data_path1 = frame::state.data.path;
    const int16_t variables1 = frame::state.data.variables;
    const std::vector<std::string> names = frame::state.data.names;
    analyses::take_handed_over_data(st.group_matrix1);
    st.acquired_size1 = st.group_matrix1.samples;
    f.print_line();
    f.print_line("    第１のファイル名：  " + st.data_path1);
    frame::set_caption_from_data_file();

    frame::wait_for_end_key("第２のファイルを入力して下さい");
    frame::clear_screen();
    frame::run_data_transform();
    st.data_path2 = frame::state.data.path;
    if (frame::state.data.variables != variables1) {
        f.locate(0, 8);
        f.print_line("      第２のファイルの変数の数が異なっています");
        kova::message_box("解析を続けることができません", kova::Buttons::Ok, kova::Icon::Question,
                          frame::state.program_label);
        frame::ask_restart();
    }
    analyses::take_handed_over_data(st.group_matrix2);
    st.acquired_size2 = st.group_matrix2.samples;
    // The selection lists the first file's names; variables are matched by
    // position.
    frame::state.data.names = names;
    write_two_group_header();
}

}  // namespace kovamlth
