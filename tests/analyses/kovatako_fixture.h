// kovatako in a test installation folder: a data set from the data transform
// program's stand-in, the screens answered by a script, the result text read
// back.
#pragma once

#include "analysis_fixture.h"
#include "result_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kovatako_test {

class Kovatako : public frame_test::AnalysisProgram {
protected:
    Kovatako() : AnalysisProgram("kovatako", {"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec"}) {}

    std::vector<std::string> result_lines() const { return kova_test::result_text_lines(*this); }

    // `count` lines of the result text from its first line holding `from`
    // (after `skip` earlier ones).
    std::vector<std::string> result_from(const std::string& from, size_t count, int skip = 0) const
    {
        return kova_test::lines_from(result_lines(), from, count, skip);
    }

    size_t result_count(const std::string& part) const { return kova_test::lines_holding(result_lines(), part); }

    std::vector<std::string> form(const std::string& kind) const { return drawn_items("[kovatako] draw MAINFORM " + kind); }
};

// The dependent variable first, the independent one second: both proposed
// numbers taken.
inline const std::string kChoose = "key ENTER\nkey ENTER\n";
// The single selection with the residual listing, from the main screen.
inline const std::string kFixedWithListing = "key 1\nkey 2\nkey ENTER\n" + kChoose;
inline const char* const kFigureQuestion = "≫ 図をプリント出力しますか ?";
inline const char* const kContinue = "≫ このデ－タファイルで分析を続けますか ?";

// 40 samples: x = 0.5 i and y = 2 + 0.5 x - 0.1 x^2 with fixed deviations;
// sample 7 has no x and sample 23 no y. Variable 1 is y, variable 2 is x.
inline std::vector<double> curve_data()
{
    const double dev[40] = {0.56,  -0.81, 0.07,  0.14,  -0.25, 0.77,  -0.35, -0.56, 0.47,  -0.29,
                            0.37,  0.36,  -0.88, 0.23,  0.17,  -0.17, 0.68,  -0.55, -0.43, 0.57,
                            -0.27, 0.38,  0.14,  -0.88, 0.41,  0.17,  -0.14, 0.56,  -0.69, -0.25,
                            0.65,  -0.29, 0.36,  -0.05, -0.81, 0.59,  0.13,  -0.15, 0.42,  -0.76};
    std::vector<double> y, x;
    for (int i = 1; i <= 40; ++i) {
        y.push_back(i == 23 ? -999 : std::round((2 + 0.25 * i - 0.025 * i * i + dev[i - 1]) * 1000) / 1000);
        x.push_back(i == 7 ? -999 : 0.5 * i);
    }
    y.insert(y.end(), x.begin(), x.end());
    return y;
}

}  // namespace kovatako_test
