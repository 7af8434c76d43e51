// kovarank in a test installation folder: typed pairs from the matrix entry
// program's stand-in or a data set from the data transform program's
// stand-in, the screens answered by a script, the result text read back.
#pragma once

#include "analysis_fixture.h"
#include "result_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kovarank_test {

class Kovarank : public frame_test::AnalysisProgram {
protected:
    Kovarank() : AnalysisProgram("kovarank", {"kova", "kovaprin", "kovadatc", "kovadore", "kovarulo", "kovaspec"})
    {
        link({"kovabrek.kmp"});
    }

    std::vector<std::string> result_lines() const { return kova_test::result_text_lines(*this); }

    // `count` lines of the result text from its first line holding `from`
    // (after `skip` earlier ones).
    std::vector<std::string> result_from(const std::string& from, size_t count, int skip = 0) const
    {
        return kova_test::lines_from(result_lines(), from, count, skip);
    }

    size_t result_count(const std::string& part) const { return kova_test::lines_holding(result_lines(), part); }

    // The drawing items of the main form of one kind ("circle c5 solid1 r2 filled").
    std::vector<std::string> form(const std::string& kind) const { return drawn_items("[kovarank] draw MAINFORM " + kind); }
};

// The data file path; Enter on the main screen runs it.
inline const std::string kRunFile = "key ENTER\n";
// The keyboard path.
inline const std::string kKeyboard = "key 1\nkey ENTER\n";
// The continue question.
inline const char* const kContinue = "≫ この解析を続けますか ?";

}  // namespace kovarank_test
