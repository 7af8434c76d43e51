/*
 * Checks which error number the double and float wrappers raise for bad operands and overflow,
 * that good values come through, and that a raised error keeps its number, text and detail.
 */
#include "runtime_error.h"
#include "test_fixtures/error_of.h"

#include <gtest/gtest.h>

#include <cmath>
using namespace kova;

TEST(RuntimeError, CheckedArithmeticRaisesTheRunTimeErrors)
{
    EXPECT_EQ(error_of([] { checked_div(1.0, 0.0); }), 11);
    EXPECT_EQ(error_of([] { checked_div(0.0f, 0.0f); }), 11);
    EXPECT_EQ(error_of([] { checked_div(1e300, 1e-300); }), 6);
    // The quotient, about 3e39, is beyond float's 3.4e38 but well within double, so this proves
    // that the float overload checks a float result.
    EXPECT_EQ(error_of([] { checked_div(3.0e38f, 0.1f); }), 6);
    EXPECT_EQ(error_of([] { checked_log(0.0); }), 5);
    EXPECT_EQ(error_of([] { checked_log(-1.0f); }), 5);
    EXPECT_EQ(error_of([] { checked_sqrt(-1e-9); }), 5);
    EXPECT_EQ(error_of([] { checked_exp(1000.0); }), 6);
    EXPECT_EQ(error_of([] { checked_exp(100.0f); }), 6);
    EXPECT_EQ(error_of([] { checked(std::nan("")); }), 6);

    EXPECT_DOUBLE_EQ(checked_div(1.0, 4.0), 0.25);
    EXPECT_DOUBLE_EQ(checked_sqrt(0.0), 0.0);
    EXPECT_FLOAT_EQ(checked_log(1.0f), 0.0f);
}

TEST(RuntimeError, CarriesNumberAndText)
{
    try {
        raise_error(53, "kova.prn");
        // Reached only if raise_error returns.
        FAIL();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_NE(std::string(e.what()).find("File not found"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("kova.prn"), std::string::npos);
    }
}
