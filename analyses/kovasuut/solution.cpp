// The quantification solution: the symmetric matrix of the smaller side of
// the response table, its eigen-analysis, the trivial root dropped with the
// roots that are zero, the vectors scaled to the number of responses, the
// quantities and scores of both sides, and the equality test that limits
// the reported solutions.
#include "kovasuut.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovatevi.h"
#include "kovavill.h"

#include <algorithm>

namespace kovasuut {

namespace {

// A computed root not above this is zero: under option 1 the items less one
// roots vanish in exact arithmetic and come out of the rotations as
// rounding noise of either sign.
constexpr double kZeroRoot = 1e-10;

// Roots and vectors of M (order q): the largest root, the trivial one, is
// dropped; the moved vectors get the squared length N (the sum of the q
// weights); the roots not above zero go too.
void extract_roots(kova::Mat<double>& M, kova::Mat<double>& V, int16_t* weights)
{
    const int16_t q = static_cast<int16_t>(M.rows());
    kova::Mat<double> work = M;
    int16_t err = 0;
    kovavill::shop(q, st.eigenvalues.base(), work.base(), V.base(), err);
    if (err == 1) on_eigen_error();
    kova::Vec<double> lengths(q);
    kovatevi::suu9(q, q, weights, lengths.base(), st.eigenvalues.base(), V.base());
    int count = 0;
    while (count < q - 1 && st.eigenvalues[count + 1] > kZeroRoot) ++count;
    st.root_count = count;
}

void solve_by_columns()
{
    const int16_t r = st.kept_sample_count, c = st.column_count;
    kova::Mat<double> M(c, c), V(c, c);
    kovatevi::suu5(r, c, st.response_matrix.base(), st.row_totals.base(), st.column_totals.base(), M.base());
    extract_roots(M, V, st.column_totals.base());
    kovatevi::suu6(r, c, static_cast<int16_t>(st.root_count), st.response_matrix.base(), st.column_totals.base(),
                   st.row_totals.base(), st.eigenvalues.base(), V.base(), st.sample_scores.base(),
                   st.category_quantities.base());
}

void solve_by_samples()
{
    const int16_t r = st.kept_sample_count, c = st.column_count;
    kova::Mat<double> M(r, r), V(r, r);
    kovatevi::suu7(r, c, st.response_matrix.base(), st.row_totals.base(), st.column_totals.base(), M.base());
    extract_roots(M, V, st.row_totals.base());
    kovatevi::suu8(r, c, static_cast<int16_t>(st.root_count), st.response_matrix.base(), st.column_totals.base(),
                   st.row_totals.base(), st.eigenvalues.base(), V.base(), st.sample_scores.base(),
                   st.category_quantities.base());
}

// The leading roots that pass the test of equal remaining roots.
int passing_roots()
{
    const int16_t c = st.column_count;
    kova::Vec<double> chi(c);
    kova::Vec<float> df(c);
    int16_t err = 0;
    frame::set_error_exit(on_eigen_error);
    kova_dll::comk(c, static_cast<int16_t>(st.root_count), st.kept_sample_count, st.eigenvalues.base(), chi.base(),
                   df.base(), err);
    if (err == 1) on_eigen_error();
    frame::set_error_exit(frame::on_system_error);
    int count = 0;
    while (count < st.root_count && chi[count + 1] > 0 && df[count + 1] > 0) ++count;
    return count;
}

// The solutions reported: at most ten when more than ten roots pass the
// test, and no further than the first whose contribution is below 0.01 %.
void count_solutions(int passing)
{
    st.root_total = 0;
    for (int k = 1; k <= st.root_count; ++k) st.root_total += st.eigenvalues[k];
    const int m = passing > 10 ? 10 : st.root_count;
    st.solution_count = 0;
    while (st.solution_count < m && 100 * st.eigenvalues[st.solution_count + 1] / st.root_total >= 0.01)
        ++st.solution_count;
}

}  // namespace

void solve_quantification()
{
    const int r = st.kept_sample_count, c = st.column_count;
    const int q0 = std::min(r, c);
    // No nontrivial root without two lines on the decomposed side.
    if (q0 < 2) on_eigen_error();
    st.eigenvalues = kova::Vec<double>(q0);
    st.category_quantities = kova::Mat<double>(c, q0);
    st.sample_scores = kova::Mat<double>(r, q0);
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    if (r >= c)
        solve_by_columns();
    else
        solve_by_samples();
    f.set_pointer(kova::Pointer::Normal);
    if (st.root_count == 0) on_eigen_error();
    count_solutions(passing_roots());
    write_category_numbers();
    write_quantification_results();
    end_of_quantification();
}

void on_eigen_error()
{
    kova::Form& f = frame::main_form();
    f.cls(0);
    f.fill_box(0, 0, 646, 456, 5);
    kova::message_box("固有値の算出過程でエラー発生！", kova::Buttons::Ok, kova::Icon::Question,
                      frame::state.program_label);
    frame::ask_restart();
}

}  // namespace kovasuut
