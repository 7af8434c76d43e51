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

class Kovatest : public frame_test::AnalysisProgram {
protected:
    Kovatest() : AnalysisProgram("kovatest", {"kova", "kovaprin", "kovadatc", "kovadore"}) {}
};

// Lines of a work file, as the package writes them.
inline std::string lines(const std::vector<std::string>& utf8) { return frame_test::sjis_lines(utf8); }

}  // namespace kovatest_test
