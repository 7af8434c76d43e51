// kovadisc: the settings it gives the frame, its main screen with three
// option groups, and the data of the two groups from two data sets.
#include "kovadisc.h"

#include "dialogs.h"
#include "file_names.h"
#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "handed_over_data.h"
#include "programs.h"

namespace kovadisc {

State st;

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovadisc.exe",
    .option_controls = {"TEXT1", "RADIO1", "RADIO2", "TEXT2", "RADIO3", "RADIO4", "RADIO5", "TEXT3", "RADIO6",
                        "RADIO7"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"RADIO3", 2, 1}, {"RADIO4", 2, 2}, {"RADIO5", 2, 3},
                        {"RADIO6", 3, 1}, {"RADIO7", 3, 2}},
    .main_strip_top = 367,
    .questions_draw_strip = true,
    .restart_question = "このプログラムを最初から行いますか",
    .method_title = "Discriminant Analysis",
    .empty_choice = frame::EmptyChoice::AskRestart,
    .barred_state_text = " 未使用 ",
    .selection_heading_indent = 1,
    .selection_bounds_gap = 11,
};

constexpr frame::Hooks kHooks{
    .reset_state = reset_state,
    .main_loop = show_option_values,
    .prepare_selection = prepare_variable_selection,
    .accept_selection = finish_variable_selection,
};

kova::Form& form() { return frame::main_form(); }
int16_t& data_file_count() { return frame::state.option[1]; }
int16_t& selection_method() { return frame::state.option[2]; }
int16_t& score_option() { return frame::state.option[3]; }

// The main screen's poll: true for another pass of the options, false when
// the analysis starts.
bool poll_main_screen()
{
    for (;;) {
        const frame::MainInput in = frame::wait_main_input();
        if (in.event == frame::MainEvent::FileCheck) frame::run_data_list_program();
        if (in.event == frame::MainEvent::Run) return false;
        if (in.event == frame::MainEvent::Option) return true;
        const std::string& key = in.key;
        if (key == "1") ++data_file_count();
        else if (key == "2") ++selection_method();
        else if (key == "3") ++score_option();
        else if (key == "\r") return false;
        else continue;
        return true;
    }
}

}  // namespace

void reset_state()
{
    data_file_count() = 1;
    selection_method() = 3;
    score_option() = 2;
    form().control("RADIO6").set_caption("印刷可");
    form().control("RADIO7").set_caption("印刷不可");
    form().control("TEXT3").set_caption("判別得点");
}

void show_option_values()
{
    do {
        frame::state.key.clear();
        frame::state.event_code = 0;
        if (data_file_count() > 2) data_file_count() = 1;
        if (selection_method() > 3) selection_method() = 1;
        if (score_option() > 2) score_option() = 1;
        for (int i = 1; i <= 7; ++i) {
            const int value = i <= 2 ? data_file_count() : i <= 5 ? selection_method() : score_option();
            const int own = i <= 2 ? i : i <= 5 ? i - 2 : i - 5;
            form().control("RADIO" + std::to_string(i)).set_value(value == own);
        }
    } while (poll_main_screen());
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    frame::clear_screen();
    st.class_variable = 0;
    st.barred_variable = 0;
    st.print_scores = score_option() == 2 ? 2.0f : 1.0f;
    if (data_file_count() == 1) make_two_groups();
    acquire_two_data_sets();
}

std::vector<std::string> result_header()
{
    const std::vector<std::string> heading = frame::result_heading_lines();
    std::vector<std::string> lines{heading[0], heading[1]};
    if (st.two_file_header == 0) lines.insert(lines.end(), {"File - " + st.data_path1, ""});
    return lines;
}

void acquire_two_data_sets()
{
    frame::run_data_transform();
    st.data_path1 = frame::state.data.path;
    st.k = frame::state.data.variables;
    const std::vector<std::string> names = frame::state.data.names;
    frame::set_caption_from_data_file();
    analyses::take_handed_over_data(st.group1);
    frame::run_data_transform();
    st.data_path2 = frame::state.data.path;
    if (frame::state.data.variables != st.k) {
        frame::state.data.values = {};
        st.group1 = {};
        kova::message_box("第１群と第２群の変数が一致していなければなりません", kova::Buttons::Ok,
                          kova::Icon::Question, frame::state.program_label);
        frame::reset_main_screen();
    }
    const std::string caption = form().caption();
    if (!caption.empty()) form().set_caption(caption + " - " + kova::data::name_without_folders(st.data_path2));
    analyses::take_handed_over_data(st.group2);
    // The selection lists the first data set's names; variables are paired
    // by position.
    frame::state.data.names = names;
    st.n1 = st.group1.samples;
    st.n2 = st.group2.samples;
    st.n = st.n1 + st.n2;
    st.class_variable = 0;
    st.two_file_header = 1;
    std::vector<std::string> lines = result_header();
    lines.insert(lines.end(), {"File1 - " + st.data_path1, "File2 - " + st.data_path2, ""});
    frame::append_result(lines);
    save_split_data();
}

}  // namespace kovadisc

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kovadisc::kSettings, kovadisc::kHooks);
}
