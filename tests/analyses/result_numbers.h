// Data far from 0 handed over whole, and the numbers that a result line
// shows, for lines whose masks a test does not restate: each compared with
// an independent value at the printed precision.
#pragma once

#include "analysis_fixture.h"
#include "scaled_data.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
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

// The numbers of a result line, in their order ("df2 = 6" gives 6).
inline std::vector<double> numbers_in(const std::string& line)
{
    std::vector<double> found;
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
        found.push_back(std::strtod(p, &end));
        p = end;
    }
    return found;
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

}  // namespace analyses_test

#include <algorithm>
#include <cmath>

namespace analyses_test {

// A number of a result line with the unit of its last printed digit
// ("0.0150": 0.0001, "1778231": 1, "3.45E-06": 1e-8).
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
        const std::string text(p, static_cast<size_t>(end - p));
        const size_t point = text.find('.'), e = text.find_first_of("Ee");
        const size_t mantissa_end = e == std::string::npos ? text.size() : e;
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa_end - point - 1);
        const int exponent = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
        found.push_back({value, std::pow(10.0, exponent - decimals)});
        p = end;
    }
    return found;
}

// Whether the first numbers of `line` are `want`, each within one unit of
// its last printed digit (a value printed from R's rounds either way) or,
// where more digits are printed than double sums of single data hold
// alike, within 1e-9 of it; a value that is not 0 never matches a printed 0.
inline bool printed_near(const std::string& line, const std::vector<double>& want)
{
    const std::vector<PrintedNumber> got = printed_numbers(line);
    if (got.size() < want.size()) return false;
    for (size_t i = 0; i < want.size(); ++i) {
        const double within = std::max(got[i].unit * 1.000001, 1e-9 * std::fabs(want[i]));
        if (std::fabs(got[i].value - want[i]) > within || (got[i].value == 0) != (want[i] == 0)) return false;
    }
    return true;
}

}  // namespace analyses_test

namespace analyses_test {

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
        EXPECT_TRUE(printed_near(line, p.numbers))
            << p.anchor << " +" << p.offset << ": " << line << "\nwant " << ::testing::PrintToString(p.numbers);
    }
}

}  // namespace analyses_test
