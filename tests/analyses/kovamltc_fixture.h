// kovamltc in a test installation folder: the data transform program's
// stand-in hands over a fixture, the script answers the screens.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovamltc_test {

using frame_test::sjis_line;
using frame_test::task_header;
using frame_test::task_values;

class Kovamltc : public ::testing::Test, public kova_test::Installation {
protected:
    Kovamltc()
        : Installation(std::string("kovamltc_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovamltc");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
              "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
        stand_in({"kova", "kovaprin", "kovadatc", "kovadore", "kovarulo", "kovaspec"});
    }

    // The data transform program's n-th start hands over a data set whose
    // values are given sample by sample (rows).
    void hand_over(int start, const std::vector<std::string>& names, const std::vector<std::vector<double>>& rows,
                   const std::string& path = "/d/study")
    {
        act("kovadatc", start,
            {{"kovatemp.tmp", task_header(names, static_cast<int>(rows.size()), path)},
             {"kovatemp.dat", task_values(by_columns(rows))}},
            {"kovatemp.tmp"});
    }

    static std::vector<double> by_columns(const std::vector<std::vector<double>>& rows)
    {
        std::vector<double> v;
        for (size_t j = 0; j < rows.front().size(); ++j)
            for (const auto& r : rows) v.push_back(r[j]);
        return v;
    }

    int run(const std::string& script, const std::string& clock = "2026-02-03 09:05:07")
    {
        return Installation::run("kovamltc", script, clock);
    }
};

// Lines of a work file, as the package writes them (Shift-JIS, CR LF).
inline std::string lines(const std::vector<std::string>& utf8)
{
    std::string out;
    for (const std::string& l : utf8) out += sjis_line(l);
    return out;
}

}  // namespace kovamltc_test
