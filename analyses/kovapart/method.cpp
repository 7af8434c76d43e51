// The simple and partial correlations: Pearson's r on the complete cases,
// the partial correlation of two variables given others from the inverse of
// their correlation matrix, -B(1, 2) / sqrt(B(1, 1) B(2, 2)) (M. G. Kendall
// and A. Stuart, The Advanced Theory of Statistics, volume 2, partial
// correlation), its t test on n - 2 - (confounders) degrees of freedom, and
// Fisher's z for the criteria of multiple comparisons at Bonferroni levels.
#include "method.h"

#include "cross_products.h"
#include "kova_dll.h"
#include "number_text.h"
#include "p_values.h"
#include "runtime_error.h"
#include "symmetric_inverse.h"

namespace kovapart {

CompleteCases complete_cases(int16_t total, const std::vector<float*>& used)
{
    CompleteCases c;
    c.left_out.assign(static_cast<size_t>(total) + 1, 0.0f);
    for (float* column : used) kova_dll::sak1(total, column, c.left_out.data());
    float dropped = 0;
    kova_dll::sak0(total, c.left_out.data(), dropped);
    c.dropped = static_cast<int16_t>(dropped);
    return c;
}

std::vector<float> complete_values(int16_t total, const float* column, const CompleteCases& cases)
{
    std::vector<float> v(column, column + total + 1);
    int16_t kept = 0;
    // sak2 only reads the flags.
    kova_dll::sak2(total, v.data(), const_cast<float*>(cases.left_out.data()), kept);
    return v;
}

BasicStatistics basic_statistics(int16_t n, std::vector<float> values)
{
    BasicStatistics s;
    float count = 0;
    kova_dll::mean(n, values.data(), s.mean, s.sd, s.min, s.max, count);
    return s;
}

// All at once from the shared kernel of centred cross products, which
// leaves out the flagged rows itself, as kova_dll corr gives r pair by pair.
kova::Mat<double> correlation_matrix(int16_t total, const std::vector<const float*>& columns,
                                     const CompleteCases& cases)
{
    const int v = static_cast<int>(columns.size());
    kova::Mat<double> r(v, v);
    const kova::CentredProducts c =
        kova::centred_products(total, columns, kova::MissingValues::Skip, cases.left_out.data());
    for (int i = 1; i <= v; ++i) {
        r(i, i) = 1;
        for (int j = 1; j < i; ++j) r(j, i) = r(i, j) = c.correlation(j, i);
    }
    return r;
}

kova::Mat<double> used_matrix(const kova::Mat<double>& correlation, const std::vector<int>& list)
{
    const int p = static_cast<int>(list.size());
    kova::Mat<double> s(p, p);
    for (int a = 1; a <= p; ++a)
        for (int b = 1; b <= p; ++b) s(a, b) = correlation(list[static_cast<size_t>(a - 1)], list[static_cast<size_t>(b - 1)]);
    return s;
}

double multiple_comparison_r(double alpha, float n)
{
    double r = 0;
    kova_dll::mcor(alpha, kova::arg_int16(n), r);
    return kova::checked(r);
}

std::optional<std::vector<Criterion>> multiple_comparison_criteria(int rows, int columns, float n)
{
    if (n < 4) return std::nullopt;
    const int c = columns, r = rows;
    std::vector<Criterion> out;
    try {
        if (c != 1) out.push_back({c, multiple_comparison_r(0.025 / c, n), multiple_comparison_r(0.005 / c, n)});
        if (c != r && r != 1) out.push_back({r, multiple_comparison_r(0.025 / r, n), multiple_comparison_r(0.005 / r, n)});
        if (c != 1 && r != 1 && c * r <= 1000)
            out.push_back({c * r, multiple_comparison_r(0.025 / c / r, n), multiple_comparison_r(0.005 / c / r, n)});
    } catch (const kova::RunTimeError&) {
        return std::nullopt;
    }
    return out;
}

namespace {

// The inverse of the d by d submatrix of S on `places` (column stride
// d + 1); false when it is singular.
bool invert_submatrix(const kova::Mat<double>& used, const std::vector<int>& places, std::vector<double>& b)
{
    const int d = static_cast<int>(places.size());
    kova::Mat<double> a(d, d), inverse;
    for (int col = 1; col <= d; ++col)
        for (int row = 1; row <= d; ++row)
            a(row, col) = used(places[static_cast<size_t>(row - 1)], places[static_cast<size_t>(col - 1)]);
    if (!analyses::symmetric_inverse(a, inverse)) return false;
    b.assign(inverse.base(), inverse.base() + static_cast<size_t>(d + 1) * static_cast<size_t>(d));
    return true;
}

// -B(1, 2) / sqrt(B(1, 1) B(2, 2)) of the inverse (column stride d + 1).
double partial_of_inverse(const std::vector<double>& b, int d)
{
    auto at = [&](int i, int j) { return b[static_cast<size_t>(i + (d + 1) * (j - 1))]; };
    return kova::checked(-at(1, 2) / kova::checked_sqrt(at(1, 1) * at(2, 2)));
}

}  // namespace

PartialCorrelations partial_correlations(const kova::Mat<double>& used, int rows, int columns,
                                         const std::vector<int>& chosen)
{
    PartialCorrelations out;
    out.r = kova::Mat<double>(columns, rows);
    const int d = static_cast<int>(chosen.size()) + 2;
    std::vector<double> b;
    for (int j = 1; j <= columns; ++j) {
        for (int i = 1; i <= rows; ++i) {
            std::vector<int> places{i, rows + j};
            for (int t : chosen) places.push_back(rows + columns + t);
            if (!invert_submatrix(used, places, b)) {
                out.singular = true;
                out.failed_places = places;
                return out;
            }
            out.r(j, i) = partial_of_inverse(b, d);
        }
    }
    return out;
}

double partial_p_value(double x, float f)
{
    // r^2 and t in double: near r = 1 a single's r^2 keeps too few digits of
    // 1 - r^2 for the P of a large t.
    const double q = x * x;
    const double t = q == 1 ? 999.0 : kova::checked_sqrt(kova::checked_div(q * f, 1 - q));
    double p = analyses::t_test_p(static_cast<float>(t), f) / 100;
    return p < 0 ? 0 : p;
}

}  // namespace kovapart
