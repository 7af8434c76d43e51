// kovafact in a test installation folder: a stand-in data transform program
// hands over a data set; kovacomp, the result viewer and the menu are
// stand-ins too.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "kovacomp_fixture.h"
#include "text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace kovafact_test {

using kovacomp_test::block_after;
using kovacomp_test::contains_block;
using kovacomp_test::same_up_to_column_signs;

// The 40 x 7 data set of two latent factors, variable by variable: made in
// R with set.seed(8); f1, f2 <- rnorm(40); variables 1-3 load on f1, 4-6 on
// f2 (6 a little on f1), 7 is noise; round(10 X + 50, 1); sample 5 misses
// variable 1, and variable 7 has only four values (samples 5 to 40 missing).
inline std::vector<double> two_factor_values()
{
    std::ifstream in(KOVA_TEST_DATA "/two_factors.txt");
    std::vector<double> rows;
    for (double v; in >> v;) rows.push_back(v);
    std::vector<double> columns;
    for (size_t j = 0; j < 7; ++j)
        for (size_t s = 0; s < rows.size() / 7; ++s) columns.push_back(rows[s * 7 + j]);
    return columns;
}

inline const std::vector<std::string> kSevenNames = {"a1", "a2", "a3", "b1", "b2", "b3", "noise"};

class Kovafact : public frame_test::AnalysisProgram {
protected:
    Kovafact() : AnalysisProgram("kovafact", {"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec", "kovacomp"})
    {
        link({"kovabrek.kmp"});
    }

    void hand_over_two_factors() { hand_over(1, kSevenNames, 40, "C:\\data\\study", two_factor_values()); }

    std::vector<std::string> result_lines() const
    {
        std::vector<std::string> out;
        for (const std::string& l : work_lines("kovatemp.tmp")) out.push_back(kova::from_sjis(l));
        return out;
    }
};

}  // namespace kovafact_test
