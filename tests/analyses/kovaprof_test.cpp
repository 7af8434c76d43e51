// kovaprof's reference analysis byte for byte: one data file split at
// sample 5, unpaired, all three variables.
#include "kovaprof_fixture.h"

using namespace kovaprof_test;

namespace {

// From R, with g1 the first 5 samples and g2 the other 6:
//   colMeans(g1) (5.2, 7.2, 9), apply(g1, 2, sd) (0.8367, 0.8367, 0.7071);
//   colMeans(g2) (3.8333, 5.5, 7.3333), apply(g2, 2, sd) (0.7528, 0.5477, 0.5164);
//   var.test: F's upper tail above 2.5 % for every variable, so Student's t:
//   t.test(g1[, j], g2[, j], var.equal = TRUE): t (2.852761, 4.061629, 4.52267),
//   p (0.01900341, 0.002835011, 0.001441263), df 9;
//   S <- (4 cov(g1) + 5 cov(g2)) / 9: 0.6259259, 0.3666667, 0.4777778, 0.1481481, 0.2222222, 0.3703704;
//   with C the successive-difference contrasts and a <- C (colMeans(g1) - colMeans(g2)):
//   T2 <- 30/11 t(a) solve(C S C') a = 0.8181818, F = 7/9/2 T2 = 0.3636364,
//   pf(F, 2, 8, lower.tail = FALSE) = 0.7060667 (manova, Hotelling-Lawley: approx F 0.36364, P 0.7061);
//   t.test(rowSums(g1), rowSums(g2), var.equal = TRUE): t = 4.552571, p = 0.001380853;
//   W <- (5 colMeans(g1) + 6 colMeans(g2)) / 11, F = 7/9/2 x 11 t(C W) solve(C S C') (C W) = 92.52525,
//   p = 2.949e-06; qf(c(.95, .99), 2, 8) = 4.458970, 8.649111;
//   W_i - W_j -+ sqrt(qf(.95, 2, 8) 2 (S_ii + S_jj - 2 S_ij) / 11):
//   1-2 -1.818182 [-2.366148, -1.270215], 1-3 -3.636364 [-4.389693, -2.883034],
//   2-3 -1.818182 [-2.390276, -1.246088], each excluding 0 at 99 % too.
const std::vector<std::string> kReference = {
    "KOVA V9.6  26/02/03  09:05:07",
    "Profile Analysis",
    "File - /d/seasons",
    "",
    "                         第１群のデータ    (サンプル番号は 1 から 5 まで)",
    "                         第２群のデータ    (サンプル番号は 6 から 11 まで)",
    "",
    "",
    "                             各群の基本デ－タ（対応なし）",
    "       ---------------------------------------------------------------------------",
    "                     第　１　群 　　第　２　群 　　有意差検定",
    "       ---------------------------------------------------------------------------",
    "        変数     1 --- spring",
    "           平　　均      5.200          3.833     t=   2.853",
    "           標準偏差      0.837          0.753       P=0.0190",
    "           サンプル        5              6       df=      9",
    "        変数     2",
    "           平　　均      7.200          5.500     t=   4.062",
    "           標準偏差      0.837          0.548       P=0.0028",
    "           サンプル        5              6       df=      9",
    "        変数     3 --- autumn",
    "           平　　均      9.000          7.333     t=   4.523",
    "           標準偏差      0.707          0.516       P=0.0014",
    "           サンプル        5              6       df=      9",
    "       ---------------------------------------------------------------------------",
    "",
    "",
    "１，２群の総和の分散共分散 (自由度 9 )",
    "             1           2           3  ",
    "-----------------------------------------",
    "   1     0.62593",
    "   2     0.36667     0.47778",
    "   3     0.14815     0.22222     0.37037",
    "",
    "",
    "１．両プロフィ－ルの並行性の検討（対応なし）",
    "",
    "     Ｆ ( 2 , 8 ) ＝    0.364        P=0.7061",
    "",
    "      両群の平均値プロフィ－ルの並行性(Parallelism)が支持されました。",
    "        ◎  以下の結果を検討して下さい。",
    "",
    "２．両プロフィ－ルの同一性（有意差）の検討",
    "",
    "     ｔ ( df= 9 ) ＝    4.553         P=0.0014",
    "",
    "      両プロフィ－ルの同一性が否定されました:    第１群のProfile > 第２群のProfile",
    "",
    "３．荷重平均値を用いたプロフィ－ルの変数間の変動の検討",
    "",
    "     Ｆ ( 2 , 8 ) ＝   92.525        P<0.0001",
    "",
    "      プロフィ－ルの変数間には有意な変動があります。",
    "",
    "      ≫ 各変数間の平均値の差における95%信頼区間とその有意性",
    "      -----------------------------------------------------------",
    "       変数間  荷重平均の差  　その９５％信頼区間         有意性",
    "      -----------------------------------------------------------",
    "       1 -  2     -1.818    -2.366≦ μ ≦    -1.270       P<0.01",
    "       1 -  3     -3.636    -4.390≦ μ ≦    -2.883       P<0.01",
    "",
    "       2 -  3     -1.818    -2.390≦ μ ≦    -1.246       P<0.01",
    "      -----------------------------------------------------------",
    "              μ:荷重平均の変数間の差(Ｍi－Ｍj)",
    "",
    "",
};

TEST_F(Kovaprof, ReferenceAnalysisOfOneFileSplitBySampleNumber)
{
    hand_over_rows(1, {"spring", "var 2", "autumn"}, "/d/seasons", kEleven);
    // One data file, split by sample number at 5, all variables; no print,
    // no further analysis.
    ASSERT_EQ(run("key 1\nkey ENTER\nkey 1\nline 5\nkey A\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(work("kovatemp.tmp"), sjis_lines(kReference));
    EXPECT_TRUE(has("|      両群の平均値プロフィ－ルの並行性(Parallelism)が支持されました。")) << trace;
    EXPECT_TRUE(has("|      両プロフィ－ルの同一性が否定されました:    第１群 > 第２群\n")) << trace;
    EXPECT_TRUE(has("|      プロフィ－ルの変数間には有意な変動があります。")) << trace;
    EXPECT_TRUE(before("edit EDIT1 shown", "≫ 最初のデ－タで分析を続けますか ?")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
}

}  // namespace
