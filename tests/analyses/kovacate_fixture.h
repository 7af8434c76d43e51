// kovacate in a test installation folder: stand-ins of the programs it
// starts or ends in, data sets handed over by the data transform program.
#pragma once

#include "analysis_fixture.h"
#include "installation.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovacate_test {

class Kovacate : public frame_test::AnalysisProgram {
protected:
    Kovacate() : AnalysisProgram("kovacate", {"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec"}) {}

    // The data transform program's n-th start hands over these columns.
    void data(const std::vector<std::string>& names, const std::vector<std::vector<double>>& columns, int start = 1)
    {
        std::vector<double> values;
        for (const auto& c : columns) values.insert(values.end(), c.begin(), c.end());
        hand_over(start, names, static_cast<int>(columns.front().size()), "/d/survey", values);
    }

    std::string result() const { return kova::from_sjis(work("kovatemp.tmp")); }

    // The transcript from the n-th taking of a script line up to the next
    // line taken.
    std::string at(const std::string& line, int nth = 1) const
    {
        size_t p = std::string::npos;
        for (int i = 0; i < nth; ++i) p = trace.find("< " + line + "\n", p == std::string::npos ? 0 : p + 1);
        if (p == std::string::npos) return "";
        return trace.substr(p, trace.find("\n[kovacate] < ", p) + 1 - p);
    }

    // `later` shown after the first `part`.
    bool after(const std::string& part, const std::string& later) const
    {
        const size_t at = trace.find(part);
        return at != std::string::npos && trace.find(later, at) != std::string::npos;
    }
};

// How often `part` occurs in `text`.
inline size_t count_of(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// `n` copies of each value in turn: {{1, 10}, {2, 20}}.
inline std::vector<double> runs(const std::vector<std::pair<double, int>>& parts)
{
    std::vector<double> out;
    for (auto [v, n] : parts) out.insert(out.end(), static_cast<size_t>(n), v);
    return out;
}

}  // namespace kovacate_test
