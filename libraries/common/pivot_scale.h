// Whether a pivot of an elimination is negligible, judged at the scale of
// the matrix's own rows and columns: r(i) = 1 / the largest |a(i, j)| of row
// i, then c(j) = 1 / the largest |r(i) a(i, j)| of column j. Multiplying the
// matrix's rows or columns by any factors (the units of the variables of a
// matrix of sums of products) leaves r(i) a(i, j) c(j) as it is, so the
// same matrix in other units is singular or not alike. A zero row or column
// makes every pivot in it negligible.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace kova {

class PivotScale {
public:
    // a(i, j) gives element (i, j), i, j = 1..n.
    template <typename Element>
    PivotScale(int n, Element a) : row_(static_cast<size_t>(n + 1), 0.0), col_(static_cast<size_t>(n + 1), 0.0)
    {
        for (int i = 1; i <= n; ++i) {
            double m = 0;
            for (int j = 1; j <= n; ++j) m = std::max(m, std::fabs(a(i, j)));
            row_[static_cast<size_t>(i)] = m > 0 ? 1 / m : 0.0;
        }
        for (int j = 1; j <= n; ++j) {
            double m = 0;
            for (int i = 1; i <= n; ++i) m = std::max(m, std::fabs(a(i, j)) * row_[static_cast<size_t>(i)]);
            col_[static_cast<size_t>(j)] = m > 0 ? 1 / m : 0.0;
        }
    }

    // The pivot d stands in what was row `row` and column `col` of the
    // matrix; it is negligible below `limit` at that scale (or not a number).
    bool negligible(double d, int row, int col, double limit) const
    {
        return !(std::fabs(d) * row_[static_cast<size_t>(row)] * col_[static_cast<size_t>(col)] >= limit);
    }

private:
    std::vector<double> row_, col_;
};

}  // namespace kova
