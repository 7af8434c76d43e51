#include "method.h"

#include "kova_dll.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "p_values.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace kovanmlf {

namespace {

bool all_finite(const double* first, size_t count)
{
    return std::all_of(first, first + count, [](double v) { return std::isfinite(v); });
}

}  // namespace

bool fit_newton_raphson(kova::Mat<float>& design, int16_t coefficient_count, float cut, LogisticFit& fit)
{
    const int k1 = coefficient_count;
    const int16_t n = static_cast<int16_t>(design.rows());
    fit.coefficients.redim(k1, 0.0);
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
    return true;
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

bool invert_information(const kova::Mat<double>& second_derivatives, int n, kova::Mat<double>& covariance)
{
    kova::Mat<double> information(n, n), inverse(n, n);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) information(r, c) = -second_derivatives(r, c);
    int16_t singular = 0;
    kovapask::invm(static_cast<int16_t>(n), inverse.base(), information.base(), singular);
    if (singular != 0) return false;
    covariance = inverse;
    return true;
}

double wald_p(float chi) { return analyses::chi_square_p(chi, 1); }

Wald wald(double b, double variance)
{
    Wald w;
    w.se = kova::checked_sqrt(variance);
    w.chi = kova::checked(static_cast<float>(kova::checked_div(b * b, variance)));
    w.p = wald_p(w.chi);
    return w;
}

Candidate weakest_coefficient(const std::vector<Wald>& wald, int k)
{
    Candidate c;
    float candidate_chi = 0;
    for (int i = 1; i <= k; ++i) {
        const Wald& w = wald[static_cast<size_t>(i)];
        if (i != 1 && !(w.chi < candidate_chi)) continue;
        candidate_chi = w.chi;
        c.index = static_cast<int16_t>(i);
        c.significant = static_cast<float>(w.p) < 5.0f;
    }
    return c;
}

OddsRatio odds_ratio(double b, double se)
{
    return {std::exp(b), std::exp(b - 1.96 * se), std::exp(b + 1.96 * se)};
}

namespace {

double standard_deviation(double sum, double squares, float n)
{
    const double mean = kova::checked_div(sum, static_cast<double>(n));
    return kova::checked_sqrt(kova::checked_div(squares - n * mean * mean, static_cast<double>(n) - 1));
}

}  // namespace

GroupTest group_test(kova::Mat<float>& design, int16_t coefficient_count, float cut, int column)
{
    double s1 = 0, ss1 = 0, s2 = 0, ss2 = 0;
    int16_t missing = 0, count1 = 0, count2 = 0;
    const int16_t n = static_cast<int16_t>(design.rows());
    kovapask::stdm(n, cut, design.column(column), design.column(coefficient_count), s1, ss1, s2, ss2, missing, count1,
                   count2);
    GroupTest r;
    r.n1 = count1;
    r.n2 = count2;
    r.m1 = kova::checked_div(s1, static_cast<double>(r.n1));
    r.m2 = kova::checked_div(s2, static_cast<double>(r.n2));
    r.sd1 = standard_deviation(s1, ss1, r.n1);
    r.sd2 = standard_deviation(s2, ss2, r.n2);
    if (r.sd1 * r.sd2 < 1e-7) return r;
    r.tested = true;
    float f = static_cast<float>(r.sd1 * r.sd1 / (r.sd2 * r.sd2));
    float df1 = r.n1 - 1, df2 = r.n2 - 1;
    if (f < 1) {
        f = 1 / f;
        std::swap(df1, df2);
    }
    float df = 0, dfw = 0, t = 0, tw = 0;
    kovavill::welc(r.n1, r.n2, r.m1, r.m2, r.sd1, r.sd2, df, dfw, t, tw);
    const bool welch = static_cast<float>(analyses::f_test_p(f, df1, df2)) < 2.5f;
    r.t = welch ? tw : t;
    r.df = welch ? dfw : df;
    r.p = analyses::t_test_p(r.t, r.df);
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
