// kovaancv in a test installation folder: the data transform program's
// stand-in hands over one or two data sets, the script answers the screens,
// and the result text is compared byte for byte.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace kovaancv_test {

using frame_test::sjis_line;
using frame_test::sjis_lines;

class Kovaancv : public frame_test::AnalysisProgram {
protected:
    // The real converter: the adjusted values are saved as a CSV file.
    Kovaancv() : AnalysisProgram("kovaancv", {"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec"})
    {
        program("kovatran");
    }

    // The reference data set of one file: the group code (0 five times, 1
    // five times), x = 1..5 and 3..7, y ("体重") = 3, 5, 6, 8, 9 and 6, 7, 9,
    // 10, 12; `extra` adds samples (group code, x, y); the data transform
    // program's `start`-th start hands it over, y named `y_name`.
    void hand_over_reference(const std::vector<std::vector<double>>& extra = {}, int start = 1,
                             const std::string& y_name = "体重")
    {
        std::vector<double> g = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
        std::vector<double> x = {1, 2, 3, 4, 5, 3, 4, 5, 6, 7};
        std::vector<double> y = {3, 5, 6, 8, 9, 6, 7, 9, 10, 12};
        for (const std::vector<double>& s : extra) {
            g.push_back(s[0]);
            x.push_back(s[1]);
            y.push_back(s[2]);
        }
        std::vector<double> values = g;
        values.insert(values.end(), x.begin(), x.end());
        values.insert(values.end(), y.begin(), y.end());
        hand_over(start, {"群", "身長", y_name}, static_cast<int>(g.size()), "/d/ref", values);
    }

    // The lines of the result text from its first line holding `from`.
    std::vector<std::string> result_from(const std::string& from, size_t count) const
    {
        std::vector<std::string> lines = work_lines("kovatemp.tmp");
        for (std::string& l : lines) l = kova::from_sjis(l);
        size_t i = 0;
        while (i < lines.size() && lines[i].find(from) == std::string::npos) ++i;
        return {lines.begin() + static_cast<long>(std::min(i, lines.size())),
                lines.begin() + static_cast<long>(std::min(i + count, lines.size()))};
    }
};

// Split by variable 1 (two values: no question), the notice's key,
// covariate 2, analysed variable 3 (the entry proposes 2, Down gives 3).
inline const std::string kReferenceRun = "key ENTER\nkey ENTER\nkey ENTER\nkey DOWN\nkey 1\nkey ESC\nkey DOWN\nkey ENTER\n";

}  // namespace kovaancv_test
