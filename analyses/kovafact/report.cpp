// The result lines of the factor analysis: the header and the basic
// statistics, the correlation matrix with its marks, the eigenvalue tables,
// the loading tables and the factor scores.
#include "report.h"

#include "correlation_cell.h"
#include "correlation_marks.h"
#include "files.h"
#include "frame.h"
#include "kovafact.h"
#include "mask.h"
#include "number_text.h"
#include "regression_masks.h"
#include "statistic_mask.h"
#include "triangle_listing.h"
#include "work_files.h"

#include <algorithm>

namespace kovafact {

namespace {

// Six correlations with their marks a block, twelve characters each after
// the row number: 76 columns, within the result viewer's 80.
constexpr int kBlockColumns = 6;
// Six factors a block of the loading tables (74 columns with the
// communality), seven scores a block of the factor scores (76).
constexpr int kLoadingColumns = 6, kScoreColumns = 7;

}  // namespace

std::vector<std::string> statistics_lines()
{
    std::vector<std::string> lines;
    if (!st.header_written) {
        lines = frame::result_heading_lines();
        lines.insert(lines.end() - 1, "File - " + st.data_path);
        st.header_written = true;
    }
    lines.push_back("Basal statistics" + std::string(42, ' ') + "sample number=" + kova::print_form(st.n));
    const std::string dashes(102, '-');
    lines.insert(lines.end(), {dashes, "V-No.          Mean          S.D.          Min.          Max.       Variable name",
                               dashes});
    const std::vector<std::string>& names = frame::state.data.names;
    for (int k = 1; k <= st.p; ++k) {
        const size_t i = static_cast<size_t>(k);
        const int number = st.chosen[i - 1];
        // A blank opens the mean's and the deviation's fields, so that a
        // value that fills one never runs into the number before it.
        std::string line = kova::format_using("#####", number) + kova::format_statistic(" #########.###", st.means[i]) +
                           kova::format_statistic(" #########.###", st.sds[i]) + analyses::min_max_text(st.minima[i]) +
                           analyses::min_max_text(st.maxima[i]);
        const std::string& name = names[static_cast<size_t>(number - 1)];
        if (name.find("var") == std::string::npos) line += std::string(7, ' ') + name;
        lines.push_back(line);
    }
    lines.insert(lines.end(), {dashes, ""});
    return lines;
}

// The lower triangle with the diagonal in blocks of six columns, each
// coefficient with its mark at the 5, 1 and 0.1 % levels.
std::vector<std::string> correlation_lines()
{
    const float df = static_cast<float>(st.n - 2);
    const double r001 = analyses::critical_correlation(0.001f, df);
    analyses::MarkThresholds marks;
    const double levels[4] = {r001, r001, analyses::critical_correlation(0.01f, df),
                              analyses::critical_correlation(0.05f, df)};
    std::copy(levels, levels + 4, marks.t);
    std::vector<std::string> lines{" ( Correlation Matrix )"};
    const auto number = [](int i) { return st.chosen[static_cast<size_t>(i - 1)]; };
    const std::vector<std::string> blocks = analyses::triangle_listing(
        {.size = st.p,
         .block_columns = kBlockColumns,
         .head = [&](int j) { return kova::format_using("    ###     ", number(j)); },
         .label = [&](int i) { return kova::format_using("####", number(i)); },
         .value = [](int i, int j) { return st.correlation(i, j); },
         .cell = [&](double r) { return analyses::correlation_cell(r) + analyses::significance_mark(r, marks); }});
    lines.insert(lines.end(), blocks.begin(), blocks.end());
    lines.push_back("  * P<0.05   ** P<0.01   \\\\ P<0.001 (自由度 =" + kova::print_form(st.n - 2) + ")");
    lines.push_back("");
    return lines;
}

void write_eigenvalue_tables(double total)
{
    std::vector<std::string> lines;
    if (!st.eigen_table_written) {
        lines = {"対角要素にSMC(Squared Multiple Correlation)と相関係数行列を用いた時の固有値の算出", "",
                 std::string(15, ' ') + "対角ＳＭＣ(非反復解法)" + std::string(6, ' ') + "相関行列"};
        for (int i = 1; i <= st.p; ++i)
            lines.push_back(kova::format_statistic("        ###        ####.####             ####.####",
                                               {static_cast<double>(i), st.eigenvalues[static_cast<size_t>(i)],
                                                st.full_eigenvalues[static_cast<size_t>(i)]}));
        st.eigen_table_written = true;
    }
    lines.push_back("");
    frame::append_result(lines);
    kova::delete_if_exists(kova::work::kSummaryText);
    std::vector<std::string> summary{"  対角要素にSMC(重相関係数の２乗)と相関係数行列を用いた時の固有値の算出", "",
                                     std::string(18, ' ') + "対角ＳＭＣ" + std::string(11, ' ') + "相関行列" +
                                         std::string(10, ' ') + "累積寄与率"};
    double cumulative = 0;
    for (int i = 1; i <= max_factor_count(st.p); ++i) {
        const size_t k = static_cast<size_t>(i);
        cumulative += st.full_eigenvalues[k];
        summary.push_back(kova::format_statistic("        ###      ####.####           ####.####            ###.###",
                                             {static_cast<double>(i), st.eigenvalues[k], st.full_eigenvalues[k], 100 * cumulative / total}));
    }
    summary.push_back("");
    frame::append_summary(summary);
}

namespace {

// A communality in ten characters: three decimals, and three significant
// digits of one below 0.01 (a variable the factors hardly explain), in
// exponent form too ("9.10E-04").
std::string communality_cell(double h) { return kova::format_statistic(" #####.###", h); }

// One block of the loading table: factors first..last, with the
// communality column when asked.
void table_block(std::vector<std::string>& lines, const kova::Mat<double>& loadings,
                 const std::vector<double>& communalities, const std::vector<double>& sums,
                 const std::vector<int>& chosen, int first, int last, bool with_communality)
{
    std::string head = "変数";
    for (int j = first; j <= last; ++j) head += kova::format_using("    ###   ", j);
    if (with_communality) head += "    共通性";
    lines.push_back(head);
    lines.push_back(std::string(static_cast<size_t>(14 + 10 * (last - first + 1)), '-'));
    // A loading in the correlation's cell: a small one keeps three digits
    // in exponent form with a blank before it.
    for (size_t i = 1; i <= chosen.size(); ++i) {
        std::string line = kova::format_using("####", chosen[i - 1]);
        for (int j = first; j <= last; ++j) line += analyses::correlation_cell(loadings(static_cast<int>(i), j));
        if (with_communality) line += communality_cell(communalities[i]);
        lines.push_back(line);
    }
    std::string sum_line = "ｺﾕｳﾁ";
    for (int j = first; j <= last; ++j) sum_line += kova::format_statistic(" #####.###", sums[static_cast<size_t>(j)]);
    lines.push_back(sum_line);
}

}  // namespace

std::vector<std::string> loading_table(const kova::Mat<double>& loadings, const std::vector<double>& communalities,
                                       const std::vector<double>& sums, const std::vector<int>& chosen, int m,
                                       int& over_one)
{
    std::vector<std::string> lines;
    for (int first = 1; first <= m; first += kLoadingColumns) {
        const int last = std::min(m, first + kLoadingColumns - 1);
        if (first > 1) lines.push_back("");
        table_block(lines, loadings, communalities, sums, chosen, first, last, last == m);
    }
    lines.push_back("");
    over_one = static_cast<int>(std::count_if(communalities.begin() + 1, communalities.end(),
                                              [](double h) { return h > 1; }));
    return lines;
}

std::vector<std::string> loading_summary(const std::vector<double>& sums)
{
    const int w = std::min(9, st.m);
    std::vector<std::string> lines{"[ Varimax回転後の因子負荷量 ]", ""};
    for (int first = 1; first <= w; first += kLoadingColumns) {
        const int last = std::min(w, first + kLoadingColumns - 1);
        std::string head = "変数";
        for (int j = first; j <= last; ++j) head += kova::format_using("     ##   ", j);
        lines.insert(lines.end(), {head + "   共通性", std::string(static_cast<size_t>(14 + 10 * (last - first + 1)), '-')});
        // A loading of the orthogonal solution is the variable's correlation
        // with the factor: in the correlation's cell, three digits when small.
        for (int i = 1; i <= st.p; ++i) {
            std::string line = kova::format_using("####", st.chosen[static_cast<size_t>(i - 1)]);
            for (int j = first; j <= last; ++j) line += analyses::correlation_cell(st.loadings(i, j));
            lines.push_back(line + communality_cell(st.communalities[static_cast<size_t>(i)]));
        }
        std::string sum_line = "ｺﾕｳﾁ";
        for (int j = first; j <= last; ++j) sum_line += kova::format_statistic(" #####.###", sums[static_cast<size_t>(j)]);
        lines.insert(lines.end(), {"", sum_line, "", ""});
    }
    return lines;
}

std::vector<std::string> factor_score_lines()
{
    const int w = std::min(10, st.m);
    std::vector<std::string> lines{" [ 因子得点 ]", ""};
    for (int first = 1; first <= w; first += kScoreColumns) {
        const int last = std::min(w, first + kScoreColumns - 1);
        std::string head = "  S/N";
        for (int j = first; j <= last; ++j) head += kova::format_using("  FACTOR##", j);
        lines.insert(lines.end(), {head, std::string(static_cast<size_t>(6 + 10 * (last - first + 1)), '-')});
        // Ten places a score: one near 0 keeps three digits ("-4.17E-04")
        // and a blank before it.
        for (int s = 1; s <= st.n; ++s) {
            std::string line = kova::format_using("#####", s);
            for (int j = first; j <= last; ++j) line += kova::format_statistic(" #####.###", st.factor_scores(s, j));
            lines.push_back(line);
        }
        lines.insert(lines.end(), {"", ""});
    }
    return lines;
}

}  // namespace kovafact
