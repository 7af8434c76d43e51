// Dose-response checks, complete rows, life tables and fitted-curve
// routines (kovasexi), through the binder. Expected values from R.
#include "kovasexi.h"

#include "test_arrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using kova_test::one_based;
using Floats = std::vector<float>;

// XY for ben6: x in 1..n, y in n + 2..2n + 1.
Floats pairs(const Floats& x, const Floats& y)
{
    Floats xy{0};
    xy.insert(xy.end(), x.begin(), x.end());
    xy.push_back(0);
    xy.insert(xy.end(), y.begin(), y.end());
    return xy;
}

TEST(DoseResponse, Ben6CompactsPairsAndGivesTheTrendT)
{
    Floats xy = pairs({1, 2, 3, 4}, {2, -999, 4, 6});
    int16_t m = 0, err = 9;
    float t = 0, sign = 9, ymin = 0;
    kovasexi::ben6(4, xy.data(), m, t, sign, err, ymin);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(ymin, 2.0f);
    EXPECT_EQ(sign, 1.0f);
    // r <- cor(c(1,3,4), c(2,4,6)); r * sqrt(1) / sqrt(1 - r^2)
    EXPECT_NEAR(t, 5.1961524227066169, 1e-5);
    EXPECT_EQ(xy[1], 1.0f);
    EXPECT_EQ(xy[2], 3.0f);
    EXPECT_EQ(xy[3], 4.0f);
    EXPECT_EQ(xy[6], 2.0f);
    EXPECT_EQ(xy[7], 4.0f);
    EXPECT_EQ(xy[8], 6.0f);

    // A falling trend: r <- cor(xx, yy); r * sqrt(3) / sqrt(1 - r^2) with
    // xx <- c(0.5, 1, 2, 4, 8); yy <- c(3, 2.5, 2, 1.25, 0.5)
    Floats fall = pairs({0.5f, 1, 2, 4, 8}, {3, 2.5f, 2, 1.25f, 0.5f});
    kovasexi::ben6(5, fall.data(), m, t, sign, err, ymin);
    EXPECT_EQ(sign, -1.0f);
    EXPECT_NEAR(t, -6.2009971423796202, 1e-5);

    // A constant response: t = 0 and no sign.
    Floats flat = pairs({1, 2, 3}, {1.1f, 1.1f, 1.1f});
    t = 7;
    kovasexi::ben6(3, flat.data(), m, t, sign, err, ymin);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(sign, 0.0f);
}

TEST(DoseResponse, Ben6RefusesNegativeResponsesAndTooFewPairs)
{
    struct Case {
        Floats x, y;
        int16_t m;
        float ymin;
    } cases[] = {
        {{1, 2, 3, 4}, {2, -1, 4, 6}, 4, -1.0f},     // a negative response
        {{1, -99, 3}, {2, 3, 4}, 2, 2.0f},           // two complete pairs
    };
    for (const Case& c : cases) {
        Floats xy = pairs(c.x, c.y);
        int16_t m = 0, err = 0;
        float t = 42, sign = 9, ymin = 0;
        kovasexi::ben6(static_cast<int16_t>(c.x.size()), xy.data(), m, t, sign, err, ymin);
        EXPECT_EQ(err, 1);
        EXPECT_EQ(t, 42.0f);
        EXPECT_EQ(sign, 0.0f);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(ymin, c.ymin);
    }
}

TEST(DoseResponse, Ben7CopiesCompleteRowsOfTheListedColumns)
{
    // Three rows, four columns (stride 4); k = 1, so three columns listed.
    Floats X{0, 1, 2, 3, 0, -999, 5, 6, 0, 7, 8, -99, 0, 10, 11, 12};
    std::vector<int16_t> cols{0, 4, 1, 3};  // column 2 is not listed
    Floats Y(12, -1.0f);
    int16_t m = 0;
    kovasexi::ben7(3, 1, X.data(), Y.data(), cols.data(), m);
    EXPECT_EQ(m, 2);  // row 3 has -99 in column 3
    EXPECT_EQ(Y, (Floats{-1, 10, 11, -1, -1, 1, 2, -1, -1, 7, 8, -1}));

    Floats none{0, -999, -99};
    std::vector<int16_t> one{0, 1, 1, 1};
    Floats untouched(3, 5.0f);
    kovasexi::ben7(2, 1, none.data(), untouched.data(), one.data(), m);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(untouched, Floats(3, 5.0f));
}

TEST(DoseResponse, LifeCountsEventsAndNumbersAtRisk)
{
    // The small case: times 1, 1, 2 with statuses 1, 0, 1.
    {
        auto t = one_based({1, 2, 9999999});
        auto tall = one_based({1, 1, 2});
        auto status = one_based({1, 0, 1});
        Floats tout(4, 0), atrisk(4, 0), events(4, 0);
        float m = 0;
        kovasexi::life(3, m, t.data(), tall.data(), status.data(), tout.data(), atrisk.data(), events.data());
        EXPECT_EQ(m, 2.0f);
        EXPECT_EQ(events[1], 1.0f);
        EXPECT_EQ(events[2], 1.0f);
        EXPECT_EQ(atrisk[1], 3.0f);
        EXPECT_EQ(atrisk[2], 1.0f);
    }
    // survfit(Surv(tall, st) ~ 1) with tall <- c(2,3,3,5,5,5,7,8,8,10),
    // st <- c(1,0,1,1,1,0,1,0,1,0): n.risk 10 9 7 4 3 1, n.event 1 1 2 1 1 0
    auto tall = one_based({2, 3, 3, 5, 5, 5, 7, 8, 8, 10});
    auto status = one_based({1, 0, 1, 1, 1, 0, 1, 0, 1, 0});
    auto t = one_based({2, 3, 5, 7, 8, 10, 9999999, 9999999, 9999999, 9999999});
    Floats tout(11, 0), atrisk(11, 0), events(11, 0);
    float m = 0;
    kovasexi::life(10, m, t.data(), tall.data(), status.data(), tout.data(), atrisk.data(), events.data());
    EXPECT_EQ(m, 6.0f);
    const float risk[] = {10, 9, 7, 4, 3, 1}, died[] = {1, 1, 2, 1, 1, 0};
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(tout[j], t[j]);
        EXPECT_EQ(atrisk[j], risk[j - 1]) << j;
        EXPECT_EQ(events[j], died[j - 1]) << j;
    }
}

TEST(DoseResponse, InvpTimeOfAWeibullLevel)
{
    // S(t) = exp(-exp(mu) t^kappa) is qweibull's scale exp(-mu / kappa).
    float t1 = 0, t2 = 0;
    // sign > 0: the level is the cumulative failure a + b = 0.375
    // qweibull(0.375, 1.5, exp(3 / 1.5)); the same with shape 1.5 + 1.95996 * 0.2
    kovasexi::invp(1, 0.25f, 0.125f, -3, 1.5, 0.2, 0, t1, t2);
    EXPECT_NEAR(t1, 4.4667307192999983, 1e-5);
    EXPECT_NEAR(t2, 3.2758330875757444, 1e-5);
    // sign <= 0: a + b is the survival; qweibull(0.625, 1.5, exp(3 / 1.5))
    kovasexi::invp(-1, 0.25f, 0.125f, -3, 1.5, 0.2, 0, t1, t2);
    EXPECT_NEAR(t1, 7.2943159481048951, 1e-5);
}

TEST(DoseResponse, YosjWeibullCurveOnAnEvenGrid)
{
    // Column 1 holds 3, 1, 2: the grid runs 1, 2, 3. Four columns, stride 4.
    Floats V{0, 3, 1, 2, 0, 9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0};
    kovasexi::yosj(3, 1, -1, 2, V.data());
    const double failure[] = {0.30779937244465366, 0.77042322289970078,
                              0.96351722218910485};  // pweibull(1:3, 2, exp(1/2))
    for (int u = 1; u <= 3; ++u) {
        EXPECT_EQ(V[8 + u], static_cast<float>(u));
        EXPECT_NEAR(V[12 + u], failure[u - 1], 1e-7);
        EXPECT_EQ(V[4 + u], 9.0f);  // column 2 is not used
    }
    kovasexi::yosj(3, 0, -1, 2, V.data());
    for (int u = 1; u <= 3; ++u) EXPECT_NEAR(V[12 + u], 1 - failure[u - 1], 1e-7);
}

TEST(DoseResponse, YoshProbitInverse)
{
    std::vector<double> beta{0, 0.8, 0.3, -0.4};
    struct Case {
        float a, b, c;
        double d, t;
    } cases[] = {
        // a + b = 0.025 as singles: the tabled point; exp(-(1.95996 * 0.8 - 0.4))
        {0.025f, 0, 1, 1, 0.31099824808063725},
        // h = 0.125: exp(-(qnorm(0.875) * 0.8 - 0.4))
        {0.0625f, 0.0625f, 2, 0.5, 0.59435440014071705},
        // c d < 0: h = 0.875 and z negative; exp(-(-qnorm(0.875) * 0.8 - 0.4))
        {0.0625f, 0.0625f, -2, 0.5, 3.7444678258721678},
        // h = 0.5: z = 0; exp(0.4)
        {0.25f, 0.25f, 1, 1, 1.4918246976412703},
    };
    for (const Case& c : cases) {
        double t = 0;
        kovasexi::yosh(3, c.a, c.b, c.c, c.d, beta.data(), t);
        EXPECT_NEAR(t, c.t, 1e-7 * c.t) << c.a << " " << c.c;
    }
    // The tabled point is exact: t = exp(-(1.95996 * 0.8 - 0.4)) to the last bits.
    double t = 0;
    kovasexi::yosh(3, 0.025f, 0, 1, 1, beta.data(), t);
    EXPECT_DOUBLE_EQ(t, std::exp(-(1.95996 * 0.8 - 0.4)));
}

}  // namespace
