// The basic data of the two groups on every chosen variable: means,
// standard deviations and counts, and a t test whose form (pooled or
// Welch) a preceding F test of the variances chooses.
#include "kovanmlf.h"

#include "frame.h"
#include "kovapask.h"
#include "kovavill.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_values.h"
#include "runtime_error.h"
#include "text.h"

#include <cmath>
#include <string>

namespace kovanmlf {

namespace {

const std::string kIndent(7, ' ');
const std::string kRule = kIndent + std::string(55, '-');
const std::string kUntested = "       -";

struct GroupSums {
    double s1 = 0, ss1 = 0, s2 = 0, ss2 = 0;
    int16_t missing = 0, n1 = 0, n2 = 0;
};

double standard_deviation(double sum, double squares, float n)
{
    const double mean = kova::checked_div(sum, static_cast<double>(n));
    return kova::checked_sqrt(kova::checked_div(squares - n * mean * mean, static_cast<double>(n) - 1));
}

std::vector<std::string> variable_lines(int v, int column)
{
    GroupSums g;
    const int16_t n = static_cast<int16_t>(st.design.rows());
    kovapask::stdm(n, st.cut_value, st.design.column(column), st.design.column(st.coefficient_count), g.s1, g.ss1,
                   g.s2, g.ss2, g.missing, g.n1, g.n2);
    const float n1 = g.n1, n2 = g.n2;
    const double m1 = kova::checked_div(g.s1, static_cast<double>(n1));
    const double m2 = kova::checked_div(g.s2, static_cast<double>(n2));
    const double sd1 = standard_deviation(g.s1, g.ss1, n1), sd2 = standard_deviation(g.s2, g.ss2, n2);
    std::string t_cell = kUntested, p_cell = kUntested, df_cell = kUntested;
    if (!(sd1 * sd2 < 1e-7)) {
        float f = static_cast<float>(sd1 * sd1 / (sd2 * sd2));
        float df1 = n1 - 1, df2 = n2 - 1;
        if (f < 1) {
            f = 1 / f;
            std::swap(df1, df2);
        }
        float df = 0, dfw = 0, t = 0, tw = 0;
        kovavill::welc(n1, n2, m1, m2, sd1, sd2, df, dfw, t, tw);
        const bool welch = static_cast<float>(analyses::f_test_p(f, df1, df2)) < 2.5f;
        const float chosen_t = welch ? tw : t, chosen_df = welch ? dfw : df;
        t_cell = kova::format_nonzero(" t= ####.###", chosen_t);
        p_cell = "    " + format_p_value(analyses::t_test_p(chosen_t, chosen_df)) + " ";
        df_cell = kova::format_using("  df= ######", chosen_df);
    }
    const std::string& name = frame::state.data.names[static_cast<size_t>(v - 1)];
    std::string first = kIndent + kova::format_using(" 変数   ####", v);
    if (name.find("var ") == std::string::npos) first += " ---- " + kova::sjis_left(name, 30);
    const std::string cell = "  #####.###    ", count = "  #########    ";
    const std::string pad(11, ' ');
    return {first,
            pad + "平　　均" + kova::format_nonzero(cell, m1) + kova::format_nonzero(cell, m2) + t_cell,
            pad + "標準偏差" + kova::format_nonzero(cell, sd1) + kova::format_nonzero(cell, sd2) + p_cell,
            pad + "サンプル" + kova::format_nonzero(count, n1) + kova::format_nonzero(count, n2) + df_cell};
}

}  // namespace

void write_basic_data()
{
    std::vector<std::string> lines{
        "◇ ◆ ◇ 解析に使用する変数 ◆ ◇ ◆" + (st.elimination_active == 1 ? std::string(20, ' ') + "* * 変数減少法 * *" : ""),
        "", std::string(26, ' ') + "各群の基本デ－タ", kRule,
        std::string(24, ' ') + "第１群   　  　第２群 　　有意差検定", kRule};
    for (int c = 1; c <= st.chosen_count; ++c)
        for (std::string& l : variable_lines(st.chosen[static_cast<size_t>(c)], c)) lines.push_back(std::move(l));
    lines.push_back(kRule);
    lines.emplace_back();
    frame::append_result(lines);
    fit_logistic_model();
}

}  // namespace kovanmlf
