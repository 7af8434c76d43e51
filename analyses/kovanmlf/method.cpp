#include "method.h"

#include "cross_products.h"
#include "kova_dll.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "p_values.h"
#include "linear_dependence.h"
#include "runtime_error.h"
#include "symmetric_inverse.h"
#include "two_group_tests.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace kovanmlf {

namespace {

bool all_finite(const double* first, size_t count)
{
    return std::all_of(first, first + count, [](double v) { return std::isfinite(v); });
}

// The design with each variable j < k1 as (x - centre) / scale, scale the
// power of two nearest its SD (1 for a constant variable); and the map of
// the scaled fit's coefficients to the variables' units: b_j = c_j /
// scale_j, the constant c_k1 - sum of c_j centre_j / scale_j. A variable
// far from 0 (its mean beyond 16 SDs) is centred on its mean rounded to a
// multiple of the power of two at or below its SD, where the differences
// keep every digit its values have; one nearer 0 is not centred (centre
// 0), as a difference of a value near 0 and a centre further out would
// lose digits and the steps need no centring there.
kova::Mat<float> scaled_design(const kova::Mat<float>& design, int k1, kova::Mat<double>& to_original)
{
    const int n = design.rows();
    kova::Mat<float> z = design;
    to_original.redim(k1, k1, 0.0);
    to_original(k1, k1) = 1;
    for (int j = 1; j < k1; ++j) {
        const kova::Moments m = kova::centred_moments(n, [&](int32_t i) { return static_cast<double>(design(i, j)); });
        const double sd = n > 1 ? std::sqrt(m.ss / (n - 1)) : 0;
        to_original(j, j) = 1;
        if (!(sd > 0)) continue;
        const double scale = std::exp2(std::round(std::log2(sd)));
        const double unit = std::exp2(std::floor(std::log2(sd)));
        const double centre = std::fabs(m.mean) > 16 * sd ? std::round(m.mean / unit) * unit : 0;
        for (int i = 1; i <= n; ++i) z(i, j) = static_cast<float>((design(i, j) - centre) / scale);
        to_original(j, j) = 1 / scale;
        to_original(k1, j) = -centre / scale;
    }
    return z;
}

// to_original * b.
kova::Vec<double> in_original_units(const kova::Mat<double>& to_original, const kova::Vec<double>& b)
{
    const int k1 = to_original.rows();
    kova::Vec<double> out(k1, 0.0);
    for (int r = 1; r <= k1; ++r)
        for (int c = 1; c <= k1; ++c) out(r) += to_original(r, c) * b(c);
    return out;
}

// The Newton-Raphson steps on the scaled design; the coefficients stay in
// its units.
bool newton_steps(kova::Mat<float>& design, int16_t coefficient_count, float cut, LogisticFit& fit)
{
    const int k1 = coefficient_count;
    const int16_t n = static_cast<int16_t>(design.rows());
    fit.iterations = 0;
    fit.change = 1;
    fit.singular = false;
    kova::Vec<double> score(k1), step(k1);
    kova::Mat<double> information(k1, k1);
    const size_t cells = static_cast<size_t>(k1 + 1) * static_cast<size_t>(k1);
    while (fit.change > kTolerance) {
        ++fit.iterations;
        score.redim(k1, 0.0);
        fit.second_derivatives.redim(k1, k1, 0.0);
        kova_dll::nmlf(coefficient_count, n, design.base(), fit.coefficients.base(), score.base(),
                       fit.second_derivatives.base(), cut);
        if (!all_finite(score.base(), static_cast<size_t>(k1 + 1)) ||
            !all_finite(fit.second_derivatives.base(), cells))
            return false;
        fit.previous = fit.coefficients;
        kovapask::mpvv(coefficient_count, step.base(), score.base(), information.base(),
                       fit.second_derivatives.base(), fit.coefficients.base(), fit.change);
        // A singular matrix gives no step and a change of 1e30.
        fit.singular = fit.change >= 1e30;
        if (!std::isfinite(fit.change) || fit.change >= 1e30 ||
            !all_finite(fit.coefficients.base(), static_cast<size_t>(k1 + 1)))
            return false;
        if (fit.iterations > kMaxIterations) return false;
    }
    // The second derivatives at the coefficients reached, for their
    // covariance.
    score.redim(k1, 0.0);
    fit.second_derivatives.redim(k1, k1, 0.0);
    kova_dll::nmlf(coefficient_count, n, design.base(), fit.coefficients.base(), score.base(),
                   fit.second_derivatives.base(), cut);
    return all_finite(fit.second_derivatives.base(), cells);
}

}  // namespace

bool fit_newton_raphson(kova::Mat<float>& design, int16_t coefficient_count, float cut, LogisticFit& fit)
{
    const int k1 = coefficient_count;
    kova::Mat<float> scaled = scaled_design(design, k1, fit.to_original);
    fit.coefficients.redim(k1, 0.0);
    fit.previous.redim(k1, 0.0);
    const bool converged = newton_steps(scaled, coefficient_count, cut, fit);
    fit.coefficients = in_original_units(fit.to_original, fit.coefficients);
    fit.previous = in_original_units(fit.to_original, fit.previous);
    return converged;
}

int constant_column(const kova::Mat<float>& design, int variables)
{
    for (int j = 1; j <= variables; ++j) {
        bool constant = true;
        for (int i = 2; i <= design.rows() && constant; ++i) constant = design(i, j) == design(1, j);
        if (constant) return j;
    }
    return 0;
}

std::vector<int> dependent_columns(const kova::Mat<float>& design, int variables)
{
    std::vector<const float*> columns;
    for (int j = 1; j <= variables; ++j) columns.push_back(design.column(j));
    const kova::CentredProducts c = kova::centred_products(design.rows(), columns);
    kova::Mat<double> products(variables, variables);
    for (int i = 1; i <= variables; ++i)
        for (int j = 1; j <= variables; ++j) products(i, j) = c.sp(i, j);
    return analyses::linearly_dependent_variables(products);
}

bool separates(const kova::Mat<float>& design, int16_t coefficient_count, float cut, const kova::Vec<double>& b)
{
    const int k1 = coefficient_count;
    if (b.upper() < k1 || !all_finite(b.base() + 1, static_cast<size_t>(k1))) return false;
    for (int i = 1; i <= design.rows(); ++i) {
        double eta = b(k1);
        for (int j = 1; j < k1; ++j) eta += b(j) * design(i, j);
        const bool outcome = design(i, k1) > cut;
        if (outcome ? !(eta > 0) : !(eta < 0)) return false;
    }
    return true;
}

bool quasi_separates(const kova::Mat<float>& design, int16_t coefficient_count, float cut, const kova::Vec<double>& b)
{
    const int k1 = coefficient_count;
    if (b.upper() < k1 || !all_finite(b.base() + 1, static_cast<size_t>(k1))) return false;
    std::vector<double> eta(static_cast<size_t>(design.rows()) + 1, 0.0);
    double largest = 0;
    for (int i = 1; i <= design.rows(); ++i) {
        double e = b(k1);
        for (int j = 1; j < k1; ++j) e += b(j) * design(i, j);
        eta[static_cast<size_t>(i)] = e;
        largest = std::max(largest, std::fabs(e));
    }
    if (!(largest > 20)) return false;
    for (int i = 1; i <= design.rows(); ++i) {
        const double e = eta[static_cast<size_t>(i)];
        const bool wrong = design(i, k1) > cut ? !(e > 0) : !(e < 0);
        if (wrong && !(std::fabs(e) < largest / 10)) return false;
    }
    return true;
}

bool invert_information(const kova::Mat<double>& second_derivatives, int n, kova::Mat<double>& covariance)
{
    kova::Mat<double> information(n, n);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) information(r, c) = -second_derivatives(r, c);
    return analyses::symmetric_inverse(information, covariance);
}

bool coefficient_covariance(const LogisticFit& fit, int n, kova::Mat<double>& covariance)
{
    kova::Mat<double> scaled;
    if (!invert_information(fit.second_derivatives, n, scaled)) return false;
    // T V T' with T = to_original.
    const kova::Mat<double>& t = fit.to_original;
    covariance = kova::Mat<double>(n, n, 0.0);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            for (int a = 1; a <= n; ++a)
                for (int b = 1; b <= n; ++b) covariance(r, c) += t(r, a) * scaled(a, b) * t(c, b);
    return true;
}

double wald_p(float chi) { return analyses::chi_square_p(chi, 1); }

Wald wald(double b, double variance)
{
    Wald w;
    w.se = kova::checked_sqrt(variance);
    w.chi = kova::checked(kova::checked_div(b * b, variance));
    w.p = wald_p(kova::checked(static_cast<float>(w.chi)));
    return w;
}

Candidate weakest_coefficient(const std::vector<Wald>& wald, int k)
{
    Candidate c;
    double candidate_chi = 0;
    for (int i = 1; i <= k; ++i) {
        const Wald& w = wald[static_cast<size_t>(i)];
        if (i != 1 && !(w.chi < candidate_chi)) continue;
        candidate_chi = w.chi;
        c.index = static_cast<int16_t>(i);
        c.significant = w.p < 5;
    }
    return c;
}

OddsRatio odds_ratio(double b, double se)
{
    return {std::exp(b), std::exp(b - 1.96 * se), std::exp(b + 1.96 * se)};
}

GroupTest group_test(kova::Mat<float>& design, int16_t coefficient_count, float cut, int column)
{
    const int n = design.rows();
    auto value = [&](int32_t i) { return static_cast<double>(design(i, column)); };
    auto in_group = [&](int32_t i, bool outcome) {
        return !kova::is_missing(design(i, column)) && (design(i, coefficient_count) > cut) == outcome;
    };
    const kova::Moments g1 = kova::centred_moments(n, value, [&](int32_t i) { return in_group(i, false); });
    const kova::Moments g2 = kova::centred_moments(n, value, [&](int32_t i) { return in_group(i, true); });
    GroupTest r;
    r.n1 = static_cast<float>(g1.count);
    r.n2 = static_cast<float>(g2.count);
    r.m1 = kova::checked_div(g1.mean * g1.count, g1.count);
    r.m2 = kova::checked_div(g2.mean * g2.count, g2.count);
    r.sd1 = kova::checked_sqrt(kova::checked_div(g1.ss, g1.count - 1));
    r.sd2 = kova::checked_sqrt(kova::checked_div(g2.ss, g2.count - 1));
    r.t_test = analyses::two_group_test({r.n1, r.m1, r.sd1}, {r.n2, r.m2, r.sd2});
    return r;
}

bool likelihood_ratio(kova::Mat<float>& design, int16_t coefficient_count, float cut, int16_t event_count,
                      double log_likelihood, int k, LikelihoodRatio& r)
{
    const int16_t n = static_cast<int16_t>(design.rows());
    double p0 = static_cast<double>(event_count) / n;
    if (p0 == 0 || p0 == 1) return false;
    double null_log_likelihood = 0;
    kovasexi::logk(n, cut, p0, design.column(coefficient_count), null_log_likelihood);
    r.d0 = -2 * null_log_likelihood;
    r.d1 = -2 * log_likelihood;
    r.lr = r.d0 - r.d1;
    r.aic = r.d1 + 2 * (k + 1);
    r.p = analyses::chi_square_p(static_cast<float>(r.lr), static_cast<float>(k));
    return true;
}

kova::Mat<float> fitted_values(kova::Mat<float>& design, int16_t coefficient_count, kova::Vec<double>& coefficients)
{
    const int16_t n = static_cast<int16_t>(design.rows());
    kova::Mat<float> fitted(n, 2);
    kovasexi::logl(n, coefficient_count, coefficients.base(), design.base(), fitted.column(1), fitted.column(2));
    return fitted;
}

DecileTable decile_table(kova::Mat<float>& design, int16_t coefficient_count, float cut, kova::Mat<float>& fitted)
{
    const int16_t n = static_cast<int16_t>(design.rows());
    kova_dll::junk(n, fitted.column(1), fitted.column(2), design.column(coefficient_count));
    DecileTable t;
    t.g = static_cast<int16_t>(n / 10);
    kovatevi::izu2(t.g, cut, t.observed, t.expected, t.mean, fitted.column(2), design.column(coefficient_count));
    // The merging works on copies: the table keeps the ten groups.
    float observed[11], expected[11];
    std::copy(std::begin(t.observed), std::end(t.observed), observed);
    std::copy(std::begin(t.expected), std::end(t.expected), expected);
    float groups = 0;
    kovatevi::izu3(observed, expected, groups, t.chi);
    t.df = groups - 2;
    if (t.df >= 1) t.p = analyses::chi_square_p(static_cast<float>(t.chi), t.df);
    return t;
}

}  // namespace kovanmlf
