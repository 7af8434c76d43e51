// kovatcro in a test installation folder: stand-ins hand over a data set
// (the data transform program), name the caption and convert a saved data
// set (the converter, which records its argument).
#pragma once

#include "analysis_fixture.h"
#include "installation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovatcro_test {

using frame_test::sjis_line;
using frame_test::sjis_lines;

class Kovatcro : public frame_test::AnalysisProgram {
protected:
    Kovatcro() : AnalysisProgram("kovatcro", {"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec"})
    {
        // The real converter: a saved data set is a CSV file.
        program("kovatran");
        data_path = "C:\\data\\items";
    }

};

// The three items of a short scale (8 samples) and a fourth item with only
// four present values.
inline const std::vector<std::vector<double>> kItems = {{2, 3, 3, 4, 5, 4, 2, 5},
                                                        {3, 3, 4, 4, 5, 5, 2, 4},
                                                        {2, 2, 3, 5, 4, 4, 1, 5},
                                                        {1, -999, 2, -999, 3, -999, 4, -999}};

}  // namespace kovatcro_test
