// Listwise deletion routines of kova_dll, through the binder. Every array
// starts with its unused element 0.
#include "kova_dll.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Floats = std::vector<float>;
constexpr float kSentinel = 12345.0f;  // element 0, never to be touched

TEST(Listwise, MarkCountAndCompactSeveralVariables)
{
    Floats a{kSentinel, 1, -99, 3, 4, 5};
    Floats b{kSentinel, 10, -999, 30, -99, 50};
    Floats flag{kSentinel, 0, 0, 0, 0, 0};
    kova_dll::sak1(5, a.data(), flag.data());
    kova_dll::sak1(5, b.data(), flag.data());
    EXPECT_EQ(flag, (Floats{kSentinel, 0, 1, 0, 1, 0}));
    float dropped = -1;
    kova_dll::sak0(5, flag.data(), dropped);
    EXPECT_EQ(dropped, 2.0f);

    int16_t m = 0;
    kova_dll::sak2(5, a.data(), flag.data(), m);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(a, (Floats{kSentinel, 1, 3, 5, 4, 5}));  // the tail keeps its old values
    kova_dll::sak2(5, b.data(), flag.data(), m);
    EXPECT_EQ(b, (Floats{kSentinel, 10, 30, 50, -99, 50}));

    // sak1 leaves other flags as they are; sak0 counts only flags of exactly 1.
    Floats f2{kSentinel, 2, 0.5f, 1};
    Floats full{kSentinel, 1, 2, 3};
    kova_dll::sak1(3, full.data(), f2.data());
    EXPECT_EQ(f2, (Floats{kSentinel, 2, 0.5f, 1}));
    kova_dll::sak0(3, f2.data(), dropped);
    EXPECT_EQ(dropped, 1.0f);

    // No flag set: x stays and m = n.
    Floats none{kSentinel, 0, 0, 0};
    kova_dll::sak2(3, full.data(), none.data(), m);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(full, (Floats{kSentinel, 1, 2, 3}));
}

TEST(Listwise, PairsBySak3AndLire)
{
    Floats x{kSentinel, 1, -99, 3, 4, 5};
    Floats y{kSentinel, 6, 7, -999, 9, 10};
    Floats xo(6, 0.0f), yo(6, 0.0f);
    int16_t m = 0;
    kova_dll::sak3(5, x.data(), y.data(), xo.data(), yo.data(), m);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(xo, (Floats{0, 1, 4, 5, 0, 0}));
    EXPECT_EQ(yo, (Floats{0, 6, 9, 10, 0, 0}));

    // lire keeps flag 0 exactly: a flag of 2 drops the pair here, while sak2
    // (which drops only flag 1) keeps it.
    Floats flag{kSentinel, 0, 2, 0, 1, 0};
    Floats xo2(6, 0.0f), yo2(6, 0.0f);
    kova_dll::lire(5, x.data(), y.data(), xo2.data(), yo2.data(), flag.data(), m);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(xo2, (Floats{0, 1, 3, 5, 0, 0}));
    EXPECT_EQ(yo2, (Floats{0, 6, -999, 10, 0, 0}));
    kova_dll::sak2(5, x.data(), flag.data(), m);
    EXPECT_EQ(m, 4);
}

TEST(Listwise, CaatCopiesCompleteRowsOfATable)
{
    // 4 rows x 2 columns (stride 5); column 2 decides.
    Floats x{0, 1, 2, 3, 4, 0, 10, -99, 30, -999};
    Floats y(12, 7.0f);  // 5 rows x 2 columns (stride 6)
    int16_t m = -1;
    kova_dll::caat(4, 2, 2, 5, x.data(), y.data(), m);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(y, (Floats{7, 1, 3, 7, 7, 7, 7, 10, 30, 7, 7, 7}));

    // Every row missing: m = 0 and y untouched.
    Floats gone{0, 1, 2, 0, -99, -999};
    Floats y2(6, 7.0f);
    kova_dll::caat(2, 2, 2, 2, gone.data(), y2.data(), m);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(y2, Floats(6, 7.0f));

    // y holds only ldo rows: no row is written past them.
    Floats y3(6, 7.0f);  // 2 rows x 2 columns (stride 3)
    kova_dll::caat(4, 2, 1, 2, x.data(), y3.data(), m);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(y3, (Floats{7, 1, 2, 7, 10, -99}));
}

TEST(Listwise, MineFindsTheOnes)
{
    Floats x{kSentinel, 0, 1, 2, 1};
    Floats w{kSentinel, 5, 5, 5, 5};
    int16_t first = -1, cnt = -1;
    kova_dll::mine(4, x.data(), w.data(), first, cnt);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(cnt, 2);
    EXPECT_EQ(w, (Floats{kSentinel, 0, 0, 0, 0}));

    Floats none{kSentinel, 0, 2};
    w = {kSentinel, 5, 5};
    first = 9;
    kova_dll::mine(2, none.data(), w.data(), first, cnt);
    EXPECT_EQ(cnt, 0);
    EXPECT_EQ(first, 9);
    EXPECT_EQ(w, (Floats{kSentinel, 0, 0}));
}

}  // namespace
