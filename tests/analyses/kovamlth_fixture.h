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

class Kovamlth : public frame_test::AnalysisProgram {
protected:
    Kovamlth() : AnalysisProgram("kovamlth", {"kova", "kovaprin", "kovadatc", "kovadore"}) {}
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
