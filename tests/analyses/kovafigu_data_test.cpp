// kovafigu on data at the edges: pairs on a line, group codes outside 0 to
// 4 and a group of 2 pairs, and Y values that are all equal.
#include "kovafigu_fixture.h"

#include <algorithm>

using namespace kovafigu_test;

namespace {

const std::string kPad16(16, ' '), kPad20(20, ' ');
const std::vector<double> kX = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::vector<double> kGroups = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};

// The result text's lines after the variable lines and the sample count.
std::vector<std::string> after_count(const std::vector<std::string>& lines)
{
    return lines.size() > 9 ? std::vector<std::string>(lines.begin() + 9, lines.end()) : lines;
}

// Y = 2 X + 1: r = 1, so no P text and no interval, but the equation and
// the group lines are written (each group's r is 1 and its t 999).
TEST_F(Kovafigu, PairsOnALine)
{
    std::vector<double> y;
    for (double x : kX) y.push_back(2 * x + 1);
    hand_over_columns({"y", "x", "g"}, {y, kX, kGroups});
    ASSERT_EQ(run(kToQuestions + "key y\nkey y\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(after_count(result_lines()), (std::vector<std::string>{
                                               kPad16 + "単相関係数　　（ｒ）         1.000",
                                               "",
                                               kPad16 + "Y( 1 ) =      2.00000 x X( 2 ) +     1.00000",
                                               "",
                                               kPad20 + "● (0)  r=1.000 P<0.0001  ( N=    4 )",
                                               kPad20 + "△ (1)  r=1.000 P<0.0001  ( N=    4 )",
                                               kPad20 + "■ (2)  r=1.000 P<0.0001  ( N=    4 )",
                                               "",
                                               "",
                                           }));
    EXPECT_TRUE(has("19|" + std::string(18, ' ') + "単相関係数　　（ｒ）         1.000\n")) << trace;
}

// Codes 5, 6, -999 and 2.5 share the row "× (5)"; the code 1 has 2 pairs
// and is not listed. R, with y and x of kovafigu_test.cpp:
//   cor.test(x[7:9], y[7:9]): r 0.3273268, p 0.7877044
//   cor.test(x[c(1:4, 10:12)], y[c(1:4, 10:12)]): r 0.9821732, p 8.07e-05
TEST_F(Kovafigu, GroupCodesOutsideZeroToFour)
{
    hand_over_columns({"体重", "身長", "群"}, {{3, 5, 4, 8, 7, 9, 12, 10, 13, 15, 14, 17}, kX,
                                              {5, 6, -999, 2.5, 1, 1, 0, 0, 0, 5, 6, 2.5}});
    ASSERT_EQ(run(kToQuestions + "key n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> lines = result_lines();
    const std::vector<std::string> groups = {kPad20 + "● (0)  r=0.327 P=0.7877  ( N=    3 )",
                                             kPad20 + "× (5)  r=0.982 P<0.0001  ( N=    7 )", "", ""};
    ASSERT_GE(lines.size(), groups.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()), groups);
    // The legend from row 12: × first, then ●; the markers of the codes.
    EXPECT_TRUE(has("12|" + std::string(62, ' ') + "×       7")) << trace;
    EXPECT_TRUE(has("10|" + std::string(62, ' ') + "r= 0.327 P=0.7877")) << trace;
    EXPECT_FALSE(has("△  ")) << trace;
}

// All Y equal (5): no line and no r exist (R: cor.test gives NA): the box
// names Y before the restart question, where r = 0 and P = 1 were printed
// before, and nothing is drawn.
TEST_F(Kovafigu, AllYValuesEqualAreRefused)
{
    hand_over_columns({"y", "x", "g"}, {std::vector<double>(12, 5), kX, kGroups});
    ASSERT_EQ(run(kToQuestions + "answer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"Ｙ（変数 1 y） の値が一定のため回帰直線と相関係数は計算できません\"", "このプログラムを最初から実行しますか"))
        << trace;
    for (const std::string& l : result_lines()) EXPECT_EQ(l.find("単相関係数"), std::string::npos) << l;
    EXPECT_TRUE(form("circle c0 solid1 r2 filled").empty()) << trace;
}

}  // namespace
