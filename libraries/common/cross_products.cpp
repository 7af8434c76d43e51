#include "cross_products.h"

#include "missing.h"

#include <algorithm>
#include <cblas.h>
#include <cmath>

namespace kova {

double CentredProducts::mean(int j) const
{
    const double c = count_[at(j)];
    return c > 0 ? shift_[at(j)] + sum_[at(j)] / c : 0.0;
}

double CentredProducts::ss(int j) const
{
    const double c = count_[at(j)];
    if (c <= 0) return 0;
    const double s = sum_[at(j)];
    return std::max(0.0, squares_[at(j)] - s * s / c);
}

double CentredProducts::pair_count(int j, int k) const
{
    return skipped_ ? count_[at(j)] - miss_count_[at(j, k)] : count_[at(j)];
}

double CentredProducts::pair_mean(int j, int k) const
{
    const double c = pair_count(j, k);
    return c > 0 ? shift_[at(j)] + pair_sum(j, k) / c : 0.0;
}

double CentredProducts::pair_ss(int j, int k) const
{
    const double c = pair_count(j, k);
    if (c <= 0) return 0;
    const double s = pair_sum(j, k);
    return std::max(0.0, pair_squares(j, k) - s * s / c);
}

double CentredProducts::sp(int j, int k) const
{
    if (j == k) return ss(j);
    const double c = pair_count(j, k);
    if (c <= 0) return 0;
    return products_[at(j, k)] - pair_sum(j, k) * pair_sum(k, j) / c;
}

double CentredProducts::correlation(int j, int k) const
{
    const double d = pair_ss(j, k) * pair_ss(k, j);
    if (!(d > 0)) return 0;
    return std::clamp(sp(j, k) / std::sqrt(d), -1.0, 1.0);
}

namespace {

// Below this many columns a plain loop beats the BLAS call.
constexpr int kSmall = 8;

// Rows of a tile in which a block is filled.
constexpr int32_t kTile = 32;

// Rows per block: a block of deviations holds about a quarter of a million
// doubles (2 MB), so that it stays in cache for the sums over the rows where
// a column was left out, while each BLAS call still has rows enough.
int32_t block_rows(int p) { return std::max<int32_t>(256, 262144 / std::max(p, 1)); }

bool counts(float v, MissingValues rule) { return rule == MissingValues::Count || !is_missing(v); }

}  // namespace

CentredProducts centred_products(int32_t n, const std::vector<const float*>& columns, MissingValues rule,
                                 const float* drop)
{
    CentredProducts r;
    const int p = static_cast<int>(columns.size());
    const size_t P = static_cast<size_t>(p);
    r.p_ = p;
    r.shift_.assign(P, 0.0);
    r.count_.assign(P, 0.0);
    r.sum_.assign(P, 0.0);
    r.squares_.assign(P, 0.0);
    r.products_.assign(P * P, 0.0);
    auto kept = [&](int32_t i) { return drop == nullptr || drop[i] == 0; };

    // First pass: every column's shift, the mean of its values.
    for (size_t j = 0; j < P; ++j) {
        double s = 0, c = 0;
        const float* x = columns[j];
        for (int32_t i = 1; i <= n; ++i)
            if (kept(i) && counts(x[i], rule)) {
                s += x[i];
                c += 1;
            }
        r.count_[j] = c;
        r.shift_[j] = c > 0 ? s / c : 0.0;
        if (rule == MissingValues::Skip) {
            // A column with a value left out needs the pair sums.
            for (int32_t i = 1; i <= n && !r.skipped_; ++i) r.skipped_ = kept(i) && !counts(x[i], rule);
        }
    }
    if (r.skipped_) {
        r.miss_count_.assign(P * P, 0.0);
        r.miss_sum_.assign(P * P, 0.0);
        r.miss_squares_.assign(P * P, 0.0);
    }

    // Second pass, by blocks of rows: z = x - shift (0 where left out), one
    // row of the block after the other in Y (p x rows, by columns).
    const int32_t rows = std::max<int32_t>(1, std::min(n, block_rows(p)));
    std::vector<double> Y(P * static_cast<size_t>(rows));
    std::vector<std::pair<int32_t, int>> left_out;  // (row of the block, column)
    std::vector<std::pair<int32_t, int>> by_row;    // the same, row by row
    std::vector<double> left_count(r.skipped_ ? P : 0, 0.0);  // rows where a column was left out
    std::vector<int32_t> block;                       // the kept rows of the block
    for (int32_t first = 1; first <= n; first += rows) {
        const int32_t last = std::min<int64_t>(n, static_cast<int64_t>(first) + rows - 1);
        block.clear();
        for (int32_t i = first; i <= last; ++i)
            if (kept(i)) block.push_back(i);
        const int32_t b = static_cast<int32_t>(block.size());
        if (b == 0) continue;
        left_out.clear();
        // Rows in tiles of kTile, column by column within a tile: each
        // column is read in runs and the tile's rows stay in cache.
        for (int32_t t0 = 0; t0 < b; t0 += kTile) {
            const int32_t t1 = std::min(b, t0 + kTile);
            for (size_t j = 0; j < P; ++j) {
                const float* x = columns[j];
                const double c = r.shift_[j];
                for (int32_t t = t0; t < t1; ++t) {
                    const float v = x[block[static_cast<size_t>(t)]];
                    const bool in = counts(v, rule);
                    const size_t at = static_cast<size_t>(t) * P + j;
                    Y[at] = in ? v - c : 0.0;
                    if (r.skipped_ && !in) left_out.emplace_back(t, static_cast<int>(j));
                }
            }
        }
        for (int32_t t = 0; t < b; ++t) {
            const double* y = &Y[static_cast<size_t>(t) * P];
            for (size_t j = 0; j < P; ++j) {
                r.sum_[j] += y[j];
                r.squares_[j] += y[j] * y[j];
            }
        }
        if (p <= kSmall) {
            for (int32_t t = 0; t < b; ++t) {
                const double* y = &Y[static_cast<size_t>(t) * P];
                for (size_t k = 0; k < P; ++k)
                    for (size_t j = 0; j <= k; ++j) r.products_[j + P * k] += y[j] * y[k];
            }
        } else {
            cblas_dsyrk(CblasColMajor, CblasUpper, CblasNoTrans, p, b, 1.0, Y.data(), p, 1.0, r.products_.data(), p);
        }
        // The sums over the rows where a column was left out, for the pairs
        // with that column (a column left out there adds its 0).
        for (const auto& [t, k] : left_out) {
            const double* y = &Y[static_cast<size_t>(t) * P];
            double* ms = &r.miss_sum_[P * static_cast<size_t>(k)];
            double* mq = &r.miss_squares_[P * static_cast<size_t>(k)];
            for (size_t j = 0; j < P; ++j) {
                ms[j] += y[j];
                mq[j] += y[j] * y[j];
            }
            left_count[static_cast<size_t>(k)] += 1;
        }
        // The counts of the rows where both columns of a pair were left
        // out, from the few columns left out in each row.
        by_row = left_out;
        std::stable_sort(by_row.begin(), by_row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t a = 0; a < by_row.size();) {
            size_t e = a;
            while (e < by_row.size() && by_row[e].first == by_row[a].first) ++e;
            for (size_t u = a; u < e; ++u)
                for (size_t w = a; w < e; ++w)
                    r.miss_count_[static_cast<size_t>(by_row[u].second) + P * static_cast<size_t>(by_row[w].second)] += 1;
            a = e;
        }
    }
    // Column k left out, column j counting: the rows where k was left out
    // less those where both were.
    for (size_t k = 0; k < left_count.size(); ++k)
        for (size_t j = 0; j < P; ++j) r.miss_count_[j + P * k] = left_count[k] - r.miss_count_[j + P * k];
    for (size_t k = 0; k < P; ++k)
        for (size_t j = 0; j < k; ++j) r.products_[k + P * j] = r.products_[j + P * k];
    return r;
}

void subtract_weighted_products(int32_t n, const std::vector<const float*>& columns, const double* w, double* h,
                                int ldh)
{
    const size_t K = columns.size() + 1;
    const int k = static_cast<int>(K);
    const int32_t rows = std::max<int32_t>(1, std::min(n, block_rows(k)));
    // sqrt(w) z of each row of the block, one row after the other.
    std::vector<double> Z(K * static_cast<size_t>(rows)), root(static_cast<size_t>(rows));
    for (int32_t first = 1; first <= n; first += rows) {
        const int32_t b = static_cast<int32_t>(std::min<int64_t>(n, static_cast<int64_t>(first) + rows - 1) - first + 1);
        for (int32_t t = 0; t < b; ++t) root[static_cast<size_t>(t)] = std::sqrt(w[first + t]);
        for (int32_t t0 = 0; t0 < b; t0 += kTile) {
            const int32_t t1 = std::min(b, t0 + kTile);
            for (size_t j = 0; j + 1 < K; ++j) {
                const float* x = columns[j] + first;
                for (int32_t t = t0; t < t1; ++t) Z[static_cast<size_t>(t) * K + j] = root[static_cast<size_t>(t)] * x[t];
            }
            for (int32_t t = t0; t < t1; ++t) Z[static_cast<size_t>(t) * K + K - 1] = root[static_cast<size_t>(t)];
        }
        cblas_dsyrk(CblasColMajor, CblasLower, CblasNoTrans, k, b, -1.0, Z.data(), k, 1.0, h, ldh);
    }
}

}  // namespace kova
