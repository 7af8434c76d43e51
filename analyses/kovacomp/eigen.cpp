// The heart of the report: the correlation block, the eigen-analysis of the
// correlation matrix, the tests that the remaining eigenvalues are equal,
// the eigenvalue tables, the eigenvectors, loadings and contributions.
#include "kovacomp.h"

#include "files.h"
#include "frame.h"
#include "kova_dll.h"
#include "number_text.h"
#include "report.h"
#include "work_files.h"

#include <cmath>

namespace kovacomp {

namespace {

// The chi-square tests of equal remaining eigenvalues and their P texts;
// a failing test leaves every P text empty.
void test_eigenvalues()
{
    const size_t size = static_cast<size_t>(positive_count()) + 1;
    st.chi_squares.assign(size, 0.0);
    st.degrees.assign(size, 0.0f);
    st.significance.assign(size, "");
    int16_t err = 0;
    kova_dll::comk(static_cast<int16_t>(st.p), static_cast<int16_t>(positive_count()), kova::arg_int16(st.n),
                   st.eigenvalues.data(), st.chi_squares.data(), st.degrees.data(), err);
    if (err == 1) return;
    for (size_t j = 1; j < size; ++j)
        if (st.degrees[j] >= 1) st.significance[j] = format_chi_square_p(st.chi_squares[j], st.degrees[j]);
}

EigenTable eigen_table()
{
    return {st.eigenvalues, positive_count(), st.percent_factor, st.chi_squares, st.degrees, st.significance};
}

// The eigenvalue table, the summary, the eigenvectors, the loadings and the
// contributions.
void print_eigenvalue_table()
{
    const EigenTable table = eigen_table();
    frame::append_result(eigenvalue_table(table));
    write_eigenvalue_summary();
    const int k = static_cast<int>(st.p);
    st.eigenvectors = kova::Mat<double>(k, positive_count());
    for (int i = 1; i <= positive_count(); ++i)
        for (int j = 1; j <= k; ++j)
            st.eigenvectors(j, i) = st.correlation(j, i) / std::sqrt(st.eigenvalues[static_cast<size_t>(i)]);
    std::vector<std::string> lines{" [  固有ベクトル  ]", "", "変数      Ｖｅｃｔｏｒ"};
    for (std::string& l : matrix_blocks(st.eigenvectors, st.chosen, positive_count())) lines.push_back(std::move(l));
    lines.insert(lines.end(), {" [ 因子(主成分)負荷量 ]", "", "変数       主  成  分"});
    for (std::string& l : matrix_blocks(st.correlation, st.chosen, positive_count())) lines.push_back(std::move(l));
    for (std::string& l : contribution_block(st.correlation, st.chosen, positive_count())) lines.push_back(std::move(l));
    frame::append_result(lines);
}

}  // namespace

void write_eigenvalue_summary()
{
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::append_summary(eigenvalue_summary(eigen_table()));
}

void start_eigen_analysis()
{
    frame::set_error_exit(frame::on_system_error);
    std::vector<std::string> lines{" ( Correlation Matrix )  -----------  * P<0.05    ** P<0.01    \\\\ P<0.001"};
    for (std::string& l : correlation_blocks(st.correlation, st.chosen, st.n)) lines.push_back(std::move(l));
    frame::append_result(lines);

    const int k = static_cast<int>(st.p);
    double trace = 0;
    for (int i = 1; i <= k; ++i) trace += st.correlation(i, i);
    st.percent_factor = 100 / trace;
    const size_t square = static_cast<size_t>(k) * static_cast<size_t>(k) + 1;
    std::vector<double> flat(square), work(square);
    // Element (j, i) of the matrix, column after column from index 1.
    auto at = [k](int j, int i) { return static_cast<size_t>(i - 1) * static_cast<size_t>(k) + static_cast<size_t>(j); };
    st.eigenvalues.assign(static_cast<size_t>(k) + 1, 0.0);
    st.positive = 0;
    int16_t err = 0;
    for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= k; ++j) flat[at(j, i)] = st.correlation(j, i);
    kova_dll::comp(static_cast<int16_t>(k), flat.data(), work.data(), st.eigenvalues.data(), st.positive, err);
    if (err == 1) frame::ask_restart();
    for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= k; ++j) st.correlation(j, i) = flat[at(j, i)];
    flat = {};
    work = {};

    test_eigenvalues();
    print_eigenvalue_table();
    frame::state.reply_text.assign(1, st.varimax_option == 1 ? 'y' : 'n');
    if (st.varimax_option == 1) run_varimax();
    ask_loadings_axes();
}

}  // namespace kovacomp
