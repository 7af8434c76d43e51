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

class Kovapair : public frame_test::AnalysisProgram {
protected:
    Kovapair() : AnalysisProgram("kovapair", {"kova", "kovaprin", "kovadatc", "kovadore", "kovarulo", "kovamltc"}) {}

    // The matrix entry program keeps a matrix: its values column by column.
    void type_matrix(const std::vector<double>& values) { AnalysisProgram::type_matrix(1, values); }
};

// Lines of a work file, as the package writes them.
inline std::string lines(const std::vector<std::string>& utf8)
{
    std::string out;
    for (const std::string& l : utf8) out += sjis_line(l);
    return out;
}

}  // namespace kovapair_test
