// kovacomp in a test installation folder: stand-ins hand over a data set
// (the data transform program) or a typed matrix (the matrix entry program).
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovacomp_test {

using frame_test::sjis_line;
using frame_test::task_header;
using frame_test::task_values;

class Kovacomp : public frame_test::AnalysisProgram {
protected:
    Kovacomp() : AnalysisProgram("kovacomp", {"kova", "kovaprin", "kovadatc", "kovadore", "kovarulo", "kovaspec"}) {}
};

inline std::string lines(const std::vector<std::string>& utf8)
{
    std::string out;
    for (const std::string& l : utf8) out += sjis_line(l);
    return out;
}

}  // namespace kovacomp_test
