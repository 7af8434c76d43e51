// kovacomp's varimax rotation: the factor matrix and communalities, the
// factor scores, the factor count asked again and the rotation repeated.
#include "kovacomp_fixture.h"

using namespace kovacomp_test;

namespace {

// Key 2 turns the rotation on, key 3 the printing of the scores.
TEST_F(Kovacomp, VarimaxOfTwoFactorsWithScores)
{
    hand_over(1, {"age", "sbp", "bmi"}, 30, "C:\\data\\clinic", kAgeSbpBmi);
    ASSERT_EQ(run("key 2\nkey 3\nkey ENTER\nkey A\nkey ESC\nline 2\nkey n\nkey n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_lines();
    const auto sweeps = std::find_if(text.begin(), text.end(), [](const std::string& l) {
        return l.starts_with(std::string(50, ' ') + "Varimax 回転数 =  ");
    });
    ASSERT_NE(sweeps, text.end());
    // X <- cbind(age, sbp, bmi)[-7, ]; e <- eigen(cor(X)); L2 <- (e$vectors %*% diag(sqrt(e$values)))[, 1:2];
    // rowSums(L2^2) before. The varimax optimum by a direct search of the criterion:
    // crit <- function(L) { N <- L/sqrt(rowSums(L^2)); sum(apply(N^2, 2, function(c) 3*sum(c^2) - sum(c)^2))/9 }
    // rot <- function(t) L2 %*% matrix(c(cos(t), sin(t), -sin(t), cos(t)), 2)
    // Lr <- rot(optimize(function(t) crit(rot(t)), c(0, pi/2), maximum = TRUE, tol = 1e-12)$maximum)
    // (t = 0.4224, criterion 0.4052; varimax(L2, eps = 1e-12) stops at 0.1845 near t = 0.007),
    // factors ordered by colSums(Lr^2); rowSums(Lr^2) after (the same)
    EXPECT_TRUE(contains_block(text, {" [ 回転前後の共通性 (Communalities) ] ", "",
                                      "     変数番号    回転前の共通性      回転後の共通性",
                                      "       1            0.8816             0.8816",
                                      "       2            0.8819             0.8819",
                                      "       3            1.0000             1.0000", "",
                                      " [ 因子負荷量 (Factor matrix) ]", "", " 変数   --- 因     子 ---",
                                      "          1         2   "}));
    EXPECT_TRUE(same_up_to_column_signs(block_after(text, " 変数   --- 因     子 ---", 3, 1),
                                        {"1 -0.928 0.142", "2 -0.929 0.140", "3 -0.150 0.989"}));
    EXPECT_TRUE(contains_block(text, {"ﾄｸﾃﾝ     1.746     1.017", "", ""}));
    // (scale(X)*sqrt(29/28)) %*% Lr, up to the sign of a column; below 0.1:
    // -0.06949866 (sample 3) and 0.04746455 (sample 5)
    const std::string heading = " [ 因子得点 ]  * *  Σ(因子負荷量)X(基準化観測値)  * *";
    EXPECT_EQ(block_after(text, heading, 2), (std::vector<std::string>{"", "  S/N  FACTOR 1  FACTOR 2"}));
    EXPECT_TRUE(same_up_to_column_signs(
        block_after(text, heading, 29, 2),
        {"1 0.523 -0.273", "2 3.173 -1.852", "3 -0.818 -0.0695", "4 -2.097 0.716", "5 0.0475 0.976",
         "6 -1.995 0.406", "7 0.882 0.263", "8 2.040 0.379", "9 -0.620 0.487", "10 -2.212 0.143",
         "11 -1.918 0.394", "12 1.166 1.102", "13 0.953 0.250", "14 1.519 -0.719", "15 1.592 -1.906",
         "16 3.581 -1.914", "17 1.953 0.687", "18 -1.221 0.876", "19 -2.092 0.715", "20 1.760 -1.930",
         "21 -1.757 -1.103", "22 0.731 -0.892", "23 1.917 -0.188", "24 -1.068 2.030", "25 1.281 -2.152",
         "26 -0.815 1.402", "27 -1.528 0.921", "28 -3.452 0.919", "29 -1.525 0.334"}));
    // The summary's factor matrix, then the eigenvalues again before the
    // rotation question.
    EXPECT_TRUE(has("| 変数      1         2   \n")) << trace;
    EXPECT_TRUE(has("| 得点     1.746     1.017\n")) << trace;
    EXPECT_TRUE(before("≫ 因子得点を二次平面にプロットしますか ?", "≫ 主成分数を変えて Varimax 回転を行ないますか ?"))
        << trace;
    EXPECT_TRUE(has("≫ 使用する変数を変えて解析しますか ?")) << trace;
    EXPECT_FALSE(has("X-Y 軸上に主成分負荷量を表わしますか")) << trace;
}

// A typed 3 x 3 matrix: 1, 4 and 0 factors are asked again, 2.5 is taken
// as 2; with two factors the loading plot comes without factor numbers;
// the rotation again with three factors; "n" then ends the program.
TEST_F(Kovacomp, VarimaxOfATypedMatrixRepeated)
{
    // R <- matrix(c(1, .5, .4, .5, 1, .3, .4, .3, 1), 3)
    type_matrix(1, {1, .5, .4, .5, 1, .3, .4, .3, 1});
    ASSERT_EQ(run("key 1\nkey 2\nkey ENTER\nline 3\nline 50\nkey ENTER\nline 1\nline 4\nline 0\nline 2.5\nkey y\nkey n\nkey y\n"
                  "line 3\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_EQ(count("20|          因子数を何個とりますか (# 2 - 3 )"), 5u) << trace;
    EXPECT_FALSE(has("因子番号を入力して下さい")) << trace;
    EXPECT_TRUE(has("\"第1因子と第2因子の因子負荷量\"")) << trace;
    EXPECT_TRUE(has("\"Factor 2\" 355,192 \"Factor 1\"")) << trace;
    const std::vector<std::string> text = result_lines();
    EXPECT_EQ(std::count_if(text.begin(), text.end(), [](const std::string& l) { return l.find("Varimax 回転数") != std::string::npos; }), 2);
    // e <- eigen(R); L <- e$vectors %*% diag(sqrt(e$values)); rowSums(L[, 1:2]^2);
    // Lr <- varimax(L[, 1:2], normalize = TRUE, eps = 1e-12)$loadings; colSums(Lr^2);
    // Lr[2, 2] = 0.06628613
    EXPECT_TRUE(contains_block(text, {"       1            0.7182             0.7182",
                                      "       2            0.8288             0.8288",
                                      "       3            0.9710             0.9710"}));
    EXPECT_TRUE(same_up_to_column_signs(block_after(text, " 変数   --- 因     子 ---", 3, 1),
                                        {"1 0.766 0.362", "2 0.908 0.0663", "3 0.182 0.968"}));
    EXPECT_TRUE(contains_block(text, {"ﾄｸﾃﾝ     1.445     1.074"}));
    // Three factors of three variables: every communality is 1.
    EXPECT_TRUE(contains_block(text, {"       1            1.0000             1.0000",
                                      "       2            1.0000             1.0000",
                                      "       3            1.0000             1.0000"}));
    EXPECT_FALSE(has("使用する変数を変えて解析しますか")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

}  // namespace
