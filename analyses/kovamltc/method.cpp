// The statistics of the comparison of repeated measurements: listwise
// deletion, the basic statistics, the Glantz, Bonferroni and Morrison
// methods. See method.h for the sources.
#include "method.h"

#include "kova_dll.h"
#include "kovatevi.h"
#include "matrix_index.h"
#include "p_values.h"
#include "rounding_spread.h"
#include "runtime_error.h"
#include "symmetric_inverse.h"

#include <algorithm>
#include <cmath>

namespace kovamltc {

namespace {

// The largest magnitude of the values of the i-th and j-th used variables.
double pair_magnitude(const ComparisonData& c, int i, int j)
{
    double m = 0;
    for (int v : {i, j})
        m = std::max({m, std::fabs(static_cast<double>(c.min[static_cast<size_t>(v)])),
                      std::fabs(static_cast<double>(c.max[static_cast<size_t>(v)]))});
    return m;
}

// The variance of the difference of the i-th and j-th used variables; a
// rounding below zero counts as none, and so does a spread of the
// differences that the rounding of the values alone leaves.
double difference_variance(const ComparisonData& c, int i, int j)
{
    const double v = std::max(0.0, c.cov(i, i) + c.cov(j, j) - 2 * c.cov(i, j));
    return analyses::spread_of_rounding(std::sqrt(v), pair_magnitude(c, i, j)) ? 0.0 : v;
}

// The covariance matrix of the m successive differences (stride k + 1)
// with the rows and columns of those whose spread is the rounding of their
// values alone set to 0: the matrix is then singular in them.
void clear_rounding_differences(ComparisonData& c, int m)
{
    const int stride = c.k + 1;
    kova::Mat<double> s(m, m);
    std::vector<double> magnitude(static_cast<size_t>(m) + 1, 0.0);
    for (int i = 1; i <= m; ++i) {
        magnitude[static_cast<size_t>(i)] = pair_magnitude(c, c.position[static_cast<size_t>(i)],
                                                           c.position[static_cast<size_t>(i) + 1]);
        for (int j = 1; j <= m; ++j) s(i, j) = c.c1[kova::elem(i, j, stride)];
    }
    analyses::clear_rounding_spread(s, magnitude);
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= m; ++j) c.c1[kova::elem(i, j, stride)] = s(i, j);
}

double mean_difference(const ComparisonData& c, int i, int j)
{
    return c.mean[static_cast<size_t>(i)] - c.mean[static_cast<size_t>(j)];
}

}  // namespace

void take_complete_samples(ComparisonData& c, int16_t samples, const std::vector<float*>& columns)
{
    std::vector<float> flags(static_cast<size_t>(samples) + 1, 0.0f);
    for (int j = 1; j <= c.k; ++j) kova_dll::sak1(samples, columns[static_cast<size_t>(j)], flags.data());
    int n = 0;
    for (int s = 1; s <= samples; ++s) n += flags[static_cast<size_t>(s)] == 0 ? 1 : 0;
    c.n = static_cast<int16_t>(n);
    c.x.assign(static_cast<size_t>(n + 1) * static_cast<size_t>(c.k) + 1, 0.0f);
    for (int j = 1; j <= c.k; ++j) {
        const float* column = columns[static_cast<size_t>(j)];
        int row = 0;
        for (int s = 1; s <= samples; ++s)
            if (flags[static_cast<size_t>(s)] == 0)
                c.x[static_cast<size_t>(++row + (n + 1) * (j - 1))] = column[s];
    }
}

void compute_statistics(ComparisonData& c)
{
    const size_t k1 = static_cast<size_t>(c.k) + 1;
    c.mean.assign(k1, 0.0);
    c.sd.assign(k1, 0.0);
    c.min.assign(k1, 0.0f);
    c.max.assign(k1, 0.0f);
    c.c1.assign(k1 * k1, 0.0);
    c.c2.assign(k1 * k1, 0.0);
    std::vector<float> copy(c.x.size(), 0.0f);
    kovatevi::logw(c.n, c.k, c.x.data(), copy.data(), c.mean.data(), c.sd.data(), c.min.data(), c.max.data(),
                   c.c1.data(), c.c2.data());
    c.position.resize(k1);
    for (size_t j = 0; j < k1; ++j) c.position[j] = static_cast<int16_t>(j);
    // The range over the variables starts from the first one's, never from
    // a bound that data far from 0 (beyond 999999) would not pass.
    c.overall_max = k1 > 1 ? c.max[1] : 0;
    c.overall_min = k1 > 1 ? c.min[1] : 0;
    for (size_t j = 2; j < k1; ++j) {
        c.overall_max = std::max(c.overall_max, c.max[j]);
        c.overall_min = std::min(c.overall_min, c.min[j]);
    }
}

double f_probability(float f, float df1, float df2)
{
    const double p = analyses::f_test_p(kova::checked(f), df1, df2);
    return p < 0 ? 0 : p;
}

GlantzAnova compute_glantz_anova(ComparisonData& c)
{
    GlantzAnova a;
    kova_dll::mltd(c.n, c.k, c.x.data(), c.position.data(), c.mean.data(), a.ss_treat, a.ss_res, a.ms_treat,
                   a.ms_res);
    a.df1 = static_cast<float>(c.k - 1);
    a.df2 = static_cast<float>((c.k - 1) * (c.n - 1));
    // Parallel profiles (x = a_s + b_j) leave no residual but the rounding
    // of the sums; F would divide by it.
    const double within = a.ss_treat + a.ss_res;
    a.residual_zero = a.ss_res <= 1e-10 * within;
    if (a.residual_zero) return a;
    a.f = kova::checked_div(a.ms_treat, a.ms_res);
    a.p = f_probability(static_cast<float>(a.f), a.df1, a.df2);
    return a;
}

std::vector<GlantzPair> compute_glantz_pairs(const ComparisonData& c, const GlantzAnova& a)
{
    std::vector<GlantzPair> out;
    const double pairs = c.k * (c.k - 1) / 2.0;
    const double se = kova::checked_sqrt(2 * a.ms_res / c.n);
    for (int i = 1; i < c.k; ++i) {
        for (int j = i + 1; j <= c.k; ++j) {
            GlantzPair g{i, j, mean_difference(c, i, j), 0, 0, 0};
            g.t = kova::checked_div(g.d, se);
            const double p = analyses::t_test_p(static_cast<float>(g.t), a.df2);
            g.bonferroni = p * pairs;
            g.sidak = 100 * (1 - std::pow(1 - p / 100, pairs));
            out.push_back(g);
        }
    }
    return out;
}

Bonferroni compute_bonferroni(const ComparisonData& c)
{
    const float k = c.k, df2 = static_cast<float>(c.n - 1);
    const double f95 = analyses::f_quantile(0.1f / k / (k - 1), 1, df2);
    const double f99 = analyses::f_quantile(0.02f / k / (k - 1), 1, df2);
    const double f999 = analyses::f_quantile(0.002f / k / (k - 1), 1, df2);
    Bonferroni b;
    for (int i = 1; i < c.k; ++i) {
        for (int j = i + 1; j <= c.k; ++j) {
            const double v = difference_variance(c, i, j);
            BonferroniPair p{i, j, 0, std::sqrt(v * f95 / c.n), std::sqrt(v * f99 / c.n), std::sqrt(v * f999 / c.n), 0};
            p.d = mean_difference(c, i, j);
            if (!(v > 0)) {
                p.constant = true;
                b.pairs.push_back(p);
                continue;
            }
            if ((p.d - p.h95) * (p.d + p.h95) > 0) {
                p.level = 1;
                ++b.significant;
            }
            if ((p.d - p.h99) * (p.d + p.h99) > 0) p.level = 2;
            if ((p.d - p.h999) * (p.d + p.h999) > 0) p.level = 3;
            b.pairs.push_back(p);
        }
    }
    return b;
}

Morrison compute_morrison(ComparisonData& c)
{
    Morrison r;
    const int m = c.k - 1;
    kovatevi::logv(c.k, static_cast<int16_t>(m), c.c2.data(), c.c1.data(), c.position.data());
    clear_rounding_differences(c, m);
    std::vector<double> inverse = invert_matrix(m, c.c1, c.k + 1, r.singular);
    if (r.singular) return r;
    kovatevi::tev8(c.n, c.k, inverse.data(), c.mean.data(), c.position.data(), r.t2, r.fv);
    r.df1 = static_cast<float>(m);
    r.df2 = static_cast<float>(c.n - c.k + 1);
    r.p = f_probability(static_cast<float>(kova::checked(r.fv)), r.df1, r.df2);

    const double f95 = analyses::f_quantile(0.05f, r.df1, r.df2);
    const double f99 = analyses::f_quantile(0.01f, r.df1, r.df2);
    for (int i = 1; i < c.k; ++i) {
        for (int j = i + 1; j <= c.k; ++j) {
            MorrisonPair p;
            p.i = i;
            p.j = j;
            p.s = (c.n - 1.0) * m * difference_variance(c, i, j) / c.n / (c.n - c.k + 1.0);
            p.h95 = std::sqrt(p.s * f95);
            p.h99 = std::sqrt(p.s * f99);
            p.d = mean_difference(c, i, j);
            if (p.s != 0) {
                p.p = f_probability(static_cast<float>(p.d * p.d / p.s), r.df1, r.df2);
            } else {
                p.level = (p.d - p.h95) * (p.d + p.h95) > 0 ? 1 : 0;
                if ((p.d - p.h99) * (p.d + p.h99) > 0) p.level = 2;
            }
            r.pairs.push_back(p);
        }
    }
    return r;
}

std::vector<double> invert_matrix(int m, const std::vector<double>& a, int stride, bool& singular)
{
    kova::Mat<double> matrix(m, m), inverse(m, m);
    for (int j = 1; j <= m; ++j)
        for (int i = 1; i <= m; ++i) matrix(i, j) = a[kova::elem(i, j, stride)];
    // A single variance of 0 is a singular matrix here, not a division by zero.
    singular = (m == 1 && matrix(1, 1) == 0) || !analyses::symmetric_inverse(matrix, inverse);
    std::vector<double> result(static_cast<size_t>(m + 1) * static_cast<size_t>(m + 1), 0.0);
    std::copy(inverse.base(), inverse.base() + static_cast<size_t>(m + 1) * static_cast<size_t>(m), result.begin());
    return result;
}

}  // namespace kovamltc
