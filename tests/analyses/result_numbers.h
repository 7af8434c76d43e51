// Data far from 0 handed over whole, and the numbers that a result line
// shows, for lines whose masks a test does not restate: each compared with
// an independent value at the printed precision.
#pragma once

#include "analysis_fixture.h"
#include "scaled_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace analyses_test {

// The data transform program's n-th start hands over a data set whose
// values are written with 9 significant digits, so that values far from 0
// (100000.25) reach the program as the singles they are.
inline void hand_over_whole(kova_test::Installation& inst, int start, const std::vector<std::string>& names,
                            int samples, const std::string& path, const std::vector<double>& values)
{
    inst.act("kovadatc", start,
             {{"kovatemp.tmp", frame_test::task_header(names, samples, path)}, {"kovatemp.dat", kova_test::values_text(values)}},
             {"kovatemp.tmp"});
}

// Whether the first numbers of `got` are those of `want`, each within
// `within`.
inline bool numbers_near(const std::vector<double>& got, const std::vector<double>& want, double within)
{
    if (got.size() < want.size()) return false;
    for (size_t i = 0; i < want.size(); ++i)
        if (got[i] - want[i] > within || want[i] - got[i] > within) return false;
    return true;
}

// A number of a result line and the unit of its last printed digit
// ("0.0150" 0.0001, "1778231" 1, "3.45E-06" 1e-8).
struct PrintedNumber {
    double value;
    double unit;
};

// The numbers of a line as numbers_in finds them, each with its unit.
inline std::vector<PrintedNumber> printed_numbers(const std::string& line)
{
    std::vector<PrintedNumber> found;
    const char* p = line.c_str();
    while (*p) {
        const bool after_letter = p > line.c_str() && std::isalpha(static_cast<unsigned char>(p[-1]));
        const bool starts = !after_letter && (std::isdigit(static_cast<unsigned char>(*p)) ||
                                              ((*p == '-' || *p == '.') && std::isdigit(static_cast<unsigned char>(p[1]))));
        if (!starts) {
            ++p;
            continue;
        }
        char* end = nullptr;
        const double value = std::strtod(p, &end);
        const std::string token(p, static_cast<size_t>(end - p));
        const size_t e = token.find_first_of("EeD");
        const std::string mantissa = token.substr(0, e);
        const size_t point = mantissa.find('.');
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
        const int exponent = e == std::string::npos ? 0 : std::atoi(token.c_str() + e + 1);
        found.push_back({value, std::pow(10.0, exponent - decimals)});
        p = end;
    }
    return found;
}

// The numbers of a result line, in their order ("df2 = 6" gives 6).
inline std::vector<double> numbers_in(const std::string& line)
{
    std::vector<double> found;
    for (const PrintedNumber& n : printed_numbers(line)) found.push_back(n.value);
    return found;
}

// Whether the numbers of `line`, from its `first`-th on, are `want`, each
// within one unit of its last printed digit (a value printed from a fit
// that agrees with R's to a few more digits rounds either way) or, where
// more digits are printed than double sums of single data hold alike,
// within 1e-9 of it; and none printed as 0 where R's is not.
inline ::testing::AssertionResult printed_near(const std::string& line, const std::vector<double>& want, size_t first = 0)
{
    const std::vector<PrintedNumber> got = printed_numbers(line);
    if (got.size() < first + want.size()) return ::testing::AssertionFailure() << "too few numbers in: " << line;
    for (size_t i = 0; i < want.size(); ++i) {
        const PrintedNumber& g = got[first + i];
        const double within = std::max(g.unit * 1.000001, 1e-9 * std::fabs(want[i]));
        if (!(std::fabs(g.value - want[i]) <= within) || (g.value == 0 && want[i] != 0))
            return ::testing::AssertionFailure() << "number " << first + i + 1 << " is " << g.value << ", not " << want[i] << ": "
                                                 << line;
    }
    return ::testing::AssertionSuccess();
}

// The line of `lines` holding the last text of `path`, after the lines
// holding the texts before it in turn (a heading's text, then a row's).
inline std::string line_at(const std::vector<std::string>& lines, const std::vector<std::string>& path)
{
    size_t i = 0;
    for (size_t k = 0; k < path.size(); ++k) {
        while (i < lines.size() && lines[i].find(path[k]) == std::string::npos) ++i;
        if (i == lines.size()) return "(no line with " + path[k] + ")";
        if (k + 1 < path.size()) ++i;
    }
    return lines[i];
}

// A result line to compare: the one `offset` lines below the first that
// holds `anchor`, and the numbers it should show.
struct PrintedLine {
    const char* anchor;
    int offset;
    std::vector<double> numbers;
};

// The line `offset` below the first of `lines` holding `anchor`, "" when
// there is none.
inline std::string line_at(const std::vector<std::string>& lines, const std::string& anchor, int offset)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(anchor) != std::string::npos)
            return i + static_cast<size_t>(offset) < lines.size() ? lines[i + static_cast<size_t>(offset)] : "";
    return "";
}

// Each expected line shows its numbers at their printed digits.
inline void expect_printed(const std::vector<std::string>& lines, const std::vector<PrintedLine>& expected)
{
    for (const PrintedLine& p : expected) {
        const std::string line = line_at(lines, p.anchor, p.offset);
        EXPECT_TRUE(printed_near(line, p.numbers)) << p.anchor << " +" << p.offset;
    }
}

// A result line, found by its path, and the numbers it must show.
struct ExpectedNumbers {
    std::vector<std::string> path;
    std::vector<double> want;
};

// Each expected line shows its numbers, each within one unit of its
// printed last digit.
inline void expect_numbers(const std::vector<std::string>& lines, const std::vector<ExpectedNumbers>& expected)
{
    for (const ExpectedNumbers& e : expected) EXPECT_TRUE(printed_near(line_at(lines, e.path), e.want)) << e.path.back();
}

// The lines that `keep` takes from the result of a run are the same in
// every exact form as in the plain one: `run(start, form)` runs the program
// on the data in `form`, handed over at the data transform program's
// `start`-th start (counted on from `start`); the plain run keeps at least
// `at_least` lines.
template <class Run, class Keep>
void expect_alike_in_exact_forms(int& start, Run run, Keep keep, size_t at_least)
{
    const std::vector<std::string> plain = keep(run(start++, kova_test::kExactForms[0]));
    ASSERT_GE(plain.size(), at_least);
    for (size_t f = 1; f < std::size(kova_test::kExactForms); ++f) {
        SCOPED_TRACE(kova_test::kExactForms[f].name);
        EXPECT_EQ(keep(run(start++, kova_test::kExactForms[f])), plain);
    }
}

// The labels drawn under a horizontal axis, one character at a time (the
// drawing items "x,y \"c\"" of one colour): the characters of row `y`,
// left to right, a label ending where the next character is more than
// `spacing` pixels on. Each label with its first character's x; its
// leading blank, when drawn, stays in its text.
struct AxisLabel {
    int x = 0;
    std::string text;
};

inline std::vector<AxisLabel> axis_labels(const std::vector<std::string>& items, int y, int spacing = 7)
{
    std::vector<std::pair<int, std::string>> chars;
    for (const std::string& item : items) {
        int cx = 0, cy = 0;
        const size_t quote = item.find('"');
        if (quote == std::string::npos || std::sscanf(item.c_str(), "%d,%d", &cx, &cy) != 2 || cy != y) continue;
        chars.emplace_back(cx, item.substr(quote + 1, item.size() - quote - 2));
    }
    // A figure drawn twice (again after a question) draws each character twice.
    std::sort(chars.begin(), chars.end());
    chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
    std::vector<AxisLabel> labels;
    int last = 0;
    for (const auto& [cx, c] : chars) {
        if (labels.empty() || cx - last > spacing) labels.push_back({cx, ""});
        labels.back().text += c;
        last = cx;
    }
    return labels;
}

// The forms in which a figure's tick labels are checked: the scaled forms,
// and hundredths and thousandths at 1e6 (x of the shared scale data from
// 1000001.47 to 1000005.51, from 1000000.15 to 1000000.55). In thousandths
// the ticks a tenth apart are the singles nearest them, 0.0625 or 0.125
// apart.
inline std::vector<kova_test::ScaledForm> figure_label_forms()
{
    std::vector<kova_test::ScaledForm> forms(std::begin(kova_test::kScaledForms), std::end(kova_test::kScaledForms));
    forms.push_back({"hundredths at 1e6", 0.01, 1e6});
    forms.push_back({"thousandths at 1e6", 0.001, 1e6});
    return forms;
}

// The tick labels of a figure on the shared scatter frame: under the x
// axis (row 290) and right-aligned to column 65 beside the y axis, drawn
// one character at a time in the items given. Each axis has `at_least`
// labels, each its own value (a number whole, no blank within it), in
// order (x rising to the right, y rising upwards), none starting left of
// the form.
inline void expect_axis_labels_apart(const std::vector<std::string>& items, size_t at_least = 3)
{
    const std::vector<AxisLabel> x = axis_labels(items, 290);
    std::vector<std::pair<int, std::vector<std::pair<int, std::string>>>> rows;
    for (const std::string& item : items) {
        int cx = 0, cy = 0;
        const size_t quote = item.find('"');
        if (quote == std::string::npos || std::sscanf(item.c_str(), "%d,%d", &cx, &cy) != 2 || cx > 65 || cy == 290) continue;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == cy; });
        if (row == rows.end()) row = rows.insert(rows.end(), {cy, {}});
        row->second.emplace_back(cx, item.substr(quote + 1, item.size() - quote - 2));
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<AxisLabel> y;
    for (auto& [row, chars] : rows) {
        std::sort(chars.begin(), chars.end());
        chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
        AxisLabel label{chars.front().first, ""};
        for (const auto& c : chars) label.text += c.second;
        y.push_back(label);
    }
    const std::vector<AxisLabel>& up = y;
    for (const std::vector<AxisLabel>* axis : {&x, &up}) {
        EXPECT_GE(axis->size(), at_least) << (axis == &x ? "x" : "y");
        for (size_t i = 0; i < axis->size(); ++i) {
            const std::string text = (*axis)[i].text.substr((*axis)[i].text.find_first_not_of(' '));
            EXPECT_EQ(text.find(' '), std::string::npos) << text;
            EXPECT_GE((*axis)[i].x + 7 * static_cast<int>((*axis)[i].text.size() - text.size()), 0) << text;
            if (i > 0) {
                EXPECT_LT(std::stod((*axis)[i - 1].text), std::stod(text)) << text;
            }
        }
    }
}

// A form of the data and the expected numbers of the result lines a test
// picks, in order.
struct FormNumbers {
    kova_test::ScaledForm form;
    std::vector<std::vector<double>> numbers;
};

// Each line against its expected numbers at their printed digits; an empty
// expectation leaves its line unchecked.
inline void expect_near_at_printed_digits(const std::vector<std::string>& lines,
                                          const std::vector<std::vector<double>>& numbers)
{
    ASSERT_EQ(lines.size(), numbers.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (numbers[i].empty()) continue;
        EXPECT_TRUE(printed_near(lines[i], numbers[i])) << lines[i];
    }
}

// The lines of a result text, as the program wrote it, that a reader cannot
// take for their numbers: those that frame_test::lines_with_unreadable_numbers
// finds, and those showing a number in exponent form with fewer than three
// significant digits ("-3.2E-07"). The fixture checks every run's text the
// same way; a scale test calls it to name the form whose text fails.
inline std::vector<std::string> unreadable_or_short_numbers(const std::string& sjis_text)
{
    std::vector<std::string> out = frame_test::lines_with_unreadable_numbers(sjis_text);
    for (const std::string& line : frame_test::lines_with_short_exponents(sjis_text)) out.push_back(line);
    return out;
}

// The text a user types for a limit in `form` at the data value v: the
// single it is there with nine digits ("1000072.19", "7.21996e-06"), so that
// the limit equals that value.
inline std::string typed_at_value(double v, const kova_test::ScaledForm& form)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", static_cast<double>(kova_test::scaled_single(v, form)));
    return b;
}

// A limit between the values: v moved into `form` and typed whole
// ("1000400.5", "4.005e-05").
inline std::string typed_between(double v, const kova_test::ScaledForm& form)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", v * form.scale + form.offset);
    return b;
}

}  // namespace analyses_test
