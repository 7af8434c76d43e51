// kovapair at the edges of its method, typed through the matrix entry
// program: the smallest sample it accepts and fewer complete samples, a
// group without spread, data without spread, an F whose P lies below
// 1e-300, and differences that vary by the rounding of the values alone.
// Every printed number against R (aov, t.test, the Friedman statistic,
// Dunnett's criteria from mvtnorm), or the line that says why a
// statistic is not there; never the system error.
#include "kovapair_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"

#include <cmath>

using namespace kovapair_test;

namespace {

using analyses_test::expect_printed;
using analyses_test::PrintedLine;

const char kSystemError[] = "システムエラーのためプログラムを中断します";

class KovapairEdges : public Kovapair {
protected:
    int start_ = 1;
    // The result lines of `k` typed groups of `n` samples (column by column),
    // the matrix entry program's next start keeping them.
    std::vector<std::string> typed(int k, int n, const std::vector<double>& values, const std::string& more = "")
    {
        // Every digit of the singles typed (the print form would keep six).
        act("kovarulo", start_++, {{"kovatemp.dat", kova_test::values_text(values)}}, {"kovatemp.dat"});
        EXPECT_EQ(run("key ENTER\nline " + std::to_string(k) + "\nline " + std::to_string(n) + "\n" + more + "key ENTER\n"), 0)
            << trace;
        EXPECT_FALSE(has(kSystemError)) << trace;
        return kova_test::result_text_lines(*this);
    }
};

// Three samples, the fewest that may be typed, and fewer complete samples
// where values are missing. In R, with X the complete samples:
//   y <- as.vector(X); anova(aov(y ~ factor(row(X)) + factor(col(X))))
//   t.test(X[, i], X[, j], paired = TRUE); R <- t(apply(X, 1, rank))
//   12 * sum(colSums(R)^2) / (n * k * (k + 1)) - 3 * n * (k + 1), pchisq(., k - 1, lower.tail = FALSE)
//   library(mvtnorm); S <- matrix(0.5, 2, 2); diag(S) <- 1
//   qmvt(c(.95, .99), tail = "both.tails", df = n - 1, corr = S): 5.4179, 12.3877 at df 2
TEST_F(KovapairEdges, SmallestSampleAndFewer)
{
    // X <- cbind(c(1, 2, 4), c(2, 4, 5), c(4, 5, 9)): groups SS 20.66667 (F 15.5,
    // P 1.3061 %), residual 2.666667 on 4; t -4, -5.5, -2.645751 with P in
    // percent 5.719096, 3.150400, 11.808290; Q 6, P 4.978707 %.
    std::vector<std::string> lines = typed(3, 3, {1, 2, 4, 2, 4, 5, 4, 5, 9});
    expect_printed(lines, {
                              {"ｸﾞﾙｰﾌﾟ間", 0, {20.6666667, 2, 10.3333333, 15.5, 0.0131}},
                              {"ｻﾝﾌﾟﾙ間", 0, {20.6666667, 2, 10.3333333, 15.5, 0.0131}},
                              {"残差    ", 0, {2.66666667, 4, 0.666666667}},
                              {"単純比較の結果", 3, {2, -4, 0}},
                              {"単純比較の結果", 4, {3, -5.5, -2.645751, 0}},
                              {"組合せ数", 0, {2, 0.05, 5.42, 0.01, 12.39}},
                              {"上のｔ値の検定", 3, {2, 0.0572, 1}},
                              {"上のｔ値の検定", 4, {3, 0.0315, 0.1181, 1}},
                              {"検定統計量　Ｑ", 0, {6, 2, 0.0498}},
                          });

    // One sample with a missing value: X <- cbind(c(1, 2), c(2, 4), c(4, 7)),
    // groups SS 16.33333 (F 16.33333, P 5.7692 %), residual 1 on 2; t -3, -4,
    // -5 on 1 df, P 20.483276, 15.595826, 12.566592 %; Q 4, P 13.53353 %. No
    // Dunnett line at 1 degree of freedom.
    lines = typed(3, 3, {1, 2, -999, 2, 4, 5, 4, 7, 9});
    expect_printed(lines, {
                              {"ｸﾞﾙｰﾌﾟ間", 0, {16.3333333, 2, 8.16666667, 16.3333333, 0.0577}},
                              {"残差    ", 0, {1, 2, 0.5}},
                              {"単純比較の結果", 4, {3, -4, -5, 0}},
                              {"上のｔ値の検定", 4, {3, 0.1560, 0.1257, 1}},
                              {"検定統計量　Ｑ", 0, {4, 2, 0.1353}},
                          });
    EXPECT_EQ(kova_test::lines_holding(lines, "Dunnett"), 0u);

    // One complete sample, and none: no statistic exists, and the line says
    // how many complete samples there are.
    for (const auto& [values, count] : {std::pair{std::vector<double>{1, 2, -999, 2, -999, 5, 4, 7, 9}, " 1 "},
                                        std::pair{std::vector<double>{-999, 2, 3, 2, -999, 5, 4, 7, -999}, " 0 "}}) {
        lines = typed(3, 3, values);
        EXPECT_EQ(kova_test::lines_holding(lines, std::string("欠損値のないサンプル数が") + count + "のため解析ができません"), 1u)
            << ::testing::PrintToString(lines);
        EXPECT_EQ(kova_test::lines_holding(lines, "分散分析表"), 0u);
        EXPECT_EQ(kova_test::lines_holding(lines, "基本統計"), 0u);
    }
}

// A group without spread is an ordinary group; data without any spread
// leave no residual, and the line says so. In R, X <- cbind(rep(5, 5),
// c(1, 2, 3, 4, 6), c(2, 4, 3, 7, 9)): SD 0, 1.923538, 2.915476; groups SS
// 10.8 (F 2.330935, P 15.9356 %), samples 30.26667 (F 3.266187, P 7.2414 %),
// residual 18.53333 on 8; t 2.092457, 0, -3.086975 with P 10.454000, 100,
// 3.668199 %; Q 3.7, P 15.72372 %; Dunnett at 4 df, qmvt as above:
// 3.3104, 5.3640.
TEST_F(KovapairEdges, GroupAndDataWithoutSpread)
{
    std::vector<std::string> lines = typed(3, 5, {5, 5, 5, 5, 5, 1, 2, 3, 4, 6, 2, 4, 3, 7, 9});
    expect_printed(lines, {
                              {"平  均  標準偏差", 2, {1, 5, 0, 5, 5}},
                              {"平  均  標準偏差", 3, {2, 3.2, 1.923538, 1, 6}},
                              {"ｸﾞﾙｰﾌﾟ間", 0, {10.8, 2, 5.4, 2.330935, 0.1594}},
                              {"ｻﾝﾌﾟﾙ間", 0, {30.2666667, 4, 7.56666667, 3.266187, 0.0724}},
                              {"残差    ", 0, {18.5333333, 8, 2.31666667}},
                              {"単純比較の結果", 3, {2, 2.092457, 0}},
                              {"単純比較の結果", 4, {3, 0, -3.086975, 0}},
                              {"組合せ数", 0, {2, 0.05, 3.31, 0.01, 5.36}},
                              {"上のｔ値の検定", 4, {3, 1, 0.0367, 1}},
                              {"検定統計量　Ｑ", 0, {3.7, 2, 0.1572}},
                          });

    lines = typed(3, 4, std::vector<double>(12, 7));
    EXPECT_EQ(kova_test::lines_holding(lines, "残差平方和が０のため以下の解析ができません"), 1u);
    EXPECT_EQ(kova_test::lines_holding(lines, "Ｆ値"), 0u);
}

// Groups a thousand apart with differences of a few thousandths: F about
// 2.18e12, whose P is about 3.85e-316, still "<0.0001"; t in the millions.
// In R, i <- 1:30; X <- sapply(1:3, function(j) f32(1000 * j + ((i * 7 + j * 3) %% 11) * 0.001)):
// groups SS 59999985.47, MS 29999992.74, residual SS 7.976226508e-04 on 58
// (MS 1.375211467e-05), F 2.181482155e+12, P 3.852509037e-316; t -1065376.241,
// -1956780.966, -1101146.959; Q 60 on 2, P 9.357623e-12.
TEST_F(KovapairEdges, PBelow1e300)
{
    std::vector<double> values;
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 30; ++i) values.push_back(static_cast<float>(1000.0 * j + ((i * 7 + j * 3) % 11) * 0.001));
    const std::vector<std::string> lines = typed(3, 30, values, "key n\n");
    expect_printed(lines, {
                              {"ｸﾞﾙｰﾌﾟ間", 0, {59999985.47, 2, 29999992.74, 2.181482155e+12, 0.0001}},
                              {"残差    ", 0, {7.976226508e-04, 58, 1.375211467e-05}},
                              {"単純比較の結果", 3, {2, -1065376.241, 0}},
                              {"単純比較の結果", 4, {3, -1956780.966, -1101146.959, 0}},
                              {"上のｔ値の検定", 4, {3, 0.0001, 0.0001, 1}},
                              {"検定統計量　Ｑ", 0, {60, 2, 0.0001}},
                          });
}

}  // namespace

namespace {

// Pairs whose differences were typed alike (y = x - 0.1 at 1e5): held as
// singles they differ by 0.109375 or 0.09375, which is the rounding of the
// values alone, so the paired t of x and y does not exist; z varies for
// real. In R, f32 <- function(v) readBin(writeBin(v, raw(), size = 4),
// "double", size = 4, n = length(v)):
//   x <- c(100000.3, 200000.7, 150000.1, 120000.9, 180000.4); y <- x - 0.1
//   z <- c(100003.1, 200001.2, 150005.7, 120002.2, 180004.9)
//   f32(x) - f32(y): 0.09375 0.109375 0.09375 0.1015625 0.109375, whose t
//   would be 29.068884 (P 0.00083 %) from the rounding alone
//   t.test(f32(x), f32(z), paired = TRUE)$statistic -3.0854436 (P 3.673661 %),
//   t.test(f32(y), f32(z), paired = TRUE)$statistic -3.1965599 (P 3.3008916 %)
TEST_F(KovapairEdges, DifferencesThatVaryByRoundingOnly)
{
    const std::vector<double> x = {100000.3, 200000.7, 150000.1, 120000.9, 180000.4},
                              y = {100000.2, 200000.6, 150000.0, 120000.8, 180000.3},
                              z = {100003.1, 200001.2, 150005.7, 120002.2, 180004.9};
    std::vector<double> values = x;
    values.insert(values.end(), y.begin(), y.end());
    values.insert(values.end(), z.begin(), z.end());
    const std::vector<std::string> lines = typed(3, 5, values, "key n\n");
    EXPECT_EQ(kova_test::lines_holding(lines, "空欄は差の標準偏差が０のため計算不能"), 1u) << ::testing::PrintToString(lines);
    expect_printed(lines, {
                              {"単純比較の結果", 3, {2, 0}},
                              {"単純比較の結果", 4, {3, -3.0854436, -3.1965599, 0}},
                          });
}

}  // namespace
