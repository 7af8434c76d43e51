// kovaprof in a test installation folder: the data transform program's
// stand-in hands over one or two data sets, the script answers the screens,
// and the result text is compared byte for byte.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovaprof_test {

using frame_test::sjis_line;
using frame_test::sjis_lines;

class Kovaprof : public frame_test::AnalysisProgram {
protected:
    Kovaprof() : AnalysisProgram("kovaprof", {"kova", "kovaprin", "kovadatc", "kovadore"}) {}

    // The n-th hand-over: samples given as rows.
    void hand_over_rows(int start, const std::vector<std::string>& names, const std::string& path,
                        const std::vector<std::vector<double>>& rows)
    {
        std::vector<double> values;
        for (size_t v = 0; v < names.size(); ++v)
            for (const std::vector<double>& r : rows) values.push_back(r[v]);
        hand_over(start, names, static_cast<int>(rows.size()), path, values);
    }
};

// A text as the result text holds it (Shift-JIS), without a line end.
inline std::string sjis(const std::string& utf8)
{
    const std::string line = sjis_line(utf8);
    return line.substr(0, line.size() - 2);
}

// The one file of the reference analysis: group 1 is samples 1 to 5, group 2
// samples 6 to 11.
inline const std::vector<std::vector<double>> kEleven = {
    {5, 7, 9}, {6, 8, 9}, {4, 6, 8}, {5, 8, 10}, {6, 7, 9},                 // group 1
    {4, 5, 8}, {4, 6, 7}, {3, 5, 7}, {4, 6, 8},  {5, 6, 7}, {3, 5, 7},      // group 2
};

}  // namespace kovaprof_test
