/*
 * Computes the figures of a two-group profile comparison: group statistics, a t test per variable,
 * the covariance matrix, and the tests of parallelism, coincidence and flatness. The covariance
 * from profile_covariance is reduced to that of successive differences and inverted, and the
 * inverse then feeds both parallelism_test and flatness_test. Vectors and matrices count from 1,
 * with element 0 of a vector unused. Data, means and covariances go by variable number, while the
 * tests walk positions 1..k and translate them through the list of used variables. Nothing is kept
 * between calls.
 */
#include "method.h"

#include "cross_products.h"
#include "kova_dll.h"
#include "p_values.h"
#include "rounding_spread.h"
#include "runtime_error.h"
#include "symmetric_inverse.h"
#include "two_group_tests.h"

#include <algorithm>
#include <cmath>

namespace kovaprof {

namespace {

// Takes positions, not variable numbers: with variables 2 and 5 used, s_at(in, 1, 2) reads S(2,
// 5).
double s_at(const ProfileInput& in, int i, int j)
{
    return in.S(in.used[static_cast<size_t>(i)], in.used[static_cast<size_t>(j)]);
}

double mean_at(const std::vector<double>& m, const ProfileInput& in, int i)
{
    return m[static_cast<size_t>(in.used[static_cast<size_t>(i)])];
}

// The profile that the test looks at, by position: group 1 minus group 2.
double difference_at(const ProfileInput& in, int i) { return mean_at(in.m1, in, i) - mean_at(in.m2, in, i); }

// a' inverse a over a[1..n].
double quadratic_form(const kova::Mat<double>& inverse, const std::vector<double>& a)
{
    // The size comes from the inverse, so a needs n + 1 elements, the first of them ignored.
    const int n = inverse.rows();
    double q = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) q += inverse(i, j) * a[static_cast<size_t>(i)] * a[static_cast<size_t>(j)];
    return q;
}

FTest f_of(double t2, double factor, int k, float df2)
{
    FTest r;
    r.t2 = t2;
    r.df1 = static_cast<float>(k - 1);
    r.df2 = df2;
    r.f = kova::checked(factor / r.df1 * t2);
    r.p = analyses::f_test_p(kova::checked(static_cast<float>(r.f)), r.df1, r.df2);
    return r;
}

}  // namespace

// Element i, for i from 1 to k - 1, is the largest magnitude among the values that enter the
// difference of used variables i and i + 1, taken over both groups. It gives the scale of the
// values behind each difference.
std::vector<double> successive_difference_magnitudes(kova::data::DataSet& g1, kova::data::DataSet& g2,
                                                     const std::vector<int16_t>& used, int k)
{
    std::vector<double> m(static_cast<size_t>(k), 0.0);
    for (int i = 1; i < k; ++i)
        for (int v : {used[static_cast<size_t>(i)], used[static_cast<size_t>(i + 1)]})
            m[static_cast<size_t>(i)] =
                std::max({m[static_cast<size_t>(i)], analyses::largest_magnitude(g1.samples, g1.column(v)),
                          analyses::largest_magnitude(g2.samples, g2.column(v))});
    return m;
}

// The covariance of (xi - xi+1) with (xj - xj+1), expanded into four entries of S. On the
// diagonal, variances 4 and 9 with covariance 3 give 4 - 3 - 3 + 9 = 7. The result has one row
// less than there are used variables.
kova::Mat<double> successive_difference_covariance(const ProfileInput& in)
{
    const int n = in.k - 1;
    kova::Mat<double> c(n, n, 0.0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            c(i, j) = s_at(in, i, j) - s_at(in, i + 1, j) - s_at(in, i, j + 1) + s_at(in, i + 1, j + 1);
    return c;
}

bool invert_difference_covariance(const kova::Mat<double>& c, kova::Mat<double>& inverse)
{
    return analyses::symmetric_inverse(c, inverse);
}

// Parallel profiles have the same group difference at every variable, so the steps between
// successive differences are all zero. Differences 2, 5, 5 give the steps -3 and 0. The inverse
// must be that of the successive-difference covariance for the same used variables in the same
// order.
FTest parallelism_test(const ProfileInput& in, const kova::Mat<double>& inverse)
{
    std::vector<double> a(static_cast<size_t>(in.k), 0.0);
    for (int i = 1; i < in.k; ++i) a[static_cast<size_t>(i)] = difference_at(in, i) - difference_at(in, i + 1);
    const double q = quadratic_form(inverse, a);
    const double n1 = in.n1, n2 = in.n2;
    // Pairs count as one sample of n1 differences: 12 pairs and k = 4 give the factor 9/11 and 9
    // as second degrees of freedom. Two separate groups use n - k, so n must exceed k.
    if (in.paired) return f_of(n1 * q, (n1 - in.k + 1) / (n1 - 1), in.k, in.n1 - in.k + 1);
    const double n = n1 + n2;
    return f_of(n1 * n2 / n * q, (n - in.k) / (n - 2), in.k, static_cast<float>(n - in.k));
}

// Compares the overall level of the groups: the group differences summed over the used variables,
// against the variance of the samples' sums.
TTest coincidence_test(const ProfileInput& in, const ProfileLevel& level)
{
    double s = 0;
    for (int j = 1; j <= in.k; ++j) s += difference_at(in, j);
    const double v = in.sum_variance;
    TTest r;
    r.df = in.paired ? in.n1 - 1 : in.n1 + in.n2 - 2;
    // standardise_rows centres each sample on its own mean, which removes the very level this test
    // compares.
    if (level.standardised) {
        r.why = NoCoincidence::Standardised;
        return r;
    }
    // Sums that vary by no more than rounding would give a huge, meaningless t; the result goes
    // back before computable is set, with only df filled in.
    if (v <= 0 || kova::rounding_only(std::sqrt(v), level.sum_magnitude)) return r;
    r.why = NoCoincidence::None;
    r.computable = true;
    // The variance of the summed difference. With a sum of 6, v = 36 and two groups of 8, it is 36
    // * (1/8 + 1/8) = 9, so t = 6 / 3 = 2.
    const double scale = in.paired ? v / in.n1 : v * (1 / in.n1 + 1 / in.n2);
    r.t = kova::checked(s / std::sqrt(scale));
    r.p = analyses::t_test_p(static_cast<float>(r.t), r.df);
    return r;
}

// The common profile of both groups, each mean weighted by its group's size: mean 4 of 10 samples
// and mean 8 of 30 give 7. The result is indexed by position 1..k, not by variable number.
std::vector<double> weighted_means(const ProfileInput& in)
{
    std::vector<double> w(static_cast<size_t>(in.k) + 1, 0.0);
    const double n = static_cast<double>(in.n1) + in.n2;
    for (int i = 1; i <= in.k; ++i)
        w[static_cast<size_t>(i)] = (in.n1 * mean_at(in.m1, in, i) + in.n2 * mean_at(in.m2, in, i)) / n;
    return w;
}

// A flat common profile has no step between successive variables, so every element of b is zero. w
// must come from weighted_means on the same input, since both rely on the same positions.
FTest flatness_test(const ProfileInput& in, const kova::Mat<double>& inverse, const std::vector<double>& w)
{
    std::vector<double> b(static_cast<size_t>(in.k), 0.0);
    for (int i = 1; i < in.k; ++i)
        b[static_cast<size_t>(i)] = w[static_cast<size_t>(i)] - w[static_cast<size_t>(i + 1)];
    const double n = static_cast<double>(in.n1) + in.n2;
    return f_of(n * quadratic_form(inverse, b), (n - in.k) / (n - 2), in.k, static_cast<float>(n - in.k));
}

// One entry for each pair of positions i < j, so k = 4 gives six. Only the 95% limits are stored;
// the 99% ones serve the mark alone.
std::vector<PairInterval> flatness_intervals(const ProfileInput& in, const std::vector<double>& w, float f95,
                                             float f99)
{
    std::vector<PairInterval> out;
    const double n = in.n1 + in.n2;
    for (int i = 1; i < in.k; ++i)
        for (int j = i + 1; j <= in.k; ++j) {
            PairInterval p;
            p.ui = in.used[static_cast<size_t>(i)];
            p.uj = in.used[static_cast<size_t>(j)];
            p.d = w[static_cast<size_t>(i)] - w[static_cast<size_t>(j)];
            const double v = (s_at(in, i, i) + s_at(in, j, j) - 2 * s_at(in, i, j)) / n;
            // The half width grows with the number of used variables: f95 = 3, k = 3 and v = 1.5
            // give sqrt(9) = 3, so d = 4 has the limits 1 and 7.
            const double h95 = kova::checked_sqrt(f95 * (in.k - 1) * v);
            const double h99 = kova::checked_sqrt(f99 * (in.k - 1) * v);
            p.lower = p.d - h95;
            p.upper = p.d + h95;
            // The product of the limits is positive only when both lie on the same side of 0; a
            // limit of exactly 0 counts as not significant. With half widths 3 and 4, d = 2 gives
            // P>0.05, d = 3.5 gives P<0.05 and d = 5 gives P<0.01.
            if ((p.d - h95) * (p.d + h95) <= 0) p.mark = "P>0.05";
            else if ((p.d - h99) * (p.d + h99) > 0) p.mark = "P<0.01";
            else p.mark = "P<0.05";
            out.push_back(p);
        }
    return out;
}

// Takes the degrees of freedom from the given test result. The quantile is asked for by its upper
// tail, so 0.05 gives the factor for the 95% limits.
std::vector<PairInterval> flatness_intervals(const ProfileInput& in, const std::vector<double>& w, const FTest& f)
{
    const auto f99 = static_cast<float>(analyses::f_quantile(0.01f, f.df1, f.df2));
    const auto f95 = static_cast<float>(analyses::f_quantile(0.05f, f.df1, f.df2));
    return flatness_intervals(in, w, f95, f99);
}

// Covers all variables, used or not. The caller must have sized the three vectors to variables +
// 1. The deviation is kept twice: in single precision in sds and unrounded in exact.
void group_statistics(kova::data::DataSet& g, int variables, std::vector<double>& means, std::vector<float>& sds,
                      std::vector<double>& exact)
{
    for (int j = 1; j <= variables; ++j) {
        double mean = 0, sd = 0;
        float low = 0, high = 0, count = 0;
        kova_dll::mean(g.samples, g.column(j), mean, sd, low, high, count);
        means[static_cast<size_t>(j)] = mean;
        exact[static_cast<size_t>(j)] = sd;
        sds[static_cast<size_t>(j)] = static_cast<float>(sd);
    }
}

// Entries start as zero and untested, and stay so when a variable allows no test; a p of 0
// therefore means something only where tested is true. The paired form matches row r of g1 with
// row r of g2, so both need the same samples in the same order.
VariableComparisons compare_variables(kova::data::DataSet& g1, kova::data::DataSet& g2, int variables, bool paired,
                                      const std::vector<double>& means1, const std::vector<double>& means2,
                                      const std::vector<double>& sd1, const std::vector<double>& sd2)
{
    const size_t size = static_cast<size_t>(variables) + 1;
    VariableComparisons c{std::vector<double>(size, 0), std::vector<float>(size, 0), std::vector<double>(size, 0),
                          std::vector<bool>(size, false)};
    const float n1 = g1.samples, n2 = g2.samples;
    for (int v = 1; v <= variables; ++v) {
        const auto at = static_cast<size_t>(v);
        if (paired) {
            double d = 0, sd = 0;
            kova_dll::pair(g1.samples, g1.column(v), g2.column(v), d, sd);
            // Differences that vary by the rounding of the values alone
            // (or not at all) have no spread.
            if (analyses::spread_of_rounding(sd, analyses::largest_magnitude(g1.samples, g1.column(v), g2.column(v)))) {
                // A marker value, not a computed t: tested stays false, and the division by sd
                // below is avoided.
                c.t[at] = 9999;
                continue;
            }
            // A mean difference of 2 with sd 4 over 16 pairs gives t = 2 * 4 / 4 = 2 on 15 degrees
            // of freedom.
            c.t[at] = d * std::sqrt(static_cast<double>(n1)) / sd;
            c.df[at] = n1 - 1;
        } else {
            const analyses::TwoGroupTest test =
                analyses::two_group_test({n1, means1[at], sd1[at]}, {n2, means2[at], sd2[at]});
            if (!test.tested) continue;
            c.t[at] = test.t;
            c.df[at] = test.df;
        }
        const double p = analyses::t_test_p(static_cast<float>(c.t[at]), c.df[at]);
        c.p[at] = p < 0 ? 0 : p;
        c.tested[at] = true;
    }
    return c;
}

bool untested(const VariableComparisons& c, int v) { return !c.tested[static_cast<size_t>(v)]; }

// The matrix has the full size of all variables, but only rows and columns of used ones are
// filled; the others stay 0. Entries go by variable number, as s_at expects.
kova::Mat<double> profile_covariance(kova::data::DataSet& g1, kova::data::DataSet& g2, int variables,
                                     const std::vector<int16_t>& used, int k, bool paired,
                                     const std::vector<double>& mean_differences)
{
    kova::Mat<double> s(variables, variables, 0.0);
    const int n1 = g1.samples, n2 = g2.samples;
    for (int a = 1; a <= k; ++a)
        for (int b = a; b <= k; ++b) {
            const int i = used[static_cast<size_t>(a)], j = used[static_cast<size_t>(b)];
            double value = 0;
            if (paired) {
                // The mean differences go by variable number and must come from these same rows,
                // or the products are not taken about the mean.
                const double da = mean_differences[static_cast<size_t>(i)], db = mean_differences[static_cast<size_t>(j)];
                for (int r = 1; r <= n1; ++r)
                    value += (g1.at(r, i) - g2.at(r, i) - da) * (g1.at(r, j) - g2.at(r, j) - db);
                value /= n1 - 1;
            } else {
                // Only the sums of products are kept; cov is overwritten and ignored. Sums of 30
                // and 42 from two groups of 10 pool to 72 / 18 = 4.
                double cov = 0, sp1 = 0, sp2 = 0;
                kova_dll::vari(g1.samples, g1.column(i), g1.column(j), cov, sp1);
                kova_dll::vari(g2.samples, g2.column(i), g2.column(j), cov, sp2);
                value = (sp1 + sp2) / (n1 + n2 - 2);
            }
            s(i, j) = s(j, i) = value;
        }
    return s;
}

namespace {

// The sum of squares of the samples' sums about their mean, each sum that
// of `value(r, u)` over the used variables.
template <class Value>
double sums_ss(int n, const std::vector<int16_t>& used, int k, Value value)
{
    std::vector<double> sums(static_cast<size_t>(n) + 1, 0.0);
    double total = 0;
    for (int r = 1; r <= n; ++r) {
        for (int a = 1; a <= k; ++a) sums[static_cast<size_t>(r)] += value(r, used[static_cast<size_t>(a)]);
        total += sums[static_cast<size_t>(r)];
    }
    // The mean needs all sums first, hence the second pass; n must be above 0.
    const double mean = total / n;
    double ss = 0;
    for (int r = 1; r <= n; ++r) ss += (sums[static_cast<size_t>(r)] - mean) * (sums[static_cast<size_t>(r)] - mean);
    return ss;
}

}  // namespace

// The mean over the samples of their summed absolute values. Unlike the sums themselves it cannot
// cancel out, so it gives the size against which rounding in the sums can be judged.
double profile_sum_magnitude(kova::data::DataSet& g1, kova::data::DataSet& g2, const std::vector<int16_t>& used, int k,
                             bool paired)
{
    const auto mean_of = [&](int n, auto value) {
        double total = 0;
        for (int r = 1; r <= n; ++r)
            for (int a = 1; a <= k; ++a) total += std::fabs(value(r, used[static_cast<size_t>(a)]));
        return n > 0 ? total / n : 0.0;
    };
    const int n1 = g1.samples, n2 = g2.samples;
    // A pair's difference carries the rounding of both its values.
    if (paired)
        return mean_of(n1, [&](int r, int v) { return std::fabs(static_cast<double>(g1.at(r, v))) + std::fabs(g2.at(r, v)); });
    // Weighting by group size gives the mean over all samples together; an empty group adds 0.
    return (n1 * mean_of(n1, [&](int r, int v) { return static_cast<double>(g1.at(r, v)); }) +
            n2 * mean_of(n2, [&](int r, int v) { return static_cast<double>(g2.at(r, v)); })) /
           (n1 + n2);
}

// Apart from rounding, this equals the sum of all entries of the covariance matrix over the used
// variables, but it is taken directly from the samples' sums.
double profile_sum_variance(kova::data::DataSet& g1, kova::data::DataSet& g2, const std::vector<int16_t>& used, int k,
                            bool paired)
{
    const int n1 = g1.samples, n2 = g2.samples;
    if (paired)
        return sums_ss(n1, used, k, [&](int r, int v) { return static_cast<double>(g1.at(r, v)) - g2.at(r, v); }) /
               (n1 - 1);
    const double ss1 = sums_ss(n1, used, k, [&](int r, int v) { return static_cast<double>(g1.at(r, v)); });
    const double ss2 = sums_ss(n2, used, k, [&](int r, int v) { return static_cast<double>(g2.at(r, v)); });
    return (ss1 + ss2) / (n1 + n2 - 2);
}

// Rescales each sample over all its variables, not only the used ones, and overwrites the data.
// The moments of all rows are found first, so when a sample without spread makes it return false,
// no value has been changed yet.
bool standardise_rows(kova::data::DataSet& g)
{
    const int p = g.variables;
    std::vector<double> mean(static_cast<size_t>(g.samples) + 1), sd(static_cast<size_t>(g.samples) + 1);
    for (int i = 1; i <= g.samples; ++i) {
        const kova::Moments m = kova::centred_moments(p, [&](int32_t j) { return static_cast<double>(g.at(i, j)); });
        if (kova::no_spread(m.ss, p, m.mean)) return false;
        mean[static_cast<size_t>(i)] = m.mean;
        sd[static_cast<size_t>(i)] = std::sqrt(m.ss / (p - 1));
    }
    for (int j = 1; j <= p; ++j)
        for (int i = 1; i <= g.samples; ++i) {
            float& x = g.at(i, j);
            // Rounds to three decimals, halves upwards: a value of 5 with mean 3 and sd 1.5
            // becomes floor(1333.33 + 0.5) / 1000 = 1.333.
            x = static_cast<float>(std::floor(1000 * (x - mean[static_cast<size_t>(i)]) / sd[static_cast<size_t>(i)] + 0.5) /
                                   1000);
        }
    return true;
}

}  // namespace kovaprof
