// kovacomp: the settings it gives the frame, its main screen with four
// options, and the acquisition of a data set through the data transform
// program.
#include "kovacomp.h"

#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "main_input.h"
#include "programs.h"
#include "work_files.h"

#include <string>

namespace kovacomp {

// The extern declaration shares this one instance with the other sources, so a value stays until
// some step overwrites it.
State st;

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovacomp.exe",
    .extra_deletions_at_start = {kova::work::kGraphPicture},
    .extra_deletions_at_end = {kova::work::kGraphPicture, kova::work::kSummaryText},
    .option_controls = {"RADIO1", "RADIO2", "RADIO3", "RADIO4", "CHECK1", "CHECK2", "TEXT1", "TEXT2", "TEXT3"},
    .main_strip_top = 378,
    .message_strip_top = 392,
    .questions_draw_strip = true,
    .end_key_caption = frame::kContinueKeyCaption,
    .end_key_prompt = "いずれかのキーを押して下さい",
    .restart_question = "このプログラムを最初から行いますか",
    .close_warning = frame::kUpsetComputerCloseWarning,
    .document_name = "COMP-data",
    .print_title = "主成分分析  ―  因子負荷量の作図",
    .method_title = "Principal Component Analysis",
    .summary_keeps_picture = true,
    .barred_state_text = "使用不可",
    .selection_bounds_gap = frame::kNoGapAfterHeading,
};

void bind_option_events()
{
    // The two buttons of a radio pair write one variable; their values 1 and 2 must stay the
    // numbers that show_option_values and run_analysis compare with.
    frame::bind_option_controls({
        {"RADIO1_ON", &st.input_method, 1},
        {"RADIO2_ON", &st.input_method, 2},
        {"RADIO3_ON", &st.varimax_option, 1},
        {"RADIO4_ON", &st.varimax_option, 2},
        {"CHECK1_ON", &st.print_scores, 0},
        {"CHECK2_ON", &st.save_scores, 0},
    });
}

// Gives the same values as the initialisers in State, so a new default has to be set in both
// places. Only the four options are reset, not the data or results.
void reset_options()
{
    st.input_method = 1;
    st.varimax_option = 2;
    st.print_scores = 0;
    st.save_scores = 0;
}

// The data set through the data transform program: kept as loaded, its
// unusable variables flagged, the caption set; then the selection.
[[noreturn]] void acquire_data_file()
{
    st.input_path = 1;
    frame::run_data_transform();
    kova::data::DataSet& d = frame::state.data;
    // The samples are tested first, so 8 samples of 2 variables bring the message about samples.
    // The smallest set accepted is 10 samples of 3 variables.
    const char* refusal = d.samples < 10      ? "サンプル数が10個未満のため解析を続けることができません"
                          : d.variables < 3 ? "変数が3個未満のため解析を続けることができません"
                                            : nullptr;
    if (refusal) {
        kova::message_box(refusal, kova::Buttons::Ok, kova::Icon::Stop, frame::state.program_label);
        // This call must not come back: the lines below would go on to load the refused data set.
        frame::ask_restart();
    }
    st.work_path = d.path;
    st.loaded = kova::Mat<float>(d.samples, d.variables);
    for (int j = 1; j <= d.variables; ++j) kovasexi::move(d.samples, d.column(j), st.loaded.column(j));
    st.loaded_names = d.names;
    st.unusable.assign(static_cast<size_t>(d.variables) + 1, 0.0f);
    kovatevi::sikc(d.samples, d.variables, d.matrix(), st.unusable.data());
    // The frame's values may go only now, since the copy to st.loaded and the check by sikc both
    // read them. Later steps have to use st.loaded.
    d.values = {};
    frame::set_caption_from_data_file();
    frame::set_error_exit(frame::on_system_error);
    frame::select_variables();
}

// acquire_data_file does not return, so ask_matrix_size is reached only when the input method is
// not 1.
[[noreturn]] void run_analysis()
{
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    frame::clear_screen();
    if (st.input_method == 1) acquire_data_file();
    ask_matrix_size();
}

constexpr frame::Hooks kHooks{
    .method_start_up = bind_option_events,
    .reset_state = reset_options,
    .main_loop = show_option_values,
    .prepare_selection = bar_unusable_variables,
    .accept_selection = finish_pca_selection,
};

}  // namespace

int positive_count() { return static_cast<int>(st.positive); }

// Wraps an option that a key press has counted past its last value: a radio option goes from 2 to
// 3 and so to 1, a check box from 1 to 2 and so to 0. The old key and event code are cleared
// before the next wait.
void show_option_values()
{
    if (st.input_method > 2) st.input_method = 1;
    if (st.varimax_option > 2) st.varimax_option = 1;
    if (st.print_scores > 1) st.print_scores = 0;
    if (st.save_scores > 1) st.save_scores = 0;
    frame::state.key.clear();
    frame::state.event_code = 0;
    kova::Form& f = frame::main_form();
    f.control("RADIO1").set_value(st.input_method == 1);
    f.control("RADIO2").set_value(st.input_method != 1);
    f.control("RADIO3").set_value(st.varimax_option == 1);
    f.control("RADIO4").set_value(st.varimax_option != 1);
    f.control("CHECK1").set_value(st.print_scores == 1);
    f.control("CHECK2").set_value(st.save_scores == 1);
    run_pca_event_loop();
}

void run_pca_event_loop()
{
    for (;;) {
        const frame::MainInput in = frame::wait_main_input();
        // Run and Option need no break because their calls never return; a key leaves the switch
        // for the tests below.
        switch (in.event) {
        case frame::MainEvent::FileCheck: frame::run_data_list_program();
        case frame::MainEvent::Run: run_analysis();
        case frame::MainEvent::Option: show_option_values();
        case frame::MainEvent::Key: break;
        }
        // The order must match keys 1 to 4: key 3 gives index 2, print_scores. The increment may
        // leave the range, which show_option_values then corrects.
        int16_t* options[] = {&st.input_method, &st.varimax_option, &st.print_scores, &st.save_scores};
        if (in.key.size() == 1 && in.key[0] >= '1' && in.key[0] <= '4') {
            ++*options[in.key[0] - '1'];
            show_option_values();
        }
        if (in.key == "\r") run_analysis();
    }
}

}  // namespace kovacomp

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kovacomp::kSettings, kovacomp::kHooks);
}
