// kovafigu: the correlation within each group code and the overall fit of
// Y on X over the complete pairs; r's interval by Fisher's z (Fisher,
// Metron 1, 1921).
#include "method.h"

#include "cross_products.h"
#include "kova_dll.h"
#include "kovaakim.h"
#include "kovasexi.h"
#include "missing.h"
#include "p_values.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kovafigu {

namespace {

// The two-sided P in percent of a t with df degrees of freedom.
double t_p(double t, double df) { return analyses::t_test_p(kova::checked(static_cast<float>(t)), static_cast<float>(df)); }

// Whether the row's X or Y values are all equal (its r is then 0).
bool without_spread(const kova::Vec<float>& x, const kova::Vec<float>& y, const kova::Vec<float>& code, int n, int g)
{
    bool first = true, x_varies = false, y_varies = false;
    float x0 = 0, y0 = 0;
    for (int i = 1; i <= n; ++i) {
        if (group_row(code[i]) != g) continue;
        if (first) {
            x0 = x[i];
            y0 = y[i];
            first = false;
        }
        x_varies = x_varies || x[i] != x0;
        y_varies = y_varies || y[i] != y0;
    }
    return !x_varies || !y_varies;
}

// r over the row's pairs: through corl for a code 0 to 4, by the same sums
// for the other codes together.
double row_correlation(kova::Vec<float>& x, kova::Vec<float>& y, kova::Vec<float>& code, int n, int g, int m)
{
    double r = 0;
    if (g < 5) {
        kovaakim::corl(static_cast<int16_t>(n), static_cast<int16_t>(g), static_cast<float>(m), x.base(), y.base(),
                       code.base(), r);
        return kova::checked(r);
    }
    // The means first, then the sums of centred products, in double.
    double mx = 0, my = 0;
    for (int i = 1; i <= n; ++i) {
        if (group_row(code[i]) != 5) continue;
        mx += x[i];
        my += y[i];
    }
    mx /= m;
    my /= m;
    double sxx = 0, syy = 0, sxy = 0;
    for (int i = 1; i <= n; ++i) {
        if (group_row(code[i]) != 5) continue;
        const double u = x[i] - mx, v = y[i] - my;
        sxx += u * u;
        syy += v * v;
        sxy += u * v;
    }
    return kova::checked_div(sxy, std::sqrt(sxx * syy));
}

}  // namespace

int group_row(float code)
{
    for (int g = 0; g <= 4; ++g)
        if (code == static_cast<float>(g)) return g;
    return 5;
}

int keep_complete_pairs(kova::Vec<float>& x, kova::Vec<float>& y, kova::Vec<float>& code, int samples)
{
    int k = 0;
    for (int i = 1; i <= samples; ++i) {
        if (kova::is_missing(x[i]) || kova::is_missing(y[i])) continue;
        ++k;
        if (k == i) continue;
        x[k] = x[i];
        y[k] = y[i];
        code[k] = code[i];
    }
    return k;
}

void count_group_rows(const kova::Vec<float>& code, int n, GroupRow (&groups)[6])
{
    for (GroupRow& row : groups) row = GroupRow{};
    for (int i = 1; i <= n; ++i) ++groups[group_row(code[i])].count;
    for (GroupRow& row : groups) row.active = row.count > 2;
}

double correlation_t(double r, double df) { return r * kova::checked_sqrt(df / (1 - r * r)); }

void correlate_groups(kova::Vec<float>& x, kova::Vec<float>& y, kova::Vec<float>& code, int n, GroupRow (&groups)[6])
{
    for (int g = 0; g <= 5; ++g) {
        GroupRow& row = groups[g];
        row.r = row.t = row.p = 0;
        row.tested = row.constant = false;
        // A row whose X or Y values are all equal has no correlation: it is
        // marked, and its line says so.
        if (!row.active) continue;
        if (without_spread(x, y, code, n, g)) {
            row.constant = true;
            continue;
        }
        const int m = row.count;
        row.r = row_correlation(x, y, code, n, g, m);
        // Pairs on a line: r is ±1 (rounding may carry it just beyond).
        if (std::fabs(row.r) >= 1) row.r = row.r < 0 ? -1 : 1;
        row.t = std::fabs(row.r) == 1 ? 999 * row.r : std::sqrt(m - 2.0) * row.r / std::sqrt(1 - row.r * row.r);
        row.p = t_p(row.t, m - 2);
        row.tested = true;
    }
}

int constant_axis(const kova::Vec<float>& x, const kova::Vec<float>& y, int n)
{
    const kova::Vec<float>* axes[2] = {&x, &y};
    for (int j = 0; j < 2; ++j) {
        const kova::Vec<float>& v = *axes[j];
        const kova::Moments m = kova::centred_moments(n, [&v](int32_t i) { return static_cast<double>(v[i]); });
        if (kova::no_spread(m.ss, m.count, m.mean)) return j + 1;
    }
    return 0;
}

bool fit_overall_line(kova::Vec<float>& x, kova::Vec<float>& y, int n, OverallFit& f)
{
    const auto n16 = static_cast<int16_t>(n);
    float lo = 0, hi = 0, count = 0;
    kova_dll::mean(n16, x.base(), f.mean_x, f.sd_x, lo, hi, count);
    kova_dll::mean(n16, y.base(), f.mean_y, f.sd_y, lo, hi, count);
    f.sxx = f.sd_x * f.sd_x * (n - 1);
    f.syy = f.sd_y * f.sd_y * (n - 1);
    if (f.sxx <= 0) return false;
    double covariance = 0;
    kova_dll::vari(n16, x.base(), y.base(), covariance, f.sxy);
    f.b = f.sxy / f.sxx;
    f.a = f.mean_y - f.b * f.mean_x;
    // Pairs on a line leave no residual; rounding must not make it negative.
    f.s2 = std::max(0.0, kova::checked_div(f.syy - f.sxy * f.sxy / f.sxx, static_cast<double>(n - 2)));
    float missing_code = 0;
    kova_dll::defo(n16, x.base(), f.x_min, f.x_max, missing_code, 0);
    kova_dll::defo(n16, y.base(), f.y_min, f.y_max, missing_code, 0);
    int16_t skipped = 0;
    kova_dll::corr(n16, x.base(), y.base(), f.r, skipped);
    if (skipped > 0) return false;
    const float r = static_cast<float>(f.r);
    f.interval = std::fabs(r) <= 0.9994f && n >= 4;
    // kukn gives the upper limit first.
    if (f.interval) kovasexi::kukn(r, static_cast<float>(n), f.upper, f.lower);
    f.tested = std::fabs(f.r) < 0.99;
    if (f.tested) {
        f.t = correlation_t(f.r, n - 2);
        f.p = t_p(f.t, n - 2);
    }
    return true;
}

}  // namespace kovafigu
