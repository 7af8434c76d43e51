// kovamlth in a test installation folder: the data transform program's
// stand-in hands over one or two data sets, the script answers the screens,
// and the result text is compared byte for byte.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovamlth_test {

using frame_test::sjis_line;
using frame_test::sjis_lines;
using frame_test::task_header;
using frame_test::task_values;

class Kovamlth : public ::testing::Test, public kova_test::Installation {
protected:
    Kovamlth() : Installation(std::string("kovamlth_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovamlth");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
              "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
        stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    }

    // The n-th start of the data transform program hands over a data set of
    // these variables, its values variable by variable.
    void hand_over(int start, const std::vector<std::string>& names, int samples, const std::string& path,
                   const std::vector<double>& values)
    {
        act("kovadatc", start,
            {{"kovatemp.tmp", task_header(names, samples, path)}, {"kovatemp.dat", task_values(values)}},
            {"kovatemp.tmp"});
    }

    int run(const std::string& script) { return Installation::run("kovamlth", script, "2026-02-03 09:05:07"); }
};

// Variable by variable: the columns given as rows of samples.
inline std::vector<double> by_variables(const std::vector<std::vector<double>>& rows)
{
    std::vector<double> out;
    for (size_t v = 0; v < rows.front().size(); ++v)
        for (const std::vector<double>& r : rows) out.push_back(r[v]);
    return out;
}

}  // namespace kovamlth_test
