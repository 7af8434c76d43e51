// kovaweib in a test installation folder: the data transform program's
// stand-in hands over a data set, the script answers the screens.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovaweib_test {

using frame_test::sjis_line;
using frame_test::sjis_lines;

class Kovaweib : public frame_test::AnalysisProgram {
protected:
    Kovaweib() : AnalysisProgram("kovaweib", {"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec"})
    {
        data_path = "/d/survival";
    }

    // True when the result text holds these lines in a row.
    bool result_has(const std::vector<std::string>& lines) const
    {
        return work("kovatemp.tmp").find(sjis_lines(lines)) != std::string::npos;
    }
};

// Twelve survival times with death (1) or censoring (0) and a covariate x;
// a thirteenth case without x is left out of the model.
inline const std::vector<std::vector<double>> kSurvival = {
    {5, 8, 12, 3, 15, 20, 7, 9, 25, 11, 6, 18, 10},
    {1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1},
    {1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, -999},
};

}  // namespace kovaweib_test
