// kovanmlf's ways to the two groups and to the analysis: the sample
// number, the cut of a classifying variable, too few data, barred
// variables, incomplete samples, the table of fitted values, and the
// hand-over to the discriminant program when the model cannot be fitted.
#include "kovanmlf_fixture.h"
#include "two_group_data.h"

using namespace kovanmlf_test;
using kova_test::repeated;
using kova_test::scattered;
using kova_test::with_class;

namespace {

const std::string kRestart = "\"このプログラムを最初から行いますか\"";
const std::string kTooFew = "\"データ数が少ないため計算できません。別のファイルで行いますか\"";
const std::string kOffer = "。判別分析法で解析を行ないますか\"";

std::vector<std::string> names(int count)
{
    std::vector<std::string> out;
    for (int v = 1; v <= count; ++v) out.push_back("v" + std::to_string(v));
    return out;
}

TEST_F(Kovanmlf, SampleNumberSplit)
{
    // 40 samples: 10, 30 and a number beyond any count are asked again, 29
    // is taken; 11 at once in the second run. Nothing chosen: the restart
    // question.
    hand_over(1, names(3), 40, "/d/n40", scattered(40, 3, 1));
    ASSERT_EQ(run("key 1\nkey ENTER\nline 10\nline 30\nline 99999\nline 29\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_EQ(count("何番から第２群としますか (全ｻﾝﾌﾟﾙ 40 )"), 4u) << trace;
    EXPECT_TRUE(before("< key ESC", kRestart)) << trace;
    // No split line for a split by sample number.
    EXPECT_EQ(work("kovatemp.tmp"),
              sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Multiple Logistic Regression Analysis", "File - /d/n40", ""}));
    hand_over(2, names(3), 40, "/d/n40", scattered(40, 3, 1));
    ASSERT_EQ(run("key 1\nkey ENTER\nline 11\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_EQ(count("何番から第２群としますか"), 1u) << trace;
}

TEST_F(Kovanmlf, CutOfAClassifyingVariable)
{
    // Values 1, 2, 3: "n", the maximum 3 refused, an empty line gives 2.
    const std::vector<double> data = with_class(repeated({{1, 7}, {2, 6}, {3, 7}}), 2);
    hand_over(1, {"c", "x", "y"}, 20, "/d/c20", data);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nline 3\nline \nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("≫ ２群に分割する基準値は 2 で良いですか ?")) << trace;
    EXPECT_TRUE(has("(最小値 1   ～ 最大値 3 )")) << trace;
    EXPECT_TRUE(has("02|    どの変数で分類しますか    1    (最小値 1   ～ 最大値 3 )")) << trace;
    EXPECT_TRUE(after("line 3", "04|    ２群に分割する基準値は")) << trace;
    EXPECT_TRUE(result_has({"          変数 1 のデータで分割（基準値は 2 ）           ⇒ c", ""})) << trace;
    // The minimum is a cut (group 1 the samples at it).
    hand_over(2, {"c", "x", "y"}, 20, "/d/c20", data);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nline 1\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(result_has({"          変数 1 のデータで分割（基準値は 1 ）           ⇒ c"})) << trace;
    // Esc at the cut: the restart question.
    hand_over(3, {"c", "x", "y"}, 20, "/d/c20", data);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("< key ESC", kRestart)) << trace;
    EXPECT_FALSE(has("使用する変数の確認")) << trace;
    // Far from 0 the cut keeps every digit of its single (f32(100002.5) is
    // 100002.5; the six digits of the print form showed 100002).
    std::string far;
    for (double v : with_class(repeated({{100001.5, 7}, {100002.5, 6}, {100003.5, 7}}), 2))
        far += std::to_string(v) + "\n";
    hand_over(4, frame_test::task_header({"c", "x", "y"}, 20, "/d/c20"), far);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nline 100002.5\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(result_has({"          変数 1 のデータで分割（基準値は 100002.5 ）           ⇒ c"})) << trace;
    // Two codes with 4 samples in one: the message with the counts, then the
    // restart question at once.
    hand_over(5, {"c", "x", "y"}, 20, "/d/g4", with_class(repeated({{0, 4}, {1, 16}}), 2));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"２群のサンプル数（4 個と 16 個）のいずれかが 5 個未満のため解析できません\"", kRestart)) << trace;
    EXPECT_FALSE(has("使用する変数の確認")) << trace;
}

TEST_F(Kovanmlf, TooFewData)
{
    // 17 samples: Yes returns to the main screen.
    hand_over(1, names(3), 17, "/d/few", scattered(17, 3, 1));
    ASSERT_EQ(run("key ENTER\nanswer YES\nclick BUTTON1\n"), 0) << trace;
    EXPECT_TRUE(after("answer YES", "control RADIO2 radio \"特定変数の数値\" on")) << trace;
    EXPECT_FALSE(has(kOffer)) << trace;
    // 2 variables: No leads to the discriminant offer, whose No asks the
    // restart question.
    hand_over(2, names(2), 30, "/d/few", scattered(30, 2, 1));
    ASSERT_EQ(run("key ENTER\nanswer NO\nanswer NO\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before(kTooFew, kOffer)) << trace;
    EXPECT_TRUE(has("\"データ数が少ないためロジスティックモデルを計算できません" + kOffer)) << trace;
    EXPECT_TRUE(before(kOffer, kRestart)) << trace;
    // 18 samples of 3 variables go on to the classifying variable.
    hand_over(3, names(3), 18, "/d/few", scattered(18, 3, 1));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_FALSE(has(kTooFew)) << trace;
    EXPECT_TRUE(has("どの変数で分類しますか")) << trace;
}

TEST_F(Kovanmlf, BarredVariablesAndCompleteSamples)
{
    // Variable 2 has no spread in group 1: barred, skipped by "A" and, when
    // marked by hand, not counted. Variable 3 misses 6 values (14 complete
    // samples), variable 4 misses 5 (15).
    std::vector<double> data = repeated({{0, 10}, {1, 10}});
    const std::vector<double> v2 = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<double> v3 = {-999, 3, -99, 7, 1, -999, 8, 2, 6, 4, -999, 3, 9, -999, 1, 12, -99, 2, 8, 5};
    const std::vector<double> v4 = {2, -999, 3, 7, 1, 6, 8, -99, 6, 4, 5, 3, 9, 11, -999, 12, 4, -999, 8, -999};
    for (const auto* v : {&v2, &v3, &v4}) data.insert(data.end(), v->begin(), v->end());
    hand_over(1, {"g", "flat", "m6", "m5"}, 20, "/d/bar", data);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey A\nkey ESC\nkey z\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("ﾍﾝｽｳ    2  未使用   標準偏差が０のため使用不可")) << trace;
    EXPECT_TRUE(has("ﾍﾝｽｳ    1  未使用   ２群に分ける変数のため使用不可")) << trace;
    EXPECT_TRUE(has("ﾍﾝｽｳ    3   使用    m6")) << trace;
    // 14 complete samples: a beep and the restart question (the message
    // printed on the screen goes with the screen that the question clears).
    EXPECT_TRUE(after("key ESC", "beep")) << trace;
    EXPECT_TRUE(before("beep", kRestart)) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_EQ(result_count("◇ ◆ ◇"), 0u);
    // Variables 2 (marked by hand) and 4: only 4 is analysed, on 15 samples.
    hand_over(2, {"g", "flat", "m6", "m5"}, 20, "/d/bar", data);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey DOWN\nkey 1\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("beep")) << trace;
    EXPECT_EQ(result_count("        変数"), 1u);
    EXPECT_EQ(result_count("        変数      4 ---- m5"), 1u);
    EXPECT_EQ(result_count("    Y ="), 1u);
}

}  // namespace
