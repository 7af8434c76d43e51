// The texts of the two-way analysis of variance: the table rules, the cell
// table and the analysis-of-variance table.
#pragma once

#include "anova_method.h"

#include <string>
#include <vector>

namespace kovacate {

// "-------------" and "+-----------" for each of b columns; closed: a
// final "+".
std::string table_rule(int b, bool closed);

// The 14-character mask of the sums of squares and mean squares, chosen by
// the total sum of squares.
std::string sum_of_squares_mask(double ss_t);

// The heading "  〇 ２元配置分散分析結果:  変数 n - name".
std::string anova_heading(int variable, const std::string& name);

struct AnovaNames {
    int analysed = 0, rows = 0, columns = 0;  // variable numbers
    std::string analysed_name;
    bool missing_note = false;  // N differs from the sample count
};

// The cell table: heading, note, counts, means and standard deviations.
std::vector<std::string> cell_table_lines(const TwoWayAnova& r, const AnovaNames& v);
// The analysis-of-variance table up to its Type II note; the model's
// degrees of freedom in the summary's mask when `summary`.
std::vector<std::string> anova_table_lines(const TwoWayAnova& r, const AnovaNames& v, bool summary);

}  // namespace kovacate
