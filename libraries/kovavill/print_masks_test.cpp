// The print masks sssi and simq through the binder.
#include "kovavill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The buffer starts as question marks, a character no mask contains, so a byte the routine failed
// to write would show up in the comparison.
std::string sssi(double x)
{
    // The buffer is exactly the 14 bytes requested, so the routine neither cuts the mask nor pads
    // it.
    std::string m(14, '?');
    kovavill::sssi(x, 14, m.data());
    return m;
}

std::string simq(double x)
{
    std::string m(12, '?');
    kovavill::simq(x, 12, m.data());
    return m;
}

TEST(PrintMasks, SssiByTheValueItself)
{
    struct Case {
        double x;
        const char* mask;
    } cases[] = {
        {1e12, "##############"},
        {1000000, "##############"},
        {999999.0000001, "##############"},
        {999999, "############.#"},  // equal to a threshold: the next comparison
        {100000, "############.#"},
        {99999.9, "###########.##"},
        {10000, "###########.##"},
        {9999.99, "##########.###"},
        {1000, "##########.###"},
        {999.999, "#########.####"},
        {100, "#########.####"},
        {99.9999, "########.#####"},
        {1, "########.#####"},
        {0, "########.#####"},
        {-5000, "########.#####"},  // no magnitude is taken
        {-1e12, "########.#####"},
    };
    // The comparison is strict, so 99999.9 does not exceed its own threshold and falls through to
    // 9999.99, which gives two decimals instead of one.
    for (const auto& c : cases) EXPECT_EQ(sssi(c.x), c.mask) << c.x;
}

TEST(PrintMasks, SimqByTheAbsoluteValue)
{
    struct Case {
        double x;
        const char* mask;
    } cases[] = {
        {-12345.6, "##########.#"},
        {12345.6, "##########.#"},
        {9999.999, "#########.##"},
        {1000, "#########.##"},
        {999.9999, "########.###"},
        {-100, "########.###"},
        {99.99999, "#######.####"},
        {10, "#######.####"},
        {9.999999, "######.#####"},
        {1, "######.#####"},
        {-1, "######.#####"},
        {0.999999, "#####.######"},
        {0, "#####.######"},
        {-0.5, "#####.######"},
    };
    // The sign is dropped before the thresholds are tried: -100 becomes 100, exceeds 99.99999 and
    // gets three decimals, while -0.5 becomes 0.5, exceeds nothing and gets the last mask.
    for (const auto& c : cases) EXPECT_EQ(simq(c.x), c.mask) << c.x;
}

TEST(PrintMasks, LengthShorterOrLongerThanTheMask)
{
    // simq with len 5 on a 12-byte buffer changes bytes 0 to 4 only.
    std::string m(12, ' ');
    kovavill::simq(12345.6, 5, m.data());
    EXPECT_EQ(m, "#####       ");

    m = std::string(20, 'x');
    // Two bytes more than the mask's 14 are requested: blanks go to bytes 14 and 15, and the x's
    // from byte 16 on stay.
    kovavill::sssi(5, 16, m.data());
    EXPECT_EQ(m, "########.#####  xxxx");
    m = std::string(20, 'x');
    // For simq, 5 exceeds only 0.999999, hence five decimals; the thirteenth byte requested
    // becomes a blank.
    kovavill::simq(5, 13, m.data());
    EXPECT_EQ(m, "######.##### xxxxxxx");

    // A value that is not a number exceeds no threshold.
    EXPECT_EQ(sssi(std::numeric_limits<double>::quiet_NaN()), "########.#####");
    // Infinity exceeds even the first threshold, so it takes the mask with the fewest decimals.
    EXPECT_EQ(simq(std::numeric_limits<double>::infinity()), "##########.#");
}

}  // namespace
