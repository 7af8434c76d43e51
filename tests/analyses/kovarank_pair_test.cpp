// kovarank with a data file: the pair chosen by number, the pairs too few
// to analyse, a constant column, perfect orderings, and the analysis of
// further pairs of the same data set.
#include "kovarank_fixture.h"

using namespace kovarank_test;

namespace {

const std::vector<std::string> kNames = {"身長", "体重", "年齢"};
// Eight samples of three variables, variable by variable.
const std::vector<double> kHeights = {10, 20, 30, 40, 50, 60, 70, 80};
const std::vector<double> kWeights = {5, 3, 8, 6, 9, 12, 10, 15};
const std::vector<double> kAges = {8, 7, 6, 5, 4, 3, 2, 1};

std::vector<double> columns(std::initializer_list<std::vector<double>> cs)
{
    std::vector<double> v;
    for (const std::vector<double>& c : cs) v.insert(v.end(), c.begin(), c.end());
    return v;
}

const std::string kPad(16, ' ');

// X proposed as 1 and taken; Y proposed as 2, moved up to 1 (the X number)
// and taken: the Y line is cleared and Y asked again from 2.
TEST_F(Kovarank, PairByNumberAndYAskedAgainWhenItIsX)
{
    hand_over(1, kNames, 8, "/d/body", columns({kHeights, kWeights, kAges}));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey UP\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("02|    Ｘ軸の変数番号は          1    身長")) << trace;
    EXPECT_TRUE(has("04|    Ｙ軸の変数番号は          1    身長")) << trace;
    // x, y as kHeights, kWeights: cor(x, y, method = "spearman") 0.9285714,
    // cor.test(..., exact = FALSE)$p.value 0.0008629682; cor(x, y) 0.8992360,
    // cor.test(x, y)$p.value 0.002368340; tanh(atanh(r) + c(-1, 1) * 1.96 /
    // sqrt(5)) 0.5310986 0.9817849.
    EXPECT_EQ(result_from("○ 変数番号", 11),
              (std::vector<std::string>{"○ 変数番号    1  身長", "● 変数番号    2  体重", "",
                                        kPad + "サンプル数 ＝ 8 ", "", kPad + "順位相関係数 (ｒs)      0.929   P=0.0009", "",
                                        kPad + "単相関係数  （ｒ）      0.899   P=0.0024", "",
                                        std::string(16, ' ') + "--> 単相関係数ｒの95％信頼区間 :    0.5311 ≦ ｒ ≦    0.9818",
                                        ""}));
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Esc on the number entry ends the program.
TEST_F(Kovarank, EscapeOnTheNumberEntryEnds)
{
    hand_over(1, kNames, 8, "/d/body", columns({kHeights, kWeights, kAges}));
    ASSERT_EQ(run("key ENTER\nkey ESC\n"), 0) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    EXPECT_FALSE(has("サンプル数 ＝"));
}

// Fewer than 6 complete pairs: the message, then the restart question, and
// no result block. Also a data set of 5 samples without a missing value.
TEST_F(Kovarank, TooFewPairs)
{
    struct Case {
        int samples;
        std::vector<double> values;
    } cases[] = {
        {7, {1, 2, -999, 4, 5, 6, 7, 2, 1, 4, 3, -99, 6, 5}},
        {5, {1, 2, 3, 4, 5, 2, 1, 4, 3, 5}},
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        hand_over(++start, {"a", "b"}, c.samples, "/d/few", c.values);
        ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
        EXPECT_TRUE(before("msgbox \"KOVA V9.6\" \"サンプル数が6個未満のため解析を続けることができません\" OK question",
                           "このプログラムを最初から実行しますか"))
            << trace;
        EXPECT_EQ(result_count("サンプル数 ＝"), 0u);
    }
}

// A constant column has no ranks to correlate (R: cor.test gives NA): the
// box names it before the restart question, and no coefficient, P or
// interval is printed (before, r = 0, P = 1 and -0.7047 ... 0.7047).
TEST_F(Kovarank, ConstantColumnIsRefused)
{
    hand_over(1, {"a", "b"}, 8, "/d/flat", columns({kHeights, {4, 4, 4, 4, 4, 4, 4, 4}}));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"変数 2 (b) の値が一定のため相関係数は計算できません\"", "このプログラムを最初から実行しますか")) << trace;
    EXPECT_EQ(result_count("相関係数"), 0u);
    EXPECT_FALSE(has("システムエラー")) << trace;
}

// Identical orderings: rs = 1 (t held at 99.999), P<0.0001. With y = x^2
// r = cor(1:8, (1:8)^2) = 0.9761871 keeps its interval,
// tanh(atanh(r) + c(-1, 1) * 1.96 / sqrt(5)) = 0.8699342 0.9958336; with
// y = 2x + 1 (r = 1) the interval line is left out (the second analysis:
// X proposed as 3, Y as 1).
TEST_F(Kovarank, IdenticalOrderings)
{
    const std::vector<double> x = {1, 2, 3, 4, 5, 6, 7, 8};
    hand_over(1, {"x", "y", "z"}, 8, "/d/order", columns({x, {1, 4, 9, 16, 25, 36, 49, 64}, {3, 5, 7, 9, 11, 13, 15, 17}}));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey y\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(result_from("順位相関係数", 6),
              (std::vector<std::string>{kPad + "順位相関係数 (ｒs)      1.000   P<0.0001", "",
                                        kPad + "単相関係数  （ｒ）      0.976   P<0.0001", "",
                                        std::string(16, ' ') + "--> 単相関係数ｒの95％信頼区間 :    0.8699 ≦ ｒ ≦    0.9958",
                                        ""}));
    EXPECT_EQ(result_from("順位相関係数", 6, 1),
              (std::vector<std::string>{kPad + "順位相関係数 (ｒs)      1.000   P<0.0001", "",
                                        kPad + "単相関係数  （ｒ）      1.000   P<0.0001", ""}));
    EXPECT_EQ(result_from("○ 変数番号", 2, 1), (std::vector<std::string>{"○ 変数番号    3  z", "● 変数番号    1  x"}));
}

// "y" to the continue question: the separator, then the number entry again
// with the same data set (X proposed one after the last Y); no new header.
TEST_F(Kovarank, FurtherPairsOfTheSameDataSet)
{
    hand_over(1, kNames, 8, "/d/body", columns({kHeights, kWeights, kAges}));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey y\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(count(kContinue), 2u) << trace;
    EXPECT_EQ(result_count("Spearman rank correlation coefficient"), 1u);
    EXPECT_EQ(result_from("--------", 3),
              (std::vector<std::string>{std::string(20, ' ') + std::string(40, '-'), "", "○ 変数番号    3  年齢"}));
    EXPECT_EQ(result_from("● 変数番号", 1, 1), std::vector<std::string>{"● 変数番号    1  身長"});
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

}  // namespace
