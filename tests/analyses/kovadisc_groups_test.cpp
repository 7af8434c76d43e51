// kovadisc's ways to the two groups and the choice of the variables: the
// split by sample number and by a classifying variable, two data sets, the
// bounds of the choice, the removal of incomplete samples and the refusals.
#include "kovadisc_fixture.h"
#include "scaled_data.h"
#include "two_group_data.h"

using namespace kovadisc_test;
using kova_test::repeated;
using kova_test::scattered;
using kova_test::with_class;

namespace {

const std::string kRestart = "\"このプログラムを最初から行いますか\"";

TEST_F(Kovadisc, SplitBySampleNumber)
{
    // 60 samples: 4 and 56 are asked again, 5 gives groups of 5 and 55;
    // nothing chosen: the restart question.
    hand_over(1, {"a", "b"}, 60, "/d/n60", scattered(60, 2, 1));
    ASSERT_EQ(run("key ENTER\nkey 3\nkey ENTER\nline 4\nline 56\nline 5\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_EQ(count("サンプルの何番までを第１群としますか (全ｻﾝﾌﾟﾙ 60 )"), 3u) << trace;
    EXPECT_TRUE(before("< key ESC", kRestart)) << trace;
    EXPECT_EQ(work("kovatemp.tmp"),
              sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Discriminant Analysis", "File - /d/n60", "",
                          "          第１群は 1 から 5 まで          第２群は 6 から 60 まで", ""}));
    // The smaller group of 5 allows 4 variables; the data set has fewer.
    EXPECT_FALSE(has("最大使用変数")) << trace;
}

TEST_F(Kovadisc, TwoCodesWithTooFewSamples)
{
    // A 0/1 variable with 5 zeros: the message with the counts, then the
    // restart question.
    hand_over(1, {"g", "x"}, 30, "/d/g5", with_class(repeated({{0, 5}, {1, 25}}), 1));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"２群のサンプル数（5 個と 25 個）のいずれかが 6 個未満のため解析できません\"", kRestart)) << trace;
    EXPECT_EQ(count("msgbox "), 2u) << trace;
}

TEST_F(Kovadisc, MissingCodesAreNotCountedAtTheBoundary)
{
    // Class values 1 (5 samples), 3 and 5 (10 each) and three -999: the
    // boundary 1 leaves 5 real values in group 1 and is asked again after
    // the message that says so, though the missing codes would make 8; 3
    // gives groups of 15 and 10.
    const std::vector<double> klass = repeated({{1, 5}, {-999, 3}, {3, 10}, {5, 10}});
    hand_over(1, {"c", "x", "y"}, 28, "/d/c28", with_class(klass, 2));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nline 1\nanswer OK\nline 3\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("\"いずれか一方のサンプル数が少なすぎます!!\" OK")) << trace;
    EXPECT_TRUE(has("≫ ２群に分ける境界値は 3 で良いですか ?")) << trace;
    // The entry shown, shown again under the message box, and asked again.
    EXPECT_EQ(count("２群に分ける境界(上限)値は"), 3u) << trace;
    EXPECT_TRUE(result_has({"               1 番の変数で２群に分類 (境界値は 3 、境界値は第１群)", ""})) << trace;
    // Three variables, fewer than the smaller group: no bound shown.
    EXPECT_FALSE(has("最大使用変数")) << trace;
    EXPECT_TRUE(has("２群に分ける基準変数のため使用禁止")) << trace;
}

TEST_F(Kovadisc, BoundaryFarFromZeroKeepsItsDigits)
{
    // Class codes near a million: the range, the proposed boundary and the
    // boundary's result line show every digit of the single (1000003), not
    // the six of the print statement (1E+06).
    std::vector<double> klass = repeated({{1000001, 5}, {-999, 3}, {1000003, 10}, {1000005, 10}});
    hand_over(1, frame_test::task_header({"c", "x", "y"}, 28, "/d/c28"),
              kova_test::values_text(with_class(klass, 2), "%.9g"));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nline 1000001\nanswer OK\nline 1000003\nkey ESC\nanswer NO\n"), 0)
        << trace;
    EXPECT_TRUE(result_has({"               1 番の変数で２群に分類 (境界値は 1000003 、境界値は第１群)", ""})) << trace;
    EXPECT_TRUE(has("≫ ２群に分ける境界値は 1000003 で良いですか ?")) << trace;
    EXPECT_TRUE(has("(最小値は 1000001   最大値は 1000005 )")) << trace;
    EXPECT_FALSE(has("E+06")) << trace;
    // Codes of 1e-6, 3e-6 and 5e-6: the boundary's line keeps three digits.
    klass = repeated({{1e-6, 5}, {-999, 3}, {3e-6, 10}, {5e-6, 10}});
    hand_over(2, frame_test::task_header({"c", "x", "y"}, 28, "/d/c28"),
              kova_test::values_text(with_class(klass, 2), "%.9g"));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nline 1e-6\nanswer OK\nline 3e-6\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(result_has({"               1 番の変数で２群に分類 (境界値は 3.00E-06 、境界値は第１群)", ""})) << trace;
}

TEST_F(Kovadisc, NumberEntry)
{
    // 1 proposed; "234" makes "1234", reset to "1" at the fourth digit;
    // Backspace empties it; 0 and Enter beep and show the last number (3);
    // ↓ after 3 shows 1, the ↓ button 2, a constant variable, asked again
    // with 3 proposed; ↑ twice and Enter take 1.
    std::vector<double> values = repeated({{1, 10}, {2, 10}});
    values.insert(values.end(), 20, 7.0);
    const std::vector<double> third = scattered(20, 1, 3);
    values.insert(values.end(), third.begin(), third.end());
    hand_over(1, {"g", "k", "z"}, 20, "/d/n20", values);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey 2\nkey 3\nkey 4\nkey BS\nkey 0\nkey ENTER\nkey DOWN\n"
                  "click BUTTON2\nkey ENTER\nkey UP\nkey UP\nkey ENTER\nkey ESC\nanswer NO\n"),
              0)
        << trace;
    EXPECT_EQ(count("beep"), 1u) << trace;
    EXPECT_TRUE(before("< key 0", "beep")) << trace;
    EXPECT_TRUE(has("何番の変数で分類しますか")) << trace;
    EXPECT_EQ(count("< key ESC"), 1u) << trace;
    EXPECT_TRUE(result_has({"               1 番の変数で２群に分類 (境界値は 1.5 、境界値は第１群)"})) << trace;
}

TEST_F(Kovadisc, TwoDataSetsOfDifferentWidths)
{
    hand_over(1, {"a", "b", "c", "d", "e"}, 10, "/d/five", scattered(10, 5, 1));
    hand_over(2, {"a", "b", "c", "d", "e", "f"}, 10, "/d/six", scattered(10, 6, 2));
    // Two data sets, the decrease method: the message, then the main
    // screen with the defaults again.
    ASSERT_EQ(run("key 1\nkey 2\nkey 2\nkey ENTER\nanswer OK\nclick BUTTON1\n"), 0) << trace;
    EXPECT_TRUE(has("\"第１群と第２群の変数が一致していなければなりません\"")) << trace;
    const std::string after = trace.substr(trace.find("第１群と第２群の変数が一致していなければなりません"));
    EXPECT_NE(after.find("control RADIO1 radio \"One Datafile\" on"), std::string::npos) << trace;
    EXPECT_NE(after.find("control RADIO5 radio \"変数固定法\" on"), std::string::npos) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
}

TEST_F(Kovadisc, TwoDataSets)
{
    // Names differ: the first data set's are used; groups of 8 and 9 allow
    // 7 variables, both chosen; a zero-spread variable is not chosen.
    hand_over(1, {"p", "q"}, 8, "/d/first", scattered(8, 2, 1));
    hand_over(2, {"u", "v"}, 9, "/d/second", scattered(9, 2, 4));
    ASSERT_EQ(run("key 1\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_TRUE(result_has({"KOVA V9.6  26/02/03  09:05:07", "Discriminant Analysis", "File1 - /d/first",
                            "File2 - /d/second", "", std::string(37, ' ') + "各群の基本デ－タ"}))
        << trace;
    EXPECT_TRUE(result_has({"        変数     2 --- q"})) << trace;
    EXPECT_TRUE(has("form MAINFORM \"KOVA - DISCRIMINANT FUNCTION - second\"")) << trace;
}

TEST_F(Kovadisc, TooManyVariablesForTheSmallerGroup)
{
    // Groups of 10 and 25 with 10 variables: at most 9; all 10 give the
    // Retry/Cancel message, Retry a fresh screen, Cancel the restart.
    hand_over(1, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, 35, "/d/wide", scattered(35, 10, 1));
    ASSERT_EQ(run("key ENTER\nkey 3\nkey ENTER\nline 10\nkey A\nkey ESC\nanswer RETRY\nkey A\nkey ESC\nanswer CANCEL\n"
                  "answer NO\n"),
              0)
        << trace;
    EXPECT_TRUE(has("最大使用変数 9")) << trace;
    EXPECT_EQ(count("\"サンプル数が少ないため解析できません\""), 2u) << trace;
    EXPECT_TRUE(before("answer CANCEL", kRestart)) << trace;
}

TEST_F(Kovadisc, TooFewCompleteSamplesThenTheGroupsAsSplit)
{
    // 8 and 8 samples; variable 2 lacks a value in samples 1 and 9, so
    // choosing it leaves 14 and is refused; the next choice (variable 1)
    // has all 16 samples again.
    std::vector<double> values = scattered(16, 2, 1);
    values[16] = -999;
    values[24] = -99;
    hand_over(1, {"a", "b"}, 16, "/d/m16", values);
    ASSERT_EQ(run("key ENTER\nkey 3\nkey ENTER\nline 8\nkey A\nkey ESC\nanswer OK\nkey 1\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("\"サンプル数が15未満のため、解析不能です\"")) << trace;
    EXPECT_TRUE(result_has({"           サンプル          8              8     df=     14"})) << trace;
}

TEST_F(Kovadisc, FifteenCompleteSamplesPass)
{
    std::vector<double> values = scattered(16, 2, 1);
    values[16] = -999;
    hand_over(1, {"a", "b"}, 16, "/d/m16", values);
    ASSERT_EQ(run("key ENTER\nkey 3\nkey ENTER\nline 8\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("\"サンプル数が15未満")) << trace;
    EXPECT_TRUE(result_has({"           サンプル          7              8     df=     13"})) << trace;
}

TEST_F(Kovadisc, ZeroSpreadNamesTheHighestNumber)
{
    // Variables 2 and 3 constant in group 1: the message names 3, and the
    // choice starts again.
    std::vector<double> values = scattered(20, 3, 1);
    for (int i = 0; i < 10; ++i) values[static_cast<size_t>(20 + i)] = values[static_cast<size_t>(40 + i)] = 4;
    hand_over(1, {"a", "b", "c"}, 20, "/d/z20", values);
    ASSERT_EQ(run("key ENTER\nkey 3\nkey ENTER\nline 10\nkey A\nkey ESC\nanswer OK\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("\"標準偏差が０の変数( 3 )があるので、その変数を削除して下さい\"")) << trace;
    EXPECT_TRUE(before("answer OK", kRestart)) << trace;
}

}  // namespace

namespace {

// Group 1: x = 1..8 and y = 2x, so its covariance matrix has the
// determinant 0; group 2: x = 1..8 and 4.5, y scattered. The means of x
// are equal (4.5).
TEST_F(Kovadisc, EqualMeansAndASingularGroupMatrix)
{
    hand_over(1, {"x", "y"}, 8, "/d/line", {1, 2, 3, 4, 5, 6, 7, 8, 2, 4, 6, 8, 10, 12, 14, 16});
    hand_over(2, {"x", "y"}, 9, "/d/cloud", {1, 2, 3, 4, 5, 6, 7, 8, 4.5, 3, 9, 1, 12, 7, 5, 14, 2, 8});
    ASSERT_EQ(run("key 1\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    // A P of exactly 100 % is a test result, not the mark of an untested
    // variable: sd(1:8) = 2.449, sd(c(1:8, 4.5)) = 2.291, var.test P 0.87
    // keeps Student's t = 0 with 15 df, 2 * pt(0, 15) = 1.
    EXPECT_TRUE(result_has({"        変数     1 --- x", "           平　　均      4.500          4.500     t=   0.000",
                            "           標準偏差      2.449          2.291       P=1.0000",
                            "           サンプル          8              9     df=     15"}))
        << trace;
    // No covariance test (the line says why), the function all the same.
    EXPECT_TRUE(result_has({"[ 分散共分散行列の検定 ]", "", "     群１の分散共分散行列が特異（行列式が０）のため検定できません"}))
        << trace;
    EXPECT_TRUE(result_has({"[ Discriminant Analysis ]"})) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
}

}  // namespace
