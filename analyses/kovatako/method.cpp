// The polynomial model's statistics: the terms of the complete pairs, the
// fit of a set of powers with its t values and F, the rules of the stepwise
// selection at 5 percent (M. A. Efroymson, Multiple regression analysis, in
// Ralston and Wilf, Mathematical Methods for Digital Computers, 1960), and
// the residuals with their Durbin-Watson ratio (J. Durbin and G. S. Watson,
// Testing for serial correlation in least squares regression, Biometrika
// 1950).
#include "method.h"

#include "cross_products.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "p_values.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>

namespace kovatako {

PolynomialTerms polynomial_terms(int16_t n, float* x, float* y)
{
    PolynomialTerms t;
    kova::Mat<double> all(n, 6);
    float m = 0;
    kovasexi::tako(n, x, y, all.column(1), all.column(2), all.column(3), all.column(4), all.column(5),
                   all.column(6), t.mean.base(), m);
    if (m == 0) return t;
    t.m = static_cast<int16_t>(m);
    // The routines below take the column stride from m.
    t.terms = kova::Mat<double>(t.m, 6);
    for (int j = 1; j <= 6; ++j) kovasexi::loge(t.m, all.column(j), t.terms.column(j));
    kovasexi::logc(t.m, t.terms.base(), t.mean.base(), t.cross.base(), t.sd.base());
    // A power without spread at its own scale (equal values, whatever their
    // unit or offset) has SD 0: no correlation, no figure.
    for (int j = 1; j <= 6; ++j)
        if (kova::no_spread(t.cross(j, j), t.m, t.mean(j))) t.sd(j) = 0;
    // One pair has no spread to divide by: the caller refuses it.
    if (t.m == 1) return t;
    kovasexi::logf(t.m, t.corr.base(), t.cross.base(), t.sd.base());
    form_centred_powers(t);
    kovatevi::izu7(t.m, t.terms.column(1), t.terms.column(6), t.x_min, t.x_max, t.y_min, t.y_max);
    return t;
}

namespace {

// The share of the response's spread below which a term's part of the fit
// is rounding: far above the solution's noise (a few 1e-16 at the
// conditioning of centred, scaled powers), far below what data held as
// singles (7 digits) can show.
constexpr double kRoundingShare = 1e-12;

// b(0) from the means: mean(y) less the terms at the means of the powers.
void set_intercept(const PolynomialTerms& t, Fit& f)
{
    f.b[0] = t.mean(6);
    for (int k = 1; k <= f.p; ++k) f.b[0] -= f.b[static_cast<size_t>(k)] * t.mean(f.powers[static_cast<size_t>(k)]);
}

}  // namespace

FitOutcome fit_model(const PolynomialTerms& t, const float* term_state, Fit& f)
{
    f = Fit{};
    f.powers.push_back(0);
    for (int i = 1; i <= 5; ++i)
        if (term_state[i] == kInModel) f.powers.push_back(i);
    const int p = f.p = static_cast<int>(f.powers.size()) - 1;
    const ColumnFit cf = fit_power_columns(t, f.powers);
    switch (cf.state) {
    case ColumnFit::NoSpread:
        // One term without spread is the run time's division by zero.
        return p == 1 ? FitOutcome::NotInvertible : FitOutcome::Singular;
    case ColumnFit::NoDegreesOfFreedom:
        f.unfitted = Fit::NoDegreesOfFreedom;
        return FitOutcome::Formed;
    case ColumnFit::Dependent:
        f.unfitted = Fit::Dependent;
        return FitOutcome::Formed;
    case ColumnFit::Fitted:
        break;
    }
    const double sst = t.cross(6, 6);
    f.b = cf.b;
    f.z_coefficients = cf.z_coefficients;
    f.residual = cf.residual;
    f.sse = cf.sse;
    f.ssr = sst - f.sse;
    f.msr = f.ssr / p;
    // Without residual spread there are no t values and no F: such a model
    // is not reported. A residual sum of squares within 1e-12 of the total
    // is the rounding of an exact fit.
    if (!(f.sse > 1e-12 * sst)) {
        f.unfitted = Fit::ExactFit;
        set_intercept(t, f);
        return FitOutcome::Formed;
    }
    const int df = t.m - p - 1;
    f.mse = f.sse / df;
    f.t.assign(static_cast<size_t>(p) + 1, 0.0);
    for (int k = 1; k <= p; ++k) {
        const size_t kk = static_cast<size_t>(k);
        const double t_value = kova::checked_div(f.b[kk], kova::checked_sqrt(cf.inverse_diagonal[kk] * f.mse));
        // t^2 MSE is what the residual sum of squares loses by the term.
        // Where that is of the size of rounding beside the total sum of
        // squares, the term's coefficient is 0 in exact arithmetic (y
        // orthogonal to what the power adds) and its b and t are the 0
        // that is meant, not the noise of the solution.
        if (std::fabs(t_value) * std::sqrt(f.mse) <= kRoundingShare * std::sqrt(sst)) {
            f.b[kk] = 0;
            continue;
        }
        f.t[kk] = kova::checked(t_value);
    }
    // The leading coefficient is the same about any origin: a 0 there is
    // a 0 of the model's form about the mean of x too.
    if (f.b[static_cast<size_t>(p)] == 0) f.z_coefficients[static_cast<size_t>(f.powers.back())] = 0;
    set_intercept(t, f);
    f.f = kova::checked(f.msr / f.mse);
    return FitOutcome::Formed;
}

StepStatistics step_statistics(const PolynomialTerms& t, const Fit& f)
{
    StepStatistics s;
    const double sst = t.cross(6, 6);
    s.r2 = static_cast<float>(f.ssr / sst);
    s.r = kova::checked_sqrt(s.r2);
    s.r2_adjusted = static_cast<float>(1 - f.mse / (sst / (t.m - 1)));
    s.adjusted_shown = s.r2_adjusted >= 0;
    if (s.adjusted_shown) s.r_adjusted = std::sqrt(s.r2_adjusted);
    s.p.assign(static_cast<size_t>(f.p) + 1, 0.0);
    // Every term of the model has the model's residual degrees of freedom:
    // the largest P is the smallest |t|, which keeps its digits where P
    // underflows.
    double smallest_t = 0;
    const int df = t.m - f.p - 1;
    for (int k = 1; k <= f.p; ++k) {
        const size_t kk = static_cast<size_t>(k);
        s.p[kk] = analyses::t_test_p(static_cast<float>(f.t[kk]), static_cast<float>(df));
        const double size = std::fabs(f.t[kk]);
        if (s.p[kk] > 5 && (s.removal == 0 || size < smallest_t)) {
            smallest_t = size;
            s.removal = f.powers[kk];
        }
    }
    return s;
}

FirstTerm first_term(const PolynomialTerms& t)
{
    FirstTerm first;
    for (int i = 1; i <= 5; ++i) {
        const double tv = std::fabs(t.corr(i, 6)), r = std::fabs(t.corr(6, i));
        if (tv == r) continue;
        const double score = std::max(tv, r);
        if (score > first.best) {
            first.best = score;
            first.power = i;
        }
    }
    if (first.best >= 1.91) first.p = analyses::t_test_p(static_cast<float>(first.best), static_cast<float>(t.m - 2));
    return first;
}

RemainingTerms remaining_terms(const PolynomialTerms& t, const float* term_state)
{
    RemainingTerms out;
    float state[7];
    std::copy(term_state, term_state + 7, state);
    int best_f = 0;
    double largest_t = 0;
    double highest_f = 1;
    for (int j = 1; j <= 5; ++j) {
        if (state[j] != kCandidate) continue;
        state[j] = kInModel;
        Fit trial;
        bool formed = false;
        try {
            const FitOutcome outcome = fit_model(t, state, trial);
            if (outcome == FitOutcome::Singular) {
                out.singular = true;
                return out;
            }
            formed = outcome == FitOutcome::Formed && trial.reportable();
        } catch (const kova::RunTimeError&) {
            formed = false;
        }
        state[j] = kCandidate;
        // A trial model that cannot be formed gets no row; its power stays a
        // candidate.
        if (!formed) continue;
        size_t at = 1;
        while (trial.powers[at] != j) ++at;
        TrialRow row;
        row.power = j;
        row.t = trial.t[at];
        // The term's t is tested on the trial model's residual degrees of
        // freedom, as the model with the term would test it.
        row.df = t.m - trial.p - 1;
        row.p = analyses::t_test_p(static_cast<float>(row.t), static_cast<float>(row.df));
        row.f = trial.f;
        out.rows.push_back(row);
        if (trial.f > highest_f) {
            highest_f = trial.f;
            best_f = j;
        }
        // Every trial has the same residual degrees of freedom: the
        // smallest P is the largest |t|, which keeps its digits where P
        // underflows.
        if (row.p < 5 && std::fabs(row.t) > largest_t) {
            largest_t = std::fabs(row.t);
            out.entry = j;
        }
    }
    if (out.entry != best_f) out.entry = 0;
    return out;
}

Residuals model_residuals(const PolynomialTerms& t, const Fit& f)
{
    Residuals r;
    const size_t m1 = static_cast<size_t>(t.m) + 1;
    r.observed.assign(m1, 0.0);
    r.predicted.assign(m1, 0.0);
    r.residual = f.residual;
    double ss = 0, numerator = 0;
    for (int i = 1; i <= t.m; ++i) {
        const size_t ii = static_cast<size_t>(i);
        r.observed[ii] = t.terms(i, 6);
        r.predicted[ii] = r.observed[ii] - r.residual[ii];
        ss += r.residual[ii] * r.residual[ii];
        if (i > 1) numerator += (r.residual[ii] - r.residual[ii - 1]) * (r.residual[ii] - r.residual[ii - 1]);
    }
    r.dw = static_cast<float>(kova::checked_div(numerator, ss));
    return r;
}

ResidualSpread residual_spread(const std::vector<double>& residual, int n)
{
    double sum = 0, squares = 0;
    for (int i = 1; i <= n; ++i) {
        sum += residual[static_cast<size_t>(i)];
        squares += residual[static_cast<size_t>(i)] * residual[static_cast<size_t>(i)];
    }
    ResidualSpread s;
    s.mean = sum / n;
    s.sd = kova::checked_sqrt(kova::checked_div(std::fabs(squares - n * s.mean * s.mean), n - 1.0));
    return s;
}

double fitted_value(const PolynomialTerms& t, const Fit& f, double x)
{
    const double z = (x - t.centre) / t.scale;
    double y = t.mean(6);
    for (size_t j = 1; j < f.z_coefficients.size(); ++j)
        y += f.z_coefficients[j] * (std::pow(z, static_cast<int>(j)) - t.zmean[j]);
    return y;
}

}  // namespace kovatako
