/*
 * Sets KOVA_CLOCK to known moments to check exact texts, then clears it and checks only their
 * shape.
 */
#include "clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Clock, FixedClockGivesTheHeaderTexts)
{
    setenv("KOVA_CLOCK", "2026-02-03 09:05:07", 1);
    EXPECT_EQ(kova::date_text(), "26/02/03");
    EXPECT_EQ(kova::time_text(), "09:05:07");
    EXPECT_EQ(kova::clock_hour(), 9);
    setenv("KOVA_CLOCK", "2100-12-31 23:59:59", 1);
    // The year keeps its last two digits, so 2100 shows as 00.
    EXPECT_EQ(kova::date_text(), "00/12/31");
    EXPECT_EQ(kova::clock_hour(), 23);
    unsetenv("KOVA_CLOCK");
    EXPECT_EQ(kova::time_text().size(), 8u);
    EXPECT_EQ(kova::date_text()[2], '/');
}
