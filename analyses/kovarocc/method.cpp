/*
 * Computes ROC statistics and covariate-adjusted test values from arrays read from element 1,
 * keeping nothing between calls. For the group comparison, group_statistics leaves sums of squares
 * that standard_deviations must turn into standard deviations before group_tests reads them. For a
 * curve, the cut-offs of roc_table feed yates_chi_squares and roc_area, and best_row picks its row
 * from those chi-squares. For covariates, fit_adjustment fills the Regression that model_tests
 * reads and writes the adjusted values into the matrix it was given.
 */
#include "method.h"

#include "cross_products.h"
#include "exact_binomial.h"
#include "kova_dll.h"
#include "least_squares.h"
#include "p_values.h"
#include "runtime_error.h"
#include "two_group_tests.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kovarocc {

GroupStatistics group_statistics(int16_t n, float cut, const float* flags, const float* values)
{
    GroupStatistics s;
    kova_dll::rocs(n, cut, flags, values, s.count[0], s.mean[0], s.squares[0], s.min[0], s.max[0], s.count[1],
                   s.mean[1], s.squares[1], s.min[1], s.max[1]);
    return s;
}

// The field squares changes meaning here, so a second call on the same statistics would take the
// root of a standard deviation. A sum of 36 over 8 values becomes sqrt(36 / 7) = 2.268.
bool standard_deviations(GroupStatistics& s)
{
    // Both groups are checked before either is changed; one combined loop could convert group 0
    // and then fail on group 1.
    for (int g = 0; g < 2; ++g)
        if (kova::no_spread(s.squares[g], s.count[g], s.mean[g])) return false;
    for (int g = 0; g < 2; ++g) s.squares[g] = kova::checked_sqrt(kova::checked_div(s.squares[g], s.count[g] - 1.0));
    return true;
}

GroupTests group_tests(const GroupStatistics& s)
{
    const analyses::TwoGroupTest test =
        analyses::two_group_test({static_cast<double>(s.count[0]), s.mean[0], s.squares[0]},
                                 {static_cast<double>(s.count[1]), s.mean[1], s.squares[1]});
    GroupTests r;
    r.f = test.variance.ratio;
    r.variance_p = test.variance.p;
    r.t = test.t;
    r.df = test.df;
    r.p = test.p;
    return r;
}

kova::Mat<float> roc_table(int16_t n, const float* flags, const float* values, int16_t& m)
{
    // The distinct values ascending, as cut-offs (1..m): sorted here rather
    // than marked by a repeat code, which values of 1e7 and above would
    // reach.
    std::vector<float> distinct_values(values + 1, values + n + 1);
    std::sort(distinct_values.begin(), distinct_values.end());
    // std::unique drops only neighbouring equals, which is why the sort comes first.
    distinct_values.erase(std::unique(distinct_values.begin(), distinct_values.end()), distinct_values.end());
    m = static_cast<int16_t>(distinct_values.size());
    // The dummy 0 in front moves the cut-offs to elements 1..m; m is taken before it, so the dummy
    // is not counted.
    distinct_values.insert(distinct_values.begin(), 0.0f);
    kova::Mat<float> t(m, 4);
    kova_dll::rocc(m, n, flags, values, distinct_values.data(), t.column(kCutOff + 1), t.column(kSensitivity + 1),
                   t.column(kFalsePositive + 1), t.column(kChiSquare + 1));
    return t;
}

std::vector<double> yates_chi_squares(int16_t n, const float* flags, const float* values, const kova::Mat<float>& table,
                                      int m)
{
    // Each group's values ascending: the count at or above a cut-off is a
    // search away.
    std::vector<float> present, absent;
    for (int i = 1; i <= n; ++i) (flags[i] >= 0.5f ? present : absent).push_back(values[i]);
    std::sort(present.begin(), present.end());
    std::sort(absent.begin(), absent.end());
    // lower_bound stops at the first value not below c, so a value equal to the cut-off counts as
    // positive.
    const auto at_or_above = [](const std::vector<float>& v, float c) {
        return static_cast<double>(v.end() - std::lower_bound(v.begin(), v.end(), c));
    };
    const double p = static_cast<double>(present.size()), q = static_cast<double>(absent.size()), r = p + q;
    std::vector<double> chi(static_cast<size_t>(m) + 1, 0.0);
    for (int i = 1; i <= m; ++i) {
        const float c = table(i, kCutOff + 1);
        const double tp = at_or_above(present, c), fp = at_or_above(absent, c);
        // The product of the four margins is 0 when a group is empty or every sample reaches the
        // cut-off; chi then stays 0. With 6 present, 8 absent, tp = 4 and fp = 1: t = 6 * 8 * 5 *
        // 9 = 2160, u = |1 * 2 - 4 * 7| - 7 = 19, chi = 14 * 361 / 2160 = 2.34.
        const double t = p * q * (tp + fp) * (r - tp - fp);
        if (t == 0) continue;
        // Yates's correction never takes |ad - bc| below zero.
        const double u = std::max(0.0, std::fabs(fp * (p - tp) - tp * (q - fp)) - r / 2);
        chi[static_cast<size_t>(i)] = r * u * u / t;
    }
    return chi;
}

// Starting at row 2 loses nothing: row 1 is the smallest value, which every sample reaches, so its
// chi-square is 0. The strict comparison keeps the lower cut-off on a tie.
int16_t best_row(const std::vector<double>& chi_squares, int m)
{
    int16_t best = 1;
    double largest = 0;
    for (int i = 2; i <= m; ++i)
        if (chi_squares[static_cast<size_t>(i)] > largest) {
            largest = chi_squares[static_cast<size_t>(i)];
            best = static_cast<int16_t>(i);
        }
    return best;
}

bool best_cut_off_reported(float sensitivity, float false_positive_rate)
{
    // Complete separation is accepted first, because the next line would refuse its sensitivity of
    // 1.
    if (sensitivity == 1 && false_positive_rate == 0) return true;
    return sensitivity != 1 && false_positive_rate != 1;
}

// Each row's sensitivity and false-positive rate become the shares of each
// group below its cut-off; the cut-off and the chi-square stay.
void flip_roc_table(kova::Mat<float>& table, int m)
{
    // The chi-square may stay because exchanging positive and negative leaves the margins' product
    // and |ad - bc| as they were.
    for (int i = 1; i <= m; ++i) {
        table(i, kSensitivity + 1) = 1.0f - table(i, kSensitivity + 1);
        table(i, kFalsePositive + 1) = 1.0f - table(i, kFalsePositive + 1);
    }
}

// Rounding to the nearest whole number absorbs the error of the single-precision rates: 6 *
// 0.6666667 gives 4, 8 * 0.125 gives 1. The other two counts come by subtraction, so each group
// still adds up to its size.
CutOffTable cut_off_table(const GroupStatistics& s, float sensitivity, float false_positive, double chi)
{
    CutOffTable c;
    c.fp = static_cast<int>(std::floor(s.count[0] * false_positive + 0.5f));
    c.tn = s.count[0] - c.fp;
    c.tp = static_cast<int>(std::floor(s.count[1] * sensitivity + 0.5f));
    c.fn = s.count[1] - c.tp;
    c.p = analyses::chi_square_p(static_cast<float>(chi), 1);
    return c;
}

std::pair<double, double> roc_area(int16_t n, int16_t m, float cut, const float* flags, const float* values,
                                   const float* cut_offs, bool flipped)
{
    double a = 0, se = 0;
    kova_dll::aroc(n, m, cut, flags, values, cut_offs, a, se);
    // Only the area is mirrored, 0.78125 to 0.21875; the standard error is the same for A and 1 -
    // A.
    if (flipped) a = 1 - a;
    return {a, se};
}

bool compare_areas(double a1, double se1, double a2, double se2, double& z, double& p)
{
    const double variance = se1 * se1 + se2 * se2;
    // Written as a negation so that a NaN variance is refused too; z and p are then left
    // untouched.
    if (!(variance > 0)) return false;
    z = kova::checked((a1 - a2) / std::sqrt(variance));
    p = analyses::normal_two_sided_p(z);
    return true;
}

// n must be the group size that p was computed from, or the recovered count is wrong. The 95 %
// leaves 0.025 in each tail.
std::pair<double, double> exact_interval(double p, double n)
{
    // The proportion is a single: its count is the whole number nearest p n.
    const analyses::ProportionLimits l = analyses::clopper_pearson(std::round(p * n), n, 0.025f);
    return {l.lower, l.upper};
}

namespace {

// Row 0 holds no sample: &cell(x, 0, j) is the base pointer for routines that count from element
// 1.
float& cell(kova::Mat<float>& x, int row, int column) { return x(row, column + 1); }

void sums(kova::Mat<float>& x, Regression& m)
{
    const int q = m.p + 1;
    const auto n = static_cast<int16_t>(m.n);
    m.column_means.assign(static_cast<size_t>(q) + 1, 0.0);
    m.cross_products = kova::Mat<double>(q, q);
    for (int j = 1; j <= q; ++j) {
        double sd = 0;
        float lo = 0, hi = 0, count = 0;
        // Only the mean is kept; the other outputs are there to satisfy the call.
        kova_dll::mean(n, &cell(x, 0, j), m.column_means[static_cast<size_t>(j)], sd, lo, hi, count);
    }
    std::vector<const float*> columns;
    for (int j = 1; j <= q; ++j) columns.push_back(&cell(x, 0, j));
    const kova::CentredProducts products = kova::centred_products(m.n, columns);
    for (int a = 1; a <= q; ++a)
        for (int c = a; c <= q; ++c) m.cross_products(a, c) = m.cross_products(c, a) = products.sp(a, c);
}

}  // namespace

// The caller sets n, k and p = k + 1 beforehand. On any end but Fitted, the coefficients and
// column 0 of x are not filled in.
AdjustmentEnd fit_adjustment(kova::Mat<float>& x, Regression& m)
{
    // Keeps the divisor n - p - 1 below at 1 or more: 3 samples with 2 regressors are refused, 4
    // are enough.
    if (m.n <= m.p + 1) return AdjustmentEnd::TooFewSamples;
    sums(x, m);
    const int p = m.p;
    analyses::LeastSquares f =
        analyses::least_squares(m.cross_products, m.column_means, analyses::columns_up_to(p), p + 1, m.n);
    if (f.outcome == analyses::LeastSquares::Outcome::kSingular) return AdjustmentEnd::Singular;
    // An exact fit leaves no residual variance for the tests.
    if (f.outcome == analyses::LeastSquares::Outcome::kExactFit) return AdjustmentEnd::ExactFit;
    m.inverse = std::move(f.block.a_inv);
    m.b = std::move(f.b);
    m.t.assign(f.t.begin(), f.t.end());
    m.ms_regression = f.msr;
    // The residual sum of squares summed from the residuals about the
    // means, not as the difference of the total and the fitted sums, which
    // loses its digits when the fit is close (an F in the billions).
    double sse = 0;
    for (int r = 1; r <= m.n; ++r) {
        double e = cell(x, r, p + 1) - m.column_means[static_cast<size_t>(p + 1)];
        for (int j = 1; j <= p; ++j)
            e -= m.b[static_cast<size_t>(j)] * (cell(x, r, j) - m.column_means[static_cast<size_t>(j)]);
        sse += e * e;
    }
    m.residual_variance = sse / (m.n - p - 1);
    // Each sample's test less the covariates' part of the fit about their
    // means.
    for (int r = 1; r <= m.n; ++r) {
        // The loop stops at k, before the flag, so the disease effect stays in the adjusted value.
        // Age 30 with mean 46.6, slope 0.101145 and test 3.5 gives 3.5 + 0.101145 * 16.6 = 5.179.
        double z = cell(x, r, p + 1);
        for (int j = 1; j <= m.k; ++j)
            z += m.b[static_cast<size_t>(j)] * (m.column_means[static_cast<size_t>(j)] - cell(x, r, j));
        cell(x, r, 0) = kova::checked(static_cast<float>(z));
    }
    return AdjustmentEnd::Fitted;
}

// Valid only after fit_adjustment returned Fitted, since it divides by the residual variance. The
// flag's own t, element k + 1, gets no P here.
ModelTests model_tests(const Regression& m)
{
    ModelTests r;
    r.f = kova::checked(m.ms_regression / m.residual_variance);
    r.df1 = static_cast<float>(m.p);
    r.df2 = static_cast<float>(m.n - m.p - 1);
    r.p = analyses::f_test_p(kova::checked(static_cast<float>(r.f)), r.df1, r.df2);
    r.coefficient_p.assign(static_cast<size_t>(m.k) + 1, 0.0);
    for (int j = 1; j <= m.k; ++j) r.coefficient_p[static_cast<size_t>(j)] = analyses::t_test_p(m.t[static_cast<size_t>(j)], r.df2);
    return r;
}

float adjusted_decimals(int16_t n, const float* values)
{
    double largest = 0;
    for (int i = 1; i <= n; ++i) largest = std::max(largest, std::fabs(static_cast<double>(values[i])));
    // A largest value of 0 keeps shift 0, which also avoids log10(0). For 0.0042 the logarithm is
    // -2.38, its floor -3 and the shift 3, so the value is examined as 4.2.
    const int shift = largest > 0 && largest < 1 ? -static_cast<int>(std::floor(std::log10(largest))) : 0;
    std::vector<float> written(static_cast<size_t>(n) + 1, 0.0f);
    for (int i = 1; i <= n; ++i) written[static_cast<size_t>(i)] = static_cast<float>(values[i] * std::pow(10.0, shift));
    float decimals = 0;
    kova_dll::keta(n, written.data(), decimals);
    // The limit of 3 applies before the shift is added: one decimal found in 4.2 gives 2 + 3 = 5.
    return adjusted_decimals_for(decimals) + static_cast<float>(shift);
}

float round_adjusted(float z, float decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Taking the floor first makes negative halves round upwards too: -1.25 to one decimal is -2 +
    // floor(7.5 + 0.5) / 10 = -1.2.
    const double whole = std::floor(z);
    return static_cast<float>(whole + std::floor((z - whole) * scale + 0.5) / scale);
}

}  // namespace kovarocc
