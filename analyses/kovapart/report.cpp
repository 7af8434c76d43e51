// The result lines: the basic statistics of the used variables; the simple
// correlation report (the lists of row and column variables, the table of
// correlations with their marks, and the critical correlations of a
// multiple comparison over the table's cells); the partial correlations
// with their marks and P values.
#include "kovapart.h"

#include "correlation_cell.h"
#include "correlation_marks.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "range_mask.h"

namespace kovapart {

namespace {

// Ends inside an open bracket: the caller adds the degrees of freedom and ") ]". The doubled
// backslashes are escapes, so the text shows one for P<0.001 and two for P<0.0001.
const char* const kLegend = "[ * P<0.05   ** P<0.01   \\ P<0.001   \\\\ P<0.0001   (自由度＝";

// S: the correlations of the used variables, rows first, then columns, then
// confounders.
void build_used_matrix()
{
    // The order is a contract with partial_correlations and simple_correlation_table, which find
    // row i at place i, column j at rows + j and confounder t at rows + columns + t. With 2 rows
    // and 3 columns the first confounder is at place 6. Changing the order here means changing
    // those sums too.
    const RoleSelection& r = st.roles;
    std::vector<int> list = r.rows;
    list.insert(list.end(), r.columns.begin(), r.columns.end());
    list.insert(list.end(), r.confounders.begin(), r.confounders.end());
    st.used = used_matrix(st.correlation, list);
}

// The two lists run in parallel and the loop follows labels, so names must have at least as many
// elements.
void append_variable_list(std::vector<std::string>& lines, const char* heading, const std::vector<std::string>& labels,
                          const std::vector<std::string>& names)
{
    lines.push_back(heading);
    lines.push_back("");
    for (size_t i = 0; i < labels.size(); ++i) lines.push_back(std::string(6, ' ') + labels[i] + std::string(5, ' ') + names[i]);
    lines.push_back("");
}

// The critical r of both levels, each right after its "r =" with three
// significant digits ("0.0409").
std::string criteria_line(int combinations, double r05, double r01)
{
    return std::string(10, ' ') + "[組合せ数" + kova::format_using("###", combinations) + "の場合]" +
           "  P<0.05基準 : r = " + analyses::sentence_statistic("###.###", r05) +
           "   P<0.01基準 : r = " + analyses::sentence_statistic("###.###", r01);
}

// The criteria block; nothing of it when n is below 4 or its arithmetic fails.
std::vector<std::string> multiple_comparison_block()
{
    const std::optional<std::vector<Criterion>> criteria = multiple_comparison_criteria(
        static_cast<int>(st.roles.rows.size()), static_cast<int>(st.roles.columns.size()), st.n);
    // No value and an empty list differ: without a value even the heading is left out, while a
    // table of one row and one column gives an empty list and so the heading with no criteria. Two
    // rows and three columns give lines for 3, 2 and 6 combinations, in that order.
    if (!criteria) return {};
    std::vector<std::string> lines{"    ○ 多重比較(Multiple comparison)の場合の相関係数", ""};
    for (const Criterion& c : *criteria) lines.push_back(criteria_line(c.combinations, c.r05, c.r01));
    lines.push_back("");
    return lines;
}

// A P value in the cell of an r: three significant digits, in exponent
// form below 0.001 ("1.05E-06").
std::string p_cell(double p) { return kova::format_statistic(" ####.#### ", p); }

// The value through its range mask.
std::string min_max_text(float value) { return analyses::range_text(value); }

}  // namespace

// Each pair holds a variable's number and its statistics, and the lines keep the order of the
// caller's list. The sample count below the table is st.n, one figure for all variables.
std::vector<std::string> basic_statistics_lines(const std::vector<std::pair<int, BasicStatistics>>& basic)
{
    std::vector<std::string> lines{std::string(28, ' ') + "基   本   統   計", std::string(8, ' ') + std::string(56, '-'),
                                   std::string(10, ' ') + "変数番号  　 平　均   標準偏差 　 (最小値　-  最大値)",
                                   std::string(8, ' ') + std::string(56, '-')};
    for (const auto& [i, b] : basic)
        lines.push_back(std::string(10, ' ') + kova::format_using("#####   ", i) + kova::format_statistic("#######.###", b.mean) +
                        kova::format_statistic(" ######.###", b.sd) + min_max_text(b.min) + min_max_text(b.max));
    lines.push_back(std::string(8, ' ') + std::string(56, '-'));
    lines.push_back(std::string(15, ' ') + "ｻﾝﾌﾟﾙ数 =" + kova::print_form(st.n));
    lines.push_back("");
    return lines;
}

// The row variables run across the top and each column variable has a line of its own below. The
// indent of 10 and the 12-character mask must agree with the line label and the cells of the
// tables that use this heading, or the columns drift apart. The result is a single line, which
// callers take as element 0.
std::vector<std::string> correlation_table_heads()
{
    std::string heads(10, ' ');
    for (const std::string& label : st.roles.row_labels) heads += kova::format_using("     &     &", label);
    return {heads};
}

std::vector<std::string> simple_correlation_table()
{
    const RoleSelection& r = st.roles;
    const int rows = static_cast<int>(r.rows.size());
    std::vector<std::string> lines{"● 単相関係数  " + std::string(kLegend) + kova::print_form(st.n - 2) + ") ]", ""};
    lines.push_back(correlation_table_heads()[0]);
    // One set of thresholds serves the whole table, because every simple r is tested on the same n
    // - 2 degrees of freedom, 9 for 11 samples.
    const analyses::MarkThresholds marks = analyses::compute_mark_thresholds(st.n - 2);
    for (size_t j = 0; j < r.columns.size(); ++j) {
        std::string line = kova::format_using("&       &", r.column_labels[j]);
        for (int i = 1; i <= rows; ++i) {
            // Column variables follow the rows in st.used, hence the offset: with 2 rows, the
            // first column variable (j = 0) is read from place 3.
            double value = st.used(rows + static_cast<int>(j) + 1, i);
            line += analyses::correlation_cell(value) + analyses::significance_mark(value, marks);
        }
        lines.push_back(line);
    }
    lines.push_back("");
    return lines;
}

void report_simple_correlations()
{
    // Comes first because the table below and the partial correlations after it read st.used,
    // which would otherwise still hold the previous choice of roles.
    build_used_matrix();
    const RoleSelection& r = st.roles;
    std::vector<std::string> lines{"∮ 使用する変数の一覧", ""};
    append_variable_list(lines, "   横列の変数番号と変数名", r.row_labels, r.row_names);
    append_variable_list(lines, "   縦列の変数番号と変数名", r.column_labels, r.column_names);
    for (std::string& l : simple_correlation_table()) lines.push_back(std::move(l));
    for (std::string& l : multiple_comparison_block()) lines.push_back(std::move(l));
    // Written before the partial correlations start, so the simple tables stand in the result text
    // even when the user chooses no confounders.
    frame::append_result(lines);
    report_partial_correlations();
}

// Puts the simple table above the partial one, so both can be compared on one screen text. It is
// built again on each call from st.used, which must still match the current roles.
std::vector<std::string> partial_summary_lines(const kova::Mat<double>& partial,
                                               const std::vector<std::string>& confounder_lines, float f)
{
    const RoleSelection& r = st.roles;
    std::vector<std::string> summary = simple_correlation_table();
    summary.insert(summary.end(), confounder_lines.begin(), confounder_lines.end());
    summary.insert(summary.end(), {"", ""});
    summary.push_back("● 偏相関係数  " + std::string(kLegend) + kova::print_form(f) + ") ]");
    summary.push_back("");
    summary.push_back(correlation_table_heads()[0]);
    // The marks use f, not n - 2: each confounder costs a degree of freedom, so the same r may
    // earn a weaker mark here than in the simple table.
    const analyses::MarkThresholds marks = analyses::compute_mark_thresholds(f);
    for (size_t j = 0; j < r.columns.size(); ++j) {
        std::string line = kova::format_using("&       &", r.column_labels[j]);
        for (size_t i = 0; i < r.rows.size(); ++i) {
            // partial is indexed column variable first, then row variable, both from 1, while the
            // loops count from 0.
            const double x = partial(static_cast<int>(j) + 1, static_cast<int>(i) + 1);
            line += analyses::correlation_cell(x) + analyses::significance_mark(x, marks);
        }
        summary.push_back(line);
    }
    summary.insert(summary.end(), {"", ""});
    return summary;
}

// Writes two tables under the same heading, first r and then P. The r cells carry two blanks where
// the summary has its significance marks, as the P values follow in full.
std::vector<std::string> partial_result_lines(const kova::Mat<double>& partial, float f)
{
    const RoleSelection& r = st.roles;
    const std::string heads = correlation_table_heads()[0];
    std::vector<std::string> result{"", "● 偏相関係数    (自由度＝" + kova::print_form(f) + ")", "", heads};
    for (size_t j = 0; j < r.columns.size(); ++j) {
        std::string line = kova::format_using("&       &", r.column_labels[j]);
        for (size_t i = 0; i < r.rows.size(); ++i)
            line += analyses::correlation_cell(partial(static_cast<int>(j) + 1, static_cast<int>(i) + 1)) + "  ";
        result.push_back(line);
    }
    result.insert(result.end(), {"", "   偏相関係数の確率値（Ｐ）", "", heads});
    // A filled P cell is one blank plus the 11-character mask, matching the 12 blanks used when f
    // is zero or below; partial_p_value is not called in that case.
    for (size_t j = 0; j < r.columns.size(); ++j) {
        std::string line = kova::format_using("&       &", r.column_labels[j]);
        // Without a degree of freedom there is no test: the cell stays blank.
        for (size_t i = 0; i < r.rows.size(); ++i)
            line += f <= 0 ? std::string(12, ' ')
                           : " " + p_cell(partial_p_value(partial(static_cast<int>(j) + 1, static_cast<int>(i) + 1), f));
        result.push_back(line);
    }
    result.insert(result.end(), {"", ""});
    return result;
}

}  // namespace kovapart
