/*
 * Builds the Shift-JIS work files that tests hand to a program, and picks out the lines of a
 * result text that break the rules for readable output. Every built line goes through sjis_line,
 * which converts it and ends it with CR LF. The two number checks share lines_where, which decodes
 * the whole text and puts each line to a predicate. The width check splits the undecoded bytes
 * instead, because it measures a line by its Shift-JIS length. Nothing is kept between calls; the
 * only shared data is the constant table of layouts allowed to be wide.
 */
#include "analysis_fixture.h"

#include "scaled_data.h"
#include "text.h"

#include <algorithm>


namespace frame_test {

std::string sjis_line(const std::string& utf8) { return kova::to_sjis(utf8) + "\r\n"; }

// An empty list gives an empty string, not an empty line.
std::string sjis_lines(const std::vector<std::string>& utf8)
{
    std::string out;
    for (const std::string& l : utf8) out += sjis_line(l);
    return out;
}

namespace {

// Names "a" and "b" with 5 samples give the four lines " 2 ", "a", "b" and " 5 ". The first count
// comes from the list itself, so it agrees with the name lines that follow; with no names the two
// counts stand directly after each other.
std::string names_block(const std::vector<std::string>& names, int samples)
{
    std::string out = sjis_line(" " + std::to_string(names.size()) + " ");
    for (const std::string& n : names) out += sjis_line(n);
    return out + sjis_line(" " + std::to_string(samples) + " ");
}

}  // namespace

// The path has to come last, after the sample count; without it the text is the same as
// doc_header's.
std::string task_header(const std::vector<std::string>& names, int samples, const std::string& path)
{
    return names_block(names, samples) + sjis_line(path);
}

std::string doc_header(const std::vector<std::string>& names, int samples) { return names_block(names, samples); }

namespace {

// Compares the range directly, so the bytes of multi-byte characters, which can be negative in a
// char, are simply no digits.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A "%" right before a number: the old mark of a value too wide for its mask.
bool has_marked_number(const std::string& line)
{
    // Goes on one character after each "%", so an early harmless one, as in "95% %12", does not
    // hide a later mark.
    for (size_t p = line.find('%'); p != std::string::npos; p = line.find('%', p + 1)) {
        size_t d = p + 1;
        // At most one sign and then one point may stand between the mark and the digit: "%-.5"
        // counts, "% 5" does not. Each step tests d against the length, as the "%" may end the
        // line.
        if (d < line.size() && (line[d] == '-' || line[d] == '+')) ++d;
        if (d < line.size() && line[d] == '.') ++d;
        if (d < line.size() && is_digit(line[d])) return true;
    }
    return false;
}

// A number in exponent form ("d.dddE+dd", one digit before the point) that
// touches the number before or after it: more digits or a sign right before
// its mantissa, or a digit, point or sign right after its exponent.
bool has_touching_exponent(const std::string& line)
{
    for (size_t e = line.find('E'); e != std::string::npos; e = line.find('E', e + 1)) {
        // Takes an "E" for an exponent only with a digit before it and a sign and two digits after
        // it, so the letter in ordinary words is passed over.
        if (e == 0 || !is_digit(line[e - 1]) || e + 3 >= line.size() || (line[e + 1] != '+' && line[e + 1] != '-') ||
            !is_digit(line[e + 2]) || !is_digit(line[e + 3]))
            continue;
        // Walks back over digits and points to the start of the mantissa. A neighbour that ran
        // into it is taken in too, which the count before the point then shows.
        size_t m = e;
        while (m > 0 && (is_digit(line[m - 1]) || line[m - 1] == '.')) --m;
        const size_t point = line.find('.', m);
        // A missing point, or one found only after the "E", means that all of the run stands
        // before the point. "12.345E+02" and "15E+03" both give 2, one more than the form allows.
        const size_t before_point = (point < e ? point : e) - m;
        if (before_point > 1) return true;
        // Steps over the mantissa's own sign first, so that "-1.5E+02" alone passes, while in
        // "3-1.5E+02" the 3 before the sign is found.
        if (m > 0 && (line[m - 1] == '-' || line[m - 1] == '+')) --m;
        if (m > 0 && (is_digit(line[m - 1]) || line[m - 1] == '.' || line[m - 1] == '-' || line[m - 1] == '+')) return true;
        size_t after = e + 4;
        // Only one further digit is allowed for: "1.0E+100" passes, but in "1.0E+052.5" the 2 is
        // taken as the third digit and the point after it gives the run-on away.
        if (after < line.size() && is_digit(line[after])) ++after;  // a three-digit exponent
        if (after < line.size() && (is_digit(line[after]) || line[after] == '.' || line[after] == '-' || line[after] == '+'))
            return true;
    }
    return false;
}

// A number in exponent form whose mantissa shows fewer than three
// significant digits ("-3.2E-07", "1E-05").
bool has_short_exponent(const std::string& line)
{
    for (size_t e = line.find('E'); e != std::string::npos; e = line.find('E', e + 1)) {
        // One exponent digit is enough here, unlike in has_touching_exponent.
        if (e == 0 || !is_digit(line[e - 1]) || e + 2 >= line.size() || (line[e + 1] != '+' && line[e + 1] != '-') ||
            !is_digit(line[e + 2]))
            continue;
        size_t m = e;
        while (m > 0 && (is_digit(line[m - 1]) || line[m - 1] == '.')) --m;
        std::string digits;
        for (size_t i = m; i < e; ++i)
            if (line[i] != '.') digits += line[i];
        // Leading zeros are not significant but trailing ones are: "0.012E+03" counts 2 digits and
        // is picked, "1.00E-05" counts 3 and is not. A mantissa of zeros alone has no first digit
        // and is never picked.
        const size_t first = digits.find_first_not_of('0');
        if (first != std::string::npos && digits.size() - first < 3) return true;
    }
    return false;
}

// The lines of a Shift-JIS text (CR LF or LF) that `shows` picks.
std::vector<std::string> lines_where(const std::string& sjis_text, bool (*shows)(const std::string&))
{
    std::vector<std::string> out;
    // Decoding comes first, so the predicates and the caller get UTF-8 lines.
    const std::string text = kova::from_sjis(sjis_text);
    size_t start = 0;
    while (start < text.size()) {
        // A last line without a line feed ends at the end of the text; start then passes the size
        // and the loop stops.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (shows(line)) out.push_back(line);
        start = end + 1;
    }
    return out;
}

// Joins both checks in one plain function, since lines_where takes a function pointer, and a line
// that fails both is listed once.
bool has_unreadable_number(const std::string& line) { return has_marked_number(line) || has_touching_exponent(line); }

}  // namespace

std::vector<std::string> lines_with_unreadable_numbers(const std::string& sjis_text)
{
    return lines_where(sjis_text, has_unreadable_number);
}

std::vector<std::string> lines_with_short_exponents(const std::string& sjis_text)
{
    return lines_where(sjis_text, has_short_exponent);
}

namespace {

// The blocks of result texts that are wider than the viewer by the
// program's own layout: from the line holding `opens` to the next empty
// line. `why` says what makes them wide.
struct WideLayout {
    const char* program;
    // Sought anywhere in the decoded line, so it must match the UTF-8 text exactly, blanks and
    // character widths included.
    const char* opens;
    const char* why;
};

// A program may have several rows, and each applies to that program alone. An opening text that
// also occurs elsewhere in the program's output would exempt that block from the width check too,
// so it should be as specific as the layout allows.
const WideLayout kWideLayouts[] = {
    {"kovaweib", "◆ 基本データ", "90 columns: the basic data table, a rule of 90"},
    {"kovaweib", "○ Weibull Functionによる推定 (Wald検定)", "102 columns: the Wald table with the hazard ratios"},
    {"kovatest", "⇒ 推定回帰係数 (β):", "88 columns: the covariate page, its rules 8 blanks and 80 dashes"},
    {"kovapart", "● 単相関係数  [", "81 columns and more: the heading with its marks and the degrees of freedom"},
    {"kovajobs", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "a test's own text of 32000 bytes in one line"},
    {"kovaancv", " (両側検定)--> 「", "81 columns and more: the variance F line with its degrees of freedom, P and pointer"},
    {"kovaancv", "調整後のデータ      1 ｸﾞﾙｰﾌﾟ", "86 columns: the adjusted means table, its rules 9 blanks and 77 dashes"},
    {"kovaancv", "推定回帰モデルの有意性   Ｆ値 =", "81 columns and more: the model's F line with its two degrees of freedom and P"},
    {"kovaancv", "β(", "81 columns and more: a term's coefficient, t and P lines, the term's name after them"},
    {"kovacate", "---------------------------------------------------------------------------------",
     "84 to 96 columns and more: a cross table's block of 5 or more columns, 12 a column after the 24 of the labels, opened by its rule"},
    {"kovacate", "欠損値処理のため、クロス集計表の数と異なっています", "90 columns: the note on missing values, after 40 blanks"},
    {"kovahock", "Basal Statistics", "93 columns: the basic statistics with the names of variables, its rules of 92"},
    {"kovatcro", "基   本   統   計", "93 columns: the basic statistics table, its rules 3 blanks and 90 dashes, the sample count line after it"},
    {"kovabmdc", "■■ 基本データ ■■", "90 columns: the basic data table, its rules of 90"},
    {"kovabmdc", "量－影響関係     (回帰式のＦ値", "85 columns: the dose-effect regression table, its rules 5 blanks and 80 dashes"},
    {"kovacase", "Odds 比      = ", "85 columns: the odds ratio line with its interval, by its masks"},
    {"kovacase", "Cohort studyの場合", "81 columns: the cohort reading's own heading"},
    {"kovacase", "相対危険(RR)  =", "87 columns: the relative risk line with its interval, by its masks"},
    {"kovacase", "対照群   患者群", "86 columns and more: the table key with the exposure boundary in print form"},
    {"kovacase", "層別化データ", "86 columns: the last stratum's table with the crude table beside it"},
    {"kovacase", "相乗作用指数 =", "105 columns and more: the synergy index with its 90% and 95% intervals"},
    {"kovarank", "Rank correlation coefficient matrix [", "82 columns and more: the matrix's own title with its degrees of freedom"},
    {"kovarank", "Partial correlation coefficient matrix [", "82 columns and more: the matrix's own title with its degrees of freedom"},
    {"kovajobs", "Odds比        =", "90 columns and more: the odds ratio line, its upper limit in a field of 14"},
    {"kovajobs", "相対危険(D+/-)=", "90 columns: the two relative risk lines, their upper limits in fields of 14"},
    {"kovajobs", "(Poisson分布からの算出)", "89 columns: the reference SMR values with their source"},
    {"kovarocc", "感度と特異度の解析結果", "92 columns and more: the sensitivities and specificities by cut-off, each with its interval, and the likelihood ratios"},
    {"kovapair", " No.", "103 columns and more: the typed data in blocks of 11 columns, a rule of 9 a column and 5"},
    {"kovamltc", " No.", "95 columns: the typed data in blocks of 10 variables, a rule of 9 a variable and 5"},
    {"kovamltc", "基   本   統   計", "99 columns: the basic statistics with the name column, a rule of 92"},
    {"kovaprof", "各群の基本デ－タ", "82 columns: the basic data of both groups, its rules 7 blanks and 75 dashes"},
    {"kovaprof", "両プロフィ－ルの同一性が否定されました", "82 columns: the verdict with the profiles' order, its own text"},
    {"kovadisc", "各群の基本デ－タ", "82 columns: the basic data table's rules of 7 blanks and 75 dashes"},
    {"kovacomp", "変数番号12以上はプリントされません", "84 columns: the score table's note after 50 blanks"},
    {"kovacomp", "因子番号12以上はプリントされません", "84 columns: the factor score table's note after 50 blanks"},
    {"kovacomp", "相関係数からの入力", "82 columns: the typed matrix's heading, its 20 blanks on each side"},
    {"kovacomp", "----------------------------------------------------------------------------------------------------", "100 columns: the basic statistics with the names, rules of 100 dashes"},
    {"kovafact", "Basal statistics", "102 columns: the basal statistics, rules of 102 dashes"},
    {"kovafact", "対角要素にSMC(Squared Multiple Correlation)と", "81 columns: the heading of the eigenvalue table"},
    {"kovamlth", "-------------------------------------------------------------------------------", "83 columns: the comparison table, rules of 4 blanks and 79 dashes"},
    {"kovanmlf", "exp(β)の95%信頼区間", "102 columns: the Wald table with the odds ratios and their intervals"},
    {"kovanmlf", "  第１群", "13 columns and 10 a variable: the first group's fitted values with the data"},
    {"kovanmlf", "  第２群", "13 columns and 10 a variable: the second group's fitted values with the data"},
    {"kovasuut", "  1: ", "91 columns: the category columns in lines of 7, 13 a column by their masks"},
};

}  // namespace

std::vector<std::string> lines_wider_than_viewer(const std::string& sjis_text, const std::string& program)
{
    std::vector<std::string> out;
    const int widest = kViewerColumns;
    bool in_wide_block = false;
    size_t start = 0;
    while (start < sjis_text.size()) {
        // Splitting the raw bytes is sound because the second byte of a Shift-JIS character is
        // never a line feed or carriage return.
        const size_t end = std::min(sjis_text.find('\n', start), sjis_text.size());
        std::string line = sjis_text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        const std::string text = kova::from_sjis(line);
        // Closing comes before the search for an opening text, and both before the width test, so
        // the opening line is itself exempt. Only a line of no bytes closes a block; one of blanks
        // keeps it open.
        if (line.empty()) in_wide_block = false;
        for (const WideLayout& w : kWideLayouts)
            if (program == w.program && text.find(w.opens) != std::string::npos) in_wide_block = true;
        // The byte count is the width in cells, a full-width character taking two of each. A line
        // of exactly 80 passes; one of 84 outside a wide block is reported as "84: " and its
        // decoded text.
        if (static_cast<int>(line.size()) > widest && !in_wide_block)
            out.push_back(std::to_string(line.size()) + ": " + text);
    }
    return out;
}

// As a printf format, "%lg" keeps at most six significant digits, so test data that needs more
// should be handed over as ready text.
std::string task_values(const std::vector<double>& values) { return kova_test::values_text(values, "%lg"); }

}  // namespace frame_test
