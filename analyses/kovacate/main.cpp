// kovacate: the settings it gives the frame, the main screen with its two
// options and the data acquisition of the execute command.
#include "kovacate.h"

#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "programs.h"
#include "work_files.h"

namespace kovacate {

State st;

int16_t& stratify_option() { return frame::state.option[1]; }
int16_t& anova_option() { return frame::state.option[2]; }

void reset_options()
{
    stratify_option() = 0;
    anova_option() = 0;
}

namespace {

// The execute command: the data set from the data transform program, its
// caption, then the choice of the classified variable.
[[noreturn]] void acquire_data()
{
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    frame::clear_screen();
    frame::run_data_transform();
    kova::data::DataSet& d = frame::state.data;
    st.data_path = d.path;
    st.names = d.names;
    st.names.resize(static_cast<size_t>(d.variables));
    st.loaded_samples = st.samples = d.samples;
    st.loaded_variables = st.variables = d.variables;
    st.used_marks.assign(static_cast<size_t>(d.variables) + 1, 0);
    frame::set_caption_from_data_file();
    frame::set_error_exit(frame::on_system_error);
    kova::Form& f = frame::main_form();
    f.color(4, 2);
    f.cls(0);
    f.locate(0, 2);
    frame::transfer(choose_class_variable);
}

}  // namespace

// One pass: the options kept at 0 or 1 and shown by the check marks; then
// the keys and events of the main screen.
void run_main_loop()
{
    frame::state.key.clear();
    if (stratify_option() > 1) stratify_option() = 0;
    frame::state.event_code = 0;
    if (anova_option() > 1) anova_option() = 0;
    kova::Form& f = frame::main_form();
    f.control("CHECK1").set_value(stratify_option() == 1);
    f.control("CHECK2").set_value(anova_option() == 1);
    for (;;) {
        const frame::MainInput in = frame::wait_main_input();
        switch (in.event) {
        case frame::MainEvent::FileCheck: frame::check_data_file();
        case frame::MainEvent::Run: acquire_data();
        case frame::MainEvent::Option: frame::transfer(run_main_loop);
        case frame::MainEvent::Key: break;
        }
        if (in.key == "1") ++stratify_option();
        else if (in.key == "2") ++anova_option();
        else if (in.key == "\r") acquire_data();
        else continue;
        frame::transfer(run_main_loop);
    }
}

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovacate.exe",
    .extra_deletions_at_start = {kova::work::kSummaryText},
    .print_masks = {},
    .option_controls = {"CHECK1", "CHECK2"},
    .option_handlers = {{"CHECK1", 1, 0}, {"CHECK2", 2, 0}},
    .main_strip_top = -1,
    .method_title = "Stratification of Data",
    .delete_summary_after_showing = true,
    .summary_keeps_picture = true,
    .barred_state_text = " 未使用 ",
};

constexpr frame::Hooks kHooks{
    .reset_state = reset_options,
    .main_loop = run_main_loop,
    .prepare_selection = bar_class_variable,
    .accept_selection = take_marked_variables,
};

}  // namespace

}  // namespace kovacate

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kovacate::kSettings, kovacate::kHooks);
}
