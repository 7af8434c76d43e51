// Copies, transposition, cell arithmetic, zero count and exchange sort of
// kovatevi, through the binder. Every array starts with its unused element 0.
#include "kovatevi.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

using Floats = std::vector<float>;
constexpr float kSentinel = 12345.0f;  // element 0, never to be touched

// The destinations start at 9 and the sources hold -1 in the unused cells, so a stray write there
// would show in the whole-vector comparison.
TEST(TeviCopies, BlockCopiesOfEveryElementType)
{
    // 2 x 2 blocks, stride 3: element 0 of each column stays as it was.
    Floats X{-1, 1, 2, -1, 3, 4};
    Floats Y(6, 9.0f);
    kovatevi::aki2(2, 2, X.data(), Y.data());
    EXPECT_EQ(Y, (Floats{9, 1, 2, 9, 3, 4}));

    std::vector<double> D{-1, 1.1, 2.2, -1, 1e30, -0.1};
    // Each double is rounded to the nearest single, so the expected values are float literals;
    // 1e30 still fits the range of a single.
    Floats S(6, 9.0f);
    kovatevi::suu2(2, 2, D.data(), S.data());
    EXPECT_EQ(S, (Floats{9, 1.1f, 2.2f, 9, static_cast<float>(1e30), -0.1f}));

    std::vector<int16_t> I{-1, 1, -2, -1, 32767, -32768}, J(6, 9);
    kovatevi::suu4(2, 2, I.data(), J.data());
    EXPECT_EQ(J, (std::vector<int16_t>{9, 1, -2, 9, 32767, -32768}));
    // The same buffer read as a plain vector: I[3], unused in the 2 x 2 matrix, is now an ordinary
    // third element, hence the -1.
    std::vector<int16_t> K(4, 9);
    kovatevi::suu3(3, I.data(), K.data());
    EXPECT_EQ(K, (std::vector<int16_t>{9, 1, -2, -1}));

    std::vector<double> B(6, 9.0);
    kovatevi::tev4(2, D.data(), B.data());
    EXPECT_EQ(B, (std::vector<double>{9, 1.1, 2.2, 9, 1e30, -0.1}));
}

TEST(TeviCopies, Aki1Transposes)
{
    // 2 x 3 (stride 3) into 3 x 2 (stride 4).
    Floats X{0, 11, 21, 0, 12, 22, 0, 13, 23};
    // Values encode row and column: 21 (row 2, column 1) moves from X[2] to Y[1 + 4 * (2 - 1)] =
    // Y[5].
    Floats Y(8, 0.0f);
    kovatevi::aki1(2, 3, X.data(), Y.data());
    EXPECT_EQ(Y, (Floats{0, 11, 12, 13, 0, 21, 22, 23}));
}

TEST(TeviCopies, KageCellArithmeticBetweenTwoVariables)
{
    // Cells 2 and 3 have -99 in x or in y and become -999 even under the unknown op 9, which
    // leaves the other cells alone. Cell 4 has x = 0, so only the division turns it into -999.
    const struct {
        int op;
        Floats y;
    } cases[] = {
        {1, {kSentinel, 6, -999, -999, 3}},  {2, {kSentinel, 2, -999, -999, 3}},
        {3, {kSentinel, 8, -999, -999, 0}},  {4, {kSentinel, 2, -999, -999, -999}},
        {9, {kSentinel, 4, -999, -999, 3}},
    };
    for (const auto& c : cases) {
        Floats x{kSentinel, 2, -99, 1, 0};
        Floats y{kSentinel, 4, 5, -99, 3};
        kovatevi::kage(4, static_cast<int16_t>(c.op), x.data(), y.data());
        EXPECT_EQ(y, c.y) << "op " << c.op;
    }
}

TEST(TeviCopies, ZoraArithmeticWithAConstant)
{
    // Unlike kage, zora leaves a missing cell with its own code, so -99 stays -99.
    const struct {
        int op;
        float c;
        Floats x;
    } cases[] = {
        {1, 2, {kSentinel, 6, -999, -99, 2}},  {2, 2, {kSentinel, 2, -999, -99, -2}},
        {3, 2, {kSentinel, 8, -999, -99, 0}},  {4, 2, {kSentinel, 2, -999, -99, 0}},
        {4, 0, {kSentinel, 4, -999, -99, 0}},  {0, 2, {kSentinel, 4, -999, -99, 0}},
    };
    for (const auto& c : cases) {
        Floats x{kSentinel, 4, -999, -99, 0};
        kovatevi::zora(4, static_cast<int16_t>(c.op), c.c, x.data());
        EXPECT_EQ(x, c.x) << "op " << c.op << " c " << c.c;
    }

    // The comparison with 0 is exact: 1e-30 is not counted, which leaves two zeros.
    Floats z{kSentinel, 0, -999, 0, 1e-30f};
    int16_t cnt = 9;
    kovatevi::zoro(4, z.data(), cnt);
    EXPECT_EQ(cnt, 2);
}

TEST(TeviCopies, KencSortsAndKeepsStartingPositions)
{
    Floats x{kSentinel, 3, 1, 2};
    Floats pos(4, 0.0f);
    kovatevi::kenc(3, x.data(), pos.data());
    EXPECT_EQ(x, (Floats{kSentinel, 1, 2, 3}));
    EXPECT_EQ(pos, (Floats{0, 2, 3, 1}));

    // pos follows every exchange, ties included.
    Floats t{kSentinel, 5, 2, 5, 1, 2};
    Floats tp(6, 0.0f);
    kovatevi::kenc(5, t.data(), tp.data());
    EXPECT_EQ(t, (Floats{kSentinel, 1, 2, 2, 5, 5}));
    // kenc sorts t in place, so the starting values are kept here. This check holds for any order
    // of ties.
    const Floats start{kSentinel, 5, 2, 5, 1, 2};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(start[static_cast<int>(tp[i])], t[i]);
}

TEST(TeviCopies, KencGivesTheExchangesOrderOfEqualValues)
{
    // The exchange sort as it was, the reference for the order of ties.
    auto exchanges = [](int n, Floats& x, Floats& pos) {
        for (int i = 1; i <= n; ++i) pos[i] = static_cast<float>(i);
        // Equal values are never exchanged with each other, yet ties can still turn round: 2, 2, 1
        // swaps the first and third cells, giving positions 3, 2, 1.
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (x[j] < x[i]) std::swap(x[i], x[j]), std::swap(pos[i], pos[j]);
    };
    std::mt19937 gen(167);
    for (int round = 0; round < 400; ++round) {
        // n runs from 0 to 199, so empty input occurs too.
        const int n = static_cast<int>(gen() % 200);
        // Few distinct values, at most 5 in odd rounds and 50 in even ones, make ties frequent.
        const int distinct = 1 + static_cast<int>(gen() % (round % 2 ? 5 : 50));
        Floats x(n + 1, kSentinel);
        for (int i = 1; i <= n; ++i) x[i] = static_cast<float>(gen() % distinct) - (gen() % 9 == 0 ? 999.0f : 0.0f);
        Floats old_x = x, pos(n + 1, kSentinel), old_pos(n + 1, kSentinel);
        kovatevi::kenc(n, x.data(), pos.data());
        exchanges(n, old_x, old_pos);
        ASSERT_EQ(x, old_x) << "round " << round;
        ASSERT_EQ(pos, old_pos) << "round " << round;
    }
}

}  // namespace
