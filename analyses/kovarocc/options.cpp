// The display option (one test, two tests, one test before and after
// covariate adjustment) and the test variables of each, ending in the table
// of test values and disease flags that the curves are computed from.
#include "kovarocc.h"

#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "missing.h"

#include <algorithm>

namespace kovarocc {

namespace {

constexpr char kEnter = 13;
constexpr char kUp = 30;
constexpr char kDown = 31;

const char* const kTestQuestion = "スクリーニング検査データの変数番号を指定して下さい";

int16_t& display_option() { return frame::state.option[1]; }

void show_option(kova::Form& f)
{
    // The reference writes the wrapped value back to the state: Down from 3 gives 4 and becomes 1,
    // Up from 1 gives 0 and becomes 3.
    int16_t& o = display_option();
    if (o < 1) o = 3;
    if (o > 3) o = 1;
    for (int i = 1; i <= 3; ++i) f.control("RADIO" + std::to_string(i)).set_value(o == i);
}

// Waits for Enter, the execute button or an arrow key; a click on a radio
// button has stored its option.
char read_option_key()
{
    frame::state.event_code = 0;
    // A changed event count is how a radio click is noticed; the 0 returned for it makes the
    // caller redraw the buttons without moving the option.
    const int events = frame::state.form_events;
    for (;;) {
        const std::string key = frame::key_or_button({frame::keys::kEnter});
        if (key == frame::keys::kEnter) return kEnter;
        if (frame::state.form_events != events) return 0;
        if (!key.empty() && (key[0] == kEnter || key[0] == kUp || key[0] == kDown)) return key[0];
    }
}

void choose_display_option_step()
{
    const kova::data::DataSet& d = frame::state.data;
    frame::set_error_exit(frame::on_system_error);
    // The disease variable and one test use up two variables, so with fewer than 3 neither a
    // second test nor a covariate is possible and the choice is skipped.
    if (d.variables < 3) ask_test_variable();
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    f.color(0, 14);
    f.line(0, 372, 646, 372, 15);
    f.line(0, 373, 646, 373, 0);
    frame::show_option_controls();
    frame::show_button1();
    f.control("BUTTON1").set_caption("実行");
    display_option() = 3;
    for (;;) {
        // Runs before each wait, so an arrow step past either end is wrapped before Enter can
        // accept it.
        show_option(f);
        const char key = read_option_key();
        if (key == kDown) ++display_option();
        if (key == kUp) --display_option();
        if (key == kEnter) break;
    }
    frame::hide_button1();
    frame::hide_option_controls();
    frame::clear_screen();
    f.color(0, 14);
    // Option 2 matches neither test and goes on to the covariate selection. Options 1 and 3 depend
    // on their calls not returning; otherwise they would reach it as well.
    if (display_option() == 1) choose_two_tests();
    if (display_option() == 3) ask_test_variable();
    frame::select_variables();
}

void build_one_test_table()
{
    kova::data::DataSet& d = frame::state.data;
    // Sized for all samples, but only rows 1..complete_count are filled. Column 0 is left for the
    // second test of the two-test option.
    st.test_table = kova::Mat<float>(d.samples, 3);
    st.test1_variable = st.test_variable;
    int16_t k = 0;
    for (int i = 1; i <= d.samples; ++i) {
        const float v = d.at(i, st.test_variable), flag = st.disease_flag[static_cast<size_t>(i)];
        // A sample counts only when both its value and its flag are present; k advances after this
        // check, so the kept rows are contiguous.
        if (kova::is_missing(v) || kova::is_missing(flag)) continue;
        ++k;
        test_cell(k, 1) = v;
        test_cell(k, 2) = flag;
    }
    st.complete_count = k;
    st.curve_mode = 1;
    compute_roc_tables();
}

void ask_test_variable_step()
{
    // The answer arrives in st.test_variable, and the question is repeated until it differs from
    // the disease variable.
    do ask_variable_number(kTestQuestion);
    while (st.test_variable == st.disease_variable);
    build_one_test_table();
}

void choose_two_tests_step()
{
    do ask_variable_number("スクリーニング検査１の変数番号を指定して下さい");
    while (st.test_variable == st.disease_variable);
    // Saved now because the next question overwrites st.test_variable.
    st.test1_variable = st.test_variable;
    do ask_variable_number("スクリーニング検査２の変数番号を指定して下さい");
    while (st.test_variable == st.disease_variable || st.test_variable == st.test1_variable);
    st.test2_variable = st.test_variable;

    kova::data::DataSet& d = frame::state.data;
    st.test_table = kova::Mat<float>(d.samples, 3);
    st.curve_mode = 3;
    // Test 1 lands in column 1, test 2 in column 0, the flag in column 2.
    kovatevi::scri(d.samples, d.column(st.test1_variable), d.column(st.test2_variable), st.disease_flag.data(),
                   st.test_table.base(), st.complete_count);
    compute_roc_tables();
}

bool is_covariate(int16_t v)
{
    // The list is used from element 1, so both ends are shifted by one; a count of 0 gives an
    // empty range and false.
    return std::find(st.covariate_list.begin() + 1, st.covariate_list.begin() + st.covariate_count + 1, v) !=
           st.covariate_list.begin() + st.covariate_count + 1;
}

}  // namespace

void choose_display_option() { frame::transfer(choose_display_option_step); }
void ask_test_variable() { frame::transfer(ask_test_variable_step); }
void choose_two_tests() { frame::transfer(choose_two_tests_step); }

// The covariate list: every variable unmarked, the disease variable listed
// by what it is.
void prepare_covariates()
{
    std::fill(st.covariate_list.begin(), st.covariate_list.end(), int16_t{0});
    st.covariate_count = 0;
    std::string& name = frame::state.data.names[static_cast<size_t>(st.disease_variable - 1)];
    // The real name has to be saved before the notice replaces it. Names are indexed from 0,
    // variable numbers from 1.
    st.disease_name = name;
    name = "確定診断変数のため使用禁止";
}

void assemble_covariate_data()
{
    kova::data::DataSet& d = frame::state.data;
    // Restored before any branch below can lead back to the selection, where prepare_covariates
    // would otherwise save the notice as the name.
    d.names[static_cast<size_t>(st.disease_variable - 1)] = st.disease_name;
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    st.covariate_count = 0;
    // The disease variable is passed over even if marked. Raising the count before storing fills
    // the list from element 1, in ascending order.
    for (int16_t v = 1; v <= d.variables; ++v)
        if (v != st.disease_variable && marks[static_cast<size_t>(v)] == 1)
            st.covariate_list[static_cast<size_t>(++st.covariate_count)] = v;
    frame::clear_screen();
    frame::main_form().color(0, 14);
    if (st.covariate_count == 0) ask_test_variable();
    // At least one variable must remain for the test besides the disease variable: of 5 variables,
    // 3 can be covariates. With 4, the question loop below could never accept an answer.
    if (st.covariate_count > d.variables - 2) frame::select_variables();

    const int k = st.covariate_count;
    // The layout fit_adjustment expects: column 0 for the adjusted values, 1..k the covariates, k
    // + 1 the flag, k + 2 the test.
    st.covariate_matrix = kova::Mat<float>(d.samples, k + 3);
    for (int i = 1; i <= d.samples; ++i) {
        for (int j = 1; j <= k; ++j) covariate_cell(i, j) = d.at(i, st.covariate_list[static_cast<size_t>(j)]);
        covariate_cell(i, k + 1) = st.disease_flag[static_cast<size_t>(i)];
    }
    do ask_variable_number(kTestQuestion);
    while (st.test_variable == st.disease_variable || is_covariate(st.test_variable));
    kovasexi::move(d.samples, d.column(st.test_variable), &covariate_cell(0, k + 2));

    std::vector<float> missing_marks(static_cast<size_t>(d.samples) + 1, 0.0f);
    // The same marks go through every column, so one missing entry anywhere excludes the whole
    // sample.
    for (int j = 1; j <= k + 2; ++j) kova_dll::sak1(d.samples, &covariate_cell(0, j), missing_marks.data());
    int16_t n = 0;
    for (int i = 1; i <= d.samples; ++i) {
        if (missing_marks[static_cast<size_t>(i)] != 0) continue;
        ++n;
        // Packing in place works because n never exceeds i: a row is overwritten only after it has
        // been read. If row 2 is marked, row 3 moves to row 2.
        for (int j = 1; j <= k + 2; ++j) covariate_cell(n, j) = covariate_cell(i, j);
    }
    // Set before the adjustment starts, since rows beyond n still hold leftovers of the unpacked
    // data.
    st.complete_count = n;
    adjust_for_covariates();
}

}  // namespace kovarocc
