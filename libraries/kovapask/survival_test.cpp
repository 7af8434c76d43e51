// Survival routines of kovapask, called through the binder.
#include "kovapask.h"

#include "test_fixtures/column_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using Matrix = kova::test::ColumnMatrix;
using Floats = std::vector<float>;
using Shorts = std::vector<int16_t>;

// Twelve samples sorted by time, used by every test here (R):
//   t <- c(2,3,3,5,6,6,6,8,9,11,12,12); d <- c(1,1,0,1,1,1,0,1,0,1,1,0)
//   g <- c(0,1,0,0,1,1,0,1,0,1,0,1)
//   x <- c(0.5,1.2,-0.3,0.8,1.5,2.0,-1.0,0.3,0.0,1.1,-0.5,0.7)
//   z <- c(1,0,0,1,1,0,1,0,1,1,0,0)
constexpr int kN = 12;
const Floats kTime{0, 2, 3, 3, 5, 6, 6, 6, 8, 9, 11, 12, 12};
const Floats kStatus{0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 0};
const Floats kGroup{0, 0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0, 1};
const Floats kX{0, 0.5f, 1.2f, -0.3f, 0.8f, 1.5f, 2.0f, -1.0f, 0.3f, 0.0f, 1.1f, -0.5f, 0.7f};
const Floats kZ{0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0};
// The distinct times, the last row of each and its events.
constexpr int kTimes = 8;
const Floats kDistinct{0, 2, 3, 5, 6, 8, 9, 11, 12};
const Shorts kLastRow{0, 1, 3, 4, 7, 8, 9, 10, 12};

// A table of singles, n rows by columns, stride n + 1.
Floats table(const std::vector<const Floats*>& columns)
{
    Floats x(static_cast<size_t>(kN + 1) * columns.size() + 1, 0);
    for (size_t c = 0; c < columns.size(); ++c)
        for (int i = 1; i <= kN; ++i) x[static_cast<size_t>(i) + (kN + 1) * c] = (*columns[c])[static_cast<size_t>(i)];
    return x;
}

TEST(KovapaskMeirKpln, ProductLimitWithGreenwoodErrors)
{
    int16_t next = 0;
    Floats ut(kN + 1), r(kN + 1), q(kN + 1);
    Shorts ev(kN + 1), ce(kN + 1);
    r[0] = kN;
    auto t = kTime, st = kStatus;
    kovapask::meir(kN, next, 0.0f, t.data(), st.data(), ut.data(), ev.data(), ce.data(), r.data(), q.data());
    ASSERT_EQ(next, kTimes);
    // s <- summary(survfit(Surv(t, d) ~ 1), censored = TRUE)
    const float risk[] = {12, 11, 9, 8, 5, 4, 3, 2};
    const int16_t events[] = {1, 1, 1, 2, 1, 0, 1, 1}, censored[] = {0, 1, 0, 1, 0, 1, 0, 1};
    for (int i = 1; i <= kTimes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ut[static_cast<size_t>(i)], kDistinct[static_cast<size_t>(i)]);
        EXPECT_EQ(r[static_cast<size_t>(i)], risk[i - 1]);
        EXPECT_EQ(ev[static_cast<size_t>(i)], events[i - 1]);
        EXPECT_EQ(ce[static_cast<size_t>(i)], censored[i - 1]);
    }

    double g = 0;
    std::vector<double> s(kN + 1, 0), se(kN + 1, 0);
    s[0] = 1;
    kovapask::kpln(next, g, ce.data(), ev.data(), s.data(), se.data(), q.data(), r.data());
    // s$surv and s$std.err; time 9 has censored cases only and carries time 8
    const double surv[] = {0.91666666666666663, 0.83333333333333326, 0.74074074074074059, 0.55555555555555547,
                           0.44444444444444442, 0.44444444444444442, 0.29629629629629628, 0.14814814814814814};
    const double err[] = {0.079785592313028175, 0.107582870727983781, 0.129482573848166832,
                          0.149301069412936083, 0.155379088617800198, 0.155379088617800198,
                          0.159254474040465166, 0.131584321920733105};
    // q is a single: survival and errors carry its rounding (about 1e-7).
    for (int i = 1; i <= kTimes; ++i) {
        EXPECT_NEAR(s[static_cast<size_t>(i)], surv[i - 1], 3e-7) << i;
        EXPECT_NEAR(se[static_cast<size_t>(i)], err[i - 1], 3e-7) << i;
    }
}

TEST(KovapaskMeir, StopsWhenNobodyIsLeftAtRisk)
{
    // Four samples but only two at risk at the start: the third distinct
    // time finds nobody at risk and ends the grouping there.
    Floats t{0, 1, 2, 3, 4}, st{0, 1, 1, 1, 1};
    Floats ut(5, -1), r(5, -1), q(5, -1);
    Shorts ev(5, 0), ce(5, 0);
    r[0] = 2;
    int16_t next = 0;
    kovapask::meir(4, next, 0.0f, t.data(), st.data(), ut.data(), ev.data(), ce.data(), r.data(), q.data());
    EXPECT_EQ(next, 3);
    EXPECT_EQ(r[3], 0);
    EXPECT_EQ(ut[3], 3);
    EXPECT_EQ(q[2], 0);   // 1 - 1 / 1
    EXPECT_EQ(q[3], -1);  // no q at the time that ended the grouping
    EXPECT_EQ(ut[4], -1);

    // A nan time equals no time, not even itself: the grouping ends before it
    // instead of counting nothing for ever.
    Floats t2{0, 1, 2, std::numeric_limits<float>::quiet_NaN()};
    r[0] = 3;
    kovapask::meir(3, next, 0.0f, t2.data(), st.data(), ut.data(), ev.data(), ce.data(), r.data(), q.data());
    EXPECT_EQ(next, 2);
}

TEST(KovapaskShzd, HeapSortOfRowsByTheNextToLastColumn)
{
    struct Case {
        const char* name;
        std::vector<std::array<float, 3>> rows;  // columns 1..3; the key is column 2
        bool in_order;                           // rows already sorted
    };
    const Case cases[] = {
        {"shuffled with equal keys",
         {{1, 5, 10}, {2, 3, 20}, {3, 9, 30}, {4, 3, 40}, {5, 1, 50}, {6, 7, 60}, {7, 5, 70}},
         false},
        {"already in order", {{1, 1, 10}, {2, 2, 20}, {3, 3, 30}, {4, 4, 40}, {5, 5, 50}, {6, 6, 60}}, true},
        {"descending", {{1, 6, 10}, {2, 5, 20}, {3, 4, 30}, {4, 3, 40}, {5, 2, 50}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.rows.size());
        Floats x(static_cast<size_t>(n + 1) * 3 + 1, 0), row(4, 0);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= 3; ++j)
                x[static_cast<size_t>(i + (n + 1) * (j - 1))] =
                    c.rows[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
        int16_t start = static_cast<int16_t>(n / 2 + 1);
        kovapask::shzd(static_cast<int16_t>(n), 3, start, x.data(), row.data());
        auto got = [&](int i, int j) { return x[static_cast<size_t>(i + (n + 1) * (j - 1))]; };
        std::vector<std::array<float, 3>> sorted;
        for (int i = 1; i <= n; ++i) {
            sorted.push_back({got(i, 1), got(i, 2), got(i, 3)});
            if (i > 1) {
                EXPECT_LE(got(i - 1, 2), got(i, 2)) << i;
            }
            // Whole rows move: column 3 is ten times column 1 throughout.
            EXPECT_EQ(got(i, 3), 10 * got(i, 1)) << i;
        }
        auto want = c.rows;
        std::sort(want.begin(), want.end());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, want);
        if (c.in_order) {
            for (int i = 1; i <= n; ++i) EXPECT_EQ(got(i, 1), static_cast<float>(i));
        }
    }
}

TEST(KovapaskPrph, ScoreAndInformationOverTheEventTimes)
{
    // Event times walked from the last to the first, each adding its rows to
    // the risk set. b = (0.3, -0.2).
    auto x = table({&kX, &kZ});
    std::vector<double> b{0, 0.3, -0.2}, s1(3, 0), u(3, 0), e(3, 0);
    Matrix s2(2, 2, 3), h(2, 2, 3);
    double s0 = 0;
    for (int i = kTimes; i >= 1; --i) {
        const int first = i == 1 ? 1 : kLastRow[static_cast<size_t>(i - 1)] + 1;
        const int last = kLastRow[static_cast<size_t>(i)];
        float events = 0;
        e[1] = e[2] = 0;
        for (int row = first; row <= last; ++row)
            if (kStatus[static_cast<size_t>(row)] == 1) {
                ++events;
                e[1] += kX[static_cast<size_t>(row)];
                e[2] += kZ[static_cast<size_t>(row)];
            }
        kovapask::prph(kN, 2, static_cast<int16_t>(first), 2, static_cast<int16_t>(last), events, b.data(), x.data(),
                       s1.data(), s2.data(), u.data(), e.data(), h.data(), s0);
    }
    // f0 <- coxph(Surv(t, d) ~ x + z, ties = "breslow", init = c(0.3, -0.2),
    //             control = coxph.control(iter.max = 0))
    // colSums(coxph.detail(f0)$score); solve(f0$var)
    // x is held as singles: agreement to the singles' rounding.
    EXPECT_NEAR(u[1], 1.9227678558047006, 1e-6);
    EXPECT_NEAR(u[2], 1.0630610118876749, 1e-6);
    EXPECT_NEAR(-h(1, 1), 4.932498053292788676, 1e-6);
    EXPECT_NEAR(-h(2, 1), 0.093056574316116053, 1e-6);
    EXPECT_NEAR(-h(2, 2), 1.691741991500040010, 1e-6);
    EXPECT_EQ(h(1, 2), 0);  // only the lower triangle is summed
}

TEST(KovapaskSurv, BaselineSurvivalAtTheMeans)
{
    auto x = table({&kX, &kTime, &kStatus});
    // coef(coxph(Surv(t, d) ~ x, ties = "breslow"))
    std::vector<double> b{0, 0.72143866094805231}, mean(2, 0), alpha(kTimes + 1), s(kTimes + 1);
    Shorts idx = kLastRow;
    Floats d{0, 1, 1, 1, 2, 1, 0, 1, 1}, tt(kTimes + 1);
    kovapask::surv(kN, 1, kTimes, 1.0f, x.data(), mean.data(), idx.data(), b.data(), alpha.data(), tt.data(),
                   s.data(), d.data());
    EXPECT_NEAR(mean[1], 0.525, 1e-7);  // mean(x), x held as singles
    EXPECT_EQ(alpha[6], 1);             // time 9: no event
    // survfit(fit, newdata = data.frame(x = mean(x)), stype = 1)$surv
    const double want[] = {0.93008067521933879, 0.85846013530486776, 0.78054933132848658, 0.59044702785002401,
                           0.46591432798511928, 0.46591432798511928, 0.30083457020418058, 0.14415547174814003};
    for (int i = 1; i <= kTimes; ++i) {
        EXPECT_EQ(tt[static_cast<size_t>(i)], kDistinct[static_cast<size_t>(i)]) << i;
        EXPECT_NEAR(s[static_cast<size_t>(i)], want[i - 1], 1e-6) << i;
    }
}

TEST(KovapaskAlmlAllm, LogRankTableAndSums)
{
    auto ut = kDistinct, t = kTime, dlt = kStatus, grp = kGroup;
    Matrix w(kTimes, 10, kTimes + 1);
    int16_t kept = 0;
    kovapask::alml(kTimes, kN, 6, w.data(), ut.data(), t.data(), dlt.data(), grp.data(), kept);
    ASSERT_EQ(kept, 7);  // time 9 has no event
    // Per time (R, written out): time, n0, d0, e0 = n0 D / N, n1, d1, e1, N, D,
    // v = n1 n0 D (N - D) / (N^2 (N - 1)); the row of time 9 dropped.
    const double want[7][10] = {
        {2, 6, 1, 0.5, 6, 0, 0.5, 12, 1, 0.25},
        {3, 5, 0, 0.45454545454545453, 6, 1, 0.54545454545454541, 11, 1, 0.24793388429752067},
        {5, 4, 1, 0.44444444444444442, 5, 0, 0.55555555555555558, 9, 1, 0.24691358024691357},
        {6, 3, 0, 0.75, 5, 2, 1.25, 8, 2, 0.40178571428571430},
        {8, 2, 0, 0.40000000000000002, 3, 1, 0.59999999999999998, 5, 1, 0.23999999999999999},
        {11, 1, 0, 0.33333333333333331, 2, 1, 0.66666666666666663, 3, 1, 0.22222222222222221},
        {12, 1, 1, 0.5, 1, 0, 0.5, 2, 1, 0.25},
    };
    for (int i = 1; i <= 7; ++i)
        for (int col = 1; col <= 10; ++col) EXPECT_NEAR(w(i, col), want[i - 1][col - 1], 1e-15) << i << "," << col;

    // Sums added to what is there: start from 1 each.
    std::array<double, 8> sums;
    sums.fill(1);
    kovapask::allm(kTimes, kept, w.data(), sums[0], sums[1], sums[2], sums[3], sums[4], sums[5], sums[6], sums[7]);
    // sd <- survdiff(Surv(t, d) ~ g): sd$var[1, 1], sd$obs, sd$exp; then
    // sum(N^2 v), sum(N d0), sum(N e0) over the kept rows
    const double want_sums[] = {1.8588554010523708, 3, 3.3823232323232326, 5, 4.6176767676767678,
                                120.7142857142857224, 23, 25};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(sums[static_cast<size_t>(i)], 1 + want_sums[i], 1e-13) << i;
}

TEST(KovapaskAlml, OneAtRiskGivesNoVariance)
{
    // Two samples of group 1 and one of group 0; the last time has one case
    // at risk.
    Floats ut{0, 1, 2, 3}, t{0, 1, 2, 3}, dlt{0, 1, 1, 1}, grp{0, 1, 0, 1};
    Matrix w(3, 10, 4);
    int16_t kept = 0;
    kovapask::alml(3, 3, 1, w.data(), ut.data(), t.data(), dlt.data(), grp.data(), kept);
    ASSERT_EQ(kept, 3);
    EXPECT_EQ(w(3, 8), 1);
    EXPECT_EQ(w(3, 10), 0);
    EXPECT_NEAR(w(1, 10), 2.0 / 9, 1e-16);  // n1 n0 D (N - D) / (N^2 (N - 1)) = 2 1 1 2 / (9 2)
}

}  // namespace

namespace {

// The log-rank table as it was filled, each row's samples found by
// comparing every time: the reference for the bisection that replaced it.
void old_alml_sums(int m, int n, const Floats& ut, const Floats& t, const Floats& dlt, const Floats& grp,
                   std::vector<double>& sums)
{
    sums.assign(4 * (m + 1), 0.0);
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= n; ++j) {
            if (t[j] != ut[i]) continue;
            if (grp[j] == 0) {
                sums[4 * i] += dlt[j];
                sums[4 * i + 1] += 1 - dlt[j];
            } else if (grp[j] == 1) {
                sums[4 * i + 2] += dlt[j];
                sums[4 * i + 3] += 1 - dlt[j];
            }
        }
}

}  // namespace

TEST(Survival, LogRankTableAsTheComparisonOfEveryTime)
{
    std::mt19937 gen(152);
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + static_cast<int>(gen() % 200), m = 1 + static_cast<int>(gen() % 30);
        Floats t(n + 1), dlt(n + 1), grp(n + 1), ut(m + 1);
        auto time = [&] {
            const unsigned k = gen() % 25;
            return k == 0 ? -0.0f : k == 1 ? std::nanf("") : static_cast<float>(k % 20) * 0.5f;
        };
        for (int j = 1; j <= n; ++j) {
            t[j] = time();
            dlt[j] = static_cast<float>(gen() % 3) * 0.5f;
            grp[j] = static_cast<float>(gen() % 3);
        }
        for (int i = 1; i <= m; ++i) ut[i] = time();
        std::vector<double> w(static_cast<size_t>(m + 1) * 11, -5.0);
        int16_t kept = -1;
        kovapask::alml(static_cast<int16_t>(m), static_cast<int16_t>(n), static_cast<int16_t>(n / 2), w.data(),
                       ut.data(), t.data(), dlt.data(), grp.data(), kept);
        // Rebuild the kept rows from the reference sums and compare the
        // event columns bit for bit.
        std::vector<double> sums;
        old_alml_sums(m, n, ut, t, dlt, grp, sums);
        int row = 0;
        for (int i = 1; i <= m; ++i) {
            if (sums[4 * i] + sums[4 * i + 2] == 0) continue;
            ++row;
            ASSERT_EQ(w[row + (m + 1) * 2], sums[4 * i]) << "round " << round << " time " << i;
            ASSERT_EQ(w[row + (m + 1) * 5], sums[4 * i + 2]) << "round " << round << " time " << i;
        }
        ASSERT_EQ(kept, row) << "round " << round;
    }
}
