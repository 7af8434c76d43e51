// Complete cases of the used variables, their basic statistics and the
// correlation matrix of all variables on them.
#include "kovapart.h"

#include "dependent_variables_text.h"
#include "forms.h"
#include "frame.h"

#include <string>
#include <vector>

namespace kovapart {

namespace {

// The rows of the data as loaded (the frame's data set) that this role
// choice leaves out.
CompleteCases cases;

kova::data::DataSet& loaded() { return frame::state.data; }

// The role of variable i in the current choice.
bool is_used(int i) { return frame::state.selection.marks[static_cast<size_t>(i)] != kNotUsed; }

[[noreturn]] void compute_basic_statistics()
{
    kova::Form& f = frame::main_form();
    f.locate(21, 11);
    f.color(7, 14);
    f.print("基本統計量および相関係数を算出中です");
    f.color(0, 14);
    const int16_t n = static_cast<int16_t>(st.n);
    std::vector<std::pair<int, BasicStatistics>> basic;
    std::vector<int> zero_sd;  // the variables without spread
    std::vector<std::string> zero_sd_names;
    for (int i = 1; i <= st.v; ++i) {
        if (!is_used(i)) continue;
        basic.emplace_back(i, basic_statistics(n, complete_values(loaded().samples, loaded().column(i), cases)));
        // Constant values: the standard deviation may come out as rounding
        // rather than 0, the extremes never differ.
        if (basic.back().second.min == basic.back().second.max) {
            zero_sd.push_back(i);
            zero_sd_names.push_back(st.names[static_cast<size_t>(i - 1)]);
        }
    }
    std::vector<const float*> columns;
    for (int i = 1; i <= st.v; ++i) columns.push_back(loaded().column(i));
    st.correlation = correlation_matrix(loaded().samples, columns, cases);
    if (!zero_sd.empty()) {
        frame::wait_for_end_key("標準偏差が０の変数(" + analyses::dependent_variables_text(zero_sd, zero_sd_names) +
                                ")があり、解析を続けられません");
        draw_role_screen();
    }
    frame::append_result(basic_statistics_lines(basic));
    frame::clear_screen();
    report_simple_correlations();
}

}  // namespace

void extract_complete_samples()
{
    frame::clear_screen();
    const int16_t total = loaded().samples;
    st.n = total;
    std::vector<float*> used;
    for (int i = 1; i <= st.v; ++i)
        if (is_used(i)) used.push_back(loaded().column(i));
    cases = complete_cases(total, used);
    if (cases.dropped == 0) compute_basic_statistics();
    st.n = total - cases.dropped;
    if (st.n < 10) {
        kova::beep();
        kova::Form& f = frame::main_form();
        f.locate(13, 12);
        f.print("サンプル数が10個未満のため解析を続けることができません");
        frame::ask_restart();
    }
    compute_basic_statistics();
}

}  // namespace kovapart
