#include "correlation_block.h"

#include "correlation_cell.h"
#include "mask.h"

#include <algorithm>
#include <cmath>

namespace analyses {

std::vector<std::string> correlation_matrix_block(const CrossProducts& cp, const std::vector<int16_t>& columns,
                                                  int16_t n, double r_crit, PForm cell_form,
                                                  const std::vector<bool>& without_spread)
{
    auto spreadless = [&](int16_t v) {
        return static_cast<size_t>(v) < without_spread.size() && without_spread[static_cast<size_t>(v)];
    };
    // One 11-character cell: blanks on the diagonal, r and its mark above
    // it, the P cell of the t value below it; "-" where a variable has no
    // spread, under the last digit of an r.
    auto cell = [&](size_t i, size_t j) -> std::string {
        const int16_t row = columns[i], column = columns[j];
        if (i == j) return std::string(11, ' ');
        if (spreadless(row) || spreadless(column)) return std::string(9, ' ') + "- ";
        if (i < j) {
            const double r = cp.r(row, column);
            return correlation_cell(r) + (std::fabs(r) > r_crit ? "*" : " ");
        }
        return "   " + t_p_cell_text(static_cast<float>(cp.r(row, column)), static_cast<float>(n - 2), cell_form);
    };
    std::vector<std::string> lines{"Correlation Matrix [▲: P value   ▼: Correlation coefficient]"};
    // Six 11-character cells after the row's number: 72 columns, within
    // the result viewer's 80.
    constexpr size_t kBlock = 6;
    const size_t m = columns.size();
    for (size_t first = 0; first < m; first += kBlock) {
        const size_t last = std::min(m, first + kBlock);
        const std::string rule(11 * (last - first) + 6, '-');
        std::string numbers(5, ' ');
        for (size_t j = first; j < last; ++j) numbers += kova::format_using("      #### ", columns[j]);
        lines.insert(lines.end(), {rule, numbers, rule});
        for (size_t i = 0; i < m; ++i) {
            std::string line = kova::format_using("###  ", columns[i]);
            for (size_t j = first; j < last; ++j) line += cell(i, j);
            lines.push_back(line);
        }
        lines.push_back("");
    }
    if (std::any_of(columns.begin(), columns.end(), spreadless))
        lines.insert(lines.end(), {"  - ：標準偏差が０の変数には相関係数がありません", ""});
    return lines;
}

}  // namespace analyses
