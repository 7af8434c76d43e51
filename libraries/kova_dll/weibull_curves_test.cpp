// Weibull curves and the logistic Newton step (kova_dll), through the
// binder. Expected values from R.
#include "kova_dll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Floats = std::vector<float>;
using Doubles = std::vector<double>;

// Five samples: covariate x1 in column 1, the time in column 2 (stride 6).
// b = (0.3, -3, 1.5): eta at the mean of x1 (1.0) is -2.7, and
// F(t) = 1 - exp(-exp(eta) t^1.5) = pweibull(t, 1.5, exp(2.7 / 1.5)).
const Floats kTable{0, 0.5f, 1, 1.5f, -0.5f, 2.5f, 0, 4, 10, 6, 8, 2};
const Doubles kWeibull{0, 0.3, -3, 1.5};

TEST(WeibullCurves, YosiCurveFromZeroToTheLargestTime)
{
    Floats x = kTable;
    Doubles b = kWeibull;
    Floats cv(12, -1.0f);
    kova_dll::yosi(5, 1, b.data(), x.data(), cv.data());
    // pweibull(c(0, 2.5, 5, 7.5, 10), 1.5, exp(2.7 / 1.5))
    const double F[] = {0, 0.23329495973907427, 0.52828508746506508, 0.74851553842671925, 0.88059389107073005};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(cv[i], 2.5f * (i - 1));
        EXPECT_NEAR(cv[6 + i], F[i - 1], 1e-7) << i;
    }
}

TEST(WeibullCurves, YosjDescendingGridWithTheCurveFromTheBottomUp)
{
    Floats x = kTable;
    Doubles b = kWeibull;
    Floats cv{0, 3, 9, 1, 5, 7, 0, -1, -1, -1, -1, -1};
    kova_dll::yosj(5, 1, 0, b.data(), x.data(), cv.data());
    // pweibull(c(1, 3, 5, 7, 9), 1.5, exp(2.7 / 1.5))
    const double F[] = {0.064996973443391809, 0.29475504868462615, 0.52828508746506508, 0.71196218750924278,
                        0.83708860973139854};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(cv[i], static_cast<float>(9 - 2 * (i - 1)));  // 9, 7, 5, 3, 1
        EXPECT_NEAR(cv[6 + i], F[i - 1], 1e-7) << i;           // row i holds F(2i - 1)
    }
}

TEST(WeibullCurves, OnePointGridStaysFinite)
{
    Floats x{0, 1, 0, 4};
    Doubles b = kWeibull;
    Floats cv(4, -1.0f);
    kova_dll::yosi(1, 1, b.data(), x.data(), cv.data());
    EXPECT_EQ(cv[1], 0.0f);
    EXPECT_EQ(cv[3], 0.0f);
}

TEST(WeibullCurves, YoskScaleTermPerSample)
{
    // x1 <- c(0.5, 1, 1.5, -0.5, 2.5); x2 <- c(1, -2, 0, 3, 0.25)
    Floats x{0, 0.5f, 1, 1.5f, -0.5f, 2.5f, 0, 1, -2, 0, 3, 0.25f};
    Doubles b{0, 0.3, -0.2, 99, 1.5};
    Floats y(6, 0);
    kova_dll::yosk(5, 2, 2.0, b.data(), x.data(), y.data());
    // exp(2 - (0.3 * x1 - 0.2 * x2) / 1.5)
    const double expected[] = {7.6395089941620711, 4.6335964301097183, 5.4739473917271999, 12.182493960703473,
                               4.6335964301097183};
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(y[i], expected[i - 1], 1e-6 * expected[i - 1]);
}

// a1 <- c(0.5, 1.5, -1, 2, 0); a2 <- c(1, 0, 2, -0.5, 1.25); out <- c(1, 0, 1, 1, 0)
// Columns a1, a2, out (stride 6); b(3) is the constant.
const Floats kLogistic{0, 0.5f, 1.5f, -1, 2, 0, 0, 1, 0, 2, -0.5f, 1.25f, 0, 1, 0, 1, 1, 0};

TEST(LogisticNewtonStep, NmlfScoreAndInformation)
{
    Floats x = kLogistic;
    Doubles b{0, 0.4, -0.7, 0.2}, g{0, 1, 1, 1}, h(12, 1.0);
    kova_dll::nmlf(3, 5, x.data(), b.data(), g.data(), h.data(), 0.5f);
    // M <- cbind(a1, a2, 1); p <- plogis(M %*% b); t(M) %*% (out - p) and
    // -t(M) %*% (M * as.vector(p * (1 - p))), added to the 1s held before
    const double score[] = {-1.1680181048176188, 1.7138213976416372, 0.58497862978900095};
    const double info[] = {-1.3361262342883582, 0.32078618983623619, -0.63030543232372782,
                           0.32078618983623619, -1.1936887606197166, -0.7216846872434084,
                           -0.63030543232372782, -0.7216846872434084, -0.98517370003501559};
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(g[j], 1 + score[j - 1], 1e-14);
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 3; ++r) EXPECT_NEAR(h[r + 4 * (c - 1)], 1 + info[r - 1 + 3 * (c - 1)], 1e-14);
    }
}

TEST(LogisticNewtonStep, NmlfAtZeroAndTheThreshold)
{
    // Responses 1, 0, 0.5, 2 with thr = 0.5: 0.5 counts as 0.
    Floats x{0, 1, 2, 3, 4, 0, 1, 0, 0.5f, 2};
    Doubles b(3, 0.0), g(3, 0.0), h(6, 0.0);
    kova_dll::nmlf(2, 4, x.data(), b.data(), g.data(), h.data(), 0.5f);
    EXPECT_EQ(g[2], 0.0);          // (2 ones - 2 zeros) / 2
    EXPECT_EQ(h[2 + 3 * 1], -1.0);  // -n / 4
    EXPECT_EQ(g[1], 0.5 * (1 + 4) - 0.5 * (2 + 3));
}

// Solves the 3 x 3 system h d = g (stride 4) by Cramer's rule.
Doubles solve3(const Doubles& h, const Doubles& g)
{
    auto m = [&](int r, int c) { return h[r + 4 * (c - 1)]; };
    auto det = [&](int replaced) {
        auto e = [&](int r, int c) { return c == replaced ? g[r] : m(r, c); };
        return e(1, 1) * (e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3)) - e(1, 2) * (e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3)) +
               e(1, 3) * (e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2));
    };
    const double d = det(0);
    return {0, det(1) / d, det(2) / d, det(3) / d};
}

TEST(LogisticNewtonStep, NewtonStepsReachTheMaximumLikelihood)
{
    Floats x = kLogistic;
    Doubles b(4, 0.0);
    for (int step = 0; step < 50; ++step) {
        Doubles g(4, 0.0), h(12, 0.0);
        kova_dll::nmlf(3, 5, x.data(), b.data(), g.data(), h.data(), 0.5f);
        const Doubles d = solve3(h, g);
        for (int j = 1; j <= 3; ++j) b[j] -= d[j];
    }
    // coef(glm(out ~ a1 + a2, family = binomial)) gives the intercept, then
    // a1 and a2; here the intercept is b(3)
    EXPECT_NEAR(b[1], -0.26100000191519201, 1e-8);
    EXPECT_NEAR(b[2], -0.046851833363369004, 1e-8);
    EXPECT_NEAR(b[3], 0.60297963341569183, 1e-8);
}

}  // namespace
