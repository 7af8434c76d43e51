#include "kovasexi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(MetsMett, ChiSquareWithAndWithoutCorrectionAgainstR)
{
    // m <- matrix(c(a,c,b,d),2): yates = chisq.test(m)$statistic,
    // plain = chisq.test(m, correct=FALSE)$statistic
    struct Case {
        float a, b, c, d;
        double yates, plain;
    };
    const Case cases[] = {
        {10, 20, 30, 40, 0.446428571428571, 0.793650793650794},
        {12, 5, 3, 15, 8.2948665577342, 10.3799019607843},
        {3, 1, 1, 3, 0.5, 2},
        {25, 10, 5, 40, 28.0414814814815, 30.5608465608466},
        // |ad - bc| below the correction N/2: the corrected statistic is 0.
        {10, 10, 10, 10, 0, 0},
        {10, 11, 10, 10, 0, 0.0232426303854876},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " / " << k.c << " " << k.d);
        double den = -1, chi2 = -1;
        kovasexi::mets(k.a, k.b, k.c, k.d, den, chi2);
        EXPECT_NEAR(chi2, k.yates, 1e-12 * (1 + k.yates));
        EXPECT_EQ(den, (k.a + k.c) * (k.b + k.d) * (k.c + k.d) * (k.a + k.b));
        kovasexi::mett(k.a, k.b, k.c, k.d, chi2);
        EXPECT_NEAR(chi2, k.plain, 1e-12 * (1 + k.plain));
    }

    // An empty margin: den = 0 and chi2 = 0.
    double den = -1, chi2 = -1;
    kovasexi::mets(0, 0, 3, 4, den, chi2);
    EXPECT_EQ(den, 0);
    EXPECT_EQ(chi2, 0);
}

TEST(Metu, OddsRatioWithWoolfInterval)
{
    // R: or <- a*d/(b*c); se <- sqrt(1/a+1/b+1/c+1/d); exp(log(or) + c(-1,1)*1.96*se)
    float zero = 0, odds, hi, lo;
    kovasexi::metu(12, 5, 3, 15, zero, odds, hi, lo);
    EXPECT_EQ(zero, 0);  // no empty cell: left as the caller set it
    EXPECT_NEAR(odds, 12.0, 1e-5);
    EXPECT_NEAR(lo, 2.37427629261179, 1e-5);
    EXPECT_NEAR(hi, 60.6500601670056, 1e-4);

    // An empty cell: 0.5 added to every cell (a = 0.5, b = 5.5, c = 3.5, d = 7.5).
    kovasexi::metu(0, 5, 3, 7, zero, odds, hi, lo);
    EXPECT_EQ(zero, 1);
    EXPECT_NEAR(odds, 0.194805194805195, 1e-7);
    EXPECT_NEAR(lo, 0.00825706218615334, 1e-8);
    EXPECT_NEAR(hi, 4.59595229726239, 1e-5);
}

TEST(Metv, RelativeRiskWithInterval)
{
    // R: rr <- (d/(b+d))/(c/(a+c)); se <- sqrt(1/d - 1/(b+d) + 1/c - 1/(a+c));
    // rr * exp(c(-1,1)*1.96*se)
    float rr, lo, hi;
    kovasexi::metv(10, 20, 30, 40, rr, lo, hi);
    EXPECT_NEAR(rr, 0.888888888888889, 1e-6);
    EXPECT_NEAR(lo, 0.690169577144302, 1e-6);
    EXPECT_NEAR(hi, 1.14482510234571, 1e-6);

    // Equal cells: rr = 1 with an interval symmetric on the log scale.
    kovasexi::metv(7, 7, 7, 7, rr, lo, hi);
    EXPECT_FLOAT_EQ(rr, 1);
    EXPECT_NEAR(std::log(lo), -std::log(hi), 1e-6);
}

TEST(TableHelpers, CountBelowTwoMeanAndMargins)
{
    // 2 x 3 table by columns, stride 3: rows (1, 2, 5) and (0, 4, 6).
    const std::vector<float> t = {-9, 1, 0, -9, 2, 4, -9, 5, 6};
    float cnt = -1;
    kovasexi::mcat(2, 3, t.data(), cnt);
    EXPECT_EQ(cnt, 2);  // 1 and 0; the 2 is not below 2

    double mean = 0, ss = 10;
    std::vector<double> w1(9, 7), w2(9, 7), w3(3, 7), w4(4, 7);
    kovasexi::mcas(2, 3, mean, ss, t.data(), w1.data(), w2.data(), w3.data(), w4.data());
    EXPECT_DOUBLE_EQ(mean, 3);
    EXPECT_DOUBLE_EQ(ss, 10 + 28);  // 4 + 1 + 4 + 9 + 1 + 9 added
    for (int i : {1, 2, 4, 5, 7, 8}) EXPECT_EQ(w1[i] + w2[i], 0);
    EXPECT_EQ(w1[3], 7);  // element 0 of column 2 untouched
    EXPECT_EQ(w3, (std::vector<double>{7, 0, 0}));
    EXPECT_EQ(w4, (std::vector<double>{7, 0, 0, 0}));

    std::vector<double> row = {0, 8, 20}, col = {0, 1, 12, 22};
    kovasexi::mcau(2, 3, t.data(), row.data(), col.data());
    EXPECT_EQ(row, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(col, (std::vector<double>{0, 1, 2, 2}));
}
