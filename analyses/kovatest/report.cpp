// The result text blocks and the summary of one comparison.
#include "kovatest.h"

#include "files.h"
#include "frame.h"
#include "kovaakim.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "runtime_error.h"
#include "split_line.h"
#include "text.h"
#include "two_group_tests.h"
#include "work_files.h"
#include "range_mask.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kovatest {

namespace {

using Lines = std::vector<std::string>;

// n must be zero or more: a negative count turns into a huge size_t and the string constructor
// throws.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string dashes(int n) { return std::string(static_cast<size_t>(n), '-'); }
// A count or degrees of freedom, in the mask's own form.
std::string count_text(const char* mask, double v) { return kova::format_using(mask, kova::checked(v)); }

// Any other number computed from the data: never shown as 0 when it is not,
// nor with fewer than three significant digits.
std::string statistic(const char* mask, double v) { return kova::format_statistic(mask, kova::checked(v)); }
// The number goes through single precision before it becomes text, so at most a single's digits
// are shown.
std::string plain(double v) { return kova::print_form(static_cast<float>(kova::checked(v))); }

// The percentage goes between head and tail. With "0.1" the sentence is 43 columns wide, which
// must stay within the 48 that t_table pads to.
const char* const kPhraseHead = "＊ ＊　危険率";
const char* const kPhraseTail = "％で有意差があります　＊ ＊";

// Within a series nothing reaches the summary; the result text is written separately through
// frame::append_result and gets each comparison.
void to_summary(const Lines& lines)
{
    if (!in_series()) frame::append_summary(lines);
}

// Built at start-up with blanks and dashes, and shared by the summary and the result text so that
// both tables have the same columns.
const std::string kGroupHeading = blanks(28) + "1 ｸﾞﾙ-ﾌﾟ      2 ｸﾞﾙ-ﾌﾟ";
const std::string kRule = blanks(12) + dashes(42);
// Both masks are 14 characters wide, like value_mask's field, so means, counts and extremes stand
// under each other. Change one width and the others must follow.
const char* const kMeanMask = "########.#### ";
const char* const kCountMask = "     #######  ";

// The labels passed in are each 10 columns wide, a full-width character counting as two; a new
// label has to be padded to the same width.
std::string row(const char* label, const std::string& a, const std::string& b) { return blanks(13) + label + a + b; }

// Variables are numbered from 1, so variable 3 reads names[2]. For variable 0 the subtraction
// wraps to the largest size_t, the range check fails and the name is empty.
std::string name_of(const std::vector<std::string>& names, float variable)
{
    const size_t i = static_cast<size_t>(variable) - 1;
    return i < names.size() ? names[i] : std::string();
}

// The variable part of the summary's first line.
std::string compared_variables()
{
    if (st.data_source == 1) return "";
    const std::string a = name_of(names1(), st.group1_variable);
    // Both groups come from one variable number, so its number and name are given once.
    if (st.group1_variable == st.group2_variable) return kova::format_using("### ―  ", st.group1_variable) + a;
    const std::string b = name_of(st.file_layout == 1 ? names1() : names2(), st.group2_variable);
    // Names are shown only if each is narrower than 30 columns, measured in Shift-JIS width and
    // not in bytes; otherwise the line falls back to the two variable numbers.
    if ((st.file_layout == 1 || st.file_layout == 2) && kova::sjis_width(a) < 30 && kova::sjis_width(b) < 30)
        return " ― " + a + "   " + b;
    return kova::format_using(" ### ― ### ", {st.group1_variable, st.group2_variable});
}

// The table of the unpaired t page, each line after seven blanks.
Lines t_table(const TTests& t, const FTest& f)
{
    // The inner width is 10 + 1 + 20 + 1 + 21 = 53 columns. The verdict line fills the same 53
    // with 5 blanks and a text padded to 48.
    const std::string border = "･" + dashes(10) + "･" + dashes(20) + "･" + dashes(21) + "･";
    const double verdict_p = verdict_p_value(t, f);
    std::string verdict;
    // The P is in percent and the strictest limit is tested first: 0.05 gives the 0.1 sentence,
    // 0.5 the 1 % one, 3 the 5 % one. A P of exactly 5 counts as not significant.
    if (verdict_p < 0.1) verdict = std::string(kPhraseHead) + "0.1" + kPhraseTail;
    else if (verdict_p < 1) verdict = std::string(kPhraseHead) + "１" + kPhraseTail;
    else if (verdict_p < 5) verdict = std::string(kPhraseHead) + "５" + kPhraseTail;
    else verdict = "  ＊ ＊　有意な差は認められません　＊ ＊";
    // Padding counts display columns, since the sentences mix full-width and half-width
    // characters. A sentence wider than 48 columns would make the count negative, which blanks
    // cannot take.
    verdict += blanks(48 - kova::sjis_width(verdict));
    const std::string seven = blanks(7);
    // Each cell's mask fills its column, 20 characters for Student and 21 for Welch, before the
    // closing bar. The P values are computed from t rounded to single precision, each with its own
    // degrees of freedom.
    return {seven + border,
            seven + "|          |  等分散 (Student)  |  不等分散 (Welch)   |",
            seven + "･" + dashes(10) + "+" + dashes(20) + "+" + dashes(21) + "･",
            seven + "|   ｔ値   |" + statistic("    #####.###       |", t.t_student) + statistic("    #####.###        |", t.t_welch),
            seven + "|  自由度  |" + count_text("       ######       |", t.df_student) +
                count_text("       ######        |", t.df_welch),
            seven + "|  確  率  |" +
                kova::format_using("     &          &   |", p_value_text(t_p_value(static_cast<float>(t.t_student), t.df_student))) +
                kova::format_using("     &          &    |", p_value_text(t_p_value(static_cast<float>(t.t_welch), t.df_welch))),
            seven + border,
            seven + "|     " + verdict + "|",
            seven + "･" + dashes(53) + "･"};
}

// The first list is taken by value, so a caller that passes a named list keeps it unchanged.
Lines append(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A smallest or largest value in value_mask's 14 characters with every
// digit its single holds (wider if need be).
std::string extreme_text(float x) { return " " + analyses::range_text(x) + "  "; }

// A group's median in value_mask's field with every digit it holds: a value
// of the data as its single gives it back, the mean of two middle values
// that lies between singles (100000004 near 1e8, where singles are 8 apart)
// with the fewest decimals that tell it from its neighbours half a single's
// step away, when that fits the field; else the nearest single's digits.
std::string median_text(double median)
{
    const auto single = static_cast<float>(median);
    const std::string field = value_mask(single);
    const std::string number = field.substr(0, field.size() - 2);  // the field less its two closing blanks
    const std::string masked = statistic(number.c_str(), median);
    // Only a median that no single equals needs the search for decimals; any other goes straight
    // to digits_kept below.
    if (static_cast<double>(single) != median) {
        // The neighbour towards zero is used because at a power of two the gap on that side is the
        // smaller one. For 100000004 the nearest single is 100000000, the gap is 8 and half_step
        // is 4.
        const double half_step = std::fabs(static_cast<double>(std::nextafter(single, 0.0f)) - single) / 2;
        // Large enough for the widest case: a sign, the 39 digits of the largest single, the
        // point, 12 decimals and the terminator make 54 characters.
        char text[64];
        bool told = false;
        for (int decimals = 0; decimals <= 12 && !told; ++decimals) {
            std::snprintf(text, sizeof text, "%.*f", decimals, median);
            // Candidates lie half_step apart, so a text less than half of that from the median can
            // mean no other. 100000004 passes with 0 decimals, the error being 0 against a limit
            // of 2.
            told = std::fabs(std::strtod(text, nullptr) - median) < half_step / 2;
        }
        std::string digits = text;
        // The print form's ".25" and "-.25" for a value below 1.
        if (digits.rfind("0.", 0) == 0 || digits.rfind("-0.", 0) == 0) digits.erase(digits.find('0'), 1);
        // The text must be shorter than the field so that a blank stays in front of it. An
        // exponent in the masked form, or a search that ran out at 12 decimals, leads to the
        // nearest single's digits instead.
        if (told && digits.size() < number.size() && masked.find('E') == std::string::npos)
            return std::string(number.size() - digits.size(), ' ') + digits + "  ";
    }
    return analyses::digits_kept(masked, single) + "  ";
}

}  // namespace

// Two extra digit places in front and two blanks behind bring aki4's 8 characters to 14.
// median_text cuts off exactly those two closing blanks, so the ending cannot change alone.
std::string value_mask(float x)
{
    char mask[9] = {};
    kovaakim::aki4(x, 8, mask);
    return "  ##" + std::string(mask, 8) + "  ";
}

// Any group number other than 1 is treated as the second group.
std::string group_variable_line(int group)
{
    const float variable = group == 1 ? st.group1_variable : st.group2_variable;
    return (group == 1 ? "第１群の変数 (" : "第２群の変数 (") + kova::format_using("###", variable) +
           kova::format_using("): &                   &  ", name_of(group == 1 ? names1() : names2(), variable));
}

// Changes state as well as building lines: the file names and the split are given the first time
// only, marked by flags in st, while the two group lines come with every call.
std::vector<std::string> data_lines()
{
    Lines lines;
    // Typed data have no file: their listing stands in the result text.
    if (!st.file_lines_written && st.data_source != 1) {
        lines = {"File1 - " + st.first_path, "File2 - " + st.second_path, ""};
        st.file_lines_written = true;
    }
    // A split_variable of 0 means that the data were not split by a boundary.
    if (st.split_variable != 0 && !st.split_line_written) {
        lines.push_back(analyses::split_line(st.split_variable, kova::checked(st.split_boundary)));
        const std::string name = name_of(names1(), st.split_variable);
        if (!name.empty()) lines.push_back(blanks(13) + "⇒ " + name);
        lines.push_back("");
        st.split_line_written = true;
    }
    lines.push_back(group_variable_line(1));
    lines.push_back(group_variable_line(2));
    lines.push_back("");
    return lines;
}

void write_summary_table()
{
    // The old summary goes before the first to_summary call, so this has to run ahead of the test
    // pages that add to it.
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::clear_screen();
    to_summary({"◎ 解析結果" + compared_variables(), ""});
    const GroupStatistics& a = st.g1;
    const GroupStatistics& b = st.g2;
    // The rows are formatted once and used for both outputs; the summary leaves out the smallest
    // and largest values.
    const std::string mean_row = row("平　　均  ", statistic(kMeanMask, a.mean), statistic(kMeanMask, b.mean));
    const std::string sd_row = row("標準偏差  ", statistic(kMeanMask, a.sd), statistic(kMeanMask, b.sd));
    const std::string count_row = row("サンプル  ", count_text(kCountMask, n1()), count_text(kCountMask, n2()));
    to_summary({kGroupHeading, kRule, mean_row, sd_row, count_row, kRule, ""});

    Lines result{kGroupHeading, kRule, mean_row, sd_row};
    // With known statistics the table ends without the smallest and largest values, and the count
    // row closes it here.
    if (st.known_statistics) {
        result.insert(result.end(), {count_row, kRule, ""});
        frame::append_result(result);
        return;
    }
    result.push_back(row("最 小 値　", extreme_text(a.min), extreme_text(b.min)));
    result.push_back(row("最 大 値　", extreme_text(a.max), extreme_text(b.max)));
    result.insert(result.end(), {count_row, kRule, ""});
    frame::append_result(result);
}

// Prints st.t, which run_comparison must have filled. Both use the same groups_vary condition, so
// the zeros left there for groups without spread are never shown as a result.
void write_unpaired_t_page()
{
    if (paired()) return;
    const std::string title = " [ 対応のないｔ検定 ]";
    if (!groups_vary(n1(), n2(), st.g1, st.g2)) {
        // Which group has no spread: the t test's variance does not exist.
        const bool first = analyses::no_spread({n1(), st.g1.mean, st.g1.sd});
        const bool second = analyses::no_spread({n2(), st.g2.mean, st.g2.sd});
        const std::string why = blanks(10) + "計算不能（" + (first && second ? "両群" : first ? "第１群" : "第２群") +
                                "の値にばらつきがありません）";
        frame::append_result({title, "", why, ""});
        to_summary({title, "", why, ""});
        return;
    }
    const FTest f = f_test_verdict(st.g1.sd, st.g2.sd, n1(), n2());
    // The degrees of freedom come from the F test and not from the group order: with 7 and 9
    // values and the larger variance in group 2, the text starts F(8,6).
    const std::string ratio = "F(" + plain(f.df1) + "," + plain(f.df2) + ")=" + plain(f.ratio) + "  " + f_test_text(f);
    const Lines table = t_table(st.t, f);
    frame::append_result(append(append({title, "", "  分散の検定　" + ratio, ""}, table), {""}));
    to_summary(append(append({"  ◆ 対応のないｔ検定", "", blanks(10) + ratio, ""}, table), {""}));
}

void write_paired_t_text()
{
    const PairedT& p = st.paired;
    // The mean and standard deviation of the differences are shown even when t cannot be computed;
    // only t and P are then replaced by words.
    const Lines lines{"      t 値       " + (p.computable ? statistic("#####.###", p.t) : " 計算不能") + blanks(13) +
                          "-> 差の平均値 " + statistic("#####.###", p.mean_difference),
                      "     自由度        " + count_text("#####", p.df) + blanks(15) + "-> 標準偏差　 " +
                          statistic("#####.###", p.sd_difference),
                      "      確率         " +
                          (p.computable ? p_value_text(p.p_percent) : "計算不能（差にばらつきがありません）")};
    to_summary(append(append({"  ◆ 対応のあるｔ検定", ""}, lines), {""}));
    frame::append_result(append(append({" [ 対応のあるｔ検定 ]", ""}, lines), {""}));
}

// The two tests are independent: the median test may be left out, but the rank sums are written
// either way.
void rank_sum_and_median_tests()
{
    const MedianTest m = median_test(st.group1, st.group2);
    if (m.shown) {
        const std::string rule = blanks(10) + dashes(38);
        const std::string chi = m.computable ? "χ2値 (Yates) =" + statistic("#######.##  ", m.chi_square) +
                                                   p_value_text(m.p_percent)
                                             : "χ2値は算出不能";
        // "Median <" labels the values that the median is less than, hence the above counts.
        // Values equal to the median are in neither row: with 16 values, three of them at the
        // median, the four counts add up to 13.
        frame::append_result({" [ Median Test ]", "", blanks(19) + "<中央値  " + statistic("#####.###", m.median) + ">",
                              rule, blanks(21) + "1 ｸﾞﾙ-ﾌﾟ   2 ｸﾞﾙ-ﾌﾟ", rule,
                              blanks(11) + "Median <   " + count_text("#####", m.above1) + count_text("      #####", m.above2),
                              blanks(11) + "Median >   " + count_text("#####", m.below1) + count_text("      #####", m.below2),
                              rule, blanks(11) + chi, ""});
        to_summary({"  ○ Median Test", "", blanks(10) + chi, ""});
    }

    const RankSumTest u = rank_sum_test(st.group1, st.group2);
    // One decimal is enough, since tied values share a mean rank that is whole or ends in .5.
    const char* sum_mask = "###########.#";
    Lines lines{" [ Wilcoxon の順位和検定 ]", ""};
    if (u.medians_shown) {
        lines.push_back("   [ Group 1 ]　（中央値" + median_text(u.median1) + "）の順位和  " +
                        statistic(sum_mask, u.r1));
        lines.push_back("   [ Group 2 ]　（中央値" + median_text(u.median2) + "）の順位和  " +
                        statistic(sum_mask, u.r2));
    } else {
        lines.push_back("   [ Group 1 ] の順位和    : " + statistic(sum_mask, u.r1));
        lines.push_back("   [ Group 2 ] の順位和    : " + statistic(sum_mask, u.r2));
    }
    lines.push_back("");
    // When the values are all tied the variance is 0 and Z would need a division by it. The rank
    // sums still go to the result text, and the summary gets nothing.
    if (u.variance <= 0) {
        lines.push_back("");
        frame::append_result(lines);
        return;
    }
    const std::string p = p_value_text(u.p_percent);
    lines.push_back(blanks(10) + "Mann-Whitney Ｕ検定         Z =" + statistic("#####.###     ", u.z_shown) + p);
    lines.push_back("");
    frame::append_result(lines);
    to_summary({"  ◇ Mann-Whitney Ｕ検定 (Wilcoxonの順位和検定)", "",
                blanks(10) + "Z =" + statistic("######.###      ", u.z_shown) + p, ""});
}

// w.m counts the differences that are not 0. With fewer than two only a notice is written, and
// only to the result text.
void write_signed_rank_test()
{
    const SignedRankTest w = signed_rank_test(st.group1, st.group2);
    Lines lines{" [ Wilcoxon 符合付順位検定 ]", ""};
    if (w.m < 2) {
        frame::append_result(append(lines, {"　　サンプル数が少ないため、計算できません", ""}));
        return;
    }
    lines.push_back("   Number of sign ( + )  " + count_text("#####", w.n_plus) + " ;   sum of rank" +
                    statistic("##########.#", w.r_plus));
    lines.push_back("   Number of sign ( - )  " + count_text("#####", w.n_minus) + " ;   sum of rank" +
                    statistic("##########.#", w.r_minus));
    lines.push_back("");
    // The table covers a limited range of w.m; outside it, as with five differences, just the
    // normal approximation below is given. A verdict of None prints no sentence but still shows
    // the limits.
    if (w.in_table) {
        if (w.verdict == TableVerdict::OnePercent)
            lines.push_back(blanks(14) + kPhraseHead + "１" + kPhraseTail);
        else if (w.verdict == TableVerdict::FivePercent)
            lines.push_back(blanks(14) + kPhraseHead + "５" + kPhraseTail);
        lines.push_back("");
        // Each limit is paired with its mirror image, as the two rank sums add up to w.s. Eight
        // differences give s = 36, so the 5 % limit 3 is shown with 33 and the 1 % limit 0 with
        // 36.
        lines.push_back("    基準値    P<0.05 :  (" + kova::print_form(w.c5) + "," + plain(w.s - w.c5) + ")" + blanks(9) +
                        "P<0.01 :  (" + kova::print_form(w.c1) + "," + plain(w.s - w.c1) + ")");
        lines.push_back("");
    }
    const std::string z = "正規分布近似による検定         Z =" + statistic("#####.###    ", w.z) + p_value_text(w.p_percent);
    lines.push_back("    " + z);
    lines.push_back("");
    frame::append_result(lines);
    to_summary({"  ◇ Wilcoxon 符合付順位検定", "", blanks(10) + z, ""});
}

}  // namespace kovatest
