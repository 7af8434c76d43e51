// The pivot of the Jacobi eigen-analyses: the largest off-diagonal element of
// a symmetric n x n matrix. Each line (a column of the upper triangle or a
// row of the lower one: the elements (k, line), k < line) keeps its running
// maximum, brought up to date after each rotation, so that finding the pivot
// costs a pass over n maxima instead of a scan of the triangle; the pivot is
// the one that the scan would choose. Elements that are not numbers are
// never chosen.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace kova {

// The scale of a symmetric n x n matrix for the stop rule of its Jacobi
// rotations: the largest |a(i, i)| (the largest |a(i, j)| when the diagonal
// is 0), so that the rule "off-diagonal below limit x scale" stops a
// covariance matrix in any units where it stops the same matrix scaled to
// 1 on the diagonal. A correlation matrix has scale 1.
template <typename Element>
double jacobi_scale(int n, Element a)
{
    double d = 0, any = 0;
    for (int i = 1; i <= n; ++i) {
        d = std::max(d, std::fabs(a(i, i)));
        for (int j = 1; j <= n; ++j) any = std::max(any, std::fabs(a(i, j)));
    }
    return d > 0 ? d : any;
}

// True when the largest off-diagonal magnitude meets the stop rule.
inline bool jacobi_settled(double largest, double limit, double scale)
{
    return largest < limit * scale || largest == 0;
}

// Which of equal largest elements is the pivot.
enum class PivotTies {
    // The last met in a row-by-row scan of the upper triangle: the one of
    // the largest k, and of those the one of the last line.
    LastInUpperRowScan,
    // The first met in a row-by-row scan of the lower triangle: the one of
    // the first line, and in it the one of the smallest k.
    FirstInLowerRowScan,
};

// `magnitude(k, line)` gives the absolute value of element k of a line.
template <typename Magnitude>
class JacobiPivot {
public:
    // Below every magnitude: what a line without an element that is a
    // number holds.
    static constexpr double kNone = -1;

    JacobiPivot(int n, PivotTies ties, Magnitude magnitude)
        : n_(n),
          last_(ties == PivotTies::LastInUpperRowScan),
          magnitude_(magnitude),
          max_(static_cast<size_t>(n + 1), kNone),
          arg_(static_cast<size_t>(n + 1), 0)
    {
        for (int line = 2; line <= n; ++line) rescan(line);
    }

    // The largest magnitude (kNone when there is none) and its element.
    double largest(int& k, int& line) const
    {
        double best = kNone;
        k = 0;
        line = 0;
        for (int j = 2; j <= n_; ++j) {
            const double x = max_[static_cast<size_t>(j)];
            const int r = arg_[static_cast<size_t>(j)];
            if (x > best || (last_ && x == best && r >= k)) {
                best = x;
                k = r;
                line = j;
            }
        }
        return best;
    }

    // After a rotation on (p, q), p < q: lines p and q changed whole, every
    // other line in its elements p and q (those it has).
    void rotated(int p, int q)
    {
        for (int t = p + 1; t <= n_; ++t) {
            if (t == q) continue;
            const int arg = arg_[static_cast<size_t>(t)];
            if (arg == p || (t > q && arg == q)) {
                rescan(t);  // its maximum may have fallen
            } else {
                touch(p, t);
                if (t > q) touch(q, t);
            }
        }
        rescan(q);
        rescan(p);
    }

private:
    // Element k of the line has a new value.
    void touch(int k, int line)
    {
        const size_t i = static_cast<size_t>(line);
        const double x = magnitude_(k, line);
        if (x > max_[i] || (x == max_[i] && (last_ ? k >= arg_[i] : k < arg_[i]))) {
            max_[i] = x;
            arg_[i] = k;
        }
    }

    void rescan(int line)
    {
        double best = kNone;
        int arg = 0;
        for (int k = 1; k < line; ++k) {
            const double x = magnitude_(k, line);
            if (x > best || (last_ && x == best)) {
                best = x;
                arg = k;
            }
        }
        max_[static_cast<size_t>(line)] = best;
        arg_[static_cast<size_t>(line)] = arg;
    }

    int n_;
    bool last_;
    Magnitude magnitude_;
    std::vector<double> max_;
    std::vector<int> arg_;
};

}  // namespace kova
