#include "kova_dll.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdint>
#include <vector>

namespace {

// Element (i, j) of an r x c matrix of singles with column stride r + 1.
std::vector<float> table(int r, int c, std::initializer_list<float> by_rows)
{
    std::vector<float> t((r + 1) * c, -1.0f);
    auto v = by_rows.begin();
    for (int i = 1; i <= r; ++i)
        for (int j = 1; j <= c; ++j) t[i + (r + 1) * (j - 1)] = *v++;
    return t;
}

}  // namespace

TEST(Caau, ChiSquareOfRByCTablesAgainstR)
{
    struct Case {
        int r, c;
        std::initializer_list<float> cells;  // by rows
        double chi;
    };
    const Case cases[] = {
        // chisq.test(matrix(c(10,20,20,10),2), correct=FALSE)$statistic
        {2, 2, {10, 20, 20, 10}, 6.66666666666667},
        // chisq.test(matrix(c(12,7,3, 5,9,14),3), correct=FALSE)$statistic
        {3, 2, {12, 5, 7, 9, 3, 14}, 9.66923701298701},
        // chisq.test(matrix(c(20,15,8,30, 11,14,25,9, 4,6,10,12),4), correct=FALSE)$statistic
        {4, 3, {20, 11, 4, 15, 14, 6, 8, 25, 10, 30, 9, 12}, 23.102675017772},
    };
    for (const Case& k : cases) {
        auto t = table(k.r, k.c, k.cells);
        std::vector<float> rsum(k.r + 1, 0.0f), csum(k.c + 1, 0.0f);
        double chi = -1;
        int16_t err = -1;
        kova_dll::caau(k.r, k.c, t.data(), rsum.data(), csum.data(), chi, err);
        EXPECT_EQ(err, 0);
        EXPECT_NEAR(chi, k.chi, 1e-9 * k.chi) << k.r << "x" << k.c;
    }

    // Totals of the 3 x 2 table: rowSums 17 16 17, colSums 22 28.
    auto t = table(3, 2, {12, 5, 7, 9, 3, 14});
    std::vector<float> rsum(4, 0.0f), csum(3, 0.0f);
    double chi;
    int16_t err;
    kova_dll::caau(3, 2, t.data(), rsum.data(), csum.data(), chi, err);
    EXPECT_EQ(rsum, (std::vector<float>{0, 17, 16, 17}));
    EXPECT_EQ(csum, (std::vector<float>{0, 22, 28}));
}

TEST(Caau, EmptyRowOrColumnIsAnError)
{
    for (auto cells : {std::initializer_list<float>{0, 0, 0, 3, 4, 5}, {0, 1, 2, 0, 4, 5}}) {
        auto t = table(2, 3, cells);
        std::vector<float> rsum(3, 0.0f), csum(4, 0.0f);
        double chi = 7;
        int16_t err = 0;
        kova_dll::caau(2, 3, t.data(), rsum.data(), csum.data(), chi, err);
        EXPECT_EQ(err, 1);
        EXPECT_EQ(chi, 0);
        EXPECT_EQ(rsum, (std::vector<float>{0, 0, 0}));  // nothing added
    }
}

TEST(Mcne, ExactTwoSidedSignTestAgainstR)
{
    struct Case {
        float b, c;
        double p;
    };
    const Case cases[] = {
        {5, 5, 1},                                // binom.test(5, 10)$p.value
        {0, 5, 0.0625},                           // binom.test(0, 5)$p.value
        {5, 0, 0.0625},                           // binom.test(5, 5)$p.value
        {3, 12, 0.03515625},                      // binom.test(3, 15)$p.value
        {30, 12, 0.00791589733489674},            // binom.test(12, 42)$p.value
        {150, 210, 1.83400741709649e-03},         // binom.test(150, 360)$p.value
        {40, 41, 1},                              // binom.test(40, 81)$p.value
        {1, 2, 1},                                // binom.test(1, 3)$p.value: twice a tail of exactly 1/2
        {1, 3000, 4.9406564584124654e-324},       // binom.test(1, 3001)$p.value, far in the tail
        {0, 0, 1},                                // no discordant pair: nothing against even odds
    };
    for (const Case& k : cases) {
        double p = -1;
        kova_dll::mcne(k.b, k.c, p);
        EXPECT_NEAR(p, k.p, 1e-11 * k.p + 5e-324) << k.b << " : " << k.c;
        EXPECT_LE(p, 1) << k.b << " : " << k.c;
    }
    // A count that is not a finite number has no binomial tail: the p is not
    // a number (a NaN count once ran the tail sum 2^31 steps).
    for (float bad : {NAN, INFINITY}) {
        double p = -1;
        kova_dll::mcne(bad, 4, p);
        EXPECT_TRUE(std::isnan(p)) << bad;
        kova_dll::mcne(4, bad, p);
        EXPECT_TRUE(std::isnan(p)) << bad;
    }
}

TEST(Fish, OneAndTwoSidedProbabilitiesAgainstR)
{
    // m <- matrix(c(a,c,b,d),2); p1 = fisher.test(m, alternative="greater")
    // when a > (a+b)(a+c)/N, else "less"; p2 = fisher.test(m)$p.value
    struct Case {
        int16_t a, b, c, d;
        double p1, p2;
    };
    const Case cases[] = {
        {3, 1, 1, 3, 0.242857142857143, 0.485714285714286},
        {2, 2, 2, 2, 0.757142857142857, 1},  // a at its expected value: lower tail
        {7, 2, 3, 9, 0.0241724220052393, 0.0299731228523798},
        {12, 3, 5, 20, 0.000287800240964576, 0.000299989421674335},
        {0, 10, 10, 0, 5.41254411223451e-06, 1.0825088224469e-05},
        {60, 1, 1, 60, 9.71061396119313e-33, 1.94212279223864e-32},
        {0, 0, 0, 0, 1, 1},
        {5, 0, 0, 0, 1, 1},
        // Tables as likely as the observed one by symmetry, reached by
        // different products: all of them belong to the two-sided sum.
        {1, 3, 3, 1, 0.242857142857143, 0.485714285714286},
        {0, 4, 2, 2, 0.214285714285714, 0.428571428571429},
        {3, 2, 0, 5, 0.0833333333333333, 0.166666666666667},
        {0, 5, 4, 1, 0.0238095238095238, 0.0476190476190476},
        // Large tables whose least likely first cell underflows a double.
        {300, 212, 212, 300, 2.51464395414576e-08, 5.02928790829152e-08},
        {520, 520, 520, 520, 0.517488469239099, 1},
        {1000, 980, 1010, 1015, 0.357138993663223, 0.704521932295604},
    };
    for (const Case& k : cases) {
        std::vector<double> w(std::min(k.a + k.b, k.a + k.c) + 1, -1);
        double p1 = -1, p2 = -1;
        kova_dll::fish(k.a, k.b, k.c, k.d, w.data(), p1, p2);
        SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " / " << k.c << " " << k.d);
        EXPECT_NEAR(p1, k.p1, 1e-9 * k.p1);
        EXPECT_NEAR(p2, k.p2, 1e-9 * k.p2);
    }
}

TEST(Fish, WorkArrayHoldsTheHypergeometricProbabilities)
{
    // dhyper(0:9, 9, 12, 10)
    const double expected[] = {1.87119382165822e-04, 5.61358146497465e-03, 5.05222331847718e-02,
                               1.88616337223149e-01, 3.30078590140510e-01, 2.82924505834723e-01,
                               1.17885210764468e-01, 2.24543258598986e-02, 1.68407443949240e-03,
                               3.40217058483312e-05};
    std::vector<double> w(11, -1);  // one more than the routine may use
    double p1, p2;
    kova_dll::fish(7, 2, 3, 9, w.data(), p1, p2);
    for (int x = 0; x <= 9; ++x) EXPECT_NEAR(w[x], expected[x], 1e-12 * expected[x]) << x;
    EXPECT_EQ(w[10], -1);
}
