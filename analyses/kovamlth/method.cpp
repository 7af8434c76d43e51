#include "method.h"

#include "kova_dll.h"
#include "kovatevi.h"
#include "log_determinant.h"
#include "p_values.h"
#include "rounding_spread.h"
#include "runtime_error.h"
#include "symmetric_inverse.h"

#include <algorithm>
#include <cmath>

namespace kovamlth {

double critical_f(float alpha, float first_df, float second_df)
{
    return analyses::f_quantile(alpha, first_df, second_df);
}

double f_test_percent(float f, float first_df, float second_df) { return analyses::f_test_p(f, first_df, second_df); }

double bonferroni_p(double percent, int k) { return percent < 0 ? 0 : percent * k; }

double sidak_p(double percent, int k) { return percent < 0 ? 0 : 100 * (1 - std::pow(1 - percent / 100, k)); }

Comparison new_comparison(int k, const std::vector<int16_t>& labels)
{
    Comparison c;
    c.k = k;
    c.labels = labels;
    const size_t size = static_cast<size_t>(k) + 1;
    c.means1.assign(size, 0.0);
    c.sds1.assign(size, 0.0);
    c.means2.assign(size, 0.0);
    c.sds2.assign(size, 0.0);
    c.d.assign(size, 0.0);
    c.s = kova::Mat<double>(k, k, 0.0);
    return c;
}

void group_mean(kova::Mat<float>& group, int16_t n, int j, std::vector<double>& means, std::vector<double>& sds)
{
    float minimum = 0, maximum = 0, count = 0;
    kova_dll::mean(n, group.column(j), means[static_cast<size_t>(j)], sds[static_cast<size_t>(j)], minimum, maximum,
                   count);
}

namespace {

// A variable whose differences (paired) or values within each group
// (unpaired) vary by no more than the rounding of the data has no spread:
// its row and column of the covariance are set to 0, so that the tests say
// so rather than divide by rounding.
void clear_rounding_spread(kova::Mat<float>& group1, int16_t n1, kova::Mat<float>& group2, int16_t n2, Comparison& c)
{
    std::vector<double> magnitude(static_cast<size_t>(c.k) + 1, 0.0);
    for (int j = 1; j <= c.k; ++j)
        magnitude[static_cast<size_t>(j)] = std::max(analyses::largest_magnitude(n1, group1.column(j)),
                                                     analyses::largest_magnitude(n2, group2.column(j)));
    analyses::clear_rounding_spread(c.s, magnitude);
}

}  // namespace

void paired_statistics(kova::Mat<float>& group1, kova::Mat<float>& group2, int16_t n, Comparison& c)
{
    const int k = c.k;
    for (int j = 1; j <= k; ++j) {
        group_mean(group1, n, j, c.means1, c.sds1);
        group_mean(group2, n, j, c.means2, c.sds2);
        c.d[static_cast<size_t>(j)] = c.means1[static_cast<size_t>(j)] - c.means2[static_cast<size_t>(j)];
    }
    // The pairs' differences in double: as singles those of values of
    // either sign lose the digits of a small spread.
    const auto difference = [&](int i, int j) {
        return static_cast<double>(group1(i, j)) - group2(i, j) - c.d[static_cast<size_t>(j)];
    };
    for (int j = 1; j <= k; ++j)
        for (int l = 1; l <= k; ++l) {
            double sp = 0;
            for (int i = 1; i <= n; ++i) sp += difference(i, j) * difference(i, l);
            c.s(j, l) = n > 1 ? sp / (n - 1) : 0.0;
        }
    clear_rounding_spread(group1, n, group2, n, c);
    c.group_factor = 1.0 / n;
    c.error_df = static_cast<float>(n - 1);
}

kova::Mat<double> group_covariance(kova::Mat<float>& group, int16_t n, int k, const std::vector<double>& means)
{
    kova::Mat<double> s(k, k, 0.0);
    for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= k; ++j)
            kova_dll::deve(n, group.column(i), means[static_cast<size_t>(i)], group.column(j),
                           means[static_cast<size_t>(j)], s(i, j));
    return s;
}

GroupCovariances unpaired_statistics(kova::Mat<float>& group1, kova::Mat<float>& group2, int16_t n1, int16_t n2,
                                 Comparison& c)
{
    const int k = c.k;
    for (int j = 1; j <= k; ++j) {
        group_mean(group1, n1, j, c.means1, c.sds1);
        group_mean(group2, n2, j, c.means2, c.sds2);
        c.d[static_cast<size_t>(j)] = c.means1[static_cast<size_t>(j)] - c.means2[static_cast<size_t>(j)];
    }
    kova::Mat<double> s1 = group_covariance(group1, n1, k, c.means1);
    kova::Mat<double> s2 = group_covariance(group2, n2, k, c.means2);
    // The table shows each group's standard deviation from its covariance.
    for (int j = 1; j <= k; ++j) {
        c.sds1[static_cast<size_t>(j)] = std::sqrt(s1(j, j));
        c.sds2[static_cast<size_t>(j)] = std::sqrt(s2(j, j));
    }
    GroupCovariances covariances{s1, s2};
    kovatevi::tev5(n1, n2, static_cast<int16_t>(k), c.s.base(), s1.base(), s2.base());
    clear_rounding_spread(group1, n1, group2, n2, c);
    const int big_n = n1 + n2;
    c.error_df = static_cast<float>(big_n - 2);
    c.group_factor = static_cast<double>(big_n) / n1 / n2;
    return covariances;
}

CriticalValues bonferroni_critical_values(const Comparison& c)
{
    const float k = static_cast<float>(c.k);
    return {critical_f(0.05f / k, 1, c.error_df), critical_f(0.01f / k, 1, c.error_df),
            critical_f(0.001f / k, 1, c.error_df)};
}

double half_width(double factor, double variance, double critical)
{
    return std::sqrt(factor * variance * critical);
}

HalfWidths bonferroni_half_widths(const Comparison& c, const CriticalValues& f, int j)
{
    const double s = c.s(j, j);
    return {half_width(c.group_factor, s, f.f05), half_width(c.group_factor, s, f.f01),
            half_width(c.group_factor, s, f.f001)};
}

std::optional<double> comparison_p(const Comparison& c, int j)
{
    const double variance = c.group_factor * c.s(j, j);
    if (!(variance > 0)) return std::nullopt;
    const float t = static_cast<float>(c.d[static_cast<size_t>(j)] / std::sqrt(variance));
    return analyses::t_test_p(t, c.error_df);
}

Hotelling paired_hotelling(int16_t n, const kova::Mat<double>& inverse, const Comparison& c)
{
    Hotelling h;
    kova::Mat<double> w = inverse;
    std::vector<double> d = c.d;
    kovatevi::tev2(n, static_cast<int16_t>(c.k), w.base(), d.data(), h.t2, h.f);
    return h;
}

Hotelling unpaired_hotelling(int16_t n1, int16_t n2, const kova::Mat<double>& inverse, const Comparison& c)
{
    Hotelling h;
    kova::Mat<double> w = inverse;
    std::vector<double> d = c.d;
    kovatevi::tev3(n1, n2, static_cast<int16_t>(c.k), w.base(), d.data(), h.t2, h.f);
    return h;
}

std::vector<double> paired_f_values(const Comparison& c, int n)
{
    const int k = c.k;
    std::vector<double> f_values(static_cast<size_t>(k) + 1, 0.0);
    for (int j = 1; j <= k; ++j) {
        const double dj = c.d[static_cast<size_t>(j)];
        f_values[static_cast<size_t>(j)] = kova::checked_div(dj * dj * n * (n - k), c.s(j, j)) / (n - 1) / k;
    }
    return f_values;
}

std::vector<double> unpaired_f_values(const Comparison& c, int n1, int n2)
{
    const int k = c.k, big_n = n1 + n2;
    std::vector<double> f_values(static_cast<size_t>(k) + 1, 0.0);
    for (int j = 1; j <= k; ++j) {
        const double dj = c.d[static_cast<size_t>(j)];
        f_values[static_cast<size_t>(j)] =
            kova::checked_div(dj * dj * n1 * n2 * (big_n - k - 1), c.s(j, j)) / (big_n - 2) / k / big_n;
    }
    return f_values;
}

std::optional<kova::Mat<double>> invert_covariance_matrix(const kova::Mat<double>& s)
{
    if (s.rows() == 1 && s(1, 1) == 0) return std::nullopt;
    kova::Mat<double> inverse;
    if (!analyses::symmetric_inverse(s, inverse)) return std::nullopt;
    return inverse;
}

std::optional<double> box_chi_square(const kova::Mat<double>& s1, const kova::Mat<double>& s2,
                                     const kova::Mat<double>& pooled, int n1, int n2, int k)
{
    // The three matrices scaled alike by the pooled standard deviations: the
    // chi-square is the same for any common scale (its coefficients N - 2,
    // -(n1 - 1) and -(n2 - 1) add up to 0), and the scaled ones hold values
    // near 1 at any unit of the data.
    const std::optional<double> log_det = analyses::standardised_log_determinant(pooled, pooled);
    const std::optional<double> log_det1 = analyses::standardised_log_determinant(s1, pooled);
    const std::optional<double> log_det2 = analyses::standardised_log_determinant(s2, pooled);
    if (!log_det || !log_det1 || !log_det2) return std::nullopt;
    try {
        const double big_n = n1 + n2;
        double chi = (big_n - 2) * *log_det - (n1 - 1) * *log_det1 - (n2 - 1) * *log_det2;
        const double kk = k;
        chi = chi * (1 - (kova::checked_div(1.0, n1 - 1.0) + kova::checked_div(1.0, n2 - 1.0) -
                          kova::checked_div(1.0, big_n - 2)) *
                             (2 * kk * kk + 3 * kk - 1) / (6 * kk + 6));
        return kova::checked(chi);
    } catch (const kova::RunTimeError&) {
        return std::nullopt;
    }
}

}  // namespace kovamlth
