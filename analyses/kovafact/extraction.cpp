// The principal factor extraction's screens: the eigenvalues of the
// correlation matrix and of the matrix with the squared multiple
// correlations on its diagonal, the number of factors, and the passes of
// the communalities' iteration (method.cpp) as they go.
#include "kovafact.h"

#include "dependent_variables_text.h"
#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kovavill.h"
#include "method.h"
#include "number_text.h"
#include "programs.h"
#include "refusal.h"
#include "sentence_lines.h"
#include "sentence_value.h"
#include "report.h"
#include "statistic_mask.h"

#include <cmath>
#include <string>

namespace kovafact {

namespace {

std::vector<double> one_based(int count) { return std::vector<double>(static_cast<size_t>(count) + 1, 0.0); }

// The reason for the data fault's message, in the result text: one line.
[[noreturn]] void data_fault_because(const std::string& why)
{
    frame::close_open_files();
    frame::append_result({std::string(14, ' ') + why, ""});
    data_fault();
}

// The first of the m factors whose eigenvalue is negative: no loading of it
// exists.
[[noreturn]] void negative_root_fault()
{
    int j = 1;
    while (j < st.m && !(st.eigenvalues[static_cast<size_t>(j)] < 0)) ++j;
    data_fault_because("第" + std::to_string(j) + "因子の固有値が負（" +
                       analyses::sentence_statistic("####.####", st.eigenvalues[static_cast<size_t>(j)]) +
                       "）のため、因子数" + std::to_string(st.m) + "の解は求められません");
}

// The eigenvalues and vectors of the working matrix (destroyed); a
// decomposition that did not settle is never used.
void eigen_decompose()
{
    if (!kovafact::eigen_decompose(st.p, st.correlation, st.eigenvalues, st.eigenvectors))
        data_fault_because("固有値の計算（ヤコビ法）が収束しませんでした");
}

// The eigenvalues of the working matrix (destroyed) where their vectors
// are not wanted: from LAPACK for many variables, leaving no vectors, and
// otherwise (or should LAPACK fail) with the Jacobi rotations' vectors.
void eigenvalues_only()
{
    if (quick_order(st.p)) {
        st.eigenvectors = {};
        kova::Mat<double> work = st.correlation;
        if (lapack_eigenvalues(st.p, work, st.eigenvalues)) return;
    }
    eigen_decompose();
}

// The eigenvalues of the working matrix with `diagonal` in place of its
// ones; the vectors, when made, start the communalities' iteration, which
// otherwise makes them in its first pass.
void decompose_with_diagonal(const std::vector<double>& diagonal)
{
    restore_correlation_matrix();
    for (int i = 1; i <= st.p; ++i) st.correlation(i, i) = diagonal[static_cast<size_t>(i)];
    eigenvalues_only();
}

// A refusal of the principal factors, which need the inverse of the
// correlation matrix: the reason in the result text and in the message,
// then the restart question.
// The result text holds the reason in two lines (head, rest) when one would
// be too wide for the viewer.
[[noreturn]] void refuse_singular_matrix(const std::string& head, const std::string& rest = "")
{
    frame::close_open_files();
    std::vector<std::string> lines = analyses::sentence_lines(head, rest);
    lines.emplace_back();
    frame::append_result(lines);
    analyses::refuse_and_restart(head + rest);
}

// Variables that are linear combinations of others leave the correlation
// matrix singular: no squared multiple correlation exists. They are named.
void refuse_dependent_variables()
{
    kova::Mat<double> r(st.p, st.p);
    for (int i = 1; i <= st.p; ++i)
        for (int j = 1; j <= st.p; ++j) r(i, j) = i <= j ? st.correlation_copy(i, j) : st.correlation_copy(j, i);
    const std::string set = analyses::dependent_variables_text(r, st.chosen, frame::state.data.names);
    if (set.empty()) return;
    refuse_singular_matrix("相関行列が特異のため主因子法の解析ができません：", set + " は一次従属（線形従属）です");
}

// The number of factors typed on row 22; 0 gives the default.
int ask_factor_count()
{
    kova::Form& f = frame::main_form();
    const int largest = max_factor_count(st.p);
    for (;;) {
        f.locate(8, 22);
        f.print("抽出する因子数は ( 1 -" + kova::print_form(largest));
        const double typed = std::floor(kova::val(f.line_input(")    ")));
        f.locate(0, 22);
        f.print(std::string(78, ' '));
        if (typed >= 0 && typed <= largest) return typed == 0 ? default_factor_count(st.p) : static_cast<int>(typed);
    }
}

// The passes of the communalities until every one of them stays, each
// shown by its number. The first pass starts from the squared multiple
// correlations, whose decomposition extract_principal_factors has just
// made and left in st: it is used as it stands rather than made again.
[[noreturn]] void iterate_principal_factors()
{
    kova::Form& f = frame::main_form();
    auto show_pass = [&f](int pass) {
        if (pass == 1) {
            show_computing_screen();
            f.color(2, 2);
            f.locate(20, 19);
            f.print("主因子法による解析のため時間が掛かります");
            f.color(0, 2);
        }
        f.locate(33, 21);
        f.print("Iteration =" + kova::print_form(pass));
    };
    const IterationEnd end =
        iterate_communalities(st.correlation_copy, st.p, st.m, iteration_limit(st.p), st.eigenvalues, st.eigenvectors,
                              st.loadings, st.communalities, st.uniquenesses, show_pass);
    if (end == IterationEnd::settled) write_loadings_and_rotate();
    if (end == IterationEnd::not_converged) not_converged();
    if (end == IterationEnd::negative_root) negative_root_fault();
    data_fault_because("固有値の計算（ヤコビ法）が収束しませんでした");
}

}  // namespace

void restore_correlation_matrix()
{
    kovavill::shon(static_cast<int16_t>(st.p), st.correlation_copy.base(), st.correlation.base());
}

void invert_correlation_matrix()
{
    if (!invert(st.p, st.correlation_copy, st.correlation))
        refuse_singular_matrix("相関行列の逆行列が計算できないため主因子法の解析ができません");
}

void data_fault()
{
    kova::message_box("データに異常があり、以後の解析を続けることができません", kova::Buttons::Ok,
                      kova::Icon::Exclamation, frame::state.program_label);
    offer_principal_components();
}

void extract_principal_factors()
{
    frame::set_error_exit(frame::on_system_error);
    frame::clear_screen();
    st.uniquenesses = one_based(st.p);
    st.communalities = one_based(st.p);
    st.eigenvalues = one_based(st.p);
    refuse_dependent_variables();
    restore_correlation_matrix();
    eigenvalues_only();
    st.full_eigenvalues = st.eigenvalues;
    invert_correlation_matrix();
    st.inverse = st.correlation;
    st.smc = squared_multiple_correlations(st.inverse, st.p);
    double total = 0;
    for (int i = 1; i <= st.p; ++i) total += st.full_eigenvalues[static_cast<size_t>(i)];
    decompose_with_diagonal(st.smc);
    write_eigenvalue_tables(total);
    frame::clear_screen();
    frame::show_summary();
    st.m = ask_factor_count();
    frame::clear_summary_view();
    frame::append_result({std::string(20, ' ') + "抽出する因子数 ＝ " + kova::print_form(st.m), ""});
    st.loadings = kova::Mat<double>(st.p, st.m);
    st.score_coefficients = kova::Mat<double>(st.m, st.p);
    st.factor_scores = kova::Mat<float>(st.n, st.m);
    for (int i = 1; i <= st.p; ++i) {
        const size_t k = static_cast<size_t>(i);
        st.communalities[k] = st.smc[k];
        st.uniquenesses[k] = 1 - st.communalities[k];
    }
    frame::clear_screen();
    if (negative_root(st.eigenvalues, st.m)) negative_root_fault();
    iterate_principal_factors();
}

void not_converged()
{
    frame::close_open_files();
    frame::append_result({std::string(14, ' ') + "解が収束しない！！", ""});
    frame::clear_screen();
    frame::ask_yes_no("解が収束しません。因子数を変えて行ないますか ?");
    if (frame::state.reply_text != "y") offer_principal_components();
    st.factor_scores = {};
    st.score_coefficients = {};
    st.loadings = {};
    frame::clear_screen();
    frame::main_form().fill_box(0, 0, 646, 457, 14);
    extract_principal_factors();
}

}  // namespace kovafact
