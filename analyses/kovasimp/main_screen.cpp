// The main screen with the choice of the analysis and of the data input, and
// the data of a regression run: typed pairs through the matrix entry
// program or a data set through the data transform program, with the head
// of the result block and the listing of typed values.
#include "kovasimp.h"

#include "frame.h"
#include "kovasexi.h"
#include "matrix_entry.h"
#include "refusal.h"
#include "number_text.h"
#include "two_column_listing.h"
#include "two_option_loop.h"

#include <cmath>
#include <string>

namespace kovasimp {

State st;

namespace {

int16_t& analysis_method() { return frame::state.option[1]; }
int16_t& input_choice() { return frame::state.option[2]; }

kova::Form& form() { return frame::main_form(); }

// The typed sample count, asked on row 6 until it is 4 or more (and within
// the 32000 samples a data set holds); below 1 ends in the restart question.
int16_t ask_sample_count()
{
    kova::Form& f = form();
    for (;;) {
        f.locate(4, 6);
        const double n = std::floor(kova::val(f.line_input("サンプル数は   ")));
        if (n < 1) frame::ask_restart();
        if (n >= 4 && n <= 32000) return static_cast<int16_t>(n);
        f.locate(0, 6);
        f.print(std::string(78, ' '));
    }
}

[[noreturn]] void acquire_typed_data();
[[noreturn]] void acquire_file_data();

// The head of the result block; typed data are listed after it.
[[noreturn]] void write_header()
{
    const int16_t n = st.data.samples;
    st.pair_y.assign(static_cast<size_t>(n) + 1, 0.0f);
    st.pair_x.assign(static_cast<size_t>(n) + 1, 0.0f);
    st.saved_sample_count = n;
    frame::state.print_mask[1] = "#####.###";
    const std::vector<std::string> heading = frame::result_heading_lines();
    std::vector<std::string> lines = {heading[0], heading[1], "File - " + st.data.path, ""};
    if (st.data_source == 2) {
        for (std::string& l : analyses::two_column_listing(st.data.column(1), n, st.data.column(2), n))
            lines.push_back(std::move(l));
    }
    frame::append_result(lines);
    choose_y_and_x();
}

void acquire_typed_data()
{
    st.data_source = 2;
    const int16_t n = ask_sample_count();
    st.variable_count = 2;
    kova::Mat<float> typed = analyses::enter_matrix(2, n);
    frame::clear_screen();
    kova::data::DataSet& d = st.data;
    d = kova::data::DataSet();
    d.variables = 2;
    d.samples = n;
    d.allocate(0.0f);
    for (int c = 1; c <= 2; ++c) kovasexi::move(n, typed.column(c), d.column(c));
    d.names = {"var 1", "var 2"};
    d.path.clear();
    write_header();
}

void acquire_file_data()
{
    st.data_source = 1;
    frame::run_data_transform();
    kova::data::DataSet& task = frame::state.data;
    if (task.variables < 2) analyses::refuse_and_restart(analyses::too_few_variables_reason(task.variables, 2));
    st.data = std::move(task);
    task = kova::data::DataSet();
    st.variable_count = st.data.variables;
    frame::set_caption_from_data_file();
    write_header();
}

[[noreturn]] void run_analysis()
{
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    st.x_axis_original = 0;
    st.y_axis_original = 0;
    frame::clear_screen();
    if (analysis_method() == 1) {
        st.analysis_mode = 1;
        if (input_choice() == 1) acquire_file_data();
        acquire_typed_data();
    }
    st.analysis_mode = 2;
    enter_slope_comparison();
}

}  // namespace

void set_start_colour() { analyses::set_start_colour(st.colour); }

void reset_options()
{
    analysis_method() = 1;
    input_choice() = 1;
}

void show_main_choices()
{
    frame::state.key.clear();
    if (analysis_method() > 2) analysis_method() = 1;
    const bool regression = analysis_method() == 1;
    form().control("TEXT2").set_caption(regression ? "データの入力方法" : "データファイル数");
    form().control("RADIO8").set_caption(regression ? "Datafile" : "One datafile");
    form().control("RADIO9").set_caption(regression ? "Keyboard" : "Two datafiles");
    frame::state.event_code = 0;
    if (input_choice() > 2) input_choice() = 1;
    form().control("RADIO6").set_value(regression);
    form().control("RADIO7").set_value(!regression);
    form().control("RADIO8").set_value(input_choice() == 1);
    form().control("RADIO9").set_value(input_choice() != 1);
    run_main_loop();
}

void run_main_loop() { frame::run_two_option_loop(show_main_choices, run_analysis); }

}  // namespace kovasimp
