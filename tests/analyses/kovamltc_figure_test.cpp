// kovamltc's typed data and its figures: the listing of typed values, the
// mean plot and the box figure as drawn, saved for the image viewer and
// printed.
#include "kovamltc_fixture.h"

#include "bitmap.h"

#include <cstdint>

using namespace kovamltc_test;

namespace {

const std::vector<std::vector<double>> kReference = {{10, 12, 15}, {11, 13, 14}, {9, 12, 16}, {12, 14, 15}, {10, 11, 13}};

// Thirteen samples: the first variable 20 to 29 and three zeros, the others
// 10 to 22 and 15 to 27.
std::vector<std::vector<double>> box_rows()
{
    std::vector<std::vector<double>> rows;
    for (int s = 0; s < 13; ++s) rows.push_back({s < 10 ? 20.0 + s : 0.0, 10.0 + s, 15.0 + s});
    return rows;
}

TEST_F(Kovamltc, TypedDataListedInBlocksOfTen)
{
    // 12 variables of 5 samples from the matrix entry program: variable 1
    // 1.5, 2.25, 3, 4, 5 (two decimals), variable j the whole numbers 10 j + s.
    std::vector<double> values = {1.5, 2.25, 3, 4, 5};
    for (int j = 2; j <= 12; ++j)
        for (int s = 1; s <= 5; ++s) values.push_back(10 * j + s);
    act("kovarulo", 1, {{"kovatemp.dat", task_values(values)}});
    EXPECT_EQ(run("key 1\nkey ENTER\nline 12\nline 5\n"), 3) << trace;
    EXPECT_EQ(got("kovarulo", 1), " 12 \r\n 5 \r\n \r\n");
    EXPECT_FALSE(exists("kovatemp.dat"));
    std::vector<std::string> expected = {"KOVA V9.6  26/02/03  09:05:07", "Multiple comparison for repeated measurement",
                                         "File - ", "",
                                         " No.        1        2        3        4        5        6        7        8        9       10",
                                         std::string(95, '-')};
    const char* const first[] = {"     1.50", "     2.25", "     3.00", "     4.00", "     5.00"};
    for (int s = 1; s <= 5; ++s) {
        std::string row = "   " + std::to_string(s) + first[s - 1];
        for (int j = 2; j <= 10; ++j) row += std::string(10 * j + s < 100 ? 7 : 6, ' ') + std::to_string(10 * j + s);
        expected.push_back(row);
    }
    expected.push_back("");
    expected.push_back(" No.       11       12");
    expected.push_back(std::string(23, '-'));
    for (int s = 1; s <= 5; ++s)
        expected.push_back("   " + std::to_string(s) + "      " + std::to_string(110 + s) + "      " + std::to_string(120 + s));
    expected.push_back("");
    expected.push_back("");
    EXPECT_EQ(work("kovatemp.tmp"), lines(expected));
    EXPECT_TRUE(has("| ﾍﾝｽｳ    1  未使用   var 1")) << trace;
}

TEST_F(Kovamltc, TypedCountsAndShortValues)
{
    // 2 variables: the box with the counts, then back to the main screen
    // with the data file checked again.
    EXPECT_EQ(run("key 1\nkey ENTER\nline 2\nline 10\nanswer OK\n"), 3) << trace;
    EXPECT_TRUE(has("変数 2 個、サンプル 10 個では解析できません")) << trace;
    EXPECT_FALSE(has("start-wait kovarulo.exe")) << trace;
    EXPECT_NE(trace.find("control RADIO1 radio \"Datafile\" on", trace.find("< line 10")), std::string::npos) << trace;
    // Values that end early: the restart question.
    act("kovarulo", 1, {{"kovatemp.dat", task_values({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}});
    EXPECT_EQ(run("key 1\nkey ENTER\nline 3.9\nline 5\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("start-wait kovarulo.exe \"kovatemp.dat\"")) << trace;
    EXPECT_EQ(got("kovarulo", 1), " 3 \r\n 5 \r\n \r\n");
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
}

TEST_F(Kovamltc, MeanPlotOfFewSamples)
{
    // n = 5: the mean plot. With m the means, s = sd(c(10, 11, 9, 12, 10)), lo = min(m - 1.5 s),
    // hi = max(m + 1.5 s), floor(250 * (v - hi) / (lo - hi) + 30) in R gives the rows 223, 158, 86
    // of the means, 186, 120, 48 of m + s and 261, 195, 123 of m - s.
    hand_over(1, {"a", "b", "c"}, kReference);
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\n"), 3) << trace;
    EXPECT_TRUE(has("circle c0 solid1 r3 filled: 190,223\n")) << trace;
    EXPECT_TRUE(has("circle c0 solid1 r3 filled: 340,158\n")) << trace;
    EXPECT_TRUE(has("circle c0 solid1 r3 filled: 490,86\n")) << trace;
    EXPECT_TRUE(has("190,186-190,261 193,186-187,186 193,261-187,261")) << trace;
    EXPECT_TRUE(has("line c0 dot1: 340,158-190,223")) << trace;
    EXPECT_TRUE(has("text c0: 170,330 \"［注：● は平均値，縦線は±１標準偏差］\"")) << trace;
    EXPECT_FALSE(has("図は 1:")) << trace;
}

TEST_F(Kovamltc, BoxFigureSavedForTheViewer)
{
    // n = 13, Glantz chosen: the box figure. Variable 1 sorted downwards is
    // S = 29 ... 20, 0, 0, 0: Qu = (S(3) + S(4)) / 2 = 26.5, Ql = (S(9) + S(10)) / 2 = 20.5,
    // 1.5 (Qu - Ql) = 9, so the lower whisker ends at 20 and the three zeros lie beyond it.
    // hi = 29 + 29 / 40 = 29.725; rows 270 - round(240 v / hi): 20.5 -> 104, 26.5 -> 56,
    // 20 -> 109; the zeros' class row 270; column 1 at x 140, its box 30 wide each side.
    hand_over(1, {"a", "b", "c"}, box_rows());
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\nkey p\nkey 1\n"), 3) << trace;
    EXPECT_TRUE(has("≫ 図は 1: 箱ヒゲ図　2: 点連結図 のどちらですか？")) << trace;
    EXPECT_TRUE(has("box c0 solid1: 110,104-170,56\n")) << trace;
    EXPECT_TRUE(has("140,109-140,104 144,109-136,109")) << trace;
    EXPECT_TRUE(has("circle c0 solid1 r2 filled: 132,270 136,270 140,270\n")) << trace;
    EXPECT_TRUE(has("start pbrush.exe \"kovatemp.bmp\" mode 1")) << trace;
    EXPECT_TRUE(has("[viewer] stand-in")) << trace;
    const std::string bmp = work("kovatemp.bmp");
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 132, 270), 0x000000u);  // a dot of the class beyond the whisker
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 110, 80), 0x000000u);   // the box's left side
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 125, 80), 0xFFFFFFu);   // inside the box
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "≫ この解析を続けますか ?")) << trace;
}

TEST_F(Kovamltc, ProfilesAndManySamples)
{
    // The profiles: every sample's dots joined across the columns; nothing printed.
    hand_over(1, {"a", "b", "c"}, box_rows());
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\nkey p\nkey 2\n"), 3) << trace;
    EXPECT_EQ(count(" r2 filled: 140,"), 13u) << trace;
    EXPECT_FALSE(has("box c0")) << trace;

    // 60 samples: Paint draws the box figure without the kind question.
    std::vector<std::vector<double>> rows;
    for (int s = 0; s < 60; ++s) rows.push_back({1.0 + s % 7, 2.0 + s % 5, 4.0 + s % 3});
    hand_over(2, {"a", "b", "c"}, rows);
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\nkey p\n"), 3) << trace;
    EXPECT_FALSE(has("図は 1:")) << trace;
    EXPECT_TRUE(has("box c0 solid1")) << trace;
}

TEST_F(Kovamltc, FigurePrintedAfterTheVariableList)
{
    hand_over(1, {"before", "during", "after"}, kReference);
    env = "KOVA_PRINT_TO=" + (root / "out.pdf").string();
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\nkey y\nkey n\n"), 0) << trace;
    const auto pages = printed_pages("kovamltc");
    ASSERT_FALSE(pages.empty()) << trace;
    const std::vector<std::string>& page = pages.front();
    const std::vector<std::string> head(page.begin(), page.begin() + std::min<size_t>(page.size(), 8));
    EXPECT_EQ(head, (std::vector<std::string>{"Multiple comparison for repeated measurement", "",
                                              "【 多重比較する変数の番号 】", "", "       変数番号    1    before",
                                              "       変数番号    2    during", "       変数番号    3    after", ""}))
        << trace;
    // The figure follows 8 printed lines: 14 x 8 hundredths of an inch lower.
    EXPECT_TRUE(has("draw circle c0 solid1 r3 filled 0.01in: 190,335")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

TEST_F(Kovamltc, NoFigureForManyVariablesOrNoSpread)
{
    // 18 variables: the continue question follows the summary at once.
    std::vector<std::vector<double>> rows;
    std::vector<std::string> names;
    for (int j = 1; j <= 18; ++j) names.push_back("v" + std::to_string(j));
    for (int s = 0; s < 5; ++s) {
        std::vector<double> row;
        for (int j = 1; j <= 18; ++j) row.push_back((s * 7 + j * 3) % 11);
        rows.push_back(row);
    }
    hand_over(1, names, rows);
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\n"), 3) << trace;
    EXPECT_FALSE(has("図をプリント出力しますか")) << trace;
    EXPECT_TRUE(has("≫ この解析を続けますか ?")) << trace;

    // Every value the same: the box figure has no range; the message and the restart question.
    hand_over(2, {"a", "b", "c"}, std::vector<std::vector<double>>(9, {5, 5, 5}));
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("データに異常があるため、解析を続けることができません", "このプログラムを最初から実行しますか"))
        << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
}

}  // namespace
