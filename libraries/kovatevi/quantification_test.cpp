// Quantification theory III steps of kovatevi, called through the binder.
#include "kovatevi.h"

#include "test_fixtures/column_matrix.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using Matrix = kova::test::ColumnMatrix;
using Shorts = std::vector<int16_t>;

// A rows x cols matrix of 16-bit integers (or singles) by columns with
// stride rows + 1, element 0 of each column holding `pad`.
template <typename T>
std::vector<T> by_columns(int rows, int cols, std::initializer_list<T> values, T pad = 0)
{
    // The last cell in use is rows + (rows + 1) * (cols - 1), so the final + 1 leaves one spare
    // element. Element 0 of each column and the spare keep `pad`.
    std::vector<T> m(static_cast<size_t>(rows + 1) * static_cast<size_t>(cols) + 1, pad);
    auto it = values.begin();
    // The list is read column after column, the order of R's matrix(). The iterator is not checked
    // against the end, so the list must hold at least rows * cols values.
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r) m[static_cast<size_t>(r + (rows + 1) * (c - 1))] = *it++;
    return m;
}

// Reads with the 1-based index that by_columns writes. `rows` sets the stride, so it must be the
// row count the array was laid out with, even when fewer rows are in use: with rows = 4, cell (2,
// 3) is element 2 + 5 * 2 = 12.
template <typename T>
T at(const std::vector<T>& m, int rows, int r, int c)
{
    return m[static_cast<size_t>(r + (rows + 1) * (c - 1))];
}

// T <- matrix(c(1,0,1,1,0,1, 1,1,0,0,1,0, 0,1,1,0,1,1, 1,0,0,1,1,0), 6, 4)
// with rs <- rowSums(T) and cs <- colSums(T).
Shorts table_6x4()
{
    return by_columns<int16_t>(6, 4, {1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1, 0});
}
// These margins are written out by hand and must change together with table_6x4. Row 1 reads 1, 1,
// 0, 1, total 3; column 1 holds four ones.
const Shorts kRowTotals{0, 3, 2, 2, 2, 3, 2};
const Shorts kColumnTotals{0, 4, 3, 4, 3};

TEST(KovateviSuu1, DummyColumnsPerCategory)
{
    // Item 1: values (1, 2, 9, 1), categories 1 and 2 in slots 1 and 2 (9 is
    // none of them); item 2: values (0, 5, 5, 10), categories 0, 5, 10 in
    // slots 0 to 2.
    auto x = by_columns<float>(4, 2, {1, 2, 9, 1, 0, 5, 5, 10});
    // Each item owns 16 slots, so item 2 starts at element 16. The filler -1 equals none of the
    // data values, so an unfilled slot cannot produce a 1.
    std::vector<float> cats(32, -1.0f);
    cats[1] = 1;
    cats[2] = 2;
    cats[16] = 0;
    cats[17] = 5;
    cats[18] = 10;
    // The highest slot in use per item, not a count from slot 0: start 1 gives 2 + 2 = 4 dummy
    // columns, start 0 gives 3 + 3 = 6.
    Shorts ncat{0, 2, 2};
    struct Case {
        int16_t start;
        int16_t m;
        std::initializer_list<int16_t> d;  // by columns
    };
    // With start 1, the second column of item 2 stands for 10 and only sample 4 has it. Sample 3
    // (value 9) gets 0 in both columns of item 1, and sample 1 (value 0) gets 0 in both columns of
    // item 2 until slot 0 joins in.
    const Case cases[] = {
        {1, 4, {1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1}},
        // Slot 0 of item 1 (-1) matches nothing; slot 0 of item 2 is 0.
        {0, 6, {0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // Sized for the wider case, six columns of stride 5. The fill of 7 is neither 0 nor 1, so
        // a cell that suu1 fails to write shows up as a mismatch.
        Shorts d(5 * 6 + 1, 7);
        int16_t m = 0;
        kovatevi::suu1(4, 2, c.start, x.data(), cats.data(), ncat.data(), d.data(), m);
        // This has to stop the test on a mismatch, because m sets how many values by_columns takes
        // from c.d below.
        ASSERT_EQ(m, c.m);
        auto want = by_columns<int16_t>(4, m, c.d);
        for (int j = 1; j <= m; ++j)
            for (int s = 1; s <= 4; ++s) EXPECT_EQ(at(d, 4, s, j), at(want, 4, s, j)) << s << "," << j;
    }
}

TEST(KovateviSuu0, MarginsAndRemovalOfEmptyRowsAndColumns)
{
    // Row 2 and column 3 are empty.
    auto t = by_columns<int16_t>(4, 4, {1, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1});
    Shorts rs(5, 0), cs(5, 0);
    int16_t r2 = 0, c2 = 0;
    kovatevi::suu0(4, 4, t.data(), rs.data(), cs.data(), r2, c2);
    EXPECT_EQ(r2, 3);
    EXPECT_EQ(c2, 3);
    // Kept rows 1, 3, 4 and columns 1, 2, 4.
    auto want = by_columns<int16_t>(3, 3, {1, 1, 0, 0, 1, 1, 1, 0, 1});
    // The table is closed up in place but keeps its stride of 5, so t is still read with 4 rows
    // while the 3 x 3 expectation has stride 4.
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(at(t, 4, i, j), at(want, 3, i, j)) << i << "," << j;
    EXPECT_EQ(rs, (Shorts{0, 2, 2, 2, 2}));  // slot 4 keeps its own total
    EXPECT_EQ(cs, (Shorts{0, 2, 2, 2, 2}));
}

TEST(KovateviSuu5Suu7, SideMatrices)
{
    auto t = table_6x4();
    Shorts rs = kRowTotals, cs = kColumnTotals;
    // Mc <- diag(1/sqrt(cs)) %*% t(T) %*% diag(1/rs) %*% T %*% diag(1/sqrt(cs))
    Matrix want_c(4, 4, 5,
                  {0.458333333333333315, 0.096225044864937631, 0.25, 0.240562612162344092, 0.096225044864937631,
                   0.388888888888889006, 0.240562612162344092, 0.222222222222222265, 0.25, 0.240562612162344092,
                   0.458333333333333315, 0.096225044864937631, 0.240562612162344092, 0.222222222222222265,
                   0.096225044864937631, 0.388888888888889006});
    Matrix mc(4, 4, 5);
    // Element (1, 1) by hand: rows 1, 3, 4 and 6 have a one in column 1, with row totals 3, 2, 2,
    // 2, so the sum is 1/3 + 3/2 = 11/6, and dividing by the column total 4 gives 0.4583.
    kovatevi::suu5(6, 4, t.data(), rs.data(), cs.data(), mc.data());
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 4; ++i) EXPECT_NEAR(mc(i, j), want_c(i, j), 1e-15) << i << "," << j;

    // Ms <- diag(1/sqrt(rs)) %*% T %*% diag(1/cs) %*% t(T) %*% diag(1/sqrt(rs))
    const double a = 0.30555555555555558, b = 0.13608276348795434, c = 0.10206207261596575,
                 d = 0.23814483610392009, e = 0.22222222222222227, f = 0.29166666666666657, g = 0.125,
                 h = 0.25;
    // Rows 2 and 4 share no column, hence the 0 at (2, 4). Rows 3 and 6 of the table are
    // identical, so columns 3 and 6 here are too.
    Matrix want_s(6, 6, 7, {a, b, c, d, e, c, b, f, g, 0, d, g, c, g, h, g, c, h,
                            d, 0, g, f, b, g, e, d, c, b, a, c, c, g, h, g, c, h});
    Matrix ms(6, 6, 7);
    kovatevi::suu7(6, 4, t.data(), rs.data(), cs.data(), ms.data());
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) EXPECT_NEAR(ms(i, j), want_s(i, j), 1e-15) << i << "," << j;
}

TEST(KovateviSuu5, EveryResponseGivesRankOne)
{
    // Three samples answering all of four categories: every element is
    // (3 / 4) / 3 = 1 / 4, a matrix of rank 1 whose eigenvalue is 1.
    auto t = by_columns<int16_t>(3, 4, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    Shorts rs{0, 4, 4, 4}, cs{0, 3, 3, 3, 3};
    Matrix m(4, 4, 5);
    // The trace 4 * 0.25 = 1 is used up by that one eigenvalue, so nothing remains beyond the
    // trivial solution that suu9 drops.
    kovatevi::suu5(3, 4, t.data(), rs.data(), cs.data(), m.data());
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 4; ++i) EXPECT_NEAR(m(i, j), 0.25, 1e-16);
}

TEST(KovateviSuu9, DropsTheTrivialSolutionAndScales)
{
    // The four weights enter through their total only; the 3 in the call is the order of V.
    Shorts w{0, 3, 2, 4, 1};  // total 10
    std::vector<double> ev{0, 1, 0.5, 0.2}, ss(4, -1);
    Matrix v(3, 3, 4, {0.6, 0.8, 0, 0.8, -0.6, 0.5, 0.1, 0.2, -0.3});
    kovatevi::suu9(4, 3, w.data(), ss.data(), ev.data(), v.data());
    // The eigenvalues move down one place over the leading 1, and the last slot keeps its old 0.2.
    // Values are only moved, so exact comparison holds.
    EXPECT_EQ(ev, (std::vector<double>{0, 0.5, 0.2, 0.2}));
    // colSums(V^2)[2:3]; V[, 2] * sqrt(10 / ss[1]); V[, 3] * sqrt(10 / ss[2])
    EXPECT_NEAR(ss[1], 1.25, 1e-15);
    EXPECT_NEAR(ss[2], 0.14, 1e-15);
    // First element: 0.8 * sqrt(10 / 1.25) = 2.2627, taken from the old column 2 and stored in
    // column 1.
    const double col1[] = {2.2627416997969525, -1.6970562748477140, 1.4142135623730951};
    const double col2[] = {0.84515425472851646, 1.69030850945703293, -2.53546276418554939};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(v(i, 1), col1[i - 1], 1e-15);
        EXPECT_NEAR(v(i, 2), col2[i - 1], 1e-15);
    }
    // Column 3 still holds its unscaled input, since its scaled version went to column 2.
    EXPECT_EQ(v(2, 3), 0.2);
}

TEST(KovateviSuu6Suu8, ScoresFromEitherSide)
{
    auto t = table_6x4();
    Shorts rs = kRowTotals, cs = kColumnTotals;
    // A fill that no expected score equals, so a write to the third column is noticed.
    const double untouched = 77;
    // ev(3) is negative: the third column is no solution and stays as it was.
    std::vector<double> ev{0, 0.6, 0.25, -1};

    // Category side: V <- matrix(c(0.5,-0.5,0.5,-0.5, 0.1,0.7,-0.7,-0.1), 4, 2);
    // C <- V / sqrt(cs); S <- (T %*% C) / outer(rs, sqrt(ev[1:2]))
    Matrix v(4, 3, 5, {0.5, -0.5, 0.5, -0.5, 0.1, 0.7, -0.7, -0.1, 9, 9, 9, 9});
    Matrix s(6, 3, 7, {}, untouched), c(4, 3, 5, {}, untouched);
    // The 2 is the number of solutions to score. It keeps ev(3) = -1, whose square root is not a
    // real number, out of the computation.
    kovatevi::suu6(6, 4, 2, t.data(), cs.data(), rs.data(), ev.data(), v.data(), s.data(), c.data());
    Matrix want_c(4, 2, 5,
                  {0.25, -0.28867513459481292, 0.25, -0.28867513459481292, 0.050000000000000003,
                   0.404145188432738056, -0.349999999999999978, -0.057735026918962581});
    // First element: row 1 has ones in columns 1, 2 and 4, so 0.25 - 0.2887 - 0.2887 = -0.3274,
    // divided by 3 * sqrt(0.6), gives -0.1409. It builds on the rescaled C, not on V.
    Matrix want_s(6, 2, 7,
                  {-0.140869126771992870, -0.024964692033006795, 0.322748612183951400, -0.024964692033006795,
                   -0.140869126771992870, 0.322748612183951400, 0.2642734410091836517, 0.0541451884327380784,
                   -0.2999999999999999889, -0.0077350269189625787, -0.0023932256574830022,
                   -0.2999999999999999889});
    for (int j = 1; j <= 2; ++j) {
        for (int i = 1; i <= 4; ++i) EXPECT_NEAR(c(i, j), want_c(i, j), 1e-15) << i << "," << j;
        for (int i = 1; i <= 6; ++i) EXPECT_NEAR(s(i, j), want_s(i, j), 1e-15) << i << "," << j;
    }
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(s(i, 3), untouched);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(c(i, 3), untouched);

    // Sample side: Vs <- matrix(c(0.3,-0.2,0.5,0.1,-0.6,0.4, 0.2,0.2,-0.3,0.7,0.1,-0.5), 6, 2);
    // S2 <- Vs / sqrt(rs); C2 <- (t(T) %*% S2) / outer(cs, sqrt(ev[1:2]))
    Matrix vs(6, 2, 7, {0.3, -0.2, 0.5, 0.1, -0.6, 0.4, 0.2, 0.2, -0.3, 0.7, 0.1, -0.5});
    Matrix s2(6, 3, 7, {}, untouched), c2(4, 3, 5, {}, untouched);
    // The mirror of suu6: the vectors now belong to the samples, so S is the rescaled input and C
    // is averaged from it. Both totals keep their places in the argument list.
    kovatevi::suu8(6, 4, 2, t.data(), cs.data(), rs.data(), ev.data(), vs.data(), s2.data(), c2.data());
    Matrix want_s2(6, 2, 7,
                   {0.173205080756887730, -0.141421356237309503, 0.353553390593273731, 0.070710678118654752,
                    -0.346410161513775461, 0.282842712474619007, 0.115470053837925163, 0.141421356237309503,
                    -0.212132034355964227, 0.494974746830583179, 0.057735026918962581, -0.353553390593273731});
    // First element: samples 1, 3, 4 and 6 sum to 0.8803, and dividing by 4 * sqrt(0.6) gives
    // 0.2841.
    Matrix want_c2(4, 2, 5,
                   {0.284119431731313932, -0.135393661195011450, 0.047949013730683950, -0.044106568277483764,
                    0.022379687859635178, 0.209750957996131498, -0.183264520896482930, 0.445453218391647310});
    for (int j = 1; j <= 2; ++j) {
        for (int i = 1; i <= 6; ++i) EXPECT_NEAR(s2(i, j), want_s2(i, j), 1e-15) << i << "," << j;
        for (int i = 1; i <= 4; ++i) EXPECT_NEAR(c2(i, j), want_c2(i, j), 1e-15) << i << "," << j;
    }
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(s2(i, 3), untouched);
}

}  // namespace
