// The statistics of k related measurements: the basic statistics, the
// two-way analysis of variance, Scheffé's comparison, the paired t tests
// with Dunnett's criteria and Friedman's test. See method.h for the sources.
#include "method.h"

#include "cross_products.h"
#include "dunnett_critical.h"
#include "kova_dll.h"
#include "p_values.h"
#include "rounding_spread.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kovapair {

namespace {

double square(double d) { return d * d; }

// The rank of group i within sample s: 0.5, plus 1 for every smaller value
// and 0.5 for every equal one (i included), so that ties share the mean of
// their places.
float rank_in_sample(const kova::Mat<float>& x, int s, int i, int k)
{
    float rank = 0.5f;
    for (int j = 1; j <= k; ++j) {
        if (x(s, j) < x(s, i)) rank += 1;
        else if (x(s, j) == x(s, i)) rank += 0.5f;
    }
    return rank;
}

}  // namespace

float chi_square_p(float chi, float df) { return static_cast<float>(analyses::chi_square_p(chi, df)); }
float f_test_p(float f, float df1, float df2) { return static_cast<float>(analyses::f_test_p(f, df1, df2)); }
float t_test_p(float t, float df) { return static_cast<float>(analyses::t_test_p(t, df)); }
double f_quantile(float probability, float df1, float df2) { return analyses::f_quantile(probability, df1, df2); }

BasicStatistics compute_basic_statistics(kova::Mat<float>& x, int n, int k)
{
    BasicStatistics b;
    for (int g = 1; g <= k; ++g) {
        GroupStatistics s;
        float count = 0;
        kova_dll::mean(static_cast<int16_t>(n), x.column(g), s.mean, s.sd, s.min, s.max, count);
        if (g == 1 || s.max > b.value_max) b.value_max = s.max;
        if (g == 1 || s.min < b.value_min) b.value_min = s.min;
        b.groups.push_back(s);
    }
    return b;
}

Anova compute_anova(kova::Mat<float>& x, int n, int k)
{
    {
        std::vector<double> s1(static_cast<size_t>(k + 2)), s2(static_cast<size_t>(k + 2));
        kova_dll::paar(static_cast<int16_t>(n), static_cast<int16_t>(k), x.column(1), s1.data(), s2.data());
    }
    // The margins of x are singles for the table and the graph; the sums of
    // squares rest on the means in double, each about the means it needs.
    Anova a;
    const int32_t cells = n * k;
    auto cell = [&](int32_t c) { return static_cast<double>(x((c - 1) % n + 1, (c - 1) / n + 1)); };
    const kova::Moments all = kova::centred_moments(cells, cell);
    const double grand = all.mean;
    a.ss_total = all.ss;
    std::vector<double> sample_means(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        sample_means[static_cast<size_t>(i)] =
            kova::centred_moments(k, [&](int32_t j) { return static_cast<double>(x(i, j)); }).mean;
        a.ss_samples += square(sample_means[static_cast<size_t>(i)] - grand);
    }
    a.ss_samples *= k;
    for (int j = 1; j <= k; ++j) {
        const double mean = kova::centred_moments(n, [&](int32_t i) { return static_cast<double>(x(i, j)); }).mean;
        a.group_means.push_back(mean);
        a.ss_groups += square(mean - grand);
    }
    a.ss_groups *= n;
    // The residuals themselves, so that no difference of larger sums
    // decides a small residual.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= k; ++j)
            a.ss_residual += square(x(i, j) - sample_means[static_cast<size_t>(i)] -
                                    a.group_means[static_cast<size_t>(j - 1)] + grand);
    // A residual at the rounding of the data's own magnitude is none (an
    // additive table); one sample leaves no residual.
    const double magnitude = std::sqrt(grand * grand + a.ss_total / cells);
    if (n < 2 || kova::no_spread(a.ss_residual, cells, magnitude)) return a;

    a.has_residual = true;
    a.df_groups = static_cast<float>(k - 1);
    a.df_samples = static_cast<float>(n - 1);
    a.df_residual = a.df_groups * a.df_samples;
    a.df_total = static_cast<float>(n * k - 1);
    a.ms_groups = a.ss_groups / a.df_groups;
    a.ms_samples = a.ss_samples / a.df_samples;
    a.ms_residual = a.ss_residual / a.df_residual;
    a.f_groups = a.ms_groups / a.ms_residual;
    a.f_samples = a.ms_samples / a.ms_residual;
    a.p_samples = f_test_p(static_cast<float>(a.f_samples), a.df_samples, a.df_residual);
    a.p_groups = f_test_p(static_cast<float>(a.f_groups), a.df_groups, a.df_residual);
    return a;
}

Scheffe compute_scheffe(int n, int k, const Anova& anova)
{
    const double f5 = f_quantile(0.05f, anova.df_groups, anova.df_residual);
    const double f1 = f_quantile(0.01f, anova.df_groups, anova.df_residual);
    const double se = std::sqrt(2 * anova.ms_residual * anova.df_groups / n);
    Scheffe s;
    s.d5 = std::sqrt(f5) * se;
    s.d1 = std::sqrt(f1) * se;
    for (int i = 1; i < k; ++i) {
        for (int j = i + 1; j <= k; ++j) {
            const double d = anova.group_means[static_cast<size_t>(i - 1)] - anova.group_means[static_cast<size_t>(j - 1)];
            float p = f_test_p(static_cast<float>(d * d / (se * se)), anova.df_groups, anova.df_residual);
            if (p < 0) p = 0;
            s.pairs.push_back({i, j, d, p});
        }
    }
    return s;
}

PairedTests compute_paired_t_tests(kova::Mat<float>& x, int n, int k)
{
    PairedTests r{TMatrix(k, k), PairMatrix(k, k), false};
    for (int i = 1; i < k; ++i) {
        for (int j = i + 1; j <= k; ++j) {
            double mean = 0, sd = 0;
            kova_dll::pair(static_cast<int16_t>(n), x.column(i), x.column(j), mean, sd);
            // Differences that vary by the rounding of the values alone
            // have no spread: no t.
            double t = std::numeric_limits<double>::quiet_NaN();
            if (!analyses::spread_of_rounding(sd, analyses::largest_magnitude(n, x.column(i), x.column(j))))
                t = mean / sd * std::sqrt(static_cast<double>(n));
            else
                r.blank = true;
            r.t(i, j) = r.t(j, i) = t;
        }
    }
    const auto df = static_cast<float>(n - 1);
    for (int i = 1; i <= k; ++i) {
        for (int j = 1; j <= k; ++j) {
            const auto t = static_cast<float>(r.t(i, j));
            float& cell = r.p(i, j);
            if (i == j) cell = 99.999f;
            else cell = std::isnan(t) ? t : t_test_p(t, df);
        }
    }
    return r;
}

bool dunnett_criteria(int k, int n, double& c5, double& c1)
{
    if (k < 3 || n < 3) return false;
    c5 = kova::dunnett_critical(k - 1, n - 1, 0.05);
    c1 = kova::dunnett_critical(k - 1, n - 1, 0.01);
    return true;
}

Friedman compute_friedman(const kova::Mat<float>& x, int n, int k)
{
    Friedman f;
    f.rank_sums.assign(static_cast<size_t>(k), 0.0f);
    double squares = 0;  // the sum of all squared ranks
    for (int s = 1; s <= n; ++s) {
        for (int i = 1; i <= k; ++i) {
            const float r = rank_in_sample(x, s, i, k);
            f.rank_sums[static_cast<size_t>(i - 1)] += r;
            squares += static_cast<double>(r) * r;
        }
    }
    double sum_squares = 0;  // the sum of the squared rank sums
    for (float r : f.rank_sums) sum_squares += static_cast<double>(r) * r;
    f.q = 12 * sum_squares / n / k / (k + 1) - 3.0 * n * (k + 1);
    f.df = static_cast<float>(k - 1);
    f.p = chi_square_p(static_cast<float>(f.q), f.df);
    if (f.p < 0) f.p = 0;
    if (!(f.p <= 5)) return f;

    f.compared = true;
    f.variance = static_cast<float>(2.0 * n * (squares - sum_squares / n) / ((n - 1) * (k - 1)));
    const auto df = static_cast<float>((n - 1) * (k - 1));
    const float alpha[3] = {0.001f, 0.01f, 0.05f};
    for (int a = 0; a < 3; ++a) f.critical[a] = std::sqrt(static_cast<float>(f_quantile(alpha[a], 1, df)) * f.variance);
    for (int i = 1; i < k; ++i) {
        for (int j = i + 1; j <= k; ++j) {
            RankSumPair pair{i, j, std::fabs(f.rank_sums[static_cast<size_t>(i - 1)] - f.rank_sums[static_cast<size_t>(j - 1)]), -1};
            for (int a = 0; a < 3; ++a) {
                if (pair.difference > f.critical[a]) {
                    pair.level = a;
                    break;
                }
            }
            f.pairs.push_back(pair);
        }
    }
    return f;
}

}  // namespace kovapair
