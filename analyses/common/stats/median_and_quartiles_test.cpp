// The median and quartiles of one list: positions (k + 1) / 4 and
// 3 (k + 1) / 4 counted in the descending copy.
#include "median_and_quartiles.h"

#include <gtest/gtest.h>

namespace analyses {
namespace {

TEST(MedianAndQuartiles, WorkedLists)
{
    struct Case {
        std::vector<float> values;
        float median, upper, lower, min, max;
    } cases[] = {
        // Positions 2.5 and 7.5: places 2 and 3 (8, 7) above, 6 and 7 (4, 3) below.
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, 7.5f, 3.5f, 1, 9},
        // Positions 2.75 and 8.25 of ten: places 2 and 3 (9, 8) above, 7 and 8
        // (4, 3) below (a worked example of the rule, not one of R's types).
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5.5f, 8.5f, 3.5f, 1, 10},
        // Whole positions 3 and 9; as quantile(1:11, c(.75, .25), type=6): 9, 3.
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6, 9, 3, 1, 11},
        // Whole positions 2 and 6; quantile(c(4, 9, 1, 7, 3, 8, 2), c(.75, .25), type=6): 8, 2.
        {{4, 9, 1, 7, 3, 8, 2}, 4, 8, 2, 1, 9},
        // One and two values stay inside the list.
        {{5}, 5, 5, 5, 5, 5},
        {{2, 6}, 4, 6, 4, 2, 6},
    };
    for (const Case& c : cases) {
        const Quartiles q = median_and_quartiles(c.values);
        EXPECT_EQ(q.median, c.median);
        EXPECT_EQ(q.upper, c.upper);
        EXPECT_EQ(q.lower, c.lower);
        EXPECT_EQ(q.min, c.min);
        EXPECT_EQ(q.max, c.max);
        ASSERT_EQ(q.sorted.size(), c.values.size() + 1);
        EXPECT_EQ(q.sorted[1], c.max);
    }
}

}  // namespace
}  // namespace analyses
