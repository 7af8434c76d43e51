// Fixed tables, menu texts and hit tests of kovasexi, through the binder.
#include "kovasexi.h"

#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int16_t kUntouched = -77;

TEST(FixedTables, InidMatchesTheExactSignedRankDistribution)
{
    // The largest c with 2 P(T <= c) <= alpha for n = 6..25 non-zero
    // differences (-1: none):
    //   qsignrank(0.025, 6:25) - 1
    const int16_t five[20] = {0, 2, 3, 5, 8, 10, 13, 17, 21, 25, 29, 34, 40, 46, 52, 58, 65, 73, 81, 89};
    //   qsignrank(0.005, 6:25) - 1
    const int16_t one[20] = {-1, -1, 0, 1, 3, 5, 7, 9, 12, 15, 19, 23, 27, 32, 37, 42, 48, 54, 61, 68};
    std::vector<int16_t> t(3 * 21, kUntouched);
    kovasexi::inid(t.data() + 21);  // element (0, 1) of a 0..20 x 0..2 table
    for (int r = 1; r <= 20; ++r) {
        EXPECT_EQ(t[21 + r], five[r - 1]) << r + 5 << " pairs, 5 %";
        EXPECT_EQ(t[42 + r], one[r - 1]) << r + 5 << " pairs, 1 %";
    }
    // Column 0 and row 0 of each column are left alone.
    for (int r = 0; r <= 20; ++r) EXPECT_EQ(t[r], kUntouched) << r;
    EXPECT_EQ(t[21], kUntouched);
    EXPECT_EQ(t[42], kUntouched);

    // With 6 pairs all of one sign T = 0, whose exact two-sided P is
    // 2 * psignrank(0, 6) = 0.03125: significant at 5 %, not at 1 %.
    // With 8 pairs it is 2 * psignrank(0, 8) = 0.0078125: significant at 1 %.
    const int16_t T = 0;
    EXPECT_TRUE(T <= t[21 + 1]);
    EXPECT_FALSE(T <= t[42 + 1]);
    EXPECT_TRUE(T <= t[42 + 3]);
}

TEST(FixedTables, KandSizeSettings)
{
    std::vector<int16_t> t(70, kUntouched);
    kovasexi::kand(t.data());
    const int16_t rows[9][6] = {
        {1, 3, 20, 0, 48, 7},  {2, 3, 15, 6, 52, 15}, {3, 3, 12, 4, 56, 18},
        {4, 3, 10, 4, 56, 20}, {5, 3, 10, 4, 66, 25}, {6, 3, 10, 2, 66, 25},
        {7, 3, 10, 2, 74, 30}, {8, 3, 10, 2, 82, 27}, {9, 3, 10, 0, 74, 30},
    };
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 6; ++c) EXPECT_EQ(t[r + 10 * (c - 1)], rows[r - 1][c - 1]) << r << ", " << c;
    for (int c = 0; c < 7; ++c) EXPECT_EQ(t[10 * c], kUntouched) << c;
}

// The routine's text for an item, read from a buffer of `width` bytes of "@".
template <typename Routine>
std::string menu_text(Routine routine, int16_t item, int32_t len, size_t width)
{
    std::string buf(width, '@');
    routine(item, len, buf.data());
    return buf;
}

TEST(FixedTables, MenuTexts)
{
    // kvps: item 2 fills all 48 bytes; item 8 is 14 bytes and 34 blanks.
    std::string item2 = menu_text(kovasexi::kvps, 2, 48, 48);
    EXPECT_EQ(kova::from_sjis(item2), "対応のない場合（Ｍｘ２表作成とχ２乗検定）の計算");
    EXPECT_EQ(kova::from_sjis(menu_text(kovasexi::kvps, 8, 48, 48)), "メインメニュー" + std::string(34, ' '));
    EXPECT_EQ(kova::from_sjis(menu_text(kovasexi::kvps, 4, 48, 48)), "Rothmanの相乗作用指数の算出" + std::string(21, ' '));

    // jobu with len 8: the number, the full-width point and two characters.
    std::string head = menu_text(kovasexi::jobu, 1, 8, 32);
    EXPECT_EQ(kova::from_sjis(head.substr(0, 8)), "１．対応");
    EXPECT_EQ(head.substr(8), std::string(24, '@'));
    EXPECT_EQ(kova::from_sjis(menu_text(kovasexi::jobu, 9, 32, 32)), "９．ＳＭＲの有意性検定" + std::string(10, ' '));
    EXPECT_EQ(kova::from_sjis(menu_text(kovasexi::jobu, 10, 32, 32)), "10．メインメニュー" + std::string(14, ' '));

    // Items outside the menus write nothing.
    EXPECT_EQ(menu_text(kovasexi::kvps, 9, 48, 48), std::string(48, '@'));
    EXPECT_EQ(menu_text(kovasexi::jobu, 0, 32, 32), std::string(32, '@'));
}

TEST(FixedTables, MenuHitTests)
{
    const struct {
        int16_t y, cass, jobt;
    } cases[] = {
        {108, 10, 10},  // the upper border of item 1
        {109, 1, 1},    {110, 1, 1},  {125, 1, 1}, {126, 10, 10}, {127, 2, 2},
        {230, 7, 7},    {234, 10, 10}, {240, 10, 8}, {260, 10, 9}, {269, 10, 9},
        {270, 10, 10},  {0, 10, 10},  {-5, 10, 10},
    };
    for (const auto& c : cases) {
        int16_t y = c.y;
        kovasexi::cass(y);
        EXPECT_EQ(y, c.cass) << "cass " << c.y;
        y = c.y;
        kovasexi::jobt(y);
        EXPECT_EQ(y, c.jobt) << "jobt " << c.y;
    }
}

}  // namespace
