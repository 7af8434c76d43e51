// Fixed data for the analysis programs: the critical values of the Wilcoxon
// signed-rank test, the per-size settings of small-sample figures, and the
// menu texts and mouse hit tests of the case-control and the comparison of
// proportions programs.
#include "kovasexi.h"
#include "routine_table.h"
#include "text.h"
#include "text_result.h"

#include <cstdint>
#include <string>

namespace kovasexi {

namespace {

// Two-sided critical values of the signed-rank statistic for 6 to 25
// non-zero differences: the smallest rank sum T is significant when
// T <= value (and T >= n(n+1)/2 - value). Each entry is the largest c with
// 2 P(T <= c) <= alpha under the exact null distribution; -1 where no c
// qualifies (6 and 7 pairs at 1 %: even T = 0 has a two-sided P of 3.1 % and
// 1.6 %), so that no rank sum is judged significant there. With 22 pairs
// 2 P(T <= 66) = 5.007 %, so the 5 % value is 65.
constexpr int16_t kSignedRank5[20] = {0, 2, 3, 5, 8, 10, 13, 17, 21, 25, 29, 34, 40, 46, 52, 58, 65, 73, 81, 89};
constexpr int16_t kSignedRank1[20] = {-1, -1, 0, 1, 3, 5, 7, 9, 12, 15, 19, 23, 27, 32, 37, 42, 48, 54, 61, 68};

// Settings of the small-sample figures by sample size 1 to 9 (columns 1 to 6).
constexpr int16_t kSizeSettings[6][9] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {3, 3, 3, 3, 3, 3, 3, 3, 3},
    {20, 15, 12, 10, 10, 10, 10, 10, 10},
    {0, 6, 4, 4, 4, 2, 2, 2, 0},
    {48, 52, 56, 56, 66, 66, 74, 82, 74},
    {7, 15, 18, 20, 25, 25, 30, 27, 30},
};

constexpr int32_t kCaseControlWidth = 48;
const char* const kCaseControlMenu[8] = {
    "連続量データの離散量データへの変換",                // conversion of continuous into discrete data
    "対応のない場合（Ｍｘ２表作成とχ２乗検定）の計算",  // unpaired: M x 2 table and chi-square test
    "対応のある場合（２ｘ２表作成とχ２乗検定）の計算",  // paired: 2 x 2 table and chi-square test
    "Rothmanの相乗作用指数の算出",                       // Rothman's synergy index
    "Mantel-Haenszel法による対応のないχ２乗検定",       // unpaired test by the Mantel-Haenszel method
    "Keyboard入力による比率の検定",                      // test of proportions from keyboard input
    "データの95%信頼区間の算出",                         // 95% confidence interval of the data
    "メインメニュー",                                    // main menu
};

constexpr int32_t kProportionsWidth = 32;
const char* const kProportionsMenu[10] = {
    "１．対応のない２×２分割表の検定",  // test of an unpaired 2 x 2 table
    "２．McNemar(対応のあるχ2乗)検定",   // McNemar (paired chi-square) test
    "３．Ｍ x Ｎ χ２乗検定",             // M x N chi-square test
    "４．Mantel-Haenszel 法による検定",   // test by the Mantel-Haenszel method
    "５．クロス集計表の作成",             // making a cross table
    "６．Datafileを用いた比率の検定",     // test of proportions with a data file
    "７．ｔ分布、Ｆ分布、χ２乗分布",     // t, F and chi-square distributions
    "８．割合の区間推定",                 // interval estimate of a proportion
    "９．ＳＭＲの有意性検定",             // significance test of an SMR
    "10．メインメニュー",                 // main menu
};

// Copies len bytes of item `item` (1 to count) of a menu, blank-padded to
// `width` Shift-JIS bytes; an item outside the menu writes nothing.
void copy_item(const char* const* menu, int16_t count, int32_t width, int16_t item, int32_t len, char* dst)
{
    if (item < 1 || item > count) return;
    std::string bytes = kova::to_sjis(menu[item - 1]);
    bytes.resize(static_cast<size_t>(width), ' ');
    kova::copy_text_result(bytes.data(), width, len, dst);
}

// The menu item 1 to `items` whose pixel rows hold y (item i spans
// 90 + 18i < y < 108 + 18i, so a boundary hits none), else 10.
int16_t item_at(int16_t y, int items)
{
    for (int i = 1; i <= items; ++i)
        if (90 + 18 * i < y && y < 108 + 18 * i) return static_cast<int16_t>(i);
    return 10;
}

}  // namespace

// inid: the signed-rank critical values, a 20 x 2 matrix (stride 21): row r
// for r + 5 pairs, column 1 at 5 %, column 2 at 1 %.
int32_t inid(int16_t* t)
{
    for (int r = 1; r <= 20; ++r) {
        t[r] = kSignedRank5[r - 1];
        t[21 + r] = kSignedRank1[r - 1];
    }
    return 1;
}

// kand: the 9 x 6 size settings (stride 10), row r for a sample size of r.
int32_t kand(int16_t* t)
{
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 9; ++r) t[r + 10 * (c - 1)] = kSizeSettings[c - 1][r - 1];
    return 1;
}

// kvps: the first len bytes (at most 48) of case-control menu item 1 to 8.
int32_t kvps(int16_t item, int32_t len, char* dst)
{
    copy_item(kCaseControlMenu, 8, kCaseControlWidth, item, len, dst);
    return 1;
}

// jobu: the first len bytes (at most 32) of proportions menu item 1 to 10.
int32_t jobu(int16_t item, int32_t len, char* dst)
{
    copy_item(kProportionsMenu, 10, kProportionsWidth, item, len, dst);
    return 1;
}

// cass: y becomes the case-control menu item 1 to 7 under it, else 10.
int32_t cass(int16_t* y)
{
    *y = item_at(*y, 7);
    return 1;
}

// jobt: y becomes the proportions menu item 1 to 9 under it, else 10.
int32_t jobt(int16_t* y)
{
    *y = item_at(*y, 9);
    return 1;
}

KOVA_EXPORT(inid)
KOVA_EXPORT(kand)
KOVA_EXPORT(kvps)
KOVA_EXPORT(jobu)
KOVA_EXPORT(cass)
KOVA_EXPORT(jobt)

}  // namespace kovasexi
