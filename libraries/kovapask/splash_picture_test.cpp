// The splash's text picture of kovapask, through the binder.
#include "kovapask.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SplashPicture, RunLengthsFitTheSplashScreen)
{
    std::vector<int16_t> a(281, -7);
    kovapask::kova(a.data());
    EXPECT_EQ(a[0], -7);    // element 0 is not the routine's
    EXPECT_EQ(a[280], -7);  // nor anything past entry 279
    EXPECT_EQ(a[279], 0);   // the last line is ended

    // Decode as the splash draws it: runs alternate blanks and asterisks,
    // 0 ends a line.
    int lines = 0, width = 0, runs = 0, stars = 0;
    for (int i = 1; i <= 279; ++i) {
        ASSERT_GE(a[i], 0) << i;
        if (a[i] == 0) {
            EXPECT_LE(width, 78) << "line " << lines + 1;
            ++lines;
            width = runs = 0;
            continue;
        }
        if (runs++ % 2 == 1) stars += a[i];
        width += a[i];
    }
    EXPECT_LE(lines, 21);
    EXPECT_GT(stars, 100);  // a picture, not a blank screen
}
