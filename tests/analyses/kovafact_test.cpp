// kovafact from the main screen to the result viewer: the statistics and
// correlation matrix, the principal factors, the varimax rotation, the
// factor scores listed and saved, the closing questions, and the paths that
// refuse a data set or hand it to the principal component analysis.
#include "kovafact_fixture.h"

#include <algorithm>

using namespace kovafact_test;

namespace {

// Options 1 and 2 on, all usable variables, two factors, no plots, the
// scores saved as "scores".
const std::string kMainRun = "key 1\nkey 2\nkey ENTER\nkey A\nkey ESC\nline 2\nkey n\nkey n\nfile scores\nkey n\nkey n\n";

TEST_F(Kovafact, TwoFactorsRotatedListedAndSaved)
{
    hand_over_two_factors();
    ASSERT_EQ(run(kMainRun), 0) << trace;
    const std::vector<std::string> text = result_lines();
    ASSERT_GT(text.size(), 10u) << trace;
    EXPECT_EQ(text[1], "Factor analysis");
    EXPECT_EQ(text[2], "File - C:\\data\\study");
    EXPECT_TRUE(contains_block(text, {"Basal statistics" + std::string(42, ' ') + "sample number= 39 "}));
    EXPECT_TRUE(has("使用不可")) << trace;
    // Y <- X[-5, 1:6]; R <- cor(Y); critical r for df 37:
    // Fq <- qf(a, 1, 37, lower.tail = FALSE); sqrt(Fq / (Fq + 37)) = 0.3160, 0.4076, 0.5066 (a = .05, .01, .001);
    // R[4, 1:3] = -0.0255003 -0.236171 0.073192 (the first with its third digit and a blank before it)
    EXPECT_TRUE(contains_block(text, {"   3     0.559\\\\     0.475**     1.000\\\\",
                                      "   4   -0.0255      -0.236      0.0732       1.000\\\\"}))
        << kovacomp_test::lines(block_after(text, " ( Correlation Matrix )", 9));
    EXPECT_TRUE(contains_block(text, {"  * P<0.05   ** P<0.01   \\\\ P<0.001 (自由度 = 37 )"}));
    // smc <- 1 - 1/diag(solve(R)); Rs <- R; diag(Rs) <- smc;
    // sprintf("%11d%17.4f%22.4f", 1:6, eigen(Rs)$values, eigen(R)$values)
    EXPECT_TRUE(contains_block(text, {"          1           1.9773                2.4193",
                                      "          2           1.4886                2.0192",
                                      "          3           0.0530                0.5612",
                                      "          4          -0.1010                0.4300",
                                      "          5          -0.1497                0.3708",
                                      "          6          -0.2221                0.1996", ""}));
    EXPECT_TRUE(contains_block(text, {std::string(20, ' ') + "抽出する因子数 ＝  2 ", ""}));
    // The same iteration in R: h <- smc; repeat { diag(Rh) <- h; e <- eigen(Rh); L <- e$vectors[, 1:2] %*%
    // diag(sqrt(e$values[1:2])); hn <- rowSums(L^2); stop when all |hn - h| < 1e-14 } (90 passes);
    // round(L, 3), round(hn, 3), round(colSums(L^2), 3)
    EXPECT_TRUE(same_up_to_column_signs(block_after(text, "[ Varimax回転前の因子負荷量 ]", 6, 3),
                                        {"1 0.277 -0.718 0.592", "2 0.181 -0.722 0.555", "3 0.373 -0.593 0.490",
                                         "4 0.759 0.404 0.740", "5 0.849 0.180 0.753", "6 0.731 0.124 0.550"}))
        << kovacomp_test::lines(block_after(text, "[ Varimax回転前の因子負荷量 ]", 10));
    EXPECT_TRUE(contains_block(text, {"ｺﾕｳﾁ     2.080     1.599"}));
    // V <- varimax(L, normalize = TRUE, eps = 1e-14)$loadings; round(V, 3); round(colSums(V^2), 3);
    // V[1:2, 1] = 0.0237668 -0.0684026
    EXPECT_TRUE(same_up_to_column_signs(block_after(text, "[ Varimax回転後の因子負荷量 ]", 6, 3),
                                        {"1 0.0238 -0.769 0.592", "2 -0.0684 -0.742 0.555", "3 0.156 -0.683 0.490",
                                         "4 0.850 0.130 0.740", "5 0.861 -0.111 0.753", "6 0.731 -0.124 0.550"}))
        << kovacomp_test::lines(block_after(text, "[ Varimax回転後の因子負荷量 ]", 10));
    EXPECT_TRUE(contains_block(text, {"ｺﾕｳﾁ     2.027     1.652"}));
    // The summary box: V[2, 1] = -0.0684026 with its three digits (up to the column's sign)
    EXPECT_TRUE(has("[kovafact]   |   2   -0.0684") || has("[kovafact]   |   2    0.0684")) << trace;
    // S <- scale(Y) %*% solve(R) %*% V; round(S[c(1:5, 39), ], 3)
    EXPECT_EQ(block_after(text, " [ 因子得点 ]", 3),
              (std::vector<std::string>{"", "  S/N  FACTOR 1  FACTOR 2", std::string(26, '-')}));
    std::vector<std::string> scores = block_after(text, " [ 因子得点 ]", 39, 3);
    ASSERT_EQ(scores.size(), 39u);
    scores.erase(scores.begin() + 5, scores.begin() + 38);
    EXPECT_TRUE(same_up_to_column_signs(scores, {"1 -0.369 0.134", "2 -0.159 -0.177", "3 0.885 0.944",
                                                 "4 -0.315 -0.589", "5 -0.673 -0.248", "39 0.395 -0.490"}))
        << kovacomp_test::lines(scores);
    const std::vector<std::string> csv = work_lines("scores.csv");
    ASSERT_EQ(csv.size(), 40u);
    EXPECT_EQ(kova::from_sjis(csv[0]), "第 1因子得点 \\data\\study,第 2因子得点");
    EXPECT_TRUE(before("≫ 因子得点を二次平面にプロットしますか ?", "≫ 抽出因子数を変えて行いますか ?")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

}  // namespace
