// kovapart: the settings it gives the frame, the data file acquisition and
// the arrays of the run.
#include "kovapart.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "programs.h"

namespace kovapart {

State st;

constexpr frame::Settings kSettings{
    .program_file = "kovapart.exe",
    .option_controls = {"TEXT1", "RADIO1", "RADIO2"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}},
    .option1_values = 2,
    .main_strip_top = -1,
    .message_strip_top = 392,
    .questions_draw_strip = true,
    .end_key_caption = frame::kContinueKeyCaption,
    .method_title = "Partial correlation analysis",
    .delete_summary_after_showing = true,
    .selection_heading = "使用する変数の確認 <0:未使用 1:横列変数 2:縦列変数 3:交絡変数>",
    .selection_bounds = "横列は最大９",
    .all_variables_button = false,
    .selection_heading_indent = 0,
    .selection_bounds_gap = 5,
    .selection_bounds_color = 6,
    .mark_texts = {" 未使用 ", "横列変数", "縦列変数", "交絡変数"},
};

constexpr frame::Hooks kHooks{
    .reset_state = reset_state,
    .acquire_data = execute_analysis,
    .accept_selection = finish_role_choice,
};

namespace {

// The data file through the data transform program (the loaded data stay
// in the frame's data set, unchanged by every role choice), the caption,
// the result text's header.
[[noreturn]] void acquire_data_file()
{
    frame::run_data_transform();
    kova::data::DataSet& d = frame::state.data;
    st.v = d.variables;
    st.n = d.samples;
    st.names = d.names;
    st.correlation = kova::Mat<double>(d.variables, d.variables);
    frame::set_caption_from_data_file();
    std::vector<std::string> header = frame::result_heading_lines();
    header.insert(header.end() - 1, "File - " + d.path);
    frame::append_result(header);
    frame::set_error_exit(frame::on_system_error);
    prepare_analysis_arrays();
}

}  // namespace

void reset_state() { frame::state.option[1] = 1; }

void execute_analysis()
{
    st.method = frame::state.option[1];
    if (st.method == 2) enter_matrix_size();
    acquire_data_file();
}

void prepare_analysis_arrays()
{
    if (st.method == 2) st.saved_typed = st.correlation;
    draw_role_screen();
}

}  // namespace kovapart

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kovapart::kSettings, kovapart::kHooks);
}
