// Data far from 0 handed over whole, and the numbers that a result line
// shows, for lines whose masks a test does not restate: each compared with
// an independent value at the printed precision.
#pragma once

#include "analysis_fixture.h"
#include "scaled_data.h"

#include <cctype>
#include <cmath>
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

namespace analyses_test {

// The numbers of a result line as numbers_in finds them, each with the
// unit of its last printed digit ("0.0126" 0.0001, "3.44160E-04" 1e-9,
// "100147" 1).
struct PrintedNumber {
    double value;
    double last_digit;
};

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
        const size_t e = token.find_first_of("Ee");
        const std::string mantissa = token.substr(0, e);
        const size_t point = mantissa.find('.');
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
        const int exponent = e == std::string::npos ? 0 : std::atoi(token.c_str() + e + 1);
        found.push_back({value, std::pow(10.0, exponent - decimals)});
        p = end;
    }
    return found;
}

// Whether the first numbers of `line` are `want`, each within one unit of
// its last printed digit (a value rounded at its printed digits, from a fit
// that agrees with the reference to a few more), and none printed as 0
// where the reference is not.
inline bool near_at_printed_digits(const std::string& line, const std::vector<double>& want)
{
    const std::vector<PrintedNumber> got = printed_numbers(line);
    if (got.size() < want.size()) return false;
    for (size_t i = 0; i < want.size(); ++i) {
        if (std::fabs(got[i].value - want[i]) > got[i].last_digit * 1.000001) return false;
        if (got[i].value == 0 && want[i] != 0) return false;
    }
    return true;
}

}  // namespace analyses_test

namespace analyses_test {

// The values of `columns`, one column after another, each in `form` as a
// single (f32(v * scale + offset)); the missing value code stays.
inline std::vector<double> form_values(const std::vector<std::vector<double>>& columns, const kova_test::ScaledForm& form)
{
    std::vector<double> values;
    for (const std::vector<double>& column : columns)
        for (double v : column)
            values.push_back(v == kova_test::kMissingCode ? v : static_cast<double>(kova_test::scaled_single(v, form)));
    return values;
}

}  // namespace analyses_test

namespace analyses_test {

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
        EXPECT_TRUE(near_at_printed_digits(lines[i], numbers[i])) << lines[i];
    }
}

}  // namespace analyses_test
