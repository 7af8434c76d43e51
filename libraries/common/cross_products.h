// Sums of squares and cross products of deviations, formed the centred way
// at any scale: means first, then sums of products of the values less their
// means, in double precision. Data far from 0 (an offset of 1e6) or in small
// units (1e-7) thus keep every digit that their singles hold, where the
// one-pass form sum(xy) - sum(x) sum(y) / n would lose half of them.
//
// One kernel serves every routine that forms such sums, from a single
// column to a correlation matrix of a thousand columns: the rows go in
// blocks through a BLAS rank-k update, so that 32000 rows of 999 columns
// take about a second.
#pragma once

#include "missing.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kova {

// Which values of the columns count.
enum class MissingValues {
    Count,  // every value, the missing codes included
    Skip,   // -99 and -999 are left out: a cross product over the rows where
            // both columns hold a value, a column's own sums over its values
};

class CentredProducts {
public:
    int columns() const { return p_; }
    // Over the values of column j that count.
    double count(int j) const { return count_[at(j)]; }
    double mean(int j) const;
    double ss(int j) const;  // sum of squared deviations from mean(j)

    // Over the rows where both column j and column k count, about the means
    // of those rows; sp(j, j) is ss(j).
    double pair_count(int j, int k) const;
    double pair_mean(int j, int k) const;  // of column j
    double pair_ss(int j, int k) const;    // of column j
    double sp(int j, int k) const;
    // Pearson's r over those rows; 0 when a column has no spread there.
    double correlation(int j, int k) const;

private:
    friend CentredProducts centred_products(int32_t, const std::vector<const float*>&, MissingValues,
                                            const float*);
    size_t at(int j) const { return static_cast<size_t>(j - 1); }
    size_t at(int j, int k) const { return at(j) + static_cast<size_t>(p_) * at(k); }
    // Column j's deviations z from the shift c(j) over the rows where k
    // counts as well: their sum and sum of squares. Without a missing
    // value the rows are all rows.
    double pair_sum(int j, int k) const { return skipped_ ? sum_[at(j)] - miss_sum_[at(j, k)] : sum_[at(j)]; }
    double pair_squares(int j, int k) const
    {
        return skipped_ ? squares_[at(j)] - miss_squares_[at(j, k)] : squares_[at(j)];
    }

    int p_ = 0;
    bool skipped_ = false;  // some value was left out
    std::vector<double> shift_, count_, sum_, squares_;
    std::vector<double> products_;  // sum of z(j) z(k) over the rows where both count
    // Sums over the rows where column k was left out, at (j, k).
    std::vector<double> miss_count_, miss_sum_, miss_squares_;
};

// The centred sums of the columns (each a pointer to element 0 of a 1-based
// single array of n values). Rows i with drop[i] != 0 are left out of every
// sum (a listwise mask; null keeps every row).
CentredProducts centred_products(int32_t n, const std::vector<const float*>& columns,
                                 MissingValues rule = MissingValues::Count, const float* drop = nullptr);

// Subtracts from the lower triangle of h (by columns, leading dimension
// ldh, element (1, 1) at h[0]) the sums over the rows i = 1..n of
// w[i] z z', z the values of the columns in row i followed by a 1 (the
// columns of a model and its constant): the second derivatives of a
// weighted fit, through the same BLAS rank-k update by blocks of rows.
void subtract_weighted_products(int32_t n, const std::vector<const float*>& columns, const double* w, double* h,
                                int ldh);

// The k columns of a matrix of singles stored by columns from index 1 with
// column stride `stride`, as the kernel takes them.
inline std::vector<const float*> matrix_columns(int k, const float* X, int32_t stride)
{
    std::vector<const float*> columns;
    for (int j = 1; j <= k; ++j) columns.push_back(X + static_cast<size_t>(stride) * static_cast<size_t>(j - 1));
    return columns;
}

// True when a sum of squared deviations ss of count values about their mean
// shows no spread at the data's own scale. Values held as singles that
// differ at all differ by at least half a unit in the last place of their
// magnitude, which leaves ss at or above (eps mean)^2 / 8, eps the single
// precision's epsilon; equal values leave ss at 0 up to the rounding of
// doubles, many orders below that. The limit lies between the two, relative
// to the mean square of the values (mean^2 + ss / count), so that a variable
// in any unit and at any offset is judged alike.
inline bool no_spread(double ss, double count, double mean)
{
    if (!(count > 0)) return true;
    constexpr double eps = 1.1920928955078125e-07;  // 2^-23
    const double mean_square = mean * mean + ss / count;
    return !(ss > eps * eps / 64 * mean_square);
}

// Mean and sum of squared deviations of one series of doubles, value(i) for
// the rows i = 1..n where keep(i) (values in rows, or figures derived on the
// way), in two passes.
struct Moments {
    double count = 0, mean = 0, ss = 0;
};
template <typename Value, typename Keep>
Moments centred_moments(int32_t n, Value value, Keep keep)
{
    Moments m;
    double s = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (keep(i)) {
            s += value(i);
            m.count += 1;
        }
    if (m.count == 0) return m;
    const double c = s / m.count;
    double d = 0, q = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (keep(i)) {
            const double z = value(i) - c;
            d += z;
            q += z * z;
        }
    m.mean = c + d / m.count;
    m.ss = q - d * d / m.count;
    if (m.ss < 0) m.ss = 0;
    return m;
}
template <typename Value>
Moments centred_moments(int32_t n, Value value)
{
    return centred_moments(n, value, [](int32_t) { return true; });
}

// The same for two series over the same rows, with the sum of products of
// their deviations.
struct PairMoments {
    Moments x, y;
    double sp = 0;
};
template <typename X, typename Y, typename Keep>
PairMoments centred_pair(int32_t n, X x, Y y, Keep keep)
{
    PairMoments p;
    p.x = centred_moments(n, x, keep);
    p.y = centred_moments(n, y, keep);
    for (int32_t i = 1; i <= n; ++i)
        if (keep(i)) p.sp += (x(i) - p.x.mean) * (y(i) - p.y.mean);
    return p;
}
template <typename X, typename Y>
PairMoments centred_pair(int32_t n, X x, Y y)
{
    return centred_pair(n, x, y, [](int32_t) { return true; });
}

// The same for the values of a 1-based single array that are not missing.
inline Moments centred_moments_of(int32_t n, const float* x)
{
    return centred_moments(n, [x](int32_t i) { return static_cast<double>(x[i]); },
                           [x](int32_t i) { return !is_missing(x[i]); });
}

}  // namespace kova
