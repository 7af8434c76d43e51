#include "kovatevi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stratum tables (column stride 5) from the counts a, b, c, d of each stratum.
std::vector<float> strata(std::initializer_list<std::initializer_list<float>> tables)
{
    std::vector<float> t;
    for (auto s : tables) {
        t.push_back(-1);  // element 0 of the column
        t.insert(t.end(), s);
    }
    return t;
}

}  // namespace

TEST(Mmhh, ChiSquareOddsRatioAndVarianceAgainstR)
{
    // x <- array(c(a1,b1,c1,d1, a2,b2,c2,d2, ...), c(2,2,k)); r <- mantelhaen.test(x):
    // chi = r$statistic, or = r$estimate, var = (log(r$conf.int[2] / r$estimate) / qnorm(0.975))^2
    struct Case {
        std::vector<float> t;
        double chi, odds, var;
    };
    const Case cases[] = {
        {strata({{12, 8, 20, 30}, {5, 9, 14, 25}, {3, 2, 18, 11}}), 0.718214678101516, 1.48061682553758,
         0.142997133913682},
        {strata({{20, 10, 15, 25}, {8, 12, 9, 4}}), 0.756863144055594, 1.49800159872102, 0.15139301673647},
        // Deviations +1 and -1 cancel: mantelhaen.test gives 0.
        {strata({{6, 4, 4, 6}, {4, 6, 6, 4}}), 0, 1, 0.384615384615385},
    };
    for (const Case& k : cases) {
        float chi = -1, odds = -1, var = -1;
        kovatevi::mmhh(static_cast<int16_t>(k.t.size() / 5), k.t.data(), chi, odds, var);
        EXPECT_NEAR(chi, k.chi, 1e-6 * (1 + k.chi));
        EXPECT_NEAR(odds, k.odds, 1e-6 * k.odds);
        EXPECT_NEAR(var, k.var, 1e-6 * k.var);
    }
}

TEST(Mmhh, SingleStratumAndDeviationBelowTheCorrection)
{
    // One stratum 10 5 5 10: chi = (2.5 - 0.5)^2 / (15^4 / (900 x 29)) = 2.0622,
    // or = 4, var = Woolf's 1/10 + 1/5 + 1/5 + 1/10 = 0.6.
    auto t = strata({{10, 5, 5, 10}});
    float chi, odds, var;
    kovatevi::mmhh(1, t.data(), chi, odds, var);
    EXPECT_NEAR(chi, 2.0622, 5e-5);
    EXPECT_FLOAT_EQ(odds, 4);
    EXPECT_FLOAT_EQ(var, 0.6f);

    // Summed deviation 0.2 (d - E = 5 - 8 x 12 / 20): below the
    // correction 0.5, so the corrected chi-square is 0, never positive.
    t = strata({{5, 3, 7, 5}});
    kovatevi::mmhh(1, t.data(), chi, odds, var);
    EXPECT_EQ(chi, 0);
}

TEST(Mmh12, CountObservationsIntoTheirStratum)
{
    // Cut points cut(0..2) = -100, 10, 20: stratum 2 takes 10 < z <= 20.
    const float cut[] = {-100, 10, 20};
    const float x[] = {0, 5, 1, 5, 1, -99, 5, 5, 1};
    const float z[] = {0, 15, 15, 20, 12, 15, -999, 10, 25};
    std::vector<float> t = strata({{0, 0, 0, 0}, {1, 1, 1, 1}});
    float* column2 = t.data() + 5;
    // Exposed when x > 2: samples 1 and 3 (z = 15, 20) are exposed, 2 and 4 are
    // not; 5 and 6 have a missing value; 7 (z = 10) and 8 (z = 25) lie outside.
    kovatevi::mmh2(8, 2, 2.0f, x, z, cut, column2);
    EXPECT_EQ(t, strata({{0, 0, 0, 0}, {3, 1, 3, 1}}));
    kovatevi::mmh1(8, 2, 2.0f, x, z, cut, column2);
    EXPECT_EQ(t, strata({{0, 0, 0, 0}, {3, 3, 3, 3}}));
}
