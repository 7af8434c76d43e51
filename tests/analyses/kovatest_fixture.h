// kovatest in a test installation folder: the data transform program's
// stand-in hands over a fixture, the script answers the screens, and the
// result text is compared byte for byte.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovatest_test {

using frame_test::sjis_line;
using frame_test::task_header;
using frame_test::task_values;

class Kovatest : public ::testing::Test, public kova_test::Installation {
protected:
    Kovatest() : Installation(std::string("kovatest_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovatest");
        link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
              "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
        stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    }

    void hand_over(int start, const std::vector<std::string>& names, int samples, const std::string& path,
                   const std::vector<double>& values)
    {
        act("kovadatc", start,
            {{"kovatemp.tmp", task_header(names, samples, path)}, {"kovatemp.dat", task_values(values)}},
            {"kovatemp.tmp"});
    }

    int run(const std::string& script) { return Installation::run("kovatest", script, "2026-02-03 09:05:07"); }
};

// Lines of a work file, as the package writes them.
inline std::string lines(const std::vector<std::string>& utf8) { return frame_test::sjis_lines(utf8); }

}  // namespace kovatest_test
