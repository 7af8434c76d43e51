/*
 * Turns finished statistics of the case-control methods into lines of Japanese text, which the
 * callers print or add to the result text. A function that takes a result structure with flags
 * reads them first and then gives the figures, a note that they cannot be computed, or no lines at
 * all. Numbers pass through fixed-width masks so that the columns stay in line, and the P values
 * of chi-squares are worked out here as the line is built. Nothing is kept between calls, so the
 * functions may be used in any order.
 */
#include "report.h"

#include "frame.h"
#include "mask.h"
#include "number_text.h"
#include "p_values.h"
#include "statistic_mask.h"
#include "narrow_field.h"
#include "value_print_text.h"

namespace kovacase {

namespace {

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string mask(const char* m, double v) { return kova::format_statistic(m, v); }

// Compares the character directly, since the texts hold Japanese characters whose bytes may be
// negative as char, and the library's isdigit is undefined for those.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// `text` with the mantissa of every number in exponent form made up to three
// significant digits with the zeros that its writer dropped ("5E+37" becomes
// "5.00E+37"). Only for texts whose exponent forms lost nothing but trailing
// zeros: the print form, and a value written whole beyond its field.
std::string three_digit_mantissas(std::string text)
{
    for (size_t e = text.find('E'); e != std::string::npos; e = text.find('E', e + 1)) {
        // An E counts as an exponent only with a digit before it and a sign and at least one more
        // character after it. The test for e == 0 must come first, as text[e - 1] would otherwise
        // read before the text.
        if (e == 0 || !is_digit(text[e - 1]) || e + 2 >= text.size() || (text[e + 1] != '+' && text[e + 1] != '-'))
            continue;
        // Walks back over digits and points to the start of the mantissa; a minus sign stays
        // outside it.
        size_t m = e;
        while (m > 0 && (is_digit(text[m - 1]) || text[m - 1] == '.')) --m;
        const std::string mantissa = text.substr(m, e - m);
        const size_t first = mantissa.find_first_not_of("0.");
        // A mantissa of zeros alone has no significant digit to count from and is left as it is.
        if (first == std::string::npos) continue;
        size_t shown = 0;
        // Counting starts at the first digit that is not zero, so the leading zeros of "0.05" do
        // not count and it has one significant digit.
        for (size_t i = first; i < mantissa.size(); ++i) shown += is_digit(mantissa[i]) ? 1 : 0;
        if (shown >= 3) continue;
        // "1.5E+10" has two digits and a point and gets "0", giving "1.50E+10"; "12E+05" has no
        // point and gets ".0", giving "12.0E+05".
        const std::string zeros = (mantissa.find('.') == std::string::npos ? "." : "") + std::string(3 - shown, '0');
        text.insert(e, zeros);
        // The insertion pushed the E to the right; moving e along keeps it on that E, so the
        // search goes on behind it.
        e += zeros.size();
    }
    return text;
}

}  // namespace

std::string format_p_value(float percent) { return frame::p_value_text(percent); }

std::string chi_square_p_text(float chi_square, float df)
{
    return "   " + format_p_value(analyses::chi_square_p(chi_square, df));
}

std::string separator_line() { return std::string(10, ' ') + std::string(50, '-'); }

// Interval limits take fields of nine, so that a limit far below 1 keeps
// three significant digits ("0.00220", "1.22E-04") with a blank before it.
std::string relative_risk_line(const RelativeRisk& r)
{
    return blanks(20) + "相対危険(RR)  =" + mask("######.##      ", r.rr) + mask("[ 95%信頼区間 ######.## ～", r.lower) +
           mask("#######.## ]", r.upper);
}

std::vector<std::string> mcnemar_lines(const McNemar& m)
{
    // The note replaces all the other lines, so neither chi nor the exact P is read when the test
    // was not computable.
    if (!m.computable) return {blanks(15) + "McNemar検定 :　χ2値 算出できない！"};
    std::vector<std::string> r = {blanks(15) + "McNemar検定 :   χ2値 = " + mask("#####.###", m.chi) +
                                  chi_square_p_text(m.chi, 1)};
    // The exact P has a flag of its own and adds a second line only when that is set.
    if (m.exact_shown)
        r.push_back(blanks(15) + "McNemar exact test (２項分布)による直接確率　P =" +
                    analyses::narrow_field_statistic("##.####", m.exact));
    return r;
}

std::vector<std::string> matched_odds_ratio_lines(const MatchedOddsRatio& m)
{
    using Kind = MatchedOddsRatio::Kind;
    // An empty list lets the caller append the result in its loop without a test of its own.
    if (m.kind == Kind::None) return {};
    const std::string head = blanks(15) + "Odds比        = ";
    if (m.kind == Kind::Finite)
        return {head + mask("######.##", m.odds), "",
                mask("              ［ 95% 信頼区間  ######.## ～", m.lower) + mask("######.## ］", m.upper)};
    // Here the odds ratio and the lower limit are written as 0, and only the upper limit is read
    // from the structure.
    if (m.kind == Kind::Zero)
        return {head + mask("######.##", 0), "", mask("              ［ 95% 信頼区間  0 ～ ######.## ]", m.upper)};
    // Reached by whatever kind the tests above did not take, with only a lower limit to show. A
    // kind added to the enumeration would be printed as infinite unless it is handled before this
    // line.
    return {head + "∞", "", mask("              ［ 95% 信頼区間  ######.## ～ ∞ ]", m.lower)};
}

std::string pooled_p_text(const Pooled& p) { return "  " + format_p_value(analyses::chi_square_p(p.chi, 1)); }

const char* const kCannotCompute = "計算できません";

std::vector<std::string> pooled_lines(const Pooled& p)
{
    const std::string cannot = "  " + std::string(kCannotCompute);
    // The two flags are independent: chi_known rules the first line, odds_known the ratio and its
    // interval. Four lines come back in every case, the last one blank, so the layout does not
    // depend on what could be computed.
    return {blanks(10) + "Mantel-Haenszel法によるχ2値  =" +
                (p.chi_known ? kova::format_statistic("#######.###", p.chi) + blanks(5) + pooled_p_text(p) + "  (df=１)"
                             : cannot),
            blanks(10) + "Mantel-Haenszel法によるOdds ratio =" +
                (p.odds_known ? kova::format_statistic("#######.###", p.odds) : cannot),
            blanks(22) + "Odds ratioの95%信頼区間" +
                (p.odds_known ? kova::format_statistic("#######.### ～ #######.###", {p.lower, p.upper}) : cannot),
            ""};
}

std::vector<std::string> crude_lines(const CrudeEstimates& e)
{
    if (!e.shown) return {};
    std::vector<std::string> r = {blanks(10) + "総計の χ2 (Yates) = " + kova::format_statistic("########.###", e.chi) +
                                  "  " + format_p_value(analyses::chi_square_p(e.chi, 1))};
    std::string line = blanks(10) + "総計の Odds比      =";
    // An odds ratio of zero is printed without an interval, and e.odds is not read.
    if (e.zero_odds) {
        line += "    0";
    } else {
        const OddsRatio& o = e.odds;
        // The lower limit's field of nine takes its room from the blanks after the odds ratio.
        line += kova::format_statistic("######.##    ", o.odds) + kova::format_statistic("[ 95%信頼区間 ######.## ～", o.lower);
        // An upper limit too large for the six places before the point is shown as infinite and
        // marked as approximate: 2500000 becomes ∞, while 999999 is still printed as a number.
        // Below that, the approximate mark appears only when a cell was zero.
        if (o.upper > 999999)
            line += " ∞ ]       (近似)";
        else
            line += kova::format_statistic("######.##", o.upper) + (o.zero_cell ? " ]       (近似計算値)" : " ]");
    }
    r.push_back(line);
    r.push_back("");
    return r;
}

// Entries 1 to 4 of each array are used and slot 0 is not. 1 and 2 are the row without factor B, 3
// and 4 the row with it, and the even entries have factor A. So x[3] counts the patients with B
// alone and y[3] the controls with B alone.
std::vector<std::string> synergy_count_lines(const float (&x)[5], const float (&y)[5])
{
    const std::string rule = blanks(10) + std::string(25, '-') + blanks(10) + std::string(25, '-');
    // The blanks after the patients' counts carry the line over to the controls' half, under its
    // own heading.
    auto row = [&](int i, int j) { return kova::format_using("###### ", {x[i], x[j]}) + blanks(16); };
    auto control_row = [&](int i, int j) { return kova::format_using("###### ", {y[i], y[j]}); };
    return {blanks(16) + "患者群　(Case)" + blanks(21) + "対照群　(Control)",
            rule,
            blanks(24) + "要　因　A" + blanks(26) + "要　因　A",
            blanks(22) + "( - )  ( + )" + blanks(23) + "( - )  ( + )",
            rule,
            blanks(15) + "( - )" + row(1, 2) + "( - )" + control_row(1, 2),
            blanks(10) + "要因B" + blanks(30) + "要因B",
            blanks(15) + "( + )" + row(3, 4) + "( + )" + control_row(3, 4),
            rule,
            "",
            ""};
}

std::string synergy_upper_bound_text(double v, const char* end)
{
    // Above 99999 the decimals are given up for more whole places; both masks are nine wide, so
    // the line keeps its length. 123456.7 is shown without its decimals, 99999 still with two.
    // `end` is joined to the mask, so the closing mark follows the number directly.
    return v > 99999 ? mask((std::string("#########") + end).c_str(), v)
                     : mask((std::string("######.##") + end).c_str(), v);
}

std::vector<std::string> synergy_index_lines(const SynergyIndex& s)
{
    // The odds ratios in columns of nine, a blank between them, so that a
    // small one keeps three significant digits.
    const std::string rule = blanks(25) + std::string(29, '-');
    // The cell with neither factor is the reference and is printed as a plain 1. or10 stands
    // beside it under factor A alone, or01 below it for factor B alone, and or11 in the corner for
    // both.
    std::vector<std::string> r = {blanks(31) + "各セルのＯdds比" + (s.approximate ? " （近似値）" : ""),
                                  rule,
                                  blanks(40) + "要　因　A",
                                  blanks(37) + "( - )     ( + )",
                                  rule,
                                  blanks(30) + "( - )     1    " + mask("######.##", s.or10),
                                  blanks(25) + "要因B",
                                  blanks(30) + "( + )" + mask("######.## ", s.or01) + mask("######.## ", s.or11),
                                  rule,
                                  "",
                                  ""};
    // The table of odds ratios is still returned when the index cannot be computed; only the index
    // line gives way to the note.
    if (!s.computable) {
        r.insert(r.end(), {blanks(26) + "相乗作用指数は算出できません", ""});
        return r;
    }
    // The index and its limits in fields of nine, as the other limits.
    std::string line = blanks(10) + "相乗作用指数 =" + mask("######.##", s.index);
    // Without an interval the line ends after the index. The approximate mark belongs to this
    // part, so in that case it is seen only in the table's heading.
    if (s.interval) {
        line += (s.approximate ? " (近似値) " : "  ");
        line += "  ( 90%信頼区間" + mask("######.## ～", s.lower90) + synergy_upper_bound_text(s.upper90, " ;");
        line += "  95%信頼区間" + mask("######.## ～", s.lower95) + synergy_upper_bound_text(s.upper95, " )");
    }
    r.insert(r.end(), {line, "", ""});
    return r;
}

std::string centre_line(const char* name, const Description& d)
{
    // The name becomes part of the mask, so it must not contain characters that the mask reads as
    // a number field. Centre and spread are joined first, and one pass then fills out the exponent
    // forms of both.
    return three_digit_mantissas(kova::format_statistic((std::string(name) + " ########.###   ").c_str(), d.centre) +
                                 kova::format_statistic("→　標準偏差 #######.####", d.spread));
}

std::vector<std::string> interval_lines(const Description& d)
{
    // The order must match d.level, where entries 0, 1 and 2 are taken as the 90, 95 and 99
    // percent levels; both loops pair label and limits by the same index.
    static const char* const kLevels[] = {"90", "95", "99"};
    const char* const bounds = " ########.### ～########.###)";
    std::vector<std::string> r;
    for (int i = 0; i < 3; ++i)
        r.push_back(blanks(12) + "(平均値の" + kLevels[i] + "%信頼区間" +
                    three_digit_mantissas(kova::format_statistic(bounds, {d.level[i].mean_lower, d.level[i].mean_upper})));
    r.push_back("");
    for (int i = 0; i < 3; ++i)
        r.push_back(blanks(12) + "(データの" + kLevels[i] + "%参照範囲" +
                    three_digit_mantissas(kova::format_statistic(bounds, {d.level[i].range_lower, d.level[i].range_upper})));
    r.push_back("");
    return r;
}

std::string value_text(float v) { return analyses::value_print_text(v); }

}  // namespace kovacase
