// kovaprof's main screen and its choices: the options and the help window,
// the pages of the selection, the bound on the variables of paired groups,
// the standardisation of two-file runs and the continuation.
#include "kovaprof_fixture.h"

using namespace kovaprof_test;

namespace {

TEST_F(Kovaprof, OptionsAndHelpWindow)
{
    // "1" twice comes back to two files, "2" makes the run paired; H opens the help
    // window, H closes it, and Enter closes it again before the data transform program.
    ASSERT_EQ(run("key H\nkey H\nkey 1\nkey 1\nkey 2\nkey h\nkey ENTER\nkey ENTER\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("form FORM2 \"KOVA V9.6 - PROFILE ANALYSIS\"")) << trace;
    EXPECT_TRUE(has("12|　同一でなければならない\n")) << trace;
    EXPECT_TRUE(has("00|プロフィール分析")) << trace;
    EXPECT_TRUE(has("control RADIO4 radio \"対応あり\" on")) << trace;
    const size_t enter = trace.find("< key ENTER");
    EXPECT_NE(trace.find("control RADIO2 radio \"Two datafiles\" on", trace.find("< key 1\n", trace.find("< key 1\n") + 1)),
              std::string::npos);
    EXPECT_EQ(trace.find("FORM2", trace.find("start-wait kovadatc.exe", enter)), std::string::npos) << trace;
    EXPECT_TRUE(before("≫ 第１群のファイルを指定して下さい", "start-wait kovadatc.exe")) << trace;
}

TEST_F(Kovaprof, PagesOfFortyVariablesAndTheClassifyingVariable)
{
    // 40 variables; variable 2 has two codes and splits the 12 samples.
    std::vector<std::string> names;
    for (int j = 1; j <= 40; ++j) names.push_back("v" + std::to_string(j));
    std::vector<std::vector<double>> rows;
    for (int s = 0; s < 12; ++s) {
        std::vector<double> row;
        for (int j = 1; j <= 40; ++j) row.push_back(j == 2 ? (s < 6 ? 1 : 2) : (s * 7 + j) % 9);
        rows.push_back(row);
    }
    hand_over_rows(1, names, "/d/forty", rows);
    // The variable entry proposes 1; the down button makes it 2.
    ASSERT_EQ(run("key 1\nkey ENTER\nkey 2\nclick BUTTON2\nkey ENTER\nkey A\nclick BUTTON4\nclick BUTTON4\nkey ESC\nanswer OK\n"
                  "key ESC\n"),
              0)
        << trace;
    EXPECT_TRUE(has("| ﾍﾝｽｳ    2  未使用   ２群に分ける変数のため使用禁止")) << trace;
    EXPECT_TRUE(has("| ﾍﾝｽｳ    1   使用    v1")) << trace;
    EXPECT_TRUE(has("19| ﾍﾝｽｳ   18   使用    v18")) << trace;
    EXPECT_TRUE(has("02| ﾍﾝｽｳ   16   使用    v16")) << trace;
    EXPECT_TRUE(has("19| ﾍﾝｽｳ   33   使用    v33")) << trace;
    EXPECT_TRUE(has("02| ﾍﾝｽｳ   31   使用    v31")) << trace;
    EXPECT_TRUE(has("11| ﾍﾝｽｳ   40   使用    v40")) << trace;
    // 39 marked against at most 10 (12 samples - 2): the message says so, and
    // the selection starts again, all marks cleared.
    EXPECT_TRUE(has("\"選べる変数は10個までです（第１群6、第２群6）\"")) << trace;
    EXPECT_EQ(count("| ﾍﾝｽｳ    1  未使用   v1"), 2u) << trace;
}

TEST_F(Kovaprof, SixPairsAllowFourVariables)
{
    std::vector<std::vector<double>> a, b;
    for (int s = 0; s < 6; ++s) {
        a.push_back({1.0 + s, 2.0 + (s * 3) % 5, 4.0 + (s * 2) % 7, 3.0 + s % 4, 5.0 + (s * 5) % 6});
        b.push_back({2.0 + (s * 4) % 5, 1.0 + s, 3.0 + (s * 3) % 4, 6.0 + s % 3, 2.0 + (s * 2) % 5});
    }
    hand_over_rows(1, {"a", "b", "c", "d", "e"}, "/d/a", a);
    hand_over_rows(2, {"a", "b", "c", "d", "e"}, "/d/b", b);
    // Five marked: the message, asked again; then variables 1 to 4.
    ASSERT_EQ(run("key 2\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey A\nkey ESC\nanswer OK\n"
                  "key 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\n"),
              0)
        << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis_lines({"  使用変数番号", "        1   a", "        2   b", "        3   c", "        4   d", ""})),
              std::string::npos)
        << result;
    EXPECT_NE(result.find(sjis_line("１．両プロフィ－ルの並行性の検討（対応あり）")), std::string::npos);
    // Paired, 6 pairs and 4 variables: F on (3, 3).
    EXPECT_NE(result.find(sjis("     Ｆ ( 3 , 3 ) ＝")), std::string::npos);
}

TEST_F(Kovaprof, StandardisedProfiles)
{
    // Group 1's samples are 1, 2, 3 shifted: each becomes -1, 0, 1.
    hand_over_rows(1, {"a", "b", "c"}, "/d/a", {{1, 2, 3}, {2, 3, 4}, {5, 6, 7}, {3, 4, 5}, {0, 1, 2}});
    hand_over_rows(2, {"a", "b", "c"}, "/d/b", {{1, 3, 2}, {2, 5, 9}, {4, 4, 7}, {1, 2, 3}, {6, 1, 2}, {3, 5, 4}});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey y\nkey n\nkey ENTER\n"), 0) << trace;
    const std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis("           平　　均     -1.000")), std::string::npos) << result;
    EXPECT_NE(result.find(sjis("           平　　均      0.000")), std::string::npos) << result;
    EXPECT_NE(result.find(sjis("           平　　均      1.000")), std::string::npos) << result;
    EXPECT_NE(result.find(sjis("           標準偏差      0.000")), std::string::npos) << result;

    // Paired: a missing value in pair 2 of group 1 and in pair 4 of group 2 removes both pairs
    // (6 pairs stay), not one sample of each group (the pairs would no longer match).
    std::vector<std::vector<double>> a = {{1, 2, 4}, {-999, 3, 5}, {2, 5, 6}, {3, 1, 2},
                                          {4, 6, 5}, {2, 3, 7}, {1, 4, 3}, {5, 2, 6}};
    std::vector<std::vector<double>> b = {{2, 1, 3}, {3, 5, 4}, {1, 2, 6}, {4, 2, -999},
                                          {6, 3, 5}, {2, 4, 1}, {3, 1, 5}, {4, 6, 2}};
    hand_over_rows(3, {"a", "b", "c"}, "/d/a", a);
    hand_over_rows(4, {"a", "b", "c"}, "/d/b", b);
    ASSERT_EQ(run("key 2\nkey ENTER\nkey ENTER\nkey ENTER\nkey y\nkey y\nkey n\nkey ENTER\n"), 0) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis("           サンプル        6              6")), std::string::npos)
        << work("kovatemp.tmp");

    // A flat sample: the message and the restart question.
    hand_over_rows(5, {"a", "b", "c"}, "/d/a", {{1, 2, 3}, {4, 4, 4}, {5, 6, 7}, {3, 4, 5}});
    hand_over_rows(6, {"a", "b", "c"}, "/d/b", {{1, 3, 2}, {2, 5, 9}, {4, 4, 7}, {1, 2, 3}});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey y\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("標準偏差が０のものがあり、以後の解析は無効です", "このプログラムを最初から実行しますか")) << trace;
}

TEST_F(Kovaprof, ContinuationAppendsTwoEmptyLines)
{
    hand_over_rows(1, {"spring", "var 2", "autumn"}, "/d/seasons", kEleven);
    ASSERT_EQ(run("key 1\nkey ENTER\nkey 1\nline 5\nkey A\nkey ESC\nkey n\nkey y\nkey A\nkey ESC\nkey n\nkey n\n"), 0)
        << trace;
    const std::string result = work("kovatemp.tmp");
    const std::string end = sjis_lines({"              μ:荷重平均の変数間の差(Ｍi－Ｍj)", "", "", "", "", "",
                                        std::string(29, ' ') + "各群の基本デ－タ（対応なし）"});
    EXPECT_NE(result.find(end), std::string::npos) << result;
    EXPECT_EQ(count("≫ 最初のデ－タで分析を続けますか ?"), 2u) << trace;
    // The second analysis starts from the complete groups: the same tests again.
    EXPECT_EQ(count("|     Ｆ ( 2 , 8 ) ＝   92.525        P<0.0001"), 2u) << trace;
}

}  // namespace
