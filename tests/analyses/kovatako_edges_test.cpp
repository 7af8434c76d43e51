// kovatako at its edges: no significant power, no significant polynomial,
// the fewest pairs a quintic can be fitted to, data sets refused, the same
// variable chosen twice and Esc on the number entry.
#include "kovatako_fixture.h"
#include "result_numbers.h"

#include <algorithm>

using namespace kovatako_test;

namespace {

// y of 12 samples with no trend in x = 1..12.
const std::vector<double> kNoise = {5, 3, 6, 2, 7, 4, 4, 6, 3, 5, 2, 6, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::string kNoPolynomial = std::string(14, ' ') + "有意な多項式が算出されません";

// The single selection: |t| of the powers with Y at most 0.0714
// (r * sqrt(10 / (1 - r^2)), r <- cor(cbind(x, x^2, x^3, x^4, x^5), y)),
// below 1.91: no model, no figure.
TEST_F(Kovatako, NoSignificantCorrelation)
{
    hand_over(1, {"y", "x"}, 12, "/d/noise", kNoise);
    ASSERT_EQ(run("key 1\nkey 2\nkey ENTER\n" + kChoose + "key n\n"), 0) << trace;
    const std::vector<std::string> lines = result_lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"", std::string(14, ' ') + "有意な相関がありません", "", ""}));
    EXPECT_EQ(result_count("STEP"), 0u);
    EXPECT_EQ(result_count("ｻﾝﾌﾟﾙ"), 0u);
    EXPECT_EQ(count(kFigureQuestion), 0u) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// The degree loop: every degree loses its last term (the selection followed
// in R: degree 5 drops X, X^2, X^4, X^3 and X^5, degree 4 X^2, X, X^4 and
// X^3, ...), each with the message in both texts and no figure. The first
// quintic has summary(lm(y ~ P))$adj.r.squared -0.528.
TEST_F(Kovatako, NoSignificantPolynomial)
{
    hand_over(1, {"y", "x"}, 12, "/d/noise", kNoise);
    ASSERT_EQ(run("key ENTER\n" + kChoose + "key n\n"), 0) << trace;
    EXPECT_EQ(result_count(kNoPolynomial), 4u);
    EXPECT_EQ(result_from(kNoPolynomial, 4), (std::vector<std::string>{kNoPolynomial, "", "", "◆◆◆  4次の項　◆◆◆"}));
    EXPECT_EQ(result_from("(R*)", 1),
              std::vector<std::string>{std::string(9, ' ') + "自由度調整済重相関係数  (R*)  Not calculated !"});
    // sum((y - mean(y))^2) 30.91667, deviance(lm(y ~ P)) 25.77046, anova F 0.2396
    EXPECT_EQ(result_from("           回帰", 3),
              (std::vector<std::string>{"           回帰           5.14620       5       1.02924      0.240",
                                        "           残差          25.77046       6       4.29508",
                                        "           全体          30.91667      11       2.81061"}));
    // The summary of the last STEP with the message, at the continue question.
    EXPECT_TRUE(before("|" + kNoPolynomial, kContinue)) << trace;
    EXPECT_EQ(count(kFigureQuestion), 0u) << trace;
}

// Seven pairs leave one residual degree of freedom to the quintic
// (deviance(lm(y ~ poly(x, 5, raw = TRUE))) 16.10823); six leave none: a
// line under the quintic's heading says why it is not reported.
TEST_F(Kovatako, FewestPairsForTheQuintic)
{
    hand_over(1, {"y", "x"}, 7, "/d/seven", {5, 3, 6, 2, 7, 4, 4, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_EQ(run("key ENTER\n" + kChoose + "key n\n"), 0) << trace;
    EXPECT_EQ(result_from("           残差", 1),
              std::vector<std::string>{"           残差          16.10823       1      16.10823"});

    hand_over(2, {"y", "x"}, 6, "/d/six", {5, 3, 6, 2, 7, 4, 1, 2, 3, 4, 5, 6});
    ASSERT_EQ(run("key ENTER\n" + kChoose + "key n\n"), 0) << trace;
    EXPECT_EQ(result_from("◆◆◆  5次の項", 7),
              (std::vector<std::string>{
                  "◆◆◆  5次の項　◆◆◆", "", "",
                  std::string(14, ' ') + "この多項式は計算できません：",
                  std::string(16, ' ') + "残差の自由度がありません（データ数が項の数＋２未満）", "",
                  "◆◆◆  4次の項　◆◆◆"}));
}

// Models without residual spread are not reported: the exact line y = 2x + 1
// enters X in the single selection (r = 1, t held at 99.999), and its fit
// ends the selection with the message. A constant X has no powers to fit:
// the box names it before the restart question.
TEST_F(Kovatako, ExactFitAndSingularMatrix)
{
    hand_over(1, {"y", "x"}, 10, "/d/line", {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_EQ(run("key 1\nkey ENTER\n" + kChoose + "key n\n"), 0) << trace;
    EXPECT_EQ(result_count(kNoPolynomial), 1u);
    EXPECT_EQ(result_count("STEP"), 0u);
    EXPECT_EQ(count(kFigureQuestion), 0u) << trace;
    EXPECT_TRUE(before("|" + kNoPolynomial, kContinue)) << trace;

    hand_over(2, {"y", "x"}, 6, "/d/flat", {1, 2, 3, 4, 5, 7, 2, 2, 2, 2, 2, 2});
    ASSERT_EQ(run("key ENTER\n" + kChoose + "answer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("\"x の値が一定のため解析を続けることができません\"", "このプログラムを最初から実行しますか")) << trace;
    EXPECT_EQ(result_count("STEP"), 0u);
}

// x of two values, as often each: every power is a line in x, so x alone
// can be fitted (R: coef(summary(lm(y ~ x))), x 1.4 at t 3.8829, P
// 0.004656, intercept -139996.4 for x of 1e5 and 100002). The single
// selection enters x and lists no remaining power (none has a t of its
// own); the degree loop says for every degree that the terms cannot be
// told apart.
TEST_F(Kovatako, XOfTwoValuesFitsALineOnly)
{
    const std::vector<double> y{3, 5, 4, 6, 2, 7, 5, 6, 4, 8};
    std::vector<double> data = y;
    for (int i = 0; i < 10; ++i) data.push_back(i % 2 ? 100002 : 1e5);
    hand_over(1, {"y", "x"}, 10, "/d/two", data);
    ASSERT_EQ(run("key 1\nkey ENTER\n" + kChoose + "key n\nkey n\n"), 0) << trace;
    EXPECT_EQ(result_from("Y = ", 2), (std::vector<std::string>{
                                          "Y =     +1.40000 * X^1        3.883 (P=0.0047)      １次の項",
                                          "    -1.39996E+05"}));
    EXPECT_EQ(result_count("STEP"), 1u);
    EXPECT_EQ(result_count("残りの独立変数"), 0u);

    data = y;
    for (int i = 0; i < 10; ++i) data.push_back(i % 2 ? 2 : 1);
    hand_over(2, {"y", "x"}, 10, "/d/two", data);
    ASSERT_EQ(run("key ENTER\n" + kChoose + "key n\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(result_count("項どうしが数値的に区別できません（一次従属）"), 4u);
    EXPECT_EQ(result_count("STEP"), 0u);
}

// One variable, no pair with both values, or one pair: each refused with
// its reason before the restart question.
TEST_F(Kovatako, DataSetsRefused)
{
    hand_over(1, {"y"}, 3, "/d/one", {1, 2, 3});
    ASSERT_EQ(run("key ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("変数が 1 個のため解析を続けることができません（2個以上必要です）", "このプログラムを最初から実行しますか")) << trace;
    EXPECT_FALSE(has("従属変数は何番ですか")) << trace;

    hand_over(2, {"y", "x"}, 3, "/d/none", {1, -999, 3, -99, 2, -999});
    ASSERT_EQ(run("key ENTER\n" + kChoose + "answer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("欠損値のない組が 0 組のため", "このプログラムを最初から実行しますか")) << trace;
    EXPECT_EQ(result_count("相関行列"), 0u);

    hand_over(3, {"y", "x"}, 3, "/d/single", {1, -999, 3, 2, 5, -999});
    ASSERT_EQ(run("key ENTER\n" + kChoose + "answer OK\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(before("欠損値のない組が 1 組のため解析を続けることができません（3組以上必要です）",
                       "このプログラムを最初から実行しますか")) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
}

// Esc on the number entry only beeps; the same number twice asks for the
// independent variable again on the same row.
TEST_F(Kovatako, SameVariableTwiceAndEscape)
{
    hand_over(1, {"濃度", "時間"}, 40, "/d/curve", curve_data());
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ESC\nkey ENTER\nkey UP\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(before("< key ESC", "beep")) << trace;
    EXPECT_TRUE(has("04|  独立変数は何番ですか             1    濃度")) << trace;
    EXPECT_TRUE(has("04|  独立変数は何番ですか             2    時間")) << trace;
    EXPECT_EQ(result_count(" 〇 独立変数の番号  2  --- 時間"), 1u);
}

}  // namespace

namespace {

// y = 400 x + x^3 + e over x = i / 30, i = 1..300, as singles. Beside X,
// X^2 and X^3 both give t with P below what a single holds, X^3's below
// 1e-300:
//   f32 <- function(v) readBin(writeBin(v, raw(), size = 4), "double", size = 4, n = length(v))
//   i <- 1:300; x <- f32(i / 30); y <- f32(400 * x + x^3 + 0.02 * ((i * 3) %% 7 - 3))
//   for (k in 2:5) { t <- coef(summary(lm(y ~ x + I(x^k))))[3, 3]
//     print(c(k, t, (log(2) + pt(-abs(t), 297, log.p = TRUE)) / log(10))) }
//   X^2 t 102.30 (log10 P -232.9), X^3 49109.7 (-1027.4), X^4 137.0, X^5 75.7
std::vector<double> cubic_data()
{
    std::vector<double> y, x;
    for (int i = 1; i <= 300; ++i) {
        const double xi = static_cast<float>(i / 30.0);
        x.push_back(xi);
        y.push_back(static_cast<float>(400 * xi + xi * xi * xi + 0.02 * ((i * 3) % 7 - 3)));
    }
    y.insert(y.end(), x.begin(), x.end());
    return y;
}

}  // namespace

// The single selection enters X first (|r| .99679, the largest), then X^3,
// whose t is the larger, not X^2, the first of two P values that a single
// holds as 0: coef(summary(lm(y ~ x + I(x^3)))) b 399.99964, 1.0000036.
// The same in reverse sample order.
TEST_F(Kovatako, UnderflowedPEnterByTheirT)
{
    std::vector<double> data = cubic_data();
    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form == 0 ? "in order" : "reversed");
        if (form == 1) {
            std::reverse(data.begin(), data.begin() + 300);
            std::reverse(data.begin() + 300, data.end());
        }
        hand_over(form + 1, {"y", "x"}, 300, "/d/cubic", data);
        ASSERT_EQ(run("key 1\nkey ENTER\n" + kChoose + "key n\nkey n\n"), 0) << trace;
        EXPECT_FALSE(has("システムエラー")) << trace;
        std::vector<std::string> step2 = result_from("【 STEP 2 】", 60);
        const auto next = std::find_if(step2.begin() + 1, step2.end(),
                                       [](const std::string& l) { return l.find("【 STEP") != std::string::npos; });
        step2.erase(next, step2.end());
        const auto with = [&](const char* part) {
            return std::find_if(step2.begin(), step2.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
        };
        ASSERT_NE(with("３次の項"), step2.end()) << trace;
        EXPECT_TRUE(analyses_test::printed_near(*with("３次の項"), {1.000004}));
        EXPECT_TRUE(analyses_test::printed_near(*with("１次の項"), {399.9996}));
        EXPECT_EQ(with("２次の項"), step2.end());
    }
}
