// Checks of the factor scores that the component and factor programs plot
// and save: the correlation that the score plot prints, and the scores of
// the saved CSV file, each against R's up to the sign of a column.
#pragma once

#include "result_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace analyses_test {

// The transcript's plot line from `label` on shows r (with the sign of the
// plotted columns' product) and its degrees of freedom.
inline void expect_plotted_correlation(const std::string& trace, const std::string& label, double r, int df)
{
    const size_t at = trace.find(label);
    ASSERT_NE(at, std::string::npos) << trace;
    const std::string line = trace.substr(at, trace.find('\n', at) - at);
    const std::vector<double> printed = numbers_in(line);
    ASSERT_FALSE(printed.empty()) << line;
    EXPECT_TRUE(printed_near(line, {std::copysign(r, printed[0]), static_cast<double>(df)})) << line;
}

// The saved CSV lines (the names first, then a line a sample) hold each
// row's two scores (a row: the sample number, then R's scores), each the
// nearest text of a single, so within a few units of the seventh digit of
// R's; each column's sign from the first row.
inline void expect_saved_score_pairs(const std::vector<std::string>& csv, const std::vector<std::vector<double>>& rows)
{
    double sign[2] = {0, 0};
    for (const std::vector<double>& want : rows) {
        const size_t sample = static_cast<size_t>(want[0]);
        ASSERT_LT(sample, csv.size());
        const std::string& line = csv[sample];
        const size_t comma = line.find(',');
        ASSERT_NE(comma, std::string::npos) << line;
        const double got[2] = {std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1))};
        for (size_t j = 0; j < 2; ++j) {
            if (sign[j] == 0) sign[j] = got[j] * want[j + 1] < 0 ? -1 : 1;
            EXPECT_NEAR(got[j], sign[j] * want[j + 1], 1e-6 * std::fabs(want[j + 1])) << line;
        }
    }
}

}  // namespace analyses_test
