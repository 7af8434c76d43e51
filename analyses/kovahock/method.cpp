#include "method.h"

#include "kova_dll.h"
#include "kovasexi.h"
#include "least_squares.h"
#include "p_values.h"
#include "regression_statistics.h"
#include "runtime_error.h"
#include "cross_products.h"

#include <algorithm>
#include <cmath>

namespace kovahock {

float residual_df(const kova::data::DataSet& x) { return static_cast<float>(x.samples - x.variables); }

std::vector<float> candidate_splits(const kova::data::DataSet& x, int16_t& count)
{
    const int16_t n = x.samples;
    std::vector<float> splits(static_cast<size_t>(n) + 1, 0.0f);
    kovasexi::move(n, const_cast<float*>(x.column(1)), splits.data());
    std::sort(splits.begin() + 1, splits.end());
    count = 0;
    for (int i = 1; i < n; ++i)
        if (splits[static_cast<size_t>(i) + 1] != splits[static_cast<size_t>(i)])
            splits[static_cast<size_t>(++count)] = splits[static_cast<size_t>(i)];
    return splits;
}

void take_samples_from(const kova::data::DataSet& w, float s, kova::data::DataSet& x)
{
    x.samples = count_from(w, s);
    x.allocate(0.0f);
    int16_t r = 0;
    for (int i = 1; i <= w.samples; ++i) {
        if (w.at(i, 1) < s) continue;
        ++r;
        for (int j = 1; j <= w.variables; ++j) x.at(r, j) = w.at(i, j);
    }
}

int16_t count_from(const kova::data::DataSet& w, float s)
{
    int16_t m = 0;
    for (int i = 1; i <= w.samples; ++i) m = static_cast<int16_t>(m + (w.at(i, 1) >= s));
    return m;
}

void log10_effect(kova::data::DataSet& x)
{
    float* effect = x.column(x.variables);
    for (int i = 1; i <= x.samples; ++i)
        effect[i] = static_cast<float>(kova::checked_log(static_cast<double>(effect[i])) / std::log(10.0));
}

Moments compute_moments(const kova::data::DataSet& x)
{
    // The shared routines read the columns only.
    float* const values = const_cast<float*>(x.matrix());
    analyses::VariableStatistics s = analyses::variable_statistics(x.samples, x.variables, values);
    analyses::CrossProducts c = analyses::cross_products(x.samples, x.variables, values, {}, true);
    return Moments{std::move(s.mean), std::move(c.s)};
}

namespace {

// Mean and standard deviation (n - 1) of column j of `x`.
void column_mean_sd(const kova::data::DataSet& x, int j, double& mean, double& sd)
{
    float low = 0, high = 0, count = 0;
    kova_dll::mean(x.samples, const_cast<float*>(x.column(j)), mean, sd, low, high, count);
}

bool column_without_spread(const kova::data::DataSet& x, int j)
{
    double mean = 0, sd = 0;
    column_mean_sd(x, j, mean, sd);
    return kova::no_spread(sd * sd * (x.samples - 1), x.samples, mean);
}

}  // namespace

void prepare_subset(kova::data::DataSet& x, Moments& m)
{
    for (int j = 2; j < x.variables; ++j) {
        double mean = 0, sd = 0;
        column_mean_sd(x, j, mean, sd);
        float* c = x.column(j);
        for (int i = 1; i <= x.samples; ++i)
            c[i] = kova::checked(static_cast<float>(kova::checked_div(c[i] - mean, sd)));
    }
    m = compute_moments(x);
}

bool fit_regression(const kova::data::DataSet& x, const Moments& m, RegressionFit& f)
{
    const int k = x.variables, q = k - 1;
    const std::vector<double> means(m.mean.base(), m.mean.base() + k + 1);
    std::vector<const float*> columns;
    for (int j = 1; j <= k; ++j) columns.push_back(x.column(j));
    const analyses::FitRows rows = analyses::single_columns(x.samples, std::move(columns));
    analyses::LeastSquares fit = analyses::least_squares(m.s, means, analyses::columns_up_to(q), k, x.samples, &rows);
    if (fit.outcome == analyses::LeastSquares::Outcome::kSingular) return false;
    f.a = std::move(fit.block.a);
    f.a_inv = std::move(fit.block.a_inv);
    f.syy = fit.syy;
    f.sxx = m.s(1, 1);
    static_cast<analyses::RegressionFigures&>(f) = analyses::regression_figures(std::move(fit));
    return true;
}

namespace {

// The adjusted R² and the exposure's P (percent) of a fit, in double: the
// search compares them. An exact fit has P 0 and adjusted R² 1.
void search_figures(const RegressionFit& f, const kova::data::DataSet& x, double& adjusted, double& p)
{
    if (f.exact) {
        adjusted = 1;
        p = 0;
        return;
    }
    adjusted = 1 - f.mse / (f.syy / (x.samples - 1));
    p = std::max(0.0, analyses::t_test_p(static_cast<float>(f.t[1]), residual_df(x)));
}

// The first column (a confounder, or k for the effect) without spread in
// the subset `x`, 0 when the split can be fitted.
int column_without_spread_in(const kova::data::DataSet& x)
{
    for (int j = 2; j <= x.variables; ++j)
        if (column_without_spread(x, j)) return j;
    return 0;
}

// The split search over the working copy `w`; `x` starts as the whole
// matrix. The best split's index, 0 when a regression had no solution.
int16_t search_splits(const kova::data::DataSet& w, HockeyStick& h, kova::data::DataSet& x, Moments& m)
{
    const int16_t total = w.samples;
    std::vector<double> adjusted(static_cast<size_t>(h.split_count) + 2), p(adjusted.size());
    RegressionFit f;
    int16_t best = 1, not_better = 0;
    for (int16_t i = 1;; ++i) {
        if (i >= 2) {
            if (i >= h.split_count) break;
            const float s = h.splits[static_cast<size_t>(i)];
            if (count_from(w, s) < 5) break;
            take_samples_from(w, s, x);
            // A confounder or the effect without spread above this split
            // cannot enter its regression, nor above any later split.
            if (const int j = column_without_spread_in(x); j != 0) {
                h.constant_at = {s, j};
                break;
            }
        }
        prepare_subset(x, m);
        if (!fit_regression(x, m, f)) return 0;
        const size_t at = static_cast<size_t>(i);
        search_figures(f, x, adjusted[at], p[at]);
        if (i == 1) continue;
        const size_t b = static_cast<size_t>(best);
        const bool better = p[at] > 0.001 ? p[at] < p[b] : adjusted[at] > adjusted[b];
        if (better) {
            best = i;
            continue;
        }
        ++not_better;
        if (!(total / 3.0 > not_better)) break;
    }
    return best;
}

}  // namespace

HockeyStick fit_hockey_stick(kova::data::DataSet& x, Moments& m)
{
    HockeyStick h;
    h.splits = candidate_splits(x, h.split_count);
    const kova::data::DataSet w = x;
    h.best = search_splits(w, h, x, m);
    if (h.best == 0) {
        h.singular = true;
        return h;
    }
    // The final subset: the samples at or above the best split; the mean
    // effect of those below it is the constant level.
    const int k = w.variables;
    const float s = h.splits[static_cast<size_t>(h.best)];
    h.split_value = s;
    double sum = 0;
    for (int i = 1; i <= w.samples; ++i) {
        if (w.at(i, 1) >= s) continue;
        ++h.below_count;
        sum += w.at(i, k);
    }
    if (h.below_count > 0) h.level = sum / h.below_count;
    take_samples_from(w, s, x);
    prepare_subset(x, m);
    return h;
}

Threshold estimate_threshold(const RegressionFit& f, const kova::data::DataSet& x, const Moments& m,
                             const HockeyStick& h, float exposure_max)
{
    Threshold r;
    const float smallest = h.splits[1], largest = exposure_max;
    double t = smallest;
    // A line without slope never meets the level: no threshold.
    if (h.best != 1 && f.b[1] != 0) {
        t = kova::checked_div(h.level - f.b0, f.b[1]);
        if (t > largest || t <= smallest) t = smallest;
    }
    r.threshold = t;
    r.found = smallest < t && t <= largest;
    // An exact fit has no confidence band (no residual variance).
    if (!r.found || f.exact) return r;
    // Where the fitted line meets the level within its 95 % band:
    // (d + b1 u)^2 = fm (1 / n + u^2 / Sxx) in u = x - mean(x), d the
    // effect's mean less the level; the roots of a u^2 + bq u + cq, formed
    // about the mean exposure so that exposures far from 0 keep the digits
    // of their spread (about 0 the terms of x^2 and mean(x)^2 / Sxx cancel).
    const double n = x.samples;
    const double fm = analyses::f_quantile(0.05f, 1, residual_df(x)) * f.mse;
    const double xbar = m.mean[1], d = m.mean[x.variables] - h.level, b1 = f.b[1];
    const double a = kova::checked_div(b1 * b1, fm) - kova::checked_div(1.0, f.sxx);
    const double bq = 2 * b1 * d / fm;
    const double cq = d * d / fm - 1 / n;
    const double disc = bq * bq - 4 * a * cq;
    if (disc < 0) return r;
    const double r1 = xbar + kova::checked_div(0.5 * (std::sqrt(disc) - bq), a);
    const double r2 = xbar + kova::checked_div(0.5 * (-std::sqrt(disc) - bq), a);
    if (r1 > 0 && r1 < t) r.lower_limit = r1;
    else if (r2 > 0 && r2 < t) r.lower_limit = r2;
    else return r;
    r.limit_found = true;
    return r;
}

ModelFigures model_figures(const RegressionFit& f, const kova::data::DataSet& x)
{
    ModelFigures m;
    m.r2 = static_cast<float>(kova::checked_div(f.ssr, f.syy));
    m.r = static_cast<float>(kova::checked_sqrt(f.ssr / f.syy));
    double adjusted = 0;
    search_figures(f, x, adjusted, m.p1);
    m.r2adj = static_cast<float>(adjusted);
    return m;
}

}  // namespace kovahock
