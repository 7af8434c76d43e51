/*
 * Checks the rank, tie, median, sort and distinct-value routines on small inputs whose answers can
 * be worked out by hand. Arrays are one-based: n values take n + 1 floats, and slot 0 is not data.
 * The caller owns each buffer and the routines write their results into it. Some buffers serve
 * several calls with different n, so those checks compare only the leading slots that the latest
 * call filled.
 */
#include "kova_dll.h"

#include "test_arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kova_test::one_based;

// A sample with ties and both missing codes.
std::vector<float> sample() { return one_based({4.5f, -99.0f, 2.0f, 4.5f, 7.0f, 2.0f, 2.0f, -999.0f, 10.0f}); }

TEST(KovaDllRanks, MidRanksAndTieSizes)
{
    auto x = sample();
    std::vector<float> r(10, 0.0f), t(10, 0.0f);
    // For 4.5, five values are smaller and two are tied, so its rank is 5 + 1.5 = 6.5; the three
    // 2s get 2 + 2 = 4.
    kova_dll::rank(9, x.data(), r.data());
    // rank(c(4.5,-99,2,4.5,7,2,2,-999,10)): the codes rank as numbers
    EXPECT_EQ(r, one_based({6.5f, 2, 4, 6.5f, 8, 4, 4, 1, 9}));

    kova_dll::ranc(9, x.data(), r.data(), t.data());
    EXPECT_EQ(r, one_based({6.5f, 2, 4, 6.5f, 8, 4, 4, 1, 9}));
    // Each element receives the size of its own tie group, so a group of three appears as three
    // 3s.
    EXPECT_EQ(t, one_based({2, 1, 3, 2, 1, 3, 3, 1, 1}));

    auto small = one_based({3, 1, 3, 2});
    kova_dll::ranc(4, small.data(), r.data(), t.data());
    // r still holds ranks of the nine-value call beyond slot 4, so only the first five slots are
    // compared.
    EXPECT_EQ(std::vector<float>(r.begin(), r.begin() + 5), one_based({3.5f, 1, 3.5f, 2}));
    EXPECT_EQ(std::vector<float>(t.begin(), t.begin() + 5), one_based({2, 1, 2, 1}));
}

TEST(KovaDllRanks, RanksAmongNonMissingValues)
{
    auto x = sample();
    std::vector<float> r(10, 0.0f);
    kova_dll::ramk(9, x.data(), r.data());
    // rank(c(4.5,2,4.5,7,2,2,10)) = 4.5 2 4.5 6 2 2 7, codes kept in place
    EXPECT_EQ(r, one_based({4.5f, -99, 2, 4.5f, 6, 2, 2, -999, 7}));
}

TEST(KovaDllRanks, TieCorrection)
{
    auto x = sample();
    std::vector<float> done(10, 0.0f);
    double tc = 0;
    kova_dll::hose(9, x.data(), done.data(), tc);
    // The three 2s add 24 and the two 4.5s add 6; single values add nothing but are marked as done
    // too.
    EXPECT_EQ(tc, 30.0);  // t <- table(x); sum(t^3 - t)
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(done[i], 1.0f);

    auto y = one_based({1, 1, 2, 2, 2});
    std::vector<float> flags = one_based({0, 0, 0, 0, 0});
    kova_dll::hose(5, y.data(), flags.data(), tc);
    EXPECT_EQ(tc, 30.0);  // 6 + 24
    // Elements already marked are left out: only the pair of 1s counts.
    flags = one_based({0, 0, 1, 1, 1});
    // tc still holds 30 from the call before, so a result of 6 also shows that the routine sets it
    // and does not add to it.
    kova_dll::hose(5, y.data(), flags.data(), tc);
    EXPECT_EQ(tc, 6.0);
}

TEST(KovaDllRanks, Medians)
{
    auto x = one_based({1, 2, 3, 4});
    std::vector<float> w(5, 0.0f);
    float med = 0, min = 0, max = 0;
    kova_dll::medx(4, x.data(), w.data(), med, min, max);
    EXPECT_EQ(med, 2.5f);
    EXPECT_EQ(max, 4.0f);
    EXPECT_EQ(min, 1.0f);
    EXPECT_EQ(w, one_based({4, 3, 2, 1}));

    auto s = sample();
    std::vector<float> ws(10, 0.0f);
    kova_dll::medx(9, s.data(), ws.data(), med, min, max);
    // medx treats the codes as numbers: in descending order the fifth of the nine values is 2.
    EXPECT_EQ(med, 2.0f);  // median(c(4.5,-99,2,4.5,7,2,2,-999,10))
    EXPECT_EQ(min, -999.0f);
    EXPECT_EQ(max, 10.0f);

    float cnt = 0;
    kova_dll::medi(9, s.data(), ws.data(), med, cnt);
    // medi drops both codes first, which leaves seven values with 4.5 in the middle.
    EXPECT_EQ(med, 4.5f);  // median(c(4.5,2,4.5,7,2,2,10))
    EXPECT_EQ(cnt, 7.0f);
    EXPECT_EQ(std::vector<float>(ws.begin(), ws.begin() + 8), one_based({10, 7, 4.5f, 4.5f, 2, 2, 2}));

    // n is odd but only 7 and 3 remain, so the parity must come from the kept count: (7 + 3) / 2 =
    // 5.
    auto odd = one_based({7, -99, 3});
    kova_dll::medi(3, odd.data(), ws.data(), med, cnt);
    EXPECT_EQ(cnt, 2.0f);
    EXPECT_EQ(med, 5.0f);

    // With nothing kept the median is the missing code -999, and cnt = 0 tells this apart from a
    // real median.
    auto none = one_based({-99, -999});
    kova_dll::medi(2, none.data(), ws.data(), med, cnt);
    EXPECT_EQ(cnt, 0.0f);
    EXPECT_EQ(med, -999.0f);
}

TEST(KovaDllRanks, Sorts)
{
    auto x = one_based({3, -1, 2.5f, -1, 8});
    kova_dll::sort(5, x.data());
    EXPECT_EQ(x, one_based({-1, -1, 2.5f, 3, 8}));

    // Equal keys: the exchange sort moves (2, a=20) behind (2, a=40) when 1
    // is swapped in front.
    auto key = one_based({2, 2, 1});
    auto a = one_based({20, 40, 10});
    auto b = one_based({200, 400, 100});
    // A stable sort would give a = {10, 20, 40}; the expected {10, 40, 20} pins the exchange
    // order, which a replacement must reproduce.
    kova_dll::junk(3, key.data(), a.data(), b.data());
    EXPECT_EQ(key, one_based({1, 2, 2}));
    EXPECT_EQ(a, one_based({10, 40, 20}));
    EXPECT_EQ(b, one_based({100, 400, 200}));
}

TEST(KovaDllRanks, DistinctTimes)
{
    // t is the input and u the expected output: distinct values ascending, then one 1e8 for each
    // repeat.
    struct Case {
        std::vector<float> t, u;
    };
    const Case cases[] = {
        {one_based({3, 1, 3}), one_based({1, 3, 1e8f})},
        {one_based({2, 2, 1}), one_based({1, 2, 1e8f})},
        {one_based({5, 5, 5, 4}), one_based({4, 5, 1e8f, 1e8f})},
        {one_based({4.5f, -99, 2, 4.5f, 7, 2, 2, -999, 10}),
         one_based({-999, -99, 2, 4.5f, 7, 10, 1e8f, 1e8f, 1e8f})},  // sort(unique(x)), then 3 repeats
    };
    for (const Case& c : cases) {
        std::vector<float> u(c.t.size(), 0.0f);
        // life gets a copy, so the last check can show that it leaves its input unchanged.
        std::vector<float> t = c.t;
        kova_dll::life(static_cast<int16_t>(t.size() - 1), t.data(), u.data());
        EXPECT_EQ(u, c.u);
        EXPECT_EQ(t, c.t);
    }
}

TEST(KovaDllRanks, DistinctCategories)
{
    auto x = one_based({-99, 1, 2, 1, -999, 3});
    std::vector<float> cat(4, 0.0f);
    int16_t k = 0, allmiss = 9;
    // Values are stored in order of first appearance. The 3 finds no room, so k becomes maxk + 1
    // and slot 3 of cat keeps its 0.
    kova_dll::gory(6, 2, x.data(), cat.data(), k, allmiss);
    EXPECT_EQ(allmiss, 0);
    EXPECT_EQ(k, 3);  // more than maxk distinct values
    EXPECT_EQ(cat, one_based({1, 2, 0}));

    // k is 3 again, but now it does not exceed maxk, which means that the list in cat is complete.
    kova_dll::gory(6, 3, x.data(), cat.data(), k, allmiss);
    EXPECT_EQ(k, 3);
    EXPECT_EQ(cat, one_based({1, 2, 3}));

    auto missing = one_based({-99, -999});
    // A preset k shows that it is left alone when every value is missing.
    k = 7;
    kova_dll::gory(2, 3, missing.data(), cat.data(), k, allmiss);
    EXPECT_EQ(allmiss, 1);
    EXPECT_EQ(k, 7);
}

TEST(KovaDllRanks, CategoriesWithNoRoomWriteNothing)
{
    auto x = one_based({5, 6});
    std::vector<float> cat = {42.0f, 42.0f};
    int16_t k = 0, allmiss = 0;
    kova_dll::gory(2, 0, x.data(), cat.data(), k, allmiss);
    // The scan stops at maxk + 1 = 1, so the 6 is not counted: k says that there are too many
    // categories, not how many.
    EXPECT_EQ(k, 1);
    EXPECT_EQ(cat[1], 42.0f);
}

}  // namespace
