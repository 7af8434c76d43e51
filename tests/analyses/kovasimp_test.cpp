// kovasimp in a test installation folder: the main screen, typed pairs
// through the matrix entry program's stand-in, a data set through the data
// transform program's stand-in, and the choice of Y and X.
#include "kovasimp_fixture.h"

namespace {

using frame_test::sjis_lines;
using kovasimp_test::Kovasimp;
using kovasimp_test::kTyped;

// Counts below 4 and above the 32000 samples of a data set are asked again,
// "4.9" is taken as 4; a matrix entry that
// keeps fewer values than the task asked for ends in the restart question.
TEST_F(Kovasimp, SampleCountAndAShortTypedMatrix)
{
    type_matrix(1, {1, 2, 3, 4, 2, 4});
    ASSERT_EQ(run(kTyped + "line 3.9\nline 32001\nline 4.9\nanswer NO\n"), 0) << stderr_text() << trace;
    EXPECT_EQ(got("kovarulo", 1), " 2 \r\n 4 \r\n \r\n");
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
    EXPECT_FALSE(has("≫回帰式を作表のための条件指定")) << trace;
}

// Y equal to X, or fewer than 3 complete pairs, bring the choice of Y and X
// back, each after a box that says why: w (variable 3) has two missing
// values of 4.
TEST_F(Kovasimp, ChoiceOfYAndXAgain)
{
    hand_over(1, {"x", "y", "w"}, 4, "/d/xyw", {1, 2, 3, 4, 1, 2, 3, 5, 1, -999, -99, 4});
    ASSERT_EQ(run("key ENTER\nkey DOWN\nkey ENTER\nkey UP\nkey ENTER\nanswer OK\nkey ENTER\nkey ENTER\nanswer OK\nkey ENTER\n"
                  "key DOWN\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey ENTER\nkey n\n"),
              0)
        << stderr_text() << trace;
    EXPECT_EQ(count("draw MAINFORM text c5: 40,406 \"≫ 数値の変換方法を指定して下さい\""), 1u) << trace;
    EXPECT_EQ(count("msgbox"), 2u) << trace;
    EXPECT_TRUE(has("\"従属変数と独立変数に同じ変数は選べません\"")) << trace;
    EXPECT_TRUE(has("\"欠損値のない (Y, X) の組が 2 組のため計算できません（3組以上必要です）\"")) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_lines({"従属変数（Ｙ）の番号    2   y", "独立変数（Ｘ）の番号    1   x"})),
              std::string::npos);
}

// A data set of x = 0..4 (variable 1), y = 2, 3, 3, 5, 6, and z constant.
class Transformation : public Kovasimp {
protected:
    Transformation()
    {
        hand_over(1, {"x", "y", "z"}, 5, "/d/xyz", {0, 1, 2, 3, 4, 2, 3, 3, 5, 6, 7, 7, 7, 7, 7});
    }
};

// Data file run; Y = 2 (Down from 1), X = 1 (Down from 3 wraps to 1).
const std::string kYisTwoXisOne = "key ENTER\nkey DOWN\nkey ENTER\nkey DOWN\nkey ENTER\n";
// After the transformation: not printed, no line, a key after the result,
// no further analysis.
const std::string kToTheEnd = "key n\nkey n\nkey ENTER\nkey n\n";

// The logarithm of an X holding 0 is refused and the choice comes back;
// the square root of the same X is taken, with the axis question.
TEST_F(Transformation, ZeroRefusedUnderTheLogarithmTakenUnderTheSquareRoot)
{
    ASSERT_EQ(run(kYisTwoXisOne + "key DOWN\nkey ENTER\nkey 2\nanswer OK\nkey DOWN\nkey DOWN\nkey ENTER\nkey 2\nkey n\n" + kToTheEnd), 0)
        << stderr_text() << trace;
    EXPECT_EQ(count("msgbox \"KOVA V9.6\" \"負の数値が含まれています！！\""), 1u) << trace;
    EXPECT_TRUE(has("数値の変換方法          ル－ト変換")) << trace;
    EXPECT_TRUE(has("横軸を元の数値で表しますか ?")) << trace;
    // A data file's path follows "File - "; its values are not listed.
    EXPECT_EQ(work("kovatemp.tmp").rfind(sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Simple regression analysis",
                                                     "File - /d/xyz", "", "従属変数（Ｙ）の番号    2   y"})),
              0u);
}

// Esc at the question which variable is asked again; ln of Y asks the
// axis question of Y, log10 of Y does not.
TEST_F(Transformation, AxisQuestionOfYOnlyUnderTheNaturalLogarithm)
{
    ASSERT_EQ(run(kYisTwoXisOne + "key UP\nkey UP\nkey ENTER\nkey ESC\nkey 1\nkey n\n" + kToTheEnd), 0) << stderr_text() << trace;
    EXPECT_EQ(count("1:従属変数  2:独立変数 のどちらを変換しますか ?"), 2u) << trace;
    EXPECT_TRUE(has("縦軸を元の数値で表しますか ?")) << trace;
}

TEST_F(Transformation, Log10OfYAsksNoAxisQuestion)
{
    ASSERT_EQ(run(kYisTwoXisOne + "key DOWN\nkey ENTER\nkey 1\n" + kToTheEnd), 0) << stderr_text() << trace;
    EXPECT_FALSE(has("縦軸を元の数値で表しますか ?")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// A constant X: the zero-spread screen names it; Retry goes back to the
// choice of Y and X, Cancel to the restart question.
TEST_F(Transformation, ConstantVariableRefused)
{
    // Y = 2, X = 3 twice (the entry proposes 1 after 3).
    ASSERT_EQ(run("key ENTER\nkey DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nanswer RETRY\n"
                  "key DOWN\nkey ENTER\nkey ENTER\nkey ENTER\nanswer CANCEL\nanswer NO\n"),
              0)
        << stderr_text() << trace;
    EXPECT_EQ(count("Ｘ（変数 3 z）の標準偏差(SD)が０です（値が一定）"), 2u) << trace;
    EXPECT_EQ(count("msgbox \"KOVA V9.6\" \"相関係数が計算できません\""), 2u) << trace;
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
}
}  // namespace
