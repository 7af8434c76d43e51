// kovarocc in a test installation folder: the data transform program's
// stand-in hands over a data set of a disease variable and tests.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovarocc_test {

using frame_test::sjis_line;
using frame_test::sjis_lines;

class Kovarocc : public frame_test::AnalysisProgram {
protected:
    Kovarocc() : AnalysisProgram("kovarocc", {"kova", "kovaprin", "kovadatc", "kovadore"})
    {
        data_path = "C:\\data\\roc";
    }

};

// Disease 0/1 (a 15th sample's disease missing) and two tests. Absent:
// test 1, 2, 3, 3, 5, 6, 8, 4; present: 2, 5, 7, 8, 9, 10.
inline const std::vector<std::vector<double>> kScreening = {
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, -999},
    {1, 2, 3, 3, 5, 6, 8, 4, 2, 5, 7, 8, 9, 10, 5},
    {3, 1, 2, 5, 4, 2, 6, 3, 4, 6, 5, 9, 7, 8, 1},
};
inline const std::vector<std::string> kNames = {"disease", "test", "other"};

}  // namespace kovarocc_test
