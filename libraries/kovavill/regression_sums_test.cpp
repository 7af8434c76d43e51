// Group split, quadratic regression sums, residuals and the logistic
// log-likelihood (kovavill), through the binder. Expected values from R.
#include "kovavill.h"

#include "test_arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using kova_test::one_based;
using Floats = std::vector<float>;

// Four rows, two columns (stride 5); g = (0, 1, -999, 2) with thr = 0.
struct SplitCase {
    Floats g = one_based({0, 1, -999, 2});
    Floats X{0, 1, 2, 3, 4, 0, 10, 20, 30, 40};
};

TEST(GroupSplit, SimlSplitsByThresholdAndDropsMissingGroups)
{
    SplitCase s;
    Floats A(6, -1.0f), B(6, -1.0f);  // two rows each (stride 3), two columns
    int16_t na = 0, nb = 0;
    kovavill::siml(4, 2, 2, 2, 0.0f, s.g.data(), s.X.data(), A.data(), B.data(), na, nb);
    EXPECT_EQ(na, 1);
    EXPECT_EQ(nb, 2);
    EXPECT_EQ(A, (Floats{-1, 1, -1, -1, 10, -1}));
    EXPECT_EQ(B, (Floats{-1, 2, 4, -1, 20, 40}));
}

TEST(GroupSplit, SimkAppendsTheGroupIndicator)
{
    SplitCase s;
    Floats A(9, -1.0f), B(9, -1.0f);  // two rows (stride 3), three columns
    int16_t na = 0, nb = 0;
    kovavill::simk(4, 2, 2, 2, 0.0f, s.g.data(), s.X.data(), A.data(), B.data(), na, nb);
    EXPECT_EQ(na, 1);
    EXPECT_EQ(nb, 2);
    EXPECT_EQ(A, (Floats{-1, 1, -1, -1, 10, -1, -1, 0, -1}));
    EXPECT_EQ(B, (Floats{-1, 2, 4, -1, 20, 40, -1, 1, 1}));
}

TEST(GroupSplit, AFullTableTakesNoMoreRows)
{
    // B's column length is 1: the second row above thr is not placed, and
    // nothing is written past B's columns.
    SplitCase s;
    Floats A(6, -1.0f), B(4 + 2, -1.0f);  // B: one row (stride 2), two columns, then two guards
    int16_t na = 0, nb = 0;
    kovavill::siml(4, 2, 2, 1, 0.0f, s.g.data(), s.X.data(), A.data(), B.data(), na, nb);
    EXPECT_EQ(na, 1);
    EXPECT_EQ(nb, 1);
    EXPECT_EQ(B, (Floats{-1, 2, -1, 20, -1, -1}));
}

TEST(RegressionSums, SimmCentredQuadraticSums)
{
    struct Case {
        Floats x, y;
        double mq, mx, my, Sqq, Sxq, Syy, Sqy, Sxy, Sxx;
    } cases[] = {
        // x = (1, 2, 3), y = 2x: the sums worked by hand
        {{1, 2, 3}, {2, 4, 6}, 14.0 / 3, 2, 4, 98.0 - 3 * (14.0 / 3) * (14.0 / 3), 36.0 - 28, 8, 72.0 - 56, 4, 2},
        // x <- c(1, 2.5, 3, 4.5, 6); y <- c(2, 3.5, 3, 5.25, 8); q <- x^2;
        // mean(q), mean(x), mean(y), then sum((a - mean(a)) * (b - mean(b)))
        // for (q, q), (x, q), (y, y), (q, y), (x, y), (x, x)
        {{1, 2.5f, 3, 4.5f, 6}, {2, 3.5f, 3, 5.25f, 8}, 14.5, 3.4, 4.35, 775.875, 104.25, 22.2, 129.8125, 17.425,
         14.7},
    };
    for (const Case& c : cases) {
        auto x = one_based(c.x), y = one_based(c.y);
        double mq = 0, mx = 0, my = 0, Sqq = 0, Sxq = 0, Syy = 0, Sqy = 0, Sxy = 0, Sxx = 99;
        kovavill::simm(static_cast<int16_t>(c.x.size()), mq, mx, my, Sqq, Sxq, Syy, Sqy, Sxy, Sxx, x.data(),
                       y.data());
        EXPECT_NEAR(mq, c.mq, 1e-12);
        EXPECT_NEAR(mx, c.mx, 1e-12);
        EXPECT_NEAR(my, c.my, 1e-12);
        EXPECT_NEAR(Sqq, c.Sqq, 1e-10);
        EXPECT_NEAR(Sxq, c.Sxq, 1e-11);
        EXPECT_NEAR(Syy, c.Syy, 1e-11);
        EXPECT_NEAR(Sqy, c.Sqy, 1e-11);
        EXPECT_NEAR(Sxy, c.Sxy, 1e-11);
        EXPECT_NEAR(Sxx, c.Sxx, 1e-11);
    }
    // No values: the means and Sxx are 0, the accumulated sums untouched.
    double mq = 9, mx = 9, my = 9, Sqq = 1, Sxq = 2, Syy = 3, Sqy = 4, Sxy = 5, Sxx = 9;
    Floats none(1, 0.0f);
    kovavill::simm(0, mq, mx, my, Sqq, Sxq, Syy, Sqy, Sxy, Sxx, none.data(), none.data());
    EXPECT_EQ(mq + mx + my + Sxx, 0.0);
    EXPECT_EQ(Sqq, 1.0);
    EXPECT_EQ(Sxy, 5.0);
}

TEST(RegressionSums, DuwrResidualsAndDurbinWatsonSums)
{
    // Columns x1, y, x2 with roles 11, 12, 11 (stride 7).
    // x1 <- 1:6; yy <- c(3.5, 4.25, 7, 8.5, 9.25, 12.5); x2 <- c(0.5, -1, 2, 0, 1.5, 3)
    Floats X{0, 1, 2, 3, 4, 5, 6, 0, 3.5f, 4.25f, 7, 8.5f, 9.25f, 12.5f, 0, 0.5f, -1, 2, 0, 1.5f, 3};
    auto role = one_based({11, 12, 11});
    // coef(lm(yy ~ x1 + x2))
    std::vector<double> b{0, 1.5766423357664232, 0.35097323600973246};
    Floats y(7, 0), yh(7, 0), e(7, 0);
    double sse = 5, dwn = 5, se = 5;
    kovavill::duwr(6, 3, 1.6307785888077855, X.data(), y.data(), yh.data(), e.data(), b.data(), role.data(), sse,
                   dwn, se);
    const double fit[] = {3.3829075425790749, 4.4330900243309008, 7.0626520681265212,
                          7.9373479318734788, 10.040450121654501, 12.143552311435522};
    const double res[] = {0.11709245742092494, -0.18309002433090071, -0.062652068126520882,
                          0.56265206812652124, -0.79045012165450135, 0.35644768856447684};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(y[i], X[7 + i]);
        EXPECT_NEAR(yh[i], fit[i - 1], 1e-6);
        EXPECT_NEAR(e[i], res[i - 1], 2e-6);
    }
    EXPECT_NEAR(sse, 1.119601581508517, 1e-5);   // deviance(f)
    EXPECT_NEAR(dwn, 3.6418802095358225, 1e-5);  // sum(diff(resid(f))^2)
    EXPECT_NEAR(se, 0, 1e-5);                    // sum(resid(f))

    // Residuals (1, 0, 2): only the dependent column, constant 0.
    Floats Y{0, 1, 0, 2};
    auto dep = one_based({12});
    kovavill::duwr(3, 1, 0, Y.data(), y.data(), yh.data(), e.data(), b.data(), dep.data(), sse, dwn, se);
    EXPECT_EQ(sse, 5.0);
    EXPECT_EQ(se, 3.0);
    EXPECT_EQ(dwn, 5.0);
}

TEST(RegressionSums, MlraLogisticLogLikelihood)
{
    // Predictors in columns 1 and 2, the outcome in column 3 (stride 6);
    // b[3] (the outcome column's index) is the constant.
    // a1 <- c(0.5, 1.5, -1, 2, 0); a2 <- c(1, 0, 2, -0.5, 1.25); out <- c(1, 0, 1, 1, 0)
    Floats X{0, 0.5f, 1.5f, -1, 2, 0, 0, 1, 0, 2, -0.5f, 1.25f, 0, 1, 0, 1, 1, 0};
    std::vector<double> b{0, 0.4, -0.7, 0.2};
    double ll = -1;
    kovavill::mlra(5, 2, 3, 0.5f, b.data(), X.data(), ll);
    // sum(dbinom(out, 1, plogis(0.2 + 0.4*a1 - 0.7*a2), log = TRUE))
    EXPECT_NEAR(ll, -1 - 4.4514160555363711, 1e-13);

    std::vector<double> zero(4, 0.0);
    ll = 0;
    kovavill::mlra(5, 2, 3, 0.5f, zero.data(), X.data(), ll);
    EXPECT_NEAR(ll, -5 * std::log(2.0), 1e-13);

    // A linear predictor of 800 against the outcome: ln(1 - p) = -800, finite.
    Floats far{0, 1, 0, 0};
    std::vector<double> steep{0, 800, 0};
    ll = 0;
    kovavill::mlra(1, 1, 2, 0.5f, steep.data(), far.data(), ll);
    EXPECT_DOUBLE_EQ(ll, -800.0);
}

}  // namespace
