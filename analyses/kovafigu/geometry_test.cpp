// kovafigu's figure geometry: the rows of the 95 % band against R's
// confidence limits of the fitted line, the ends of the regression line at
// the edges of the plot, and the rows of the legend.
#include "kovafigu.h"

#include <gtest/gtest.h>

namespace {

using kovafigu::st;

// The fit of y <- c(3,5,4,8,7,9,12,10,13,15,14,17) on x <- 1:12:
//   f <- lm(y ~ x); coef(f) 1.818181818 1.220279720; sigma(f)^2 1.331118881;
//   mean(x) 6.5, sd(x) 3.605551275
// On an X axis from 0 to 10 (px = 90 + 40 x) and a Y axis from 0 to 2.4
// (row = 270 - 100 y), so that a row holds the limit to a hundredth:
//   predict(f, data.frame(x = c(1, 6.5, 12)), interval = "confidence")
//   upr 4.434403268 10.492095931 17.857480191
//   lwr 1.642519809  9.007904069 15.065596732
TEST(KovafiguGeometry, BandLimitsAgainstTheConfidenceLimitsOfTheLine)
{
    st.n = 12;
    st.fit.mean_x = 6.5;
    st.fit.sd_x = 3.605551275;
    st.fit.s2 = 1.331118881;
    st.fit.b = 1.220279720;
    st.fit.a = 1.818181818;
    st.x_axis = analyses::scatter_axis(0, 10);
    st.y_axis = analyses::scatter_axis(0, 2.4f);
    struct Case {
        int px, upper, lower;
    } cases[] = {
        {130, -173, 106},    // 270 - 443.4403, 270 - 164.2520
        {350, -779, -631},   // 270 - 1049.2096, 270 - 900.7904
        {570, -1516, -1237}, // 270 - 1785.7480, 270 - 1506.5597
    };
    for (const Case& c : cases) {
        const kovafigu::BandRows rows = kovafigu::band_limits_at(c.px);
        EXPECT_EQ(rows.upper, c.upper) << c.px;
        EXPECT_EQ(rows.lower, c.lower) << c.px;
    }
}

// On axes from 0 to 10 (px = 90 + 40 x, row = 270 - 24 y): Y = 2 X leaves
// the top where Y meets 10, at X = 5, on row 30; Y = 12 - X enters the top
// at X = 2 and ends at X = 10 on row 222; Y = X - 5 enters the bottom at
// X = 5; a flat line runs across at the row of a.
TEST(KovafiguGeometry, RegressionLineEndsAtTheEdgesOfThePlot)
{
    st.x_axis = analyses::scatter_axis(0, 10);
    st.y_axis = analyses::scatter_axis(0, 10);
    struct Case {
        double b, a;
        int x1, y1, x2, y2;
    } cases[] = {
        {2, 0, 90, 270, 290, 30},
        {-1, 12, 170, 30, 490, 222},
        {0, 5, 90, 150, 490, 150},
        {1, -5, 290, 270, 490, 150},
    };
    for (const Case& c : cases) {
        st.fit.b = c.b;
        st.fit.a = c.a;
        const kovafigu::LineEnds e = kovafigu::regression_line_ends();
        EXPECT_EQ((std::vector<int>{e.x1, e.y1, e.x2, e.y2}), (std::vector<int>{c.x1, c.y1, c.x2, c.y2}))
            << c.b << " " << c.a;
    }
}

// The legend from row 12 upwards, 3 rows an entry, from the row of the
// other codes down to code 1, and code 0 only on a row of at least 1.
TEST(KovafiguGeometry, LegendRows)
{
    using Rows = std::vector<std::pair<int, int>>;
    struct Case {
        std::vector<int> active;
        Rows rows;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5}, {{12, 5}, {9, 4}, {6, 3}, {3, 2}, {0, 1}}},
        {{0, 1, 2, 3, 4}, {{12, 4}, {9, 3}, {6, 2}, {3, 1}}},
        {{0, 1}, {{12, 1}, {9, 0}}},
        {{5}, {{12, 5}}},
    };
    for (const Case& c : cases) {
        for (kovafigu::GroupRow& g : st.groups) g.active = false;
        for (int g : c.active) st.groups[g].active = true;
        EXPECT_EQ(kovafigu::legend_rows(), c.rows) << c.active.size();
    }
}

}  // namespace
