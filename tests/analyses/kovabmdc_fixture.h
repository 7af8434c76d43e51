// kovabmdc in a test installation folder: a stand-in data transform program
// hands over a data set, the script answers the screens; the caption
// writer, the data list program, the result viewer and the menu are
// stand-ins too.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "kovabmdc_data.h"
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

}  // namespace kovabmdc_test
