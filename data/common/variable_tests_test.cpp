// The outlier share as the question shows it, and the quartile limits of
// the categorisation.
#include "outlier_test.h"
#include "splits.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kova::data::outlier_percentage_text;
using kova::data::quartile_limits;

TEST(OutlierShare, PercentageText)
{
    struct Case {
        float share;
        const char* text;
    };
    // One decimal, rounded half up; a 0 before a bare point.
    const Case cases[] = {{1.0f / 30, "3.3"}, {1.0f / 300, "0.3"}, {1.0f / 2000, "0.1"}, {1.0f / 3000, "0"},
                          {0.1f, "10"},       {2.0f / 3, "66.7"}};
    for (const Case& c : cases) EXPECT_EQ(outlier_percentage_text(c.share), c.text) << c.share;
}

TEST(QuartileLimits, PlacesFromTheTop)
{
    struct Case {
        int m;
        float lower, median, upper;
    };
    // quantile(1:47, c(.25, .5, .75), type = 6) = 12, 24, 36; for 1:45 the
    // lower limit takes places 33 and 34 from the top: 12.5, then
    // median(1:45) = 23 and quantile(1:45, .75, type = 6) = 34.5.
    const Case cases[] = {{47, 12, 24, 36}, {45, 12.5f, 23, 34.5f}};
    for (const Case& c : cases) {
        std::vector<float> values{0.0f};
        // Given in no order: the sort is the routine's.
        for (int i = c.m; i >= 1; i -= 2) values.push_back(static_cast<float>(i));
        for (int i = c.m - 1; i >= 1; i -= 2) values.push_back(static_cast<float>(i));
        const kova::data::QuartileLimits q = quartile_limits(values);
        EXPECT_EQ(q.lower, c.lower) << c.m;
        EXPECT_EQ(q.median, c.median) << c.m;
        EXPECT_EQ(q.upper, c.upper) << c.m;
    }
}

}  // namespace
