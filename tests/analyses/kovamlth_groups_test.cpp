// kovamlth's ways to the two groups: splits by sample number and by a
// classifying variable, two data files, the choice of the comparison and of
// the variables, and the refusals that end in the restart question.
#include "kovamlth_fixture.h"
#include "two_group_data.h"

using namespace kovamlth_test;
using kova_test::scattered;

namespace {

const std::string kRestart = "\"このプログラムを最初から実行しますか\"";

// A data set of `samples` rows: the class column first, then `variables`
// columns of scattered values.
std::vector<double> with_class(const std::vector<double>& klass, int variables)
{
    std::vector<double> out = klass;
    for (int v = 1; v <= variables; ++v)
        for (size_t i = 0; i < klass.size(); ++i) out.push_back(static_cast<double>((i * 7 + v * 3 + i * i * v) % 23));
    return out;
}

TEST_F(Kovamlth, SplitBySampleNumber)
{
    // 22 samples: 10 and 12 are refused, 11 gives groups of 10 and 12; no
    // question of the method for unequal groups; none chosen: restart.
    hand_over(1, {"a", "b"}, 22, "/d/n22", scattered(22, 2, 1));
    ASSERT_EQ(run("key 2\nkey ENTER\nline 10\nline 12\nline 11\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_EQ(count("何番から第２群としますか (全サンプル 22 )"), 3u) << trace;
    // Each refusal says the allowed numbers, below the prompt.
    EXPECT_EQ(count("|    11 から 11 までの番号を入力して下さい (0: 終了)"), 2u) << trace;
    // The selection heading and its bounds on one row of 80 columns.
    EXPECT_TRUE(has("|  第１、２群の使用する変数番号の確認 <0:未使用 1:使用 A:全変数>   ２個以上選択\n")) << trace;
    EXPECT_FALSE(has("|個以上選択")) << trace;
    EXPECT_FALSE(has("比較の方法は")) << trace;
    EXPECT_TRUE(before("< key ESC", kRestart)) << trace;
    EXPECT_EQ(work("kovatemp.tmp"), sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Multiple Comparison for Two-Group Data",
                                           "File - /d/n22", ""}));
}

// 0, or an empty reply, gives the restart question at once.
TEST_F(Kovamlth, StartNumberZero)
{
    hand_over(1, {"a", "b"}, 22, "/d/n22", scattered(22, 2, 1));
    ASSERT_EQ(run("key 2\nkey ENTER\nline 0\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("< line 0", kRestart)) << trace;
}

TEST_F(Kovamlth, StartNumberEmpty)
{
    hand_over(1, {"a", "b"}, 22, "/d/n22", scattered(22, 2, 1));
    ASSERT_EQ(run("key 2\nkey ENTER\nkey ENTER\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has(kRestart)) << trace;
}

TEST_F(Kovamlth, ClassOfTwoValues)
{
    // 1 five times, 2 six times, one missing class: split at 1.5 without a
    // question, groups of 5 and 6; the class variable is barred: the class
    // alone counts as no choice, one variable shows the screen again.
    const std::vector<double> klass = {1, 2, 1, 2, -999, 1, 2, 2, 1, 2, 1, 2};
    hand_over(1, {"class", "p", "q"}, 12, "/d/cls", with_class(klass, 2));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("で良いですか")) << trace;
    EXPECT_FALSE(has("比較の方法は")) << trace;
    EXPECT_TRUE(has("02| ﾍﾝｽｳ    1  未使用   ２群に分ける変数のため使用禁止")) << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis_lines({"     使用する変数名", "        2  p", "        3  q", ""})), std::string::npos) << trace;
    EXPECT_NE(result.find(sjis_line("               多重比較の結果 (サンプル数: 第１群 5 , 第２群 6 )")),
              std::string::npos);
}

// Only the class marked: no choice, the restart question.
TEST_F(Kovamlth, ClassAloneIsNoChoice)
{
    const std::vector<double> klass = {1, 2, 1, 2, -999, 1, 2, 2, 1, 2, 1, 2};
    hand_over(1, {"class", "p", "q"}, 12, "/d/cls", with_class(klass, 2));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey 1\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("< key ESC", kRestart)) << trace;
}

// Two values, fewer than five of one: the restart question without a
// message.
TEST_F(Kovamlth, ClassOfTwoValuesTooFew)
{
    hand_over(1, {"class", "p"}, 10, "/d/cls", with_class({1, 1, 1, 1, 1, 1, 2, 2, 2, 2}, 1));
    // The screen stays until a key, then the question.
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey z\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has(kRestart)) << trace;
    EXPECT_FALSE(has("少なすぎます")) << trace;
}

TEST_F(Kovamlth, TypedBoundary)
{
    // 1 five times, 2, 3, 4 five times: the middle 2.5 is proposed; "n",
    // the maximum 4 is refused, the minimum 1 taken: groups of 5 and 7.
    const std::vector<double> klass = {1, 4, 1, 4, 2, 1, 4, 3, 1, 4, 1, 4};
    hand_over(1, {"class", "p", "q"}, 12, "/d/typed", with_class(klass, 2));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nline 4\nline 1\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("≫ ２群の境界値は 2.5 で良いですか ？")) << trace;
    EXPECT_EQ(count("２群の境界値(上限値)は"), 2u) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line("               多重比較の結果 (サンプル数: 第１群 5 , 第２群 7 )")),
              std::string::npos);
}

// An empty reply takes the middle: 2.5 gives 6 and 6, and the method
// question; Esc there gives the unpaired comparison.
TEST_F(Kovamlth, EmptyBoundaryTakesTheMiddle)
{
    const std::vector<double> klass = {1, 4, 1, 4, 2, 1, 4, 3, 1, 4, 1, 4};
    hand_over(1, {"class", "p", "q"}, 12, "/d/typed", with_class(klass, 2));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nkey ENTER\nkey ESC\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("≫ 比較の方法は (1:対応あり 2:対応なし) ?")) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line("＊＊ ２群間の対応のない有意差検定（多重比較）＊＊")), std::string::npos);
}

TEST_F(Kovamlth, BoundaryRefusals)
{
    // Twelve different values: four splits with a group below 5 end in the
    // restart question.
    std::vector<double> klass;
    for (int i = 1; i <= 12; ++i) klass.push_back(i);
    hand_over(1, {"class", "p"}, 12, "/d/many", with_class(klass, 1));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nline 2\nline 3\nline 11\nline 10\nkey z\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("< line 10", kRestart)) << trace;
    EXPECT_TRUE(has("いずれか一方のサンプル数が少なすぎます!!")) << trace;
}

TEST_F(Kovamlth, EscAtTheBoundary)
{
    std::vector<double> klass;
    for (int i = 1; i <= 12; ++i) klass.push_back(i);
    hand_over(1, {"class", "p"}, 12, "/d/many", with_class(klass, 1));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey n\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("< key ESC", kRestart)) << trace;
}

// A constant classifying variable is asked again: the next one is proposed
// and taken. The constant variable then compared has a variance of 0: its
// table line says so after the group values, Box's test says why it is
// left out, and the Hotelling part stops at the singular matrix, which the
// message names, with the blocks before kept.
TEST_F(Kovamlth, ConstantVariables)
{
    std::vector<double> klass;
    for (int i = 1; i <= 12; ++i) klass.push_back(i);
    std::vector<double> data(12, 3.0);
    const std::vector<double> rest = with_class(klass, 1);
    data.insert(data.end(), rest.begin(), rest.end());
    hand_over(1, {"same", "class", "p"}, 12, "/d/const", data);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey 2\nkey A\nkey ESC\nanswer OK\nanswer NO\n"), 0)
        << trace;
    EXPECT_TRUE(has("|    どの変数で分類しますか    2    class")) << trace;
    EXPECT_TRUE(has("≫ ２群の境界値は 6.5 で良いですか ？")) << trace;
    EXPECT_TRUE(before("\"変数が一次従属（線形従属）のため逆行列を計算できません：X(1) same\" OK none -> OK", kRestart))
        << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis_line("      1      3.000 ±     0.000       3.000 ±     0.000  分散０：検定不能")),
              std::string::npos);
    EXPECT_NE(result.find(sjis_line("     *2 Sidakの自由度調整済みP値 <P=1-(1-α)^kより算出; kは組合せ数>")),
              std::string::npos);
    EXPECT_NE(result.find(sjis_line("            両群の分散共分散行列が特異（行列式が０）のため検定できません")), std::string::npos);
    EXPECT_EQ(result.find(sjis_line("  ● ● ●  Morrison Method  ● ● ●")), std::string::npos);
}

TEST_F(Kovamlth, TwoFilesWithDifferentVariableCounts)
{
    hand_over(1, {"a", "b"}, 6, "/d/two", scattered(6, 2, 1));
    hand_over(2, {"a", "b", "c"}, 6, "/d/three", scattered(6, 3, 2));
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("第２のファイルの変数の数が異なっています")) << trace;
    EXPECT_TRUE(before("\"解析を続けることができません\" OK question -> OK", kRestart)) << trace;
}

}  // namespace
