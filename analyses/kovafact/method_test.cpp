// The factor analysis's statistics against R (Debian's r-base-core). The
// data are age, sbp and bmi of 29 patients; the same data moved by 100000
// check the statistics of values far from 0.
#include "method.h"

#include "clinic_sample.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovafact {
namespace {

using clinic_sample::data;
using clinic_sample::expect_columns_near;
using clinic_sample::kCorrelation;
using clinic_sample::kN;
constexpr int kP = clinic_sample::kK;

// A matrix from its columns.
kova::Mat<double> by_columns(const std::vector<std::vector<double>>& columns)
{
    kova::Mat<double> m(static_cast<int>(columns[0].size()), static_cast<int>(columns.size()));
    for (size_t c = 0; c < columns.size(); ++c)
        for (size_t r = 0; r < columns[c].size(); ++r) m(static_cast<int>(r) + 1, static_cast<int>(c) + 1) = columns[c][r];
    return m;
}

// solve(cor(X))
const std::vector<std::vector<double>> kInverse = {{2.4265037844, -1.8031026698, -0.1780311209},
                                                   {-1.8031026698, 2.4236816056, -0.1691138158},
                                                   {-0.1780311209, -0.1691138158, 1.0968820438}};

TEST(KovafactMethod, BasicStatisticsNearAndFarFrom0)
{
    for (const float shift : clinic_sample::kShifts) {
        kova::Mat<float> x = data(shift);
        BasicStatistics b;
        ASSERT_EQ(basic_statistics(kN, kP, x, b), BasicFault::none) << shift;
        clinic_sample::expect_basic_statistics(b, shift);
        // apply(X, 2, var)
        const double variances[] = {216.7807882, 689.3103448, 11.16256158};
        for (size_t i = 1; i <= 3; ++i) EXPECT_NEAR(b.variances[i], variances[i - 1], 1e-3) << shift << " " << i;
    }
}

TEST(KovafactMethod, RefusesAConstantVariableAndAPerfectCorrelation)
{
    kova::Mat<float> constant = data(0);
    for (int i = 1; i <= kN; ++i) constant(i, 3) = 20;
    kova::Mat<float> perfect = data(0);
    for (int i = 1; i <= kN; ++i) perfect(i, 3) = 7 - 2 * perfect(i, 1);
    BasicStatistics b;
    EXPECT_EQ(basic_statistics(kN, kP, constant, b), BasicFault::constant_variable);
    EXPECT_EQ(basic_statistics(kN, kP, perfect, b), BasicFault::perfect_correlation);
}

// Samples 2 and 4 miss a value (both missing codes); the others stay in
// order.
TEST(KovafactMethod, CompleteSamples)
{
    kova::Mat<float> columns(5, 2);
    const float a[] = {1, 2, 3, 4, 5}, b[] = {10, -999, 30, -99, 50};
    for (int i = 1; i <= 5; ++i) {
        columns(i, 1) = a[i - 1];
        columns(i, 2) = b[i - 1];
    }
    kova::Mat<float> kept;
    ASSERT_EQ(complete_samples(columns, kept), 3);
    const float kept_a[] = {1, 3, 5}, kept_b[] = {10, 30, 50};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(kept(i, 1), kept_a[i - 1]) << i;
        EXPECT_EQ(kept(i, 2), kept_b[i - 1]) << i;
    }
}

TEST(KovafactMethod, InverseAndSquaredMultipleCorrelations)
{
    kova::Mat<double> r = by_columns(kCorrelation);
    kova::Mat<double> inverse(kP, kP);
    ASSERT_TRUE(invert(kP, r, inverse));
    expect_columns_near(inverse, kInverse, 1e-8);
    // 1 - 1/diag(solve(cor(X)))
    const std::vector<double> smc = squared_multiple_correlations(inverse, kP);
    const double expected[] = {0.58788442597, 0.58740455111, 0.08832494281};
    for (size_t i = 1; i <= 3; ++i) EXPECT_NEAR(smc[i], expected[i - 1], 1e-9) << i;
    // det(matrix(c(1, .6, .8, .6, 1, 0, .8, 0, 1), 3)) = 0
    kova::Mat<double> singular = by_columns({{1, .6, .8}, {.6, 1, 0}, {.8, 0, 1}});
    EXPECT_FALSE(invert(kP, singular, inverse));
}

// The decomposition of cor(X) with the squared multiple correlations on
// its diagonal, where the iteration starts.
void start_from_smc(std::vector<double>& eigenvalues, kova::Mat<double>& eigenvectors, std::vector<double>& h)
{
    h = squared_multiple_correlations(by_columns(kInverse), kP);
    kova::Mat<double> work = by_columns(kCorrelation);
    for (int i = 1; i <= kP; ++i) work(i, i) = h[static_cast<size_t>(i)];
    eigenvalues.assign(kP + 1, 0.0);
    ASSERT_TRUE(eigen_decompose(kP, work, eigenvalues, eigenvectors));
}

// R: h <- 1 - 1/diag(solve(R)); repeat { Rs <- R; diag(Rs) <- h;
// e <- eigen(Rs); L <- e$vectors[, 1:m] * sqrt(e$values[1:m]);
// hn <- rowSums(L^2); if (all(abs(hn - h) < 1e-14)) break; h <- hn }
// settles for one factor after 375 passes; the second eigenvalue of the
// first reduced matrix is negative (-0.02485282746), so two factors end
// at once.
TEST(KovafactMethod, PrincipalFactorIteration)
{
    const kova::Mat<double> r = by_columns(kCorrelation);
    struct Case {
        int m, limit;
        IterationEnd end;
        int passes_shown;
    };
    for (const Case& c : {Case{1, 1999, IterationEnd::settled, -1}, Case{1, 10, IterationEnd::not_converged, 10},
                          Case{2, 1999, IterationEnd::negative_root, 0}}) {
        std::vector<double> eigenvalues, h;
        kova::Mat<double> eigenvectors;
        start_from_smc(eigenvalues, eigenvectors, h);
        std::vector<double> u(kP + 1, 0.0);
        for (int i = 1; i <= kP; ++i) u[static_cast<size_t>(i)] = 1 - h[static_cast<size_t>(i)];
        kova::Mat<double> loadings(kP, c.m);
        int shown = 0;
        const IterationEnd end = iterate_communalities(r, kP, c.m, c.limit, eigenvalues, eigenvectors, loadings, h, u,
                                                       [&shown](int pass) { EXPECT_EQ(pass, shown++); });
        EXPECT_EQ(end, c.end) << c.m << " " << c.limit;
        if (c.passes_shown >= 0) {
            EXPECT_EQ(shown, c.passes_shown) << c.m << " " << c.limit;
        }
        if (end != IterationEnd::settled) continue;
        EXPECT_GT(shown, 300);
        expect_columns_near(loadings, {{-0.8767948436, -0.8707743413, -0.3193667088}}, 1e-8, true);
        const double communalities[] = {0.7687691978, 0.7582479535, 0.1019950947};
        for (size_t i = 1; i <= 3; ++i) {
            EXPECT_NEAR(h[i], communalities[i - 1], 1e-9) << i;
            EXPECT_NEAR(u[i], 1 - communalities[i - 1], 1e-9) << i;
        }
    }
}

// p variables of 600 samples, five and three common parts and a part of
// their own, as R makes them (p = 150 or 200):
//   n <- 600; A <- c(101, 103, 107, 109, 113)
//   F <- function(s, k) (s * A[k + 1] + 17 * k) %% 1009
//   X <- sapply(0:(p - 1), function(j) { s <- 1:n; 2 * F(s, j %% 5) +
//     F(s, (j %/% 5) %% 3) + 3 * ((s * (31 + 2 * j) + j * j) %% 1013) })
// and, nearly singular, the last variable the sum of the first two and a
// little of its own (X[, p] <- X[, 1] + X[, 2] + (1:n * 7) %% 11 / 100).
kova::Mat<float> many_variables(int p, bool nearly_singular)
{
    constexpr int n = 600;
    const long a[] = {101, 103, 107, 109, 113};
    auto common = [&](long s, long k) { return (s * a[k] + 17 * k) % 1009; };
    kova::Mat<float> x(n, p);
    for (long j = 0; j < p; ++j)
        for (long s = 1; s <= n; ++s)
            x(static_cast<int>(s), static_cast<int>(j) + 1) = static_cast<float>(
                2 * common(s, j % 5) + common(s, (j / 5) % 3) + 3 * ((s * (31 + 2 * j) + j * j) % 1013));
    if (nearly_singular)
        for (int s = 1; s <= n; ++s) x(s, p) = x(s, 1) + x(s, 2) + static_cast<float>((s * 7) % 11) / 100;
    return x;
}

// The eigenvalues alone from LAPACK are the Jacobi rotations' to rounding,
// of the correlation matrix and of the matrix with the squared multiple
// correlations on its diagonal (whose smallest are negative); R:
// eigen(R, symmetric = TRUE)$values[c(1, 2, 5, 6, 150)] with R <- cor(X),
// and with diag(R) <- 1 - 1/diag(solve(R)).
TEST(KovafactMethod, EigenvaluesAloneAsTheJacobiRotations)
{
    constexpr int n = 600, p = 150;
    kova::Mat<float> x = many_variables(p, false);
    BasicStatistics b;
    ASSERT_EQ(basic_statistics(n, p, x, b), BasicFault::none);
    kova::Mat<double> inverse(p, p);
    ASSERT_TRUE(invert(p, b.correlation, inverse));
    const std::vector<double> smc = squared_multiple_correlations(inverse, p);
    const int rows[] = {1, 2, 5, 6, 150};
    struct Case {
        bool smc_diagonal;
        double r[5];
    };
    for (const Case& c : {Case{false, {22.1001718436, 12.0620719443, 8.4053908219, 1.1236074669, 0.1686814715}},
                          Case{true, {21.5778405357, 11.5654402891, 7.8518383021, 0.6011020658, -0.2988761631}}}) {
        SCOPED_TRACE(c.smc_diagonal ? "SMC" : "ones");
        kova::Mat<double> quick = b.correlation;
        if (c.smc_diagonal)
            for (int i = 1; i <= p; ++i) quick(i, i) = smc[static_cast<size_t>(i)];
        kova::Mat<double> jacobi = quick, vectors;
        std::vector<double> from_lapack(p + 1, 0.0), from_jacobi(p + 1, 0.0);
        ASSERT_TRUE(lapack_eigenvalues(p, quick, from_lapack));
        ASSERT_TRUE(eigen_decompose(p, jacobi, from_jacobi, vectors));
        for (size_t i = 1; i <= p; ++i) ASSERT_NEAR(from_lapack[i], from_jacobi[i], 1e-12) << i;
        for (int k = 0; k < 5; ++k) EXPECT_NEAR(from_lapack[static_cast<size_t>(rows[k])], c.r[k], 1e-9) << rows[k];
    }
    EXPECT_FALSE(quick_order(127));
    EXPECT_TRUE(quick_order(128));
}

// The passes from LAPACK, started without vectors as the program starts
// them at these sizes, end where the passes of kovavill shop alone end,
// with the same loadings (signs too) and communalities. On 200 variables
// the Jacobi rotations' remake of the pass where LAPACK's communalities
// stay leaves one of them moved by rounding alone, and ends there too. On
// the plain data of 150 variables those are R's (the iteration of
// PrincipalFactorIteration with m = 5: 14 passes; L[c(1, 2, 77, 150), ] and
// hn[c(1, 2, 77, 150)]).
TEST(KovafactMethod, QuickPassesEndInTheJacobiRotationsLoadings)
{
    constexpr int n = 600, m = 5;
    struct Case {
        int p;
        bool nearly_singular;
    };
    for (const Case& c : {Case{150, false}, Case{150, true}, Case{200, false}}) {
        const int p = c.p;
        SCOPED_TRACE(std::to_string(p) + (c.nearly_singular ? " nearly singular" : " plain"));
        kova::Mat<float> x = many_variables(p, c.nearly_singular);
        BasicStatistics b;
        ASSERT_EQ(basic_statistics(n, p, x, b), BasicFault::none);
        kova::Mat<double> inverse(p, p);
        ASSERT_TRUE(invert(p, b.correlation, inverse));
        const std::vector<double> smc = squared_multiple_correlations(inverse, p);
        struct Run {
            IterationEnd end;
            int passes = 0;
            kova::Mat<double> loadings;
            std::vector<double> h;
        } runs[2];
        for (const bool quick : {true, false}) {
            Run& run = runs[quick ? 0 : 1];
            std::vector<double> eigenvalues(p + 1, 0.0), u(p + 1, 0.0);
            kova::Mat<double> eigenvectors;
            if (!quick) {
                kova::Mat<double> work = b.correlation;
                for (int i = 1; i <= p; ++i) work(i, i) = smc[static_cast<size_t>(i)];
                ASSERT_TRUE(eigen_decompose(p, work, eigenvalues, eigenvectors));
            }
            run.h = smc;
            for (int i = 1; i <= p; ++i) u[static_cast<size_t>(i)] = 1 - run.h[static_cast<size_t>(i)];
            run.loadings = kova::Mat<double>(p, m);
            run.end = iterate_communalities(b.correlation, p, m, 10 * p, eigenvalues, eigenvectors, run.loadings,
                                            run.h, u, [&run](int) { ++run.passes; }, quick);
        }
        ASSERT_EQ(runs[0].end, IterationEnd::settled);
        ASSERT_EQ(runs[1].end, IterationEnd::settled);
        EXPECT_EQ(runs[0].passes, runs[1].passes);
        for (int j = 1; j <= m; ++j)
            for (int i = 1; i <= p; ++i) ASSERT_NEAR(runs[0].loadings(i, j), runs[1].loadings(i, j), 1e-10) << i << " " << j;
        for (int i = 1; i <= p; ++i) EXPECT_NEAR(runs[0].h[static_cast<size_t>(i)], runs[1].h[static_cast<size_t>(i)], 1e-12);
        if (c.nearly_singular || p != 150) continue;
        const int rows[] = {1, 2, 77, 150};
        const double r_loadings[5][4] = {{-0.4323211747, -0.4767321457, -0.4706612593, -0.2557814141},
                                         {-0.3434918098, -0.2991480703, -0.3175968566, 0.1971450060},
                                         {0.4025496294, -0.2204842998, -0.2537996076, 0.1601226557},
                                         {0.1534168219, 0.0411370009, 0.0373563649, -0.4015435178},
                                         {-0.1172066730, -0.0574545893, -0.0543387460, 0.2786779864}};
        const double r_h[] = {0.5042085511, 0.3703697159, 0.3911522225, 0.3688281668};
        for (int j = 1; j <= m; ++j) {
            // A factor's sign is the decomposition's choice: R's may differ.
            const double sign = runs[0].loadings(rows[0], j) * r_loadings[j - 1][0] < 0 ? -1 : 1;
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(sign * runs[0].loadings(rows[k], j), r_loadings[j - 1][k], 1e-8) << rows[k] << " " << j;
        }
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(runs[0].h[static_cast<size_t>(rows[k])], r_h[k], 1e-9) << rows[k];
    }
}

// O <- cbind(c(.1, .2, .3), c(.9, .8, .7), c(.3, .2, .1)); colSums(O^2) = 0.14 1.94 0.14:
// the largest first, the equal two in their order.
TEST(KovafactMethod, FactorsOrderedBySumsOfSquares)
{
    kova::Mat<double> o = by_columns({{.1, .2, .3}, {.9, .8, .7}, {.3, .2, .1}});
    const std::vector<double> sums = order_factors(o, 3, 3);
    const double expected[] = {1.94, 0.14, 0.14};
    for (size_t j = 1; j <= 3; ++j) EXPECT_NEAR(sums[j], expected[j - 1], 1e-12) << j;
    expect_columns_near(o, {{.9, .8, .7}, {.1, .2, .3}, {.3, .2, .1}}, 1e-15);
}

TEST(KovafactMethod, NormalVarimaxAndRegressionScores)
{
    // R3 <- matrix(c(1, .5, .4, .5, 1, .3, .4, .3, 1), 3); e <- eigen(R3);
    // L2 <- (e$vectors %*% diag(sqrt(e$values)))[, 1:2]; rowSums(L2^2)
    kova::Mat<double> loadings = by_columns({{0.8351847408, 0.7811400352, 0.7055974278},
                                             {-0.1438016167, -0.4675783130, 0.6878498088}});
    std::vector<double> communalities = {0, 0.7182124562, 0.8288092333, 0.9710050896};
    ASSERT_TRUE(normal_varimax(3, 2, communalities, loadings));
    // V <- varimax(L2, normalize = TRUE, eps = 1e-12)$loadings
    const std::vector<std::vector<double>> v = {{0.7661223509, 0.9079732275, 0.1821131224},
                                                {0.36231063982, 0.06628613389, 0.96842134437}};
    expect_columns_near(loadings, v, 1e-4, true);

    // The scores of X on V: t(V) %*% solve(cor(X)); (scale(X) %*% solve(cor(X)) %*% V)[c(1, 2, 29), ]
    kova::Mat<float> x = data(0);
    BasicStatistics b;
    ASSERT_EQ(basic_statistics(kN, kP, x, b), BasicFault::none);
    kova::Mat<double> inverse = by_columns(kInverse);
    kova::Mat<double> weights = by_columns(v);
    kova::Mat<double> coefficients(2, kP);
    kova::Mat<float> scores(kN, 2);
    factor_scores(kN, kP, 2, weights, inverse, x, b.means, b.variances, coefficients, scores);
    expect_columns_near(coefficients, {{0.1894080299, 0.5872182962}, {0.7884429084, -0.6564002274},
                                       {-0.09018782415, 0.98653151310}}, 1e-6);
    const double first[] = {-0.1063891298, -1.4054639155, 0.7245144354};
    const double second[] = {-0.4478019583, -1.2669892729, 0.1451126047};
    const int rows[] = {1, 2, 29};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(scores(rows[i], 1), first[i], 1e-5) << rows[i];
        EXPECT_NEAR(scores(rows[i], 2), second[i], 1e-5) << rows[i];
    }
}

TEST(KovafactMethod, ColumnCorrelation)
{
    kova::Mat<float> x = data(0);
    EXPECT_NEAR(column_correlation(kN, x.column(1), x.column(2)), 0.7634904524, 1e-6);  // cor(age, sbp)
}

}  // namespace
}  // namespace kovafact
