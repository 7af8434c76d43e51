// The decile check of the final model: the samples ordered by their linear
// predictor in ten groups of equal size, the observed events against the
// sums of the fitted probabilities with a chart, and a chi-square over the
// groups.
#include "kovanmlf.h"

#include "decile_chart.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_values.h"

#include <string>

namespace kovanmlf {

namespace {

struct DecileTable {
    float observed[11] = {}, expected[11] = {}, mean[11] = {};
};

std::vector<std::string> table_lines(const std::string& first, const DecileTable& t, int g)
{
    std::vector<std::string> lines{first + "10分位法による検討（各分位のサンプル数は" + kova::print_form(g) + "個）", "",
                                   "    分位 観察数 期待数 平均確率  0      0.2     0.4     0.6     0.8      1",
                                   analyses::decile_scale()};
    for (int i = 1; i <= 10; ++i)
        lines.push_back(kova::format_using("    ###", i) + kova::format_using("######  ", t.observed[i]) +
                        kova::format_using("#####.# ", t.expected[i]) + kova::format_using("###.#### ", t.mean[i]) +
                        analyses::decile_marks(t.mean[i], t.observed[i] / static_cast<float>(g)));
    lines.push_back(analyses::decile_scale());
    return lines;
}

// The chi-square over the groups (a group expecting less than 1 merged
// into the next) with its P text when it has a degree of freedom.
std::string decile_chi_square(DecileTable& t, double& chi)
{
    float groups = 0;
    chi = 0;
    kovatevi::izu3(t.observed, t.expected, groups, chi);
    const float df = groups - 2;
    if (df < 1) return std::string(5, ' ');
    return format_p_value(analyses::chi_square_p(static_cast<float>(chi), df));
}

}  // namespace

void decile_check()
{
    const int16_t n = static_cast<int16_t>(st.design.rows());
    kova_dll::junk(n, st.fitted.column(1), st.fitted.column(2), st.design.column(st.coefficient_count));
    const int16_t g = static_cast<int16_t>(n / 10);
    DecileTable t;
    kovatevi::izu2(g, st.cut_value, t.observed, t.expected, t.mean, st.fitted.column(2),
                   st.design.column(st.coefficient_count));
    frame::append_result(table_lines("  ", t, g));
    frame::append_summary(table_lines("◇ ", t, g));
    double chi = 0;
    const std::string p_text = decile_chi_square(t, chi);
    const std::vector<std::string> closing{kova::format_nonzero("     χ２値 =######.###    ", chi) + p_text +
                                               std::string(5, ' ') + "* は期待度合、+ は観測度合を表示",
                                           ""};
    frame::append_result(closing);
    frame::append_summary(closing);
    ask_continue_with_file();
}

}  // namespace kovanmlf
