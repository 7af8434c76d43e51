// Normal probability plots: scores from the routines' own nine-coefficient
// polynomial, and 1 - r^2 against R's cor over the same scores.
#include "kovatevi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

struct Plot {
    std::vector<float> w;
    float lo = -1, hi = -1, zlo = -1, zhi = -1, m = -1, q = -1;
};

Plot plot(std::vector<float> x)  // x(1..n), element 0 unused
{
    const int16_t n = static_cast<int16_t>(x.size());
    x.insert(x.begin(), 0);
    Plot p;
    p.w.assign(2 * (n + 1), -5);
    kovatevi::norm(n, x.data(), p.w.data(), p.lo, p.hi, p.zlo, p.zhi, p.m, p.q);
    return p;
}

struct Check {
    float q1 = -1, q2 = -1, q3 = -1;
    int16_t stage = -1;
};

Check check(std::vector<float> x)
{
    const int16_t n = static_cast<int16_t>(x.size());
    x.insert(x.begin(), 0);
    std::vector<float> w(2 * (n + 1));
    Check c;
    kovatevi::nor1(n, x.data(), w.data(), c.q1, c.q2, c.q3, c.stage);
    return c;
}

}  // namespace

TEST(NormalPlot, SortedValuesScoresAndMeasure)
{
    // Missing codes are left out; 10 values remain (column stride 13).
    const Plot p = plot({12.5f, 3.25f, -99, 7.75f, 9.5f, 4.0f, 15.0f, -999, 6.5f, 8.25f, 11.0f, 5.5f});
    EXPECT_EQ(p.m, 10);
    const float sorted[10] = {3.25f, 4.0f, 5.5f, 6.5f, 7.75f, 8.25f, 9.5f, 11.0f, 12.5f, 15.0f};
    // The normal scores at k / 11: qnorm((1:10) / 11).
    const double scores[10] = {-1.33517773611893653, -0.90845786853738508, -0.60458534658323715,
                               -0.34875569551704472, -0.11418529432142835, 0.11418529432142821,
                               0.34875569551704472,  0.60458534658323715,  0.90845786853738542,
                               1.33517773611893653};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(p.w[k], sorted[k - 1]) << k;
        EXPECT_NEAR(p.w[13 + k], scores[k - 1], 1e-7) << k;
    }
    EXPECT_EQ(p.lo, 3.25f);
    EXPECT_EQ(p.hi, 15.0f);
    EXPECT_EQ(p.zlo, p.w[14]);
    EXPECT_EQ(p.zhi, p.w[23]);
    EXPECT_NEAR(p.q, 0.015483020434434835, 1e-7);  // 1 - cor(sort(x), qnorm((1:10) / 11))^2
}

// The sorted values against the exchange sort they came from, bit for bit
// (zeros of both signs keep the exchanges' order).
TEST(NormalPlot, SortedAsTheExchangeSortLeavesThem)
{
    std::mt19937 gen(171);
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + static_cast<int>(gen() % 200);
        std::vector<float> x(n);
        for (float& v : x) {
            const unsigned k = gen() % 8;
            v = k == 0 ? -0.0f : k == 1 ? 0.0f : k == 2 ? -999.0f : static_cast<float>(gen() % 9) - 4.0f;
        }
        std::vector<float> old;
        for (float v : x)
            if (v != -999.0f) old.push_back(v);
        for (size_t i = 0; i + 1 < old.size(); ++i)
            for (size_t j = i + 1; j < old.size(); ++j)
                if (old[j] < old[i]) std::swap(old[i], old[j]);
        const Plot p = plot(x);
        ASSERT_EQ(p.m, static_cast<float>(old.size()));
        for (size_t k = 0; k < old.size(); ++k)
            ASSERT_EQ(std::signbit(p.w[k + 1]), std::signbit(old[k])) << "round " << round << " place " << k + 1;
        ASSERT_TRUE(std::equal(old.begin(), old.end(), p.w.begin() + 1)) << "round " << round;
    }
}

TEST(NormalPlot, Scores)
{
    // Two values: the quantiles at 1/3 and 2/3.
    Plot p = plot({5, 1});
    EXPECT_NEAR(p.w[4], -0.43072729929545744, 1e-6);  // qnorm(1/3)
    EXPECT_NEAR(p.w[5], 0.43072729929545744, 1e-6);

    // 19 values: the 10th score is 0, the others symmetric around it.
    std::vector<float> x(19);
    for (int i = 0; i < 19; ++i) x[i] = static_cast<float>(i * i);
    p = plot(x);
    EXPECT_EQ(p.w[20 + 10], 0);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(p.w[20 + k], -p.w[20 + 20 - k]) << k;

    // 39 values: the scores at 1/40 and 2/40, qnorm(c(1, 2) / 40), to the
    // single they are held in (a polynomial gave -1.9599639 and -1.6448536
    // here, and 3.0900598 for qnorm(0.001), 1.7e-4 off).
    x.assign(39, 1);
    p = plot(x);
    EXPECT_FLOAT_EQ(p.w[40 + 1], -1.9599639845400538f);
    EXPECT_FLOAT_EQ(p.w[40 + 2], -1.6448536269514726f);
    x.assign(999, 1);
    p = plot(x);
    EXPECT_FLOAT_EQ(p.w[1000 + 1], -3.0902323061678132f);  // qnorm(1 / 1000)
}

TEST(NormalPlot, OnALineAndWithoutValues)
{
    // Values on a normal quantile line lie on a straight line.
    std::vector<float> x = {-1.33517778f, -0.908457875f, -0.60458535f, -0.348755687f, -0.114185296f,
                            0.114185296f, 0.348755687f,  0.60458535f,  0.908457875f,  1.33517778f};
    for (float& v : x) v = 10 + 2 * v;
    EXPECT_NEAR(plot(x).q, 0, 1e-6);

    // Only missing codes: m = 0 and nothing else is written.
    const Plot p = plot({-99, -999, -999});
    EXPECT_EQ(p.m, 0);
    EXPECT_EQ(p.lo, -1);
    EXPECT_EQ(p.hi, -1);
    EXPECT_EQ(p.zlo, -1);
    EXPECT_EQ(p.zhi, -1);
    EXPECT_EQ(p.q, -1);
    for (float v : p.w) EXPECT_EQ(v, -5);
}

TEST(NormalityCheck, Stages)
{
    const struct {
        std::vector<float> x;
        int16_t stage;
        double q1, q2, q3;  // 1 - cor(u(sort(x)), z)^2 in R, or 1 when not reached
    } cases[] = {
        {{12.5f, 3.25f, 7.75f, 9.5f, 4.0f, 15.0f, 6.5f, 8.25f, 11.0f, 5.5f},
         3,
         0.015483020871472242,
         0.0041851883357049147,
         0.017907976608458442},
        // Least value 0: square roots, no logarithms.
        {{0, 1, 4, 2, 9, 3, 25}, 2, 0.29918386081681214, 0.083458406267195584, 1},
        // A negative value: neither.
        {{-1, 1, 4, 2, 9, 3, 25}, 1, -1, 1, 1},
        // One valid value, or no spread: nothing.
        {{4, -99, -999}, 0, 1, 1, 1},
        {{2.5f, 2.5f, 2.5f, 2.5f, 2.5f}, 0, 1, 1, 1},
        // 100 equal values whose sums rounding keeps apart.
        {std::vector<float>(100, 0.1f), 0, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const Check r = check(c.x);
        EXPECT_EQ(r.stage, c.stage) << c.x.size();
        if (c.q1 >= 0) {
            EXPECT_NEAR(r.q1, c.q1, 1e-6) << c.x.size();
        }
        EXPECT_NEAR(r.q2, c.q2, 1e-6) << c.x.size();
        EXPECT_NEAR(r.q3, c.q3, 1e-6) << c.x.size();
    }
}
