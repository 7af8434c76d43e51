// The statistics of the scatter plot by group against R (Debian's
// r-base-core), with y <- c(3,5,4,8,7,9,12,10,13,15,14,17), x <- 1:12 and
// g <- rep(0:2, each = 4).
#include "method.h"
#include "missing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kovafigu;

namespace {

const std::vector<float> kY = {3, 5, 4, 8, 7, 9, 12, 10, 13, 15, 14, 17};
const std::vector<float> kX = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

kova::Vec<float> vec(const std::vector<float>& v, float shift = 0)
{
    kova::Vec<float> out(static_cast<int>(v.size()));
    for (size_t i = 0; i < v.size(); ++i) out[static_cast<int>(i) + 1] = kova::is_missing(v[i]) ? v[i] : v[i] + shift;
    return out;
}

void expect_rel(double actual, double expected, double tolerance = 2e-6)
{
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected))) << "expected " << expected;
}

// f <- lm(y ~ x); ct <- cor.test(x, y): coef(f), sigma(f)^2, mean(x),
// sd(x), ct$estimate, 100 * ct$p.value, ct$conf.int. Far from 0 (x + 1000,
// y + 1000) the same but for the intercept: coef(lm(I(y + 1000) ~ I(x + 1000)))[1].
TEST(KovafiguMethod, OverallFit)
{
    for (const float shift : {0.0f, 1000.0f}) {
        SCOPED_TRACE(testing::Message() << "shift " << shift);
        kova::Vec<float> x = vec(kX, shift), y = vec(kY, shift);
        OverallFit f;
        ASSERT_TRUE(fit_overall_line(x, y, 12, f));
        expect_rel(f.b, 1.220279720);
        expect_rel(f.a, shift == 0 ? 1.818181818 : -218.461538462, 1e-5);
        expect_rel(f.s2, 1.331118881, 1e-5);
        expect_rel(f.mean_x, 6.5 + shift);
        expect_rel(f.sd_x, 3.605551275);
        expect_rel(f.r, 0.9701371121);
        ASSERT_TRUE(f.tested);
        expect_rel(f.t, 12.64791653, 1e-5);       // ct$statistic
        expect_rel(f.p, 1.778977010e-05, 1e-3);  // 100 * ct$p.value
        ASSERT_TRUE(f.interval);
        // ct$conf.int, to the single's precision of the routine
        EXPECT_NEAR(f.lower, 0.8939590449, 1e-5);
        EXPECT_NEAR(f.upper, 0.9918262920, 1e-5);
        EXPECT_EQ(f.x_min, 1 + shift);
        EXPECT_EQ(f.x_max, 12 + shift);
        EXPECT_EQ(f.y_min, 3 + shift);
        EXPECT_EQ(f.y_max, 17 + shift);
    }

    // X without spread has no line.
    kova::Vec<float> x = vec({2, 2, 2, 2}), y = vec({1, 2, 3, 4});
    OverallFit f;
    EXPECT_FALSE(fit_overall_line(x, y, 4, f));
}

// The group rows. cor.test(x[i], y[i]): $estimate, $statistic, 100 * $p.value.
TEST(KovafiguMethod, GroupRows)
{
    const struct {
        std::vector<float> code;
        struct Row {
            int g, count;
            double r, p;
        };
        std::vector<Row> rows;  // the active rows
    } cases[] = {
        // i = g == k for k = 0, 1, 2
        {{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2},
         {{0, 4, 0.8366600265, 16.3339973466}, {1, 4, 0.7442084075, 25.5791592465}, {2, 4, 0.8315218406, 16.8478159380}}},
        // Codes 5, 6, -999 and 2.5 share row 5 (i = c(1:4, 10:12)); code 1
        // has 2 pairs and is not active; code 0 is i = 7:9.
        {{5, 6, -999, 2.5f, 1, 1, 0, 0, 0, 5, 6, 2.5f}, {{0, 3, 0.3273268354, 78.7704384990}, {5, 7, 0.982173218799, 0.008071903687}}},
    };
    for (const auto& c : cases) {
        kova::Vec<float> x = vec(kX), y = vec(kY), code = vec(c.code);
        GroupRow groups[6];
        count_group_rows(code, 12, groups);
        correlate_groups(x, y, code, 12, groups);
        int active = 0;
        for (const GroupRow& row : groups) active += row.active ? 1 : 0;
        EXPECT_EQ(active, static_cast<int>(c.rows.size()));
        for (const auto& e : c.rows) {
            SCOPED_TRACE(testing::Message() << "row " << e.g);
            const GroupRow& row = groups[e.g];
            EXPECT_TRUE(row.active);
            EXPECT_TRUE(row.tested);
            EXPECT_EQ(row.count, e.count);
            expect_rel(row.r, e.r, 1e-5);
            expect_rel(row.p, e.p, 1e-3);
        }
    }
}

// Pairs on a line have r = 1 and the t of 999; a row whose Y values are all
// equal has r = 0 and no test.
TEST(KovafiguMethod, GroupRowsWithoutScatter)
{
    kova::Vec<float> x = vec({1, 2, 3, 4, 1, 2, 3}), y = vec({2, 4, 6, 8, 5, 5, 5}), code = vec({0, 0, 0, 0, 1, 1, 1});
    GroupRow groups[6];
    count_group_rows(code, 7, groups);
    correlate_groups(x, y, code, 7, groups);
    EXPECT_EQ(groups[0].r, 1);
    EXPECT_EQ(groups[0].t, 999);
    EXPECT_TRUE(groups[0].tested);
    EXPECT_TRUE(groups[1].active);
    EXPECT_EQ(groups[1].r, 0);
    EXPECT_FALSE(groups[1].tested);
}

TEST(KovafiguMethod, CompletePairs)
{
    // -99 or -999 in X or Y drops the pair; a missing code keeps it (row 5).
    kova::Vec<float> x = vec({1, -99, 3, 4, 5}), y = vec({6, 7, -999, 9, 10}), code = vec({0, 1, 2, -999, 4});
    ASSERT_EQ(keep_complete_pairs(x, y, code, 5), 3);
    const float want_x[] = {1, 4, 5}, want_y[] = {6, 9, 10}, want_code[] = {0, -999, 4};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(x[i], want_x[i - 1]);
        EXPECT_EQ(y[i], want_y[i - 1]);
        EXPECT_EQ(code[i], want_code[i - 1]);
    }
    EXPECT_EQ(group_row(-999), 5);
    EXPECT_EQ(group_row(2.5f), 5);
    EXPECT_EQ(group_row(4), 4);
}

}  // namespace
