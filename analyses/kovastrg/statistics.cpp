// The complete samples of the chosen variables, the statistics of every
// variable and the correlations of the chosen ones: the "Basal Statistics"
// and "Correlation Matrix" blocks.
#include "kovastrg.h"

#include "correlation_marks.h"
#include "dialogs.h"
#include "frame.h"
#include "kovaakim.h"
#include "mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "text.h"

#include <algorithm>
#include <cmath>

namespace kovastrg {

namespace {

// "######" and the 8-character mask that aki4 chooses for the value.
std::string min_max_text(float value)
{
    char mask[9] = {};
    kovaakim::aki4(value, 8, mask);
    return kova::format_using("######" + std::string(mask, 8), value);
}

std::vector<std::string> basal_statistics_block(const std::vector<int16_t>& chosen)
{
    const std::vector<std::string>& names = frame::state.data.names;
    const bool with_names = !std::all_of(chosen.begin(), chosen.end(), [&](int16_t v) {
        return names[static_cast<size_t>(v - 1)].find("var") != std::string::npos;
    });
    const std::string rule(with_names ? 102 : 62, '-');
    std::vector<std::string> lines{
        "Basal Statistics" + std::string(20, ' ') + "sample number=" + kova::print_form(static_cast<int>(st.n)), rule,
        std::string("V-No.          Mean          S.D.          Min.          Max.") +
            (with_names ? "  Names of variables" : ""),
        rule};
    for (int16_t v : chosen) {
        std::string line = kova::format_using("#####", v) + kova::format_using("##########.###", st.stats.mean[v]) +
                           kova::format_using("##########.###", st.stats.sd[v]) + min_max_text(st.stats.min[v]) +
                           min_max_text(st.stats.max[v]);
        if (with_names) line += "  " + kova::sjis_left(names[static_cast<size_t>(v - 1)], 38);
        lines.push_back(line);
    }
    lines.push_back(rule);
    lines.push_back("");
    return lines;
}

// One 8-character cell of the matrix: blanks on the diagonal, r and its
// mark above it, the P cell of the t value below it.
std::string matrix_cell(int16_t row, int16_t column, size_t i, size_t j)
{
    if (i == j) return std::string(8, ' ');
    if (i < j) {
        const double r = st.cp.r(row, column);
        return kova::format_using("###.###", r) + (std::fabs(r) > st.r_star ? "*" : " ");
    }
    return analyses::t_p_cell_text(static_cast<float>(st.cp.r(row, column)), static_cast<float>(st.n - 2),
                                   analyses::PForm::ShortOneCell);
}

std::vector<std::string> correlation_matrix_block(const std::vector<int16_t>& chosen)
{
    std::vector<std::string> lines{"Correlation Matrix [▲: P value   ▼: Correlation coefficient]"};
    const size_t m = chosen.size();
    for (size_t first = 0; first < m; first += 12) {
        const size_t last = std::min(m, first + 12);
        const std::string rule(8 * (last - first) + 6, '-');
        std::string numbers(5, ' ');
        for (size_t j = first; j < last; ++j) numbers += kova::format_using("   #### ", chosen[j]);
        lines.insert(lines.end(), {rule, numbers, rule});
        for (size_t i = 0; i < m; ++i) {
            std::string line = kova::format_using("###  ", chosen[i]);
            for (size_t j = first; j < last; ++j) line += matrix_cell(chosen[i], chosen[j], i, j);
            lines.push_back(line);
        }
        lines.push_back("");
    }
    return lines;
}

}  // namespace

void report_basic_statistics(std::vector<int16_t> chosen)
{
    kova::data::DataSet& data = frame::state.data;
    const int16_t q = analyses::drop_incomplete_samples(data, chosen, 10);
    if (q < 10) {
        kova::message_box("サンプル数が10個未満のため解析を続けることができません", kova::Buttons::Ok,
                          kova::Icon::Exclamation, frame::state.program_label);
        frame::ask_restart();
    }
    st.n = q;
    st.p = data.variables;
    st.stats = analyses::compute_variable_statistics(data);
    frame::append_result(basal_statistics_block(chosen));
    std::vector<bool> used(static_cast<size_t>(st.p) + 1, false);
    for (int16_t v : chosen) used[static_cast<size_t>(v)] = true;
    st.cp = analyses::compute_cross_products(data, used);
    st.r_star = static_cast<float>(analyses::critical_correlation(0.05f, static_cast<float>(st.n - 2)));
    frame::append_result(correlation_matrix_block(chosen));
    for (int i = 1; i <= st.p; ++i)
        if (st.stats.sd[i] == 0) st.role[static_cast<size_t>(i)] = kUnused;
    frame::transfer(begin_regression_analysis);
}

}  // namespace kovastrg
