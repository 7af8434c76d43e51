// kovamltc in a test installation folder: the data transform program's
// stand-in hands over a fixture, the script answers the screens.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovamltc_test {

using frame_test::sjis_line;
using frame_test::task_header;
using frame_test::task_values;

class Kovamltc : public frame_test::AnalysisProgram {
protected:
    Kovamltc() : AnalysisProgram("kovamltc", {"kova", "kovaprin", "kovadatc", "kovadore", "kovarulo", "kovaspec"}) {}

    // The data transform program's n-th start hands over a data set whose
    // values are given sample by sample (rows).
    void hand_over(int start, const std::vector<std::string>& names, const std::vector<std::vector<double>>& rows,
                   const std::string& path = "/d/study")
    {
        AnalysisProgram::hand_over(start, names, static_cast<int>(rows.size()), path, by_columns(rows));
    }

    static std::vector<double> by_columns(const std::vector<std::vector<double>>& rows)
    {
        std::vector<double> v;
        for (size_t j = 0; j < rows.front().size(); ++j)
            for (const auto& r : rows) v.push_back(r[j]);
        return v;
    }
};

// Lines of a work file, as the package writes them (Shift-JIS, CR LF).
inline std::string lines(const std::vector<std::string>& utf8)
{
    std::string out;
    for (const std::string& l : utf8) out += sjis_line(l);
    return out;
}

}  // namespace kovamltc_test
