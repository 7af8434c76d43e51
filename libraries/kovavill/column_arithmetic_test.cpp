// Column arithmetic with missing values (kovavill), through the binder.
#include "kovavill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Floats = std::vector<float>;
constexpr float kSentinel = 12345.0f;  // element 0, never to be touched

TEST(ColumnArithmetic, TwoVariablesMakeMissingWhereEitherIsMissing)
{
    using Routine = int32_t (*)(int16_t, float*, float*);
    const struct {
        Routine op;
        Floats expected;
    } cases[] = {
        {kovavill::edpv, {kSentinel, 2, -999, -999, 8, 1}},
        {kovavill::edmv, {kSentinel, 0, -999, -999, 4, 1}},
        {kovavill::edkv, {kSentinel, 1, -999, -999, 12, 0}},
        {kovavill::edwv, {kSentinel, 1, -999, -999, 3, INFINITY}},
    };
    for (const auto& c : cases) {
        Floats x{kSentinel, 1, -99, 3, 6, 1};
        Floats y{kSentinel, 1, 1, -999, 2, 0};
        c.op(5, x.data(), y.data());
        EXPECT_EQ(x, c.expected);
        EXPECT_EQ(y, (Floats{kSentinel, 1, 1, -999, 2, 0}));
    }
}

TEST(ColumnArithmetic, ConstantLeavesMissingValuesAsTheyAre)
{
    using Routine = int32_t (*)(int16_t, float, float*);
    const struct {
        Routine op;
        float c;
        Floats expected;
    } cases[] = {
        {kovavill::edpc, 1, {kSentinel, 6, -99, -999, 1.5f}},
        {kovavill::edmc, 1, {kSentinel, 4, -99, -999, -0.5f}},
        {kovavill::edkc, 2, {kSentinel, 10, -99, -999, 1}},
        {kovavill::edwc, 4, {kSentinel, 1.25f, -99, -999, 0.125f}},
    };
    for (const auto& c : cases) {
        Floats x{kSentinel, 5, -99, -999, 0.5f};
        c.op(4, c.c, x.data());
        EXPECT_EQ(x, c.expected);
    }
    Floats x{kSentinel, 1, -1};
    kovavill::edwc(2, 0, x.data());
    EXPECT_EQ(x[1], INFINITY);
}

TEST(ColumnArithmetic, EddeReplacesACodeByTheMeanOfTheOthers)
{
    Floats x{kSentinel, 0, 2, 4, 0};
    int16_t cnt = 5;
    kovavill::edde(4, 0, x.data(), cnt);
    EXPECT_EQ(x, (Floats{kSentinel, 3, 2, 4, 3}));
    EXPECT_EQ(cnt, 6);

    Floats zeros{kSentinel, 0, 0};
    kovavill::edde(2, 0, zeros.data(), cnt);
    EXPECT_EQ(zeros, (Floats{kSentinel, 0, 0}));
    EXPECT_EQ(cnt, 6);

    // The missing codes count in the mean; the sum is kept in double
    // precision (a single sum would lose the 1s against 2^24).
    Floats y{kSentinel, 16777216, 1, -1, 1, -999, 1};
    kovavill::edde(6, -1, y.data(), cnt);
    EXPECT_EQ(y[3], static_cast<float>((16777216.0 + 1 + 1 - 999 + 1) / 5));
    EXPECT_EQ(cnt, 7);
}

}  // namespace
