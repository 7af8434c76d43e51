// The result texts of the comparison: the P texts, the covariance listing
// and the test of equal covariance matrices, and the blocks of the result
// text and the summary text that the paired and the unpaired comparison
// share: variable list, simple paired t tests, Bonferroni intervals, the
// comparison table with adjusted P values, the Hotelling result and
// Morrison's intervals. Each returns its lines.
#pragma once

#include "arrays.h"
#include "method.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovamlth {

// "P<0.0001", "P=1.0000" or "P=0." and four digits; a negative p-value
// counts as 0.
std::string make_p_text(double percent);
// The P text of an F value: its p-value in percent (in double), then the text.
std::string p_text_of_f(float f, float first_df, float second_df, double* percent = nullptr);
// The P texts of a p-value in percent adjusted for k comparisons.
std::string bonferroni_p_text(double percent, int k);
std::string sidak_p_text(double percent, int k);

// The lower triangle of S in blocks of seven columns, labelled with the
// variable numbers (labels[1..k]).
std::vector<std::string> covariance_listing(const kova::Mat<double>& s, const std::vector<int16_t>& labels);
// Box's test of equal covariance matrices; nothing when it cannot be
// formed.
std::vector<std::string> equal_covariance_test(const kova::Mat<double>& s1, const kova::Mat<double>& s2,
                                               const kova::Mat<double>& pooled, int n1, int n2, int k);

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
Blocks morrison_intervals(const Comparison& c, double interval_factor, float first_df, float second_df,
                          const std::vector<double>& f_values, int gap);

}  // namespace kovamlth
