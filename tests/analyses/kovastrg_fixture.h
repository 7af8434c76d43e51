// kovastrg in a test installation folder: a stand-in data transform program
// hands over a data set; the result viewer, the menu, the caption writer and
// the data list program are stand-ins.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace kovastrg_test {

using frame_test::sjis_line;
using frame_test::sjis_lines;

class Kovastrg : public frame_test::AnalysisProgram {
protected:
    Kovastrg() : AnalysisProgram("kovastrg", {"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec"})
    {
        data_path = "C:\\data\\reg";
    }

    // The result text's lines.
    std::vector<std::string> result_text() const
    {
        std::vector<std::string> text;
        for (const std::string& l : work_lines("kovatemp.tmp")) text.push_back(kova::from_sjis(l));
        return text;
    }
};

// Four variables of 30 samples: y = v1 depends on v2..v4 with a fixed
// pattern of noise; v3 misses sample 5 and v4 sample 17.
inline std::vector<std::vector<double>> regression_columns(int samples = 30)
{
    std::vector<std::vector<double>> c(4);
    for (int i = 1; i <= samples; ++i) {
        const double x1 = i % 7 + 0.5 * i, x2 = (i * i) % 11, x3 = (3 * i) % 13 + 0.25 * i;
        c[0].push_back(2 + 0.75 * x1 - 0.5 * x2 + 0.25 * x3 + ((7 * i) % 5 - 2));
        c[1].push_back(x1);
        c[2].push_back(i == 5 ? -999 : x2);
        c[3].push_back(i == 17 ? -999 : x3);
    }
    return c;
}

inline size_t count_lines(const std::vector<std::string>& text, const std::string& line)
{
    return static_cast<size_t>(std::count(text.begin(), text.end(), line));
}

}  // namespace kovastrg_test
