// kovafigu: the correlation within each group code and the overall fit of
// Y on X over the complete pairs.
#include "kovafigu.h"

#include "kova_dll.h"
#include "kovaakim.h"
#include "kovasexi.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>

namespace kovafigu {

namespace {

// Whether the row's X or Y values are all equal (its r is then 0).
bool without_spread(int g)
{
    bool first = true, x_varies = false, y_varies = false;
    float x0 = 0, y0 = 0;
    for (int i = 1; i <= st.n; ++i) {
        if (group_row(st.code[i]) != g) continue;
        if (first) {
            x0 = st.x[i];
            y0 = st.y[i];
            first = false;
        }
        x_varies = x_varies || st.x[i] != x0;
        y_varies = y_varies || st.y[i] != y0;
    }
    return !x_varies || !y_varies;
}

// r over the row's pairs: through corl for a code 0 to 4, by the same sums
// for the other codes together.
double row_correlation(int g, int m)
{
    double r = 0;
    if (g < 5) {
        kovaakim::corl(static_cast<int16_t>(st.n), static_cast<int16_t>(g), static_cast<float>(m), st.x.base(),
                       st.y.base(), st.code.base(), r);
        return kova::checked(r);
    }
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int i = 1; i <= st.n; ++i) {
        if (group_row(st.code[i]) != 5) continue;
        const double u = st.x[i], v = st.y[i];
        sx += u;
        sy += v;
        sxx += u * u;
        syy += v * v;
        sxy += u * v;
    }
    return kova::checked_div(sxy - sx * sy / m, std::sqrt((sxx - sx * sx / m) * (syy - sy * sy / m)));
}

}  // namespace

double correlation_t(double r, double df) { return r * kova::checked_sqrt(df / (1 - r * r)); }

std::string p_value_text(double t, double df)
{
    return analyses::t_p_cell_text(kova::checked(static_cast<float>(t)), static_cast<float>(df), analyses::PForm::Bare);
}

void correlate_groups()
{
    for (int g = 0; g <= 5; ++g) {
        GroupRow& row = st.groups[g];
        row.r = row.t = 0;
        row.p_text.clear();
        // A row whose X or Y values are all equal has no correlation to
        // test: r = 0 and no P text.
        if (!row.active || without_spread(g)) continue;
        const int m = row.count;
        row.r = row_correlation(g, m);
        // Pairs on a line: r is ±1 (rounding may carry it just beyond).
        if (std::fabs(row.r) >= 1) row.r = row.r < 0 ? -1 : 1;
        row.t = std::fabs(row.r) == 1 ? 999 * row.r : std::sqrt(m - 2.0) * row.r / std::sqrt(1 - row.r * row.r);
        row.p_text = p_value_text(row.t, m - 2);
    }
}

bool fit_overall_line()
{
    OverallFit& f = st.fit;
    const auto n = static_cast<int16_t>(st.n);
    float lo = 0, hi = 0, count = 0;
    kova_dll::mean(n, st.x.base(), f.mean_x, f.sd_x, lo, hi, count);
    kova_dll::mean(n, st.y.base(), f.mean_y, f.sd_y, lo, hi, count);
    f.sxx = f.sd_x * f.sd_x * (st.n - 1);
    f.syy = f.sd_y * f.sd_y * (st.n - 1);
    if (f.sxx <= 0) return false;
    double covariance = 0;
    kova_dll::vari(n, st.x.base(), st.y.base(), covariance, f.sxy);
    f.b = f.sxy / f.sxx;
    f.a = f.mean_y - f.b * f.mean_x;
    // Pairs on a line leave no residual; rounding must not make it negative.
    f.s2 = std::max(0.0, kova::checked_div(f.syy - f.sxy * f.sxy / f.sxx, static_cast<double>(st.n - 2)));
    float missing = 0;
    kova_dll::defo(n, st.x.base(), f.x_min, f.x_max, missing, 0);
    kova_dll::defo(n, st.y.base(), f.y_min, f.y_max, missing, 0);
    int16_t skipped = 0;
    kova_dll::corr(n, st.x.base(), st.y.base(), f.r, skipped);
    if (skipped > 0) return false;
    const float r = static_cast<float>(f.r);
    f.interval = std::fabs(r) <= 0.9994f && st.n >= 4;
    // kukn gives the upper limit first.
    if (f.interval) kovasexi::kukn(r, static_cast<float>(st.n), f.upper, f.lower);
    return true;
}

}  // namespace kovafigu
