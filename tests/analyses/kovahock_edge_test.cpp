// kovahock at the edges of its method: a confounder without spread above a
// split ends the search there with a line that says so, an exact fit
// prints its equation without t, F and P, the smallest sample the program
// takes, and the same data in reverse order; each against R's lm where R
// gives a number.
#include "edge_checks.h"
#include "edge_data.h"
#include "kovahock_fixture.h"
#include "result_numbers.h"

using namespace kovahock_test;
using edge_test::reversed;

namespace {

// The threshold data (kovahock_threshold_data.h) with a confounder that is
// 0/1 below exposure 12.5 and 0 from there on, as singles:
//   f32 <- function(v) readBin(writeBin(v, raw(), size = 4), "double", size = 4, n = length(v))
//   i <- 1:40; x <- f32(0.5*i); z0 <- (i*7) %% 11; dev <- ((i*3) %% 7 - 3)/10
//   y <- f32(ifelse(x < 8, 5 + 0.2*z0, 5 + 0.8*(x-8) + 0.2*z0) + dev)
//   z <- ifelse(i <= 24, z0 %% 2, 0)
std::vector<std::vector<double>> binary_confounder_columns()
{
    std::vector<std::vector<double>> c = threshold_columns();
    for (int i = 1; i <= 40; ++i) c[1][static_cast<size_t>(i - 1)] = i <= 24 ? (i * 7) % 11 % 2 : 0;
    return c;
}

// The exposure, an exact effect y = 2.5 x + 10 and the threshold data's
// confounder.
std::vector<std::vector<double>> exact_columns()
{
    std::vector<std::vector<double>> c = threshold_columns();
    for (size_t i = 0; i < c[0].size(); ++i) c[2][i] = 2.5 * c[0][i] + 10;
    return c;
}

// Samples 11..20 of the threshold data: ten, the fewest the program takes.
std::vector<std::vector<double>> ten_columns()
{
    std::vector<std::vector<double>> c = threshold_columns();
    for (std::vector<double>& v : c) v = std::vector<double>(v.begin() + 10, v.begin() + 20);
    return c;
}

struct Case {
    const char* name;
    std::vector<std::vector<double>> columns;
    std::vector<std::string> texts;                   // lines that must be there as they stand
    std::vector<analyses_test::ExpectedNumbers> numbers;  // lines and their numbers from R
    std::vector<std::string> absent;                  // texts that must not be there
};

}  // namespace

// The search with a confounder that stops varying: in R the same search
// (every split s over the sorted distinct exposures but the largest, in
// order; lm(y ~ x + scale(z)) on x >= s; better by a smaller P of x, or by
// a larger adjusted R² once that P is at most 0.001 %; stop below 5
// samples, after n / 3 splits without a gain, or where sd(z[x >= s]) is 0)
// ends at s = 12.5 and settles on s = 7.5:
//   sel <- x >= 7.5; m <- lm(y[sel] ~ x[sel] + scale(z[sel])); anova(m); summary(m)
//   SSR 235.2826332 (MSR 117.6413166), SSE 11.8189122 on 23 (0.5138657), F 228.933953;
//   b 0.80135213 (beta 0.974773, t 18.81086), confounder -0.00673088 (t -0.04132),
//   b0 -0.380130; level mean(y[x < 7.5]) 6.071429 (n 14), T 8.050841.
// The same in reverse sample order. The exact fit: lm(y ~ x + scale(z))
// gives y = 2.5 x + 0 z + 10 with no residual (R's t and F are the noise
// of rounding). Ten samples, 11..20: s = 7, SSR 4.1300965 (2.0650482),
// SSE 0.1670477 on 4 (0.0417619), F 49.448098, b 0.62874471 (t 7.78575),
// confounder 0.71437528 (t 8.18991), b0 1.398527.
TEST_F(Kovahock, EdgesOfTheSearch)
{
    const std::string ends = " 分割値 12.5 以上では age の値が一定のため、分割の探索はその手前で終えました";
    const std::vector<analyses_test::ExpectedNumbers> constant_from = {
        {{"分散分析表  (曝露量の分割値 7.5 )", "回帰"}, {235.2826, 2, 117.6413, 228.934}},
        {{"分散分析表", "残差"}, {11.8189, 23, 0.5139}},
        {{"分散分析表", "Y ="}, {0.801352, 1, 0.97477, 18.811}},
        {{"分散分析表", "Y =", "X("}, {-0.0067309, 2}},
        {{"非影響量の平均値"}, {6.071, 14}},
        {{"推定曝露閾値"}, {8.051}},
    };
    const std::vector<Case> cases = {
        {"confounder constant from 12.5", binary_confounder_columns(), {ends}, constant_from, {}},
        {"the same reversed", reversed(binary_confounder_columns()), {ends}, constant_from, {}},
        {"exact fit",
         exact_columns(),
         {"         残差がありません（完全に当てはまります）", "          Hockey Stick回帰モデルの適用不可"},
         {{{"分散分析表", "Y ="}, {2.5, 1, 1}}, {{"分散分析表", "Y =", "X(", "    "}, {10}}},
         {"P<", "P=", "（回帰式は有意でありません）"}},
        {"ten samples",
         ten_columns(),
         {"                    分散分析表  (曝露量の分割値 7 )"},
         {{{"分散分析表", "回帰"}, {4.1300965, 2, 2.0650482, 49.448}},
          {{"分散分析表", "残差"}, {0.1670477, 4, 0.0417619}},
          {{"分散分析表", "Y ="}, {0.628745, 1}},
          {{"分散分析表", "Y =", "X("}, {0.714375, 2}}},
         {}},
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hand_over_columns({"dose", "age", "resp"}, c.columns, {}, ++start);
        ASSERT_EQ(run(choose_all("n") + "key n\nkey n\n"), 0) << trace;
        analyses_test::expect_edge_run_sound(trace);
        const std::vector<std::string> text = result_text();
        kova_test::expect_texts(text, c.texts);
        analyses_test::expect_numbers(text, c.numbers);
        const std::vector<std::string> report = result_from("分散分析表", 60);
        for (const std::string& a : c.absent)
            for (const std::string& l : report) EXPECT_EQ(l.find(a), std::string::npos) << l;
    }
}

// The numbers after the basal statistics are those of its list: with the
// effect second in the file and the confounder third, the effect is
// variable 3 of the analysis, and its line says 3.
TEST_F(Kovahock, EffectNumberedAsListed)
{
    const std::vector<std::vector<double>> t = threshold_columns();
    hand_over_columns({"dose", "resp", "age"}, {t[0], t[2], t[1]});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    kova_test::expect_texts(result_text(), {"    2         5.175         3.153             0            10  age",
                                            "    3         9.040         3.368           5.2          16.2  resp",
                                            "影響変数  3 --- resp"});
}
