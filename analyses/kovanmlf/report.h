// The result texts of the logistic regression from the method's results: P
// texts and masks, the basic data of the two groups, the estimates with
// their Wald tests and odds ratios, the likelihood ratio test, the table of
// fitted probabilities and the decile check.
#pragma once

#include "arrays.h"
#include "data_set.h"
#include "method.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovanmlf {

using Lines = std::vector<std::string>;

// A P value in percent: "P<0.0001", "P=1.0000" or "P=0." and four digits.
std::string format_p_value(double percent);
// A P text with two blanks in front.
std::string wald_p_text(double percent);

// The 14-character mask of an estimate by its magnitude.
std::string pick_estimate_mask(double x);
// An estimate with its sign always printed, in its picked mask.
std::string signed_estimate(double x);
// The odds ratio columns of a coefficient and its standard error: exp(b)
// and its 95 % limits; "" when |b| is above 7.
std::string odds_ratio_columns(double b, double se);

// The mask of each variable (1..variables) by the decimals its values need.
std::vector<std::string> build_value_masks(kova::data::DataSet& data);

// One variable of the basic data: its number, name and test.
struct BasicDataRow {
    int variable = 0;
    std::string name;
    GroupTest test;
};
Lines basic_data_lines(const std::vector<BasicDataRow>& rows, bool elimination);

// The estimates of the variables chosen[1..k] and the constant (k + 1):
// the result block with the covariance matrix and the summary block.
struct Estimates {
    const std::vector<int16_t>& chosen;
    int k;
    const kova::Vec<double>& coefficients;
    const kova::Mat<double>& covariance;
    const std::vector<Wald>& wald;  // [1..k]
};
Lines estimates_result(const Estimates& e);
Lines estimates_summary(const Estimates& e, const std::vector<std::string>& names);

// The likelihood ratio test of k variables: the result lines and the
// summary's.
struct TextBlocks {
    Lines result, summary;
};
TextBlocks likelihood_texts(const LikelihoodRatio& r, int k);

// The table of the fitted values of both groups (samples by group, each
// with its values of the chosen variables in their masks).
Lines fitted_table(const kova::Mat<float>& design, const kova::Mat<float>& fitted, const std::vector<int16_t>& chosen,
                   int k, int16_t coefficient_count, float cut, const std::vector<std::string>& value_masks);

// The decile table under a first line starting with `first`, and the
// chi-square line that closes it.
Lines decile_lines(const std::string& first, const DecileTable& t);
Lines decile_closing(const DecileTable& t);

}  // namespace kovanmlf
