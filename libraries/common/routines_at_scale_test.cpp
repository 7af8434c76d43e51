// The routines that the correlation and regression programs build on, on
// singles far from 0 (offsets 1e5 and 1e6) and in small units (1e-6,
// 1e-7): means, standard deviations, ranges, correlations, sums of products,
// the check of usable variables, the correlation matrix, the inverse of a
// matrix of sums of products and the regression coefficients from it, all
// against R on the same singles (the fixture's columns x1, x2, x3, x4, y).
#include "kova_dll/kova_dll.h"
#include "kovapask/kovapask.h"
#include "kovasexi/kovasexi.h"
#include "kovatevi/kovatevi.h"
#include "kovavill/kovavill.h"
#include "scale_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using kova_test::Column;
using kova_test::kScaleFixture;

const Column& column(int j) { return kScaleFixture[static_cast<size_t>(j - 1)]; }

// cov(X) and cor(X) of the fixture, X = cbind(x1, x2, x3, x4, y).
constexpr double kCov[5][5] = {
    {2.6936647727272725e+02, -2.2911399147727273e+01, 2.0975495441565395e-07, -6.2613638443761743e-07,
     6.1300213068181813e+02},
    {-2.2911399147727273e+01, 5.0843063354492188e+01, 9.2308131675146079e-06, -1.4080255612962264e-07,
     -1.6310028631036931e+02},
    {2.0975495441565395e-07, 9.2308131675146079e-06, 6.4323554404713277e-12, -7.5425841446771157e-14,
     -1.7493648325483946e-06},
    {-6.2613638443761743e-07, -1.4080255612962264e-07, -7.5425841446771157e-14, 1.4242424618364164e-14,
     -1.1593750450587172e-06},
    {6.1300213068181813e+02, -1.6310028631036931e+02, -1.7493648325483946e-06, -1.1593750450587172e-06,
     1.7223921342329545e+03}};
constexpr double kCor[5][5] = {
    {1, -0.19577804315849567, 0.0050391285435322578, -0.31967244520921895, 0.89996204513420708},
    {-0.19577804315849567, 1, 0.5104334050422068, -0.16546369544867734, -0.55115385824170016},
    {0.0050391285435322578, 0.5104334050422068, 1, -0.24919721346315785, -0.016619936400751722},
    {-0.31967244520921895, -0.16546369544867734, -0.24919721346315785, 1, -0.23408089358273176},
    {0.89996204513420708, -0.55115385824170016, -0.016619936400751722, -0.23408089358273176, 1}};
// colMeans(X)
constexpr double kMeans[5] = {1.0000206250000000e+06, 1.0001019335937500e+05, 5.0306906681877690e-06,
                              2.8333333782863218e-07, 1.0000308281250000e+06};

double sd_of(int j) { return std::sqrt(kCov[j - 1][j - 1]); }

TEST(RoutinesAtScale, MeanAndStandardDeviationOfEveryColumn)
{
    for (int j = 1; j <= 5; ++j) {
        Column x = column(j);
        double mean = 0, sd = 0;
        float min = 0, max = 0, cnt = 0;
        kova_dll::mean(12, x.data(), mean, sd, min, max, cnt);
        EXPECT_NEAR(mean, kMeans[j - 1], 1e-15 * std::fabs(kMeans[j - 1])) << j;
        EXPECT_NEAR(sd, sd_of(j), 1e-12 * sd_of(j)) << j;
    }
}

// Ranges start from the data: values all above 999999 or all below
// -999999 give their own smallest and largest value.
TEST(RoutinesAtScale, RangesBeyondSixNines)
{
    Column big = column(1);  // min(x1) = 1000003.5, max(x1) = 1000049.5
    Column low{0, -1500000.0f, -2000000.0f, -1250000.0f};
    double mean = 0, sd = 0;
    float min = 0, max = 0, cnt = 0, nmiss = 0;
    kova_dll::mean(12, big.data(), mean, sd, min, max, cnt);
    EXPECT_EQ(min, 1000003.5f);
    EXPECT_EQ(max, 1000049.5f);
    kova_dll::defo(3, low.data(), min, max, nmiss, 0);
    EXPECT_EQ(min, -2000000.0f);
    EXPECT_EQ(max, -1250000.0f);
    kovasexi::defo(12, 3, big.data(), low.data(), min, max);
    EXPECT_EQ(min, -2000000.0f);
    EXPECT_EQ(max, 1000049.5f);
    int16_t width = 0, dec = 0, count = 0;
    kova_dll::spec(12, big.data(), width, dec, mean, min, max, count);
    EXPECT_EQ(min, 1000003.5f);
    EXPECT_EQ(max, 1000049.5f);
    // With no value the outcomes for no data stay: 999999 and -999999.
    Column none{0, -999.0f, -99.0f};
    kova_dll::defo(2, none.data(), min, max, nmiss, 0);
    EXPECT_EQ(min, 999999.0f);
    EXPECT_EQ(max, -999999.0f);
}

TEST(RoutinesAtScale, CorrelationsAndCrossProductsOfEveryPair)
{
    for (int j = 1; j <= 5; ++j)
        for (int l = j + 1; l <= 5; ++l) {
            Column x = column(j), y = column(l);
            double r = 0, cov = 0, sp = 0;
            int16_t nmiss = 0;
            kova_dll::corr(12, x.data(), y.data(), r, nmiss);
            EXPECT_NEAR(r, kCor[j - 1][l - 1], 1e-12) << j << l;
            kova_dll::vari(12, x.data(), y.data(), cov, sp);
            EXPECT_NEAR(cov, kCov[j - 1][l - 1], 1e-12 * sd_of(j) * sd_of(l)) << j << l;
            EXPECT_NEAR(sp, 11 * kCov[j - 1][l - 1], 1e-11 * sd_of(j) * sd_of(l)) << j << l;
        }
}

// A variable in units of 1e-6 or 1e-7 (ties included) or far from 0 has
// spread; a constant one, in any unit, has none.
TEST(RoutinesAtScale, UsableVariablesJudgedAtTheirOwnScale)
{
    // Columns 13 apart (stride n + 1), each with its unused element 0.
    std::vector<float> X;
    for (int j = 1; j <= 5; ++j) X.insert(X.end(), column(j).begin(), column(j).end());
    for (float v : {1e-6f, 2.5e-7f, 1000017.0f}) {
        X.push_back(0);
        X.insert(X.end(), 12, v);
    }
    std::vector<float> bad(9, 9.0f);
    kovatevi::sikc(12, 8, X.data(), bad.data());
    const std::vector<float> expected{9, 0, 0, 0, 0, 0, 1, 1, 1};
    EXPECT_EQ(bad, expected);
}

TEST(RoutinesAtScale, CorrelationMatrixOfAllColumns)
{
    std::vector<float> X;
    for (int j = 1; j <= 5; ++j) X.insert(X.end(), column(j).begin(), column(j).end());
    std::vector<double> mean(6), sd(6), var(6), R(36);
    std::vector<float> max(6), min(6);
    int16_t err = 0;
    kovavill::shok(12, 5, X.data(), mean.data(), max.data(), min.data(), sd.data(), var.data(), R.data(), err);
    ASSERT_EQ(err, 0);
    for (int j = 1; j <= 5; ++j) {
        EXPECT_NEAR(sd[static_cast<size_t>(j)], sd_of(j), 1e-12 * sd_of(j));
        for (int l = 1; l <= 5; ++l) EXPECT_NEAR(R[static_cast<size_t>(j + 6 * (l - 1))], kCor[j - 1][l - 1], 1e-12);
    }
}

// The regression of y on x1, x2, x3 from the corrected sums of products:
// b = S^-1 s, b0 = mean(y) - sum of b mean(x). The inverse of S, whose
// entries run from 1e-10 to 3e3, is not refused as singular.
TEST(RoutinesAtScale, RegressionFromSumsOfProductsMeetsLm)
{
    std::vector<double> S(16), B(16), s(4);
    for (int j = 1; j <= 3; ++j) {
        for (int l = 1; l <= 3; ++l) {
            Column x = column(j), y = column(l);
            double cov = 0, sp = 0;
            kova_dll::vari(12, x.data(), y.data(), cov, sp);
            S[static_cast<size_t>(j + 4 * (l - 1))] = sp;
        }
        Column x = column(j), y = column(5);
        double cov = 0;
        kova_dll::vari(12, x.data(), y.data(), cov, s[static_cast<size_t>(j)]);
    }
    int16_t sing = 0;
    kovapask::invm(3, B.data(), S.data(), sing);
    ASSERT_EQ(sing, 0);
    double b[4] = {kMeans[4], 0, 0, 0};
    for (int j = 1; j <= 3; ++j) {
        for (int l = 1; l <= 3; ++l) b[j] += B[static_cast<size_t>(j + 4 * (l - 1))] * s[static_cast<size_t>(l)];
        b[0] -= b[j] * kMeans[j - 1];
    }
    // coef(lm(y ~ x1 + x2 + x3))
    const double lm[4] = {-7.1238080628939334e+05, 2.0151082624543979e+00, -3.0272748773898264e+00,
                          4.0066450405408102e+06};
    for (int j = 0; j <= 3; ++j) EXPECT_NEAR(b[j], lm[j], 1e-9 * std::fabs(lm[j])) << j;
}

// A pivot is judged at the scale of its row and column: a regular matrix of
// sums of products in small units is inverted, one that is exactly singular
// in any unit is refused (invm, and the Weibull fit's ben1).
TEST(RoutinesAtScale, SingularOnlyWhenSingularInAnyUnits)
{
    struct Case {
        double a11, a12, a22;
        int16_t singular;
    };
    for (const double unit : {1.0, 1e-12, 1e-14, 1e12}) {
        for (const Case c : {Case{4, 2, 3, 0}, Case{1, 2, 4, 1}, Case{2, 0, 0, 1}}) {
            SCOPED_TRACE(testing::Message() << unit << " " << c.a11 << " " << c.a12 << " " << c.a22);
            std::vector<double> a{0, c.a11 * unit, c.a12 * unit, 0, c.a12 * unit, c.a22 * unit};
            std::vector<double> b(6), a2 = a, b2(6);
            int16_t sing = 0;
            kovapask::invm(2, b.data(), a.data(), sing);
            EXPECT_EQ(sing, c.singular);
            double det = 0;
            int16_t sing2 = 0;
            kovasexi::ben1(2, 2, a2.data(), b2.data(), det, sing2);
            EXPECT_EQ(sing2, c.singular);
            if (c.singular) continue;
            // The inverse of [[4, 2], [2, 3]] / unit is [[3, -2], [-2, 4]] / (8 unit).
            EXPECT_NEAR(b[1] * unit, 3.0 / 8, 1e-14);
            EXPECT_NEAR(b[2] * unit, -2.0 / 8, 1e-14);
            EXPECT_NEAR(b2[5] * unit, 4.0 / 8, 1e-14);
        }
    }
}

// The quadratic regression's sums on x2 (offset 1e5) and q = x2^2 (1e10):
// x <- x2; q <- x^2; d <- function(a) a - mean(a)
TEST(RoutinesAtScale, QuadraticRegressionSums)
{
    Column x = column(2), y = column(5);
    double mq = 0, mx = 0, my = 0, Sqq = 0, Sxq = 0, Syy = 0, Sqy = 0, Sxy = 0, Sxx = 0;
    kovavill::simm(12, mq, mx, my, Sqq, Sxq, Syy, Sqy, Sxy, Sxx, x.data(), y.data());
    EXPECT_NEAR(mq, 1.0002038822385717e+10, 1e-5);          // mean(q)
    EXPECT_NEAR(mx, 1.0001019335937500e+05, 1e-10);         // mean(x)
    EXPECT_NEAR(Sxx, 5.5927369689941406e+02, 1e-9);         // sum(d(x)^2)
    EXPECT_NEAR(Sqq, 2.2375559420629715e+13, 1e-12 * 2.24e13);  // sum(d(q)^2)
    EXPECT_NEAR(Sxq, 1.1186626760642183e+08, 1e-12 * 1.12e8);   // sum(d(q) * d(x))
    EXPECT_NEAR(Syy, 1.8946313476562500e+04, 1e-8);             // sum(d(y)^2)
    EXPECT_NEAR(Sqy, -3.5885875716082668e+08, 1e-11 * 3.59e8);  // sum(d(q) * d(y))
    EXPECT_NEAR(Sxy, -1.7941031494140625e+03, 1e-9);            // sum(d(x) * d(y))
}

}  // namespace

namespace {

// The eigen-analyses stop at the matrix's own scale: a covariance matrix
// in small units is rotated as the same matrix in units of 1. The
// eigenvalues of [[2, 1], [1, 2]] are 3 and 1 (eigen(matrix(c(2, 1, 1, 2), 2))).
TEST(RoutinesAtScale, EigenAnalysesAtAnyScale)
{
    for (const double unit : {1.0, 1e-12, 1e-20, 1e8}) {
        SCOPED_TRACE(unit);
        std::vector<double> a{0, 2 * unit, unit, unit, 2 * unit}, v(5), lam(3);
        float npos = 0;
        int16_t err = 0;
        kova_dll::comp(2, a.data(), v.data(), lam.data(), npos, err);
        ASSERT_EQ(err, 0);
        EXPECT_NEAR(lam[1], 3 * unit, 1e-12 * unit);
        EXPECT_NEAR(lam[2], unit, 1e-12 * unit);
        std::vector<double> A{0, 2 * unit, unit, 0, unit, 2 * unit}, ev(3), V(6);
        kovavill::shop(2, ev.data(), A.data(), V.data(), err);
        ASSERT_EQ(err, 0);
        EXPECT_NEAR(ev[1], 3 * unit, 1e-12 * unit);
        EXPECT_NEAR(ev[2], unit, 1e-12 * unit);
    }
}

}  // namespace
