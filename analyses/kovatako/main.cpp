// kovatako: the settings it gives the frame, the main screen's options and
// command loop, and the data set handed over by the data transform program.
#include "kovatako.h"

#include "forms.h"
#include "frame.h"
#include "refusal.h"
#include "two_option_loop.h"
#include "work_files.h"

namespace kovatako {

State st;

int16_t& degree_mode() { return frame::state.option[1]; }
int16_t& residual_option() { return frame::state.option[2]; }

namespace {

void reset_options()
{
    degree_mode() = 1;
    residual_option() = 2;
    st.data_path.clear();
}

constexpr frame::Settings kSettings{
    .program_file = "kovatako.exe",
    .extra_deletions_at_end = {kova::work::kSummaryText, kova::work::kGraphPicture},
    .option_controls = {"RADIO1", "RADIO2", "TEXT1", "RADIO3", "RADIO4", "TEXT2"},
    .option_handlers = {{"RADIO1", 1, 1}, {"RADIO2", 1, 2}, {"RADIO3", 2, 1}, {"RADIO4", 2, 2}},
    .option1_values = 2,
    .document_name = "TAKO-data",
    .print_title = "Fitness Test of Polynomial Model",
    .method_title = "Fitness test of polynomial model",
};

void set_start_colour() { analyses::set_start_colour(st.colour); }

constexpr frame::Hooks kHooks{
    .method_start_up = set_start_colour,
    .reset_state = reset_options,
    .main_loop = show_polynomial_options,
    .paint_colour = paint_colour,
};

}  // namespace

void show_polynomial_options()
{
    for (int i = 1; i <= 2; ++i)
        if (frame::state.option[i] > 2) frame::state.option[i] = 1;
    frame::state.key.clear();
    frame::state.event_code = 0;
    kova::Form& f = frame::main_form();
    // The residual listing belongs to the single selection: with the degree
    // loop "印刷不可" is shown whatever the stored choice.
    const bool listing = degree_mode() == 2 && residual_option() == 1;
    f.control("RADIO1").set_value(degree_mode() == 1);
    f.control("RADIO2").set_value(degree_mode() == 2);
    f.control("RADIO3").set_value(listing);
    f.control("RADIO4").set_value(!listing);
    frame::transfer(polynomial_main_loop);
}

void polynomial_main_loop() { frame::run_two_option_loop(show_polynomial_options, acquire_polynomial_data); }

void acquire_polynomial_data()
{
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    frame::clear_screen();
    frame::run_data_transform();
    kova::data::DataSet& data = frame::state.data;
    if (data.variables < 2) analyses::refuse_and_restart(analyses::too_few_variables_reason(data.variables, 2));
    st.names = data.names;
    st.data_path = data.path;
    frame::main_form().color(4, 2);
    frame::set_caption_from_data_file();
    st.n = static_cast<int16_t>(data.samples);
    st.k = static_cast<int16_t>(data.variables);
    st.x = kova::Mat<float>(st.n, st.k);
    for (int j = 1; j <= st.k; ++j)
        for (int i = 1; i <= st.n; ++i) st.x(i, j) = data.at(i, j);
    frame::set_error_exit(frame::on_system_error);
    frame::transfer(choose_polynomial_variables);
}

}  // namespace kovatako

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kovatako::kSettings, kovatako::kHooks);
}
