// kovapart in a test installation folder: stand-ins hand over a data set
// (the data transform program) or a typed matrix (the matrix entry program).
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovapart_test {

using frame_test::sjis_line;
using frame_test::task_header;
using frame_test::task_values;

class Kovapart : public ::testing::Test, public kova_test::Installation {
protected:
    Kovapart() : Installation(std::string("kovapart_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovapart");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
              "kovaakim.so", "kovasexi.so", "kovavill.so"});
        stand_in({"kova", "kovaprin", "kovadatc", "kovadore", "kovarulo", "kovaspec"});
    }

    void hand_over(int start, const std::vector<std::string>& names, int samples, const std::string& path,
                   const std::vector<double>& values)
    {
        act("kovadatc", start,
            {{"kovatemp.tmp", task_header(names, samples, path)}, {"kovatemp.dat", task_values(values)}},
            {"kovatemp.tmp"});
    }

    // The matrix entry program's n-th start keeps a matrix, column by column.
    void type_matrix(int start, const std::vector<double>& values)
    {
        act("kovarulo", start, {{"kovatemp.dat", task_values(values)}}, {"kovatemp.dat"});
    }

    int run(const std::string& script) { return Installation::run("kovapart", script, "2026-02-03 09:05:07"); }
};

inline std::string lines(const std::vector<std::string>& utf8)
{
    std::string out;
    for (const std::string& l : utf8) out += sjis_line(l);
    return out;
}

}  // namespace kovapart_test
