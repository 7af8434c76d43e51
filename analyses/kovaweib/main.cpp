// kovaweib: Weibull survival analysis.
#include "kovaweib.h"

#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "programs.h"
#include "work_files.h"

namespace kovaweib {

State st;

int16_t print_option() { return frame::state.option[1]; }

namespace {

kova::Form& form() { return frame::main_form(); }

// The print option shown by the radio buttons: a value above 2 comes round
// to 1.
void normalise_print_option()
{
    int16_t& option = frame::state.option[1];
    if (option > 2) option = 1;
    form().control("RADIO1").set_value(option == 1);
    form().control("RADIO2").set_value(option != 1);
}

// The main screen starts with the data not listed.
void reset_print_option() { frame::state.option[1] = 2; }

}  // namespace

// The main screen: "終了" or Esc ends the program, "File確認" checks a data
// file, "実行" or Enter takes a data set; the key "1" steps the print option.
void run_weibull_event_loop()
{
    normalise_print_option();
    frame::state.event_code = 0;
    for (;;) {
        const frame::MainInput in = frame::wait_main_input();
        if (in.event == frame::MainEvent::FileCheck) frame::check_data_file();
        if (in.event == frame::MainEvent::Option) frame::transfer(run_weibull_event_loop);
        const std::string key = in.event == frame::MainEvent::Run ? frame::keys::kEnter : in.key;
        if (key == "1") {
            ++frame::state.option[1];
            frame::transfer(run_weibull_event_loop);
        }
        if (key != "\r" && key != "\x1b") continue;
        frame::hide_buttons_3_2_1();
        frame::hide_option_controls();
        if (key == "\x1b") frame::end_program();
        frame::transfer(acquire_data_set);
    }
}

}  // namespace kovaweib

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovaweib.exe",
    .extra_required = {"kovaakim.dll"},
    .extra_deletions_at_start = {kova::work::kSummaryText},
    .extra_deletions_at_end = {kova::work::kSummaryText, kova::work::kGraphPicture},
    .clear_form_before_end = true,
    .option_controls = {"TEXT1", "RADIO1", "RADIO2"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}},
    .option1_values = 2,
    .main_strip_top = -1,
    .message_strip_top = 392,
    .questions_draw_strip = true,
    .message_x = 20,
    .message_y = 403,
    .close_warning = frame::kUpsetComputerCloseWarning,
    // The result box shows the 77 columns of the Wald table whole beside its
    // scroll bar (at 14 points it showed 66).
    .summary_font_size = 11,
    .selection_heading = " 使用する変数の確認 <0:未使用 1:使用>",
    .all_variables_button = false,
    .barred_state_text = "使用禁止",
    .selection_heading_indent = 0,
    .selection_bounds_gap = frame::kNoGapAfterHeading,
    .palette = kova::Palette::StandardSilverGrey,
};

constexpr frame::Hooks kHooks{
    .reset_state = kovaweib::reset_print_option,
    .main_loop = kovaweib::run_weibull_event_loop,
    .acquire_data = kovaweib::acquire_data_set,
    .prepare_selection = kovaweib::prepare_covariate_screen,
    .accept_selection = kovaweib::set_up_model_data,
    .selection_page_drawn = kovaweib::draw_covariate_texts,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
