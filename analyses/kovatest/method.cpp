#include "method.h"

#include "kova_dll.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "one_based.h"
#include "rounding_spread.h"
#include "p_values.h"
#include "number_text.h"
#include "two_group_tests.h"

#include <cmath>
#include <cstdint>

namespace kovatest {

using analyses::one_based;

namespace {

// The number of values of a column. Two groups from two data files hold up
// to 32000 values each, so pooled counts reach 64000: counts stay 32-bit,
// pooled ones go to the routines' 32-bit forms, and a count handed to a
// 16-bit routine (one group, one data file) is checked on the way.
int32_t count(const Column& values) { return static_cast<int32_t>(values.size()); }

int16_t count16(const Column& values) { return kova::checked16(static_cast<long>(values.size())); }

}  // namespace

double t_p_value(float t_value, float t_df) { return analyses::t_test_p(t_value, t_df); }

double f_p_value(float f_ratio, float f_df1, float f_df2) { return analyses::f_test_p(f_ratio, f_df1, f_df2); }

double chi_square_p_value(float chi_value, float chi_df) { return analyses::chi_square_p(chi_value, chi_df); }

GroupStatistics compute_group_statistics(const Column& values)
{
    std::vector<float> x = one_based(values);
    GroupStatistics g;
    float found = 0;
    kova_dll::mean(count16(values), x.data(), g.mean, g.sd, g.min, g.max, found);
    return g;
}

TTests compute_t_tests(float n1, float n2, const GroupStatistics& g1, const GroupStatistics& g2)
{
    const analyses::TwoGroupTest r = analyses::two_group_test({n1, g1.mean, g1.sd}, {n2, g2.mean, g2.sd});
    TTests t;
    t.df_student = r.df_student;
    t.df_welch = r.df_welch;
    t.t_student = r.t_student;
    t.t_welch = r.t_welch;
    return t;
}

bool groups_vary(float n1, float n2, const GroupStatistics& g1, const GroupStatistics& g2)
{
    return analyses::both_vary({n1, g1.mean, g1.sd}, {n2, g2.mean, g2.sd});
}

FTest f_test_verdict(double sd1, double sd2, float n1, float n2)
{
    const analyses::VarianceRatio v = analyses::variance_ratio({n1, 0, sd1}, {n2, 0, sd2});
    FTest f;
    f.ratio = v.f;
    f.df1 = v.df1;
    f.df2 = v.df2;
    f.p_percent = v.p;
    f.unequal_variances = analyses::variances_differ(v);
    return f;
}

double verdict_p_value(const TTests& t, const FTest& f)
{
    return f.unequal_variances ? t_p_value(static_cast<float>(t.t_welch), t.df_welch)
                               : t_p_value(static_cast<float>(t.t_student), t.df_student);
}

std::vector<float> rank_values(const Column& values)
{
    std::vector<float> x = one_based(values);
    std::vector<float> r(x.size(), 0.0f);
    kova_dll::rnkL(count(values), x.data(), r.data());
    return {r.begin() + 1, r.end()};
}

double tie_sum(const std::vector<float>& ranks)
{
    std::vector<float> r = one_based(ranks);
    std::vector<float> marks(r.size(), 0.0f);
    double t = 0;
    kova_dll::hosL(static_cast<int32_t>(ranks.size()), r.data(), marks.data(), t);
    return t;
}

namespace {

Column pooled(const Column& group1, const Column& group2)
{
    Column all = group1;
    all.insert(all.end(), group2.begin(), group2.end());
    return all;
}

// The extremes of the values and their median: the middle value, or the
// mean of the two middle values in double (as a single it can round onto
// one of them when they are neighbouring singles, far from 0 or in small
// units, and that value would then count as neither above nor below it).
struct Middle {
    float min = 0, max = 0;
    double median = 0;
};

Middle middle_of(const Column& values)
{
    std::vector<float> x = one_based(values);
    std::vector<float> w(x.size(), 0.0f);  // descending
    const int32_t n = count(values);
    Middle m;
    float single_median = 0;
    kova_dll::mdxL(n, x.data(), w.data(), single_median, m.min, m.max);
    const auto at = [&](int32_t i) { return static_cast<double>(w[static_cast<size_t>(i)]); };
    m.median = n % 2 == 1 ? at((n + 1) / 2) : (at(n / 2) + at(n / 2 + 1)) / 2;
    return m;
}

// The numbers of values above and below `median` (values equal to it in neither).
void count_around(const Column& values, double median, float& above, float& below)
{
    int32_t a = 0, b = 0;
    for (float v : values) {
        a += v > median;
        b += v < median;
    }
    above = static_cast<float>(a);
    below = static_cast<float>(b);
}

}  // namespace

MedianTest median_test(const Column& group1, const Column& group2)
{
    MedianTest m;
    const Middle all = middle_of(pooled(group1, group2));
    m.min = all.min;
    m.max = all.max;
    if (m.max == m.min) return m;
    m.shown = true;
    m.median = all.median;
    count_around(group1, m.median, m.above1, m.below1);
    count_around(group2, m.median, m.above2, m.below2);
    double margin = 0;
    kovasexi::mets(m.above1, m.above2, m.below1, m.below2, margin, m.chi_square);
    m.computable = margin != 0;
    if (m.computable) m.p_percent = chi_square_p_value(static_cast<float>(m.chi_square), 1);
    return m;
}

RankSumTest rank_sum_test(const Column& group1, const Column& group2)
{
    RankSumTest u;
    if (group1.size() >= 3 && group2.size() >= 3) {
        u.medians_shown = true;
        u.median1 = middle_of(group1).median;
        u.median2 = middle_of(group2).median;
    }
    const std::vector<float> ranks = rank_values(pooled(group1, group2));
    std::vector<float> r = one_based(ranks);
    const int32_t n1 = count(group1), n2 = count(group2);
    kovapask::comv(count16(group1), r.data(), u.r1);
    kovapask::comv(count16(group2), r.data() + n1, u.r2);
    u.tie_sum = tie_sum(ranks);
    const double a = n1, b = n2, n = a + b;
    u.variance = a * b / (n * (n - 1)) * ((n + 1) * n * (n - 1) / 12 - u.tie_sum / 12);
    if (u.variance <= 0) return u;
    const double u1 = a * b + a * (a + 1) / 2 - u.r1;
    u.z_shown = -((u1 - a * b / 2) / std::sqrt(u.variance));
    u.p_percent = analyses::normal_two_sided_p(u.z_shown);
    return u;
}

PairedT compute_paired_t(const Column& group1, const Column& group2)
{
    PairedT p;
    std::vector<float> x = one_based(group1), y = one_based(group2);
    const int16_t n = count16(group1);
    kova_dll::pair(n, x.data(), y.data(), p.mean_difference, p.sd_difference);
    p.df = static_cast<float>(n - 1);
    // Differences all alike (up to the rounding of the values) leave t
    // without a denominator: not printed as a number unless they are all
    // 0 (equal values are equal singles), when t is 0 and P 1.
    const bool alike =
        analyses::spread_of_rounding(p.sd_difference, analyses::largest_magnitude(n, x.data(), y.data()));
    if (alike && p.mean_difference != 0) return p;
    p.computable = true;
    p.t = alike ? 0.0 : p.mean_difference * std::sqrt(double(n)) / p.sd_difference;
    p.p_percent = t_p_value(static_cast<float>(p.t), p.df);
    return p;
}

namespace {

void judge_by_table(SignedRankTest& w)
{
    int16_t table[43] = {};
    kovasexi::inid(table);
    w.in_table = true;
    w.c5 = table[w.m - 5];
    w.c1 = table[21 + w.m - 5];
    w.s = w.r_plus + w.r_minus;
    const double least = w.n_plus > w.n_minus ? w.r_minus : w.r_plus;
    if (least <= w.c1 || least >= w.s - w.c1)
        w.verdict = TableVerdict::OnePercent;
    else if (least <= w.c5 || least >= w.s - w.c5)
        w.verdict = TableVerdict::FivePercent;
}

}  // namespace

SignedRankTest signed_rank_test(const Column& group1, const Column& group2)
{
    SignedRankTest w;
    const int16_t n = count16(group1);
    std::vector<float> x = one_based(group1), y = one_based(group2);
    std::vector<float> signs(n + 1, 0.0f), differences(n + 1, 0.0f);
    float m = 0;
    kovavill::tesr(n, x.data(), y.data(), signs.data(), differences.data(), m);
    w.m = static_cast<int>(m);
    if (w.m < 2) return w;
    const std::vector<float> ranks = rank_values(Column(differences.begin() + 1, differences.begin() + 1 + w.m));
    std::vector<float> r = one_based(ranks);
    int16_t n_plus = 0, n_minus = 0;
    kovavill::tesq(static_cast<int16_t>(w.m), n_plus, n_minus, signs.data(), r.data(), w.r_plus, w.r_minus);
    w.n_plus = n_plus;
    w.n_minus = n_minus;
    if (w.m >= 6 && w.m <= 25) judge_by_table(w);
    const double k = w.m;
    w.variance = k * (k + 1) * (2 * k + 1) / 6 - tie_sum(ranks) / 12;
    const double d = w.r_plus - w.r_minus;
    const double sign = d > 0 ? 1 : (d < 0 ? -1 : 0);
    // Shown with the sign of R+ - R-, also when the correction crosses zero.
    w.z = std::fabs((d - sign) / std::sqrt(w.variance)) * sign;
    w.p_percent = analyses::normal_two_sided_p(w.z);
    return w;
}

}  // namespace kovatest
