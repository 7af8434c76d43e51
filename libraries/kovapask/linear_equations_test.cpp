/*
 * Checks the matrix inverse, the linear solver and the two parameter-step routines against
 * solutions worked out in R and against small systems solvable by hand. Matrices are filled by
 * columns with stride rows + 1, and slot 0 of each vector is padding, because the routines index
 * from 1. Results come back in arrays the caller supplies. The status flag is raised on failure
 * and never cleared, so it has to start at 0 for its final value to tell the two outcomes apart.
 */
#include "kovapask.h"

#include "test_fixtures/column_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

using Matrix = kova::test::ColumnMatrix;

const double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(KovapaskInvm, InvertsWithRowExchanges)
{
    struct Case {
        const char* name;
        std::initializer_list<double> a, inverse;  // by columns
    };
    // The first matrix keeps its diagonal pivots, 4 and then 2.5. The second needs an exchange
    // twice: column 1 takes the 4 of row 3, and column 2 then takes 1 over 0.75. An exchange that
    // moved rows of a but not of b would show up here.
    const Case cases[] = {
        // A <- matrix(c(4,2,0.5, 1,3,-1, 2,0,5), 3, 3); solve(A)
        {"non-symmetric",
         {4, 2, 0.5, 1, 3, -1, 2, 0, 5},
         {0.34883720930232559, -0.23255813953488375, -0.081395348837209294, -0.16279069767441862,
          0.44186046511627908, 0.10465116279069768, -0.13953488372093023, 0.093023255813953487,
          0.23255813953488372}},
        // Z <- matrix(c(0,1,4, 1,0,-3, 2,3,8), 3, 3); solve(Z)
        {"zero first diagonal", {0, 1, 4, 1, 0, -3, 2, 3, 8}, {-4.5, -2, 1.5, 7, 4, -2, -1.5, -1, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix a(3, 3, 4, c.a), b(3, 3, 4), inverse(3, 3, 4, c.inverse);
        int16_t sing = 0;
        kovapask::invm(3, b.data(), a.data(), sing);
        EXPECT_EQ(sing, 0);
        for (int j = 1; j <= 3; ++j)
            for (int i = 1; i <= 3; ++i) {
                EXPECT_NEAR(b(i, j), inverse(i, j), 1e-14) << i << "," << j;
                EXPECT_NEAR(a(i, j), i == j ? 1 : 0, 1e-14);  // a ends as the identity
            }
    }
}

TEST(KovapaskInvm, FailuresSetSingWithoutInfinities)
{
    struct Case {
        const char* name;
        std::initializer_list<double> a;
    };
    // Equal columns leave a second pivot of 1 - 1 = 0. In the overflow case the entry 1e300
    // divided by the pivot 1e-10 would be 1e310, beyond the range of a double.
    const Case cases[] = {
        {"equal columns", {1, 2, 1, 2}},
        // The second pivot is 1e-12 of its row's and column's scale.
        {"nearly equal columns", {1, 1, 1, 1 + 1e-12}},
        {"nan", {1, kNan, 0, 1}},
        {"overflow", {1e-10, 0, 1e300, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix a(2, 2, 3, c.a), b(2, 2, 3);
        int16_t sing = 0;
        kovapask::invm(2, b.data(), a.data(), sing);
        EXPECT_EQ(sing, 1);
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= 2; ++i) EXPECT_TRUE(std::isfinite(b(i, j)));
    }
}

TEST(KovapaskInvm, LeavesSingAloneOnSuccess)
{
    Matrix a(2, 2, 3, {2, 0, 0, 4}), b(2, 2, 3);
    // The flag goes in as 1 and stays 1 although the inverse is right, so a caller that reuses one
    // flag must zero it before each call.
    int16_t sing = 1;
    kovapask::invm(2, b.data(), a.data(), sing);
    EXPECT_EQ(sing, 1);
    EXPECT_EQ(b(1, 1), 0.5);
    EXPECT_EQ(b(2, 2), 0.25);
}

TEST(KovapaskLequ, SolvesWithTheCallersLeadingDimension)
{
    // A <- matrix(c(4,2,0.5, 1,3,-1, 2,0,5), 3, 3); solve(A, c(1,-2,3)),
    // the system held in the first three rows of a matrix with five rows.
    Matrix a(5, 3, 6, {4, 2, 0.5, 99, 99, 1, 3, -1, 99, 99, 2, 0, 5, 99, 99});
    // The 99s in rows 4 and 5 exceed the coefficients of the system, so a pivot search running
    // past row n would pick one of them and spoil the solution.
    std::vector<double> y = {0, 1, -2, 3};
    int16_t sing = 0;
    kovapask::lequ(5, 3, a.data(), y.data(), sing);
    EXPECT_EQ(sing, 0);
    const double x[] = {0.25581395348837210, -0.83720930232558144, 0.40697674418604651};
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(y[i], x[i - 1], 1e-14);
    EXPECT_EQ(a(4, 1), 99);  // rows beyond n are not touched
}

TEST(KovapaskLequ, SmallPivotsPassZeroPivotsFail)
{
    Matrix small(2, 2, 3, {1e-11, 0, 0, 1});
    std::vector<double> y = {0, 1e-11, 3};
    int16_t sing = 0;
    kovapask::lequ(2, 2, small.data(), y.data(), sing);
    EXPECT_EQ(sing, 0);
    // lequ rejects a pivot only when it is exactly zero. It multiplies by the rounded reciprocal
    // of 1e-11, so the quotient is compared to within a few units in the last place.
    EXPECT_DOUBLE_EQ(y[1], 1);
    EXPECT_EQ(y[2], 3);

    struct Case {
        const char* name;
        std::initializer_list<double> a;
    };
    // The zero pivot ends the elimination early, with the right-hand side half reduced but finite:
    // (1, 1e10 - 1). The other two run to the end and are caught in the solution: the nan spreads
    // to both unknowns, and 1e10 / 1e-300 overflows. Those two get (1e10, 2) back.
    const Case failures[] = {{"equal columns", {1, 2, 1, 2}}, {"nan", {1, kNan, 0, 1}}, {"overflow", {1e-300, 0, 0, 1}}};
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        Matrix a(2, 2, 3, c.a);
        std::vector<double> rhs = {0, 1e10, 2};
        int16_t flag = 0;
        kovapask::lequ(2, 2, a.data(), rhs.data(), flag);
        EXPECT_EQ(flag, 1);
        EXPECT_TRUE(std::isfinite(rhs[1]) && std::isfinite(rhs[2]));
    }
}

TEST(KovapaskMpvv, NewtonStepAndRelativeChange)
{
    // S <- matrix(c(4,2,0.6, 2,3,0.4, 0.6,0.4,2), 3, 3); x <- solve(S, c(1,-2,3))
    // p <- c(1, 2, 0.5) - x; sum(abs(x / p))
    Matrix h(3, 3, 4, {4, 2, 0.6, 2, 3, 0.4, 0.6, 0.4, 2}), w(3, 3, 4);
    // The elimination destroys the work matrix w, so this copy shows that h itself came through
    // unchanged.
    const Matrix h_given = h;
    std::vector<double> g = {0, 1, -2, 3}, x(4, 0), p = {0, 1, 2, 0.5};
    // mpvv starts its sum from zero, so the -1 must not show in the result. The terms divide by
    // the new parameters: about 2.123 + 0.399 + 1.471 = 3.993.
    double crit = -1;
    kovapask::mpvv(3, x.data(), g.data(), w.data(), h.data(), p.data(), crit);
    const double step[] = {0.67979002624671914, -1.32808398950131235, 1.56167979002624668};
    const double after[] = {0.32020997375328086, 3.32808398950131235, -1.06167979002624668};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(x[i], step[i - 1], 1e-14);
        EXPECT_NEAR(p[i], after[i - 1], 1e-14);
    }
    EXPECT_NEAR(crit, 3.9929562397686009, 1e-13);
    EXPECT_EQ(h.v, h_given.v);
    EXPECT_EQ(g[2], -2);
}

TEST(KovapaskMpvv, ZeroGradientAndSingularSystem)
{
    Matrix h(2, 2, 3, {2, 1, 1, 2}), w(2, 2, 3);
    std::vector<double> g = {0, 0, 0}, x(3, 9), p = {0, 1.5, -2};
    double crit = -1;
    kovapask::mpvv(2, x.data(), g.data(), w.data(), h.data(), p.data(), crit);
    EXPECT_EQ(crit, 0);
    EXPECT_EQ(p[1], 1.5);
    EXPECT_EQ(p[2], -2);

    // A singular system yields no step: p stays, and crit is too large for
    // any convergence test to pass.
    Matrix singular(2, 2, 3, {1, 2, 1, 2});
    // The rows now ask for x1 + x2 = 1 and 2 x1 + 2 x2 = 1, which contradict each other. The
    // second pivot is 0 against a remaining 0.5, so x turns infinite, and that is how mpvv
    // recognises a system without a step.
    g = {0, 1, 1};
    kovapask::mpvv(2, x.data(), g.data(), w.data(), singular.data(), p.data(), crit);
    EXPECT_EQ(p[1], 1.5);
    EXPECT_EQ(p[2], -2);
    EXPECT_EQ(x[1], 0);
    EXPECT_GE(crit, 1e30);
}

TEST(KovapaskRele, StepsAndAccumulatesRelativeChange)
{
    // p = (1, 0.5) - (0.5, 0.5) = (0.5, 0): |0.5 / 0.5| + |0.5 / 1e-16|.
    std::vector<double> p = {0, 1, 0.5}, s = {0, 0.5, 0.5};
    // Unlike mpvv, rele adds to crit, so the 2 must survive in the total; a caller has to zero
    // crit before the first block of parameters.
    double crit = 2;
    kovapask::rele(2, crit, p.data(), s.data());
    EXPECT_EQ(p[1], 0.5);
    EXPECT_EQ(p[2], 0);
    EXPECT_DOUBLE_EQ(crit, 2 + 1 + 0.5e16);
}

}  // namespace
