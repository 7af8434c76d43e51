// kovasimp in a test installation folder: the main screen, typed pairs
// through the matrix entry program's stand-in, a data set through the data
// transform program's stand-in, and the choice of Y and X.
#include "analysis_fixture.h"
#include "installation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using frame_test::sjis_lines;

class Kovasimp : public frame_test::AnalysisProgram {
protected:
    Kovasimp() : AnalysisProgram("kovasimp", {"kova", "kovaprin", "kovadatc", "kovadore", "kovarulo", "kovaspec"}) {}
};

// Keyboard on the main screen, then the run.
const std::string kTyped = "key 2\nkey ENTER\n";

TEST_F(Kovasimp, TypedPairsListedUnderAnEmptyFileLine)
{
    type_matrix(1, {1, 2, 3, 4, 5, 2, 4, 5, 4, 5});
    // Y = 2 (the entry proposes 1, Down gives 2), X = 1 (3 wraps to 1).
    ASSERT_EQ(run(kTyped + "line 5\nkey DOWN\nkey ENTER\nkey ENTER\n"), 0) << stderr_text() << trace;
    EXPECT_EQ(got("kovarulo", 1), " 2 \r\n 5 \r\n \r\n");
    EXPECT_FALSE(exists("kovatemp.dat"));
    const std::string indent(13, ' ');
    EXPECT_EQ(work("kovatemp.tmp"),
              sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Simple regression analysis", "File - ", "",
                          indent + "  No.            var 1          var 2", indent + std::string(38, '-'),
                          indent + "    1                1              2", indent + "    2                2              4",
                          indent + "    3                3              5", indent + "    4                4              4",
                          indent + "    5                5              5", ""}));
    EXPECT_TRUE(has("  ≫回帰式を作表のための条件指定")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}
}  // namespace
