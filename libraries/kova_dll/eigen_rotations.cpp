// Jacobi eigen-analysis of a symmetric matrix (comp): rotations on the
// largest off-diagonal element of the upper triangle, the eigenvalues in
// descending order and the eigenvectors scaled by the roots of the positive
// ones.
#include "jacobi_pairs.h"
#include "jacobi_pivot.h"
#include "jacobi_team.h"
#include "jacobi_vectors.h"
#include "kova_dll.h"
#include "matrix_index.h"
#include "routine_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace kova_dll {

namespace {

using kova::elem;

using kova::JacobiPairs;
using kova::JacobiVectors;

// The walk along rows p and q of a rotation on (p, q), p < q, for the
// indices r = from..to: for r < p, (a(r, p), a(p, r)) and (a(r, q),
// a(q, r)) in columns p and q; for p < r < q, (a(p, r), a(r, p)) in column
// r and (a(r, q), a(q, r)) in column q; for r > q, (a(p, r), a(r, p)) and
// (a(q, r), a(r, q)), both in column r. The new elements of the lines are
// noted in new_p and new_q. Two indices at a time where the processor has
// four lanes, each element by the same operations.
struct RowWalk {
    JacobiPairs& m;
    int p, q;
    double cs, sn;
    double* new_p;
    double* new_q;
    int from, to;

    void walk() const
    {
        // r < p: the pairs of columns p and q side by side.
        const int before = std::min(to, p - 1) - from + 1;
        if (before > 0) {
            const size_t at = 2 * static_cast<size_t>(from - 1);
            JacobiVectors::mix_many(m.column(p) + at, m.column(q) + at, 2 * static_cast<size_t>(before), cs, sn);
        }
        double* const cq = m.column(q);
        const size_t op = 2 * static_cast<size_t>(p - 1), oq = 2 * static_cast<size_t>(q - 1);
        int r = std::max(from, p + 1);
        const int last_between = std::min(to, q - 1);
        if (r <= last_between) {
            JacobiPairs::Columns column(m, r);
#ifdef KOVA_JACOBI_AVX2
            if (kova::jacobi_four_lanes()) r = between_two(column, cq, r, last_between);
#endif
            for (; r <= last_between; ++r) {
                double* u = column.take(p) + op;
                double* w = cq + 2 * (r - 1);
                std::swap(w[0], w[1]);
                JacobiVectors::mix(u, w, 2, cs, sn);
                std::swap(w[0], w[1]);
                new_p[r] = u[0];
            }
        }
        r = std::max(from, q + 1);
        if (r > to) return;
        JacobiPairs::Columns column(m, r);
#ifdef KOVA_JACOBI_AVX2
        if (kova::jacobi_four_lanes()) r = after_two(column, r, to);
#endif
        for (; r <= to; ++r) {
            double* const here = column.take(p, q);
            double* u = here + op;
            double* w = here + oq;
            JacobiVectors::mix(u, w, 2, cs, sn);
            new_p[r] = u[0];
            new_q[r] = w[0];
        }
    }

#ifdef KOVA_JACOBI_AVX2
    // r = first..last (p < r < q) two at a time; the first r left, column
    // at it. The state is copied into locals, so that the stores into the
    // matrix leave it in registers.
    KOVA_JACOBI_AVX2_TARGET int between_two(JacobiPairs::Columns& at, double* const cq, int first, int last) const
    {
        const __m256d c4 = _mm256_set1_pd(cs), s4 = _mm256_set1_pd(sn), ms4 = _mm256_set1_pd(-sn);
        const size_t op = 2 * static_cast<size_t>(p - 1);
        double* const notes = new_p;
        JacobiPairs::Columns column = at;
        int r = first;
        for (; r + 1 <= last; r += 2) {
            double* u0 = column.take(p) + op;
            double* u1 = column.take(p) + op;
            double* w = cq + 2 * (r - 1);
            const __m256d u = kova::jacobi_load_two(u0, u1);
            const __m256d x = _mm256_permute_pd(_mm256_loadu_pd(w), 0x5);
            const __m256d nu = _mm256_add_pd(_mm256_mul_pd(c4, u), _mm256_mul_pd(s4, x));
            const __m256d nx = _mm256_add_pd(_mm256_mul_pd(ms4, u), _mm256_mul_pd(c4, x));
            kova::jacobi_store_two(u0, u1, nu);
            _mm256_storeu_pd(w, _mm256_permute_pd(nx, 0x5));
            kova::jacobi_store_firsts(notes + r, nu);
        }
        at = column;
        return r;
    }

    // r = first..last (r > q) two at a time; the first r left, column at it.
    KOVA_JACOBI_AVX2_TARGET int after_two(JacobiPairs::Columns& at, int first, int last) const
    {
        const __m256d c4 = _mm256_set1_pd(cs), s4 = _mm256_set1_pd(sn), ms4 = _mm256_set1_pd(-sn);
        const size_t op = 2 * static_cast<size_t>(p - 1), oq = 2 * static_cast<size_t>(q - 1);
        double* const notes_p = new_p;
        double* const notes_q = new_q;
        JacobiPairs::Columns column = at;
        int r = first;
        for (; r + 1 <= last; r += 2) {
            double* c0 = column.take(p, q);
            double* c1 = column.take(p, q);
            const __m256d u = kova::jacobi_load_two(c0 + op, c1 + op), w = kova::jacobi_load_two(c0 + oq, c1 + oq);
            const __m256d nu = _mm256_add_pd(_mm256_mul_pd(c4, u), _mm256_mul_pd(s4, w));
            const __m256d nw = _mm256_add_pd(_mm256_mul_pd(ms4, u), _mm256_mul_pd(c4, w));
            kova::jacobi_store_two(c0 + op, c1 + op, nu);
            kova::jacobi_store_two(c0 + oq, c1 + oq, nw);
            kova::jacobi_store_firsts(notes_p + r, nu);
            kova::jacobi_store_firsts(notes_q + r, nw);
        }
        at = column;
        return r;
    }
#endif
};

// The rotations of comp: on (p, q), p < q, the columns p and q are mixed
// (a(r, p) <- cs a(r, p) + sn a(r, q), a(r, q) <- -sn a(r, p) +
// cs a(r, q), r = 1..n), and then the rows p and q in the same way. Each
// element takes the same operations in the same order as in the two passes
// over a matrix stored by columns.
struct CompRotations {
    struct Rotation {
        double cs, sn;
    };

    // From the pivot's pair (a(p, q), a(q, p)).
    bool form(double app, double aqq, const double pair[2], Rotation& r) const
    {
        double d = app - aqq;
        const double e = pair[0];
        const double sg = d < 0 ? -1.0 : 1.0;
        d = d + sg * std::sqrt(d * d + 4 * e * e);
        if (d == 0) return false;
        const double t = 2 * e / d;
        r.cs = 1 / std::sqrt(1 + t * t);
        r.sn = t * r.cs;
        return true;
    }

    void walk(JacobiPairs& m, int p, int q, const Rotation& r, int from, int to, double* new_p, double* new_q) const
    {
        RowWalk{m, p, q, r.cs, r.sn, new_p, new_q, from, to}.walk();
    }

    // The block of p and q: the column pass, then the row pass.
    void block(double& app, double& aqq, double pair[2], const Rotation& r) const
    {
        const double cs = r.cs, sn = r.sn;
        double& apq = pair[0];
        double& aqp = pair[1];
        double x = app, y = apq;
        app = cs * x + sn * y;
        apq = -sn * x + cs * y;
        x = aqp, y = aqq;
        aqp = cs * x + sn * y;
        aqq = -sn * x + cs * y;
        x = app, y = aqp;
        app = cs * x + sn * y;
        aqp = -sn * x + cs * y;
        x = apq, y = aqq;
        apq = cs * x + sn * y;
        aqq = -sn * x + cs * y;
    }

    void vectors(JacobiVectors& v, int p, int q, const Rotation& r) const { v.rotate(p, q, r.cs, r.sn); }
};

enum class Outcome { Settled, Unformed, Unsettled };

// The rotations on m until the stop rule is met; v (stride n) accumulates
// them.
Outcome rotate_until_settled(kova::JacobiPairs& m, int n, double* v, double scale)
{
    JacobiVectors vectors(v, n, n);
    kova::JacobiPivot pivot(n, kova::PivotTies::LastInUpperRowScan, m);
    const CompRotations method;
    kova::JacobiTeam<CompRotations> team(m, n, pivot, vectors, method);
    switch (team.run(1e-9, scale, kova::jacobi_rotation_bound(n), false)) {
    case kova::JacobiEnd::Settled:
        return Outcome::Settled;
    case kova::JacobiEnd::Unformed:
        return Outcome::Unformed;
    case kova::JacobiEnd::Unsettled:
        break;
    }
    return Outcome::Unsettled;
}

// The work of comp on a and v, both of stride n.
void rotate_and_sort(int n, double* a, double* v, double* lam, float* npos, int16_t* err)
{
    *err = 0;
    auto A = [&](int r, int c) -> double& { return a[elem(r, c, n)]; };
    auto V = [&](int r, int c) -> double& { return v[elem(r, c, n)]; };
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) V(r, c) = r == c ? 1.0 : 0.0;
    auto all_finite = [&] {
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r)
                if (!std::isfinite(A(r, c))) return false;
        return true;
    };
    // A nan or an infinity can never meet the stop rule.
    if (!all_finite()) {
        *err = 1;
        return;
    }

    if (n >= 2) {
        kova::JacobiPairs m(n);
        m.load(A);
        const Outcome outcome = rotate_until_settled(m, n, v, kova::jacobi_scale(n, A));
        m.store(A);
        // A nan is never a pivot: one that rotations of entries near the
        // double range made would be left standing.
        if (outcome != Outcome::Settled || !all_finite()) {
            *err = 1;
            return;
        }
    }

    int positives = 0;
    for (int j = 1; j <= n; ++j) {
        lam[j] = A(j, j);
        if (lam[j] > 0) ++positives;
    }
    *npos = static_cast<float>(positives);

    for (int j = 1; j <= n - 1; ++j) {
        int m = j;
        for (int k = j + 1; k <= n; ++k)
            if (lam[k] > lam[m]) m = k;
        if (m != j) {
            std::swap(lam[m], lam[j]);
            for (int r = 1; r <= n; ++r) std::swap(V(r, m), V(r, j));
        }
    }
    for (int j = 1; j <= positives; ++j) {
        const double scale = std::sqrt(lam[j]);
        for (int r = 1; r <= n; ++r) {
            V(r, j) = V(r, j) * scale;
            A(r, j) = V(r, j);
        }
    }
}

}  // namespace

// Eigenvalues and eigenvectors of the symmetric a by Jacobi rotations, each
// on the largest off-diagonal element of the upper triangle (the last one met
// in a row-by-row scan among equals), until that element is below 1e-9 times
// the matrix's scale (kova::jacobi_scale; 1 for a correlation matrix).
// lam receives the eigenvalues in descending order and v the eigenvectors in
// the same order, the vectors of positive eigenvalues scaled by
// sqrt(lam(j)) and also written into a. err = 1 when a holds an infinity or
// a nan, when a rotation cannot be formed, or when the rotations do not meet
// the stop rule within their bound; lam and npos are then left as they were.
//
// The rotations work on the matrix held as pairs of its elements
// (kova::JacobiPairs), so that rows and columns are walked alike, and the
// largest element is found from a running maximum of each column of the
// upper triangle (JacobiPivot), so each rotation costs a few passes over n
// elements instead of a scan of the whole triangle.
int32_t comp(int16_t n_, double* a, double* v, double* lam, float* npos, int16_t* err)
{
    rotate_and_sort(n_, a, v, lam, npos, err);
    return 1;
}

KOVA_EXPORT(comp)

}  // namespace kova_dll
