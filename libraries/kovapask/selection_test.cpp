/*
 * Checks the routines that select, recode, split and reorder samples, using small arrays whose
 * results can be followed by hand. Data sit from index 1, and tables are stored by columns with
 * stride n + 1, so slot 0 of each column is padding. Output arrays are often prefilled with a
 * marker such as -1, which shows the elements a routine must leave alone. The codes -99 and -999
 * count as missing in the range and cut-off routines, but are ordinary numbers to the arithmetic
 * and search routines.
 */
#include "kovapask.h"

#include "test_arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kova_test::one_based;

TEST(KovapaskSelection, RangeSelection)
{
    auto x = one_based({5, -999, 3, 5, -99, 7});
    auto y = one_based({10, 20, 30, 40, 50, 60});
    int16_t m = -1;
    // The selection packs y in place: 10, 30 and 40 move to the front, and the slots after m keep
    // their old values, hence the second 40. A caller must read no further than m.
    kovapask::optn(6, 3, 5, x.data(), y.data(), m);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(y, one_based({10, 30, 40, 40, 50, 60}));

    // a = b keeps the samples equal to it; a missing x never qualifies.
    y = one_based({10, 20, 30, 40, 50, 60});
    kovapask::optn(6, 5, 5, x.data(), y.data(), m);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(y[1], 10.0f);
    EXPECT_EQ(y[2], 40.0f);
    // The value -999 lies inside this range, yet the missing check still excludes it.
    kovapask::optn(6, -999, -999, x.data(), y.data(), m);
    EXPECT_EQ(m, 0);
}

TEST(KovapaskSelection, ClassCountIsOpenBelowClosedAbove)
{
    auto x = one_based({1, 2, 3, -99, 2.5f});
    int16_t cnt = 10;
    kovapask::damm(5, 1, 2.5f, x.data(), cnt);
    EXPECT_EQ(cnt, 12);  // 2 and 2.5, added to what was there
    cnt = 0;
    // Without the missing check -99 would fall in the interval from -100 to 0 and be counted.
    kovapask::damm(5, -100, 0, x.data(), cnt);
    EXPECT_EQ(cnt, 0);  // -99 is missing
}

TEST(KovapaskSelection, CutOffVariables)
{
    // The two routines differ only for a dir other than 0 and 1: lifs then gives 0 throughout,
    // while cutv treats it like dir 1.
    struct Case {
        int16_t dir;
        std::vector<float> lifs, cutv;
    };
    // x = 1, 2 (the cut-off), 3, -99, -999
    const Case cases[] = {
        {0, one_based({0, 0, 1, -99, -999}), one_based({0, 0, 1, -99, -999})},
        {1, one_based({1, 1, 0, -99, -999}), one_based({1, 1, 0, -99, -999})},
        {2, one_based({0, 0, 0, -99, -999}), one_based({1, 1, 0, -99, -999})},
    };
    auto x = one_based({1, 2, 3, -99, -999});
    for (const Case& c : cases) {
        // Slot 0 keeps the 9 because the routines write from index 1, so the comparisons below
        // skip it.
        std::vector<float> y(6, 9.0f);
        kovapask::lifs(5, c.dir, 2, x.data(), y.data());
        EXPECT_EQ(std::vector<float>(y.begin() + 1, y.end()), std::vector<float>(c.lifs.begin() + 1, c.lifs.end()))
            << "lifs dir " << c.dir;
        kovapask::cutv(5, c.dir, 2, x.data(), y.data());
        EXPECT_EQ(std::vector<float>(y.begin() + 1, y.end()), std::vector<float>(c.cutv.begin() + 1, c.cutv.end()))
            << "cutv dir " << c.dir;
    }
}

TEST(KovapaskSelection, Arithmetic)
{
    auto x = one_based({1, -99, 2.5f});
    auto y = one_based({1, 1, 1});
    // Neither plus nor plut looks for missing codes: -99 + 1 becomes -98, then 196, and is no
    // longer recognisable as missing. Callers must set such samples aside first.
    kovapask::plus(3, x.data(), y.data());
    EXPECT_EQ(x, one_based({2, -98, 3.5f}));
    float c = -2;
    kovapask::plut(3, x.data(), c);
    EXPECT_EQ(x, one_based({-4, 196, -7}));
}

TEST(KovapaskSelection, FlaggedRowsAreLeftOut)
{
    // 3 x 2 table, stride 4; a flag of 2 drops the row too.
    std::vector<float> flag = {0, 0, 2, 0};
    // The columns start at indices 1 and 5. Rows 1 and 3 are packed into rows 1 and 2 of y, so row
    // 3 keeps its marker in both columns.
    std::vector<float> x = {0, 1, 2, 3, 0, 10, 20, 30};
    std::vector<float> y(8, -1.0f);
    int16_t m = 0;
    kovapask::mlti(3, 2, flag.data(), x.data(), y.data(), m);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(y, (std::vector<float>{-1, 1, 3, -1, -1, 10, 30, -1}));
}

TEST(KovapaskSelection, RowsInRankOrder)
{
    // 4 x 1 table, stride 5.
    std::vector<float> x = {0, 10, 20, 30, 40};
    // The value r(i) is the destination of row i, not its source: row 1 goes to row 4 and row 2 to
    // row 1. With rev = 1 the destination is 5 - r(i), so row 1 stays first.
    auto r = one_based({4, 1, 3, 2});
    std::vector<float> y(5, -1.0f);
    kovapask::sory(4, 1, 0, r.data(), x.data(), y.data());
    EXPECT_EQ(y, (std::vector<float>{-1, 20, 40, 30, 10}));
    kovapask::sory(4, 1, 1, r.data(), x.data(), y.data());
    EXPECT_EQ(y, (std::vector<float>{-1, 10, 30, 40, 20}));

    // Tied mid-ranks 2.5 send rows 2 and 3 to row 2 (the later stays); row 3
    // of y is untouched.
    auto tied = one_based({1, 2.5f, 2.5f, 4});
    y.assign(5, -1.0f);
    kovapask::sory(4, 1, 0, tied.data(), x.data(), y.data());
    EXPECT_EQ(y, (std::vector<float>{-1, 10, 30, -1, 40}));

    // A rank outside 1..n (a missing code, 0, or beyond n) moves nothing.
    auto odd = one_based({-999, 0.5f, 5, 1});
    y.assign(5, -1.0f);
    // The range is tested before the reversal; otherwise the rank 5 would become 5 - 5 = 0 and
    // write into the padding slot. Rank 1 passes and sends row 4 to row 4.
    kovapask::sory(4, 1, 1, odd.data(), x.data(), y.data());
    EXPECT_EQ(y, (std::vector<float>{-1, -1, -1, -1, 40}));
}

TEST(KovapaskSelection, SplitByGroup)
{
    auto a = one_based({1, 2, 3, 4});
    auto b = one_based({10, 20, 30, 40});
    // The split is at 0.5, which itself belongs to the second group, so samples 1 and 3 go to the
    // first and samples 2 and 4 to the second.
    auto g = one_based({0, 1, 0.49f, 0.5f});
    std::vector<float> a0(5, 0), b0(5, 0), a1(5, 0), b1(5, 0);
    int16_t c0 = 0, c1 = 0;
    kovapask::numb(4, a0.data(), b0.data(), a1.data(), b1.data(), a.data(), b.data(), g.data(), c0, c1);
    EXPECT_EQ(c0, 2);
    EXPECT_EQ(c1, 2);
    EXPECT_EQ(a0[2], 3.0f);
    EXPECT_EQ(b0[2], 30.0f);
    EXPECT_EQ(a1[1], 2.0f);
    EXPECT_EQ(b1[2], 40.0f);
}

TEST(KovapaskSelection, FindAndReplace)
{
    auto x = one_based({-999, 4, -999, -99});
    std::vector<int16_t> idx(5, 0);
    int16_t m = 0;
    // The search is by plain equality, so a missing code can be looked up like another value, and
    // -99 does not match -999.
    kovapask::kens(4, -999, x.data(), idx.data(), m);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(idx[1], 1);
    EXPECT_EQ(idx[2], 3);

    kovapask::kent(4, -999, 0, x.data());
    EXPECT_EQ(x, one_based({0, 4, 0, -99}));
}

TEST(KovapaskSelection, CopiesVectorAndMatrix)
{
    std::vector<double> b = {0, 1, 2}, a(3, 0);
    // The padding slots hold 9 in the source and -1 in the target; the -1s must remain, since rows
    // 1 to n alone are copied.
    std::vector<double> dm = {9, 1, 2, 9, 3, 4}, cm(6, -1);
    kovapask::adfp(2, a.data(), b.data(), cm.data(), dm.data());
    EXPECT_EQ(a, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(cm, (std::vector<double>{-1, 1, 2, -1, 3, 4}));
}

}  // namespace
