// kovaprof's groups: two data files paired or unpaired, with a missing
// value; unequal variable counts; the splits of one data file by sample
// number and by a classifying variable.
#include "kovaprof_fixture.h"

using namespace kovaprof_test;

namespace {

// 8 pairs on 3 variables.
const std::vector<std::vector<double>> kFirst = {{10, 12, 15}, {11, 14, 15}, {9, 12, 14}, {12, 13, 17},
                                                 {10, 13, 16}, {11, 12, 14}, {13, 15, 18}, {10, 11, 15}};
const std::vector<std::vector<double>> kSecond = {{9, 11, 13}, {10, 12, 14}, {9, 10, 12}, {10, 12, 15},
                                                  {8, 12, 13},  {10, 11, 13}, {11, 13, 15}, {9, 11, 12}};

// Two files, paired ("2"), not all variables ("n"), all marked.
const char* const kPairedRun = "key 2\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey A\nkey ESC\nkey n\nkey n\n";

TEST_F(Kovaprof, PairedTwoFiles)
{
    hand_over_rows(1, {"a", "b", "c"}, "/d/before", kFirst);
    hand_over_rows(2, {"a", "b", "c"}, "/d/after", kSecond);
    ASSERT_EQ(run(kPairedRun), 0) << trace;
    const std::string result = work("kovatemp.tmp");
    // apply(g1, 2, sd) (1.282, 1.282, 1.414), apply(g2, 2, sd) (0.926, 0.926, 1.188);
    // d <- g1 - g2; t.test(g1[, j], g2[, j], paired = TRUE): t (5, 5, 7.202208), p (0.001565278,
    // 0.001565278, 0.000177116), df 7; S <- cov(d); with C the successive-difference contrasts,
    // T2 <- 8 t(C dbar) solve(C S C') (C dbar) = 9.026316, F = 6/7/2 T2 = 3.868421 on (2, 6),
    // pf = 0.0833284 (anova(lm(d %*% t(C) ~ 1), test = "Hotelling"): approx F 3.8684, P 0.08333);
    // t.test(rowSums(g1), rowSums(g2), paired = TRUE): t = 10.04359, p = 2.078932e-05.
    for (const char* line : {"                             各群の基本デ－タ（対応あり）",
                             "           平　　均     10.750          9.500     t=   5.000",
                             "           標準偏差      1.282          0.926       P=0.0016",
                             "           サンプル        8              8       df=      7",
                             "           標準偏差      1.414          1.188       P=0.0002",
                             "両群の差の分散共分散 (自由度 7 )",
                             "   2   -0.071429     0.50000",
                             "   3     0.25000    -0.17857     0.69643",
                             "１．両プロフィ－ルの並行性の検討（対応あり）",
                             "     Ｆ ( 2 , 6 ) ＝    3.868        P=0.0833",
                             "     ｔ ( df= 7 ) ＝   10.044         P<0.0001"})
        EXPECT_NE(result.find(sjis_line(line)), std::string::npos) << line << "\n" << result;
    EXPECT_NE(result.find(sjis_line("           平　　均     15.500         13.375     t=   7.202")), std::string::npos);
    EXPECT_EQ(result.find(sjis_line("３．荷重平均値を用いたプロフィ－ルの変数間の変動の検討")), std::string::npos);
    EXPECT_NE(result.find("Profile Analysis\r\n\r\nFile1 - /d/before\r\nFile2 - /d/after\r\n\r\n"), std::string::npos);
}

TEST_F(Kovaprof, AMissingValueRemovesThePairOrOnlyItsSample)
{
    std::vector<std::vector<double>> second = kSecond;
    second[2][1] = -999;
    hand_over_rows(1, {"a", "b", "c"}, "/d/before", kFirst);
    hand_over_rows(2, {"a", "b", "c"}, "/d/after", second);
    ASSERT_EQ(run(kPairedRun), 0) << trace;
    // t.test(g1[-3, j], g2[-3, j], paired = TRUE): t (7.071068, 4.38178, 6.30126), df 6.
    std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis("     t=   7.071")), std::string::npos) << result;
    EXPECT_NE(result.find(sjis_line("           サンプル        7              7       df=      6")), std::string::npos);

    // Unpaired: only sample 3 of group 2 goes. t.test(g1[, j], g2[-3, j], var.equal = TRUE):
    // t (1.978935, 1.867458, 2.883255), df 13 (var.test's P above 5 % for each).
    hand_over_rows(3, {"a", "b", "c"}, "/d/before", kFirst);
    hand_over_rows(4, {"a", "b", "c"}, "/d/after", second);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey A\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis("     t=   1.979")), std::string::npos) << result;
    EXPECT_NE(result.find(sjis("     t=   2.883")), std::string::npos) << result;
    EXPECT_NE(result.find(sjis_line("           サンプル        8              7       df=     13")), std::string::npos);
    EXPECT_NE(result.find(sjis("各群の基本デ－タ（対応なし）")), std::string::npos);
}

TEST_F(Kovaprof, TooFewCompleteSamplesAreChosenAgain)
{
    // Variable 1 is missing in every sample of group 1: with it, group 1 would be empty.
    std::vector<std::vector<double>> first;
    for (const std::vector<double>& r : kFirst) first.push_back({-999, r[0], r[1], r[2]});
    std::vector<std::vector<double>> second;
    for (const std::vector<double>& r : kSecond) second.push_back({1, r[0], r[1], r[2]});
    hand_over_rows(1, {"w", "a", "b", "c"}, "/d/before", first);
    hand_over_rows(2, {"w", "a", "b", "c"}, "/d/after", second);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey A\nkey ESC\n"
                  "key DOWN\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\n"),
              0)
        << trace;
    // The selection again, its marks cleared, and no table of an empty group.
    EXPECT_NE(trace.find("| ﾍﾝｽｳ    1  未使用   w", trace.find("< key ESC")), std::string::npos) << trace;
    EXPECT_EQ(work("kovatemp.tmp").find(sjis("           サンプル        0")), std::string::npos);
    // Variables 2 to 4 of both groups of 8 samples.
    EXPECT_NE(work("kovatemp.tmp").find(sjis("           サンプル        8              8")), std::string::npos);
}

TEST_F(Kovaprof, UnequalVariableCountsAndTheCaptionOfTheSecondFile)
{
    act("kovadore", 1, {{"kovatemp.tmp", sjis_line("PROFILE ANALYSIS: first")}});
    hand_over(1, {"a", "b", "c", "d", "e"}, 5, "/d/first", std::vector<double>(25, 1));
    hand_over(2, {"a", "b", "c", "d", "e", "f"}, 5, "/d/longername", std::vector<double>(30, 1));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("PROFILE ANALYSIS: first & longerna･･")) << trace;
    EXPECT_TRUE(before("第１群と第２群の変数の数が一致していません", "このプログラムを最初から実行しますか")) << trace;
}

TEST_F(Kovaprof, SplitsBySampleNumber)
{
    // 8 samples: 4 is the only legal split.
    std::vector<std::vector<double>> rows;
    for (int s = 0; s < 8; ++s) rows.push_back({1.0 + s, 2.0 + s % 3, 3.0 + s % 4});
    hand_over_rows(1, {"a", "b", "c"}, "/d/eight", rows);
    ASSERT_EQ(run("key 1\nkey ENTER\nkey 1\nline 4\nkey ESC\n"), 0) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_lines({std::string(25, ' ') + "第１群のデータ    (サンプル番号は 1 から 4 まで)",
                                                     std::string(25, ' ') + "第２群のデータ    (サンプル番号は 5 から 8 まで)"})),
              std::string::npos);

    // 40 samples: 3 and 37 are asked again, 2.7 is taken as 2 (asked again), 36 is accepted.
    rows.clear();
    for (int s = 0; s < 40; ++s) rows.push_back({1.0 + s, 2.0 + s % 3, 3.0 + s % 4});
    hand_over_rows(2, {"a", "b", "c"}, "/d/forty", rows);
    ASSERT_EQ(run("key 1\nkey ENTER\nkey 1\nline 3\nline 37\nline 2.7\nline 36\nkey ESC\n"), 0) << trace;
    EXPECT_EQ(count("< line"), 4u);
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line(std::string(25, ' ') + "第２群のデータ    (サンプル番号は 37 から 40 まで)")),
              std::string::npos);
}

TEST_F(Kovaprof, SplitByATwoCodeVariable)
{
    // Codes 1 (5 samples) and 2 (6 samples) in variable 1, a -999 in neither group.
    std::vector<std::vector<double>> rows;
    for (size_t s = 0; s < kEleven.size(); ++s)
        rows.push_back({s < 5 ? 1.0 : 2.0, kEleven[s][0], kEleven[s][1], kEleven[s][2]});
    rows.push_back({-999, 50, 50, 50});
    hand_over_rows(1, {"group", "spring", "summer", "autumn"}, "/d/coded", rows);
    ASSERT_EQ(run("key 1\nkey ENTER\nkey 2\nkey ENTER\nkey A\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("で良いですか")) << trace;
    EXPECT_TRUE(has("| ﾍﾝｽｳ    1  未使用   ２群に分ける変数のため使用禁止")) << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis_lines({std::string(30, ' ') + " 1 番の変数で分類（境界値:  1.5 )", "", ""})), std::string::npos);
    // The reference analysis on variables 2 to 4 (test 1: F 0.364, P 0.7061).
    EXPECT_NE(result.find(sjis_line("     Ｆ ( 2 , 8 ) ＝    0.364        P=0.7061")), std::string::npos) << result;
    EXPECT_EQ(result.find(sjis_line("        変数     1 --- group")), std::string::npos);

    // Codes far from 0: the boundary with every digit of its single (R:
    // f32(100001.5) is 100001.5; the six digits of the print form showed 100002).
    std::vector<std::vector<double>> far = rows;
    for (std::vector<double>& r : far)
        if (r[0] != -999) r[0] += 100000;
    hand_over_rows(2, {"group", "spring", "summer", "autumn"}, "/d/coded", far);
    ASSERT_EQ(run("key 1\nkey ENTER\nkey 2\nkey ENTER\nkey A\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line(std::string(30, ' ') + " 1 番の変数で分類（境界値:  100001.5 )")),
              std::string::npos);

    // Only 3 samples coded 2: the message with the counts, then the restart question.
    rows.resize(8);
    hand_over_rows(3, {"group", "spring", "summer", "autumn"}, "/d/coded", rows);
    ASSERT_EQ(run("key 1\nkey ENTER\nkey 2\nkey ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("のいずれかが 4 個未満のため解析できません", "このプログラムを最初から実行しますか")) << trace;
}

TEST_F(Kovaprof, SplitByABoundaryOfAVariable)
{
    // Values 1 to 5: 3 proposed, 5 refused (not below the maximum), 1 accepted.
    std::vector<std::vector<double>> rows;
    for (int s = 0; s < 15; ++s) rows.push_back({1.0 + s % 5, 1.0 + s, 2.0 + s % 3, 3.0 + s % 4});
    hand_over_rows(1, {"level", "a", "b", "c"}, "/d/levels", rows);
    ASSERT_EQ(run("key 1\nkey ENTER\nkey 2\nkey ENTER\nkey n\nline 5\nline 1\nkey ESC\n"), 0) << trace;
    EXPECT_TRUE(has("≫ ２群の境界値は 3 で良いですか ？")) << trace;
    EXPECT_EQ(count("２群に分ける境界(上限)値は"), 2u) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line(std::string(30, ' ') + " 1 番の変数で分類（境界値:  1 )")), std::string::npos);
}

TEST_F(Kovaprof, EqualProfileSumsGiveAZeroT)
{
    // Group 2 is group 1 with its variables reversed: the sums of the means are equal, their
    // covariances are not zero. t.test(rowSums(g1), rowSums(g2), var.equal = TRUE): t = 0, p = 1.
    std::vector<std::vector<double>> reversed;
    for (const std::vector<double>& r : std::vector<std::vector<double>>(kEleven.begin(), kEleven.begin() + 5))
        reversed.push_back({r[2], r[1], r[0]});
    hand_over_rows(1, {"a", "b", "c"}, "/d/g1", std::vector<std::vector<double>>(kEleven.begin(), kEleven.begin() + 5));
    hand_over_rows(2, {"a", "b", "c"}, "/d/g2", reversed);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey A\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis_lines({"     ｔ ( df= 8 ) ＝    0.000         P=1.0000", "",
                                      "      両プロフィ－ルの同一性が支持されました。"})),
              std::string::npos)
        << result;
    EXPECT_EQ(result.find(sjis("計算できません。")), std::string::npos);
}

}  // namespace
