/*
 * Turns the results of the analysis into lines of fixed-width text and returns them, leaving the
 * writing to the caller. Wide tables are cut by column_blocks into groups of columns, and each
 * group repeats its heading and row labels. Headings, cells and marks line up only because their
 * masks have equal widths, so a mask has to be changed together with its heading. Rows and columns
 * count from 1 in the matrices, while `chosen` counts from 0 and supplies the data-set numbers
 * printed as labels.
 */
#include "report.h"

#include "correlation_cell.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_values.h"

#include <algorithm>

namespace kovacomp {

namespace {

// At most eleven columns of a matrix or of the scores are printed; they are
// listed in blocks narrow enough for the result viewer's 80 columns: seven
// cells of ten characters after the row number, or six correlations of ten
// characters and their two-character marks.
constexpr int kPrintedColumns = 11;
// Seven cells after a label of four or five characters make 74 or 75 columns; an eighth would pass
// 80.
constexpr int kBlockColumns = 7;
// Six cells of twelve characters after the row number make 76 columns; a seventh would make 88.
constexpr int kCorrelationBlockColumns = 6;

// The blocks of `count` columns, `per_block` a block: first and last column
// of each.
std::vector<std::pair<int, int>> column_blocks(int count, int per_block = kBlockColumns)
{
    // Eleven columns at seven a block give 1 to 7 and 8 to 11; exactly seven give one block. The
    // first block is added before the count is tested, so a count of 0 gives the empty block 1 to
    // 0 and a table with headings but no cells.
    std::vector<std::pair<int, int>> blocks;
    for (int b = 0;; ++b) {
        blocks.emplace_back(per_block * b + 1, std::min(count, per_block * (b + 1)));
        if (count <= per_block * (b + 1)) return blocks;
    }
}

// The line of a label and one value of each column from `first` to `last`.
std::string values_line(std::string line, const std::vector<double>& values, int first, int last)
{
    for (int j = first; j <= last; ++j) line += kova::format_statistic(" #####.###", values[static_cast<size_t>(j)]);
    return line;
}

// Number, eigenvalue, percentage and cumulative percentage of one row.
std::string eigenvalue_cells(const EigenTable& t, int j, double cumulative, const char* number_mask,
                             const char* percent_mask)
{
    // `cumulative` is a sum of eigenvalues, not of percentages, and is scaled here. With a trace
    // of 3 the factor is 33.33, so an eigenvalue of 1.5 shows as 50 percent.
    const double value = t.eigenvalues[static_cast<size_t>(j)];
    return kova::format_using(number_mask, j) + kova::format_statistic(" #####.###", value) +
           kova::format_statistic(percent_mask, value * t.percent_factor) + " " +
           kova::format_statistic(percent_mask, cumulative * t.percent_factor);
}

}  // namespace

// Eleven positions and a blank, so that a chi-square in the millions never
// runs into the degrees of freedom after it (499499 at 999 variables fills
// their field).
std::string chi_square_mask(double chi)
{
    // Each mask is twelve characters wide, so the next column stays in place while decimals give
    // way to digits: 25.839 keeps three places, 250 gets two, 1234.5 one and 12345 none.
    if (chi > 9999) return "########### ";
    if (chi > 999.99) return "#########.# ";
    if (chi > 99.999) return "########.## ";
    return "#######.### ";
}

std::string format_chi_square_p(double chi, float df)
{
    return frame::p_value_text(analyses::chi_square_p(static_cast<float>(chi), df));
}

// Lists the positive eigenvalues and then the zero ones, so the rows rely on the descending order.
// The degrees are read for every row, the zero ones included, so that vector must reach index
// positive + zeros.
std::vector<std::string> eigenvalue_table(const EigenTable& t)
{
    std::vector<std::string> lines{"主成分  固有値  寄与率% 累積寄与率%     χ2値  自由度  有意性"};
    double cumulative = 0;
    for (int j = 1; j <= t.positive + t.zeros; ++j) {
        cumulative += t.eigenvalues[static_cast<size_t>(j)];
        std::string line = eigenvalue_cells(t, j, cumulative, "####", "#####.###");
        const size_t i = static_cast<size_t>(j);
        // The test in row j concerns eigenvalue j and those after it: with three variables, row 2
        // compares the second and third. The last positive row therefore shows no test. The
        // significance text is taken ready-made from the table, whereas eigenvalue_summary works
        // it out from the chi-square.
        if (t.degrees[i] > 0 && j < t.positive)
            line += kova::format_statistic(chi_square_mask(t.chi_squares[i]), t.chi_squares[i]) +
                    kova::format_using("######   ", t.degrees[i]) + t.significance[i];
        lines.push_back(line);
    }
    lines.push_back("");
    return lines;
}

std::vector<std::string> eigenvalue_summary(const EigenTable& t)
{
    std::vector<std::string> lines{"", "  主成分  固有値  寄与率% 累積寄与率%     χ2値    自由度   有意性",
                                   " " + std::string(66, '-')};
    double cumulative = 0;
    // At most 20 rows are shown, so with more eigenvalues the cumulative percentage may end below
    // 100.
    for (int j = 1; j <= std::min(t.positive + t.zeros, 20); ++j) {
        cumulative += t.eigenvalues[static_cast<size_t>(j)];
        std::string line = eigenvalue_cells(t, j, cumulative, "  ####", "######.##");
        const size_t i = static_cast<size_t>(j);
        // Degrees of 0 mark a row without a test, which keeps its eigenvalue cells and ends there.
        if (t.degrees[i] > 0)
            line += kova::format_statistic(chi_square_mask(t.chi_squares[i]), t.chi_squares[i]) +
                    kova::format_using("########", t.degrees[i]) + "  " +
                    format_chi_square_p(t.chi_squares[i], t.degrees[i]);
        lines.push_back(line);
    }
    lines.push_back("");
    return lines;
}

// Ten characters a cell, a blank first: a small negative vector element or
// loading ("-8.20E-04") keeps three significant digits and never runs into
// the cell before it.
std::vector<std::string> matrix_blocks(const kova::Mat<double>& m, const std::vector<int>& chosen, int columns)
{
    // Row i of the matrix belongs to the i-th chosen variable, but its label is the data-set
    // number: with variables 3 and 5 chosen, row 2 is labelled 5. The column headings are plain
    // component or factor numbers.
    std::vector<std::string> lines;
    for (auto [first, last] : column_blocks(columns)) {
        std::string head(4, ' ');
        for (int c = first; c <= last; ++c) head += kova::format_using("    ###   ", c);
        lines.push_back(head);
        for (size_t i = 1; i <= chosen.size(); ++i) {
            std::string line = kova::format_using("####", chosen[i - 1]);
            for (int c = first; c <= last; ++c)
                line += analyses::correlation_cell(static_cast<float>(m(static_cast<int>(i), c)));
            lines.push_back(line);
        }
        lines.push_back("");
    }
    return lines;
}

std::vector<std::string> correlation_blocks(const kova::Mat<double>& r, const std::vector<int>& chosen, float n)
{
    const int p = static_cast<int>(chosen.size());
    std::vector<std::string> lines;
    // All variables are listed here, without the limit of eleven columns that applies to scores
    // and factors.
    for (auto [first, last] : column_blocks(p, kCorrelationBlockColumns)) {
        std::string head(4, ' ');
        for (int j = first; j <= last; ++j) head += kova::format_using("   ####     ", chosen[static_cast<size_t>(j - 1)]);
        lines.push_back(head);
        // Only the lower triangle with its diagonal is printed, so a block starts at the row of
        // its first column. With eight variables the first block has rows 1 to 8, and the second
        // has rows 7 and 8 for columns 7 and 8.
        for (int i = first; i <= p; ++i) {
            std::string line = kova::format_using("####", chosen[static_cast<size_t>(i - 1)]);
            // Row i stops at its diagonal element, and the mark after each cell depends on the
            // sample count n as well as on the correlation.
            for (int j = first; j <= std::min(last, i); ++j)
                line += analyses::correlation_cell(r(i, j)) + mark_correlation(r(i, j), n).mark;
            lines.push_back(line);
        }
        lines.push_back("");
    }
    return lines;
}

std::vector<std::string> contribution_block(const kova::Mat<double>& loadings, const std::vector<int>& chosen,
                                            int positive)
{
    // Sums the squared loadings of a variable over the positive components: loadings 0.8 and 0.6
    // give 0.64 + 0.36 = 1.
    std::vector<double> contributions;
    for (size_t i = 1; i <= chosen.size(); ++i) {
        double sum = 0;
        for (int j = 1; j <= positive; ++j) sum += loadings(static_cast<int>(i), j) * loadings(static_cast<int>(i), j);
        contributions.push_back(sum);
    }
    std::vector<std::string> lines{" [ 各変数の寄与率 ]", ""};
    // One sentence replaces the list when each sum is above 0.999; a single lower value brings
    // back the full list, so that the variable can be found.
    const bool all_one = std::all_of(contributions.begin(), contributions.end(),
                                     [](double c) { return c > static_cast<double>(0.999f); });
    if (all_one) {
        lines.push_back("       寄与率は全ての変数が 1.000 です");
    } else {
        for (size_t i = 0; i < chosen.size(); ++i)
            lines.push_back("      変数番号   " + kova::format_using("###", chosen[i]) + std::string(6, ' ') +
                            kova::format_statistic("#####.###", contributions[i]));
    }
    lines.push_back("");
    return lines;
}

std::vector<std::string> score_table(const kova::Mat<float>& scores, int n, int columns, bool factor)
{
    // With 15 columns, eleven are shown in the blocks 1 to 7 and 8 to 11, and the closing note
    // reports the rest. Each block lists all n samples again.
    const int shown = std::min(columns, kPrintedColumns);
    // Five places for the sample number (32000 samples), and a blank before
    // every score: a score that fills its field, or a small negative one in
    // exponent form with three significant digits, stands apart.
    std::vector<std::string> lines;
    for (auto [first, last] : column_blocks(shown)) {
        std::string head = "  S/N";
        for (int c = first; c <= last; ++c) head += kova::format_using(factor ? "  FACTOR##" : "   COMP ##", c);
        lines.push_back(head);
        for (int s = 1; s <= n; ++s) {
            std::string line = kova::format_using("#####", s);
            for (int c = first; c <= last; ++c) line += kova::format_statistic(" #####.###", scores(s, c));
            lines.push_back(line);
        }
        lines.push_back("");
    }
    // The 12 here and in the note is kPrintedColumns + 1 and has to change with it.
    if (columns >= 12) {
        lines.push_back(std::string(50, ' ') + "変数番号12以上はプリントされません");
        lines.push_back("");
    }
    return lines;
}

std::vector<std::string> varimax_block(const std::vector<int>& chosen, const std::vector<double>& communalities,
                                       const kova::Mat<double>& rotated, const std::vector<double>& sums, int k,
                                       int sweeps)
{
    std::vector<std::string> lines{std::string(50, ' ') + "Varimax 回転数 =  " + kova::print_form(sweeps), "",
                                   " [ 回転前後の共通性 (Communalities) ] ", "",
                                   "     変数番号    回転前の共通性      回転後の共通性"};
    for (size_t i = 1; i <= chosen.size(); ++i) {
        // A rotation leaves the sum of squares of a row unchanged, so this value should match the
        // communality beside it but for rounding. It is summed over all k factors, including those
        // too far right to be printed.
        double after = 0;
        for (int j = 1; j <= k; ++j) after += rotated(static_cast<int>(i), j) * rotated(static_cast<int>(i), j);
        lines.push_back(kova::format_using("     ###         ", chosen[i - 1]) +
                        kova::format_statistic("####.####", communalities[i]) + std::string(10, ' ') +
                        kova::format_statistic("####.####", after));
    }
    lines.insert(lines.end(), {"", " [ 因子負荷量 (Factor matrix) ]", "", " 変数   --- 因     子 ---"});
    const int shown = std::min(k, kPrintedColumns);
    for (std::string& l : matrix_blocks(rotated, chosen, shown)) lines.push_back(std::move(l));
    // The sums of squares, a line for each block of columns.
    for (auto [first, last] : column_blocks(shown)) lines.push_back(values_line("ﾄｸﾃﾝ", sums, first, last));
    lines.push_back("");
    if (k >= 12) {
        lines.push_back(std::string(50, ' ') + "因子番号12以上はプリントされません");
        lines.push_back("");
    }
    lines.push_back("");
    return lines;
}

std::vector<std::string> factor_summary(const std::vector<int>& chosen, const kova::Mat<double>& rotated,
                                        const std::vector<double>& sums, int k)
{
    // The summary stops at ten factors, one fewer than the printed block, which gives the blocks 1
    // to 7 and 8 to 10.
    const int shown = std::min(k, 10);
    std::vector<std::string> lines{" [ 因子負荷量 (Factor matrix) ]", ""};
    for (auto [first, last] : column_blocks(shown)) {
        std::string head = " 変数";
        for (int j = first; j <= last; ++j) head += kova::format_using("    ###   ", j);
        // The rule is as long as the block needs: seven columns give 76 dashes, three give 36.
        lines.insert(lines.end(), {head, std::string(static_cast<size_t>(10 * (last - first + 1) + 6), '-')});
        for (size_t i = 1; i <= chosen.size(); ++i) {
            std::string line = kova::format_using(" ####", chosen[i - 1]);
            for (int j = first; j <= last; ++j) line += analyses::correlation_cell(rotated(static_cast<int>(i), j));
            lines.push_back(line);
        }
        // Here the sums of squares stand directly under their own block, while varimax_block puts
        // them after the whole matrix.
        lines.insert(lines.end(), {"", values_line(" 得点", sums, first, last), ""});
    }
    if (k > 10) {
        lines.push_back(" 因子番号10以上は表示されません");
        lines.push_back("");
    }
    return lines;
}

}  // namespace kovacomp
