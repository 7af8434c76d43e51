#include "kovasexi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

TEST(KovasexiIdMatching, LastMatchWinsAndMatchesAreCounted)
{
    std::vector<float> id1 = {0, 1, 2, 3};
    std::vector<float> id2 = {0, 3, 1, 1};
    std::vector<int16_t> idx(4, 0);
    int16_t cnt = 0;
    kovasexi::idch(3, 3, id1.data(), id2.data(), idx.data(), cnt);
    EXPECT_EQ(idx, (std::vector<int16_t>{0, 3, 0, 1}));
    EXPECT_EQ(cnt, 2);

    // cnt accumulates, and stale matches count again.
    kovasexi::idch(3, 3, id1.data(), id2.data(), idx.data(), cnt);
    EXPECT_EQ(cnt, 4);

    // Missing codes are ordinary IDs.
    std::vector<float> m1 = {0, -999}, m2 = {0, 5, -999};
    std::vector<int16_t> mi(2, 0);
    cnt = 0;
    kovasexi::idch(1, 2, m1.data(), m2.data(), mi.data(), cnt);
    EXPECT_EQ(mi[1], 2);
    EXPECT_EQ(cnt, 1);
}

TEST(KovasexiIdMatching, JoinedRowsAreCompacted)
{
    // A: 3 samples x 2 variables (stride 4); B: 3 samples x 3 variables
    // (stride 4), its ID in column 1.
    std::vector<float> A = {0, 11, 12, 13, 0, 21, 22, 23};
    std::vector<float> B = {0, 3, 1, 1, 0, 201, 202, 203, 0, 301, 302, 303};
    std::vector<int16_t> idx = {0, 3, 0, 1};
    const int16_t ldo = 2;
    std::vector<float> O(3 * 4, -1.0f);
    kovasexi::idci(3, 3, 2, 3, ldo, 1, idx.data(), A.data(), B.data(), O.data());
    auto at = [&](int r, int c) { return O[r + (ldo + 1) * (c - 1)]; };
    // Row 1: A's row 1, then columns 2 and 3 of B's row 3.
    EXPECT_EQ(at(1, 1), 11.0f);
    EXPECT_EQ(at(1, 2), 21.0f);
    EXPECT_EQ(at(1, 3), 203.0f);
    EXPECT_EQ(at(1, 4), 303.0f);
    // Row 2: A's row 3, then B's row 1.
    EXPECT_EQ(at(2, 1), 13.0f);
    EXPECT_EQ(at(2, 2), 23.0f);
    EXPECT_EQ(at(2, 3), 201.0f);
    EXPECT_EQ(at(2, 4), 301.0f);
    EXPECT_EQ(O[0], -1.0f);
}

TEST(KovasexiIdMatching, JoinWritesNoRowBeyondItsMatrix)
{
    // Stale indices that outnumber O's rows, or point past B, write nothing
    // beyond the arrays.
    std::vector<float> A = {0, 11, 12, 13};
    std::vector<float> B = {0, 7, 8};
    std::vector<int16_t> idx = {0, 9, 1, 2};
    std::vector<float> O(2 * 2 + 1, -1.0f);
    kovasexi::idci(3, 2, 1, 1, 1, 0, idx.data(), A.data(), B.data(), O.data());
    EXPECT_EQ(O[1], 12.0f);
    EXPECT_EQ(O[3], 7.0f);
    EXPECT_EQ(O[0], -1.0f);
    EXPECT_EQ(O[2], -1.0f);
    EXPECT_EQ(O[4], -1.0f);
}

// The table of last samples against the search of every sample it replaced,
// on random IDs with repeats, missing codes, zeros of both signs and NaN.
TEST(KovasexiIdMatching, LastMatchAsTheSearchOfEverySample)
{
    std::mt19937 gen(111);
    auto id = [&] {
        const unsigned k = gen() % 20;
        return k == 0 ? -0.0f : k == 1 ? std::nanf("") : k == 2 ? -999.0f : static_cast<float>(k % 9);
    };
    for (int round = 0; round < 200; ++round) {
        const int n1 = static_cast<int>(gen() % 150), n2 = static_cast<int>(gen() % 150);
        std::vector<float> id1(n1 + 1), id2(n2 + 1);
        for (float& v : id1) v = id();
        for (float& v : id2) v = id();
        std::vector<int16_t> idx(n1 + 1), old_idx;
        for (int16_t& v : idx) v = static_cast<int16_t>(gen() % 3);
        old_idx = idx;
        int16_t cnt = 5, old_cnt = 5;
        for (int i = 1; i <= n1; ++i) {
            for (int j = 1; j <= n2; ++j)
                if (id2[j] == id1[i]) old_idx[i] = static_cast<int16_t>(j);
            if (old_idx[i] > 0) ++old_cnt;
        }
        kovasexi::idch(static_cast<int16_t>(n1), static_cast<int16_t>(n2), id1.data(), id2.data(), idx.data(), cnt);
        ASSERT_EQ(idx, old_idx) << "round " << round;
        ASSERT_EQ(cnt, old_cnt) << "round " << round;
    }
}

}  // namespace
