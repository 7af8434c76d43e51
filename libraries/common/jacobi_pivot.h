// The pivot of the Jacobi eigen-analyses: the largest off-diagonal element of
// a symmetric n x n matrix held as kova::JacobiPairs. Each line (a column of
// the upper triangle or a row of the lower one: the elements (k, line) or
// (line, k), k < line) keeps its running maximum, brought up to date after
// each rotation, so that finding the pivot costs a pass over n maxima
// instead of a scan of the triangle; the pivot is the one that the scan
// would choose. Elements that are not numbers are never chosen.
#pragma once

#include "jacobi_lanes.h"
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
        new_p_.resize(static_cast<size_t>(n + 1));
        new_q_.resize(static_cast<size_t>(n + 1));
        for (int line = 2; line <= n; ++line) rescan(line);
    }

    // The largest magnitude over lines from..to (kNone when there is none)
    // and its element: first the largest of the lines' maxima, then the
    // line by the rule of ties. Both passes run two lanes at a time with
    // independent partial maxima, so that no pass waits on a chain of
    // comparisons.
    double largest(int from, int to, int& k, int& line) const
    {
        const double* x = max_.data();
        from = std::max(from, 2);
        const double best = largest_of(x, from, to);
        k = 0;
        line = 0;
        if (last_) {
            for (int j = next_equal(x, best, from, to); j <= to; j = next_equal(x, best, j + 1, to)) {
                const int r = static_cast<int>(arg_[static_cast<size_t>(j)]);
                if (r >= k) {
                    k = r;
                    line = j;
                }
            }
        } else if (best != kNone) {
            line = next_equal(x, best, from, to);
            k = static_cast<int>(arg_[static_cast<size_t>(line)]);
        }
        return best;
    }

    // Whether the element (k, line) of magnitude x wins over (bk, bline) of
    // magnitude b by the rule of ties.
    bool wins(double x, int k, int line, double b, int bk, int bline) const
    {
        if (x != b) return x > b;
        if (last_) return k != bk ? k > bk : line > bline;
        return line != bline ? line < bline : k < bk;
    }

    // During a rotation on (p, q), p < q, the walk along the rows notes
    // here, by line, the new element p of lines p < line < q and the new
    // elements p and q of lines line > q, so that the walk stays short;
    // rotated then takes them.
    double* new_p() { return new_p_.data(); }
    double* new_q() { return new_q_.data(); }

    // After a rotation on (p, q), once the new elements of the lines
    // from..to after p have been noted: the maxima of those lines (but p
    // and q) are brought up to date from the new elements, and a line whose
    // maximum lay in element p or q and did not rise (it may have fallen)
    // is scanned afresh (due holds them on the way).
    void touched(int p, int q, int from, int to, std::vector<int>& due)
    {
        touch_lines(std::max(from, p + 1), std::min(to, q - 1), p, 0, due);
        touch_lines(std::max(from, q + 1), to, p, q, due);
        for (int line : due) rescan(line);
        due.clear();
    }

    // The largest magnitude among elements from..to of the line, and of the
    // elements that have it, the last (LastInUpperRowScan) or the first, in
    // arg (0 and kNone when there is none).
    double part_of_line(int line, int from, int to, int& arg) const
    {
        to = std::min(to, line - 1);
        arg = 0;
        if (from > to) return kNone;
        const double* x = m_.column(line) + side_ + 2 * (from - 1);
        const int count = to - from + 1;
        const double best = line_maximum(x, count);
        if (best != kNone) arg = from + (last_ ? last_equal(x, count, best) : first_equal(x, count, best));
        return best;
    }

    // The line's maximum and its element, as found in its parts.
    void set(int line, double best, int arg)
    {
        max_[static_cast<size_t>(line)] = best;
        arg_[static_cast<size_t>(line)] = arg;
    }

    // Whether the element k of a line wins over the element bk (of the same
    // line) by the rule of ties, at magnitudes x and b.
    bool wins_in_line(double x, int k, double b, int bk) const
    {
        if (x != b) return x > b;
        return last_ ? k > bk : k < bk;
    }

private:
    // The largest of x[from..to] (kNone for an empty range); the values are
    // never nans.
    static double largest_of(const double* x, int from, int to)
    {
        int i = from;
        double best = kNone;
#ifdef KOVA_JACOBI_AVX512
        if (jacobi_eight_lanes()) best = largest_of_eight(x, i, to);
#endif
#ifdef __SSE2__
        __m128d m0 = _mm_set1_pd(kNone), m1 = m0, m2 = m0, m3 = m0;
        for (; i + 8 <= to + 1; i += 8) {
            m0 = _mm_max_pd(_mm_loadu_pd(x + i), m0);
            m1 = _mm_max_pd(_mm_loadu_pd(x + i + 2), m1);
            m2 = _mm_max_pd(_mm_loadu_pd(x + i + 4), m2);
            m3 = _mm_max_pd(_mm_loadu_pd(x + i + 6), m3);
        }
        m0 = _mm_max_pd(_mm_max_pd(m0, m1), _mm_max_pd(m2, m3));
        best = std::max(best, std::max(_mm_cvtsd_f64(m0), _mm_cvtsd_f64(_mm_unpackhi_pd(m0, m0))));
#endif
        for (; i <= to; ++i) best = std::max(best, x[i]);
        return best;
    }

    // The first j in from..to with x[j] == value, or to + 1.
    static int next_equal(const double* x, double value, int from, int to)
    {
        int i = from;
#ifdef KOVA_JACOBI_AVX512
        if (jacobi_eight_lanes()) i = next_equal_eight(x, value, i, to);
#endif
#ifdef __SSE2__
        const __m128d v = _mm_set1_pd(value);
        for (; i + 4 <= to + 1; i += 4) {
            const __m128d e = _mm_or_pd(_mm_cmpeq_pd(_mm_loadu_pd(x + i), v), _mm_cmpeq_pd(_mm_loadu_pd(x + i + 2), v));
            if (_mm_movemask_pd(e)) break;
        }
#endif
        for (; i <= to; ++i)
            if (x[i] == value) return i;
        return to + 1;
    }

    // Lines from..to have the new element p (noted in new_p_) and, when q
    // is not 0, the new element q (in new_q_): every line takes the new
    // magnitudes, p first, as candidates for its maximum. A line whose
    // maximum lay in one of them (element 0, no maximum, is never one of
    // them) is due for a fresh scan unless a new magnitude rose above that
    // maximum: every other element is then below the new one, which the
    // comparisons (ties between p and q included) have made the maximum.
    // Eight or four lines at a time where the processor has the lanes; the
    // rest take the same steps one by one.
    void touch_lines(int from, int to, int p, int q, std::vector<int>& due)
    {
        int line = from;
#ifdef KOVA_JACOBI_AVX512
        if (jacobi_eight_lanes()) line = touch_eight(line, to, p, q, due);
#endif
#ifdef KOVA_JACOBI_AVX2
        if (jacobi_four_lanes()) line = touch_four(line, to, p, q, due);
#endif
        for (; line <= to; ++line) {
            const size_t i = static_cast<size_t>(line);
            const double arg = arg_[i], before = max_[i];
            touch(p, line, std::fabs(new_p_[i]));
            if (q) touch(q, line, std::fabs(new_q_[i]));
            if ((arg == p || (q && arg == q)) && max_[i] == before) due.push_back(line);
        }
    }

    // Lines due for a fresh scan from the bits of a lane mask, line first.
    static void note_due(int line, int bits, std::vector<int>& due)
    {
        for (; bits; bits >>= 1, ++line)
            if (bits & 1) due.push_back(line);
    }

#ifdef KOVA_JACOBI_AVX512
    // touch_lines for lines line.. eight at a time; the first line left.
    KOVA_JACOBI_AVX512_TARGET int touch_eight(int line, int to, int p, int q, std::vector<int>& due)
    {
        const __m512d kp = _mm512_set1_pd(p), kq = _mm512_set1_pd(q), other = _mm512_set1_pd(q ? q : -1);
        double* const maxima = max_.data();
        double* const args = arg_.data();
        const double* const news_p = new_p_.data();
        const double* const news_q = new_q_.data();
        for (; line + 8 <= to + 1; line += 8) {
            const size_t i = static_cast<size_t>(line);
            const __m512d before = _mm512_loadu_pd(maxima + i);
            __m512d now = before, arg = _mm512_loadu_pd(args + i);
            const __mmask8 held =
                _mm512_cmp_pd_mask(arg, kp, _CMP_EQ_OQ) | _mm512_cmp_pd_mask(arg, other, _CMP_EQ_OQ);
            take_eight(now, arg, kp, _mm512_abs_pd(_mm512_loadu_pd(news_p + i)));
            if (q) take_eight(now, arg, kq, _mm512_abs_pd(_mm512_loadu_pd(news_q + i)));
            _mm512_storeu_pd(maxima + i, now);
            _mm512_storeu_pd(args + i, arg);
            // Rare: a line whose maximum fell.
            if (const int fell = held & _mm512_cmp_pd_mask(now, before, _CMP_EQ_OQ)) note_due(line, fell, due);
        }
        return line;
    }

    // touch in eight lanes: element k of the lines takes the magnitudes x.
    KOVA_JACOBI_AVX512_TARGET void take_eight(__m512d& now, __m512d& arg, __m512d k, __m512d x) const
    {
        const __mmask8 wins_tie =
            last_ ? _mm512_cmp_pd_mask(k, arg, _CMP_GE_OQ) : _mm512_cmp_pd_mask(k, arg, _CMP_LT_OQ);
        const __mmask8 t = _mm512_cmp_pd_mask(x, now, _CMP_GT_OQ) | (_mm512_cmp_pd_mask(x, now, _CMP_EQ_OQ) & wins_tie);
        now = _mm512_mask_blend_pd(t, now, x);
        arg = _mm512_mask_blend_pd(t, arg, k);
    }
#endif

#ifdef KOVA_JACOBI_AVX2
    // touch_lines for lines line.. four at a time; the first line left.
    KOVA_JACOBI_AVX2_TARGET int touch_four(int line, int to, int p, int q, std::vector<int>& due)
    {
        const __m256d sign = _mm256_set1_pd(-0.0);
        const __m256d kp = _mm256_set1_pd(p), kq = _mm256_set1_pd(q), other = _mm256_set1_pd(q ? q : -1);
        double* const maxima = max_.data();
        double* const args = arg_.data();
        const double* const news_p = new_p_.data();
        const double* const news_q = new_q_.data();
        for (; line + 4 <= to + 1; line += 4) {
            const size_t i = static_cast<size_t>(line);
            const __m256d before = _mm256_loadu_pd(maxima + i);
            __m256d now = before, arg = _mm256_loadu_pd(args + i);
            const __m256d held =
                _mm256_or_pd(_mm256_cmp_pd(arg, kp, _CMP_EQ_OQ), _mm256_cmp_pd(arg, other, _CMP_EQ_OQ));
            take_four(now, arg, kp, _mm256_andnot_pd(sign, _mm256_loadu_pd(news_p + i)));
            if (q) take_four(now, arg, kq, _mm256_andnot_pd(sign, _mm256_loadu_pd(news_q + i)));
            _mm256_storeu_pd(maxima + i, now);
            _mm256_storeu_pd(args + i, arg);
            // Rare: a line whose maximum fell.
            if (const int fell = _mm256_movemask_pd(_mm256_and_pd(held, _mm256_cmp_pd(now, before, _CMP_EQ_OQ))))
                note_due(line, fell, due);
        }
        return line;
    }

    // touch in four lanes: element k of the lines takes the magnitudes x.
    KOVA_JACOBI_AVX2_TARGET void take_four(__m256d& now, __m256d& arg, __m256d k, __m256d x) const
    {
        const __m256d wins_tie = last_ ? _mm256_cmp_pd(k, arg, _CMP_GE_OQ) : _mm256_cmp_pd(k, arg, _CMP_LT_OQ);
        const __m256d t = _mm256_or_pd(_mm256_cmp_pd(x, now, _CMP_GT_OQ),
                                       _mm256_and_pd(_mm256_cmp_pd(x, now, _CMP_EQ_OQ), wins_tie));
        now = _mm256_blendv_pd(now, x, t);
        arg = _mm256_blendv_pd(arg, k, t);
    }
#endif

    // Element k of the line has the new magnitude x. Without branches:
    // whether it becomes the maximum cannot be foreseen.
    void touch(int k, int line, double x)
    {
        const size_t i = static_cast<size_t>(line);
        const double now = max_[i];
        const double arg = arg_[i];
        const bool take = (x > now) | ((x == now) & (last_ ? k >= arg : k < arg));
        max_[i] = take ? x : now;
        arg_[i] = take ? k : arg;
    }

    // The largest magnitude of the line and, of the elements that have it,
    // the last (LastInUpperRowScan) or the first: first the largest (the
    // order of a maximum does not matter, and elements that are not numbers
    // never count), then the element, searched from the end that the rule
    // of ties favours.
    void rescan(int line)
    {
        const double* x = m_.column(line) + side_;
        const double best = line_maximum(x, line - 1);
        int arg = 0;
        if (best != kNone) arg = 1 + (last_ ? last_equal(x, line - 1, best) : first_equal(x, line - 1, best));
        max_[static_cast<size_t>(line)] = best;
        arg_[static_cast<size_t>(line)] = arg;
    }

#ifdef KOVA_JACOBI_AVX512
    // The first elements of the eight pairs in a and b (the unpacking
    // written with a full mask over a, which some compilers otherwise
    // warn of as unset).
    KOVA_JACOBI_AVX512_TARGET static __m512d evens(__m512d a, __m512d b)
    {
        return _mm512_mask_unpacklo_pd(a, static_cast<__mmask8>(0xFF), a, b);
    }

    // a > b ? a : b lane by lane (b where either is a nan), written with a
    // full mask for the same reason.
    KOVA_JACOBI_AVX512_TARGET static __m512d max8(__m512d a, __m512d b)
    {
        return _mm512_mask_max_pd(a, static_cast<__mmask8>(0xFF), a, b);
    }

    // largest_of from i, 32 at a time; i left at the first not taken.
    KOVA_JACOBI_AVX512_TARGET static double largest_of_eight(const double* x, int& i, int to)
    {
        __m512d m0 = _mm512_set1_pd(kNone), m1 = m0, m2 = m0, m3 = m0;
        for (; i + 32 <= to + 1; i += 32) {
            m0 = max8(_mm512_loadu_pd(x + i), m0);
            m1 = max8(_mm512_loadu_pd(x + i + 8), m1);
            m2 = max8(_mm512_loadu_pd(x + i + 16), m2);
            m3 = max8(_mm512_loadu_pd(x + i + 24), m3);
        }
        double lanes[8];
        _mm512_storeu_pd(lanes, max8(max8(m0, m1), max8(m2, m3)));
        return *std::max_element(lanes, lanes + 8);
    }

    // next_equal from i, 16 at a time: the first i of a stretch of 16 that
    // holds the value, or the first not looked at.
    KOVA_JACOBI_AVX512_TARGET static int next_equal_eight(const double* x, double value, int i, int to)
    {
        const __m512d v = _mm512_set1_pd(value);
        for (; i + 16 <= to + 1; i += 16)
            if (_mm512_cmp_pd_mask(_mm512_loadu_pd(x + i), v, _CMP_EQ_OQ) |
                _mm512_cmp_pd_mask(_mm512_loadu_pd(x + i + 8), v, _CMP_EQ_OQ))
                break;
        return i;
    }

    // Whether |x[2 i]| == value for one of i = 0..7, read as the pairs of
    // x[0..15].
    KOVA_JACOBI_AVX512_TARGET static bool any_equal8(const double* x, __m512d value)
    {
        const __m512d e = _mm512_abs_pd(evens(_mm512_loadu_pd(x), _mm512_loadu_pd(x + 8)));
        return _mm512_cmp_pd_mask(e, value, _CMP_EQ_OQ) != 0;
    }

    // The first i from 0 in steps of eight whose eight elements i..i + 7
    // (all below count) may hold the value: the rest of the search starts
    // there.
    KOVA_JACOBI_AVX512_TARGET static int first_equal_eight(const double* x, int count, double value)
    {
        const __m512d v = _mm512_set1_pd(value);
        int i = 0;
        while (i + 8 <= count && !any_equal8(x + 2 * i, v)) i += 8;
        return i;
    }

    // The end (from count, in steps of eight) of the last eight elements
    // that may hold the value.
    KOVA_JACOBI_AVX512_TARGET static int last_equal_eight(const double* x, int count, double value)
    {
        const __m512d v = _mm512_set1_pd(value);
        int i = count;
        while (i >= 8 && !any_equal8(x + 2 * (i - 8), v)) i -= 8;
        return i;
    }

    // line_maximum eight lanes at a time from i; i left at the first
    // element not yet taken.
    KOVA_JACOBI_AVX512_TARGET static double line_maximum_eight(const double* x, int count, int& i)
    {
        __m512d m0 = _mm512_set1_pd(kNone), m1 = m0;
        for (; i + 16 <= count; i += 16) {
            const double* y = x + 2 * i;
            const __m512d a = _mm512_loadu_pd(y), b = _mm512_loadu_pd(y + 8);
            const __m512d c = _mm512_loadu_pd(y + 16), d = _mm512_loadu_pd(y + 24);
            m0 = max8(_mm512_abs_pd(evens(a, b)), m0);
            m1 = max8(_mm512_abs_pd(evens(c, d)), m1);
        }
        double lanes[8];
        _mm512_storeu_pd(lanes, max8(m0, m1));
        return *std::max_element(lanes, lanes + 8);
    }
#endif

#ifdef __SSE2__
    // Whether |x[2 i]| == value for one of i = 0..3, read as the pairs of
    // x[0..7].
    static bool any_equal4(const double* x, __m128d value)
    {
        const __m128d sign = _mm_set1_pd(-0.0);
        const __m128d a = _mm_loadu_pd(x), b = _mm_loadu_pd(x + 2);
        const __m128d c = _mm_loadu_pd(x + 4), d = _mm_loadu_pd(x + 6);
        const __m128d e = _mm_or_pd(_mm_cmpeq_pd(_mm_andnot_pd(sign, _mm_unpacklo_pd(a, b)), value),
                                    _mm_cmpeq_pd(_mm_andnot_pd(sign, _mm_unpacklo_pd(c, d)), value));
        return _mm_movemask_pd(e) != 0;
    }
#endif

    // The first i (from 0) with |x[2 i]| == value, i < count; one is there.
    static int first_equal(const double* x, int count, double value)
    {
        int i = 0;
#ifdef KOVA_JACOBI_AVX512
        if (jacobi_eight_lanes()) i = first_equal_eight(x, count, value);
#endif
#ifdef __SSE2__
        const __m128d v = _mm_set1_pd(value);
        while (i + 4 <= count && !any_equal4(x + 2 * i, v)) i += 4;
#endif
        while (std::fabs(x[2 * i]) != value) ++i;
        return i;
    }

    // The last i with |x[2 i]| == value, i < count; one is there.
    static int last_equal(const double* x, int count, double value)
    {
        int i = count;
#ifdef KOVA_JACOBI_AVX512
        if (jacobi_eight_lanes()) i = last_equal_eight(x, count, value);
#endif
#ifdef __SSE2__
        const __m128d v = _mm_set1_pd(value);
        while (i >= 4 && !any_equal4(x + 2 * (i - 4), v)) i -= 4;
#endif
        do --i;
        while (std::fabs(x[2 * i]) != value);
        return i;
    }

    // The largest |x[2 i]|, i = 0..count - 1, not below kNone; nans skipped.
    static double line_maximum(const double* x, int count)
    {
        int i = 0;
        double best = kNone;
#ifdef KOVA_JACOBI_AVX512
        if (jacobi_eight_lanes()) best = line_maximum_eight(x, count, i);
#endif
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
        best = std::max(best, std::max(lanes[0], lanes[1]));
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
    std::vector<double> arg_;  // the elements of the maxima, as doubles to share their lanes
    std::vector<double> new_p_, new_q_;  // the lines' new elements p and q
};

}  // namespace kova
