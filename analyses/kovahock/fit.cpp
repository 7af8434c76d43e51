// The hockey-stick search: the candidate splits (the distinct exposures but
// the largest), a regression of the effect on the exposure and the
// confounders for the samples at or above each split until a stop rule,
// the best split's final subset with the constant level below it; the
// threshold where the fitted line meets that level and the lower 95 %
// confidence limit where its confidence band does.
#include "kovahock.h"

#include "files.h"
#include "frame.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "p_values.h"
#include "runtime_error.h"
#include "step_summary.h"
#include "work_files.h"

#include <algorithm>
#include <cmath>

namespace kovahock {

namespace {

// Candidate values 1..count: the distinct exposures below the largest, in
// ascending order.
void find_candidate_splits()
{
    const int16_t n = st.x.samples;
    st.splits.assign(static_cast<size_t>(n) + 1, 0.0f);
    kovasexi::move(n, st.x.column(1), st.splits.data());
    std::sort(st.splits.begin() + 1, st.splits.end());
    int16_t count = 0;
    for (int i = 1; i < n; ++i)
        if (st.splits[static_cast<size_t>(i) + 1] != st.splits[static_cast<size_t>(i)])
            st.splits[static_cast<size_t>(++count)] = st.splits[static_cast<size_t>(i)];
    st.split_count = count;
}

// The samples of the working copy whose exposure is at least s, in order,
// as the analysis matrix.
void take_samples_from(float s)
{
    const kova::data::DataSet& w = st.w;
    kova::data::DataSet& x = st.x;
    int16_t m = 0;
    for (int i = 1; i <= w.samples; ++i) m = static_cast<int16_t>(m + (w.at(i, 1) >= s));
    x.samples = m;
    x.allocate(0.0f);
    int16_t r = 0;
    for (int i = 1; i <= w.samples; ++i) {
        if (w.at(i, 1) < s) continue;
        ++r;
        for (int j = 1; j <= w.variables; ++j) x.at(r, j) = w.at(i, j);
    }
}

int16_t count_from(float s)
{
    int16_t m = 0;
    for (int i = 1; i <= st.w.samples; ++i) m = static_cast<int16_t>(m + (st.w.at(i, 1) >= s));
    return m;
}

float residual_df() { return static_cast<float>(st.x.samples - st.x.variables); }

// The split search; the best split's index.
int16_t search_splits()
{
    const int16_t total = st.total;
    std::vector<float> adjusted(static_cast<size_t>(st.split_count) + 2), p(adjusted.size());
    int16_t best = 1, not_better = 0;
    for (int16_t i = 1;; ++i) {
        if (i >= 2) {
            if (i >= st.split_count) break;
            const float s = st.splits[static_cast<size_t>(i)];
            if (count_from(s) < 5) break;
            take_samples_from(s);
        }
        prepare_subset();
        fit_hockey_regression();
        const RegressionFit& f = st.fit;
        const size_t at = static_cast<size_t>(i);
        adjusted[at] = static_cast<float>(1 - f.mse / (f.syy / (st.x.samples - 1)));
        p[at] = std::max(0.0f, static_cast<float>(analyses::t_test_p(f.t[1], residual_df())));
        if (i == 1) continue;
        const size_t b = static_cast<size_t>(best);
        const bool better = p[at] > 0.001f ? p[at] < p[b] : adjusted[at] > adjusted[b];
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

void fit_hockey_regression()
{
    const int k = st.x.variables, q = k - 1;
    RegressionFit& f = st.fit;
    f.a = kova::Mat<double>(q, q);
    for (int i = 1; i <= q; ++i)
        for (int j = 1; j <= q; ++j) f.a(i, j) = st.cp.s(i, j);
    f.a_inv = kova::Mat<double>(q, q);
    if (q == 1) {
        f.a_inv(1, 1) = kova::checked_div(1.0, f.a(1, 1));
    } else {
        kova::Mat<double> work = f.a;
        int16_t singular = 0;
        kovapask::invm(static_cast<int16_t>(q), f.a_inv.base(), work.base(), singular);
        if (singular == 1) frame::ask_restart();
    }
    f.syy = st.cp.s(k, k);
    f.sxx = st.cp.s(1, 1);
    const size_t size = static_cast<size_t>(q) + 1;
    f.c.assign(size, 0);
    f.b.assign(size, 0);
    f.beta.assign(size, 0);
    f.t.assign(size, 0);
    for (int j = 1; j <= q; ++j) f.c[static_cast<size_t>(j)] = st.cp.s(j, k);
    f.b0 = st.stats.mean[k];
    f.ssr = 0;
    for (int i = 1; i <= q; ++i) {
        const size_t r = static_cast<size_t>(i);
        for (int j = 1; j <= q; ++j) f.b[r] += f.a_inv(i, j) * f.c[static_cast<size_t>(j)];
        f.b0 -= f.b[r] * st.stats.mean[i];
        f.beta[r] = f.b[r] * kova::checked_sqrt(kova::checked_div(f.a(i, i), f.syy));
        f.ssr += f.b[r] * f.c[r];
    }
    f.msr = f.ssr / q;
    f.sse = f.syy - f.ssr;
    f.mse = kova::checked_div(f.sse, static_cast<double>(residual_df()));
    for (int i = 1; i <= q; ++i)
        f.t[static_cast<size_t>(i)] = static_cast<float>(
            kova::checked_div(f.b[static_cast<size_t>(i)], kova::checked_sqrt(f.a_inv(i, i) * f.mse)));
    f.f = static_cast<float>(kova::checked_div(f.msr, f.mse));
}

void fit_hockey_stick()
{
    st.total = st.x.samples;
    find_candidate_splits();
    analyses::hide_step_summary();
    kova::delete_if_exists(kova::work::kSummaryText);
    const int k = st.x.variables;
    if (st.log_scale) {
        float* effect = st.x.column(k);
        for (int i = 1; i <= st.x.samples; ++i)
            effect[i] = static_cast<float>(kova::checked_log(static_cast<double>(effect[i])) / std::log(10.0));
    }
    st.w = st.x;
    st.best = search_splits();
    // The final subset: the samples at or above the best split; the mean
    // effect of those below it is the constant level.
    const float s = st.splits[static_cast<size_t>(st.best)];
    st.split_value = s;
    st.below_count = 0;
    double sum = 0;
    for (int i = 1; i <= st.w.samples; ++i) {
        if (st.w.at(i, 1) >= s) continue;
        ++st.below_count;
        sum += st.w.at(i, k);
    }
    if (st.below_count > 0) st.level = sum / st.below_count;
    take_samples_from(s);
    prepare_subset();
    report_hockey_stick();
}

void estimate_threshold()
{
    const RegressionFit& f = st.fit;
    const float smallest = st.splits[1], m = st.exposure_max;
    double t = smallest;
    if (st.best != 1) {
        t = kova::checked_div(st.level - f.b0, f.b[1]);
        if (t > m || t <= smallest) t = smallest;
    }
    st.threshold = t;
    st.threshold_found = smallest < t && t <= m;
    st.limit_found = false;
    if (!st.threshold_found) return;
    // Where the 95 % band b0 + b1 x +- sqrt(F MSE (1/n + (x - xbar)^2 / Sxx))
    // meets the level: the roots of a x^2 + bq x + cq.
    const double n = st.x.samples;
    const double fm = analyses::f_quantile(0.05f, 1, residual_df()) * f.mse;
    const double xbar = st.stats.mean[1], d = st.level - f.b0, b1 = f.b[1];
    const double a = kova::checked_div(b1 * b1, fm) - kova::checked_div(1.0, f.sxx);
    const double bq = 2 * xbar / f.sxx - 2 * b1 * d / fm;
    const double cq = d * d / fm - 1 / n - xbar * xbar / f.sxx;
    const double disc = bq * bq - 4 * a * cq;
    if (disc < 0) return;
    const double r1 = kova::checked_div(0.5 * (std::sqrt(disc) - bq), a);
    const double r2 = kova::checked_div(0.5 * (-std::sqrt(disc) - bq), a);
    if (r1 > 0 && r1 < t) st.lower_limit = r1;
    else if (r2 > 0 && r2 < t) st.lower_limit = r2;
    else return;
    st.limit_found = true;
}

}  // namespace kovahock
