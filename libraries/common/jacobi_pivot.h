// The pivot of the Jacobi eigen-analyses: the largest off-diagonal element of
// a symmetric n x n matrix held as kova::JacobiPairs. Each line (a column of
// the upper triangle or a row of the lower one: the elements (k, line) or
// (line, k), k < line) keeps its running maximum, brought up to date after
// each rotation, so that finding the pivot costs a pass over n maxima
// instead of a scan of the triangle; the pivot is the one that the scan
// would choose. Elements that are not numbers are never chosen.
#pragma once

#include "jacobi_pairs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The lines are those of the upper triangle for LastInUpperRowScan and of
// the lower one for FirstInLowerRowScan.
class JacobiPivot {
public:
    // Below every magnitude: what a line without an element that is a
    // number holds.
    static constexpr double kNone = -1;

    JacobiPivot(int n, PivotTies ties, const JacobiPairs& m)
        : n_(n),
          last_(ties == PivotTies::LastInUpperRowScan),
          side_(last_ ? 0 : 1),
          m_(m),
          max_(static_cast<size_t>(n + 1), kNone),
          arg_(static_cast<size_t>(n + 1), 0)
    {
        due_.reserve(static_cast<size_t>(n + 1));
        new_p_.resize(static_cast<size_t>(n + 1));
        new_q_.resize(static_cast<size_t>(n + 1));
        for (int line = 2; line <= n; ++line) rescan(line);
    }

    // The largest magnitude (kNone when there is none) and its element:
    // first the largest of the lines' maxima, then the line by the rule of
    // ties.
    double largest(int& k, int& line) const
    {
        double best = kNone;
        for (int j = 2; j <= n_; ++j) {
            const double x = max_[static_cast<size_t>(j)];
            best = x > best ? x : best;
        }
        k = 0;
        line = 0;
        if (last_) {
            for (int j = 2; j <= n_; ++j) {
                const int r = arg_[static_cast<size_t>(j)];
                if (max_[static_cast<size_t>(j)] == best && r >= k) {
                    k = r;
                    line = j;
                }
            }
        } else if (best != kNone) {
            for (int j = 2; j <= n_ && !line; ++j)
                if (max_[static_cast<size_t>(j)] == best) {
                    k = arg_[static_cast<size_t>(j)];
                    line = j;
                }
        }
        return best;
    }

    // During a rotation on (p, q), p < q: line `line` (p < line < q) has
    // the new element p of value ap, or line `line` (line > q) the new
    // elements p and q of values ap and aq. The values are only noted, so
    // that the walk along the rows stays short.
    void changed(int line, double ap) { new_p_[static_cast<size_t>(line)] = ap; }
    void changed(int line, double ap, double aq)
    {
        new_p_[static_cast<size_t>(line)] = ap;
        new_q_[static_cast<size_t>(line)] = aq;
    }

    // After a rotation on (p, q), once every line after p has been passed
    // to changed: the maxima of those lines are brought up to date from the
    // new elements, a line whose maximum lay in element p or q (it may have
    // fallen) is scanned afresh, and so are lines p and q, which changed
    // whole.
    void rotated(int p, int q)
    {
        for (int line = p + 1; line <= n_; ++line) {
            if (line == q) continue;
            const size_t i = static_cast<size_t>(line);
            const int arg = arg_[i];
            if (arg == p || (line > q && arg == q)) due_.push_back(line);
            touch(p, line, std::fabs(new_p_[i]));
            if (line > q) touch(q, line, std::fabs(new_q_[i]));
        }
        for (int line : due_) rescan(line);
        due_.clear();
        rescan(q);
        rescan(p);
    }

private:
    // Element k of the line has the new magnitude x. Without branches:
    // whether it becomes the maximum cannot be foreseen.
    void touch(int k, int line, double x)
    {
        const size_t i = static_cast<size_t>(line);
        const double now = max_[i];
        const int arg = arg_[i];
        const bool take = (x > now) | ((x == now) & (last_ ? k >= arg : k < arg));
        max_[i] = take ? x : now;
        arg_[i] = take ? k : arg;
    }

    // The magnitude of element k of a line.
    double magnitude(int k, int line) const { return std::fabs(m_.column(line)[2 * (k - 1) + side_]); }

    // The largest magnitude of the line and, of the elements that have it,
    // the last (LastInUpperRowScan) or the first: first the largest (the
    // order of a maximum does not matter, and elements that are not numbers
    // never count), then the element.
    void rescan(int line)
    {
        const double best = line_maximum(m_.column(line) + side_, line - 1);
        int arg = 0;
        if (best != kNone) {
            if (last_) {
                for (int k = line - 1; k >= 1 && !arg; --k)
                    if (magnitude(k, line) == best) arg = k;
            } else {
                for (int k = 1; k < line && !arg; ++k)
                    if (magnitude(k, line) == best) arg = k;
            }
        }
        max_[static_cast<size_t>(line)] = best;
        arg_[static_cast<size_t>(line)] = arg;
    }

    // The largest |x[2 i]|, i = 0..count - 1, not below kNone; nans skipped.
    static double line_maximum(const double* x, int count)
    {
        int i = 0;
        double best = kNone;
#ifdef __SSE2__
        // _mm_max_pd(a, b) is a > b ? a : b, lane by lane.
        const __m128d sign = _mm_set1_pd(-0.0);
        __m128d m0 = _mm_set1_pd(kNone), m1 = m0;
        for (; i + 4 <= count; i += 4) {
            const __m128d a = _mm_loadu_pd(x + 2 * i), b = _mm_loadu_pd(x + 2 * i + 2);
            const __m128d c = _mm_loadu_pd(x + 2 * i + 4), d = _mm_loadu_pd(x + 2 * i + 6);
            m0 = _mm_max_pd(_mm_andnot_pd(sign, _mm_unpacklo_pd(a, b)), m0);
            m1 = _mm_max_pd(_mm_andnot_pd(sign, _mm_unpacklo_pd(c, d)), m1);
        }
        m0 = _mm_max_pd(m0, m1);
        const double lanes[2] = {_mm_cvtsd_f64(m0), _mm_cvtsd_f64(_mm_unpackhi_pd(m0, m0))};
        best = std::max(lanes[0], lanes[1]);
#endif
        for (; i < count; ++i) {
            const double v = std::fabs(x[2 * i]);
            if (v > best) best = v;
        }
        return best;
    }

    int n_;
    bool last_;
    int side_;
    const JacobiPairs& m_;
    std::vector<double> max_;
    std::vector<int> arg_;
    std::vector<double> new_p_, new_q_;  // the lines' new elements p and q
    std::vector<int> due_;               // lines to scan afresh after a rotation
};

}  // namespace kova
