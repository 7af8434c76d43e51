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
#include <iterator>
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

// Where the next number that numbers_in reads begins, from p on (the
// line's end when none does).
inline const char* next_number(const std::string& line, const char* p)
{
    for (; *p; ++p) {
        const bool after_letter = p > line.c_str() && std::isalpha(static_cast<unsigned char>(p[-1]));
        const bool digit_next = std::isdigit(static_cast<unsigned char>(p[1]));
        if (!after_letter && (std::isdigit(static_cast<unsigned char>(*p)) || ((*p == '-' || *p == '.') && digit_next)))
            break;
    }
    return p;
}

// The unit of the last printed digit of each number of a line, in the
// order of numbers_in ("12.50" gives 0.01, "4.00E-06" 1e-8, "17" 1).
inline std::vector<double> last_digit_units(const std::string& line)
{
    std::vector<double> units;
    for (const char* p = next_number(line, line.c_str()); *p; p = next_number(line, p)) {
        char* end = nullptr;
        std::strtod(p, &end);
        int decimals = 0, exponent = 0;
        const char* q = p;
        while (q < end && *q != '.' && *q != 'E' && *q != 'e') ++q;
        if (q < end && *q == '.')
            for (++q; q < end && std::isdigit(static_cast<unsigned char>(*q)); ++q) ++decimals;
        if (q < end && (*q == 'E' || *q == 'e')) exponent = std::atoi(q + 1);
        units.push_back(std::pow(10.0, exponent - decimals));
        p = end;
    }
    return units;
}

// Whether the first numbers of `line` are `want`, each within one unit of
// its own last printed digit (a mask that prints more or fewer digits
// changes the tolerance with it) and none printed as 0 where `want` is not
// (a P shown as "P<0.0001" stands for its bound).
inline ::testing::AssertionResult printed_near(const std::string& line, const std::vector<double>& want)
{
    const std::vector<double> got = numbers_in(line);
    const std::vector<double> unit = last_digit_units(line);
    if (got.size() < want.size()) return ::testing::AssertionFailure() << "too few numbers in: " << line;
    for (size_t i = 0; i < want.size(); ++i)
        if (!(std::abs(got[i] - want[i]) <= unit[i] * 1.0001) || (got[i] == 0 && want[i] != 0))
            return ::testing::AssertionFailure() << "number " << i + 1 << " is " << got[i] << ", not " << want[i] << ": " << line;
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

}  // namespace analyses_test
