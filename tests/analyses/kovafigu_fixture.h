// kovafigu in a test installation folder: a data set from the data
// transform program's stand-in, the screens answered by a script, the
// result text and the drawing read back.
#pragma once

#include "analysis_fixture.h"
#include "result_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovafigu_test {

class Kovafigu : public frame_test::AnalysisProgram {
protected:
    Kovafigu() : AnalysisProgram("kovafigu", {"kova", "kovaprin", "kovadatc", "kovadore"})
    {
        link({"kovabrek.kmp"});
        data_path = "/d/growth";
    }

    // Y = 3 5 4 8 7 9 12 10 13 15 14 17, X = 1 .. 12, G = 0 x4, 1 x4, 2 x4;
    // a 13th sample without Y (-99) and a 14th without X (-999).
    void hand_over_growth(int start = 1)
    {
        hand_over_columns({"体重", "身長", "群"},
                          {{3, 5, 4, 8, 7, 9, 12, 10, 13, 15, 14, 17, -99, 20},
                           {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -999},
                           {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0}},
                          {}, start);
    }

    std::vector<std::string> result_lines() const { return kova_test::result_text_lines(*this); }

    // The drawing items of the main form of one kind ("line c0 solid1").
    std::vector<std::string> form(const std::string& kind) const { return drawn_items("[kovafigu] draw MAINFORM " + kind); }
};

// Enter on the main screen, then the proposals 1, 2 and 3 taken: Y 1, X 2,
// the groups 3.
inline const std::string kToQuestions = "key ENTER\nkey ENTER\nkey ENTER\nkey ENTER\n";
inline const char* const kContinue = "≫ この解析を続けますか ?";
inline const char* const kPrint = "≫ 上の図をプリントしますか ?";

}  // namespace kovafigu_test
