// kovapair in a test installation folder: stand-ins hand over the data of
// each group (the data transform program) or the typed matrix (the matrix
// entry program); the multiple comparison among variables is a stand-in.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovapair_test {

using frame_test::sjis_line;
using frame_test::task_header;
using frame_test::task_values;

class Kovapair : public ::testing::Test, public kova_test::Installation {
protected:
    Kovapair() : Installation(std::string("kovapair_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovapair");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
              "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
        stand_in({"kova", "kovaprin", "kovadatc", "kovadore", "kovarulo", "kovamltc"});
    }

    // The data transform program's n-th start hands over a data set.
    void hand_over(int start, const std::vector<std::string>& names, int samples, const std::string& path,
                   const std::vector<double>& values)
    {
        act("kovadatc", start,
            {{"kovatemp.tmp", task_header(names, samples, path)}, {"kovatemp.dat", task_values(values)}},
            {"kovatemp.tmp"});
    }

    // The matrix entry program keeps a matrix: its values column by column.
    void type_matrix(const std::vector<double>& values)
    {
        act("kovarulo", 1, {{"kovatemp.dat", task_values(values)}}, {"kovatemp.dat"});
    }

    int run(const std::string& script) { return Installation::run("kovapair", script, "2026-02-03 09:05:07"); }
};

// Lines of a work file, as the package writes them.
inline std::string lines(const std::vector<std::string>& utf8)
{
    std::string out;
    for (const std::string& l : utf8) out += sjis_line(l);
    return out;
}

}  // namespace kovapair_test
