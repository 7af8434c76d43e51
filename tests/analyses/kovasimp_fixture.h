// kovasimp in a test installation folder, with stand-ins for the programs
// it starts, and the script pieces its runs share.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovasimp_test {

class Kovasimp : public frame_test::AnalysisProgram {
protected:
    Kovasimp() : AnalysisProgram("kovasimp", {"kova", "kovaprin", "kovadatc", "kovadore", "kovarulo", "kovaspec"}) {}

    // A data set of two variables, x (variable 1) and y, from a data file,
    // at the data transform program's start `start` (counted over the runs).
    void hand_over_xy(const std::vector<double>& x, const std::vector<double>& y, int start = 1)
    {
        std::vector<double> values = x;
        values.insert(values.end(), y.begin(), y.end());
        hand_over(start, {"x", "y"}, static_cast<int>(x.size()), "/d/xy", values);
    }

    // The items of the form's drawing lines of one kind ("line c0 dot1").
    std::vector<std::string> form(const std::string& kind) const { return drawn_items("[kovasimp] draw MAINFORM " + kind); }

    // The result text of a data file run (/d/xy): the header, then `lines`.
    static std::string file_result(const std::vector<std::string>& lines)
    {
        std::vector<std::string> all = {"KOVA V9.6  26/02/03  09:05:07", "Simple regression analysis", "File - /d/xy", ""};
        all.insert(all.end(), lines.begin(), lines.end());
        return frame_test::sjis_lines(all);
    }
};

// Keyboard on the main screen, then the run.
const std::string kTyped = "key 2\nkey ENTER\n";
// A data file run with two variables: Y = 2 (Down from 1), X = 1.
const std::string kFileYisTwo = "key ENTER\nkey DOWN\nkey ENTER\nkey ENTER\n";

}  // namespace kovasimp_test
