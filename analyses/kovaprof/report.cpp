/*
 * Turns finished test results into lines of display text; it runs no tests, writes nothing and
 * keeps no state between calls. The caller appends the returned lines to the result text.
 * Variables are reached through a list of used numbers counted from 1: an entry of that list
 * indexes the statistics directly and the names one lower. The two kinds of text block, result and
 * summary, share their figures and differ in titles, spacing and sometimes wording. P values are
 * percentages throughout, so 5 stands for the 5% level.
 */
#include "report.h"

#include "kovatevi.h"
#include "mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "statistic_mask.h"

#include <algorithm>

namespace kovaprof {

namespace {

// For indices already known to be zero or more: a negative one would wrap to a huge size_t.
size_t at(int v) { return static_cast<size_t>(v); }

// The P text of a test, without its leading blank.
std::string p_text(double percent) { return analyses::p_value_form(static_cast<float>(percent), analyses::PForm::Bare); }

// The mask shapes only the F value, so a caller can trade decimals for whole digits without moving
// the P text's fixed gap.
std::string f_line(const FTest& f, const char* mask)
{
    return "     Ｆ (" + kova::print_form(f.df1) + "," + kova::print_form(f.df2) + ") ＝" + kova::format_statistic(mask, f.f) +
           std::string(8, ' ') + p_text(f.p);
}

std::string rule_line() { return std::string(6, ' ') + std::string(59, '-'); }

// Test 2's lines after its title, in the result text or the summary.
Lines coincidence_lines(const TTest& t, bool summary)
{
    // Without a computable t the block ends here with the reason, and t, df and P are not read.
    if (!t.computable) {
        const char* why = t.why == NoCoincidence::Standardised
                              ? "（基準化したプロフィ－ルの総和はどのサンプルも０です）"
                              : "（どのサンプルも変数の総和が等しく、総和にばらつきがありません）";
        return {std::string(9, ' ') + "計算できません。", std::string(9, ' ') + why};
    }
    Lines out{"     ｔ ( df=" + kova::print_form(t.df) + ") ＝" + kova::format_statistic("#####.###", t.t) +
                  std::string(9, ' ') + p_text(t.p),
              ""};
    if (t.p > 5) {
        out.push_back("      両プロフィ－ルの同一性が支持されました。");
        return out;
    }
    // The sign of t gives the direction: above zero, group 1 has the larger profile. It is only
    // reached after the identity was rejected.
    const bool first = t.t > 0;
    const std::string direction = summary ? (first ? " 第１群 > 第２群" : " 第２群 > 第１群")
                                          : (first ? " 第１群のProfile > 第２群のProfile"
                                                   : " 第２群のProfile > 第１群のProfile");
    out.push_back("      両プロフィ－ルの同一性が否定されました:   " + direction);
    return out;
}

}  // namespace

Lines basic_data_table(const BasicData& b)
{
    const std::string indent(7, ' ');
    const std::string rule = indent + std::string(75, '-');
    Lines out{"", std::string(29, ' ') + "各群の基本デ－タ" + (b.paired ? "（対応あり）" : "（対応なし）"), rule,
              std::string(21, ' ') + "第　１　群 　　第　２　群 　　有意差検定", rule};
    for (int i = 1; i <= b.k; ++i) {
        // Here i is the position in the used list and v the variable's number. With used = {0, 2,
        // 5}, i = 2 gives v = 5, whose name is names[4] and whose mean is means1[5].
        const int v = b.used[at(i)];
        const std::string& name = b.names[at(v - 1)];
        // An untested variable shows a dash for t and for P and no df, so its entries in tests are
        // never printed.
        const bool none = untested(b.tests, v);
        out.push_back(indent + " 変数   " + kova::format_using("###", v) +
                      (name.find("var") != std::string::npos ? "" : " --- " + name));
        out.push_back(indent + "    平　　均" + kova::format_statistic("  #####.###    ", b.means1[at(v)]) +
                      kova::format_statistic("  #####.###    ", b.means2[at(v)]) +
                      (none ? "      -" : kova::format_statistic(" t=####.###", b.tests.t[at(v)])));
        out.push_back(indent + "    標準偏差" + kova::format_statistic("#######.###    ", b.sd1[at(v)]) +
                      kova::format_statistic("#######.###    ", b.sd2[at(v)]) +
                      (none ? "      -" : "  " + analyses::p_value_form(b.tests.p[at(v)], analyses::PForm::Text)));
        out.push_back(indent + "    サンプル" + kova::format_using("  #######      ", b.n1) +
                      kova::format_using("  #######      ", b.n2) +
                      (none ? "" : kova::format_using(" df= ######", b.tests.df[at(v)])));
    }
    out.insert(out.end(), {rule, "", ""});
    return out;
}

std::string covariance_title(bool paired, int n1, int n2)
{
    // Paired data have one difference per pair, hence n1 - 1, and n2 plays no part. Unpaired
    // groups of 10 and 12 give 20.
    return paired ? "両群の差の分散共分散 (自由度" + kova::print_form(n1 - 1) + ")"
                  : "１，２群の総和の分散共分散 (自由度" + kova::print_form(n1 + n2 - 2) + ")";
}

// The lower triangle in blocks of 6 columns of 12, so that a block keeps
// within the viewer's 80 columns.
Lines covariance_blocks(const kova::Mat<double>& s, const std::vector<int16_t>& used, int k)
{
    Lines out;
    for (int b = 0;; ++b) {
        // With k = 8 the first block has columns 1 to 6 and the second 7 and 8.
        const int first = 6 * b + 1, last = std::min(6 * b + 6, k);
        std::string head(4, ' ');
        for (int c = first; c <= last; ++c) head += kova::format_using("##########  ", used[at(c)]);
        out.push_back(head);
        out.push_back(std::string(static_cast<size_t>(5 + 12 * (last - first + 1)), '-'));
        // Rows above the block's first column would lie wholly in the upper triangle, so they are
        // skipped.
        for (int r = first; r <= k; ++r) {
            std::string row = kova::format_using("####", used[at(r)]);
            for (int c = first; c <= std::min(r, last); ++c) {
                // The matrix is indexed by variable numbers, not by positions in the used list.
                const double v = s(used[at(r)], used[at(c)]);
                // Twelve mask characters and the terminating zero.
                char mask[13] = {};
                kovatevi::lud2(v, 12, mask);
                // A blank first, so that a value filling the rest of the
                // mask stands apart from the cell before it.
                row += kova::format_statistic(" " + std::string(mask + 1, 11), v);
            }
            out.push_back(row);
        }
        out.emplace_back();
        // Tested after printing, so k = 6 ends with one block and no empty second one.
        if (6 * b + 6 >= k) break;
    }
    out.emplace_back();
    return out;
}

Lines used_variable_list(const std::vector<int16_t>& used, int k, const std::vector<std::string>& names)
{
    Lines out{"  使用変数番号"};
    for (int i = 1; i <= k; ++i) {
        const int v = used[at(i)];
        out.push_back(kova::format_using("     ####   ", v) + names[at(v - 1)]);
    }
    out.emplace_back();
    return out;
}

TextBlocks parallelism_texts(const FTest& t, bool paired)
{
    const std::string label = paired ? "（対応あり）" : "（対応なし）";
    // One flag picks both verdict and advice, so the two cannot contradict each other.
    const bool rejected = t.p < 5;
    const std::string line = f_line(t, "#####.###");
    const char* const verdict = rejected ? "      両群の平均値プロフィ－ルの並行性(Parallelism)は否定されました。"
                                         : "      両群の平均値プロフィ－ルの並行性(Parallelism)が支持されました。";
    const char* const advice = rejected ? "×  以下の検討は意味を持ちません。" : "◎  以下の結果を検討して下さい。";
    return {{"１．両プロフィ－ルの並行性の検討" + label, "", line, "", verdict, std::string("        ") + advice, ""},
            {"Profile analysis", "", " １．両プロフィ－ルの並行性の検討" + label, "", line, "", verdict, "",
             std::string("      ") + advice, ""}};
}

Lines standardised_note()
{
    return {"      各サンプルのプロフィ－ルを基準化（平均０、標準偏差１）して解析しました", ""};
}

TextBlocks coincidence_texts(const TTest& t)
{
    // The lines are built twice because the summary words the direction more briefly.
    TextBlocks b{{"２．両プロフィ－ルの同一性（有意差）の検討", ""}, {" ２．両プロフィ－ルの同一性（有意差）の検討", ""}};
    for (const std::string& l : coincidence_lines(t, false)) b.result.push_back(l);
    for (const std::string& l : coincidence_lines(t, true)) b.summary.push_back(l);
    b.result.emplace_back();
    b.summary.insert(b.summary.end(), {"", ""});
    return b;
}

Lines flatness_block(const FTest& t)
{
    // Both masks are nine characters wide: an F such as 12345.6 gives up its decimals and the line
    // keeps its layout.
    const std::string line = f_line(t, t.f > 9999 ? "#########" : "#####.###");
    const std::string finding = t.p < 5 ? "プロフィ－ルの変数間には有意な変動があります。"
                                        : "プロフィ－ルの変数間の変動は有意でありません。";
    return {"３．荷重平均値を用いたプロフィ－ルの変数間の変動の検討", "", line, "", "      " + finding, ""};
}

Lines interval_table(const std::vector<PairInterval>& intervals)
{
    Lines out{std::string(6, ' ') + "≫ 各変数間の平均値の差における95%信頼区間とその有意性", rule_line(),
              std::string(7, ' ') + "変数間  荷重平均の差  　その９５％信頼区間" + std::string(9, ' ') + "有意性",
              rule_line()};
    int16_t previous = 0;
    for (const PairInterval& p : intervals) {
        // A blank line parts the pairs by their first variable: 1-2, 1-3, then a gap, then 2-3.
        // This relies on the intervals arriving grouped by ui; 0 means no row has been written
        // yet.
        if (previous != 0 && p.ui != previous) out.emplace_back();
        previous = p.ui;
        out.push_back(kova::format_using("      ## ", p.ui) + kova::format_using("- ##", p.uj) +
                      // One mask for the three numbers, a blank before each limit: a
                      // limit in exponent form keeps three significant digits.
                      kova::format_statistic("  #####.### #####.###≦ μ ≦ #####.###", {p.d, p.lower, p.upper}) +
                      std::string(7, ' ') + p.mark);
    }
    out.insert(out.end(), {rule_line(), std::string(14, ' ') + "μ:荷重平均の変数間の差(Ｍi－Ｍj)", "", ""});
    return out;
}

}  // namespace kovaprof
