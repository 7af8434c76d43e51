// kovastrg: the settings it gives the frame, the main screen's option display
// and command loop, and the data acquisition of the run command.
#include "kovastrg.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "programs.h"
#include "regression_screens.h"

namespace kovastrg {

// Puts the program's settings and hooks into the frame and turns main-screen input into option
// values. The loop hook is apply_options, which brings the radio buttons into line with the
// options and then transfers to command_loop. A digit key raises one option and passes through
// apply_options again; a run event or Enter leaves the loop, reads the data and opens the role
// list. The results of a run gather in st, which the regression and report functions share.
State st;

namespace {

int16_t& method() { return frame::state.option[1]; }
int16_t& dependent_designation() { return frame::state.option[2]; }
int16_t& independent_designation() { return frame::state.option[3]; }

void reset_options()
{
    // With the third option at 2, full_automatic is false until the user changes it, so the step
    // summaries are written.
    method() = 1;
    dependent_designation() = 1;
    independent_designation() = 2;
}

[[noreturn]] void command_loop()
{
    for (;;) {
        const frame::MainInput in = frame::wait_main_input();
        switch (in.event) {
        case frame::MainEvent::FileCheck: frame::check_data_file();
        case frame::MainEvent::Run: break;
        case frame::MainEvent::Option: apply_options();
        case frame::MainEvent::Key: break;
        }
        // The key is compared only after the switch, so Enter acts as the run event does. Any key
        // other than 1, 2 or 3 goes back to waiting with the options unchanged.
        if (in.event == frame::MainEvent::Run || in.key == "\r") break;
        if (in.key == "1") ++method();
        else if (in.key == "2") ++dependent_designation();
        else if (in.key == "3") ++independent_designation();
        else continue;
        apply_options();
    }
    // Taken once, on leaving the loop; report_regression_step adds the interval block only when
    // this is 1.
    st.interval_flag = frame::main_form().control("CHECK1").value() ? 1 : 0;
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    frame::clear_screen();
    analyses::take_regression_data(3, 4);
    kova::data::DataSet& data = frame::state.data;
    analyses::make_working_copy(data, st.copy);
    enter_role_list();
}

// Each handler triple agrees with the pairs in apply_options: RADIO4 carries 2 and 2, and is the
// button set when option[2] is 2.
constexpr frame::Settings kSettings{
    .program_file = "kovastrg.exe",
    .option_controls = {"RADIO1", "RADIO2", "TEXT1", "RADIO3", "RADIO4", "TEXT2", "RADIO5", "RADIO6", "TEXT3",
                        "CHECK1"},
    .option_handlers =
        {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"RADIO3", 2, 1}, {"RADIO4", 2, 2}, {"RADIO5", 3, 1}, {"RADIO6", 3, 2}},
    .main_strip_top = 367,
    .restart_icon = kova::Icon::Question,
    .system_error_icon = kova::Icon::Stop,
    .method_title = "Multiple Regression Analysis",
    .delete_summary_after_showing = true,
    .selection_heading = " 最初に使用する独立変数の確認 <0:未使用 1:使用>",
    .selection_heading_indent = 0,
    .selection_bounds_gap = frame::kNoGapAfterHeading,
};

constexpr frame::Hooks kHooks{
    .reset_state = reset_options,
    .main_loop = apply_options,
    .accept_selection = take_first_independents,
};

}  // namespace

bool full_automatic() { return st.automatic && independent_designation() == 1; }

void apply_options()
{
    frame::state.key.clear();
    // A key press may have raised an option to 3, which wraps here: option[3] at 2 becomes 3, then
    // 1, and RADIO5 is set in place of RADIO6.
    for (int i = 1; i <= 3; ++i)
        if (frame::state.option[i] > 2) frame::state.option[i] = 1;
    frame::state.event_code = 0;
    kova::Form& f = frame::main_form();
    const char* const kPairs[3][2] = {{"RADIO1", "RADIO2"}, {"RADIO3", "RADIO4"}, {"RADIO5", "RADIO6"}};
    for (int i = 0; i < 3; ++i) {
        f.control(kPairs[i][0]).set_value(frame::state.option[i + 1] == 1);
        f.control(kPairs[i][1]).set_value(frame::state.option[i + 1] == 2);
    }
    frame::transfer(command_loop);
}

}  // namespace kovastrg

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kovastrg::kSettings, kovastrg::kHooks);
}
