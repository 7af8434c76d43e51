// kovarank: the matrix path. Variables chosen on the selection screen (the
// unusable ones barred), samples missing in any of them dropped, the medians
// and ranges, the ranked data once per data set, the rank correlation matrix
// and, from its inverse, the partial rank correlation of every pair given
// the other chosen variables, each coefficient with its test.
#include "kovarank.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "linear_dependence.h"
#include "refusal.h"

#include <algorithm>
#include <string>

namespace kovarank {

namespace {

[[noreturn]] void refuse(const char* text)
{
    kova::message_box(text, kova::Buttons::Ok, kova::Icon::Stop, frame::state.program_label);
    frame::ask_restart();
}

const std::string& name_of(int16_t v) { return frame::state.data.names[static_cast<size_t>(v - 1)]; }

// The matrices of the chosen variables, appended to the result text.
void rank_matrices(const std::vector<int16_t>& chosen, CompleteColumns& c, std::vector<std::string>& lines)
{
    const int p = static_cast<int>(chosen.size());
    kova::Mat<float> ranks = column_ranks(c, p);
    if (c.m == st.copy.samples && st.rank_list_pending == 1 && p < 10) {
        for (std::string& l : ranked_list(chosen, c.m, ranks)) lines.push_back(std::move(l));
        ++st.rank_list_pending;
    }
    const kova::Mat<double> r = rank_correlation_matrix(ranks, c.m, p);
    for (std::string& l : rank_matrix_lines(chosen, c.m, r)) lines.push_back(std::move(l));
    frame::append_result(lines);
    lines.clear();

    const PartialRanks partial = partial_rank_correlations(r, c.m, p);
    if (partial.singular) {
        // The ranks of one variable are a linear combination of others':
        // the box names them, from the coefficients below the diagonal.
        kova::Mat<double> s(p, p);
        for (int i = 1; i <= p; ++i)
            for (int j = 1; j <= p; ++j) s(i, j) = i == j ? 1.0 : r(std::max(i, j), std::min(i, j));
        kova::message_box(analyses::dependent_variables_reason(
                              "順位が一次従属（線形従属）のため偏順位相関係数を計算できません",
                              analyses::linearly_dependent_variables(s),
                              [&](int j) { return chosen[static_cast<size_t>(j - 1)]; },
                              [&](int j) { return name_of(chosen[static_cast<size_t>(j - 1)]); }),
                          kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
        frame::ask_restart();
    }
    lines = partial_matrix_lines(chosen, c.m, partial.partial);
}

[[noreturn]] void run_rank_matrix(const std::vector<int16_t>& chosen)
{
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    std::vector<float*> columns;
    for (int16_t v : chosen) columns.push_back(st.copy.values.column(v));
    CompleteColumns c = drop_incomplete(st.copy.samples, columns);
    const int p = static_cast<int>(chosen.size());
    if (c.m < 10) refuse("サンプル数が10個未満のため解析を続けることができません");
    if (c.m - p < 3) refuse("解析に十分なサンプル数がありません");
    if (const int j = constant_column(c, p); j != 0) {
        const int16_t v = chosen[static_cast<size_t>(j - 1)];
        analyses::refuse_and_restart(analyses::constant_variable_reason(variable_label(v), "順位相関係数は計算できません"));
    }
    const auto with_var = [](int16_t v) { return name_of(v).find("var") != std::string::npos; };
    const bool default_names = std::all_of(chosen.begin(), chosen.end(), with_var);
    f.set_pointer(kova::Pointer::Hourglass);
    std::vector<std::string> lines = statistics_block(chosen, c.m, medians_and_ranges(c, p), default_names);
    rank_matrices(chosen, c, lines);
    frame::append_result(lines);
    f.set_pointer(kova::Pointer::Normal);
    frame::transfer(ask_continue_rank);
}

}  // namespace

void bar_unusable_variables()
{
    std::vector<int16_t>& marks = frame::state.selection.marks;
    for (size_t i = 1; i < marks.size(); ++i)
        marks[i] = st.copy.barred[static_cast<int>(i)] == 1.0f ? frame::kBarred : int16_t{0};
}

void take_rank_selection()
{
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    std::vector<int16_t> chosen;
    for (size_t j = 1; j < marks.size(); ++j)
        if (marks[j] == 1) chosen.push_back(static_cast<int16_t>(j));
    const int p = static_cast<int>(chosen.size());
    if (p == 2) run_rank_pair(chosen[0], chosen[1]);
    if (p < 2) analyses::refuse_and_restart(analyses::too_few_variables_reason(p, 2));
    if (st.copy.samples - p < 6) {
        kova::message_box("選択する変数がサンプル数に比べて多すぎます", kova::Buttons::Ok, kova::Icon::Stop,
                          frame::state.program_label);
        frame::select_variables();
    }
    run_rank_matrix(chosen);
}

}  // namespace kovarank
