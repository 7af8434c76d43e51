// Correlations, intervals, Spearman's coefficient and the polynomial
// regression sums (kovasexi), through the binder. Expected values from R.
#include "kovasexi.h"

#include "test_arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using kova_test::one_based;
using Doubles = std::vector<double>;

// Element (i, j) of a 6 x 6 moment matrix (column length 6).
double& at(Doubles& S, int i, int j)
{
    return S[i + 7 * (j - 1)];
}

TEST(CorrelationRoutines, LogiIsPearsonAboutTheGivenMeans)
{
    auto a = one_based({1.5f, 2.25f, 3, 4.75f, 5, 6.5f});
    auto b = one_based({2, 2.5f, 4.25f, 4, 6.75f, 7});
    float r = 9;
    kovasexi::logi(6, 23.0, 26.5, r, a.data(), b.data());
    EXPECT_NEAR(r, 0.91113686298837493, 1e-6);  // cor(a, b)

    auto constant = one_based({3, 3, 3, 3, 3, 3});
    kovasexi::logi(6, 18.0, 26.5, r, constant.data(), b.data());
    EXPECT_EQ(r, 0.0f);
}

TEST(CorrelationRoutines, KuknFisherInterval)
{
    struct Case {
        float r, n;
        double hi, lo;
    } cases[] = {
        {0.0f, 28, 0.37308312910762215, -0.37308312910762215},  // tanh(0.392)
        // tanh(atanh(0.5) + c(1, -1) * 1.96 / sqrt(17))
        {0.5f, 20, 0.77176423872565636, 0.073801886958182503},
        // tanh(atanh(-0.8) + c(1, -1) * 1.96 / sqrt(7))
        {-0.8f, 10, -0.34327643957059772, -0.95073969430055716},
    };
    for (const Case& c : cases) {
        float hi = 0, lo = 0;
        kovasexi::kukn(c.r, c.n, hi, lo);
        EXPECT_NEAR(hi, c.hi, 2e-7) << c.r;
        EXPECT_NEAR(lo, c.lo, 2e-7) << c.r;
    }
}

TEST(CorrelationRoutines, KukrSpearmanWithAndWithoutTies)
{
    double rs = 0;
    // u <- c(1,2,2,3,4,5,5,5,6,7); v <- c(3,1,2,2,5,4,7,6,6,8): midranks give
    // tx = 30, ty = 12, d2 = 25; cor(u, v, method = "spearman")
    kovasexi::kukr(10, 30, 12, 25, rs);
    EXPECT_NEAR(rs, 0.84523769662958181, 1e-14);
    // No ties: 1 - 6 d2 / (n^3 - n) with d2 = 10, n = 7
    kovasexi::kukr(7, 0, 0, 10, rs);
    EXPECT_NEAR(rs, 0.8214285714285714, 1e-14);
    // Every rank tied in x: the product under the root is 0.
    rs = 5;
    kovasexi::kukr(4, 60, 0, 3, rs);
    EXPECT_EQ(rs, 0.0);
}

TEST(CorrelationRoutines, LogdRemovesTheTrendInSinglePrecision)
{
    auto x = one_based({1, 2, 4});
    auto y = one_based({10, 10, 10});
    kovasexi::logd(3, 2.0f, 0.1, x.data(), y.data());
    // (x - m) b rounded to single: -0.1f, 0, 0.2f
    EXPECT_EQ(y[1], 10.0f - (-0.1f));
    EXPECT_EQ(y[2], 10.0f);
    EXPECT_EQ(y[3], 10.0f - 0.2f);
}

// The polynomial model of y on x, x^2, ..., x^5 for eight complete pairs;
// x <- 1:8; y <- c(2.25,3.75,8.25,15.75,26,38.5,52.25,68);
// M <- cbind(x, x^2, x^3, x^4, x^5, y).
class PolynomialRegression : public ::testing::Test {
protected:
    static constexpr int kRows = 8;
    static constexpr long kStride = kRows + 1;
    Doubles P = Doubles(kStride * 6, -1.0);  // the polynomial matrix
    Doubles mean = Doubles(7, -1.0);
    float m = -1;

    double* column(int c) { return P.data() + kStride * (c - 1); }

    void SetUp() override
    {
        // Pairs with a missing code (-999 in x, -99 in y) are dropped.
        auto x = one_based({1, 2, -999, 3, 4, 5, 6, 7, 8, 9});
        auto y = one_based({2.25f, 3.75f, 5, 8.25f, 15.75f, 26, 38.5f, 52.25f, 68, -99});
        kovasexi::tako(10, x.data(), y.data(), column(1), column(2), column(3), column(4), column(5), column(6),
                       mean.data(), m);
    }
};

TEST_F(PolynomialRegression, TakoCompactsPowersAndMeans)
{
    EXPECT_EQ(m, 8.0f);
    EXPECT_EQ(P[3], 3.0);                        // x of the third complete pair
    EXPECT_EQ(P[kStride * 4 + 8], 32768.0);      // 8^5
    EXPECT_EQ(P[kStride * 5 + 3], 8.25);         // its y
    const double means[] = {4.5, 25.5, 162, 1096.5, 7722, 26.84375};  // colMeans(M)
    for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(mean[i], means[i - 1]) << i;

    auto none = one_based({-999, -99});
    Doubles col(3, 0.0), mom(7, 5.0);
    float count = 9;
    kovasexi::tako(2, none.data(), none.data(), col.data(), col.data(), col.data(), col.data(), col.data(),
                   col.data(), mom.data(), count);
    EXPECT_EQ(count, 0.0f);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(mom[i], 0.0);
}

TEST_F(PolynomialRegression, LogcAndLogfMomentsCorrelationsAndT)
{
    Doubles S(49, 0.0), sd(7, 0.0), R(49, 0.0);
    kovasexi::logc(kRows, P.data(), mean.data(), S.data(), sd.data());
    // crossprod(scale(M, scale = FALSE)), upper triangle by columns
    const double upper[] = {42,        378,      3570,      2940,     28728,    237012,    22302,
                            223278,    1876392,  15066114,  168972,   1722168,  14676900,  119147112,
                            950523252, 401.875,  3815.625,  30777.25, 239415.375, 1846971.25, 4082.8671875};
    int n = 0;
    for (int j = 1; j <= 6; ++j) {
        for (int i = 1; i <= j; ++i, ++n) {
            EXPECT_NEAR(at(S, i, j), upper[n], 1e-12 * upper[n]) << i << "," << j;
            EXPECT_EQ(at(S, j, i), at(S, i, j));
        }
    }
    // apply(M, 2, sd)
    const double sds[] = {2.4494897427831779, 22.583179581272429, 184.00776381135972,
                          1467.0725953408032, 11652.855272421433, 24.150915946842026};
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(sd[i], sds[i - 1], 1e-12 * sds[i - 1]);

    kovasexi::logf(kRows, R.data(), S.data(), sd.data());
    // R <- cor(M); R[lower.tri(R)] and (R * sqrt(6 / (1 - R^2)))[lower.tri(R)]
    const double r[] = {0.97618706018395296, 0.93183177950362728, 0.88658124863665522, 0.84568519319429147,
                        0.97047358423343233, 0.98761145045559529, 0.96274484225840462, 0.93488896715200087,
                        0.99942210564504996, 0.99297377917310214, 0.97783999176115366, 0.98937747426448475,
                        0.99563813526906231, 0.96531440228083754, 0.93755366576945287};
    const double t[] = {11.022703842524351, 6.2898097773903716, 4.6947663077352626, 3.8815191944762462,
                        9.8552732422629514, 15.416499235573054, 8.7209079029518453, 6.4517917876760045,
                        72.019168939280348, 20.554253842516719, 11.440970992820395, 16.671134274751402,
                        26.139673225611048, 9.0563625717501157, 6.6022416602996881};
    n = 0;
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(at(R, i, i), 1.0);
        for (int j = i + 1; j <= 6; ++j, ++n) {
            EXPECT_NEAR(at(R, j, i), r[n], 1e-12) << j << "," << i;
            EXPECT_NEAR(at(R, i, j), t[n], 1e-9 * t[n]) << i << "," << j;
        }
    }
}

TEST(CorrelationRoutines, OneCompletePairHasNoSpreadAndNoCorrelation)
{
    // A single row: every deviation is 0, so S = 0, sd = 0 (not 0 / 0) and
    // logf gives the identity.
    Doubles P(2 * 6, 0.0), mean{0, 2, 4, 8, 16, 32, 5};
    for (int c = 1; c <= 6; ++c) P[1 + 2 * (c - 1)] = mean[c];
    Doubles S(49, 7.0), sd(7, 7.0), R(49, 7.0);
    kovasexi::logc(1, P.data(), mean.data(), S.data(), sd.data());
    kovasexi::logf(1, R.data(), S.data(), sd.data());
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(sd[i], 0.0) << i;
        for (int j = 1; j <= 6; ++j) {
            EXPECT_EQ(at(S, i, j), 0.0) << i << "," << j;
            EXPECT_EQ(at(R, i, j), i == j ? 1.0 : 0.0) << i << "," << j;
        }
    }
}

TEST(CorrelationRoutines, LogfClampsPerfectCorrelationAndZeroesConstants)
{
    // Five rows: r = S / (sd sd (m - 1)) with unit sds, so S = 4 r.
    Doubles S(49, 0.0), R(49, 7.0), sd{0, 1, 1, 1, 0, 1, 1};
    at(S, 2, 1) = 4;     // r = 1
    at(S, 3, 1) = -4;    // r = -1
    at(S, 6, 3) = 2;     // r = 0.5: t = 0.5 sqrt(3 / 0.75) = 1
    at(S, 4, 1) = 3;     // column 4 is constant (sd 0)
    kovasexi::logf(5, R.data(), S.data(), sd.data());
    EXPECT_EQ(at(R, 2, 1), 1.0);
    EXPECT_EQ(at(R, 1, 2), 99.999);
    EXPECT_EQ(at(R, 1, 3), -99.999);
    EXPECT_NEAR(at(R, 3, 6), 1.0, 1e-15);
    for (int j = 1; j <= 6; ++j) {
        if (j == 4) continue;
        EXPECT_EQ(at(R, 4, j), 0.0);
        EXPECT_EQ(at(R, j, 4), 0.0);
    }
    EXPECT_EQ(at(R, 4, 4), 1.0);
}

TEST_F(PolynomialRegression, LoggFitsTheSelectedTermsAndAccumulates)
{
    // lm(y ~ x + I(x^3)): terms x and x^3 selected
    auto sel = one_based({11, 0, 11, 0, 0});
    Doubles b{-3.2436974789915882, 3.6341963255890568, 0.08477508650519032};
    Doubles obs(9, 0.0), pred(9, 0.0), res(9, 0.0);
    double ss = 1, dw = 2;  // accumulated onto the caller's values
    kovasexi::logg(kRows, sel.data(), b.data(), P.data(), obs.data(), pred.data(), res.data(), ss, dw);
    const double resid[] = {1.774726066897345,   -0.9528958642280404, -1.6978188334157216, -0.96869335969682135,
                            0.47583003789751088, 1.6271008403361367,  0.976468528587907,   -1.234717416378317};
    for (int i = 1; i <= kRows; ++i) {
        EXPECT_NEAR(res[i], resid[i - 1], 1e-12) << i;
        EXPECT_EQ(obs[i], P[kStride * 5 + i]);
        EXPECT_NEAR(pred[i] + res[i], obs[i], 1e-12);
    }
    EXPECT_NEAR(ss, 1 + 13.230508012028347, 1e-11);  // deviance(fit)
    EXPECT_NEAR(dw, 2 + 17.251193580657546, 1e-11);  // sum(diff(resid(fit))^2)
}

TEST(CorrelationRoutines, LogeCopiesAndInvqStandardisesFromColumnTwo)
{
    Doubles src{0, 1.5, -2.5, 4}, dst{9, 9, 9, 9, 9};
    kovasexi::loge(3, src.data(), dst.data());
    EXPECT_EQ(dst, (Doubles{9, 1.5, -2.5, 4, 9}));

    // Two rows, three columns (stride 3).
    std::vector<float> X{0, 1, 2, 0, 10, 20, 0, 5, 7};
    Doubles mean{0, 100, 15, 6}, sd{0, 100, 5, 2};
    kovasexi::invq(2, 3, X.data(), mean.data(), sd.data());
    EXPECT_EQ(X, (std::vector<float>{0, 1, 2, 0, -1, 1, 0, -0.5f, 0.5f}));
}

}  // namespace
