// The choice of variables on the frame's selection screen with the unusable
// ones barred, the listwise deletion on the chosen variables, the
// statistics and correlation matrix, and the refusal of a constant variable
// or of a perfect correlation.
#include "kovafact.h"

#include "dependent_variables_text.h"
#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "method.h"
#include "number_text.h"
#include "variable_faults.h"

#include <string>

namespace kovafact {

namespace {

void show_refusal(const std::string& message, kova::Icon icon)
{
    kova::message_box(message, kova::Buttons::Ok, icon, frame::state.program_label);
}

// The complete samples of the chosen columns into the analysis data; fewer
// than 10 end the analysis.
void delete_incomplete_samples()
{
    kova::data::DataSet& d = frame::state.data;
    const int16_t total = d.samples;
    kova::Mat<float> columns(total, st.p);
    for (int k = 1; k <= st.p; ++k)
        kovasexi::move(total, d.column(st.chosen[static_cast<size_t>(k - 1)]), columns.column(k));
    frame::clear_screen();
    kova::Mat<float> kept_data;
    const int kept = complete_samples(columns, kept_data);
    if (kept < 10) {
        show_refusal("サンプル数が10個未満のため解析を続けることができません", kova::Icon::Question);
        frame::ask_restart();
    }
    st.n = kept;
    st.analysis = std::move(kept_data);
}

// A refusal of the statistics: the message, then a new selection.
[[noreturn]] void refuse(const std::string& message)
{
    show_refusal(message, kova::Icon::Exclamation);
    st.correlation = {};
    frame::select_variables();
}

// A chosen variable as the refusals name it: "X(3) name".
std::string variable_label(int i)
{
    const int v = st.chosen[static_cast<size_t>(i - 1)];
    return analyses::dependent_variables_text({v}, {frame::state.data.names[static_cast<size_t>(v - 1)]});
}

[[noreturn]] void check_factor_data()
{
    // Named from the data as they stand, before the statistics are formed.
    const int constant = analyses::first_constant_column(st.analysis, st.n, st.p);
    BasicStatistics b;
    const BasicFault fault = basic_statistics(st.n, st.p, st.analysis, b);
    st.means = std::move(b.means);
    st.sds = std::move(b.sds);
    st.variances = std::move(b.variances);
    st.maxima = std::move(b.maxima);
    st.minima = std::move(b.minima);
    st.correlation = std::move(b.correlation);
    if (fault == BasicFault::constant_variable)
        refuse("標準偏差に０の変数があり解析できません" + (constant > 0 ? "：" + variable_label(constant) : std::string()));
    if (fault == BasicFault::perfect_correlation) {
        const auto [i, j] = analyses::first_perfect_pair(st.correlation, st.p);
        refuse("相関行列の中に±１があり解析できません" +
               (i > 0 ? "：" + variable_label(i) + " と " + variable_label(j) : std::string()));
    }
    write_basic_statistics();
}

}  // namespace

void bar_unusable_variables()
{
    kova::data::DataSet& d = frame::state.data;
    st.eigen_table_written = false;
    for (int j = 1; j <= d.variables; ++j)
        if (d.names[static_cast<size_t>(j - 1)].empty()) d.names[static_cast<size_t>(j - 1)] = "var" + kova::text_form(j);
    std::vector<int16_t>& marks = frame::state.selection.marks;
    for (size_t i = 1; i < marks.size(); ++i) marks[i] = st.unusable[i] == 1 ? frame::kBarred : int16_t{0};
}

void show_computing_screen()
{
    frame::clear_screen();
    kova::Form& f = frame::main_form();
    f.fill_box(0, 0, 646, 457, 15);
    f.draw_picture("kovabrek.kmp", 228, 75);
}

void prepare_factor_data()
{
    frame::clear_screen();
    frame::hide_buttons_2_1();
    frame::hide_button4();
    frame::hide_button5();
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    st.chosen.clear();
    for (size_t j = 1; j < marks.size(); ++j)
        if (marks[j] == 1) st.chosen.push_back(static_cast<int>(j));
    st.p = static_cast<int>(st.chosen.size());
    if (st.p < 3) frame::ask_restart();
    delete_incomplete_samples();
    show_computing_screen();
    check_factor_data();
}

}  // namespace kovafact
