// The unadjusted comparison: the table of the groups' statistics, the F test
// of the two variances, the Student and Welch t tests and their verdict; the
// P text of the program's result texts.
#include "kovaancv.h"
#include "method.h"

#include "files.h"
#include "frame.h"
#include "kovaakim.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_text.h"
#include "p_values.h"
#include "text.h"
#include "work_files.h"

#include <string>

namespace kovaancv {

namespace {

const char* const kStatisticsMask = "########.#### ";
const char* const kTableIndent = "       ";

std::string min_max_mask(float x)
{
    std::string chosen(8, ' ');
    kovaakim::aki4(x, 8, chosen.data());
    return "  ##" + kova::from_sjis(chosen) + "  ";
}

std::string rule(int n, char c = '-') { return std::string(static_cast<size_t>(n), c); }

std::vector<std::string> statistics_table()
{
    return {statistics_rule(),
            std::string(28, ' ') + "1 ｸﾞﾙ-ﾌﾟ      2 ｸﾞﾙ-ﾌﾟ",
            statistics_rule(),
            std::string(13, ' ') + "平　　均  " + kova::format_nonzero(kStatisticsMask, {st.g1.mean, st.g2.mean}),
            std::string(13, ' ') + "標準偏差  " + kova::format_nonzero(kStatisticsMask, {st.g1.sd, st.g2.sd}),
            std::string(13, ' ') + "最 小 値　" + kova::format_using(min_max_mask(st.g1.min), st.g1.min) +
                kova::format_using(min_max_mask(st.g2.min), st.g2.min),
            std::string(13, ' ') + "最 大 値　" + kova::format_using(min_max_mask(st.g1.max), st.g1.max) +
                kova::format_using(min_max_mask(st.g2.max), st.g2.max),
            std::string(13, ' ') + "サンプル  " + kova::format_using("     #######  ", {st.n1, st.n2}),
            statistics_rule(),
            ""};
}

// The two-sided P of the variance ratio (twice the upper tail) and its text.
std::string variance_ratio_p_text(float f, float df1, float df2, double& p)
{
    p = analyses::f_test_p(kova::checked(f), df1, df2);
    p = p < 0 ? 0 : 2 * p;
    return p_value_text(p);
}

std::string table_border(bool middle)
{
    const std::string inner = middle ? "+" : "･";
    return kTableIndent + std::string("･") + rule(10) + inner + rule(20) + inner + rule(21) + "･";
}

}  // namespace

std::string statistics_rule() { return std::string(12, ' ') + rule(42); }

std::string p_value_text(double percent) { return frame::p_value_in(percent, frame::PForm::Text); }

void print_basic_statistics()
{
    frame::append_result(statistics_table());
    if (in_batch()) return;
    frame::main_form().cls(0);
    kova::delete_if_exists(kova::work::kSummaryText);
    std::vector<std::string> lines{"◇ 解析に使用している変数 :  " + name(static_cast<int>(st.analysed_variable)), ""};
    for (std::string& l : statistics_table()) lines.push_back(std::move(l));
    frame::append_summary(lines);
}

void unadjusted_t_tests()
{
    std::vector<std::string> lines{"◆ 対応のないｔ検定（非補正検定）"};
    if (st.g1.sd * st.g2.sd == 0) {
        lines.insert(lines.end(), {"", std::string(10, ' ') + "計算できません。", ""});
        frame::append_result(lines);
        return;
    }
    lines.emplace_back();
    auto f = static_cast<float>(kova::checked((st.g1.sd / st.g2.sd) * (st.g1.sd / st.g2.sd)));
    float df1 = st.n1 - 1, df2 = st.n2 - 1;
    if (!(f > 1)) {
        f = 1 / f;
        df1 = st.n2 - 1;
        df2 = st.n1 - 1;
    }
    double p = 0;
    std::string p_text = variance_ratio_p_text(f, df1, df2, p);
    const bool unequal = p < 5;
    p_text += unequal ? " (両側検定)--> 「分散が異なる場合」を見よ！" : " (両側検定)--> 「等分散の場合」を見よ！";
    lines.push_back("    F(" + kova::print_form(df1) + "," + kova::print_form(df2) + ")=" + kova::print_form(f) + "  " +
                    p_text);
    lines.emplace_back();
    const double p_student = analyses::t_test_p(st.t, st.df);
    const double p_welch = analyses::t_test_p(st.tw, st.dfw);
    const std::string indent = kTableIndent;
    lines.push_back(table_border(false));
    lines.push_back(indent + "|          |  等分散 (Student)  |  不等分散 (Welch)   |");
    lines.push_back(table_border(true));
    lines.push_back(indent + "|  ｔ-値   |" + kova::format_nonzero("    #####.###       |", st.t) +
                    kova::format_nonzero("    #####.###        |", st.tw));
    lines.push_back(indent + "|    df    |" + kova::format_using("       ######       |", st.df) +
                    kova::format_using("       ######        |", st.dfw));
    lines.push_back(indent + "|  確 率   |" + kova::format_using("     &          &   |", p_value_text(p_student)) +
                    kova::format_using("     &          &    |", p_value_text(p_welch)));
    lines.push_back(table_border(false));
    const float chosen_t = unequal ? st.tw : st.t;
    const double chosen_p = unequal ? p_welch : p_student;
    const std::string v = verdict(chosen_p);
    lines.push_back(indent + "|     " + v + std::string(static_cast<size_t>(48 - kova::sjis_width(v)), ' ') + "|");
    lines.push_back(indent + "･" + rule(53) + "･");
    lines.emplace_back();
    frame::append_result(lines);
    if (in_batch()) return;
    const double q = chosen_p < 0 ? 0 : chosen_p;
    frame::append_summary({std::string(13, ' ') + "対応のないｔ検定 t=" + kova::format_nonzero("#####.###  ", chosen_t) +
                               "(" + frame::p_value_text(q) + ")",
                           ""});
}

}  // namespace kovaancv
