// kovacomp in a test installation folder: stand-ins hand over a data set
// (the data transform program) or a typed matrix (the matrix entry program).
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "scaled_data.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace kovacomp_test {

using frame_test::sjis_line;
using frame_test::task_header;
using frame_test::task_values;

// Thirty samples of age, sbp and bmi, variable by variable; sbp misses
// sample 7.
inline const std::vector<double> kAgeSbpBmi = {
    44, 28, 52, 75, 48, 73, 65, 51, 30, 43, 67, 69, 45, 37, 32, 41, 25, 34, 64, 71, 44, 65, 45, 44, 61, 46, 54, 57, 72, 64,
    120, 80, 143, 135, 121, 137, -999, 95, 99, 151, 155, 142, 94, 118, 115, 102, 74, 93, 129, 142, 92, 151, 115, 80, 125, 103, 133, 150, 178, 140,
    19, 15, 19, 21, 23, 20, 21, 21, 22, 21, 19, 20, 24, 21, 18, 14, 15, 23, 22, 21, 14, 15, 17, 20, 26, 13, 24, 22, 21, 20};

class Kovacomp : public frame_test::AnalysisProgram {
protected:
    Kovacomp() : AnalysisProgram("kovacomp", {"kova", "kovaprin", "kovadatc", "kovadore", "kovarulo", "kovaspec"}) {}

    // The result text's lines, decoded.
    std::vector<std::string> result_lines() const
    {
        std::vector<std::string> out;
        for (const std::string& l : work_lines("kovatemp.tmp")) out.push_back(kova::from_sjis(l));
        return out;
    }

    // The columns of the named variables in each form, each analysed with
    // every variable; each of the form's rows stands in its result text.
    struct FormRows {
        kova_test::ScaledForm form;
        std::vector<std::string> rows;
    };
    void expect_rows_in_every_form(const std::vector<std::string>& names, const std::string& path,
                                   const std::vector<std::vector<double>>& columns, const std::vector<FormRows>& forms)
    {
        int start = 1;
        for (const FormRows& f : forms) {
            SCOPED_TRACE(f.form.name);
            hand_over(start++, task_header(names, static_cast<int>(columns.front().size()), path),
                      kova_test::scaled_values(columns, f.form));
            ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\nkey n\nkey n\n"), 0) << trace;
            kova_test::expect_texts(result_lines(), f.rows);
        }
    }
};

inline std::string lines(const std::vector<std::string>& utf8)
{
    std::string out;
    for (const std::string& l : utf8) out += sjis_line(l);
    return out;
}

// The numbers of a line read as the run time reads them, blank-separated.
inline std::vector<double> numbers(const std::string& line)
{
    std::vector<double> out;
    std::istringstream in(line);
    for (std::string word; in >> word;) out.push_back(std::stod(word));
    return out;
}

// True when the lines hold the same numbers as the expected ones (each
// line a label and its row), except that a whole column may have its
// signs turned: an eigenvector is fixed only up to its sign.
inline ::testing::AssertionResult same_up_to_column_signs(const std::vector<std::string>& got,
                                                          const std::vector<std::string>& expected)
{
    const auto differ = [&got]() { return ::testing::AssertionFailure() << ::testing::PrintToString(got); };
    if (got.size() != expected.size()) return differ();
    std::vector<int> sign;
    for (size_t i = 0; i < got.size(); ++i) {
        const std::vector<double> a = numbers(got[i]), b = numbers(expected[i]);
        if (a.size() != b.size() || a.empty() || a[0] != b[0]) return differ();
        sign.resize(std::max(sign.size(), a.size()), 0);
        for (size_t c = 1; c < a.size(); ++c) {
            if (std::fabs(a[c]) != std::fabs(b[c])) return differ();
            if (a[c] == 0) continue;
            const int s = a[c] == b[c] ? 1 : -1;
            if (sign[c] == 0) sign[c] = s;
            if (sign[c] != s) return differ();
        }
    }
    return ::testing::AssertionSuccess();
}

// `count` lines of a result text after the line `from` and `skip` more
// lines; none when `from` is not there.
inline std::vector<std::string> block_after(const std::vector<std::string>& text, const std::string& from, size_t count,
                                            size_t skip = 0)
{
    auto at = std::find(text.begin(), text.end(), from);
    if (at == text.end() || static_cast<size_t>(text.end() - at) <= count + skip) return {};
    at += static_cast<long>(skip) + 1;
    return std::vector<std::string>(at, at + static_cast<long>(count));
}

// True when the lines of `block` follow each other somewhere in `text`.
inline bool contains_block(const std::vector<std::string>& text, const std::vector<std::string>& block)
{
    return std::search(text.begin(), text.end(), block.begin(), block.end()) != text.end();
}

}  // namespace kovacomp_test
