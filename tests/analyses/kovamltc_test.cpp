// kovamltc's analysis of one data set: the result text and summary of the
// three methods against R, and the bounds of the data and the methods.
#include "kovamltc_fixture.h"

using namespace kovamltc_test;

namespace {

// The reference set: 5 samples x 3 variables, the smallest that the
// Morrison method takes (k = n - 2).
const std::vector<std::vector<double>> kReference = {{10, 12, 15}, {11, 13, 14}, {9, 12, 16}, {12, 14, 15}, {10, 11, 13}};

// With m the reference set as a 5 x 3 matrix, v its values, var and id the
// variable and sample factors, R gives:
//   colMeans(m) 10.4 12.4 14.6, apply(m, 2, sd) 1.140175, cov(m) 1.30 1.05 -0.30 / 1.30 0.45 / 1.30;
//   summary(aov(v ~ var + id)): var 44.13 on 2 (MS 22.07), residuals 7.20 on 8 (MS 0.90),
//     F 24.519, p 0.000387;
//   pairs t = d / sqrt(2 * 0.9 / 5): -3.333, -7.000, -3.667; 100 * 2 * pt(-abs(t), 8):
//     1.033305, 0.01126385, 0.6339903; times 3: 3.0999, 0.0338, 1.9020;
//     Sidak 100 * (1 - (1 - p / 100)^3): 3.0680, 0.0338, 1.8899;
//   qt(1 - 0.05/6, 4)^2 15.68783, qt(1 - 0.01/6, 4)^2 39.1134, qt(1 - 0.001/6, 4)^2 130.837;
//     d -+ sqrt(v * F / 5) with v = S[i,i] + S[j,j] - 2 S[i,j]: 1-2 -3.2525 -0.7475 / -3.9777 -0.02229,
//     1-3 -7.3686 -1.0314 / -9.2033 0.8033, 2-3 -4.5095 0.1095 / -5.8467 1.4467; 1-2 outside the
//     99 % interval only, 1-3 the 95 % one;
//   D <- cbind(m[,1] - m[,2], m[,2] - m[,3]); T2 = 5 * t(colMeans(D)) %*% solve(cov(D)) %*% colMeans(D)
//     40.16667, F = 3 * T2 / (4 * 2) 15.0625, 100 * pf(15.0625, 2, 3, lower.tail = FALSE) 2.725512;
//   qf(0.95, 2, 3) 9.552094, qf(0.99, 2, 3) 30.81652; s = (4 * 2 * v / 5) / 3, d -+ sqrt(s * F):
//     1-2 -3.5960 -0.4040 / -4.8667 0.8667, 1-3 -8.2376 -0.1624 / -11.4521 3.0521,
//     2-3 -5.1429 0.7429 / -7.4859 3.0859; 100 * pf(d^2 / s, 2, 3, lower.tail = FALSE) 2.741012,
//     4.511624, 10.27356.
const std::vector<std::string> kReferenceResult = {
    "KOVA V9.6  26/02/03  09:05:07",
    "Multiple comparison for repeated measurement",
    "File - /d/study",
    "",
    "【 多重比較に使用する変数 】",
    "",
    "         基   本   統   計",
    "       ---------------------------------------------------------------------------------------------",
    "         変数番号  　平　均     標準偏差 　 (最小値　-  最大値)   変数名",
    "       ---------------------------------------------------------------------------------------------",
    "             1        10.400       1.140          9         12    before",
    "             2        12.400       1.140         11         14    during",
    "             3        14.600       1.140         13         16    after",
    "       ---------------------------------------------------------------------------------------------",
    "                        サンプル数＝ 5 ",
    "",
    "  ○ 分散共分散行列 (自由度 4 )",
    "",
    "             1             2             3    ",
    "   1       1.30000",
    "   2       1.05000       1.30000",
    "   3     -0.300000      0.450000       1.30000",
    "",
    "   ● 多重比較 (Glantz Method)",
    "",
    "           Analysis of Variance Table for Repeated Measurements",
    "       ------------------------------------------------------------",
    "        Source of variation            SS         df          MS",
    "       ------------------------------------------------------------",
    "        Treatments                  44.13333       2       22.0667",
    "        Residual                     7.20000       8        0.9000",
    "       ------------------------------------------------------------",
    "                  F-value =      24.519       P=0.0004",
    "       ------------------------------------------------------------",
    "",
    "                                各変数間の有意差検定",
    "       ----------------------------------------------------------------------",
    "         変数間      平均値差μ        t-value         有意性*1    有意性*2",
    "       ----------------------------------------------------------------------",
    "         1 -   2        -2.000         -3.333          P=0.0310    P=0.0307",
    "         1 -   3        -4.200         -7.000          P=0.0003    P=0.0003",
    "",
    "         2 -   3        -2.200         -3.667          P=0.0190    P=0.0189",
    "       ----------------------------------------------------------------------",
    "        *1 Bonferroniの自由度調整済P値 (Bonferroni correction)",
    "        *2 Sidakの自由度調整済P値 (Sidak correction, 1967)",
    "",
    "   ● 変数間の有意差検定 (Bonferroni Method)",
    "",
    "                   同時信頼区間 (Simultaneous confidence intervals)",
    "       -------------------------------------------------------------------------",
    "         変数間         ９５％信頼区間             ９９％信頼区間        有意性",
    "       -------------------------------------------------------------------------",
    "         1 -  2     -3.253 ≦μ≦    -0.747    -3.978 ≦μ≦   -0.0223   P<0.01",
    "         1 -  3     -7.369 ≦μ≦    -1.031    -9.203 ≦μ≦     0.803   P<0.05",
    "",
    "         2 -  3     -4.510 ≦μ≦     0.110    -5.847 ≦μ≦     1.447    n.s. ",
    "       -------------------------------------------------------------------------",
    "             注）μは２変数間の平均値の差を表わす",
    "",
    "   ● 変数間の有意性検定 (Morrison Method)",
    "",
    "          Ｆ( 2 , 3 ) =   15.063    P=0.0273",
    "",
    "               変数間には有意な変動が認められる",
    "",
    "                   同時信頼区間 (Simultaneous confidence intervals)",
    "       -------------------------------------------------------------------------",
    "         変数間         ９５％信頼区間             ９９％信頼区間        有意性",
    "       -------------------------------------------------------------------------",
    "         1 -  2     -3.596 ≦μ≦    -0.404    -4.867 ≦μ≦     0.867  P=0.0274",
    "         1 -  3     -8.238 ≦μ≦    -0.162   -11.452 ≦μ≦     3.052  P=0.0451",
    "",
    "         2 -  3     -5.143 ≦μ≦     0.743    -7.486 ≦μ≦     3.086  P=0.1027",
    "       -------------------------------------------------------------------------",
    "             注）μは２変数間の平均値の差を表わす",
    "",
};

const std::vector<std::string> kReferenceSummary = {
    "  ● 多重比較 (Glantz Method)",
    "",
    "            Analysis of Variance Table for Repeated Measurements",
    "        ------------------------------------------------------------",
    "         Source of variation            SS         df          MS",
    "        ------------------------------------------------------------",
    "         Treatments                  44.13333       2       22.0667",
    "         Residual                     7.20000       8        0.9000",
    "        ------------------------------------------------------------",
    "                   F-value =      24.519       P=0.0004",
    "        ------------------------------------------------------------",
    "",
    "  ● 変数間の有意差検定 (Bonferroni Method)",
    "",
    "           同時信頼区間 (Simultaneous confidence intervals)の解析結果",
    "",
    "    変数間         ９５％信頼区間             ９９％信頼区間        有意性",
    "  ---------------------------------------------------------------------------",
    "    1 -  2     -3.253 ≦μ≦    -0.747    -3.978 ≦μ≦   -0.0223   P<0.01",
    "    1 -  3     -7.369 ≦μ≦    -1.031    -9.203 ≦μ≦     0.803   P<0.05",
    "",
    "    2 -  3     -4.510 ≦μ≦     0.110    -5.847 ≦μ≦     1.447    n.s. ",
    "  ---------------------------------------------------------------------------",
    "             注）μは２変数間の平均値の差を表わす",
    "",
    "  ● 変数間の有意性検定 (Morrison Method)",
    "",
    "          Ｆ( 2 , 3 ) =   15.063    P=0.0273",
    "",
    "               変数間には有意な変動が認められる",
    "",
};

TEST_F(Kovamltc, ReferenceSetAllMethods)
{
    hand_over(1, {"before", "during", "after"}, kReference);
    // Morrison on, run, all variables, then the figure question ends the script.
    EXPECT_EQ(run("key 2\nkey ENTER\nkey A\nkey ESC\n"), 3) << trace;
    EXPECT_EQ(work("kovatemp.tmp"), lines(kReferenceResult));
    EXPECT_EQ(work("kovatemp.dax"), lines(kReferenceSummary));
    EXPECT_TRUE(has("≫ 図をプリント出力しますか ?")) << trace;
}


// Covariances of ten digits fill or pass their cells: each keeps a blank before it,
// after the row number and after the cell before it, and the heads stand over them. In R, with m the rows
// below as a 5 x 3 matrix: sprintf("%.2f", cov(m)) 1136924627.20,
// -1118501171.75, 1368.00 / 1108953726.50, -3173.50 / 2.50.
TEST_F(Kovamltc, CovarianceCellsThatFillTheirFieldStandApart)
{
    hand_over(1, {"x1", "x2", "x3"},
              {{31234, -29533, 5}, {75321, -77623, 7}, {52217, -47104, 6}, {11873, -12754, 9}, {96411, -93356, 8}});
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\n"), 3) << trace;
    // Every cell as wide as the widest, so that the cells stay under their
    // heads.
    EXPECT_NE(work("kovatemp.tmp").find(lines({"               1               2               3    ",
                                               "   1   1136924627.20", "   2  -1118501171.75   1108953726.50",
                                               "   3         1368.00        -3173.50         2.50000"})),
              std::string::npos)
        << work("kovatemp.tmp");
}

// summary(aov(v ~ var + id)) of these rows: var 0.133 on 2, residuals 3.2 on 8, F 0.167, p 0.8493.
const std::vector<std::vector<double>> kNoDifference = {{10, 11, 10}, {12, 11, 12}, {9, 10, 10}, {11, 11, 10}, {10, 10, 11}};

TEST_F(Kovamltc, BonferroniAloneAndNoSignificance)
{
    // Glantz off: the summary still opens with the analysis of variance.
    hand_over(1, {"a", "b", "c"}, kReference);
    EXPECT_EQ(run("click CHECK3\nkey ENTER\nkey A\nkey ESC\n"), 3) << trace;
    std::string result = work("kovatemp.tmp"), summary = work("kovatemp.dax");
    EXPECT_EQ(result.find(sjis_line("   ● 多重比較 (Glantz Method)")), std::string::npos);
    EXPECT_EQ(summary.find(sjis_line("  ● 多重比較 (Glantz Method)")), 0u);
    EXPECT_NE(result.find(sjis_line("   ● 変数間の有意差検定 (Bonferroni Method)")), std::string::npos);
    EXPECT_EQ(summary.find("Morrison"), std::string::npos);

    // No difference: the sentence in place of the pairs, and no pair in the summary.
    hand_over(2, {"a", "b", "c"}, kNoDifference);
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\n"), 3) << trace;
    result = work("kovatemp.tmp");
    summary = work("kovatemp.dax");
    EXPECT_NE(result.find(sjis_line("                  F-value =       0.167       P=0.8493")), std::string::npos);
    EXPECT_NE(result.find(sjis_line("          変数間に有意な変動を認めないので、多重比較は実施しない")), std::string::npos);
    EXPECT_EQ(result.find("t-value"), std::string::npos);
    EXPECT_NE(summary.find(sjis_line("               いずれの変数間にも有意差は認められない") + sjis_line("")),
              std::string::npos);
}

TEST_F(Kovamltc, MainScreenOptions)
{
    // "2" toggles Morrison, Bonferroni, Glantz, then Morrison again; a radio
    // button and "1" change the input method only: with no method left, Enter
    // says so and asks for a restart.
    EXPECT_EQ(run("key 2\nkey 2\nkey 2\nkey 2\nclick RADIO2\nkey 1\nkey ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("多重比較の方法が一つも選ばれていません", "このプログラムを最初から実行しますか")) << trace;
    for (const char* part :
         {"control RADIO1 radio \"Datafile\" on\n", "control CHECK1 check \"Morrison法\" off\n",
          "control CHECK2 check \"Bonferroni法\" on\n", "control CHECK3 check \"Glantz法\" on\n"})
        EXPECT_TRUE(has(part)) << part;
    EXPECT_TRUE(before("< key 2", "control CHECK1 check \"Morrison法\" on\n")) << trace;
    EXPECT_TRUE(before("< click RADIO2", "control RADIO2 radio \"Keyboard\" on\n")) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"このプログラムを最初から実行しますか\" YES/NO question -> NO")) << trace;
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

TEST_F(Kovamltc, MissingValuesAndTheMethodsBounds)
{
    // -999 in the unused fourth variable keeps sample 1; -99 in a used one drops sample 2.
    hand_over(1, {"a", "b", "c", "d"},
              {{10, 12, 15, -999}, {-99, 13, 14, 1}, {9, 12, 16, 2}, {12, 14, 15, 3}, {10, 11, 13, 4}, {11, 12, 12, 5},
               {13, 15, 14, 6}});
    EXPECT_EQ(run("key ENTER\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n"), 3) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line(std::string(24, ' ') + "サンプル数＝ 6 ")), std::string::npos);

    // Two of six samples incomplete: a beep, the box with the count, and the
    // restart question.
    hand_over(2, {"a", "b", "c"}, {{1, 2, 3}, {-99, 2, 3}, {1, 2, 4}, {2, 3, -999}, {1, 3, 3}, {2, 2, 2}});
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("beep", "欠損値のないサンプルが 4 サンプルのため解析を続けることができません（5サンプル以上必要です）")) << trace;
    EXPECT_TRUE(before("5サンプル以上必要です", "このプログラムを最初から実行しますか")) << trace;

    // No variable marked: the box, then the restart question; two marked:
    // the box, then the selection again.
    hand_over(3, {"a", "b", "c"}, kReference);
    EXPECT_EQ(run("key ENTER\nkey ESC\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("変数が 0 個のため解析を続けることができません（3個以上必要です）", "このプログラムを最初から実行しますか")) << trace;
    hand_over(4, {"a", "b", "c"}, kReference);
    EXPECT_EQ(run("key ENTER\nkey 1\nkey DOWN\nkey 1\nkey ESC\nanswer OK\nkey A\nkey ESC\n"), 3) << trace;
    EXPECT_TRUE(has("変数が 2 個のため解析を続けることができません（3個以上必要です）")) << trace;
    EXPECT_TRUE(has("≫ 図をプリント出力しますか ?")) << trace;
}

TEST_F(Kovamltc, MorrisonLeftOutWhenTooFewSamples)
{
    // k = 5 with n = 6 (k > n - 2): no Morrison block; the next analysis of 3 variables has one.
    hand_over(1, {"a", "b", "c", "d", "e"},
              {{1, 3, 2, 5, 4}, {2, 2, 4, 4, 6}, {3, 5, 3, 7, 5}, {2, 4, 4, 6, 7}, {4, 4, 6, 5, 8}, {3, 6, 5, 8, 6}});
    EXPECT_EQ(run("key 2\nkey ENTER\nkey A\nkey ESC\nkey n\nkey y\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n"), 3)
        << trace;
    const std::string result = work("kovatemp.tmp");
    const size_t second = result.rfind(sjis_line("【 多重比較に使用する変数 】"));
    const size_t morrison = result.find("(Morrison Method)");
    ASSERT_NE(morrison, std::string::npos) << trace;
    EXPECT_GT(morrison, second);
    EXPECT_EQ(result.find("(Morrison Method)", morrison + 1), std::string::npos);
}

TEST_F(Kovamltc, FaultsEndInMessagesNotSystemErrors)
{
    // Parallel profiles (x = a_s + b_j): no residual; the table without its F
    // line, the sentence, then the Bonferroni block.
    hand_over(1, {"a", "b", "c"}, {{1, 2, 4}, {3, 4, 6}, {2, 3, 5}, {5, 6, 8}, {4, 5, 7}});
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\n"), 3) << trace;
    const std::string result = work("kovatemp.tmp");
    const std::string rule = sjis_line("       " + std::string(60, '-'));
    EXPECT_NE(result.find(rule + sjis_line("          残差平方和が０のため以下の解析ができません")), std::string::npos);
    EXPECT_NE(work("kovatemp.dax").find(sjis_line("        " + std::string(60, '-')) +
                                        sjis_line("          残差平方和が０のため以下の解析ができません")),
              std::string::npos);
    EXPECT_EQ(result.find("F-value"), std::string::npos);
    EXPECT_NE(result.find("(Bonferroni Method)"), std::string::npos);
    EXPECT_FALSE(has("システムエラー")) << trace;

    // The second variable equals the first plus 1: the differences' covariance
    // matrix is singular; the Morrison block is left out with the line that
    // names the two, and the analysis goes on.
    hand_over(2, {"a", "b", "c"}, {{10, 11, 15}, {11, 12, 14}, {9, 10, 16}, {12, 13, 15}, {10, 11, 13}});
    EXPECT_EQ(run("key 2\nkey ENTER\nkey A\nkey ESC\n"), 3) << trace;
    EXPECT_NE(work("kovatemp.tmp").find(sjis_line("   ● Morrison の方法は行いません：変数の差が一定か一次従属です：X(1) a、X(2) b")),
              std::string::npos);
    EXPECT_FALSE(has("最初から実行しますか")) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;

    // An image viewer that cannot be started: the message, the picture kept,
    // then the continue question.
    hand_over(3, {"a", "b", "c"}, kReference);
    env = "KOVA_IMAGE_VIEWER=/nonexistent/viewer";
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\nkey p\nkey 1\nanswer OK\n"), 3) << trace;
    EXPECT_TRUE(before("kovatemp.bmp を表示するプログラムを起動できません", "≫ この解析を続けますか ?")) << trace;
    EXPECT_TRUE(exists("kovatemp.bmp"));
}

TEST_F(Kovamltc, EndOfAnAnalysis)
{
    // "y" returns to the selection; "n" ends in the result viewer.
    hand_over(1, {"a", "b", "c"}, kReference);
    EXPECT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\nkey y\nkey A\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(count("≫ この解析を続けますか ?"), 2u) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    // Both analyses in one result text under one header.
    const std::string result = work("kovatemp.tmp");
    EXPECT_EQ(result.find("Multiple comparison for repeated measurement"), result.rfind("Multiple comparison for repeated measurement"));
    EXPECT_NE(result.find("【"), result.rfind(sjis_line("【 多重比較に使用する変数 】")));
}

}  // namespace
