// The simple and partial correlations against R (Debian's r-base-core).
// Six variables of 12 samples with ties; bmi misses sample 4:
//   age <- c(3, 5, 2, 7, 4, 6, 5, 8, 3, 6, 7, 4); bmi <- c(2, 4, 2, NA, 3, 5, 4, 6, 2, 5, 6, 3)
//   sbp <- c(10, 14, 9, 15, 13, 12, 12, 16, 11, 13, 15, 10); tg <- c(1, 3, 2, 2, 4, 3, 5, 4, 1, 2, 5, 3)
//   hdl <- c(7, 6, 8, 5, 6, 4, 5, 3, 7, 5, 4, 6); waist <- c(2, 2, 3, 4, 3, 4, 5, 5, 2, 3, 6, 4)
//   D <- cbind(age, bmi, sbp, tg, hdl, waist)[-4, ]; R <- cor(D); n <- 11
#include "method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovapart {
namespace {

void expect_near_rel(double actual, double expected, double rel)
{
    EXPECT_NEAR(actual, expected, rel * std::abs(expected)) << "expected " << expected;
}

// Columns of singles by columns with stride rows + 1.
kova::Mat<float> columns_of(const std::vector<std::vector<double>>& columns)
{
    const int n = static_cast<int>(columns[0].size());
    kova::Mat<float> m(n, static_cast<int>(columns.size()));
    for (size_t j = 0; j < columns.size(); ++j)
        for (int i = 1; i <= n; ++i) m(i, static_cast<int>(j) + 1) = static_cast<float>(columns[j][static_cast<size_t>(i - 1)]);
    return m;
}

kova::Mat<float> lipids()
{
    return columns_of({{3, 5, 2, 7, 4, 6, 5, 8, 3, 6, 7, 4},
                       {2, 4, 2, -999, 3, 5, 4, 6, 2, 5, 6, 3},
                       {10, 14, 9, 15, 13, 12, 12, 16, 11, 13, 15, 10},
                       {1, 3, 2, 2, 4, 3, 5, 4, 1, 2, 5, 3},
                       {7, 6, 8, 5, 6, 4, 5, 3, 7, 5, 4, 6},
                       {2, 2, 3, 4, 3, 4, 5, 5, 2, 3, 6, 4}});
}

// The complete cases of all columns and their correlation matrix.
struct Analysed {
    CompleteCases cases;
    kova::Mat<double> r;
};

Analysed analyse(kova::Mat<float>& data, int variables)
{
    std::vector<float*> used;
    std::vector<const float*> all;
    for (int j = 1; j <= variables; ++j) {
        used.push_back(data.column(j));
        all.push_back(data.column(j));
    }
    Analysed a;
    a.cases = complete_cases(data.rows(), used);
    a.r = correlation_matrix(data.rows(), all, a.cases);
    return a;
}

TEST(KovapartMethod, CompleteCasesBasicStatisticsAndCorrelations)
{
    kova::Mat<float> data = lipids();
    const Analysed a = analyse(data, 6);
    EXPECT_EQ(a.cases.dropped, 1);
    EXPECT_EQ(a.cases.left_out[4], 1);
    struct Case {
        int variable;
        double mean, sd;
        float min, max;
    } cases[] = {
        {1, 4.81818181818, 1.83402190926, 2, 8},    // mean(D[, 1]), sd(D[, 1]), range
        {3, 12.27272727273, 2.19503572139, 9, 16},  // the same of sbp
    };
    for (const Case& c : cases) {
        const BasicStatistics b = basic_statistics(11, complete_values(12, data.column(c.variable), a.cases));
        expect_near_rel(b.mean, c.mean, 1e-6);
        expect_near_rel(b.sd, c.sd, 1e-6);
        EXPECT_EQ(b.min, c.min);
        EXPECT_EQ(b.max, c.max);
    }
    // R[3:5, 1:2]
    const double expected[3][2] = {{0.882953760506, 0.845872759751},
                                   {0.616879680765, 0.643906347705},
                                   {-0.973242004848, -0.945279771366}};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) {
            expect_near_rel(a.r(j + 3, i + 1), expected[j][i], 1e-9);
            EXPECT_EQ(a.r(i + 1, j + 3), a.r(j + 3, i + 1));
        }
}

TEST(KovapartMethod, PartialCorrelationsAndPValues)
{
    kova::Mat<float> data = lipids();
    const Analysed a = analyse(data, 6);
    // Rows age and bmi, columns sbp, tg and hdl, waist the confounder.
    const kova::Mat<double> s = used_matrix(a.r, {1, 2, 3, 4, 5, 6});
    const PartialCorrelations p = partial_correlations(s, 2, 3, {1});
    ASSERT_FALSE(p.singular);
    // S <- solve(R[c(i, j, 6), c(i, j, 6)]); -S[1, 2] / sqrt(S[1, 1] * S[2, 2])
    const double r[3][2] = {{0.866545010756, 0.821763269220},
                            {0.130832560026, 0.129859078043},
                            {-0.952885612108, -0.884391825024}};
    // 2 * pt(-abs(r) * sqrt(8 / (1 - r^2)), 8)
    const double pv[3][2] = {{1.17764636211e-03, 0.003539339596484},
                             {7.18652533413e-01, 0.720675318051770},
                             {2.03621759916e-05, 0.000678223958865}};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) {
            expect_near_rel(p.r(j + 1, i + 1), r[j][i], 1e-9);
            expect_near_rel(partial_p_value(p.r(j + 1, i + 1), 8), pv[j][i], 1e-4);
        }
    // Partial correlations near 1 keep three significant digits of their P
    // (1 - r^2 formed in double): 2 * pt(-r * sqrt(26 / (1 - r^2)), 26).
    const double near_one[][2] = {{0.999, 1.262549108e-36}, {0.9999, 1.268897323e-49}, {0.99999, 1.269533759e-62}};
    for (const auto& [x, want] : near_one) expect_near_rel(partial_p_value(x, 26), want, 1e-4);
    // A confounder equal to a row variable: the submatrix is singular.
    const kova::Mat<double> twice = used_matrix(a.r, {1, 3, 1});
    EXPECT_TRUE(partial_correlations(twice, 1, 1, {1}).singular);
}

TEST(KovapartMethod, MultipleComparisonCriteria)
{
    // The exact critical r at .025 / c and .005 / c, n = 11, for the 3
    // columns, the 2 rows and the 6 cells:
    //   t <- qt(q, n - 2, lower.tail = FALSE); t / sqrt(n - 2 + t^2)
    // (Fisher's tanh(qnorm(q, lower.tail = FALSE) / sqrt(n - 3)) gave 0.689, 0.777 for 3).
    const std::optional<std::vector<Criterion>> c = multiple_comparison_criteria(2, 3, 11);
    ASSERT_TRUE(c);
    const Criterion expected[] = {{3, 0.699116505466, 0.796667237179},
                                  {2, 0.666905253884, 0.775892751017},
                                  {6, 0.746351168741, 0.827523942488}};
    ASSERT_EQ(c->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*c)[i].combinations, expected[i].combinations);
        expect_near_rel((*c)[i].r05, expected[i].r05, 1e-4);
        expect_near_rel((*c)[i].r01, expected[i].r01, 1e-4);
    }
    // One row and one column: the block without a criterion; below 4 pairs
    // no block.
    ASSERT_TRUE(multiple_comparison_criteria(1, 1, 11));
    EXPECT_TRUE(multiple_comparison_criteria(1, 1, 11)->empty());
    EXPECT_FALSE(multiple_comparison_criteria(2, 3, 3));
}

// Data far from 0 and in small units (twelve singles each, made in R):
//   f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", size = 4, n = length(x))
//   x1, x3, y, x2 <- f32(the values below)
TEST(KovapartMethod, DataFarFromZeroAndInSmallUnits)
{
    kova::Mat<float> data = columns_of({
        {1000049.5, 1000019.88, 1000005.75, 1000003.5, 1000012.12, 1000039.62, 1000017, 1000048.62, 1000008.25,
         1000023, 1000008.62, 1000011.62},
        {8.90991305e-06, 1.52516589e-06, 6.01631018e-06, 4.92380013e-06, 8.76819558e-06, 3.89776687e-06,
         6.43994781e-06, 3.10975952e-06, 2.48571405e-06, 2.48114588e-06, 4.03437389e-06, 7.77619516e-06},
        {1000089.56, 1000040.25, 1000009.12, 1000022.19, 1000024.69, 1000094.06, 999999.75, 1000091.44, 999988.188,
         1000038.12, 999973.125, 999999.438},
        {100015.453, 100001.93, 100009.07, 100001.695, 100011.211, 100000.172, 100019.711, 100006.328, 100012.789,
         100005.906, 100019.938, 100018.117},
    });
    const Analysed a = analyse(data, 4);
    EXPECT_EQ(a.cases.dropped, 0);
    const BasicStatistics b = basic_statistics(12, complete_values(12, data.column(2), a.cases));
    expect_near_rel(b.mean, 5.03069066819e-06, 1e-6);  // mean(x3)
    expect_near_rel(b.sd, 2.53620887162e-06, 1e-6);    // sd(x3)
    expect_near_rel(a.r(3, 1), 8.99962045134e-01, 1e-7);   // cor(x1, y)
    expect_near_rel(a.r(3, 2), -1.66199364008e-02, 1e-6);  // cor(x3, y)
    // Rows x1 and x3, column y, x2 the confounder:
    // S <- solve(R[c(i, 3, 4), c(i, 3, 4)]); -S[1, 2] / sqrt(S[1, 1] * S[2, 2]),
    // 2 * pt(-abs(r) * sqrt(9 / (1 - r^2)), 9)
    const PartialCorrelations p = partial_correlations(used_matrix(a.r, {1, 2, 3, 4}), 2, 1, {1});
    ASSERT_FALSE(p.singular);
    expect_near_rel(p.r(1, 1), 0.967982863474, 1e-7);
    expect_near_rel(p.r(1, 2), 0.368920869043, 1e-6);
    expect_near_rel(partial_p_value(p.r(1, 1), 9), 1.05100891064e-06, 1e-3);
    expect_near_rel(partial_p_value(p.r(1, 2), 9), 2.64206371106e-01, 1e-4);
}

}  // namespace
}  // namespace kovapart
