// The main screen with its input method and method choices on the frame's
// two-option loop, and the acquisition of the data: a data file through the
// data transform program, or values typed into the matrix entry program.
#include "kovamltc.h"

#include "files.h"
#include "dialogs.h"
#include "frame.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "matrix_entry.h"
#include "two_option_loop.h"
#include "typed_column_mask.h"
#include "number_text.h"
#include "programs.h"
#include "refusal.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kovamltc {

State st;

namespace {

int16_t& input_method() { return frame::state.option[1]; }
int16_t& method_index() { return frame::state.option[2]; }

float* method_flag(int index)
{
    switch (index) {
    case 1: return &st.use_morrison;
    case 2: return &st.use_bonferroni;
    case 3: return &st.use_glantz;
    default: return nullptr;
    }
}

// A typed count: the value of the text, rounded down; no number gives 0.
int typed_count(const std::string& prompt)
{
    const double v = kova::val(frame::main_form().line_input(prompt));
    if (!std::isfinite(v) || v < 0) return 0;
    return v > 1e6 ? 1000000 : static_cast<int>(std::floor(v));
}

}  // namespace

// The flags keep their values for the whole run; a reset of the main screen
// brings back the data file and no method to toggle.
void reset_options()
{
    input_method() = 1;
    method_index() = 0;
    st.toggle_method = false;
}

// A check box click chooses the method whose flag the option update toggles.
void bind_method_checks()
{
    for (int n = 1; n <= 3; ++n)
        kova::on_event("CHECK" + std::to_string(n) + "_ON", [n] {
            method_index() = static_cast<int16_t>(n);
            st.toggle_method = true;
            ++frame::state.form_events;
        });
}

void apply_option_state()
{
    if (frame::state.key == "2") st.toggle_method = true;
    frame::state.key.clear();
    if (input_method() > 2) input_method() = 1;
    frame::state.event_code = 0;
    if (method_index() > 3) method_index() = 1;
    // Only a check box or the key "2" toggles a method; a radio button or
    // the key "1" leaves the flags as they are.
    if (st.toggle_method) {
        if (float* flag = method_flag(method_index())) {
            *flag += 1;
            if (*flag > 1) *flag = 0;
        }
        st.toggle_method = false;
    }
    kova::Form& f = frame::main_form();
    f.control("RADIO1").set_value(input_method() == 1);
    f.control("RADIO2").set_value(input_method() == 2);
    f.control("CHECK1").set_value(st.use_morrison == 1);
    f.control("CHECK2").set_value(st.use_bonferroni == 1);
    f.control("CHECK3").set_value(st.use_glantz == 1);
    st.glantz_chosen = st.use_glantz == 1 ? 1 : 0;
    run_main_loop();
}

namespace {

// Why a data set is too small (or too large) to compare: its counts and
// the bounds.
std::string size_reason(int variables, int samples)
{
    return "変数 " + std::to_string(variables) + " 個、サンプル " + std::to_string(samples) +
           " 個では解析できません（変数は3～" + std::to_string(kova::data::kMaxVariables) + "個、サンプルは5～" +
           std::to_string(kova::data::kMaxSamples) + "個）";
}

[[noreturn]] void run_analysis()
{
    frame::hide_option_controls();
    frame::hide_buttons_3_2_1();
    frame::clear_screen();
    frame::set_error_exit(frame::on_system_error);
    if (st.use_morrison == 0 && st.use_bonferroni == 0 && st.use_glantz == 0)
        analyses::refuse_and_restart("多重比較の方法が一つも選ばれていません");
    if (input_method() == 1) acquire_from_data_file();
    acquire_typed_data();
}

}  // namespace

void run_main_loop() { frame::run_two_option_loop(apply_option_state, run_analysis); }

void acquire_from_data_file()
{
    frame::run_data_transform();
    const kova::data::DataSet& d = frame::state.data;
    if (d.variables < 3 || d.samples < 5) analyses::refuse_and_restart(size_reason(d.variables, d.samples));
    st.data_path = d.path;
    frame::set_caption_from_data_file();
    frame::select_variables();
}

void acquire_typed_data()
{
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    f.print_line("  変数間の有意差検定（多重比較）");
    f.print_line();
    const int variables = typed_count("      変数の数は    ");
    const int samples = typed_count("      サンプル数は  ");
    if (variables < 3 || samples < 5 || variables > kova::data::kMaxVariables || samples > kova::data::kMaxSamples) {
        kova::message_box(size_reason(variables, samples), kova::Buttons::Ok, kova::Icon::Exclamation,
                          frame::state.program_label);
        frame::reset_main_screen();
    }
    kova::data::DataSet& d = frame::state.data;
    d = kova::data::DataSet{};
    d.variables = static_cast<int16_t>(variables);
    d.samples = static_cast<int16_t>(samples);
    d.allocate(0.0f);
    d.names.assign(static_cast<size_t>(variables), "");

    const kova::Mat<float> typed = analyses::enter_matrix(d.variables, d.samples);
    for (int j = 1; j <= variables; ++j)
        for (int s = 1; s <= samples; ++s) d.at(s, j) = typed(s, j);

    std::vector<std::string> masks;
    for (int j = 1; j <= variables; ++j) {
        d.names[static_cast<size_t>(j - 1)] = "var" + kova::text_form(j);
        masks.push_back(analyses::typed_column_mask(d.samples, d.column(j)));
    }
    st.data_path.clear();
    write_result_header();
    frame::append_result(typed_data_listing(masks));
    frame::select_variables();
}

void write_result_header()
{
    if (st.header_written) return;
    st.header_written = true;
    std::vector<std::string> lines = frame::result_heading_lines();
    lines.resize(2);
    lines.push_back("File - " + st.data_path);
    lines.push_back("");
    frame::append_result(lines);
}

// The end of the selection: no variable asks for a restart, one or two
// bring the selection back with nothing marked.
void end_selection()
{
    frame::set_error_exit(frame::on_system_error);
    std::vector<int16_t> marks = frame::state.selection.marks;
    const int variables = static_cast<int>(marks.size()) - 1;
    std::vector<int16_t> used(marks.size() + 1, 0);
    float k = 0;
    kovatevi::tev7(static_cast<int16_t>(variables), marks.data(), used.data(), k);
    if (k == 0) analyses::refuse_and_restart(analyses::too_few_variables_reason(0, 3));
    if (k < 3) {
        kova::message_box(analyses::too_few_variables_reason(static_cast<int>(k), 3), kova::Buttons::Ok,
                          kova::Icon::Exclamation, frame::state.program_label);
        frame::select_variables();
    }
    ComparisonData& c = st.c;
    c = ComparisonData{};
    c.k = static_cast<int16_t>(k);
    c.used.assign(used.begin(), used.begin() + c.k + 1);
    prepare_comparison();
}

}  // namespace kovamltc
