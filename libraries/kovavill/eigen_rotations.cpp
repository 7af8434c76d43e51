// Jacobi eigen-analysis of a symmetric matrix (shop): rotations on the
// largest element below the diagonal, the eigenvalues in descending order
// and unit eigenvectors.
#include "jacobi_pairs.h"
#include "jacobi_pivot.h"
#include "jacobi_team.h"
#include "jacobi_vectors.h"
#include "kovavill.h"
#include "matrix_index.h"
#include "routine_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace kovavill {

namespace {

using kova::elem;

using kova::JacobiPairs;

// Element t (t != p, q) of rows and columns q and p: x = a(t, q) and
// y = a(t, p) give a(t, q) = a(q, t) = c x - sn y and a(t, p) = a(p, t) =
// sn x + c y; xq and yp are the element pairs that hold them.
inline void rotate_element(double* xq, int iq, double* yp, int ip, double c, double sn)
{
    const double x = xq[iq], y = yp[ip];
    const double nq = c * x - sn * y, np = sn * x + c * y;
    xq[0] = nq;
    xq[1] = nq;
    yp[0] = np;
    yp[1] = np;
}

// The rotation on (p, q), p < q, of the elements t = from..to of the
// matrix held in m, each element by the same operations as on the matrix
// stored by columns; the new elements of the lines that changed are noted
// on the way in new_p and new_q. Two elements at a time where the
// processor has four lanes.
struct Rotation {
    JacobiPairs& m;
    int p, q;
    double c, sn;
    double* new_p;
    double* new_q;
    int from, to;

    void rotate() const
    {
        double* cp = m.column(p);
        double* cq = m.column(q);
        int t = from;
        const int last_before = std::min(to, p - 1);
#ifdef KOVA_JACOBI_AVX2
        if (kova::jacobi_four_lanes()) t = before_two(cp, cq, t, last_before);
#endif
        for (; t <= last_before; ++t) rotate_element(cq + 2 * (t - 1), 0, cp + 2 * (t - 1), 0, c, sn);
        t = std::max(from, p + 1);
        const int last_between = std::min(to, q - 1);
        if (t <= last_between) {
            JacobiPairs::Columns column(m, t);
#ifdef KOVA_JACOBI_AVX2
            if (kova::jacobi_four_lanes()) t = between_two(column, cq, t, last_between);
#endif
            for (; t <= last_between; ++t) {
                double* yp = column.take(p) + 2 * (p - 1);
                rotate_element(cq + 2 * (t - 1), 0, yp, 1, c, sn);
                new_p[t] = yp[1];
            }
        }
        t = std::max(from, q + 1);
        if (t > to) return;
        JacobiPairs::Columns column(m, t);
#ifdef KOVA_JACOBI_AVX2
        if (kova::jacobi_four_lanes()) t = after_two(column, t, to);
#endif
        for (; t <= to; ++t) {
            double* ct = column.take(p, q);
            rotate_element(ct + 2 * (q - 1), 1, ct + 2 * (p - 1), 1, c, sn);
            new_p[t] = ct[2 * (p - 1) + 1];
            new_q[t] = ct[2 * (q - 1) + 1];
        }
    }

#ifdef KOVA_JACOBI_AVX2
    // rotate_element on x and y, each holding its value twice in each of
    // two pairs, with c and sn in every lane: the new pairs of q and p.
    KOVA_JACOBI_AVX2_TARGET static void two(__m256d x, __m256d y, __m256d c4, __m256d s4, __m256d& nq, __m256d& np)
    {
        nq = _mm256_sub_pd(_mm256_mul_pd(c4, x), _mm256_mul_pd(s4, y));
        np = _mm256_add_pd(_mm256_mul_pd(s4, x), _mm256_mul_pd(c4, y));
    }

    // t = first..last (t < p) two at a time, the pairs side by side in
    // columns q and p; the first t left.
    KOVA_JACOBI_AVX2_TARGET int before_two(double* cp, double* cq, int first, int last) const
    {
        const __m256d c4 = _mm256_set1_pd(c), s4 = _mm256_set1_pd(sn);
        int t = first;
        for (; t + 1 <= last; t += 2) {
            double* xq = cq + 2 * (t - 1);
            double* yp = cp + 2 * (t - 1);
            __m256d nq, np;
            two(_mm256_movedup_pd(_mm256_loadu_pd(xq)), _mm256_movedup_pd(_mm256_loadu_pd(yp)), c4, s4, nq, np);
            _mm256_storeu_pd(xq, nq);
            _mm256_storeu_pd(yp, np);
        }
        return t;
    }

    // t = first..last (p < t < q) two at a time; the first t left, column
    // at it. The state is copied into locals, so that the stores into the
    // matrix leave it in registers.
    KOVA_JACOBI_AVX2_TARGET int between_two(JacobiPairs::Columns& at, double* const cq, int first, int last) const
    {
        const __m256d c4 = _mm256_set1_pd(c), s4 = _mm256_set1_pd(sn);
        const size_t op = 2 * static_cast<size_t>(p - 1);
        const int ip = p;
        double* const notes = new_p;
        JacobiPairs::Columns column = at;
        int t = first;
        for (; t + 1 <= last; t += 2) {
            double* y0 = column.take(ip) + op;
            double* y1 = column.take(ip) + op;
            double* xq = cq + 2 * (t - 1);
            __m256d nq, np;
            two(_mm256_movedup_pd(_mm256_loadu_pd(xq)), _mm256_permute_pd(kova::jacobi_load_two(y0, y1), 0xF), c4, s4,
                nq, np);
            _mm256_storeu_pd(xq, nq);
            kova::jacobi_store_two(y0, y1, np);
            kova::jacobi_store_firsts(notes + t, np);
        }
        at = column;
        return t;
    }

    // t = first..last (t > q) two at a time; the first t left, column at it.
    KOVA_JACOBI_AVX2_TARGET int after_two(JacobiPairs::Columns& at, int first, int last) const
    {
        const __m256d c4 = _mm256_set1_pd(c), s4 = _mm256_set1_pd(sn);
        const size_t op = 2 * static_cast<size_t>(p - 1), oq = 2 * static_cast<size_t>(q - 1);
        const int ip = p, iq = q;
        double* const notes_p = new_p;
        double* const notes_q = new_q;
        JacobiPairs::Columns column = at;
        int t = first;
        for (; t + 1 <= last; t += 2) {
            double* c0 = column.take(ip, iq);
            double* c1 = column.take(ip, iq);
            __m256d nq, np;
            two(_mm256_permute_pd(kova::jacobi_load_two(c0 + oq, c1 + oq), 0xF),
                _mm256_permute_pd(kova::jacobi_load_two(c0 + op, c1 + op), 0xF), c4, s4, nq, np);
            kova::jacobi_store_two(c0 + oq, c1 + oq, nq);
            kova::jacobi_store_two(c0 + op, c1 + op, np);
            kova::jacobi_store_firsts(notes_p + t, np);
            kova::jacobi_store_firsts(notes_q + t, nq);
        }
        at = column;
        return t;
    }
#endif
};

// The rotations of shop on the pivot pair (a(p, q), a(q, p)).
struct ShopRotations {
    struct Rotation {
        double c, sn;
        double d, r, s0, e;
    };

    // Entries so large that the square overflows (or an infinity) give no
    // rotation; continuing would write meaningless values.
    bool form(double aa, double bb, const double pair[2], Rotation& t) const
    {
        t.e = pair[1];
        t.d = (bb - aa) / 2;
        t.r = std::sqrt(t.d * t.d + t.e * t.e);
        if (!std::isfinite(t.r)) return false;
        t.s0 = t.d > 0 ? -t.e / t.r : t.d < 0 ? t.e / t.r : -1.0;
        t.c = std::sqrt((1 + std::fabs(t.d) / t.r) / 2);
        t.sn = t.s0 / (2 * t.c);
        return true;
    }

    void walk(JacobiPairs& m, int p, int q, const Rotation& t, int from, int to, double* new_p, double* new_q) const
    {
        kovavill::Rotation{m, p, q, t.c, t.sn, new_p, new_q, from, to}.rotate();
    }

    void block(double& app, double& aqq, double pair[2], const Rotation& t) const
    {
        const double g = (app + aqq) / 2;
        const double f = (std::fabs(t.d) / t.r) * t.d - t.s0 * t.e;
        aqq = g + f;
        app = g - f;
        pair[0] = 0;
        pair[1] = 0;
    }

    // vq <- c vq - sn vp, vp <- sn vq + c vp: the same operations.
    void vectors(kova::JacobiVectors& v, int p, int q, const Rotation& t) const { v.rotate(q, p, t.c, -t.sn); }
};

}  // namespace

// Eigenvalues (ev, descending) and unit eigenvectors (columns of V) of the
// symmetric n x n A (stride n + 1, destroyed) by Jacobi rotations, each on
// the largest element below the diagonal (the first met scanning rows 2..n
// and within a row columns 1..q - 1), until that element is below 1e-15
// times the matrix's scale (kova::jacobi_scale; 1 for a correlation matrix).
// err = 1 when the rotations have not met that rule within their bound, when
// a rotation cannot be formed (entries whose squares overflow), or when A
// held a nan or an infinity; ev and V then hold the sorted state of the last
// rotation.
//
// The rotations work on the matrix held as pairs of its elements
// (kova::JacobiPairs), so that rows and columns are walked alike, and the
// largest element is found from the running maximum of each row of the
// lower triangle (JacobiPivot), so a rotation costs a few passes over n
// elements instead of a scan of the triangle.
int32_t shop(int16_t n_, double* ev, double* A, double* V, int16_t* err)
{
    const int n = n_;
    const int s = n + 1;
    *err = 0;
    auto a = [&](int r, int c) -> double& { return A[elem(r, c, s)]; };
    auto v = [&](int r, int c) -> double& { return V[elem(r, c, s)]; };
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) v(r, c) = r == c ? 1.0 : 0.0;

    if (n > 1) {
        kova::JacobiPairs m(n);
        m.load(a);
        kova::JacobiVectors vectors(V, n, s);
        kova::JacobiPivot pivot(n, kova::PivotTies::FirstInLowerRowScan, m);
        const ShopRotations method;
        kova::JacobiTeam<ShopRotations> team(m, n, pivot, vectors, method);
        const bool settled =
            team.run(1e-15, kova::jacobi_scale(n, a), kova::jacobi_rotation_bound(n), true) == kova::JacobiEnd::Settled;
        m.store(a);
        vectors.apply();
        if (!settled) *err = 1;
    }

    // A nan is never taken as a pivot, so one in A is left standing while
    // the rest rotates: the eigenvalues then mean nothing.
    for (int c = 1; c <= n; ++c)
        for (int r = c; r <= n; ++r)
            if (!std::isfinite(a(r, c))) *err = 1;
    for (int j = 1; j <= n; ++j) ev[j] = a(j, j);
    for (int j = 1; j <= n - 1; ++j) {
        int m = j;
        for (int k = j + 1; k <= n; ++k)
            if (ev[k] > ev[m]) m = k;
        if (m != j) {
            std::swap(ev[j], ev[m]);
            for (int t = 1; t <= n; ++t) std::swap(v(t, j), v(t, m));
        }
    }
    return 1;
}

KOVA_EXPORT(shop)

}  // namespace kovavill
