// kovarank: the result lines. For a pair, the list of typed pairs with
// their ranks and the block of Spearman's and Pearson's coefficients with
// their P texts and the interval of r; for several variables, the medians
// and ranges, the ranked data and the two coefficient matrices with their
// stars and P cells.
#include "kovarank.h"

#include "correlation_cell.h"
#include "frame.h"
#include "interval_text.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "range_mask.h"
#include "runtime_error.h"
#include "text.h"

#include <algorithm>
#include <functional>

namespace kovarank {

namespace {

// " P<0.0001", " P=1.0000" or " P=0.dddd" of a t.
std::string t_p_value_text(double t, int df)
{
    return analyses::t_p_cell_text(kova::checked(static_cast<float>(t)), static_cast<float>(df), analyses::PForm::Text);
}

const std::string& name_of(int16_t v) { return frame::state.data.names[static_cast<size_t>(v - 1)]; }

// A coefficient matrix in blocks of at most 6 columns, so that a block of
// cells widened for three significant digits keeps within the viewer's 80
// columns: above the diagonal
// the coefficient of the pair (a, b), a < b, with its star; below it the P
// cell of the pair's t.
std::vector<std::string> matrix_blocks(const std::string& title, int df, const std::vector<int16_t>& chosen,
                                       const std::function<double(int, int)>& coefficient,
                                       const std::function<double(int, int)>& t)
{
    const int p = static_cast<int>(chosen.size());
    const auto dfs = static_cast<float>(df);
    std::vector<std::string> lines{title + kova::print_form(df) + ")"};
    for (int first = 1; first <= p; first += 6) {
        const int w = std::min(6, p - first + 1);
        const std::string rule(static_cast<size_t>(11 * w + 6), '-');
        std::string head(5, ' ');
        for (int col = first; col < first + w; ++col) head += kova::format_using("      #### ", chosen[static_cast<size_t>(col - 1)]);
        lines.insert(lines.end(), {rule, head, rule});
        for (int s = 1; s <= p; ++s) {
            std::string line = kova::format_using("###  ", chosen[static_cast<size_t>(s - 1)]);
            for (int col = first; col < first + w; ++col) {
                if (s == col) {
                    line += std::string(11, ' ');
                } else if (s < col) {
                    const float ts = kova::checked(static_cast<float>(t(s, col)));
                    line += analyses::correlation_cell(coefficient(s, col)) +
                            analyses::significance_star(analyses::t_test_p(ts, dfs));
                } else {
                    line += "   " + analyses::t_p_cell_text(kova::checked(static_cast<float>(t(col, s))), dfs,
                                                           analyses::PForm::Cell);
                }
            }
            lines.push_back(line);
        }
        lines.push_back("");
    }
    return lines;
}

}  // namespace

std::vector<std::string> keyboard_list()
{
    const Pair& p = st.pair;
    std::vector<std::string> lines = {"○ Data from keyboard（X－変数１　Y－変数２）", "",
                                      std::string(9, ' ') + "X-value        Y-value           Ranked X       Ranked Y"};
    for (int i = 1; i <= p.m; ++i)
        lines.push_back(kova::format_using("#####  ", i) + kova::format_statistic("#####.###      ", p.x[i]) +
                        kova::format_statistic("#####.###      ", p.y[i]) +
                        kova::format_using("   ######.#    ", p.x_rank[i]) +
                        kova::format_using("   ######.#    ", p.y_rank[i]));
    lines.push_back("");
    return lines;
}

std::vector<std::string> rank_pair_result()
{
    const Pair& p = st.pair;
    const std::vector<std::string>& names = frame::state.data.names;
    const std::string pad(16, ' ');
    std::string count = pad + "サンプル数 ＝" + kova::print_form(static_cast<int>(p.m));
    if (p.m != st.copy.samples) count += "  (欠損値があり元サンプル数と異なる)";
    std::vector<std::string> lines = {
        kova::format_using("○ 変数番号 ####  ", p.x_number) + names[static_cast<size_t>(p.x_number - 1)],
        kova::format_using("● 変数番号 ####  ", p.y_number) + names[static_cast<size_t>(p.y_number - 1)],
        "",
        count,
        "",
        pad + "順位相関係数 (ｒs) " + analyses::correlation_cell(p.rs) + "  " + t_p_value_text(p.ts, p.m - 2),
        "",
        pad + "単相関係数  （ｒ） " + analyses::correlation_cell(p.r) + "  " + t_p_value_text(p.tr, p.m - 2),
    };
    if (p.interval) {
        lines.push_back("");
        // The limits' fields of nine take their room from the blanks in front.
        lines.push_back(std::string(16, ' ') + "--> 単相関係数ｒの95％信頼区間 :" +
                        analyses::correlation_interval(p.lower, p.upper, true));
    }
    lines.push_back("");
    return lines;
}

std::vector<std::string> statistics_block(const std::vector<int16_t>& chosen, int16_t m,
                                          const std::vector<MedianRange>& stats, bool default_names)
{
    const std::string rule(default_names ? 44 : 75, '-');
    std::vector<std::string> lines = {
        "Basal statistics for Spearman partial rank correlation   (N =" + kova::print_form(static_cast<int>(m)) + ")",
        rule, std::string("変数番号   　中央値    (最小値　-  最大値)") + (default_names ? "" : "  変数名"), rule};
    for (size_t j = 0; j < chosen.size(); ++j) {
        const int16_t v = chosen[j];
        std::string line = kova::format_using("#####   ", v);
        for (float value : {stats[j].median, stats[j].minimum, stats[j].maximum})
            line += analyses::range_text(value);
        line += "   ";
        if (!default_names) line += kova::sjis_left(name_of(v), 30);
        lines.push_back(line);
    }
    lines.push_back(rule);
    lines.push_back("");
    return lines;
}

std::vector<std::string> ranked_list(const std::vector<int16_t>& chosen, int16_t m, const kova::Mat<float>& ranks)
{
    const int p = static_cast<int>(chosen.size());
    const std::string rule(static_cast<size_t>(8 * p + 5), '-');
    std::string head(5, ' ');
    for (int16_t v : chosen) head += kova::format_using("  ####  ", v);
    std::vector<std::string> lines = {"順位データ一覧", rule, head, rule};
    for (int i = 1; i <= m; ++i) {
        std::string line = kova::format_using("####", i);
        for (int j = 1; j <= p; ++j) line += kova::format_using("######.#", ranks(i, j));
        lines.push_back(line);
    }
    lines.push_back("");
    return lines;
}

std::vector<std::string> rank_matrix_lines(const std::vector<int16_t>& chosen, int16_t m, const kova::Mat<double>& r)
{
    return matrix_blocks("Rank correlation coefficient matrix [△: P value  ▽:順位相関係数]   (自由度 =", m - 2, chosen,
                         [&](int a, int b) { return r(b, a); }, [&](int a, int b) { return r(a, b); });
}

std::vector<std::string> partial_matrix_lines(const std::vector<int16_t>& chosen, int16_t m,
                                              const kova::Mat<double>& partial)
{
    std::vector<std::string> lines = matrix_blocks(
        "Partial correlation coefficient matrix [△: P value  ▽: 偏相関係数]   (自由度 =",
        m - static_cast<int>(chosen.size()), chosen, [&](int x, int y) { return partial(x, y); },
        [&](int x, int y) { return partial(y, x); });
    lines.push_back("");
    return lines;
}

}  // namespace kovarank
