// kovabmdc in a test installation folder: a stand-in data transform program
// hands over a data set, the script answers the screens; the caption
// writer, the data list program, the result viewer and the menu are
// stand-ins too.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "result_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovabmdc_test {

using frame_test::sjis_line;
using frame_test::sjis_lines;

class Kovabmdc : public frame_test::AnalysisProgram {
protected:
    Kovabmdc() : AnalysisProgram("kovabmdc", {"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec"})
    {
        link({"kovabrek.kmp"});
        data_path = "/d/dose";
    }

    std::vector<std::string> result_lines() const { return kova_test::result_text_lines(*this); }

    // The transcript from the n-th taking of a script line up to the next.
    std::string after_line(const std::string& line, int nth = 1) const
    {
        size_t p = std::string::npos;
        for (int i = 0; i < nth; ++i) p = trace.find("< " + line + "\n", p == std::string::npos ? 0 : p + 1);
        if (p == std::string::npos) return "";
        const size_t next = trace.find("] < ", p + 2);
        return trace.substr(p, next == std::string::npos ? std::string::npos : next - p);
    }

    // True when the result text holds these lines in a row.
    bool result_has(const std::vector<std::string>& lines) const
    {
        return work("kovatemp.tmp").find(sjis_lines(lines)) != std::string::npos;
    }
};

// Doses 0, 10, 20 and 40 with 10 samples each, a rising response and one
// confounder missing in sample 7; made in R:
//   set.seed(65); dose <- rep(c(0, 10, 20, 40), each = 10)
//   z <- round(rnorm(40, 50, 10), 1); y <- round(10 + 0.12 * dose + 0.04 * z + rnorm(40, 0, 2), 2)
inline const std::vector<double> kDose = {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  10, 10, 10, 10,
                                          10, 10, 10, 10, 10, 10, 20, 20, 20, 20, 20, 20, 20, 20,
                                          20, 20, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40};
inline const std::vector<double> kResponse = {
    13.58, 10.48, 7.2,   6.82,  14.17, 15.07, 13.81, 6.54,  8.55,  9.75,  12.92, 15.28, 16.94, 10.59,
    9.99,  14.1,  13.32, 11.5,  14.44, 14.93, 12.63, 15.66, 15.84, 13.63, 14.53, 16.55, 13.1,  11.43,
    15.09, 12.82, 15.85, 17.61, 19.42, 18.15, 20.97, 15.45, 15.88, 13.94, 17.76, 20.29};
inline const std::vector<double> kConfounder = {
    38,   40.5, 52.8, 35.6, 58.2, 62.5, -999, 37.5, 43.5, 38.3, 53.6, 62.3, 54.2, 31.5,
    47.5, 62.5, 65.6, 37.4, 26.6, 42.2, 28.4, 50.6, 47.5, 49.2, 53,   38.2, 69.7, 40.2,
    63.7, 47.6, 46.3, 52.9, 58.1, 66,   54.5, 52.1, 52.2, 41.5, 62.7, 38.1};

}  // namespace kovabmdc_test
