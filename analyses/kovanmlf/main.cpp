// kovanmlf: the settings it gives the frame, its main screen with three
// option groups, and the data set through the data transform program.
#include "kovanmlf.h"
#include "report.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "programs.h"

#include <string>

namespace kovanmlf {

State st;

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovanmlf.exe",
    .option_controls = {"TEXT1", "RADIO1", "RADIO2", "TEXT2", "RADIO3", "RADIO4", "TEXT3", "RADIO5", "RADIO6"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"RADIO3", 2, 1}, {"RADIO4", 2, 2}, {"RADIO5", 3, 1},
                        {"RADIO6", 3, 2}},
    .main_strip_top = 376,
    .message_strip_top = 392,
    .questions_draw_strip = true,
    .restart_question = "このプログラムを最初から行いますか",
    .method_title = "Multiple Logistic Regression Analysis",
    .empty_choice = frame::EmptyChoice::AskRestart,
    .barred_name_text = "使用不可",
};

void reset_options()
{
    split_option() = 2;
    elimination_option() = 2;
    print_option() = 2;
}

constexpr frame::Hooks kHooks{
    .reset_state = reset_options,
    .main_loop = show_option_values,
    .prepare_selection = prepare_logistic_selection,
    .accept_selection = finish_logistic_selection,
};

// The data set: too few data ask for another file or lead to the
// discriminant offer; then the caption, the masks and the groups.
[[noreturn]] void acquire_data()
{
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    frame::clear_screen();
    frame::run_data_transform();
    kova::data::DataSet& d = frame::state.data;
    if (d.variables < 3 || d.samples < 18) {
        const kova::Answer a = kova::message_box("データ数が少ないため計算できません。別のファイルで行いますか",
                                                 kova::Buttons::YesNo, kova::Icon::Stop,
                                                 frame::state.program_label);
        if (a == kova::Answer::Yes) {
            d = kova::data::DataSet{};
            frame::reset_main_screen();
        }
        offer_discriminant_analysis("データ数が少ないためロジスティックモデルを計算できません");
    }
    frame::main_form().color(0, 14);
    frame::set_caption_from_data_file();
    st.value_masks = build_value_masks(d);
    frame::set_error_exit(frame::on_system_error);
    make_two_groups();
}

}  // namespace

int16_t& split_option() { return frame::state.option[1]; }
int16_t& elimination_option() { return frame::state.option[2]; }
int16_t& print_option() { return frame::state.option[3]; }

void show_option_values()
{
    for (;;) {
        frame::state.key.clear();
        frame::state.event_code = 0;
        for (int16_t* option : {&split_option(), &elimination_option(), &print_option()})
            if (*option > 2) *option = 1;
        kova::Form& f = frame::main_form();
        for (int i = 1; i <= 6; ++i) {
            const int16_t value = frame::state.option[(i + 1) / 2];
            f.control("RADIO" + std::to_string(i)).set_value(value == 2 - i % 2);
        }
        bool redraw = false;
        while (!redraw) {
            const frame::MainInput in = frame::wait_main_input();
            switch (in.event) {
            case frame::MainEvent::FileCheck: frame::run_data_list_program();
            case frame::MainEvent::Run: acquire_data();
            case frame::MainEvent::Option: redraw = true; break;
            case frame::MainEvent::Key:
                if (in.key.size() == 1 && in.key[0] >= '1' && in.key[0] <= '3') {
                    ++frame::state.option[in.key[0] - '0'];
                    redraw = true;
                } else if (in.key == "\r") {
                    acquire_data();
                }
                break;
            }
        }
    }
}

}  // namespace kovanmlf

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kovanmlf::kSettings, kovanmlf::kHooks);
}
