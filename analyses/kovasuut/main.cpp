// kovasuut: the settings it gives the frame, its main screen with three
// options, the data hand-over and the end of one analysis.
#include "kovasuut.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "programs.h"
#include "work_files.h"

#include <string>
#include <utility>

namespace kovasuut {

State st;

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovasuut.exe",
    .extra_deletions_at_start = {kova::work::kGraphPicture},
    .extra_deletions_at_end = {kova::work::kGraphPicture, kova::work::kSummaryText},
    .option_controls = {"RADIO1", "RADIO2", "CHECK1", "CHECK2", "TEXT1", "TEXT2"},
    .message_strip_top = 392,
    .dialog_end = frame::DialogEnd::Band,
    .restart_question = "このプログラムを最初から行いますか",
    .system_error_icon = kova::Icon::Question,
    .close_warning = frame::kUpsetComputerCloseWarning,
    .document_name = "SUUT-data",
    .print_title = "数量化理論 Ⅲ類",
    .method_title = "数量化理論 Ⅲ類",
    .data_file_lines = frame::DataFileLines::One,
    .summary_limit = 0,
    .empty_choice = frame::EmptyChoice::AskRestart,
    .barred_state_text = "使用不可",
};

// Both radio buttons write the same field, with 1 for the first and 2 for the second, so the two
// choices exclude each other. The addresses passed point into the global st, which
// release_analysis overwrites in place.
void bind_option_events()
{
    frame::bind_option_controls({
        {"RADIO1_ON", &st.category_option, 1},
        {"RADIO2_ON", &st.category_option, 2},
        {"CHECK1_ON", &st.show_analysis_data, 0},
        {"CHECK2_ON", &st.show_sample_scores, 0},
    });
}

// Only the three options return to their defaults; header_written and the data of an analysis are
// not touched here.
void reset_options()
{
    st.category_option = 1;
    st.show_analysis_data = 0;
    st.show_sample_scores = 0;
}

[[noreturn]] void main_event_loop();

// Brings the options into range, shows them and waits for the next input.
[[noreturn]] void refresh_options()
{
    // A number key only adds 1 in main_event_loop, and the wrap happens here: category_option goes
    // from 2 to 3 and back to 1, a check option from 1 to 2 and back to 0.
    if (st.category_option > 2) st.category_option = 1;
    if (st.show_analysis_data > 1) st.show_analysis_data = 0;
    if (st.show_sample_scores > 1) st.show_sample_scores = 0;
    frame::state.key.clear();
    frame::state.event_code = 0;
    kova::Form& f = frame::main_form();
    f.control("RADIO1").set_value(st.category_option == 1);
    // Set as the opposite of RADIO1, so exactly one of the two is shown as chosen.
    f.control("RADIO2").set_value(st.category_option != 1);
    f.control("CHECK1").set_value(st.show_analysis_data == 1);
    f.control("CHECK2").set_value(st.show_sample_scores == 1);
    main_event_loop();
}

// The data set through the data transform program (at least 4 variables
// and 10 samples), the caption, then the first selection.
[[noreturn]] void run_analysis()
{
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    frame::clear_screen();
    frame::run_data_transform();
    const kova::data::DataSet& d = frame::state.data;
    // When both limits are missed, the message names the variables only.
    if (d.variables < 4 || d.samples < 10) {
        const std::string why = d.variables < 4 ? "変数が4個未満のため解析を続けることができません"
                                                : "サンプル数が10個未満のため解析を続けることができません";
        kova::message_box(why, kova::Buttons::Ok, kova::Icon::Question, frame::state.program_label);
        frame::ask_restart();
    }
    frame::set_caption_from_data_file();
    frame::set_error_exit(frame::on_system_error);
    frame::select_variables();
}

void main_event_loop()
{
    for (;;) {
        const frame::MainInput in = frame::wait_main_input();
        // run_analysis and refresh_options do not return, so they need no break, and only a key
        // gets past the switch.
        switch (in.event) {
        case frame::MainEvent::FileCheck: frame::run_data_list_program();
        case frame::MainEvent::Run: run_analysis();
        case frame::MainEvent::Option: refresh_options();
        case frame::MainEvent::Key: break;
        }
        // The order must follow the keys: '2' gives index 1, show_analysis_data. The length test
        // below also keeps an empty key from being indexed.
        int16_t* options[] = {&st.category_option, &st.show_analysis_data, &st.show_sample_scores};
        if (in.key.size() == 1 && in.key[0] >= '1' && in.key[0] <= '3') {
            ++*options[in.key[0] - '1'];
            refresh_options();
        }
        if (in.key == "\r") run_analysis();
    }
}

// Every array of one analysis released before the next.
void release_analysis()
{
    // Whatever is not copied into fresh falls back to its default when st is overwritten. A new
    // field that must outlast one analysis has to be added to these copies; without the one for
    // header_written, the next analysis would start as if no header had been written.
    State fresh;
    fresh.category_option = st.category_option;
    fresh.show_analysis_data = st.show_analysis_data;
    fresh.show_sample_scores = st.show_sample_scores;
    fresh.header_written = st.header_written;
    st = std::move(fresh);
}

// The main loop hook is refresh_options rather than main_event_loop, so the controls show the
// current options before the first input is awaited.
constexpr frame::Hooks kHooks{
    .method_start_up = bind_option_events,
    .reset_state = reset_options,
    .main_loop = refresh_options,
    .prepare_selection = classify_variables,
    .accept_selection = finish_selection,
};

}  // namespace

void end_of_quantification()
{
    frame::clear_screen();
    plot_category_quantities();
    make_sample_score_table();
    plot_sample_scores();
    save_sample_scores();
    frame::clear_screen();
    frame::ask_yes_no("別の変数を用いて解析しますか ?");
    // Only "n" ends the program; another reply goes back to the selection with the same data set,
    // without a new data transform.
    if (frame::state.reply_text == "n") frame::end_program();
    release_analysis();
    frame::select_variables();
}

}  // namespace kovasuut

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    // From here the frame has control and reaches this program's own steps through kHooks.
    frame::program_entry(kovasuut::kSettings, kovasuut::kHooks);
}
