// The two-group statistics against R (Debian's r-base-core). The values are
// single precision where the program keeps singles, so the comparisons
// allow for it.
#include "method.h"
#include "verdict_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace kovatest {
namespace {

constexpr double kSingle = 2e-5;  // relative, for statistics kept as singles

void expect_near_rel(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, kSingle * std::max(1.0, std::abs(expected))) << "expected " << expected;
}

// The median test's table: the counts above and below the pooled median in
// group 1, then in group 2.
void expect_table(const MedianTest& m, const std::vector<float>& counts)
{
    EXPECT_EQ(std::vector<float>({m.above1, m.below1, m.above2, m.below2}), counts);
}

TEST(KovatestText, PValueTexts)
{
    struct Case {
        double percent;
        const char* four;   // p_value_text
        const char* three;  // f_p_digits
    } cases[] = {
        {0.0123, " P=0.0001", " P<0.001"},  {0.005, " P<0.0001", " P<0.001"},
        {0.0999, " P=0.0010", " P<0.001"},  {1.234, " P=0.0123", " P=0.012"},
        {99.94, " P=0.9994", " P=0.999"},   {99.95, " P=0.9995", " P=1.000"},
        {99.994, " P=0.9999", " P=1.000"},  {99.995, " P=1.0000", " P=1.000"},
        {99.996, " P=1.0000", " P=1.000"},  {100.5, " P=1.0000", " P=1.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p_value_text(c.percent), c.four) << c.percent;
        EXPECT_EQ(f_p_digits(c.percent), c.three) << c.percent;
    }
}

// Unequal variances, values tied across the groups, n1 != n2, and three
// values equal to the pooled median.
const Column kGroup1 = {12, 14.5, 10, 15, 11, 13.5, 12};
const Column kGroup2 = {10, 30.5, 2, 3, 25, 13.5, 5.5, 1, 12};

TEST(KovatestMethod, UnpairedTTestsAndFTest)
{
    const GroupStatistics g1 = compute_group_statistics(kGroup1);
    const GroupStatistics g2 = compute_group_statistics(kGroup2);
    expect_near_rel(g1.mean, 12.57142857143);  // mean(g1)
    expect_near_rel(g1.sd, 1.83549655926);     // sd(g1)
    expect_near_rel(g2.mean, 11.38888888889);  // mean(g2)
    expect_near_rel(g2.sd, 10.35850428928);    // sd(g2)
    EXPECT_EQ(g1.min, 10);
    EXPECT_EQ(g1.max, 15);
    EXPECT_EQ(g2.min, 1);
    EXPECT_EQ(g2.max, 30.5);

    const TTests t = compute_t_tests(7, 9, g1, g2);
    expect_near_rel(t.t_student, 0.2962058561);  // t.test(g1, g2, var.equal=TRUE)$statistic
    EXPECT_EQ(t.df_student, 14);
    expect_near_rel(t_p_value(t.t_student, t.df_student), 77.1421310059);  // t.test(..., var.equal=TRUE)$p.value*100
    expect_near_rel(t.t_welch, 0.3357732091);  // t.test(g1, g2)$statistic
    EXPECT_EQ(t.df_welch, 8);                  // floor(t.test(g1, g2)$parameter), 8.64
    // 2*pt(-abs(t.test(g1, g2)$statistic), 8)*100
    expect_near_rel(t_p_value(t.t_welch, t.df_welch), 74.5678355596);

    // The larger variance is group 2's: the ratio is inverted, the degrees
    // of freedom exchanged. var.test(g2, g1): F = 31.848, p = 0.000462.
    const FTest f = f_test_verdict(g1.sd, g2.sd, 7, 9);
    expect_near_rel(f.ratio, 31.84835100118);
    EXPECT_EQ(f.df1, 8);
    EXPECT_EQ(f.df2, 6);
    expect_near_rel(f.p_percent, 0.04623869827);  // var.test(g2, g1)$p.value*100
    EXPECT_TRUE(f.unequal_variances);
    EXPECT_EQ(f_test_text(f), " P<0.001 (両側検定)---> 「不等分散」");
    expect_near_rel(verdict_p_value(t, f), 74.5678355596);  // Welch's, as above
}

TEST(KovatestMethod, UnpairedRankTests)
{
    const MedianTest m = median_test(kGroup1, kGroup2);
    ASSERT_TRUE(m.shown);
    EXPECT_EQ(m.median, 12);  // median(c(g1, g2))
    EXPECT_EQ(m.min, 1);
    EXPECT_EQ(m.max, 30.5);
    // sum(g1 > 12), sum(g1 < 12), sum(g2 > 12), sum(g2 < 12): the three 12s in neither row
    expect_table(m, {3, 2, 3, 5});
    ASSERT_TRUE(m.computable);
    // chisq.test(matrix(c(3, 2, 3, 5), 2), correct=TRUE): 0.04836309524, p 0.8259364898
    expect_near_rel(m.chi_square, 0.04836309524);
    expect_near_rel(m.p_percent, 82.593648982);

    const RankSumTest u = rank_sum_test(kGroup1, kGroup2);
    EXPECT_EQ(u.r1, 69);  // sum(rank(c(g1, g2))[1:7])
    EXPECT_EQ(u.r2, 67);  // sum(rank(c(g1, g2))[8:16])
    EXPECT_EQ(u.tie_sum, 24 + 6 + 6);  // t = 3 (12), 2 (10), 2 (13.5): sum(t^3 - t)
    // W = wilcox.test(g1, g2, exact=FALSE, correct=FALSE)$statistic = 41;
    // (W - 7*9/2) / sqrt(7*9/(16*15) * (17*16*15/12 - 36/12)) = 1.010052623
    expect_near_rel(u.z_shown, 1.010052623);
    expect_near_rel(u.p_percent, 31.247007871);  // wilcox.test(..., exact=FALSE, correct=FALSE)$p.value*100
}

// The two middle values neighbouring singles near 1e6: their mean lies
// between them, so each counts on its own side. R, with g1 <- c(1000000.125,
// 1000001, 1000003, 1000004, 999998), g2 <- c(1000000.1875, 999999, 999997,
// 999996, 1000002): med <- median(c(g1, g2)) 1000000.15625; sum(g1 > med) 3,
// sum(g1 < med) 2, sum(g2 > med) 2, sum(g2 < med) 3;
// chisq.test(matrix(c(3, 2, 2, 3), 2))$statistic 0.
TEST(KovatestMethod, MedianBetweenNeighbouringSingles)
{
    const MedianTest m = median_test({1000000.125f, 1000001, 1000003, 1000004, 999998},
                                     {1000000.1875f, 999999, 999997, 999996, 1000002});
    EXPECT_EQ(m.median, 1000000.15625);
    expect_table(m, {3, 2, 2, 3});
    EXPECT_EQ(m.chi_square, 0);
}

// The rank-sum test's group medians: the mean of two middle values that a
// single cannot hold is kept (near 1e8 the singles lie 8 apart, near 1e-7
// their mean needs a digit more than they hold), and no median with fewer
// than three values. R: median(c(99999992, 1e8, 100000008, 100000016))
// 100000004; median(c(1e8, 99999992, 100000024)) 1e8;
// median(c(f32(1.234568e-7), 0, 1, f32(1.234567e-7))) 1.234567506e-07,
// where the single f32(1.234567506e-07) is 1.234567435e-07.
TEST(KovatestMethod, GroupMediansInDouble)
{
    const RankSumTest u = rank_sum_test({99999992, 100000000, 100000008, 100000016}, {100000000, 99999992, 100000024});
    EXPECT_TRUE(u.medians_shown);
    EXPECT_EQ(u.median1, 100000004);
    EXPECT_EQ(u.median2, 100000000);
    const float a = 1.234567e-7f, b = 1.234568e-7f;
    const RankSumTest v = rank_sum_test({b, 0, 1, a}, {1, 2, 3});
    EXPECT_NEAR(v.median1, 1.234567506e-07, 1e-16);
    EXPECT_FALSE(rank_sum_test({1, 2}, {1, 2, 3}).medians_shown);
}

TEST(KovatestMethod, OneStepApart)
{
    const Column a = {1, 2, 3, 4, 5}, b = {2, 3, 4, 5, 6};
    const GroupStatistics g1 = compute_group_statistics(a), g2 = compute_group_statistics(b);
    const TTests t = compute_t_tests(5, 5, g1, g2);
    expect_near_rel(t.t_student, -1);  // t.test(1:5, 2:6, var.equal=TRUE)$statistic
    expect_near_rel(t.t_welch, -1);
    EXPECT_EQ(t.df_student, 8);
    EXPECT_EQ(t.df_welch, 8);
    EXPECT_EQ(p_value_text(t_p_value(t.t_student, t.df_student)), " P=0.3466");  // p 0.3465935071
    const FTest f = f_test_verdict(g1.sd, g2.sd, 5, 5);
    EXPECT_EQ(f.ratio, 1);
    EXPECT_EQ(f_test_text(f), " P=1.000 (両側検定)---> 「等分散」");  // var.test(1:5, 2:6)$p.value = 1
    EXPECT_FALSE(f.unequal_variances);

    // Table (2, 3; 3, 2) about the median 3.5: |ad - bc| = 5 = M/2, so chi-square 0
    // (chisq.test(matrix(c(2, 3, 3, 2), 2))$statistic = 0, p = 1).
    const MedianTest m = median_test(a, b);
    EXPECT_EQ(m.chi_square, 0);
    EXPECT_EQ(p_value_text(m.p_percent), " P=1.0000");
    const RankSumTest u = rank_sum_test(a, b);
    EXPECT_EQ(u.r1, 23);
    EXPECT_EQ(u.r2, 32);
    // (8 - 12.5) / sqrt(25/90 * (11*10*9/12 - 24/12)), W = 8 from wilcox.test
    expect_near_rel(u.z_shown, -0.9516249587);
    EXPECT_EQ(p_value_text(u.p_percent), " P=0.3413");  // wilcox.test(1:5, 2:6, exact=FALSE, correct=FALSE)$p.value 0.3412872
}

TEST(KovatestMethod, FRatioAboveOneEitherWay)
{
    // sd 2 against 1 with 5 and 10 values: 2*pf(4, 4, 9, lower.tail=FALSE)*100
    const FTest f = f_test_verdict(2, 1, 5, 10);
    EXPECT_EQ(f.ratio, 4);
    EXPECT_EQ(f.df1, 4);
    EXPECT_EQ(f.df2, 9);
    expect_near_rel(f.p_percent, 7.820292096);
    EXPECT_EQ(f_test_text(f), " P=0.078 (両側検定)---> 「等分散」");
    // sd 1 against 2: 2*pf(4, 9, 4, lower.tail=FALSE)*100
    const FTest g = f_test_verdict(1, 2, 5, 10);
    EXPECT_EQ(g.ratio, 4);
    EXPECT_EQ(g.df1, 9);
    EXPECT_EQ(g.df2, 4);
    expect_near_rel(g.p_percent, 19.494977563);
    // More degrees of freedom above than below and a ratio just over 1: the
    // upper tail is 56 %, so the P is twice the lower tail, never above 100.
    // R: a <- c(3, 5, 4, 6, 2, 5, 4, 3, 6, 2); b <- c(2.75, 5, 4, 6.25)
    // var.test(a, b): F 1.00628930818 on (9, 3), p.value*100 87.75796147.
    const FTest h = f_test_verdict(1.490711985, 1.48604620834, 10, 4);  // sd(a), sd(b)
    EXPECT_EQ(h.df1, 9);
    EXPECT_EQ(h.df2, 3);
    expect_near_rel(h.p_percent, 87.75796147);
    EXPECT_EQ(f_test_text(h), " P=0.878 (両側検定)---> 「等分散」");
    // One numerator degree of freedom goes through t: pf(4, 1, 9, lower.tail=FALSE)*100
    expect_near_rel(f_p_value(4, 1, 9), 7.655282377);
}

// Ten pairs: two differences of 0, three of 1 in size, three of 3.
const Column kBefore = {10, 12, 9, 15, 11, 14, 13, 8, 12.5, 16};
const Column kAfter = {9, 12, 10, 12, 9.5, 11, 13, 7, 10, 13};

TEST(KovatestMethod, PairedTAndSignedRank)
{
    const PairedT p = compute_paired_t(kBefore, kAfter);
    expect_near_rel(p.mean_difference, 1.4);       // mean(x - y)
    expect_near_rel(p.sd_difference, 1.449137675);  // sd(x - y)
    expect_near_rel(p.t, 3.055050463);              // t.test(x, y, paired=TRUE)$statistic
    EXPECT_EQ(p.df, 9);
    expect_near_rel(p.p_percent, 1.368068544);  // t.test(x, y, paired=TRUE)$p.value*100

    const SignedRankTest w = signed_rank_test(kBefore, kAfter);
    EXPECT_EQ(w.m, 8);
    // d <- (x-y)[x != y]; r <- rank(abs(d)): sum(d > 0) 7, sum(r[d > 0]) 34, sum(d < 0) 1, sum(r[d < 0]) 2
    EXPECT_EQ(w.n_plus, 7);
    EXPECT_EQ(w.r_plus, 34);
    EXPECT_EQ(w.n_minus, 1);
    EXPECT_EQ(w.r_minus, 2);
    // R's correction of 0.5 on the scale of V+ is the correction of 1 on R+ - R-:
    // (D - sign(D)) / sqrt(m(m+1)(2m+1)/6 - sum(t^3 - t)/12) = 2.192031022
    expect_near_rel(w.z, 2.192031022);
    // wilcox.test(x, y, paired=TRUE, exact=FALSE, correct=TRUE)$p.value*100
    expect_near_rel(w.p_percent, 2.837726674);
    ASSERT_TRUE(w.in_table);
    EXPECT_EQ(w.c5, 3);
    EXPECT_EQ(w.c1, 0);
    EXPECT_EQ(w.s, 36);
    EXPECT_EQ(w.verdict, TableVerdict::FivePercent);  // W = 2: 0 < 2 <= 3
}

// The table's verdict on tie-free differences 1..m, the listed ones
// negative, against the exact p-value in percent of
// wilcox.test(d, exact=TRUE): below 1 the 1 % sentence, below 5 the 5 %
// sentence. The rank sums sit on either side of the table's values.
TEST(KovatestMethod, SignedRankTableAgainstExactP)
{
    struct Case {
        int m;
        std::vector<int> negative;
        double exact_p_percent;
    } cases[] = {
        {6, {}, 3.125},          {6, {1}, 6.25},           {7, {}, 1.5625},          {7, {2}, 4.6875},
        {7, {3}, 7.8125},        {8, {}, 0.78125},         {8, {1}, 1.5625},         {8, {3}, 3.90625},
        {8, {4}, 5.46875},       {9, {1}, 0.78125},        {9, {2}, 1.17188},        {9, {5}, 3.90625},
        {9, {6}, 5.46875},       {12, {7}, 0.927734},      {12, {8}, 1.2207},        {12, {12, 1}, 4.24805},
        {12, {12, 2}, 5.22461},  {16, {16, 3}, 0.918579},  {16, {16, 4}, 1.09863},   {16, {16, 13}, 4.43115},
        {16, {16, 14}, 5.06592}, {22, {22, 21, 5}, 0.927448}, {22, {22, 21, 6}, 1.03245},
        {22, {22, 21, 20, 2}, 4.61602}, {22, {22, 21, 20, 3}, 5.00727}, {25, {25, 24, 19}, 0.963503},
        {25, {25, 24, 20}, 1.05108}, {25, {25, 24, 23, 17}, 4.82624}, {25, {25, 24, 23, 18}, 5.15763},
    };
    for (const Case& c : cases) {
        Column x, zero(c.m, 0.0f);
        for (int k = 1; k <= c.m; ++k) x.push_back(static_cast<float>(k));
        for (int k : c.negative) x[k - 1] = static_cast<float>(-k);
        const SignedRankTest w = signed_rank_test(x, zero);
        const TableVerdict expected = c.exact_p_percent < 1   ? TableVerdict::OnePercent
                                      : c.exact_p_percent < 5 ? TableVerdict::FivePercent
                                                              : TableVerdict::None;
        EXPECT_TRUE(w.in_table);
        EXPECT_EQ(w.verdict, expected) << "m " << c.m << ", W " << (w.n_plus > w.n_minus ? w.r_minus : w.r_plus);
    }
}

TEST(KovatestMethod, FewDifferences)
{
    // All differences 0: t = 0 and P 1; no signed-rank test.
    const Column same = {3, 5, 7};
    const PairedT p = compute_paired_t(same, same);
    EXPECT_EQ(p.t, 0);
    EXPECT_EQ(p.sd_difference, 0);
    EXPECT_EQ(p_value_text(p.p_percent), " P=1.0000");
    EXPECT_EQ(signed_rank_test(same, same).m, 0);
    // One non-zero difference.
    EXPECT_EQ(signed_rank_test({3, 5, 8}, same).m, 1);
    // Five differences: outside the table, the normal approximation still made.
    // wilcox.test(c(1, 2, -3, 4, 5), exact=FALSE, correct=TRUE)$p.value*100
    const SignedRankTest w = signed_rank_test({1, 2, -3, 4, 5}, {0, 0, 0, 0, 0});
    EXPECT_FALSE(w.in_table);
    EXPECT_EQ(w.verdict, TableVerdict::None);
    expect_near_rel(w.p_percent, 28.07126653);
}

}  // namespace
}  // namespace kovatest
