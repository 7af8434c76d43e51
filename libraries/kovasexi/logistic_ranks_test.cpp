// Logistic null model, linear predictors and centred ranks (kovasexi),
// through the binder. Expected values from R.
#include "kovasexi.h"

#include "test_arrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using kova_test::one_based;
using Floats = std::vector<float>;

TEST(LogisticRoutines, LogkNullLogLikelihood)
{
    // Events are x > 1: y <- c(0,1,1,0,0,1)
    auto x = one_based({0.5f, 2, 3, 0, 1, 4});
    double p = 0.3, ll = -1;  // ll accumulates
    kovasexi::logk(6, 1.0f, p, x.data(), ll);
    EXPECT_NEAR(p, -0.84729786038720356, 1e-15);             // qlogis(0.3)
    EXPECT_NEAR(ll, -1 - 4.6819432447940059, 1e-13);         // sum(y*log(0.3) + (1-y)*log(0.7))

    p = 0.5;
    ll = 0;
    kovasexi::logk(6, 1.0f, p, x.data(), ll);
    EXPECT_EQ(p, 0.0);
    EXPECT_NEAR(ll, -6 * std::log(2.0), 1e-13);
}

TEST(LogisticRoutines, LoglPredictorAndProbability)
{
    // Three rows, two covariate columns (stride 4), constant b[3].
    Floats X{0, 1, -2, 0.5f, 0, 0.25f, 1, -3};
    std::vector<double> b{0, 0.5, -1, 0.25};
    Floats eta(4, 0), prob(4, 0);
    kovasexi::logl(3, 3, b.data(), X.data(), eta.data(), prob.data());
    // eta <- 0.5*x1 - x2 + 0.25; plogis(eta)
    const float e[] = {0.5f, -1.75f, 3.5f};
    const double p[] = {0.62245933120185459, 0.14804719803168948, 0.97068776924864364};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(eta[i], e[i - 1]);
        EXPECT_NEAR(prob[i], p[i - 1], 1e-7);
    }
    std::vector<double> zero(4, 0.0);
    kovasexi::logl(3, 3, zero.data(), X.data(), eta.data(), prob.data());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(eta[i], 0.0f);
        EXPECT_EQ(prob[i], 0.5f);
    }
}

TEST(RankRoutines, LogaTiedRanksCentredIntoTheScores)
{
    auto w = one_based({10, 20, 20, 30});
    auto idx = one_based({1, 2, 3, 4});
    Floats acc(5, 0), rank(5, 0);
    kovasexi::loga(4, acc.data(), idx.data(), rank.data(), w.data());
    EXPECT_EQ(rank, (Floats{0, 1, 2, 2, 4}));
    // rank - 2.5 truncated toward zero: -1.5, -0.5, -0.5, 1.5
    EXPECT_EQ(acc, (Floats{0, -1, 0, 0, 1}));

    // Through a permuted index into a longer score array that holds values.
    auto w2 = one_based({5, 0, 3, 0, 9});
    auto idx2 = one_based({5, 3, 1});
    Floats acc2{0, 10, 7, 0.75f, 7, -0.25f}, rank2(4, 0);
    kovasexi::loga(3, acc2.data(), idx2.data(), rank2.data(), w2.data());
    EXPECT_EQ(rank2, (Floats{0, 3, 1, 2}));
    // acc[v] - 2 + rank, truncated: 10 - 2 + 2 = 10 at 1, 0.75 - 2 + 1 -> 0 at 3,
    // -0.25 - 2 + 3 -> 0 at 5
    EXPECT_EQ(acc2, (Floats{0, 10, 7, 0, 7, 0}));
}

// The counts from sorted values against the pairwise counts they replace,
// on random scores with many ties, zeros of both signs and NaN.
TEST(RankRoutines, LogaAsThePairwiseCounts)
{
    std::mt19937 gen(110);
    for (int round = 0; round < 200; ++round) {
        const int n = static_cast<int>(gen() % 300);
        Floats w(n + 1), idx(n + 1), acc(n + 1), rank(n + 1, -1.0f);
        for (int i = 1; i <= n; ++i) {
            const unsigned k = gen() % 12;
            w[i] = k == 0 ? -0.0f : k == 1 ? std::nanf("") : static_cast<float>(k % 6) - 2.0f;
            idx[i] = static_cast<float>(i);
            acc[i] = static_cast<float>(gen() % 7) - 3.0f;
        }
        std::shuffle(idx.begin() + 1, idx.end(), gen);
        Floats old_acc = acc, old_rank(n + 1, -1.0f);
        for (int i = 1; i <= n; ++i) {
            const int v = static_cast<int>(idx[i]);
            int below = 0;
            for (int j = 1; j <= n; ++j)
                if (w[static_cast<int>(idx[j])] < w[v]) ++below;
            old_rank[i] = static_cast<float>(1 + below);
            old_acc[v] = static_cast<float>(std::trunc(old_acc[v] - (n + 1) / 2.0 + old_rank[i]));
        }
        kovasexi::loga(static_cast<int16_t>(n), acc.data(), idx.data(), rank.data(), w.data());
        ASSERT_EQ(rank, old_rank) << "round " << round;
        ASSERT_EQ(acc, old_acc) << "round " << round;
    }
}

TEST(RankRoutines, LogbCentredPositionsAndMarks)
{
    auto idx = one_based({1, 2, 3, 4});
    Floats acc(5, 0), flag(5, 0);
    kovasexi::logb(4, acc.data(), flag.data(), idx.data());
    EXPECT_EQ(acc, (Floats{0, -1, 0, 0, 1}));
    EXPECT_EQ(flag, (Floats{0, 1, 1, 1, 1}));

    auto idx2 = one_based({3, 1});
    Floats acc2{0, 5, 9, 5}, flag2(4, 0);
    kovasexi::logb(2, acc2.data(), flag2.data(), idx2.data());
    // 5 - 1.5 + 1 = 4.5 -> 4 at position 3; 5 - 1.5 + 2 = 5.5 -> 5 at 1
    EXPECT_EQ(acc2, (Floats{0, 5, 9, 4}));
    EXPECT_EQ(flag2, (Floats{0, 1, 0, 1}));
}

}  // namespace
