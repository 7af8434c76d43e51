#include "kovatevi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// An ID table of n rows: IDs in column 1, counts (preset to 0) in column 2.
std::vector<float> id_table(const std::vector<float>& ids)
{
    const size_t s = ids.size() + 1;
    std::vector<float> v(2 * s, 0.0f);
    for (size_t i = 0; i < ids.size(); ++i) v[i + 1] = ids[i];
    return v;
}

TEST(KovateviIdMerge, IdList)
{
    struct Case {
        int16_t n1, n2;
        std::vector<float> ids;
        int16_t m;
        std::vector<float> list, counts;  // rows 1..m
    };
    const Case cases[] = {
        // IDs present in both sets keep count 2 and lose their copy.
        {3, 2, {1, 2, 3, 2, 4}, 4, {1, 2, 3, 4}, {1, 2, 1, 1}},
        // Three occurrences: counts 2 and 1 at the first and third rows, the
        // second becomes -999 (its count is not written).
        {2, 1, {7, 7, 7}, 3, {7, -999, 7}, {2, 0, 1}},
        // A missing ID of the second set is dropped.
        {1, 2, {1, -999, 5}, 2, {1, 5}, {1, 1}},
        {0, 2, {6, 6}, 1, {6}, {2}},
    };
    for (const Case& c : cases) {
        auto V = id_table(c.ids);
        const size_t s = c.ids.size() + 1;
        int16_t m = -1;
        kovatevi::idgo(c.n1, c.n2, V.data(), m);
        ASSERT_EQ(m, c.m) << "first ID " << c.ids[0];
        for (int i = 1; i <= m; ++i) {
            EXPECT_EQ(V[i], c.list[i - 1]) << "row " << i;
            EXPECT_EQ(V[s + i], c.counts[i - 1]) << "row " << i;
        }
    }
}

TEST(KovateviIdMerge, MergedMatrix)
{
    // First set: 3 samples, ID in variable 1 and one more variable.
    std::vector<float> B = {0, 1, 2, 3, 0, 10, 20, 30};
    // Second set: 2 samples, ID in variable 2 of three.
    std::vector<float> C = {0, 100, 400, 0, 2, 4, 0, 1000, 4000};
    auto A = id_table({1, 2, 3, 2, 4});
    int16_t rows = 0;
    kovatevi::idgo(3, 2, A.data(), rows);
    ASSERT_EQ(rows, 4);

    const int so = rows + 1;
    std::vector<float> O(so * 4, 55.0f);
    kovatevi::idpl(3, 2, 2, 3, 1, 2, rows, O.data(), A.data(), B.data(), C.data());
    const std::vector<std::vector<float>> expected = {
        {1, 10, -999, -999},
        {2, 20, 100, 1000},
        {3, 30, -999, -999},
        {4, -999, 400, 4000},
    };
    for (int i = 1; i <= rows; ++i)
        for (int v = 1; v <= 4; ++v)
            EXPECT_EQ(O[i + so * (v - 1)], expected[i - 1][v - 1]) << "row " << i << " variable " << v;
    EXPECT_EQ(O[0], 55.0f);
}

TEST(KovateviIdMerge, LastMatchingSampleWins)
{
    // The second set holds ID 5 twice; the later sample's values are kept.
    std::vector<float> B = {0, 5};
    std::vector<float> C = {0, 5, 5, 0, 7, 8};
    auto A = id_table({5, 5, 5});
    int16_t rows = 0;
    kovatevi::idgo(1, 2, A.data(), rows);
    // Row 1 counts 2; the copy at row 2 is dropped, row 3 stays as an ID of
    // its own.
    ASSERT_EQ(rows, 2);
    std::vector<float> O(3 * 2, 0.0f);
    kovatevi::idpl(1, 2, 1, 2, 1, 1, rows, O.data(), A.data(), B.data(), C.data());
    EXPECT_EQ(O[1], 5.0f);
    EXPECT_EQ(O[4], 8.0f);
    EXPECT_EQ(O[2], 5.0f);
    EXPECT_EQ(O[5], 8.0f);
}

TEST(KovateviIdMerge, RowCountBeyondSixteenBitsStaysAtItsLargest)
{
    // 20000 samples of the first set (IDs in pairs) and 12800 new IDs of the
    // second make 32800 rows.
    std::vector<float> ids;
    for (int i = 1; i <= 20000; ++i) ids.push_back(static_cast<float>((i + 1) / 2));
    for (int h = 1; h <= 12800; ++h) ids.push_back(static_cast<float>(100000 + h));
    auto V = id_table(ids);
    int16_t m = 0;
    kovatevi::idgo(20000, 12800, V.data(), m);
    EXPECT_EQ(m, 32767);
}

// The pairing of sorted IDs against the search of every later row it
// replaced, on random IDs with repeats, missing rows, zeros of both signs
// and NaN.
TEST(KovateviIdMerge, IdListAsTheSearchOfEveryLaterRow)
{
    std::mt19937 gen(175);
    for (int round = 0; round < 200; ++round) {
        const int n1 = static_cast<int>(gen() % 120), n2 = static_cast<int>(gen() % 120), n = n1 + n2;
        std::vector<float> ids(n);
        for (float& v : ids) {
            const unsigned k = gen() % 20;
            v = k == 0 ? -0.0f : k == 1 ? std::nanf("") : k == 2 ? -999.0f : static_cast<float>(k % 11);
        }
        std::vector<float> v = id_table(ids), old = v;
        float* id = old.data();
        float* count = old.data() + n + 1;
        for (int j = 1; j <= n; ++j) {
            if (id[j] == -999.0f) continue;
            int found = 0;
            for (int l = j; l <= n; ++l) {
                if (id[l] != id[j]) continue;
                count[j] = static_cast<float>(++found);
                if (found == 2) {
                    id[l] = -999.0f;
                    break;
                }
            }
        }
        int rows = n1;
        for (int j = n1 + 1; j <= n; ++j) {
            if (id[j] == -999.0f) continue;
            ++rows;
            id[rows] = id[j];
            count[rows] = count[j];
        }
        int16_t m = -1;
        kovatevi::idgo(static_cast<int16_t>(n1), static_cast<int16_t>(n2), v.data(), m);
        ASSERT_EQ(m, rows) << "round " << round;
        ASSERT_EQ(std::memcmp(v.data(), old.data(), v.size() * sizeof(float)), 0) << "round " << round;
    }
}

// The table of the second set's IDs against the search of every sample it
// replaced, on random sets with repeated IDs, zeros of both signs and NaN.
TEST(KovateviIdMerge, MergedMatrixAsTheSearchOfEverySample)
{
    std::mt19937 gen(1175);
    auto random_id = [&gen] {
        const unsigned k = gen() % 16;
        return k == 0 ? -0.0f : k == 1 ? std::nanf("") : k == 2 ? -999.0f : static_cast<float>(k % 9);
    };
    for (int round = 0; round < 200; ++round) {
        const int16_t n1 = static_cast<int16_t>(gen() % 40), n2 = static_cast<int16_t>(gen() % 40);
        const int16_t k1 = static_cast<int16_t>(1 + gen() % 3), k2 = static_cast<int16_t>(1 + gen() % 3);
        const int16_t col = static_cast<int16_t>(1 + gen() % k1), key = static_cast<int16_t>(1 + gen() % k2);
        std::vector<float> B((n1 + 1) * k1), C((n2 + 1) * k2);
        for (float& v : B) v = static_cast<float>(gen() % 1000);
        for (float& v : C) v = static_cast<float>(gen() % 1000);
        std::vector<float> ids;
        for (int i = 1; i <= n1; ++i) ids.push_back(B[i + (n1 + 1) * (col - 1)] = random_id());
        for (int h = 1; h <= n2; ++h) ids.push_back(C[h + (n2 + 1) * (key - 1)] = random_id());
        auto A = id_table(ids);
        int16_t rows = 0;
        kovatevi::idgo(n1, n2, A.data(), rows);
        const int so = rows + 1, vars = k1 + k2 - 1, sa = n1 + n2 + 1;
        std::vector<float> O(so * vars, 55.0f);
        kovatevi::idpl(n1, n2, k1, k2, col, key, rows, O.data(), A.data(), B.data(), C.data());
        // The search of every sample of C for every row.
        std::vector<float> old(so * vars, 55.0f);
        for (int v = 1; v <= vars; ++v)
            for (int i = 1; i <= rows; ++i) old[i + so * (v - 1)] = -999.0f;
        for (int i = 1; i <= std::min<int>(n1, rows); ++i)
            for (int v = 1; v <= k1; ++v) old[i + so * (v - 1)] = B[i + (n1 + 1) * (v - 1)];
        for (int i = n1 + 1; i <= rows; ++i) old[i + so * (col - 1)] = A[i];
        for (int i = 1; i <= rows; ++i) {
            if (i <= n1 && A[i + sa] != 2) continue;
            for (int h = 1; h <= n2; ++h) {
                if (C[h + (n2 + 1) * (key - 1)] != A[i]) continue;
                int v = k1;
                for (int c = 1; c <= k2; ++c)
                    if (c != key) old[i + so * (++v - 1)] = C[h + (n2 + 1) * (c - 1)];
            }
        }
        ASSERT_EQ(std::memcmp(O.data(), old.data(), O.size() * sizeof(float)), 0) << "round " << round;
    }
}

}  // namespace
