// The heart of the report: the correlation block, the eigen-analysis of the
// correlation matrix, the tests that the remaining eigenvalues are equal,
// the eigenvalue tables, the eigenvectors, loadings and contributions.
#include "kovacomp.h"

#include "dependent_variables_text.h"
#include "files.h"
#include "frame.h"
#include "linear_dependence.h"
#include "method.h"
#include "number_text.h"
#include "report.h"
#include "sentence_lines.h"
#include "work_files.h"

#include <string>
#include <vector>

namespace kovacomp {

namespace {

// The chi-square tests of equal remaining eigenvalues and their P texts;
// a failing test leaves every P text empty.
void test_eigenvalues()
{
    const size_t size = static_cast<size_t>(positive_count() + st.zero_count) + 1;
    st.significance.assign(size, "");
    // Every test takes the logarithm of the last eigenvalue: with one of 0
    // none exists.
    if (st.zero_count > 0) {
        st.chi_squares.assign(size, 0.0);
        st.degrees.assign(size, 0.0f);
        return;
    }
    EqualityTests t;
    const bool made = equality_tests(static_cast<int>(st.p), positive_count(), kova::arg_int16(st.n), st.eigenvalues, t);
    st.chi_squares = std::move(t.chi_squares);
    st.degrees = std::move(t.degrees);
    if (!made) return;
    for (size_t j = 1; j < size; ++j)
        if (st.degrees[j] >= 1) st.significance[j] = format_chi_square_p(st.chi_squares[j], st.degrees[j]);
}

EigenTable eigen_table()
{
    return {st.eigenvalues, positive_count(), st.percent_factor, st.zero_count, st.chi_squares, st.degrees, st.significance};
}

// Why the table has eigenvalues of 0 and no tests: the variables that are
// linear combinations of each other, when the correlations show which.
std::vector<std::string> singular_note()
{
    if (st.zero_count == 0) return {};
    std::vector<std::string> lines;
    if (!st.dependent.empty()) {
        // The variables go on in a line of their own when the sentence is
        // too wide for the viewer's 80 columns.
        lines = analyses::sentence_lines("相関行列が特異です：", st.dependent + " は一次従属（線形従属）です");
    } else {
        lines.push_back("相関行列が特異です（固有値 0 があります）");
    }
    lines.push_back("固有値 0 を含むため、残りの固有値が等しいことの検定（χ2値）は計算できません");
    lines.push_back("");
    return lines;
}

// The eigenvalue table, the summary, the eigenvectors, the loadings and the
// contributions.
void print_eigenvalue_table()
{
    const EigenTable table = eigen_table();
    std::vector<std::string> rows = eigenvalue_table(table);
    for (std::string& l : singular_note()) rows.push_back(std::move(l));
    frame::append_result(rows);
    write_eigenvalue_summary();
    const int k = static_cast<int>(st.p);
    st.eigenvectors = eigenvectors(st.correlation, st.eigenvalues, k, positive_count());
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
    std::vector<std::string> lines = eigenvalue_summary(eigen_table());
    for (std::string& l : singular_note()) lines.push_back(std::move(l));
    frame::append_summary(lines);
}

void start_eigen_analysis()
{
    frame::set_error_exit(frame::on_system_error);
    std::vector<std::string> lines{" ( Correlation Matrix )  -----------  * P<0.05    ** P<0.01    \\\\ P<0.001"};
    for (std::string& l : correlation_blocks(st.correlation, st.chosen, st.n)) lines.push_back(std::move(l));
    frame::append_result(lines);

    // The variables that are linear combinations of others, named when the
    // matrix turns out singular (the decomposition replaces it, so they are
    // found first).
    const kova::Mat<double> correlation = st.correlation;
    Eigen e;
    const bool made = decompose(static_cast<int>(st.p), st.correlation, e);
    st.zero_count = made ? zero_eigenvalues(static_cast<int>(st.p), st.input_path == 2, e) : 0;
    st.dependent.clear();
    if (st.zero_count > 0) {
        std::vector<int> numbers;
        std::vector<std::string> names;
        for (int i : analyses::linearly_dependent_variables(correlation)) {
            numbers.push_back(st.chosen[static_cast<size_t>(i - 1)]);
            names.push_back(st.names[static_cast<size_t>(i - 1)]);
        }
        st.dependent = analyses::dependent_variables_text(numbers, names);
    }
    st.percent_factor = e.percent_factor;
    st.eigenvalues = std::move(e.eigenvalues);
    st.positive = e.positive;
    if (!made) frame::ask_restart();

    test_eigenvalues();
    print_eigenvalue_table();
    frame::state.reply_text.assign(1, st.varimax_option == 1 ? 'y' : 'n');
    if (st.varimax_option == 1) run_varimax();
    ask_loadings_axes();
}

}  // namespace kovacomp
