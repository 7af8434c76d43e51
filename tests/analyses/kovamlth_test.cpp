// kovamlth's comparisons: the unpaired comparison of two data files and the
// paired comparison of one file split by sample number, byte for byte.
#include "kovamlth_fixture.h"


using namespace kovamlth_test;

namespace {

// Two groups of five samples on two variables.
const std::vector<std::vector<double>> kGroup1 = {{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 6}};
const std::vector<std::vector<double>> kGroup2 = {{3, 2}, {4, 4}, {5, 3}, {6, 6}, {8, 5}};

// The unpaired comparison of kGroup1 and kGroup2. From R, with g1, g2 the
// groups, n1 = n2 = 5, N = 10, k = 2, S1 = cov(g1), S2 = cov(g2),
// S = (4 * S1 + 4 * S2) / 8 = [[3.1, 2.375], [2.375, 3.1]], d = colMeans(g1) - colMeans(g2) = (-2.2, -0.8):
//   colMeans(g1) (3, 3.2), sqrt(diag(S1)) (1.581, 1.924); colMeans(g2) (5.2, 4), sqrt(diag(S2)) (1.924, 1.581);
//   Box: (8*log(det(S)) - 4*log(det(S1)) - 4*log(det(S2))) * (1 - (1/4 + 1/4 - 1/8) * 13/18) = 0.6606,
//        pchisq(0.6606, 3, lower.tail=FALSE) = 0.8824;
//   Bonferroni: w = sqrt(N/n1/n2 * diag(S) * qf(1 - a/k, 1, 8)): a = .05 gives d -+ (3.064, 3.064),
//        a = .01 (4.268, 4.268): -5.264 0.864, -3.864 2.264, -6.468 2.068, -5.068 3.468;
//   t <- d / sqrt(N/n1/n2 * diag(S)) = (-1.976, -0.718), p <- 2*pt(-abs(t), 8) = (0.08361, 0.49294):
//        Bonferroni 2p (0.1672, 0.9859), Sidak 1 - (1 - p)^2 (0.1602, 0.7429);
//   T2 <- 25/10 * t(d) %*% solve(S) %*% d = 5.434, F <- 7 * T2 / (8 * 2) = 2.377,
//        pf(F, 2, 7, lower.tail=FALSE) = 0.1630;
//   Morrison: c = 8 * 2 / 7, w = sqrt(c * N/n1/n2 * diag(S) * qf(.95 or .99, 2, 7)):
//        95 % -5.864 1.464, -4.464 2.864; 99 % -7.402 3.002, -6.002 4.402;
//        F_j = d^2 * 25 * 7 / diag(S) / 8 / 2 / 10 = (1.7077, 0.2258),
//        pf(F_j, 2, 7, lower.tail=FALSE) = (0.2489, 0.8035).
const std::vector<std::string> kUnpaired = {
    "KOVA V9.6  26/02/03  09:05:07",
    "Multiple Comparison for Two-Group Data",
    "",
    "File1 - /d/g1",
    "File2 - /d/g2",
    "",
    "＊＊ ２群間の対応のない有意差検定（多重比較）＊＊",
    "",
    "     使用する変数名",
    "        1  x",
    "        2  y",
    "",
    "  ○ ２群の総和の分散共分散 (自由度 8 )",
    "             1             2    ",
    "   1       3.10000",
    "   2       2.37500       3.10000",
    "",
    "      ２群の分散共分散行列が等しいか否かの検定",
    "",
    "            χ2値 =     0.661    P=0.8824",
    "",
    "            ２群は等分散です",
    "",
    "  ● ● ●  Bonferroni Method  ● ● ●",
    "",
    "           同時信頼区間 (Simultaneous confidence intervals)",
    "      --------------------------------------------------------------",
    "                  ９５％信頼区間               ９９％信頼区間",
    "      --------------------------------------------------------------",
    "        1     -5.264 ≦μ≦     0.864      -6.468 ≦μ≦     2.068",
    "        2     -3.864 ≦μ≦     2.264      -5.068 ≦μ≦     3.468",
    "      --------------------------------------------------------------",
    "            注） μは両群の平均値の差を表わす",
    "",
    "               多重比較の結果 (サンプル数: 第１群 5 , 第２群 5 )",
    "    -------------------------------------------------------------------------------",
    "        第１群（平均値±標準偏差) 第２群（平均値±標準偏差)  有意性*1     有意性*2",
    "    -------------------------------------------------------------------------------",
    "      1      3.000 ±     1.581       5.200 ±     1.924     P=0.1672     P=0.1602",
    "      2      3.200 ±     1.924       4.000 ±     1.581     P=0.9859     P=0.7429",
    "    -------------------------------------------------------------------------------",
    "     *1 Bonferroniの自由度調整済みP値 <P=α*kより算出; kは組合せ数>",
    "     *2 Sidakの自由度調整済みP値 <P=1-(1-α)^kより算出; kは組合せ数>",
    "",
    "  ● ● ●  Morrison Method  ● ● ●",
    "",
    "     ○ Hotelling T^2 統計量     5.434          F( 2 , 7 )=    2.377 P=0.1630",
    "",
    "          両群には有意差がありません",
    "",
    "            同時信頼区間 (Simultaneous confidence intervals)",
    "  -------------------------------------------------------------------------",
    "              ９５％信頼区間               ９９％信頼区間         有意性",
    "  -------------------------------------------------------------------------",
    "    1     -5.864 ≦μ≦     1.464      -7.402 ≦μ≦     3.002    P=0.2489",
    "    2     -4.464 ≦μ≦     2.864      -6.002 ≦μ≦     4.402    P=0.8035",
    "  -------------------------------------------------------------------------",
    "          注）μは両群の平均値の差を表わす",
    "          注）有意性検定の自由度はHotellingの統計量の検定と同じ",
    "",
    "",
};

// The summary of the same comparison (numbers as above; no Bonferroni
// interval excludes 0).
const std::vector<std::string> kUnpairedSummary = {
    "＊＊ ２群間の対応のない有意差検定（多重比較）＊＊",
    "",
    "  ● ● ●  Bonferroni Method  ● ● ●",
    "",
    "         多重比較の結果 (サンプル数: 第１群 5 , 第２群 5 )",
    "----------------------------------------------------------------------",
    "    第１群（平均値±標準偏差)  第２群（平均値±標準偏差)  Bonferroni",
    "----------------------------------------------------------------------",
    "  1      3.000 ±     1.581       5.200 ±     1.924         n.s.",
    "  2      3.200 ±     1.924       4.000 ±     1.581         n.s.",
    "----------------------------------------------------------------------",
    "",
    "  ● ● ●  Morrison Method  ● ● ●",
    "",
    "     ○ Hotelling T^2 統計量     5.434     F( 2 , 7 )=    2.377 P=0.1630",
    "",
    "          両群には有意差がありません",
    "",
    "            同時信頼区間 (Simultaneous confidence intervals)",
    "-------------------------------------------------------------------------",
    "            ９５％信頼区間                ９９％信頼区間         有意性",
    "-------------------------------------------------------------------------",
    "  1     -5.864 ≦μ≦     1.464      -7.402 ≦μ≦     3.002   P=0.2489",
    "  2     -4.464 ≦μ≦     2.864      -6.002 ≦μ≦     4.402   P=0.8035",
    "-------------------------------------------------------------------------",
    "        注）μは両群の平均値の差を表わす",
    "        注）有意性検定の自由度はHotellingの統計量の検定と同じ",
    "",
};

std::string shown(const std::vector<std::string>& summary)
{
    std::string out;
    for (const std::string& l : summary) out += "[kovamlth]   |" + l + "\n";
    return out;
}

TEST_F(Kovamlth, UnpairedTwoFiles)
{
    hand_over(1, {"x", "y"}, 5, "/d/g1", by_variables(kGroup1));
    hand_over(2, {"u", "v"}, 5, "/d/g2", by_variables(kGroup2));
    // Two data files, both handed over, "2": unpaired, all variables, no
    // other combination.
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey ENTER\nkey 2\nkey A\nkey ESC\nkey n\n"), 0) << trace;
    EXPECT_EQ(work("kovatemp.tmp"), sjis_lines(kUnpaired));
    EXPECT_TRUE(has(shown(kUnpairedSummary))) << trace;
    EXPECT_TRUE(before("edit EDIT1 shown", "≫ 別の変数の組合せで解析を行ないますか ?")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
}

}  // namespace

// One data file of 24 samples split by sample number at 13 into two halves
// of 12, compared paired on variables 1 and 3; the fifth pair has a missing
// value in variable 3 of group 2.
const std::vector<double> kHalves = {
    12.1, 10.4, 13.5, 11.8, 9.9, 14.2, 12.7, 10.8, 11.5, 13.1, 12.4, 10.2,   // a
    11.2, 10.9, 12.1, 11.0, 9.5, 12.8, 12.9, 9.7,  10.6, 12.0, 11.1, 10.0,   // a2
    3.2,  4.1,  2.8,  3.9,  3.3, 4.6,  3.1,  2.6,  3.8,  4.4,  3.0,  3.6,    // b
    3.0,  4.3,  2.5,  3.5,  3.4, 4.0,  3.3,  2.9,  3.2,  4.1,  3.1,  3.0,    // b2
    50,   47,   55,   52,   49,  58,   51,   46,   53,   56,   50,   48,     // c1
    48,   46,   52,   50,   -999, 55,  50,   47,   50,   53,   47,   47,     // c2
};

// The paired comparison of a and c without the fifth pair. From R, with
// g1 <- cbind(a, c1)[-5, ], g2 <- cbind(a2, c2)[-5, ], n = 11, k = 2, d <- g1 - g2, S <- cov(d):
//   colMeans(g1) (12.064, 51.455), apply(g1, 2, sd) (1.282, 3.804); g2: (11.300, 49.545), (1.048, 2.876);
//   colMeans(d) (0.764, 1.909), sqrt(diag(S)) (0.648, 1.300), S [[0.420545, 0.406364], ., 1.690909];
//   t.test(g1[, j], g2[, j], paired=TRUE): t (3.905, 4.869), p (0.0029347, 0.00065233);
//   Bonferroni 2p (0.0059, 0.0013), Sidak 1 - (1 - p)^2 (0.0059, 0.0013);
//   colMeans(d) -+ sqrt(diag(S)/n * qf(1 - a/k, 1, n - 1)): a = .05: 0.249 1.279, 0.876 2.942;
//        a = .01: 0.06337 1.464, 0.505 3.313; a = .001: -0.224 1.751, -0.070 3.889 (both "P<0.01");
//   T2 <- n * t(dbar) %*% solve(S) %*% dbar = 26.875, F <- 9 * T2 / (10 * 2) = 12.094,
//        pf(F, 2, 9, lower.tail=FALSE) = 0.0028163;
//   Morrison: dbar -+ sqrt(10*2/9 * diag(S)/n * qf(.95, 2, 9)): 0.162 1.365, 0.703 3.115;
//        qf(.99, 2, 9): -0.06189 1.589, 0.254 3.564;
//        F_j <- dbar^2 * n * 9 / diag(S) / 10 / 2 = (6.864, 10.669), pf(F_j, 2, 9, lower.tail=FALSE) (0.015474, 0.0042180).
const std::vector<std::string> kPaired = {
    "KOVA V9.6  26/02/03  09:05:07",
    "Multiple Comparison for Two-Group Data",
    "File - /d/halves",
    "",
    "＊＊ ２群間の対応のある有意差検定（多重比較）＊＊",
    "",
    "     使用する変数名",
    "        1  a",
    "        3  c",
    "",
    "                    両群の差（単純比較：対応のあるｔ検定）",
    "               ------------------------------------------------",
    "                      平均値 ±  標準偏差     ｔ値    有意性",
    "               ------------------------------------------------",
    "                 1     0.764 ±     0.648     3.905   P=0.0029",
    "                 3     1.909 ±     1.300     4.869   P=0.0007",
    "               ------------------------------------------------",
    "",
    "  ○ ２群の差の分散共分散 (自由度 10 )",
    "             1             3    ",
    "   1      0.420545",
    "   3      0.406363       1.69091",
    "",
    "  ● ● ●  Bonferroni Method  ● ● ●",
    "",
    "           同時信頼区間 (Simultaneous confidence intervals)",
    "      --------------------------------------------------------------",
    "                  ９５％信頼区間               ９９％信頼区間",
    "      --------------------------------------------------------------",
    "        1      0.249 ≦μ≦     1.279      0.0634 ≦μ≦     1.464",
    "        3      0.876 ≦μ≦     2.942       0.505 ≦μ≦     3.313",
    "      --------------------------------------------------------------",
    "            注） μは両群の平均値の差を表わす",
    "",
    "                     多重比較の結果 （サンプルのペアー数 11 ）",
    "    -------------------------------------------------------------------------------",
    "        第１群（平均値±標準偏差) 第２群（平均値±標準偏差)  有意性*1     有意性*2",
    "    -------------------------------------------------------------------------------",
    "      1     12.064 ±     1.282      11.300 ±     1.048     P=0.0059     P=0.0059",
    "      3     51.455 ±     3.804      49.545 ±     2.876     P=0.0013     P=0.0013",
    "    -------------------------------------------------------------------------------",
    "     *1 Bonferroniの自由度調整済みP値 <P=α*kより算出; kは組合せ数>",
    "     *2 Sidakの自由度調整済みP値 <P=1-(1-α)^kより算出; kは組合せ数>",
    "",
    "  ● ● ●  Morrison Method  ● ● ●",
    "",
    "     ○ Hotelling T^2 統計量    26.875          F( 2 , 9 )=   12.094 P=0.0028",
    "",
    "          両群には有意差があります",
    "",
    "            同時信頼区間 (Simultaneous confidence intervals)",
    "  -------------------------------------------------------------------------",
    "              ９５％信頼区間               ９９％信頼区間         有意性",
    "  -------------------------------------------------------------------------",
    "    1      0.162 ≦μ≦     1.365     -0.0619 ≦μ≦     1.589   P=0.0155",
    "    3      0.703 ≦μ≦     3.115       0.254 ≦μ≦     3.564   P=0.0042",
    "  -------------------------------------------------------------------------",
    "          注）μは両群の平均値の差を表わす",
    "          注）有意性検定の自由度はHotellingの統計量の検定と同じ",
    "",
    "",
};

TEST_F(Kovamlth, PairedSplitBySampleNumber)
{
    hand_over(1, {"a", "b", "c"}, 24, "/d/halves", kHalves);
    // Split method by sample number, group 2 from sample 13, "1": paired,
    // variables 1 and 3; then "y" and variables 1 and 2.
    ASSERT_EQ(run("key 2\nkey ENTER\nline 13\nkey 1\nkey 1\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey y\n"
                  "key 1\nkey DOWN\nkey 1\nkey ESC\nkey n\n"),
              0)
        << trace;
    const std::string result = work("kovatemp.tmp");
    const std::string first = sjis_lines(kPaired);
    ASSERT_EQ(result.substr(0, first.size()), first);
    EXPECT_TRUE(has("|  1     12.064 ±     1.282      11.300 ±     1.048        P<0.01\n")) << trace;
    EXPECT_TRUE(has("|  3     51.455 ±     3.804      49.545 ±     2.876        P<0.01\n")) << trace;
    // The second combination starts from the full groups: one empty line,
    // then all 12 pairs of a and b. R: t.test(b, b2, paired=TRUE) p 0.10347
    // (Bonferroni 0.2069); T2 16.520, F 7.509 on (2, 10), p 0.010203.
    const std::string second = result.substr(first.size());
    const std::string start = sjis_lines({"", "＊＊ ２群間の対応のある有意差検定（多重比較）＊＊", ""});
    EXPECT_EQ(second.substr(0, start.size()), start);
    EXPECT_NE(second.find(sjis_line("                     多重比較の結果 （サンプルのペアー数 12 ）")), std::string::npos);
    EXPECT_NE(second.find(sjis_line("      2      3.533 ±     0.637       3.358 ±     0.537     P=0.2069     P=0.1962")),
              std::string::npos);
    EXPECT_NE(second.find(sjis_line("     ○ Hotelling T^2 統計量    16.520          F( 2 , 10 )=    7.509 P=0.0102")),
              std::string::npos);
}
