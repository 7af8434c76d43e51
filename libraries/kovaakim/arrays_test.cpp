// Array routines, print mask, rounding unit and group correlation of
// kovaakim, called through the binder. Every array starts with element 0.
#include "kovaakim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Floats = std::vector<float>;
constexpr float kSentinel = 12345.0f;  // element 0, never to be touched

TEST(AkimArrays, ClearFillCopyNegateAndSum)
{
    Floats x{kSentinel, 5, 6, 7, 8};
    kovaakim::aki1(2, x.data());
    EXPECT_EQ(x, (Floats{kSentinel, 0, 0, 7, 8}));
    kovaakim::aki6(3, x.data());
    EXPECT_EQ(x, (Floats{kSentinel, 1, 1, 1, 8}));
    kovaakim::zero(4, x.data());  // clears, unlike kovasexi's counting zero
    EXPECT_EQ(x, (Floats{kSentinel, 0, 0, 0, 0}));
    kovaakim::aki6(0, x.data());
    EXPECT_EQ(x, (Floats{kSentinel, 0, 0, 0, 0}));

    // The call that copies in kovasexi negates here.
    Floats src{kSentinel, 1.5f, -999, -2};
    Floats dst{-1, 0, 0, 0, 7};
    kovaakim::move(3, src.data(), dst.data());
    EXPECT_EQ(dst, (Floats{-1, -1.5f, 999, 2, 7}));

    Floats big(12, 0.0f);
    Floats two{kSentinel, 3, 4};
    kovaakim::aki2(2, 5, big.data(), two.data());
    kovaakim::aki3(2, 10, big.data(), two.data());
    EXPECT_EQ(big, (Floats{0, 0, 0, 0, 0, 3, 4, 0, 3, 4, 0, 0}));

    float sum = -1;
    Floats v{kSentinel, 0.1f, 0.2f, -999, 1e8f, 1};
    kovaakim::aki5(3, v.data(), sum);
    EXPECT_EQ(sum, 0.1f + 0.2f + -999.0f);
    kovaakim::aki5(5, v.data(), sum);  // single precision: the 1 is lost against 1e8
    EXPECT_EQ(sum, ((0.1f + 0.2f) + -999.0f + 1e8f) + 1.0f);
    kovaakim::aki5(0, v.data(), sum);
    EXPECT_EQ(sum, 0.0f);
}

TEST(AkimArrays, Mo99FillsTheCellsButNotElementZeroOfAColumn)
{
    Floats m(8, 0.0f);
    kovaakim::mo99(3, 2, m.data());
    EXPECT_EQ(m, (Floats{0, -999, -999, -999, 0, -999, -999, -999}));
}

TEST(AkimArrays, Aki4ChoosesTheMaskByMagnitudeAndDecimals)
{
    const struct {
        float x;
        const char* mask;
    } cases[] = {
        {123456, "########"}, {12.0003f, "########"}, {12, "########"},   {0, "########"},
        {12345.6f, "######.#"}, {12.5f, "######.#"}, {1234.56f, "#####.##"}, {1.25f, "#####.##"},
        {12.25f, "#####.##"}, {1.234f, "####.###"}, {-1.234f, "####.###"}, {12.125f, "####.###"},
    };
    for (const auto& c : cases) {
        std::string buf(8, ' ');
        kovaakim::aki4(c.x, 8, buf.data());
        EXPECT_EQ(buf, c.mask) << c.x;
    }
    std::string buf(48, ' ');
    kovaakim::aki4(1.234f, 4, buf.data());
    EXPECT_EQ(buf, "####" + std::string(44, ' '));
    buf = "abcdefghijkl";
    kovaakim::aki4(12.5f, 12, buf.data());  // never more than the 8-byte mask
    EXPECT_EQ(buf, "######.#ijkl");
}

TEST(AkimArrays, TttxRoundingUnit)
{
    const struct {
        float x;
        double unit;
    } cases[] = {
        {5e-7f, 1e-6}, {5e-6f, 1e-5}, {5e-5f, 1e-4}, {5e-4f, 1e-3},
        {0.005f, 0.01}, {0.02f, 0.1}, {5, 0.1},     {-3, 1e-6},
        // the single 0.01 lies just below the decimal 0.01
        {0.01f, 0.01},
    };
    for (const auto& c : cases) {
        double p = 3;
        kovaakim::tttx(c.x, p);
        EXPECT_DOUBLE_EQ(p, 3 * c.unit) << c.x;
    }
}

TEST(AkimArrays, CorlCorrelatesWithinOneGroup)
{
    // Group 1 rows: x = 1..5, y = (2, 1, 4, 3, 6); group 2: the other four.
    Floats g{kSentinel, 1, 2, 1, 1, 2, 2, 1, 2, 1, 3};
    Floats x{kSentinel, 1, 10.5f, 2, 3, 11.25f, 12, 4, 14.75f, 5, 100};
    Floats y{kSentinel, 2, -3, 1, 4, -2.5f, -4, 3, -1, 6, -100};
    double r = 0;
    kovaakim::corl(10, 1, 5, x.data(), y.data(), g.data(), r);
    // cor(c(1,2,3,4,5), c(2,1,4,3,6))
    EXPECT_NEAR(r, 0.821994936526786, 1e-12);
    kovaakim::corl(10, 2, 4, x.data(), y.data(), g.data(), r);
    // cor(c(10.5,11.25,12,14.75), c(-3,-2.5,-4,-1))
    EXPECT_NEAR(r, 0.710157188461282, 1e-12);

    // A group of two rows lies on a line.
    Floats g2{kSentinel, 7, 0, 7};
    Floats x2{kSentinel, 1, 5, 3};
    Floats y2{kSentinel, 4, 9, 2};
    kovaakim::corl(3, 7, 2, x2.data(), y2.data(), g2.data(), r);
    EXPECT_DOUBLE_EQ(r, -1.0);
}

}  // namespace
