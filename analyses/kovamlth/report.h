// The blocks of the result text and the summary text that the paired and
// the unpaired comparison share: variable list, simple paired t tests,
// Bonferroni intervals, the comparison table with adjusted P values, the
// Hotelling result and Morrison's intervals. Each returns its lines.
#pragma once

#include "arrays.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovamlth {

// One comparison's values, indexed from 1 (k chosen variables).
struct Comparison {
    int k = 0;
    std::vector<int16_t> labels;  // the chosen variable numbers
    std::vector<double> means1, sds1, means2, sds2, d;
    kova::Mat<double> s;      // covariance of the differences, or the pooled one
    float group_factor = 0;   // 1/n paired, N/(n1 n2) unpaired
    float error_df = 0;       // n - 1 paired, N - 2 unpaired
};

struct CriticalValues {
    float f05 = 0, f01 = 0, f001 = 0;
};

struct HalfWidths {
    float w05 = 0, w01 = 0, w001 = 0;
};

// The Bonferroni critical values: F(1, error df) at 0.05/k, 0.01/k, 0.001/k.
CriticalValues bonferroni_critical_values(const Comparison& c);
HalfWidths bonferroni_half_widths(const Comparison& c, const CriticalValues& f, int j);

std::vector<std::string> variable_list(const Comparison& c, const std::vector<std::string>& names);
std::vector<std::string> paired_t_tests(const Comparison& c, float pairs);
std::vector<std::string> bonferroni_intervals(const Comparison& c, const CriticalValues& f);
// The comparison table under its headline, with the rule and notes.
std::vector<std::string> comparison_table(const Comparison& c, const std::string& headline);
// The summary's Bonferroni table: title, headline, one significance mark a
// variable.
std::vector<std::string> bonferroni_summary(const Comparison& c, const CriticalValues& f, const std::string& title,
                                            const std::string& headline);

struct Blocks {
    std::vector<std::string> result, summary;
};

std::vector<std::string> morrison_heading();
// The Hotelling T² line with its F test and the verdict.
Blocks hotelling_result(double t2, double f, float first_df, float second_df);
// Morrison's 95 % and 99 % intervals and the P text of each variable's F
// value; `gap` blanks stand before the P text in the result text.
Blocks morrison_intervals(const Comparison& c, float interval_factor, float first_df, float second_df,
                          const std::vector<double>& f_values, int gap);

}  // namespace kovamlth
