// Steps of quantification theory III around the eigen-analysis: dummy coding
// of categorical items, the margins of the response table with its empty rows
// and columns removed, the symmetric matrix over the categories or over the
// samples, the removal of the trivial solution with the scaling of the
// eigenvectors, and the category and sample scores from either side.
//
// The response table T is 16-bit, r rows (samples) by c columns (categories),
// stride r + 1; an entry other than 0 is a response. Matrices and scores are
// doubles stored by columns from index 1.
#include "kovatevi.h"
#include "matrix_index.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace kovatevi {

namespace {

using kova::elem;

// The category table of suu1 holds 16 categories (indexes 0 to 15) per item.
constexpr int kCategorySlots = 16;

// The symmetric matrix of one side of the table: for every line (row or
// column of T) the pairs of its entries that respond gain 1 / its total;
// then M(j, h) is divided by sqrt(tot(j) tot(h)) and mirrored. `lines` is the
// count of lines, `order` that of M; resp(line, j) tells whether the line
// responds at j.
template <typename Responds>
void side_matrix(int lines, int order, const int16_t* line_total, const int16_t* total, double* M, Responds resp)
{
    const int s = order + 1;
    std::vector<int> hits;
    hits.reserve(static_cast<size_t>(order > 0 ? order : 0));
    for (int i = 1; i <= lines; ++i) {
        hits.clear();
        for (int j = 1; j <= order; ++j)
            if (resp(i, j)) hits.push_back(j);
        const double w = 1.0 / line_total[i];
        for (size_t a = 0; a < hits.size(); ++a)
            for (size_t b = a; b < hits.size(); ++b) M[elem(hits[a], hits[b], s)] += w;
    }
    for (int h = 1; h <= order; ++h)
        for (int j = 1; j <= h; ++j) {
            const double v = M[elem(j, h, s)] / std::sqrt(static_cast<double>(total[j]) * total[h]);
            M[elem(j, h, s)] = v;
            M[elem(h, j, s)] = v;
        }
}

// Scores of one side from the eigenvectors V of its matrix (order `own`,
// stride own + 1), own(i, j) = V(i, j) / sqrt(own_total(i)), and of the other
// side (`other` lines, stride other + 1) by the transition formula
// other(i, j) = (the sum over responses T of T own(., j)) / (sqrt(ev(j))
// other_total(i)), for the q solutions. weight(i, h) gives the table entry of
// line i of the other side at position h of this side.
template <typename Entry>
void side_scores(int own, int other, int q, const int16_t* own_total, const int16_t* other_total, double* ev,
                 double* V, double* own_scores, double* other_scores, Entry weight)
{
    for (int j = 1; j <= q; ++j)
        for (int i = 1; i <= own; ++i)
            own_scores[elem(i, j, own + 1)] = V[elem(i, j, own + 1)] / std::sqrt(static_cast<double>(own_total[i]));
    for (int j = 1; j <= q; ++j) {
        const double root = std::sqrt(ev[j]);
        for (int i = 1; i <= other; ++i) {
            double sum = 0;
            for (int h = 1; h <= own; ++h) {
                const int16_t t = weight(i, h);
                if (t != 0) sum += t * own_scores[elem(h, j, own + 1)];
            }
            other_scores[elem(i, j, other + 1)] = sum / (root * other_total[i]);
        }
    }
}

}  // namespace

// Dummy coding of k items of the n x k data X (singles, stride n + 1): for
// each item i and each category index h = start to ncat(i), the next column
// of D (stride n + 1) holds 1 where X(s, i) equals category h of item i
// exactly and 0 elsewhere; m = the number of columns made. The categories
// are cats(h, i) at h + 16 (i - 1), h = 0 to 15; indexes outside 0 to 15
// name no category and make no column.
int32_t suu1(int16_t n_, int16_t k_, int16_t start, float* X, float* cats, int16_t* ncat, int16_t* D, int16_t* m)
{
    const int n = n_, k = k_;
    int columns = 0;
    for (int i = 1; i <= k; ++i) {
        const int first = start < 0 ? 0 : start;
        const int last = ncat[i] > kCategorySlots - 1 ? kCategorySlots - 1 : ncat[i];
        for (int h = first; h <= last; ++h) {
            ++columns;
            const float category = cats[static_cast<size_t>(h + kCategorySlots * (i - 1))];
            for (int s = 1; s <= n; ++s)
                D[elem(s, columns, n + 1)] = X[elem(s, i, n + 1)] == category ? 1 : 0;
        }
    }
    *m = static_cast<int16_t>(columns);
    return 1;
}

KOVA_EXPORT(suu1)

// Margins of T (rs and cs accumulated: the counts of non-zero entries of each
// row and column), then the rows with rs = 0 removed (later rows move up with
// their rs) and the columns with cs = 0 removed (later columns move left with
// their cs); r2 and c2 = the rows and columns kept. The stride stays r + 1.
int32_t suu0(int16_t r_, int16_t c_, int16_t* T, int16_t* rs, int16_t* cs, int16_t* r2, int16_t* c2)
{
    const int r = r_, c = c_;
    const int s = r + 1;
    for (int j = 1; j <= c; ++j)
        for (int i = 1; i <= r; ++i)
            if (T[elem(i, j, s)] != 0) {
                ++rs[i];
                ++cs[j];
            }
    int rows = 0;
    for (int i = 1; i <= r; ++i) {
        if (rs[i] == 0) continue;
        ++rows;
        if (rows != i) {
            for (int j = 1; j <= c; ++j) T[elem(rows, j, s)] = T[elem(i, j, s)];
            rs[rows] = rs[i];
        }
    }
    int cols = 0;
    for (int j = 1; j <= c; ++j) {
        if (cs[j] == 0) continue;
        ++cols;
        if (cols != j) {
            for (int i = 1; i <= rows; ++i) T[elem(i, cols, s)] = T[elem(i, j, s)];
            cs[cols] = cs[j];
        }
    }
    *r2 = static_cast<int16_t>(rows);
    *c2 = static_cast<int16_t>(cols);
    return 1;
}

KOVA_EXPORT(suu0)

// The category-side matrix (c x c, stride c + 1, accumulated): M(j, h) =
// (the sum over rows i responding at j and h of 1 / rs(i)) /
// sqrt(cs(j) cs(h)). Its largest eigenvalue, 1, is the trivial solution.
int32_t suu5(int16_t r_, int16_t c_, int16_t* T, int16_t* rs, int16_t* cs, double* M)
{
    const int r = r_, c = c_;
    side_matrix(r, c, rs, cs, M, [&](int i, int j) { return T[elem(i, j, r + 1)] != 0; });
    return 1;
}

KOVA_EXPORT(suu5)

// The sample-side matrix (r x r, stride r + 1, accumulated): M(j, h) = (the
// sum over columns i in which rows j and h respond of 1 / cs(i)) /
// sqrt(rs(j) rs(h)).
int32_t suu7(int16_t r_, int16_t c_, int16_t* T, int16_t* rs, int16_t* cs, double* M)
{
    const int r = r_, c = c_;
    side_matrix(c, r, cs, rs, M, [&](int i, int j) { return T[elem(j, i, r + 1)] != 0; });
    return 1;
}

KOVA_EXPORT(suu7)

// Drops the trivial solution: with the eigenvalues ev(1..k) descending and
// their vectors in the columns of V (k x k, stride k + 1), ev(j) = ev(j + 1)
// and column j of V = column j + 1 scaled to the sum of squares t = the sum
// of the n weights w, for j = 1 to k - 1; ss(j) = the sum of squares of the
// vector before scaling. ev(k) and column k stay as they were.
int32_t suu9(int16_t n_, int16_t k_, int16_t* w, double* ss, double* ev, double* V)
{
    const int n = n_, k = k_;
    const int s = k + 1;
    double t = 0;
    for (int i = 1; i <= n; ++i) t += w[i];
    for (int j = 1; j <= k - 1; ++j) {
        double sum = 0;
        for (int i = 1; i <= k; ++i) sum += V[elem(i, j + 1, s)] * V[elem(i, j + 1, s)];
        ss[j] = sum;
        ev[j] = ev[j + 1];
    }
    for (int j = 1; j <= k - 1; ++j) {
        const double scale = std::sqrt(t / ss[j]);
        for (int i = 1; i <= k; ++i) V[elem(i, j, s)] = scale * V[elem(i, j + 1, s)];
    }
    return 1;
}

KOVA_EXPORT(suu9)

// Scores from the category side, for the q solutions: category scores
// C(i, j) = V(i, j) / sqrt(cs(i)) (stride c + 1) and sample scores S(i, j) =
// (the sum over responses of row i of T(i, h) C(h, j)) / (sqrt(ev(j)) rs(i))
// (stride r + 1). Columns after the first q of S and C are left as they were:
// there is no eigenvector for them.
int32_t suu6(int16_t r_, int16_t c_, int16_t q, int16_t* T, int16_t* cs, int16_t* rs, double* ev, double* V,
             double* S, double* C)
{
    const int r = r_, c = c_;
    side_scores(c, r, q, cs, rs, ev, V, C, S, [&](int i, int h) { return T[elem(i, h, r + 1)]; });
    return 1;
}

KOVA_EXPORT(suu6)

// Scores from the sample side, for the q solutions: sample scores S(i, j) =
// V(i, j) / sqrt(rs(i)) (stride r + 1) and category scores C(i, j) = (the sum
// over responses of column i of T(h, i) S(h, j)) / (sqrt(ev(j)) cs(i))
// (stride c + 1). Columns after the first q are left as they were.
int32_t suu8(int16_t r_, int16_t c_, int16_t q, int16_t* T, int16_t* cs, int16_t* rs, double* ev, double* V,
             double* S, double* C)
{
    const int r = r_, c = c_;
    side_scores(r, c, q, rs, cs, ev, V, S, C, [&](int i, int h) { return T[elem(h, i, r + 1)]; });
    return 1;
}

KOVA_EXPORT(suu8)

}  // namespace kovatevi
