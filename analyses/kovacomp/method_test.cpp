// The component analysis against R (Debian's r-base-core). The data are
// age, sbp and bmi of 29 patients; the same data moved by 100000 check the
// statistics of values far from 0.
#include "method.h"

#include "clinic_sample.h"

#include <gtest/gtest.h>

#include <vector>

namespace kovacomp {
namespace {

using clinic_sample::data;
using clinic_sample::expect_columns_near;
using clinic_sample::kK;
using clinic_sample::kN;

TEST(KovacompMethod, BasicStatisticsNearAndFarFrom0)
{
    for (const float shift : clinic_sample::kShifts) {
        kova::Mat<float> x = data(shift);
        BasicStatistics b;
        ASSERT_EQ(basic_statistics(kN, kK, x, b), BasicFault::none) << shift;
        clinic_sample::expect_basic_statistics(b, shift);
        // apply(X, 2, sd) * sqrt(28/29)
        const double pop_sds[] = {14.467397436, 25.798081762, 3.282932479};
        for (size_t i = 1; i <= 3; ++i) EXPECT_NEAR(b.pop_sds[i], pop_sds[i - 1], 1e-4) << shift << " " << i;
    }
}

TEST(KovacompMethod, RefusesAConstantVariableAndAPerfectCorrelation)
{
    kova::Mat<float> constant = data(0);
    for (int i = 1; i <= kN; ++i) constant(i, 3) = 20;
    kova::Mat<float> perfect = data(0);
    for (int i = 1; i <= kN; ++i) perfect(i, 3) = 2 * perfect(i, 1) - 7;
    BasicStatistics b;
    EXPECT_EQ(basic_statistics(kN, kK, constant, b), BasicFault::constant_variable);
    EXPECT_EQ(basic_statistics(kN, kK, perfect, b), BasicFault::perfect_correlation);
}

TEST(KovacompMethod, ComponentsTestsAndScores)
{
    kova::Mat<float> x = data(0);
    BasicStatistics b;
    ASSERT_EQ(basic_statistics(kN, kK, x, b), BasicFault::none);
    kova::Mat<double> loadings = b.correlation;
    Eigen e;
    ASSERT_TRUE(decompose(kK, loadings, e));
    // e <- eigen(cor(X)); e$values; 100 / 3
    const double values[] = {1.9308135378, 0.8326797090, 0.2365067532};
    EXPECT_EQ(e.positive, 3);
    EXPECT_NEAR(e.percent_factor, 100.0 / 3, 1e-9);
    for (size_t i = 1; i <= 3; ++i) EXPECT_NEAR(e.eigenvalues[i], values[i - 1], 1e-6) << i;
    // e$vectors %*% diag(sqrt(e$values)); e$vectors
    expect_columns_near(loadings, {{-0.9049112740, -0.9042957412, -0.5424005314},
                                   {-0.2505136294, -0.2532231545, 0.8401194347},
                                   {0.3440617789, -0.3436964451, -0.0009995401}}, 1e-5, true);
    const kova::Mat<double> vectors = eigenvectors(loadings, e.eigenvalues, kK, 3);
    expect_columns_near(vectors, {{-0.6512321481, -0.6507891713, -0.3903461846},
                                  {-0.2745316171, -0.2775009178, 0.9206658633},
                                  {0.70748079869, -0.70672957711, -0.00205531521}}, 1e-5, true);

    // The equality of the remaining eigenvalues, with Lawley's multiplier:
    // lawley <- function(lam, n, j) { p <- length(lam); q <- p - j; l <- lam[(j+1):p]; lb <- mean(l);
    //   m <- n - 1 - j - (2*q^2+q+2)/(6*q) + sum(lb^2/(lam[seq_len(j)] - lb)^2);
    //   c(m * (q*log(lb) - sum(log(l))), (q-1)*(q+2)/2) }
    // lawley(e$values, 29, 0); lawley(e$values, 29, 1)
    EqualityTests t;
    ASSERT_TRUE(equality_tests(kK, 3, kN, e.eigenvalues, t));
    EXPECT_NEAR(t.chi_squares[1], 25.83887358, 1e-4);
    EXPECT_EQ(t.degrees[1], 5);
    EXPECT_NEAR(t.chi_squares[2], 9.736640357, 1e-4);
    EXPECT_EQ(t.degrees[2], 2);

    // (scale(X) * sqrt(29/28)) %*% e$vectors, rows 1 to 3
    std::vector<double> means = b.means, sds = b.pop_sds;
    kova::Mat<float> s;
    ASSERT_TRUE(scores(x, kN, kK, means, sds, vectors, 3, s));
    expect_columns_near(s, {{0.4239377867, 2.6288153587, -0.5163764270},
                                {-0.03772735043, -0.42560761746, -0.43693733474},
                                {-0.3150458966768, 0.0008168699323, -0.5539091266640}}, 1e-4, true);
    sds[2] = 0;
    kova::Mat<float> none;
    EXPECT_FALSE(scores(x, kN, kK, means, sds, vectors, 3, none));
    EXPECT_EQ(none.rows(), 0);
}

TEST(KovacompMethod, VarimaxOfTwoFactors)
{
    // R <- matrix(c(1, .5, .4, .5, 1, .3, .4, .3, 1), 3)
    kova::Mat<double> loadings(3, 3);
    const double r[] = {1, .5, .4, .5, 1, .3, .4, .3, 1};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) loadings(i, j) = r[(j - 1) * 3 + i - 1];
    Eigen e;
    ASSERT_TRUE(decompose(3, loadings, e));
    Varimax v;
    ASSERT_TRUE(varimax(loadings, 3, 2, v));
    // e <- eigen(R); L <- e$vectors %*% diag(sqrt(e$values)); rowSums(L[, 1:2]^2)
    const double communalities[] = {0.7182124562, 0.8288092333, 0.9710050896};
    for (size_t i = 1; i <= 3; ++i) EXPECT_NEAR(v.communalities[i], communalities[i - 1], 1e-6) << i;
    // Lr <- varimax(L[, 1:2], normalize = TRUE, eps = 1e-12)$loadings; colSums(Lr^2)
    expect_columns_near(v.rotated, {{0.7661223509, 0.9079732275, 0.1821131224},
                                    {0.36231063982, 0.06628613389, 0.96842134437}}, 1e-4, true);
    EXPECT_NEAR(v.sums[1], 1.444524028, 1e-4);
    EXPECT_NEAR(v.sums[2], 1.073502752, 1e-4);
    EXPECT_GT(v.sweeps, 0);
}

}  // namespace
}  // namespace kovacomp
