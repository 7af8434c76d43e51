// Data preparation and category routines of kovavill, called through the
// binder. Every array starts with its unused element 0.
#include "kovavill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using Floats = std::vector<float>;
using Shorts = std::vector<int16_t>;
constexpr float kSentinel = 12345.0f;  // element 0, never to be touched

TEST(Categories, DatxCountsZerosAndMinus999)
{
    Floats x{kSentinel, 0, -999, -99, 5};
    int16_t cnt = 7;
    kovavill::datx(4, x.data(), cnt);
    EXPECT_EQ(cnt, 2);
    kovavill::datx(0, x.data(), cnt);
    EXPECT_EQ(cnt, 0);
}

TEST(Categories, TcccRangeAndFractionsThenTccdReverses)
{
    Floats x{kSentinel, 1, 2, 3.5f, -999, -99};
    int16_t nf = 9;
    float lo = 999999, hi = -999999;
    kovavill::tccc(5, x.data(), nf, lo, hi);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 3.5f);
    EXPECT_EQ(nf, 1);

    Floats y{kSentinel, 3, 2, 1};
    lo = 999999;
    hi = -999999;
    kovavill::tccc(3, y.data(), nf, lo, hi);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 3.0f);
    EXPECT_EQ(nf, 0);

    // Nothing usable: the preset bounds come back unchanged.
    Floats none{kSentinel, -99, -999};
    lo = 999999;
    hi = -999999;
    kovavill::tccc(2, none.data(), nf, lo, hi);
    EXPECT_EQ(lo, 999999.0f);
    EXPECT_EQ(hi, -999999.0f);

    Floats z{kSentinel, 1, 2, -99, 5, -999, -2.5f};
    lo = 1;
    hi = 5;
    kovavill::tccd(6, z.data(), lo, hi);
    EXPECT_EQ(z, (Floats{kSentinel, 5, 4, -99, 1, -999, 8.5f}));
}

TEST(Categories, CassCountsValuesSeenWhileTheRangeLeaves0To20)
{
    const struct {
        Floats x;
        float mx, mn, nf, nb;
    } cases[] = {
        {{kSentinel, 5, 25, 3}, 25, 3, 0, 2},
        {{kSentinel, 0, 20, 7.5f, -99, -999}, 20, 0, 1, 0},
        {{kSentinel, -1, 4, 2.5f}, 4, -1, 1, 3},
        {{kSentinel, -999}, -999999, 999999, 0, 0},
    };
    for (const auto& c : cases) {
        Floats x = c.x;
        float mx = 1, mn = 1, nf = 1, nb = 1;
        kovavill::cass(static_cast<int16_t>(x.size() - 1), x.data(), mx, mn, nf, nb);
        EXPECT_EQ(mx, c.mx);
        EXPECT_EQ(mn, c.mn);
        EXPECT_EQ(nf, c.nf);
        EXPECT_EQ(nb, c.nb);
    }
}

TEST(Categories, JogaFlagsARangeAndJogiDropsTheFlaggedRows)
{
    // Two columns of four rows, stride 5.
    Floats X{0, 1, 2, 4, 5, 0, 10, 20, 40, 50};
    Shorts sel(5, 9);
    int16_t m = 0;
    kovavill::joga(4, 2, 4, X.data(), sel.data(), m);
    EXPECT_EQ(sel, (Shorts{9, 0, 1, 1, 0}));
    EXPECT_EQ(m, 2);
    kovavill::jogi(4, 2, X.data(), sel.data(), m);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(X, (Floats{0, 1, 5, 4, 5, 0, 10, 50, 40, 50}));

    // A range that holds -999 flags the missing codes too.
    Floats y{kSentinel, -999, -99, 3};
    kovavill::joga(3, -1000, -500, y.data(), sel.data(), m);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(sel[1], 1);
}

TEST(Categories, IdchFindsRepeatedValues)
{
    Floats x{kSentinel, 7, 3, 7, 3, 7};
    Shorts first(6, 0), mark(6, 0);
    int16_t m = 9;
    kovavill::idch(5, x.data(), first.data(), mark.data(), m);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(first[1], 1);
    EXPECT_EQ(first[2], 2);
    EXPECT_EQ(mark, (Shorts{0, 0, 0, 1, 1, 1}));

    // A position marked beforehand takes no part: the 3 at 4 no longer
    // repeats the 3 at 2.
    Shorts mark2{0, 0, 0, 0, 1, 0};
    kovavill::idch(5, x.data(), first.data(), mark2.data(), m);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(first[1], 1);
    EXPECT_EQ(mark2, (Shorts{0, 0, 0, 1, 1, 1}));
}

// The table of first positions against the comparison of every pair it
// replaced, on random values with repeats, zeros of both signs, NaN and
// positions marked beforehand.
TEST(Categories, IdchAsTheComparisonOfEveryPair)
{
    std::mt19937 gen(1111);
    for (int round = 0; round < 300; ++round) {
        const int n = static_cast<int>(gen() % 60);
        Floats x(static_cast<size_t>(n) + 1, kSentinel);
        Shorts mark(static_cast<size_t>(n) + 1, 0);
        for (int j = 1; j <= n; ++j) {
            const unsigned k = gen() % 14;
            x[j] = k == 0 ? -0.0f : k == 1 ? std::nanf("") : k == 2 ? -999.0f : static_cast<float>(k % 8);
            mark[j] = gen() % 6 == 0 ? 1 : 0;
        }
        Shorts old_first(static_cast<size_t>(n) + 1, 0), old_mark = mark;
        int old_m = 0;
        for (int j = 1; j <= n - 1; ++j) {
            if (old_mark[j] != 0) continue;
            bool listed = false;
            for (int k = j + 1; k <= n; ++k) {
                if (old_mark[k] != 0 || x[k] != x[j]) continue;
                old_mark[k] = 1;
                if (!listed) {
                    old_first[++old_m] = static_cast<int16_t>(j);
                    listed = true;
                }
            }
        }
        Shorts first(static_cast<size_t>(n) + 1, 0);
        int16_t m = -1;
        kovavill::idch(static_cast<int16_t>(n), x.data(), first.data(), mark.data(), m);
        ASSERT_EQ(m, old_m) << "round " << round;
        ASSERT_EQ(first, old_first) << "round " << round;
        ASSERT_EQ(mark, old_mark) << "round " << round;
    }
}

TEST(Categories, NorsAddsFrequenciesAndSumsAllCounts)
{
    Floats x{kSentinel, 1, 1, 3};
    Floats lev{kSentinel, 1, 2, 1};
    Floats cnt{kSentinel, 0, 0, 0};
    float tot = 0;
    kovavill::nors(3, 3, x.data(), lev.data(), cnt.data(), tot);
    EXPECT_EQ(cnt, (Floats{kSentinel, 2, 0, 0}));  // the first equal level only
    EXPECT_EQ(tot, 2.0f);
    cnt = {kSentinel, 5, 1, 0};
    kovavill::nors(3, 2, x.data(), lev.data(), cnt.data(), tot);
    EXPECT_EQ(tot, 8.0f);  // what the caller left counts in the total
}

TEST(Categories, CakySortsRowsIntoClasses)
{
    // Three columns of five rows (stride 6); column 2 classifies.
    Floats X{0, 1, 2, 3, 4, 5,  0, 15, 5, 30, 25, -99,  0, 100, 200, 300, 400, 500};
    Floats Y(18, 0.0f);
    Shorts cls(6, 9);
    Floats b{0, 10, 20, 30};  // classes (0, 10], (10, 20], (20, 30]
    Floats cum{kSentinel, 0, 0, 0};
    kovavill::caky(5, 3, 3, 2, X.data(), Y.data(), cls.data(), b.data(), cum.data());
    EXPECT_EQ(cls, (Shorts{9, 2, 1, 3, 3, 9}));  // row 5 is in no class
    EXPECT_EQ(cum, (Floats{kSentinel, 1, 2, 4}));
    EXPECT_EQ(Y, (Floats{0, 2, 1, 3, 4, 0, 0, 5, 15, 30, 25, 0, 0, 200, 100, 300, 400, 0}));

    // Overlapping classes place a row once: Y never gets more than N rows.
    Floats Y2(12, -1.0f);
    Floats X2{0, 1, 2, 0, 5, 6};
    Floats b2{0, 10, 0, 10};
    kovavill::caky(2, 1, 3, 2, X2.data(), Y2.data(), cls.data(), b2.data(), cum.data());
    EXPECT_EQ(cum, (Floats{kSentinel, 2, 2, 2}));
    EXPECT_EQ(Y2, (Floats{-1, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST(Categories, CgryCapp)
{
    Floats E{0, 1.9f, 2, 0, 5, -1};  // 2 x 2, stride 3
    int16_t cnt = 0;
    kovavill::cgry(2, 2, E.data(), cnt);
    EXPECT_EQ(cnt, 2);

    Floats x{kSentinel, 2, 9, -8, 0};
    kovavill::capp(4, 0.5, x.data());
    EXPECT_FLOAT_EQ(x[1], 1.41421356237310f);  // sqrt(2)
    EXPECT_EQ(x[2], 3.0f);
    EXPECT_TRUE(std::isnan(x[3]));  // negative base, fractional power
    EXPECT_EQ(x[4], 0.0f);
    Floats y{kSentinel, -2, -999};
    kovavill::capp(2, 3, y.data());
    EXPECT_EQ(y, (Floats{kSentinel, -8, -997002999.0f}));  // no missing test
}

TEST(Categories, DadaDummyVariables)
{
    Floats b{kSentinel, 0, 10, 20};
    Floats x{kSentinel, 10, 15, 0, -99, 25};
    Floats D(12, 7.0f);  // five rows, two columns, stride 6
    kovavill::dada(5, 3, b.data(), x.data(), D.data());
    EXPECT_EQ(D, (Floats{7, 1, 0, 0, -999, 0, 7, 0, 1, 0, -999, 0}));
}

TEST(Categories, DatyAndDatzListEqualPositions)
{
    Floats x{kSentinel, 5, 6, 5, 5, 6};
    Floats pos(6, 0.0f), mark(6, 0.0f);
    int16_t m = 9;
    kovavill::datz(4, 3, m, x.data(), pos.data());
    EXPECT_EQ(m, 2);
    EXPECT_EQ(pos[1], 3.0f);
    EXPECT_EQ(pos[2], 4.0f);
    kovavill::datz(2, 3, m, x.data(), pos.data());
    EXPECT_EQ(m, 0);

    mark[1] = 8;
    kovavill::daty(5, 2, m, x.data(), mark.data(), pos.data());
    EXPECT_EQ(m, 2);
    EXPECT_EQ(pos[1], 2.0f);
    EXPECT_EQ(pos[2], 5.0f);
    EXPECT_EQ(mark, (Floats{0, 8, 1, 0, 0, 1}));
}

}  // namespace
