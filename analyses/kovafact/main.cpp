// kovafact: the settings it gives the frame, its main screen with the two
// score options, and the acquisition of a data set through the data
// transform program.
#include "kovafact.h"

#include "forms.h"
#include "frame.h"
#include "kovatevi.h"
#include "main_input.h"
#include "programs.h"
#include "work_files.h"

namespace kovafact {

// Most of the program's procedures hand on control by calls that do not return, so what one step
// finds reaches the next through this object and not through return values.
State st;

namespace {

// The control names CHECK1 and CHECK2 come again in bind_option_events and refresh_factor_options,
// so a renamed control has to change in all three places.
constexpr frame::Settings kSettings{
    .program_file = "kovafact.exe",
    .extra_required = {"kovabrek.kmp"},
    .extra_deletions_at_start = {kova::work::kGraphPicture},
    .extra_deletions_at_end = {kova::work::kGraphPicture, kova::work::kSummaryText},
    .option_controls = {"CHECK1", "CHECK2", "TEXT1"},
    .main_strip_top = -1,
    .restart_question = "このプログラムを最初から行いますか",
    .close_warning = frame::kUpsetComputerCloseWarning,
    .document_name = "FACT-data",
    .print_title = "因子分析　―  因子負荷量の作図",
    .method_title = "Factor analysis",
    .summary_keeps_picture = true,
    .barred_state_text = "使用不可",
    .selection_bounds_gap = frame::kNoGapAfterHeading,
};

void bind_option_events()
{
    frame::bind_option_controls({{"CHECK1_ON", &st.list_scores, 0}, {"CHECK2_ON", &st.save_scores, 0}});
}

// Of the fields of st only the two options go back to 0 here; the flags in unusable are made anew
// by acquire_factor_data.
void reset_options()
{
    st.list_scores = 0;
    st.save_scores = 0;
}

// The data set through the data transform program: refused below 3
// variables or 10 samples, its unusable variables flagged, the caption set;
// then the selection.
[[noreturn]] void acquire_factor_data()
{
    frame::run_data_transform();
    kova::data::DataSet& d = frame::state.data;
    if (d.variables < 3 || d.samples < 10) frame::ask_restart();
    st.data_path = d.path;
    frame::state.print_job.open = 0;
    // The flags count from 1, so 5 variables take 6 elements; assign also clears what an earlier
    // data set left.
    st.unusable.assign(static_cast<size_t>(d.variables) + 1, 0.0f);
    kovatevi::sikc(d.samples, d.variables, d.matrix(), st.unusable.data());
    frame::set_caption_from_data_file();
    frame::set_error_exit(frame::on_system_error);
    frame::select_variables();
}

// Run breaks out of the switch only, and so goes on to the acquisition below it, while a changed
// option starts the screen again through refresh_factor_options.
[[noreturn]] void factor_event_loop()
{
    for (;;) {
        const frame::MainInput in = frame::wait_main_input();
        switch (in.event) {
        case frame::MainEvent::FileCheck: frame::run_data_list_program();
        case frame::MainEvent::Run: break;
        case frame::MainEvent::Option: refresh_factor_options();
        case frame::MainEvent::Key:
            if (in.key == "1") ++st.list_scores;
            if (in.key == "2") ++st.save_scores;
            if (in.key == "1" || in.key == "2") refresh_factor_options();
            // Enter leaves the switch and starts the analysis as Run does; a key without a meaning
            // here goes back to waiting.
            if (in.key != "\r") continue;
        }
        frame::hide_option_controls();
        frame::hide_buttons_3_2_1();
        frame::clear_screen();
        acquire_factor_data();
    }
}

constexpr frame::Hooks kHooks{
    .method_start_up = bind_option_events,
    .reset_state = reset_options,
    .main_loop = refresh_factor_options,
    .prepare_selection = bar_unusable_variables,
    .accept_selection = prepare_factor_data,
};

}  // namespace

void refresh_factor_options()
{
    frame::state.key.clear();
    // Keys 1 and 2 only count up, and the wrap here makes them switches: a second press takes 1 to
    // 2, which becomes 0 before the check boxes are set.
    if (st.list_scores > 1) st.list_scores = 0;
    frame::state.event_code = 0;
    if (st.save_scores > 1) st.save_scores = 0;
    kova::Form& f = frame::main_form();
    f.control("CHECK1").set_value(st.list_scores == 1);
    f.control("CHECK2").set_value(st.save_scores == 1);
    factor_event_loop();
}

}  // namespace kovafact

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kovafact::kSettings, kovafact::kHooks);
}
