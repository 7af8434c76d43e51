#include "kova_dll.h"

#include "test_arrays.h"
#include "value_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

using kova_test::one_based;

struct WidthCase {
    std::vector<float> values;
    int16_t width;
    int16_t dec;
};

TEST(KovaDllPrintWidths, Decimals)
{
    struct Case {
        std::vector<float> values;
        float dec;
    };
    const Case cases[] = {
        {{1, 2.5f}, 1},
        {{0.125f}, 3},
        {{1.05f}, 0},  // the digit after the first decimal is 0
        {{0.25f, 3}, 2},
        {{0, -99, -999}, 0},
        {{0.5f, -99, 12.75f}, 2},
        {{}, 0},
    };
    for (const Case& c : cases) {
        auto x = one_based(c.values);
        float dec = -1;
        kova_dll::keta(static_cast<int16_t>(c.values.size()), x.data(), dec);
        EXPECT_EQ(dec, c.dec) << "first value " << (c.values.empty() ? 0 : c.values[0]);
    }
}

TEST(KovaDllPrintWidths, WidthAndDecimals)
{
    const WidthCase cases[] = {
        {{1, 2.5f, -999}, 5, 1},
        {{123.4f, 5}, 4, 1},
        {{-12.5f, 3}, 4, 1},
        {{-99, 5}, 4, 0},
        {{0, 0}, 3, 0},
        {{-3, -250}, 5, 0},    // all negative: base 3 and the digits of 250
        {{9.5f, 10}, 3, 1},
        {{1000, 2}, 5, 0},
    };
    for (const WidthCase& c : cases) {
        auto x = one_based(c.values);
        int16_t width = -1, dec = -1;
        kova_dll::ket1(static_cast<int16_t>(c.values.size()), x.data(), width, dec);
        EXPECT_EQ(width, c.width) << "first value " << c.values[0];
        EXPECT_EQ(dec, c.dec) << "first value " << c.values[0];
    }
}

TEST(KovaDllPrintWidths, ColumnSpecification)
{
    const WidthCase cases[] = {
        {{1.05f, 20}, 3, 2},  // its counts see the 5 in the second decimal
        {{0.5f, -0.25f}, 3, 2},
        {{1, 2, 3}, 2, 0},
        {{0.2f, 0.4f, -99}, 4, 1},
        {{12.5f, -300}, 5, 1},
        {{0.5f, -0.25f, -99, -999}, 5, 2},
        {{0, 0, 25}, 3, 0},  // zeros count in the mean but not in the width
    };
    for (const WidthCase& c : cases) {
        auto x = one_based(c.values);
        int16_t width = -1, dec = -1, cnt = -1;
        double mean = 0;
        float min = 0, max = 0;
        kova_dll::spec(static_cast<int16_t>(c.values.size()), x.data(), width, dec, mean, min, max, cnt);
        EXPECT_EQ(width, c.width) << "first value " << c.values[0];
        EXPECT_EQ(dec, c.dec) << "first value " << c.values[0];
    }
}

TEST(KovaDllPrintWidths, ColumnSpecificationFigures)
{
    auto x = one_based({0, -99, 12.5f, -300, -999, 4});
    int16_t width = 0, dec = 0, cnt = 0;
    double mean = 0;
    float min = 0, max = 0;
    kova_dll::spec(6, x.data(), width, dec, mean, min, max, cnt);
    EXPECT_EQ(cnt, 4);
    EXPECT_DOUBLE_EQ(mean, -70.875);  // mean(c(0, 12.5, -300, 4))
    EXPECT_EQ(min, -300.0f);
    EXPECT_EQ(max, 12.5f);

    // Only missing codes: mean -999, and nothing else is written.
    auto missing = one_based({-99, -999});
    width = 7;
    dec = 7;
    min = 7;
    max = 7;
    kova_dll::spec(2, missing.data(), width, dec, mean, min, max, cnt);
    EXPECT_EQ(cnt, 0);
    EXPECT_EQ(mean, -999.0);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(dec, 7);
    EXPECT_EQ(min, 7.0f);
    EXPECT_EQ(max, 7.0f);
}

}  // namespace

// The fractional part without floor is the fractional part: every single
// from 0 up (random bit patterns, the neighbours of 2^23 and whole numbers),
// and 0 for NaN and infinity, which fail the test "at least 0.1" as their
// NaN did.
TEST(KovaDllPrintWidths, FractionOfIsTheFractionalPart)
{
    std::mt19937 gen(31);
    auto expect_fraction = [](float a) {
        const float expected = a - std::floor(a);
        ASSERT_EQ(kova::fraction_of(a), expected) << std::hexfloat << a;
    };
    for (int i = 0; i < 2000000; ++i) {
        uint32_t bits = gen() & 0x7FFFFFFFu;
        float a;
        std::memcpy(&a, &bits, sizeof a);
        if (std::isfinite(a)) expect_fraction(a);
    }
    for (float a = 8388600.0f; a < 8388620.0f; a = std::nextafter(a, 1e9f)) expect_fraction(a);
    for (float a : {0.0f, 0.0001f, 0.5f, 1.0f, 2.9999998f, 16777216.0f, 3e38f}) expect_fraction(a);
    EXPECT_EQ(kova::fraction_of(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(kova::fraction_of(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}
