// kovarocc: the disease variable (its boundary, the side of the disease,
// the diseased count), the variable number entry, the direction of a test
// and two tests.
#include "kovarocc_fixture.h"

#include <algorithm>

using namespace kovarocc_test;

namespace {

TEST_F(Kovarocc, BoundaryOfThreeValuesAndAConstantVariable)
{
    // Variable 1 is constant: asked again. Variable 2 holds 1, 2, 3: the
    // boundary is asked; an empty answer gives 2, and 2 counts as absent.
    hand_over_columns({"const", "grade", "test"},
                      {{5, 5, 5, 5, 5, 5, 5, 5, 5}, {1, 1, 1, 2, 2, 2, 3, 3, 3}, {1, 2, 3, 4, 5, 6, 5, 8, 9}});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(count("|    確定診断結果（病気の有無）を表す変数を指定して下さい"), 2u) << trace;
    EXPECT_TRUE(has("04|    ｢病気の有／無｣を表す変数番号:   2   (最小値 1 ～ 最大値 3 )")) << trace;
    EXPECT_TRUE(has("04|    ｢病気の有／無｣を表す変数番号:   2             (境界値 = 2 )")) << trace;
    EXPECT_EQ(work("kovatemp.tmp").find(sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Receiver Operating Characteristic Curve",
                          "File - C:\\data\\roc", "", "■", "□ 確定診断結果（病気の有無）を表す変数: grade",
                          "          (境界値 = 2 )", "■", ""})),
              0u);
    // Present: 5, 8, 9; absent 1 .. 6. R: chisq.test(matrix(c(6, 0, 1, 2), 2))
    // is 2.009 at the cut-off 8, the largest.
    EXPECT_TRUE(has("19|     判別率が最大となる値(1) ≧ 8            (感度 0.667  特異度 1.000)")) << trace;
}

// Far from 0 the boundary keeps every digit of its single: the midpoint of
// 100001.5 and 100003.5 (R: mean(f32(c(100001.5, 100003.5))) = 100002.5,
// which the six digits of the print form showed as 100002).
TEST_F(Kovarocc, BoundaryFarFromZero)
{
    hand_over(1, frame_test::task_header({"grade", "test"}, 9, data_path),
              "100001.5\n100001.5\n100001.5\n100002.5\n100002.5\n100002.5\n100003.5\n100003.5\n100003.5\n"
              "1\n2\n3\n4\n5\n6\n5\n8\n9\n");
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey y\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("(最小値 100001.5 ～ 最大値 100003.5 )")) << trace;
    EXPECT_TRUE(has("(境界値 = 100002.5 )")) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_lines({"□ 確定診断結果（病気の有無）を表す変数: grade", "          (境界値 = 100002.5 )"})),
              std::string::npos);
}

TEST_F(Kovarocc, DiseasedCounts)
{
    // 100 samples: 12 diseased are fewer than 100 / 8 (Ignore goes on),
    // 13 are not. A variable of three values with a boundary above them all
    // has none diseased (Cancel: the restart question).
    std::vector<double> test(100);
    for (int i = 0; i < 100; ++i) test[static_cast<size_t>(i)] = i < 13 ? 10 + i % 3 : i % 7;
    auto disease = [](int diseased) {
        std::vector<double> d(100, 0);
        std::fill(d.begin(), d.begin() + diseased, 1);
        return d;
    };
    const std::string box = "有病者数は 12です! ｢病気の有/無｣変数を再設定しますか";
    hand_over_columns({"d", "t"}, {disease(12), test}, {}, 1);
    ASSERT_EQ(run("key ENTER\nkey y\nanswer IGNORE\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has(box)) << trace;
    EXPECT_TRUE(has("≫ 解析結果をペイント上に表しますか ?")) << trace;
    hand_over_columns({"d", "t"}, {disease(13), test}, {}, 2);
    ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("有病者数")) << trace;
    std::vector<double> grades = disease(13);
    grades[99] = 2;
    hand_over_columns({"d", "t"}, {grades, test}, {}, 3);
    ASSERT_EQ(run("key ENTER\nline 5\nkey y\nanswer CANCEL\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("有病者数が皆無! ｢病気の有/無｣変数を再設定しますか", "このプログラムを最初から実行しますか")) << trace;
}

TEST_F(Kovarocc, DirectionOfATest)
{
    // "n": code 0 means disease. The test is low in the diseased: the flip
    // question; after "y" the best value is below the cut-off. Its table is
    // that of the one-test figure, the groups swapped: at 7, 7 of 8 diseased
    // and 2 of 6 healthy below it (R: chisq.test(matrix(c(1, 7, 4, 2), 2)) = 2.340).
    hand_over_columns(kNames, kScreening, {}, 1);
    ASSERT_EQ(run("key ENTER\nkey n\nkey ENTER\nkey ENTER\nkey y\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("≫ 逆相関につき、解析結果１を修正しますか ?")) << trace;
    EXPECT_TRUE(has("19|     判別率が最大となる値(1) ≦ 7            (感度 0.875  特異度 0.667)")) << trace;
    // 11 - test is high in the diseased: no question.
    std::vector<std::vector<double>> mirrored = kScreening;
    for (double& v : mirrored[2]) v = 11 - mirrored[1][static_cast<size_t>(&v - mirrored[2].data())];
    hand_over_columns(kNames, mirrored, {}, 2);
    ASSERT_EQ(run("key ENTER\nkey n\nkey ENTER\nkey DOWN\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("逆相関")) << trace;
    EXPECT_TRUE(has("19|     判別率が最大となる値(1) ≧ 5            (感度 0.875  特異度 0.667)")) << trace;
}

TEST_F(Kovarocc, TwoTests)
{
    // Option 1 by Down from option 3. Test 1 typed as the disease variable is
    // asked again. A missing value of test 2 leaves its sample out of both
    // curves: 13 samples remain.
    std::vector<std::vector<double>> data = kScreening;
    data[2][13] = -999;
    hand_over_columns(kNames, data);
    ASSERT_EQ(run("key ENTER\nkey y\nkey DOWN\nkey ENTER\nkey BS\nkey 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"), 0)
        << trace;
    const size_t typed = trace.find("< key 1\n");
    ASSERT_NE(typed, std::string::npos) << trace;
    EXPECT_NE(trace.find("01|    スクリーニング検査１の変数番号を指定して下さい", typed), std::string::npos) << trace;
    EXPECT_FALSE(has("msgbox")) << trace;
    EXPECT_TRUE(has("text c0: 500,91 \"変数 2\"")) << trace;
    EXPECT_TRUE(has("text c7: 500,151 \"変数 3\"")) << trace;
    // R on the 13 samples: test 1's largest Yates chi-square 1.411 at 7
    // (chisq.test(matrix(c(7, 1, 2, 3), 2))); test 2's at 4 with a
    // sensitivity of 1, so its line is left out.
    EXPECT_TRUE(has("19|     判別率が最大となる値(1) ≧ 7            (感度 0.600  特異度 0.875)")) << trace;
    EXPECT_FALSE(has("判別率が最大となる値(2)")) << trace;
}

}  // namespace

namespace {

TEST_F(Kovarocc, NumberEntryKeys)
{
    hand_over_columns(kNames, kScreening);
    ASSERT_EQ(run("key UP\nkey DOWN\nkey BS\nkey BS\nkey 0\nkey ENTER\nkey BS\nkey 1\nkey 2\nkey 3\nkey 4\nkey ENTER\n"
                  "key y\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    // Row 6 of the screen as shown after the n-th taking of a script line.
    auto row_after = [this](const std::string& line, int nth) {
        size_t at = 0;
        for (int i = 0; i < nth; ++i) at = trace.find("< " + line + "\n", at) + 1;
        const size_t row = trace.find("06|", at);
        return trace.substr(row, trace.find('\n', row) - row);
    };
    const std::string prompt = "06|      上述の変数番号は        ";
    EXPECT_EQ(row_after("key UP", 1), prompt + "3    other") << trace;
    EXPECT_EQ(row_after("key DOWN", 1), prompt + "1    disease");
    EXPECT_EQ(row_after("key 0", 1), prompt + "0");
    // Enter on 0 beeps and shows the last variable; a fourth digit gives 1.
    EXPECT_EQ(row_after("key ENTER", 1), prompt + "3    other");
    EXPECT_EQ(row_after("key 3", 1), prompt + "123");
    EXPECT_EQ(row_after("key 4", 1), prompt + "1    disease");
    // Backspace on an empty entry does nothing (no beep).
    EXPECT_EQ(count("beep"), 1u);
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line("□ 確定診断結果（病気の有無）を表す変数: disease")), std::string::npos);
}

}  // namespace
