// kovastrg with the stepwise method: the full automatic mode, and the
// dependent variables of the user's choice with the residual listing and a
// dependent variable without a significant independent one. Data and R
// model as in kovastrg_test.cpp.
#include "kovastrg_fixture.h"

#include <algorithm>

using namespace kovastrg_test;

namespace {

bool has_line_with(const std::vector<std::string>& text, const std::string& part)
{
    return std::any_of(text.begin(), text.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

const std::string kSeparator = std::string(20, ' ') + std::string(40, '=');

// Stepwise, every dependent and every independent variable: v1 and v4 are
// dependent, v2 and v3 independent. No question at all, no summary text,
// the two dependents separated, the result viewer at the end.
TEST_F(Kovastrg, StepwiseFullAutomatic)
{
    hand_over_columns({}, regression_columns());
    ASSERT_EQ(run("key 1\nkey 3\nkey ENTER\nkey 2\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 2\nkey ESC\n"), 0) << trace;
    const std::vector<std::string> text = result_text();
    EXPECT_EQ(count_lines(text, "  【 STEP 1 】"), 2u);
    EXPECT_EQ(count_lines(text, "  【 STEP 2 】"), 1u);
    EXPECT_EQ(count_lines(text, kSeparator), 1u);
    // v1: x1 first (|t| of r .869), x2 enters (t -4.8355 in y ~ x1 + x2);
    // summary(lm(y ~ x1 + x2, D))$fstatistic 86.324
    EXPECT_TRUE(has_line_with(text, "     86.324  P<0.0001")) << trace;
    EXPECT_TRUE(has_line_with(text, "     12.431 (P<0.0001)  v2")) << trace;
    EXPECT_TRUE(has_line_with(text, "     -4.836 (P<0.0001)  v3")) << trace;
    // v4 on x1 (t 2.2217, P 3.52 %); x2 does not enter:
    // coef(summary(lm(x3 ~ x1 + x2, D)))["x2", ]: t 1.41524, P 16.93 %, F 3.565
    EXPECT_EQ(count_lines(text, "       3          1.415 (P=0.1693)         3.565"), 1u);
    EXPECT_TRUE(has_line_with(text, "      2.222 (P=0.0352)  v2")) << trace;
    for (const char* question : {"を従属変数として使用しますか", "観測値,予測値,残差が必要ですか", "選択された独立・従属変数で",
                                 "このデータファイルで分析を続けますか"})
        EXPECT_FALSE(has(question)) << question;
    EXPECT_FALSE(exists("kovatemp.dax"));
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Stepwise with the dependent variables of the user's choice: v1 and v3
// dependent, v2 and v4 independent. v1 takes x1 alone (x3's t 0.8816 in
// y ~ x1 + x3 does not enter); its residuals are listed with the runs test.
// v3's strongest simple |t| (1.42 with x3) is below 1.95: the message, no
// separator, and then the closing question.
TEST_F(Kovastrg, StepwiseWithQuestionsAndResidualListing)
{
    hand_over_columns({}, regression_columns());
    ASSERT_EQ(run("key 1\nkey 2\nkey ENTER\nkey 2\nkey DOWN\nkey 1\nkey DOWN\nkey 2\nkey DOWN\nkey 1\nkey ESC\n"
                  "key y\nkey y\nkey y\nkey y\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(before("≫ 変数 1を従属変数として使用しますか ?", "≫ 観測値,予測値,残差が必要ですか ?")) << trace;
    EXPECT_TRUE(before("≫ 選択された独立・従属変数で分析を続行しますか ?", "≫ 変数 3を従属変数として使用しますか ?")) << trace;
    EXPECT_FALSE(has("独立変数を増やしますか")) << trace;
    const std::vector<std::string> text = result_text();
    // m <- lm(y ~ x1, D); e <- resid(m); d <- floor((e - mean(e))*10/sd(e) + .5)
    const auto listing = std::find(text.begin(), text.end(), "観測値,予測値および残差");
    ASSERT_NE(listing, text.end());
    const std::vector<std::string> head(listing + 1, listing + 6);
    const std::vector<std::string> expected_head = {
        "ｻﾝﾌﾟﾙ 　観測値    　予測値      残差 -2        -1         0         1         2",
        std::string(38, ' ') + "I---------+---------+---------+---------I",
        "   1      3.438      3.270      0.168" + std::string(21, ' ') + "|*",
        "   2      5.875      4.431      1.444" + std::string(21, ' ') + "|" + std::string(6, ' ') + "*",
        "   3      2.313      5.591     -3.279" + std::string(6, ' ') + "*" + std::string(14, ' ') + "|",
    };
    EXPECT_EQ(head, expected_head);
    EXPECT_EQ(std::count_if(listing, text.end(), [](const std::string& l) { return l.find("I---------+") != std::string::npos; }),
              2);
    // R 14, A 14, B 14: mu 15, s2 6.7407, U 0.19258; 200*pnorm(-U) = 84.73
    EXPECT_EQ(count_lines(text, "    残差の検討： 連(run)の数による標準正規分布近似 Ｕ ＝   0.193     P=0.8473"), 1u);
    // sum(diff(e)^2)/sum(e^2)
    EXPECT_EQ(count_lines(text, "   Durbin-Watson 比  =     2.06535"), 1u);
    EXPECT_EQ(count_lines(text, "              有意な相関を示す独立変数がありません"), 1u);
    // One separator: between v1 and v3; none after the message.
    EXPECT_EQ(count_lines(text, kSeparator), 1u);
    const auto message = std::find(text.begin(), text.end(), "              有意な相関を示す独立変数がありません");
    EXPECT_EQ(std::find(message, text.end(), kSeparator), text.end());
    EXPECT_TRUE(has("≫ このデータファイルで分析を続けますか ?")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

}  // namespace
