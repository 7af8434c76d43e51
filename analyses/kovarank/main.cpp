// kovarank: the settings it gives the frame, the main screen's option display
// and its command loop.
#include "kovarank.h"

#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "work_files.h"

namespace kovarank {

State st;

int16_t& input_method() { return frame::state.option[1]; }
int16_t& partial_option() { return frame::state.option[2]; }

namespace {

void reset_options()
{
    input_method() = 1;
    partial_option() = 2;
}

constexpr frame::Settings kSettings{
    .program_file = "kovarank.exe",
    .extra_required = {"kovabrek.kmp"},
    .extra_deletions_at_end = {kova::work::kGraphPicture},
    .option_controls = {"RADIO1", "RADIO2", "TEXT1", "RADIO3", "RADIO4", "TEXT2"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"RADIO3", 2, 1}, {"RADIO4", 2, 2}},
    .option1_values = 2,
    .end_key_caption = frame::kContinueKeyCaption,
    .document_name = "RANK-data",
    .print_title = "Spearman's rank correlation coefficient",
    .print_title_with_data_file = true,
    .method_title = "Spearman rank correlation coefficient",
    .selection_heading = "使用する変数の確認 <0:未使用 1:使用>",
    .barred_state_text = "使用不可",
    .selection_bounds_gap = frame::kNoGapAfterHeading,
};

void set_start_colour() { analyses::set_start_colour(st.colour); }

constexpr frame::Hooks kHooks{
    .method_start_up = set_start_colour,
    .reset_state = reset_options,
    .main_loop = show_rank_options,
    .prepare_selection = bar_unusable_variables,
    .accept_selection = take_rank_selection,
    .paint_colour = paint_colour,
};

}  // namespace

void show_rank_options()
{
    for (int i = 1; i <= 2; ++i)
        if (frame::state.option[i] > 2) frame::state.option[i] = 1;
    frame::state.key.clear();
    frame::state.event_code = 0;
    kova::Form& f = frame::main_form();
    f.control("RADIO1").set_value(input_method() == 1);
    f.control("RADIO2").set_value(input_method() == 2);
    f.control("RADIO3").set_value(partial_option() == 1);
    f.control("RADIO4").set_value(partial_option() == 2);
    frame::transfer(rank_main_loop);
}

void rank_main_loop()
{
    for (;;) {
        const frame::MainInput in = frame::wait_main_input();
        switch (in.event) {
        case frame::MainEvent::FileCheck: frame::check_data_file();
        case frame::MainEvent::Run: break;
        case frame::MainEvent::Option: show_rank_options();
        case frame::MainEvent::Key: break;
        }
        if (in.event == frame::MainEvent::Run || in.key == "\r") break;
        if (in.key == "1") ++input_method();
        else if (in.key == "2") ++partial_option();
        else continue;
        show_rank_options();
    }
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    frame::clear_screen();
    if (input_method() == 2) partial_option() = 2;  // keyboard pairs never take the matrix path
    frame::set_error_exit(frame::on_system_error);
    if (input_method() == 1) {
        st.data_source = 1;
        acquire_data_file();
    }
    st.data_source = 2;
    enter_pairs_by_keyboard();
}

}  // namespace kovarank

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kovarank::kSettings, kovarank::kHooks);
}
