// Newton iteration routines of the Weibull regression (kovasexi), through
// the binder. Expected values from R: survreg(dist = "weibull") with its
// parameters converted (kappa = 1 / scale, b = -coef / scale), and the
// log-likelihood differentiated by deriv().
#include "kovasexi.h"

#include "test_arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using kova_test::one_based;
using Doubles = std::vector<double>;

// Element (r, c) of a matrix of column length n.
double& at(Doubles& A, int n, int r, int c)
{
    return A[r + (n + 1) * (c - 1)];
}

TEST(WeibullRegression, Ben1InvertsWithDeterminant)
{
    // A <- matrix(c(4, 2, -1, 3, 1, 5, 0.5, -2, 2), 3): solve(A), det(A)
    Doubles A{0, 4, 2, -1, 0, 3, 1, 5, 0, 0.5, -2, 2};
    Doubles B(12, 0.0);
    double det = 0;
    int16_t sing = 9;
    kovasexi::ben1(3, 3, A.data(), B.data(), det, sing);
    const double inverse[] = {0.25263157894736843, -0.042105263157894743, 0.23157894736842108,
                              -0.07368421052631581, 0.17894736842105266,  -0.48421052631578954,
                              -0.1368421052631579,  0.18947368421052632,  -0.042105263157894736};
    EXPECT_EQ(sing, 0);
    EXPECT_NEAR(det, 47.5, 1e-12);
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 3; ++r) EXPECT_NEAR(at(B, 3, r, c), inverse[r - 1 + 3 * (c - 1)], 1e-14);
    }
}

TEST(WeibullRegression, Ben1PivotingAndSingularity)
{
    // Rows (0, 1) and (1, 0): one swap, det -1, the matrix is its own inverse.
    Doubles A{0, 0, 1, 0, 1, 0}, B(6, 0.0);
    double det = 0;
    int16_t sing = 9;
    kovasexi::ben1(2, 2, A.data(), B.data(), det, sing);
    EXPECT_EQ(sing, 0);
    EXPECT_EQ(det, -1.0);
    EXPECT_EQ(B, (Doubles{0, 0, 1, 0, 1, 0}));

    // The leading 2 x 2 part of a matrix of column length 3:
    // det(matrix(c(2, -2, 1, 3), 2)) = 8.
    Doubles L{0, 2, -2, 99, 0, 1, 3, 99};
    Doubles B2(6, 0.0);
    kovasexi::ben1(3, 2, L.data(), B2.data(), det, sing);
    EXPECT_EQ(sing, 0);
    EXPECT_NEAR(det, 8.0, 1e-14);
    EXPECT_NEAR(at(B2, 2, 1, 1), 0.375, 1e-15);  // solve(matrix(c(2, -2, 1, 3), 2))
    EXPECT_NEAR(at(B2, 2, 1, 2), -0.125, 1e-15);
    EXPECT_NEAR(at(B2, 2, 2, 1), 0.25, 1e-15);
    EXPECT_NEAR(at(B2, 2, 2, 2), 0.25, 1e-15);

    // A zero column: sing = 1 and det keeps the caller's value.
    Doubles Z{0, 1, 2, 0, 0, 0}, B3(6, 0.0);
    det = 123;
    kovasexi::ben1(2, 2, Z.data(), B3.data(), det, sing);
    EXPECT_EQ(sing, 1);
    EXPECT_EQ(det, 123.0);
}

// t <- c(5, 8, 12, 3, 20, 15, 9, 30, 7, 25); st <- c(1,1,0,1,0,1,1,1,1,0)
// x <- c(0.5, 1.25, -0.25, 2, -1, 0.75, 0, -1.5, 1, -0.75)
// Parameters: b[1] the coefficient of x, b[2] the intercept, b[3] kappa.
class WeibullData : public ::testing::Test {
protected:
    static constexpr int n = 10, k = 3;
    const float x[n] = {0.5f, 1.25f, -0.25f, 2, -1, 0.75f, 0, -1.5f, 1, -0.75f};
    const float t[n] = {5, 8, 12, 3, 20, 15, 9, 30, 7, 25};
    const float st[n] = {1, 1, 0, 1, 0, 1, 1, 1, 1, 0};
    std::vector<float> X = std::vector<float>((n + 1) * k, 0.0f);  // x, t, status
    Doubles Xd = Doubles((n + 1) * (k - 1), 0.0);                  // x, t
    Doubles lnt = Doubles(n + 1, 0.0);

    void SetUp() override
    {
        for (int i = 1; i <= n; ++i) {
            X[i] = x[i - 1];
            X[i + (n + 1)] = t[i - 1];
            X[i + 2 * (n + 1)] = st[i - 1];
            Xd[i] = x[i - 1];
            Xd[i + (n + 1)] = t[i - 1];
        }
        int16_t err = 9;
        kovasexi::tlco(n, X.data() + (n + 1), lnt.data(), err);
        ASSERT_EQ(err, 0);
    }
};

// e <- deriv(~ -exp(b0 + x*b1) * t^k + d*(b0 + x*b1 + log(k) + (k-1)*log(t)),
//            c("b1", "b0", "k"), hessian = TRUE) at b1 = 0.3, b0 = -2.5,
// k = 1.2, summed over the samples (d = st, then d = 1 for all).
TEST_F(WeibullData, DerivativesAndLogLikelihoodAtAPoint)
{
    struct Case {
        bool censored;
        double ll, g[3], H[9];
    } cases[] = {
        {true, -29.558077855289909,
         {7.1899418988964232, -10.54230356323518, -26.685542366938712},
         {-18.336574433447577, 3.1899418988964228, 17.78103270391907, 3.1899418988964228, -17.54230356323518,
          -47.558749752209991, 17.78103270391907, -47.558749752209991, -140.13670563078452}},
        {false, -35.371210235266005,
         {5.1899418988964232, -7.5423035632351798, -15.486027618728519},
         {-18.336574433447577, 3.1899418988964228, 17.78103270391907, 3.1899418988964228, -17.54230356323518,
          -47.558749752209991, 17.78103270391907, -47.558749752209991, -142.22003896411786}},
    };
    Doubles b{0, 0.3, -2.5, 1.2};
    for (const Case& c : cases) {
        // g and H accumulate onto what they hold.
        Doubles g{0, 1, 1, 1}, H(12, 1.0);
        double ll = 0;
        int16_t sing = 9;
        if (c.censored) {
            kovasexi::ben2(n, k, 1.0f, b.data(), g.data(), H.data(), lnt.data(), X.data(), sing);
            kovasexi::ben4(n, k, 1.0f, b.data(), lnt.data(), X.data(), ll);
        } else {
            kovasexi::be22(n, k, b.data(), g.data(), H.data(), lnt.data(), Xd.data(), sing);
            kovasexi::be44(n, k, b.data(), lnt.data(), Xd.data(), ll);
        }
        EXPECT_EQ(sing, 0);
        EXPECT_NEAR(ll, c.ll, 1e-12);
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(g[j], 1 + c.g[j - 1], 1e-12) << j;
        for (int col = 1; col <= 3; ++col) {
            for (int r = 1; r <= 3; ++r) {
                EXPECT_NEAR(at(H, 3, r, col), 1 + c.H[r - 1 + 3 * (col - 1)], 1e-11) << r << "," << col;
            }
        }
    }
}

TEST_F(WeibullData, NewtonIterationReachesTheMaximumLikelihood)
{
    Doubles b{0, 0, -2.5, 1};
    double ll = 0;
    int iterations = 0;
    for (; iterations < 100; ++iterations) {
        Doubles g(4, 0.0), H(12, 0.0), Hcopy(12, 0.0), Hinv(12, 0.0);
        int16_t sing = 9;
        kovasexi::ben2(n, k, 1.0f, b.data(), g.data(), H.data(), lnt.data(), X.data(), sing);
        ASSERT_EQ(sing, 0);
        Doubles old(4, 0.0);
        kovasexi::ben3(k, old.data(), b.data(), Hcopy.data(), H.data());
        double det = 0;
        kovasexi::ben1(k, k, Hcopy.data(), Hinv.data(), det, sing);
        ASSERT_EQ(sing, 0);
        double change = 0;
        for (int r = 1; r <= k; ++r) {
            double step = 0;
            for (int c = 1; c <= k; ++c) step += at(Hinv, k, r, c) * g[c];
            b[r] -= step;
            change += std::fabs(step);
        }
        if (change < 1e-13) break;
    }
    EXPECT_LT(iterations, 100);
    kovasexi::ben4(n, k, 1.0f, b.data(), lnt.data(), X.data(), ll);
    // survreg(Surv(t, st) ~ x, dist = "weibull"): -coef[2] / scale,
    // -coef[1] / scale, 1 / scale and loglik[2]
    EXPECT_NEAR(b[1], 1.9247406635001216, 1e-8);
    EXPECT_NEAR(b[2], -7.9980163642031368, 1e-8);
    EXPECT_NEAR(b[3], 2.8289663927966981, 1e-8);
    EXPECT_NEAR(ll, -20.500347813531793, 1e-10);
}

TEST_F(WeibullData, StatusThresholdAndSingularShape)
{
    // Statuses all below thr: every observation censored, ll = -sum(Lambda):
    // -sum(exp(-2.5 + 0.3 * x) * t^1.2)
    Doubles b{0, 0.3, -2.5, 1.2};
    double ll = 0;
    kovasexi::ben4(n, k, 2.0f, b.data(), lnt.data(), X.data(), ll);
    EXPECT_NEAR(ll, -17.54230356323518, 1e-12);

    // A shape below 1e-15 sets sing.
    Doubles g(4, 0.0), H(12, 0.0), flat{0, 0.3, -2.5, 0};
    int16_t sing = 0;
    kovasexi::ben2(n, k, 1.0f, flat.data(), g.data(), H.data(), lnt.data(), X.data(), sing);
    EXPECT_EQ(sing, 1);
}

TEST(WeibullRegression, Ben3CopiesAndBen9MeasuresChange)
{
    Doubles a(3, 0.0), b{0, 1.5, -2}, C(6, 0.0), D{0, 1, 2, 0, 3, 4};
    kovasexi::ben3(2, a.data(), b.data(), C.data(), D.data());
    EXPECT_EQ(a, (Doubles{0, 1.5, -2}));
    EXPECT_EQ(C, (Doubles{0, 1, 2, 0, 3, 4}));

    // new = old: crit = sum |old| / eps
    Doubles old{0, 2, -4}, next{0, 2, -4};
    double crit = 0;
    kovasexi::ben9(2, 1e-6, next.data(), old.data(), crit);
    EXPECT_NEAR(crit, 6e6, 1e-6);
    EXPECT_EQ(next, (Doubles{0, 0, 0}));
    // Changes 0.5 and -1 (above eps): |2 / 0.5| + |-4 / -1| = 8
    next = {0, 2.5, -5};
    kovasexi::ben9(2, 1e-6, next.data(), old.data(), crit);
    EXPECT_DOUBLE_EQ(crit, 8.0);
    EXPECT_EQ(next, (Doubles{0, 0.5, -1}));
}

TEST(WeibullRegression, TlcoStopsAtTheFirstValueNotPositive)
{
    auto x = one_based({2, 0, 3});
    Doubles lnx{7, 7, 7, 7};
    int16_t err = 0;
    kovasexi::tlco(3, x.data(), lnx.data(), err);
    EXPECT_EQ(err, 1);
    EXPECT_DOUBLE_EQ(lnx[1], std::log(2.0));
    EXPECT_EQ(lnx[2], 7.0);
    EXPECT_EQ(lnx[3], 7.0);

    auto missing = one_based({-99});
    kovasexi::tlco(1, missing.data(), lnx.data(), err);
    EXPECT_EQ(err, 1);
}

}  // namespace
