// The simple correlation report: the lists of row and column variables, the
// table of correlations with their marks, and the critical correlations of
// a multiple comparison over the table's cells.
#include "kovapart.h"

#include "correlation_marks.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "runtime_error.h"

namespace kovapart {

namespace {

const char* const kLegend = "[ * P<0.05   ** P<0.01   \\ P<0.001   \\\\ P<0.0001   (自由度＝";

// S: the correlations of the used variables, rows first, then columns, then
// confounders.
void build_used_matrix()
{
    const RoleSelection& r = st.roles;
    std::vector<int> list = r.rows;
    list.insert(list.end(), r.columns.begin(), r.columns.end());
    list.insert(list.end(), r.confounders.begin(), r.confounders.end());
    const int p = static_cast<int>(list.size());
    st.used = kova::Mat<double>(p, p);
    for (int a = 1; a <= p; ++a)
        for (int b = 1; b <= p; ++b) st.used(a, b) = st.correlation(list[static_cast<size_t>(a - 1)], list[static_cast<size_t>(b - 1)]);
}

void append_variable_list(std::vector<std::string>& lines, const char* heading, const std::vector<std::string>& labels,
                          const std::vector<std::string>& names)
{
    lines.push_back(heading);
    lines.push_back("");
    for (size_t i = 0; i < labels.size(); ++i) lines.push_back(std::string(6, ' ') + labels[i] + std::string(5, ' ') + names[i]);
    lines.push_back("");
}

// tanh(z(alpha) / sqrt(n - 3)).
double multiple_comparison_r(double alpha)
{
    double r = 0;
    kova_dll::mcor(alpha, kova::arg_int16(st.n), r);
    return kova::checked(r);
}

std::string criteria_line(int combinations, double r05, double r01)
{
    return std::string(10, ' ') + "[組合せ数" + kova::format_using("###", combinations) + "の場合]" +
           kova::format_nonzero("   P<0.05基準 : r =##.###    ", r05) + kova::format_nonzero(" P<0.01基準 : r =##.###", r01);
}

// The criteria block; nothing of it when n is below 4 or its arithmetic fails.
std::vector<std::string> multiple_comparison_block()
{
    if (st.n < 4) return {};
    const int c = static_cast<int>(st.roles.columns.size());
    const int r = static_cast<int>(st.roles.rows.size());
    std::vector<std::string> lines{"    ○ 多重比較(Multiple comparison)の場合の相関係数", ""};
    try {
        if (c != 1) lines.push_back(criteria_line(c, multiple_comparison_r(0.025 / c), multiple_comparison_r(0.005 / c)));
        if (c != r && r != 1)
            lines.push_back(criteria_line(r, multiple_comparison_r(0.025 / r), multiple_comparison_r(0.005 / r)));
        if (c != 1 && r != 1 && c * r <= 1000)
            lines.push_back(criteria_line(c * r, multiple_comparison_r(0.025 / c / r), multiple_comparison_r(0.005 / c / r)));
    } catch (const kova::RunTimeError&) {
        return {};
    }
    lines.push_back("");
    return lines;
}

}  // namespace

std::vector<std::string> correlation_table_heads()
{
    std::string heads(10, ' ');
    for (const std::string& label : st.roles.row_labels) heads += kova::format_using("  &     &", label);
    return {heads};
}

std::vector<std::string> simple_correlation_table()
{
    const RoleSelection& r = st.roles;
    const int rows = static_cast<int>(r.rows.size());
    std::vector<std::string> lines{"● 単相関係数  " + std::string(kLegend) + kova::print_form(st.n - 2) + ") ]", ""};
    lines.push_back(correlation_table_heads()[0]);
    const analyses::MarkThresholds marks = analyses::compute_mark_thresholds(st.n - 2);
    for (size_t j = 0; j < r.columns.size(); ++j) {
        std::string line = kova::format_using("&       &", r.column_labels[j]);
        for (int i = 1; i <= rows; ++i) {
            double value = st.used(rows + static_cast<int>(j) + 1, i);
            line += kova::format_nonzero(" ##.###", value) + analyses::significance_mark(value, marks);
        }
        lines.push_back(line);
    }
    lines.push_back("");
    return lines;
}

void report_simple_correlations()
{
    build_used_matrix();
    const RoleSelection& r = st.roles;
    std::vector<std::string> lines{"∮ 使用する変数の一覧", ""};
    append_variable_list(lines, "   横列の変数番号と変数名", r.row_labels, r.row_names);
    append_variable_list(lines, "   縦列の変数番号と変数名", r.column_labels, r.column_names);
    for (std::string& l : simple_correlation_table()) lines.push_back(std::move(l));
    for (std::string& l : multiple_comparison_block()) lines.push_back(std::move(l));
    frame::append_result(lines);
    report_partial_correlations();
}

}  // namespace kovapart
