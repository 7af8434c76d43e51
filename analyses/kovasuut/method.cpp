#include "method.h"

#include "kova_dll.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "kovavill.h"

#include <algorithm>
#include <cmath>

namespace kovasuut {

namespace {

// A computed root not above this is zero: under option 1 the items less one
// roots vanish in exact arithmetic and come out of the rotations as
// rounding noise of either sign.
constexpr double kZeroRoot = 1e-10;

// A quantity or score that is 0 in exact arithmetic (a category or sample
// at the centre of a solution, by a symmetry of the table) comes out of the
// rotations and the transition formula as rounding noise. An eigenvector's
// rounding is about the double epsilon over the distance from its root to
// the nearest other root of M (at most 1, the trivial root's), so a value of
// a solution not above kRoundingShare / that distance of the solution's
// largest value is that 0; never one above kMostNoise of the largest (roots
// that agree to rounding have no vectors of their own to speak of).
constexpr double kRoundingShare = 1e-12;
constexpr double kMostNoise = 1e-8;

// Roots and vectors of M (order q): the largest root, the trivial one, is
// dropped; the moved vectors get the squared length N (the sum of the q
// weights); the roots not above zero go too. False when the rotations fail.
bool extract_roots(Solution& s, kova::Mat<double>& M, kova::Mat<double>& V, int16_t* weights)
{
    const int16_t q = static_cast<int16_t>(M.rows());
    kova::Mat<double> work = M;
    int16_t err = 0;
    kovavill::shop(q, s.eigenvalues.base(), work.base(), V.base(), err);
    if (err == 1) return false;
    kova::Vec<double> lengths(q);
    kovatevi::suu9(q, q, weights, lengths.base(), s.eigenvalues.base(), V.base());
    int count = 0;
    while (count < q - 1 && s.eigenvalues[count + 1] > kZeroRoot) ++count;
    s.root_count = count;
    return true;
}

// The distance from root k to the nearest other root of M: the trivial
// root 1 and the `computed` roots after it.
double root_gap(const kova::Vec<double>& roots, int computed, int k)
{
    double gap = std::fabs(1 - roots[k]);
    for (int j = 1; j <= computed; ++j)
        if (j != k) gap = std::min(gap, std::fabs(roots[j] - roots[k]));
    return gap;
}

// The rounding noise of each solution's column of m set to 0.
void clear_rounding_noise(kova::Mat<double>& m, const Solution& s, int computed)
{
    for (int k = 1; k <= s.root_count; ++k) {
        const double share = std::min(kMostNoise, kRoundingShare / std::min(1.0, root_gap(s.eigenvalues, computed, k)));
        double largest = 0;
        for (int i = 1; i <= m.rows(); ++i) largest = std::max(largest, std::fabs(m(i, k)));
        for (int i = 1; i <= m.rows(); ++i)
            if (std::fabs(m(i, k)) <= share * largest) m(i, k) = 0;
    }
}

}  // namespace

Items complete_items(kova::data::DataSet& d, const std::vector<int>& chosen)
{
    Items items;
    const int16_t n = d.samples;
    const int k = static_cast<int>(chosen.size());
    kova::Mat<float> work(n, k);
    for (int i = 1; i <= k; ++i) kovasexi::move(n, d.column(chosen[static_cast<size_t>(i - 1)]), work.column(i));
    kova::Vec<float> flags(n);
    for (int i = 1; i <= k; ++i) kova_dll::sak1(n, work.column(i), flags.base());
    float dropped = 0;
    kova_dll::sak0(n, flags.base(), dropped);
    int16_t kept = n;
    items.dropped = dropped > 0;
    if (items.dropped)
        for (int i = 1; i <= k; ++i) kova_dll::sak2(n, work.column(i), flags.base(), kept);
    items.kept = kept;
    if (items.dropped && kept < 6) return items;
    items.values = kova::Mat<float>(kept, k);
    for (int i = 1; i <= k; ++i) kovasexi::move(kept, work.column(i), items.values.column(i));
    items.categories = kova::Mat<float>(kCategorySlots - 1, k);
    items.counts = kova::Vec<int16_t>(k);
    for (int i = 1; i <= k; ++i) {
        int16_t count = 0, all_missing = 0;
        kova_dll::gory(kept, kMaxCategories, items.values.column(i), items.categories.column(i), count, all_missing);
        if (all_missing == 1) {
            items.all_missing = true;
            return items;
        }
        items.counts[i] = std::min<int16_t>(count, kMaxCategories);
        kova_dll::sort(items.counts[i], items.categories.column(i));
    }
    return items;
}

int response_column_count(const Items& items, int category_option)
{
    const int k = items.values.cols();
    int total = 0;
    for (int i = 1; i <= k; ++i) total += items.counts[i];
    return category_option == 1 ? total : total - k;
}

bool code_responses(Items& items, int category_option, int columns, kova::Mat<int16_t>& response)
{
    const int16_t first = first_category(category_option);
    response = kova::Mat<int16_t>(items.kept, columns);
    int16_t made = 0;
    kovatevi::suu1(items.kept, static_cast<int16_t>(items.values.cols()), first, items.values.base(),
                   items.categories.base(), items.counts.base(), response.base(), made);
    return made == columns;
}

Margins remove_empty_rows(kova::Mat<int16_t>& response)
{
    Margins m;
    const int16_t r = static_cast<int16_t>(response.rows()), c = static_cast<int16_t>(response.cols());
    m.row_totals = kova::Vec<int16_t>(r);
    m.column_totals = kova::Vec<int16_t>(c);
    int16_t rows = 0, cols = 0;
    kovatevi::suu0(r, c, response.base(), m.row_totals.base(), m.column_totals.base(), rows, cols);
    m.removed = static_cast<int16_t>(r - rows);
    if (m.removed == 0) return m;
    kova::Mat<int16_t> kept(rows, c);
    for (int j = 1; j <= c; ++j)
        for (int i = 1; i <= rows; ++i) kept(i, j) = response(i, j);
    response = std::move(kept);
    m.row_totals.redim_preserve(rows);
    return m;
}

Solution decompose(const kova::Mat<int16_t>& response, kova::Vec<int16_t>& row_totals,
                   kova::Vec<int16_t>& column_totals)
{
    Solution s;
    const int16_t r = static_cast<int16_t>(response.rows()), c = static_cast<int16_t>(response.cols());
    const int q0 = std::min(r, c);
    // No nontrivial root without two lines on the decomposed side.
    if (q0 < 2) {
        s.failed = true;
        return s;
    }
    s.eigenvalues = kova::Vec<double>(q0);
    s.category_quantities = kova::Mat<double>(c, q0);
    s.sample_scores = kova::Mat<double>(r, q0);
    int16_t* const table = const_cast<int16_t*>(response.base());
    // The symmetric matrix of the smaller side and its weights.
    const bool by_columns = r >= c;
    const int16_t q = by_columns ? c : r;
    kova::Mat<double> M(q, q), V(q, q);
    (by_columns ? kovatevi::suu5 : kovatevi::suu7)(r, c, table, row_totals.base(), column_totals.base(), M.base());
    if (!extract_roots(s, M, V, by_columns ? column_totals.base() : row_totals.base())) {
        s.failed = true;
        return s;
    }
    (by_columns ? kovatevi::suu6 : kovatevi::suu8)(r, c, static_cast<int16_t>(s.root_count), table,
                                                   column_totals.base(), row_totals.base(), s.eigenvalues.base(),
                                                   V.base(), s.sample_scores.base(), s.category_quantities.base());
    clear_rounding_noise(s.category_quantities, s, q - 1);
    clear_rounding_noise(s.sample_scores, s, q - 1);
    return s;
}

int passing_roots(const Solution& s, int16_t columns, int16_t samples)
{
    kova::Vec<double> chi(columns);
    kova::Vec<float> df(columns);
    int16_t err = 0;
    kova_dll::comk(columns, static_cast<int16_t>(s.root_count), samples, const_cast<double*>(s.eigenvalues.base()),
                   chi.base(), df.base(), err);
    if (err == 1) return -1;
    int count = 0;
    while (count < s.root_count && chi[count + 1] > 0 && df[count + 1] > 0) ++count;
    return count;
}

void count_solutions(Solution& s, int passing)
{
    s.root_total = 0;
    for (int k = 1; k <= s.root_count; ++k) s.root_total += s.eigenvalues[k];
    const int m = passing > 10 ? 10 : s.root_count;
    s.solution_count = 0;
    while (s.solution_count < m && 100 * s.eigenvalues[s.solution_count + 1] / s.root_total >= 0.01)
        ++s.solution_count;
}

kova::Mat<float> sample_score_table(kova::Mat<double>& scores, int16_t samples, int root_count)
{
    kova::Mat<float> table(samples, root_count);
    kovatevi::suu2(samples, static_cast<int16_t>(root_count), scores.base(), table.base());
    return table;
}

}  // namespace kovasuut
