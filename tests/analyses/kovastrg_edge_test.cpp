// kovastrg at the edges of its method, stepwise and fully automatic: an
// exact fit prints its equation and says why t, F and P are missing; two
// candidates whose P both underflow enter by their t; nine samples are
// refused with the reason; the same data in reverse order choose alike.
#include "edge_checks.h"
#include "kovastrg_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"

#include <algorithm>

using namespace kovastrg_test;

namespace {

// Stepwise, fully automatic: v1 dependent, every other variable independent.
std::string stepwise_script(int independents)
{
    std::string s = "key 1\nkey 3\nkey ENTER\nkey 2\n";
    for (int i = 0; i < independents; ++i) s += "key DOWN\nkey 1\n";
    return s + "key ESC\n";
}

// 300 samples: y = 2 x1 + x2 + e; x3 = x2 + d, so that both x3 and x2 are
// each nearly all that y lacks beside x1 and both t tests of STEP 2 have P
// below 1e-300, x2's with the larger t:
//   f32 <- function(v) readBin(writeBin(v, raw(), size = 4), "double", size = 4, n = length(v))
//   i <- 1:300; x1 <- f32(i %% 17 + 0.1 * i); x2 <- f32((i * 7) %% 13)
//   x3 <- f32(x2 + 0.3 * ((i * 5) %% 3 - 1)); y <- f32(2 * x1 + x2 + 0.03 * ((i * 3) %% 7 - 3))
//   for (v in list(x3, x2)) { t <- coef(summary(lm(y ~ x1 + v)))[3, 3]
//     print(c(t, (log(2) + pt(-abs(t), 297, log.p = TRUE)) / log(10))) }
//   x3: t 255.4043, log10 P -349.37; x2: t 1075.381, log10 P -534.52
std::vector<std::vector<double>> underflow_columns()
{
    std::vector<std::vector<double>> c(4);
    for (int i = 1; i <= 300; ++i) {
        const double x1 = static_cast<float>(i % 17 + 0.1 * i), x2 = (i * 7) % 13;
        const double x3 = static_cast<float>(x2 + 0.3 * ((i * 5) % 3 - 1));
        c[0].push_back(static_cast<float>(2 * x1 + x2 + 0.03 * ((i * 3) % 7 - 3)));
        c[1].push_back(x1);
        c[2].push_back(x3);
        c[3].push_back(x2);
    }
    return c;
}

// The lines of the result text from its line `from` on, up to the next
// line holding `to`.
std::vector<std::string> block(const std::vector<std::string>& text, const std::string& from, const std::string& to)
{
    auto b = std::find(text.begin(), text.end(), from);
    auto e = b == text.end() ? b : std::find_if(b + 1, text.end(), [&](const std::string& l) { return l.find(to) != std::string::npos; });
    return {b, e};
}

}  // namespace

// STEP 2 takes x2 (v4), whose t is the larger, not the first of two equal
// zeros of P: coef(summary(lm(y ~ x1 + x2))) b 1.99995582 (t 5746.88),
// 1.00006538 (t 1075.38), b0 0.00092263. The same in reverse sample order,
// and with x2 before x3 in the file.
TEST_F(Kovastrg, UnderflowedPEnterByTheirT)
{
    std::vector<std::vector<double>> c = underflow_columns();
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form == 0 ? "in order" : form == 1 ? "reversed" : "x2 before x3");
        if (form == 1)
            for (std::vector<double>& v : c) std::reverse(v.begin(), v.end());
        std::vector<std::string> names = {"y", "x1", "x3", "x2"};
        if (form == 2) {
            std::swap(c[2], c[3]);
            std::swap(names[2], names[3]);
        }
        hand_over_columns(names, c, {}, form + 1);
        ASSERT_EQ(run(stepwise_script(3)), 0) << trace;
        analyses_test::expect_edge_run_sound(trace);
        const std::vector<std::string> step2 = block(result_text(), "  【 STEP 2 】", "【 STEP");
        ASSERT_FALSE(step2.empty()) << trace;
        const std::string first = analyses_test::line_at(step2, {"回帰式", "Y ="});
        const std::string second = analyses_test::line_at(step2, {"回帰式", "Y =", "X("});
        EXPECT_NE(first.find("x1"), std::string::npos) << first;
        EXPECT_NE(second.find("x2"), std::string::npos) << second;
        EXPECT_TRUE(analyses_test::printed_near(first, {1.999956, 2}));
        EXPECT_TRUE(analyses_test::printed_near(second, {1.000065, form == 2 ? 3.0 : 4.0}));
        for (const std::string& l : step2) EXPECT_EQ(l.find("x3"), std::string::npos) << l;
    }
}

// y = 2.5 x + 10 exactly, beside an unrelated u: the equation (lm(y ~ x):
// 2.5 and 10, R² 1) with the line that says the fit is exact, and no t, F,
// P, interval, Durbin-Watson ratio or normality test. Nine samples are
// refused with the program's reason before the restart question.
TEST_F(Kovastrg, ExactFitAndFewestSamples)
{
    std::vector<std::vector<double>> c(3);
    for (int i = 1; i <= 20; ++i) {
        c[1].push_back(0.5 * i);
        c[2].push_back((i * 7) % 11);
        c[0].push_back(2.5 * c[1].back() + 10);
    }
    hand_over_columns({"y", "x", "u"}, c, {}, 1);
    ASSERT_EQ(run(stepwise_script(2)), 0) << trace;
    analyses_test::expect_edge_run_sound(trace);
    const std::vector<std::string> text = result_text();
    kova_test::expect_texts(text, {"         残差がありません（完全に当てはまります）",
                                   "    残差がありません（完全に当てはまります）：ｔ 値とＦ値は計算できません",
                                   "   残差がありません（完全に当てはまります）：",
                                   "   Durbin-Watson 比と残差の正規性の検定は計算できません"});
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(text, {"回帰式", "Y ="}), {2.5, 2, 1}));
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(text, {"回帰式", "Y =", "    "}), {10}));
    for (const std::string& l : block(text, "  【 STEP 1 】", "====")) {
        EXPECT_EQ(l.find("P<"), std::string::npos) << l;
        EXPECT_EQ(l.find("P="), std::string::npos) << l;
        EXPECT_EQ(l.find("Durbin-Watson 比  ="), std::string::npos) << l;
    }

    for (std::vector<double>& v : c) v.resize(9);
    hand_over_columns({"y", "x", "u"}, c, {}, 2);
    ASSERT_EQ(run(stepwise_script(2) + "answer OK\nanswer NO\n"), 0) << trace;
    analyses_test::expect_edge_run_sound(trace);
    EXPECT_TRUE(has("サンプル数が10個未満のため解析を続けることができません")) << trace;
}

// y = x1 + x2 exactly: STEP 1 takes x1 (cor(y, x1) 0.888 against cor(y,
// x2) 0.348), whose residuals remain; trying x2 beside it fits exactly, so
// its row says so in place of a t, x2 enters, and STEP 2 is R's exact fit
// (lm(y ~ x1 + x2): 1, 1, intercept 0). STEP 1's residuals were real: its
// Durbin-Watson ratio is printed there, the exact-fit block only after STEP 2.
TEST_F(Kovastrg, CandidateThatFitsExactlyEnters)
{
    std::vector<std::vector<double>> c(3);
    for (int i = 1; i <= 20; ++i) {
        c[1].push_back(0.5 * i);
        c[2].push_back((i * 7) % 5);
        c[0].push_back(c[1].back() + c[2].back());
    }
    hand_over_columns({"y", "x1", "x2"}, c, {}, 1);
    ASSERT_EQ(run(stepwise_script(2)), 0) << trace;
    analyses_test::expect_edge_run_sound(trace);
    const std::vector<std::string> text = result_text();
    const std::vector<std::string> step1 = block(text, "  【 STEP 1 】", "【 STEP");
    const std::vector<std::string> step2 = block(text, "  【 STEP 2 】", "====");
    ASSERT_FALSE(step1.empty()) << trace;
    ASSERT_FALSE(step2.empty()) << trace;
    kova_test::expect_texts(step1, {"       3    残差がありません（完全に当てはまります）"});
    for (const std::string& l : step1) EXPECT_EQ(l.find("Durbin-Watson 比と残差"), std::string::npos) << l;
    const std::string first = analyses_test::line_at(step2, {"回帰式", "Y ="});
    const std::string second = analyses_test::line_at(step2, {"回帰式", "Y =", "X("});
    EXPECT_TRUE(analyses_test::printed_near(first, {1, 2})) << first;
    EXPECT_TRUE(analyses_test::printed_near(second, {1, 3})) << second;
    kova_test::expect_texts(step2, {"         残差がありません（完全に当てはまります）",
                                    "   Durbin-Watson 比と残差の正規性の検定は計算できません"});
}

// A variable constant over the complete samples though not over all (it
// varies only where y is missing) has no correlation: its cells show "-",
// a line says why and another that it leaves the analysis. With x so, the
// stepwise regression runs on u alone (R, on the 20 complete samples:
// coef(summary(lm(y ~ u))) 2.4277884 at t 59.613, intercept 1.328837);
// with the dependent variable so, no regression follows the lines.
TEST_F(Kovastrg, VariableConstantOverTheCompleteSamples)
{
    const std::string no_correlation = "  - ：標準偏差が０の変数には相関係数がありません";
    std::vector<std::vector<double>> c(3);
    for (int i = 1; i <= 30; ++i) {
        const bool missing = i % 3 == 0;
        c[1].push_back(missing ? 5.0 + i : 4.0);
        c[2].push_back((i * 7) % 11);
        c[0].push_back(missing ? -999 : 2.5 * c[2].back() + ((i * 5) % 7) * 0.3);
    }
    hand_over_columns({"y", "x", "u"}, c, {}, 1);
    ASSERT_EQ(run(stepwise_script(2)), 0) << trace;
    analyses_test::expect_edge_run_sound(trace);
    std::vector<std::string> text = result_text();
    kova_test::expect_texts(text, {"  1                      -      0.997*", "  2           -                     - ",
                                   no_correlation, "  標準偏差が０の変数は回帰分析から除きます：X(2) x"});
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(text, {"回帰式", "Y ="}), {2.42779, 3, 0.99748, 59.613}));

    for (int i = 1; i <= 30; ++i) {
        const bool missing = i % 3 == 0;
        c[0][static_cast<size_t>(i - 1)] = missing ? 3.0 + i : 7.0;
        c[1][static_cast<size_t>(i - 1)] = (i * 5) % 13;
        c[2][static_cast<size_t>(i - 1)] = missing ? -999 : (i * 7) % 11;
    }
    hand_over_columns({"y", "x", "u"}, c, {}, 2);
    ASSERT_EQ(run(stepwise_script(2)), 0) << trace;
    analyses_test::expect_edge_run_sound(trace);
    text = result_text();
    kova_test::expect_texts(text, {no_correlation, "  標準偏差が０の変数は回帰分析から除きます：X(1) y"});
    EXPECT_EQ(kova_test::lines_holding(text, "STEP"), 0u);
}
