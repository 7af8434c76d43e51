// Building blocks of a survival analysis: grouping of survival times with
// the conditional survival of each time, the product-limit (Kaplan-Meier)
// estimate with Greenwood's standard error, a heap sort of table rows, the
// score and information sums of the proportional hazards partial likelihood,
// the baseline survival of a fitted proportional hazards model, and the work
// table and sums of the two-group log-rank comparison.
//
// Arrays are indexed from 1; tables are stored by columns with the stride
// each routine states.
#include "exchange_sort.h"
#include "kovapask.h"
#include "matrix_index.h"
#include "routine_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kovapask {

namespace {

using kova::elem;

// Sifts the row taken out of place `hole` down the heap of rows 1..size of
// the table x (n rows, k columns, stride n + 1), by the key in column key,
// and puts it at the last free place. `taken` holds the row (1..k).
void sift_down(float* x, int n, int k, int key, int hole, int size, const float* taken)
{
    const float value = taken[key];
    for (;;) {
        int child = 2 * hole;
        if (child > size) break;
        if (child < size && x[elem(child + 1, key, n + 1)] > x[elem(child, key, n + 1)]) ++child;
        if (!(x[elem(child, key, n + 1)] > value)) break;
        for (int j = 1; j <= k; ++j) x[elem(hole, j, n + 1)] = x[elem(child, j, n + 1)];
        hole = child;
    }
    for (int j = 1; j <= k; ++j) x[elem(hole, j, n + 1)] = taken[j];
}

}  // namespace

// Groups the n ascending times t with their statuses st (an event when
// c < st, else censored) into distinct times: for entry i, ut(i) = the time,
// ev(i) and ce(i) = its events and censored cases, r(i) = the number at risk
// (from r(0), ev(0) and ce(0), which the caller sets to n, 0 and 0), q(i) =
// 1 - ev(i) / r(i). Grouping stops when the number at risk reaches 0 (that
// entry gets no q) or all samples are used; next = the number of entries. A
// time equal to no time (a nan) ends the grouping before it.
int32_t meir(int16_t n_, int16_t* next, float c, float* t, float* st, float* ut, int16_t* ev, int16_t* ce, float* r,
             float* q)
{
    const int n = n_;
    int used = 0, i = 0;
    while (used < n) {
        const float v = t[used + 1];
        int events = 0, censored = 0;
        for (int s = 1; s <= n; ++s)
            if (t[s] == v) {
                if (c < st[s])
                    ++events;
                else
                    ++censored;
            }
        if (events + censored == 0) break;
        ++i;
        ut[i] = v;
        ev[i] = static_cast<int16_t>(events);
        ce[i] = static_cast<int16_t>(censored);
        r[i] = r[i - 1] - ev[i - 1] - ce[i - 1];
        if (r[i] == 0) break;
        q[i] = 1 - ev[i] / r[i];
        used += events + censored;
    }
    *next = static_cast<int16_t>(i);
    return 1;
}

KOVA_EXPORT(meir)

// Product-limit survival s(i) = q(i) s(i - 1) (s(0) given) and its standard
// error se(i) = sqrt(g) s(i) with g the running Greenwood sum (in and out)
// of (1 - q(i)) / (r(i) - ev(i)), for the n distinct times. A time with
// censored cases only carries s and se of the time before (se(0) for the
// first).
int32_t kpln(int16_t n_, double* g, int16_t* ce, int16_t* ev, double* s, double* se, float* q, float* r)
{
    const int n = n_;
    for (int i = 1; i <= n; ++i) {
        if (ce[i] < 1 || ev[i] != 0) {
            s[i] = q[i] * s[i - 1];
            if (r[i] != ev[i]) *g += (1 - static_cast<double>(q[i])) / (r[i] - ev[i]);
            se[i] = std::sqrt(*g) * s[i];
        } else {
            s[i] = s[i - 1];
            se[i] = se[i - 1];
        }
    }
    return 1;
}

KOVA_EXPORT(kpln)

// Heap sort of the n rows of the table x (k columns, stride n + 1) into
// ascending order of column k - 1, whole rows moving; row is a work row of k
// singles. start is the first leaf, n / 2 + 1: the heap is built from node
// start - 1 down to 1 (nodes beyond n / 2 are leaves and need no sifting).
int32_t shzd(int16_t n_, int16_t k_, int16_t* start, float* x, float* row)
{
    const int n = n_, k = k_;
    const int key = k - 1;
    if (n < 2 || key < 1) return 1;
    auto take = [&](int from) {
        for (int j = 1; j <= k; ++j) row[j] = x[elem(from, j, n + 1)];
    };
    const int top = *start - 1 < n / 2 ? *start - 1 : n / 2;
    for (int p = top; p >= 1; --p) {
        take(p);
        sift_down(x, n, k, key, p, n, row);
    }
    for (int last = n; last >= 2; --last) {
        take(last);
        for (int j = 1; j <= k; ++j) x[elem(last, j, n + 1)] = x[elem(1, j, n + 1)];
        sift_down(x, n, k, key, 1, last - 1, row);
    }
    return 1;
}

KOVA_EXPORT(shzd)

// One event time of the proportional hazards partial likelihood with c
// events: rows first..last of x (nr rows, stride nr + 1) enter the risk set,
// each with m = exp(the sum over j <= nb of x(i, j) b(j)): s0 += m,
// s1(j) += m x(i, j), s2(j, l) += m x(i, j) x(i, l) for l <= j (stride
// k + 1). Then the score u(i) += e(i) - c s1(i) / s0 and the lower triangle
// of h (stride k + 1) -= c (s2(i, j) - s1(i) s1(j) / s0) / s0, e holding the
// covariate sums of this time's events.
int32_t prph(int16_t nr_, int16_t k_, int16_t first, int16_t nb_, int16_t last, float c, double* b, float* x,
             double* s1, double* s2, double* u, double* e, double* h, double* s0)
{
    const int nr = nr_, k = k_, nb = nb_;
    const int ks = k + 1;
    for (int i = first; i <= last; ++i) {
        double eta = 0;
        for (int j = 1; j <= nb; ++j) eta += x[elem(i, j, nr + 1)] * b[j];
        const double m = std::exp(eta);
        for (int j = 1; j <= k; ++j) {
            const double xj = x[elem(i, j, nr + 1)];
            s1[j] += m * xj;
            for (int l = 1; l <= j; ++l) s2[elem(j, l, ks)] += m * xj * x[elem(i, l, nr + 1)];
        }
        *s0 += m;
    }
    for (int i = 1; i <= k; ++i) {
        u[i] += e[i] - c * s1[i] / *s0;
        for (int j = 1; j <= i; ++j) h[elem(i, j, ks)] -= c * (s2[elem(i, j, ks)] - s1[j] * s1[i] / *s0) / *s0;
    }
    return 1;
}

KOVA_EXPORT(prph)

// Baseline survival of a proportional hazards model with coefficients b at
// the means of the k covariates: x (n rows, stride n + 1) holds the
// covariates, the times in column k + 1 and the statuses in column k + 2,
// rows sorted by time; idx(i) is the last row of distinct time i and d(i) its
// number of events. mean = the covariate means; alpha(i) = the conditional
// survival of time i, solving the sum over its events (status >= c) of
// B / (1 - alpha^B) = the risk sum R by Newton steps from exp(-d(i) / R)
// (B = exp of the centred linear predictor); tt(i) = the time and s(i) = the
// product of alpha(1..i). Each Newton step lowers alpha by more than 1e-8 or
// ends the iteration, and alpha stops at 0, so the steps are bounded.
int32_t surv(int16_t n_, int16_t k_, int16_t m_, float c, float* x, double* mean, int16_t* idx, double* b,
             double* alpha, float* tt, double* s, float* d)
{
    const int n = n_, k = k_, m = m_;
    auto X = [&](int row, int col) { return static_cast<double>(x[elem(row, col, n + 1)]); };
    for (int j = 1; j <= k && n >= 1; ++j) {
        double sum = 0;
        for (int row = 1; row <= n; ++row) sum += X(row, j);
        mean[j] = sum / n;
    }
    std::vector<double> risk(static_cast<size_t>(n > 0 ? n + 1 : 1));
    for (int row = 1; row <= n; ++row) {
        double theta = 0;
        for (int j = 1; j <= k; ++j) theta += (X(row, j) - mean[j]) * b[j];
        risk[static_cast<size_t>(row)] = std::exp(theta);
    }
    // The rows of distinct time i, kept within the table.
    auto rows_of = [&](int i, int& lo, int& hi) {
        lo = i == 1 ? 1 : idx[i - 1] + 1;
        hi = idx[i] < n ? idx[i] : n;
        if (lo < 1) lo = 1;
    };

    double R = 0;
    for (int i = m; i >= 1; --i) {
        int lo, hi;
        rows_of(i, lo, hi);
        for (int row = lo; row <= hi; ++row) R += risk[static_cast<size_t>(row)];
        alpha[i] = 1;
        if (d[i] <= 0) continue;
        double a = std::exp(-d[i] / R);
        double v;
        do {
            double S = 0, W = 0;
            for (int row = lo; row <= hi; ++row) {
                if (!(x[elem(row, k + 2, n + 1)] >= c)) continue;
                const double B = risk[static_cast<size_t>(row)];
                const double C = std::pow(a, B);
                const double ratio = B / (1 - C);
                S += ratio;
                W += C * ratio * ratio;
            }
            if (W <= 0 || a <= 0) {
                a = 0;
                break;
            }
            v = (S - R) / (W / a);
            a = a - v;
            if (a <= 0) {
                a = 0;
                break;
            }
        } while (v > 1e-8);
        alpha[i] = a;
    }
    double product = 1;
    for (int i = 1; i <= m; ++i) {
        int lo, hi;
        rows_of(i, lo, hi);
        tt[i] = hi >= 1 ? x[elem(hi, k + 1, n + 1)] : 0;
        product *= alpha[i];
        s[i] = product;
    }
    return 1;
}

KOVA_EXPORT(surv)

// The log-rank work table w (10 columns, stride m + 1), one row per distinct
// time ut(i): 1 the time; 2, 3, 4 at risk, events and expected events in
// group 0; 5, 6, 7 the same in group 1; 8, 9 at risk and events in all;
// 10 the hypergeometric variance term. size0 of the n samples are in group
// 0 at the start; a sample with t = ut(i) adds dlt to the events and 1 - dlt
// to the censored cases of its group (codes 0 and 1, others ignored), and
// those leave the risk set after time i. Rows without events are dropped;
// kept = the rows left, moved up in order.
int32_t alml(int16_t m_, int16_t n_, int16_t size0, double* w, float* ut, float* t, float* dlt, float* grp,
             int16_t* kept)
{
    const int m = m_, n = n_;
    auto W = [&](int i, int col) -> double& { return w[elem(i, col, m + 1)]; };
    *kept = 0;
    if (m < 1) return 1;
    W(1, 2) = size0;
    W(1, 5) = n - size0;
    W(1, 8) = n;
    // The samples ordered by time, those of one time in their own order, so
    // that each row finds its samples by bisection (a NaN time has none).
    std::vector<int> sample;
    std::vector<float> time{0.0f};
    for (int j = 1; j <= n; ++j)
        if (!std::isnan(t[j])) {
            sample.push_back(j);
            time.push_back(t[j]);
        }
    const std::vector<int32_t> order = kova::stable_ascending_order(static_cast<int32_t>(sample.size()), time.data());
    std::vector<float> sorted(order.size());
    for (size_t p = 0; p < order.size(); ++p) sorted[p] = time[order[p]];
    for (int i = 1; i <= m; ++i) {
        W(i, 1) = ut[i];
        // Columns 4 and 7 count the censored cases until the expected
        // events replace them.
        W(i, 3) = W(i, 4) = W(i, 6) = W(i, 7) = 0;
        const auto same = std::isnan(ut[i]) ? std::make_pair(sorted.end(), sorted.end())
                                            : std::equal_range(sorted.begin(), sorted.end(), ut[i]);
        for (auto at = same.first; at != same.second; ++at) {
            const int j = sample[order[at - sorted.begin()] - 1];
            if (grp[j] == 0) {
                W(i, 3) += dlt[j];
                W(i, 4) += 1 - dlt[j];
            } else if (grp[j] == 1) {
                W(i, 6) += dlt[j];
                W(i, 7) += 1 - dlt[j];
            }
        }
        W(i, 9) = W(i, 3) + W(i, 6);
        if (i < m) {
            W(i + 1, 2) = W(i, 2) - W(i, 3) - W(i, 4);
            W(i + 1, 5) = W(i, 5) - W(i, 6) - W(i, 7);
            W(i + 1, 8) = W(i + 1, 2) + W(i + 1, 5);
        }
        const double N = W(i, 8);
        // Nobody at risk leaves nothing to expect.
        W(i, 4) = N != 0 ? W(i, 2) * W(i, 9) / N : 0;
        W(i, 7) = N != 0 ? W(i, 5) * W(i, 9) / N : 0;
        const double denominator = N * N * (N - 1);
        W(i, 10) = denominator != 0 ? W(i, 5) * (N - W(i, 5)) * (N - W(i, 9)) * W(i, 9) / denominator : 0;
    }
    int rows = 0;
    for (int i = 1; i <= m; ++i) {
        if (W(i, 9) == 0) continue;
        ++rows;
        if (rows != i)
            for (int col = 1; col <= 10; ++col) W(rows, col) = W(i, col);
    }
    *kept = static_cast<int16_t>(rows);
    return 1;
}

KOVA_EXPORT(alml)

// Sums over rows 1..cnt of the log-rank work table w (stride m + 1), added to
// the eight outputs in order: columns 10, 3, 4, 6 and 7, then N^2 column 10,
// N column 3 and N column 4 with N = column 8.
int32_t allm(int16_t m_, int16_t cnt_, double* w, double* var, double* obs0, double* exp0, double* obs1,
             double* exp1, double* wvar, double* wobs0, double* wexp0)
{
    const int m = m_, cnt = cnt_;
    auto W = [&](int i, int col) { return w[elem(i, col, m + 1)]; };
    for (int i = 1; i <= cnt; ++i) {
        const double N = W(i, 8);
        *var += W(i, 10);
        *obs0 += W(i, 3);
        *exp0 += W(i, 4);
        *obs1 += W(i, 6);
        *exp1 += W(i, 7);
        *wvar += N * N * W(i, 10);
        *wobs0 += N * W(i, 3);
        *wexp0 += N * W(i, 4);
    }
    return 1;
}

KOVA_EXPORT(allm)

}  // namespace kovapask
