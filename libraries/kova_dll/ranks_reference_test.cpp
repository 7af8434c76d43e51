// The ranks, medians and sorts against their first forms (pairwise counts
// and exchange sorts, kept here as the reference), bit for bit, on random
// data with many ties, both missing codes, zeros of both signs, the repeat
// marker of `life`, values above it, and NaN.
#include "kova_dll.h"
#include "missing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace {

using Floats = std::vector<float>;

using kova::is_missing;

// The first forms, as they were.
float old_mid_rank(int n, const float* x, int i, bool skip, int* ties)
{
    int e = 0, s = 0;
    for (int j = 1; j <= n; ++j) {
        if (skip && is_missing(x[j])) continue;
        // NaN equals nothing, not even itself, so a NaN at i leaves both counts at 0 and gets rank
        // 0.5, and a NaN at j adds to neither count.
        if (x[j] == x[i]) ++e;
        else if (x[j] < x[i]) ++s;
    }
    if (ties) *ties = e;
    // The e tied elements share the mean of ranks s + 1 to s + e. For the first 3 in {3, 1, 3, 2},
    // e = 2 and s = 2 give 1.5 + 2 = 3.5.
    return static_cast<float>((e + 1) / 2.0 + s);
}
void old_descending(int m, float* w)
{
    // A NaN is never exchanged, because each comparison with it is false; it keeps its slot while
    // the other values sort around it. Zeros of different sign count as equal, so their final
    // order hangs on the exact exchanges.
    for (int i = 1; i < m; ++i)
        for (int j = i + 1; j <= m; ++j)
            if (w[j] > w[i]) std::swap(w[i], w[j]);
}
float old_median(int m, const float* w)
{
    // Needs sorted w and m of at least 1. An even m averages the middle pair in double: {4, 3, 2,
    // 1} gives (3 + 2) / 2 = 2.5.
    return m % 2 == 1 ? w[(m + 1) / 2] : static_cast<float>((static_cast<double>(w[m / 2]) + w[m / 2 + 1]) / 2.0);
}
double old_hose(int n, const float* x, float* done)
{
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        if (done[i] == 1) continue;
        int t = 0;
        // Only the outer loop tests done, so a group with one unmarked member still adds its full
        // size. A NaN matches nothing and stays unmarked.
        for (int j = 1; j <= n; ++j)
            if (x[j] == x[i]) done[j] = 1, ++t;
        // This is t^3 - t: three equal values add 3 * 4 * 2 = 24.
        if (t > 1) sum += static_cast<double>(t) * (t + 1) * (t - 1);
    }
    return sum;
}
void old_junk(int n, float* key, float* a, float* b)
{
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (key[j] < key[i]) std::swap(key[i], key[j]), std::swap(a[i], a[j]), std::swap(b[i], b[j]);
}
void old_life(int n, float* u)
{
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            if (u[j] < u[i]) std::swap(u[i], u[j]);
            // Later exchanges carry the marker towards the end: {3, 1, 3} becomes {1, 3, 3}, then
            // {1, 3, 1e8}. Values above the marker break that order: {2e8, 2e8} ends as {2e8,
            // 1e8}, so the result depends on the exchange sequence.
            if (u[j] == u[i]) u[j] = 100000000.0f;
        }
}
int old_gory(int n, int maxk, const float* x, float* cat, bool& allmiss)
{
    int i = 1;
    while (i <= n && is_missing(x[i])) ++i;
    // The assignment inside the condition sets allmiss on both paths; past this point x[i] is the
    // first value that is not missing.
    if ((allmiss = i > n)) return 0;
    int found = 1;
    if (maxk >= 1) cat[1] = x[i];
    for (++i; i <= n && found <= maxk; ++i) {
        bool known = is_missing(x[i]);
        for (int c = 1; c <= found && !known; ++c) known = cat[c] == x[i];
        // The count rises before the room is tested, so one value too many makes found = maxk + 1
        // without a write and ends the loop. {1, 2, 1, 3} with maxk = 2 returns 3 and stores 1 and
        // 2.
        if (!known && ++found <= maxk) cat[found] = x[i];
    }
    return found;
}

// Same bits, element by element (a NaN equals itself here).
::testing::AssertionResult same_bits(const Floats& a, const Floats& b)
{
    // Comparing bytes tells 0.0 from -0.0, which == would not.
    if (a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0)
        return ::testing::AssertionSuccess();
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(float)) != 0)
            return ::testing::AssertionFailure() << "first difference at " << i << ": " << a[i] << " vs " << b[i];
    return ::testing::AssertionFailure() << "sizes " << a.size() << " vs " << b.size();
}

// Random data: few distinct values (so many ties), missing codes, zeros of
// both signs, 1e8 and 2e8; NaN only when asked.
Floats random_data(std::mt19937& gen, int n, int distinct, bool nan)
{
    static const float kSpecial[] = {-999.0f, -99.0f, 0.0f, -0.0f, 100000000.0f, 200000000.0f, -0.5f};
    std::uniform_int_distribution<int> pick(0, distinct + 6), special(0, 6), odds(0, 40);
    Floats x(n + 1, 0.0f);
    for (int i = 1; i <= n; ++i) {
        // Both ends of pick are included, so 7 of its distinct + 7 outcomes lead to a special
        // value: 7 in 8 for distinct = 1, 7 in 67 for distinct = 60. The rest are quarter steps
        // from -1, exact in float, so ties are exact.
        const int p = pick(gen);
        x[i] = p < distinct ? static_cast<float>(p) * 0.25f - 1.0f : kSpecial[special(gen)];
        if (nan && odds(gen) == 0) x[i] = std::nanf("");
    }
    return x;
}

// Feeds a check from one fixed seed, so each test sees the same sequence of data sets and a
// failure repeats. The vector is new in each round, so a check may change it.
class RanksReference : public ::testing::Test {
protected:
    // Calls check(x, n) on many random data sets of all sizes up to 300.
    template <typename Check>
    void on_random_data(Check check)
    {
        std::mt19937 gen(19);
        for (int round = 0; round < 600; ++round) {
            // The first 20 rounds take n = 0 to 19 in order, which guarantees the empty and
            // one-element cases.
            const int n = round < 20 ? round : static_cast<int>(gen() % 300);
            const int distinct = 1 + static_cast<int>(gen() % (round % 3 == 0 ? 4 : 60));
            Floats x = random_data(gen, n, distinct, round % 5 == 4);
            SCOPED_TRACE(::testing::Message() << "round " << round << " n " << n);
            check(x, n);
        }
    }
};

TEST_F(RanksReference, RanksAndTieSizes)
{
    on_random_data([](Floats& x, int n) {
        // The filler 7 reveals stray writes: slot 0 lies outside the data and must still hold it
        // afterwards.
        Floats r(n + 1, 7.0f), t(n + 1, 7.0f), old_r(n + 1, 7.0f), old_t(n + 1, 7.0f), mr(n + 1, 7.0f), old_mr(n + 1, 7.0f);
        kova_dll::ranc(n, x.data(), r.data(), t.data());
        for (int i = 1; i <= n; ++i) {
            int e = 0;
            old_r[i] = old_mid_rank(n, x.data(), i, false, &e);
            old_t[i] = static_cast<float>(e);
            // ramk must pass a missing code through and rank the other values among themselves,
            // while ranc and rank treat the codes as ordinary numbers.
            old_mr[i] = is_missing(x[i]) ? x[i] : old_mid_rank(n, x.data(), i, true, nullptr);
        }
        EXPECT_TRUE(same_bits(r, old_r));
        EXPECT_TRUE(same_bits(t, old_t));
        kova_dll::rank(n, x.data(), r.data());
        EXPECT_TRUE(same_bits(r, old_r));
        kova_dll::ramk(n, x.data(), mr.data());
        EXPECT_TRUE(same_bits(mr, old_mr));
    });
}

TEST_F(RanksReference, TieCorrectionWithSomeElementsDone)
{
    std::mt19937 flags(7);
    on_random_data([&](Floats& x, int n) {
        Floats done(n + 1, 0.0f);
        for (int i = 1; i <= n; ++i) done[i] = flags() % 4 == 0 ? 1.0f : 0.0f;
        // Copied before the call, because hose marks elements in done.
        Floats old_done = done;
        double tc = -1;
        kova_dll::hose(n, x.data(), done.data(), tc);
        // The tie terms are whole numbers totalling less than 27 million for n below 300, so a
        // double holds the sum exactly and the order of the groups cannot matter.
        EXPECT_EQ(tc, old_hose(n, x.data(), old_done.data()));
        EXPECT_TRUE(same_bits(done, old_done));
    });
}

TEST_F(RanksReference, MediansAndSorts)
{
    on_random_data([](Floats& x, int n) {
        Floats w(n + 1, 7.0f), old_w(n + 1, 7.0f);
        float med = 1, mn = 1, mx = 1;
        kova_dll::medx(n, x.data(), w.data(), med, mn, mx);
        // For n = 0 old_median would read beyond the data, so the results are not compared.
        if (n >= 1) {
            for (int i = 1; i <= n; ++i) old_w[i] = x[i];
            old_descending(n, old_w.data());
            EXPECT_TRUE(same_bits(w, old_w));
            // The descending order puts the minimum last and the maximum first; a NaN standing in
            // either slot is expected back as it is.
            EXPECT_TRUE(same_bits({med, mn, mx}, {old_median(n, old_w.data()), old_w[n], old_w[1]}));
        }

        Floats v(n + 1, 7.0f), old_v(n + 1, 7.0f);
        float cnt = 0;
        kova_dll::medi(n, x.data(), v.data(), med, cnt);
        int m = 0;
        for (int i = 1; i <= n; ++i)
            if (!is_missing(x[i])) old_v[++m] = x[i];
        old_descending(m, old_v.data());
        // Slots after the m kept values must still hold the filler.
        EXPECT_TRUE(same_bits(v, old_v));
        EXPECT_TRUE(same_bits({med, cnt}, {m > 0 ? old_median(m, old_v.data()) : -999.0f, static_cast<float>(m)}));

        Floats s = x, old_s = x;
        kova_dll::sort(n, s.data());
        for (int i = 1; i < n; ++i)
            for (int j = i; j <= n; ++j)
                if (old_s[j] < old_s[i]) std::swap(old_s[i], old_s[j]);
        EXPECT_TRUE(same_bits(s, old_s));
    });
}

TEST_F(RanksReference, SortWithRowsMovedAlong)
{
    on_random_data([](Floats& x, int n) {
        Floats a(n + 1), b(n + 1);
        // Each row carries its original index, so the comparison shows the exact permutation,
        // including the order among equal keys.
        for (int i = 0; i <= n; ++i) a[i] = static_cast<float>(i), b[i] = -static_cast<float>(i);
        Floats key = x, old_key = x, old_a = a, old_b = b;
        kova_dll::junk(n, key.data(), a.data(), b.data());
        old_junk(n, old_key.data(), old_a.data(), old_b.data());
        EXPECT_TRUE(same_bits(key, old_key));
        EXPECT_TRUE(same_bits(a, old_a));
        EXPECT_TRUE(same_bits(b, old_b));
    });
}

TEST_F(RanksReference, DistinctValuesAndRepeatMarkers)
{
    on_random_data([](Floats& x, int n) {
        // As drawn, and without the values above the marker (which take
        // the exchanges themselves).
        Floats below = x;
        for (float& v : below)
            if (v > 100000000.0f) v = 3.0f;
        for (Floats* t : {&x, &below}) {
            Floats u(n + 1, 7.0f), old_u = *t;
            kova_dll::life(n, t->data(), u.data());
            // old_u began as a copy of the input, so its slot 0 is set to the filler that life
            // must leave in u.
            old_u[0] = 7.0f;
            old_life(n, old_u.data());
            EXPECT_TRUE(same_bits(u, old_u));
        }

        // 0 leaves no room at all, and 400 exceeds the largest n, so the categories cannot
        // overflow there.
        for (int maxk : {0, 1, 3, 30, 400}) {
            // One slot more than maxk categories need, so that a write at maxk + 1 shows up.
            Floats cat(maxk + 2, 7.0f), old_cat(maxk + 2, 7.0f);
            int16_t k = -1, allmiss = -1;
            bool old_allmiss = false;
            kova_dll::gory(n, maxk, x.data(), cat.data(), k, allmiss);
            const int old_k = old_gory(n, maxk, x.data(), old_cat.data(), old_allmiss);
            EXPECT_EQ(allmiss, old_allmiss ? 1 : 0);
            // With only missing values k has no defined count to compare.
            if (!old_allmiss) {
                EXPECT_EQ(k, old_k);
            }
            EXPECT_TRUE(same_bits(cat, old_cat));
        }
    });
}

}  // namespace
