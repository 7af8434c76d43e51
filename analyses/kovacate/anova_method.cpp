#include "anova_method.h"

#include "kovasexi.h"
#include "kovatevi.h"
#include "method.h"
#include "p_values.h"
#include "runtime_error.h"
#include "symmetric_inverse.h"

#include <cmath>

namespace kovacate {

namespace {

// True when the analysed values within every cell are equal: the residual
// is nothing but the rounding of the cell means.
bool every_cell_constant(const std::vector<CellSample>& samples, int a, int b)
{
    kova::Mat<float> first(a, b);
    kova::Mat<int16_t> seen(a, b);
    for (const CellSample& x : samples) {
        if (is_missing(x.y)) continue;
        if (seen(x.row, x.column) == 0) {
            seen(x.row, x.column) = 1;
            first(x.row, x.column) = x.y;
        } else if (first(x.row, x.column) != x.y) {
            return false;
        }
    }
    return true;
}

}  // namespace

double f_p_value(float f, float df1, float df2) { return analyses::f_test_p(f, df1, df2); }

bool solve_normal_equations(int m, const kova::Mat<double>& s, kova::Vec<double>& c)
{
    kova::Mat<double> block(m, m), inverse;
    for (int k = 1; k <= m; ++k)
        for (int i = 1; i <= m; ++i) block(i, k) = s(i, k);
    if (!analyses::symmetric_inverse(block, inverse)) return false;
    c = kova::Vec<double>(m);
    for (int i = 1; i <= m; ++i)
        for (int k = 1; k <= m; ++k) c(i) += inverse(i, k) * s(k, m + 1);
    return true;
}

bool type_ii_sums_of_squares(const std::vector<CellSample>& samples, int a, int b, TwoWayAnova& r)
{
    const int p = a + b - 2;
    kova::Mat<float> z(r.total, p + 1);
    int k = 0;
    for (const CellSample& x : samples) {
        if (is_missing(x.y)) continue;
        ++k;
        z(k, p + 1) = x.y;
        if (x.row != 1) z(k, x.row - 1) = 1;
        if (x.column != 1) z(k, a - 2 + x.column) = 1;
    }
    kova::Vec<float> means(p + 1);
    kova::Mat<double> s(p + 1, p + 1), s0(p + 1, p + 1);
    kovatevi::izu1(r.total, static_cast<int16_t>(p + 1), z.base(), means.base(), s.base(), s0.base());

    kova::Vec<double> c;
    if (!solve_normal_equations(p, s, c)) return false;
    double row_part = 0, column_part = 0;
    for (int i = 1; i <= a - 1; ++i) row_part += c(i) * s(i, p + 1);
    for (int i = a; i <= p; ++i) column_part += c(i) * s(i, p + 1);
    r.ss_ab = r.ss_t - r.ss_e - row_part - column_part;
    const double additive = row_part + column_part;

    kova::Mat<double> rows_only(a, a);
    for (int i = 1; i <= a - 1; ++i) {
        for (int j = 1; j <= a - 1; ++j) rows_only(i, j) = s0(i, j);
        rows_only(i, a) = rows_only(a, i) = s0(i, p + 1);
    }
    rows_only(a, a) = s0(p + 1, p + 1);
    if (!solve_normal_equations(a - 1, rows_only, c)) return false;
    double rows_regression = 0;
    for (int i = 1; i <= a - 1; ++i) rows_regression += c(i) * rows_only(i, a);
    r.ss_b = additive - rows_regression;

    kova::Mat<double> columns_only(b, b);
    for (int i = 1; i <= b; ++i)
        for (int j = 1; j <= b; ++j) columns_only(i, j) = s0(a - 1 + i, a - 1 + j);
    if (!solve_normal_equations(b - 1, columns_only, c)) return false;
    double columns_regression = 0;
    for (int i = 1; i <= b - 1; ++i) columns_regression += c(i) * columns_only(i, b);
    r.ss_a = additive - columns_regression;
    return true;
}

AnovaOutcome two_way_anova(const kova::Mat<float>& table, int a, int b, const std::vector<CellSample>& samples,
                           TwoWayAnova& r)
{
    r = TwoWayAnova{};
    r.a = a;
    r.b = b;
    r.n = kova::Mat<float>(a, b);
    for (int j = 1; j <= b; ++j)
        for (int i = 1; i <= a; ++i) r.n(i, j) = table(i, j);
    for (const CellSample& x : samples) {
        if (is_missing(x.y)) r.n(x.row, x.column) -= 1;
        else ++r.total;
    }
    float sparse = 0;
    kovasexi::mcat(static_cast<int16_t>(a), static_cast<int16_t>(b), r.n.base(), sparse);
    if (sparse > 0) return AnovaOutcome::SparseCell;

    if (every_cell_constant(samples, a, b)) return AnovaOutcome::NoResidual;
    r.mean = kova::Mat<double>(a, b);
    r.sd = kova::Mat<double>(a, b);
    kova::Vec<double> row_mean(a), column_mean(b);
    double mean_size = 0, spread = 0;
    kovasexi::mcas(static_cast<int16_t>(a), static_cast<int16_t>(b), mean_size, spread, r.n.base(), r.mean.base(),
                   r.sd.base(), row_mean.base(), column_mean.base());
    r.unequal_cell_sizes = !(static_cast<double>(0.000001f) / mean_size > spread);

    double grand = 0;
    for (const CellSample& x : samples) {
        if (is_missing(x.y)) continue;
        grand += x.y;
        row_mean(x.row) += x.y;
        column_mean(x.column) += x.y;
        r.mean(x.row, x.column) += x.y / static_cast<double>(r.n(x.row, x.column));
    }
    grand /= r.total;
    kovasexi::mcau(static_cast<int16_t>(a), static_cast<int16_t>(b), r.n.base(), row_mean.base(), column_mean.base());
    for (const CellSample& x : samples) {
        if (is_missing(x.y)) continue;
        const double m = r.mean(x.row, x.column);
        r.ss_t += (x.y - grand) * (x.y - grand);
        r.ss_a += (row_mean(x.row) - grand) * (row_mean(x.row) - grand);
        r.ss_b += (column_mean(x.column) - grand) * (column_mean(x.column) - grand);
        r.ss_e += (x.y - m) * (x.y - m);
        const double interaction = m - row_mean(x.row) - column_mean(x.column) + grand;
        r.ss_ab += interaction * interaction;
        r.sd(x.row, x.column) += (x.y - m) * (x.y - m);
    }
    for (int j = 1; j <= b; ++j)
        for (int i = 1; i <= a; ++i) r.sd(i, j) = std::sqrt(r.sd(i, j) / (r.n(i, j) - 1));

    r.ss_m = r.ss_t - r.ss_e;
    r.ms_m = r.ss_m / (a + b + (a - 1) * (b - 1) - 2);
    if (r.unequal_cell_sizes && !type_ii_sums_of_squares(samples, a, b, r)) return AnovaOutcome::Singular;
    r.ms_a = r.ss_a / (a - 1);
    r.ms_b = r.ss_b / (b - 1);
    r.ms_ab = r.ss_ab / (a - 1) / (b - 1);
    r.residual_df = static_cast<double>(a) * b * (static_cast<double>(r.total) / a / b - 1);
    r.ms_e = r.ss_e / r.residual_df;
    r.f_m = r.ms_m / r.ms_e;
    r.f_a = r.ms_a / r.ms_e;
    r.f_b = r.ms_b / r.ms_e;
    r.f_ab = r.ms_ab / r.ms_e;
    return AnovaOutcome::Done;
}

}  // namespace kovacate
