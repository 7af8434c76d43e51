// The result texts of the discriminant function from the method's results:
// the P text and masks, the table of the groups' basic data, the test of
// equal covariance matrices and the function with D².
#pragma once

#include "data_set.h"
#include "method.h"

#include <string>
#include <vector>

namespace kovadisc {

using Lines = std::vector<std::string>;

// A P value in percent as the reports write it: "P<0.0001" below 0.01 %
// (compared in single precision), "P=1.0000" from 99.995 %, else "P=0."
// and four digits.
std::string format_p_value(double percent);

// The mask of a coefficient by its magnitude, with its sign.
const char* coefficient_mask(double coefficient);
// The mask of D², F or T² by its value.
const char* value_mask(double value);
// The mask of each variable's values (1..variables) by the decimals that
// its non-missing, non-zero values in the first `samples` rows need, in nine
// places, or ten with a blank first when one of those values fills the nine.
std::vector<std::string> make_value_masks(kova::data::DataSet& group, int samples);

// One variable of the basic data table.
struct BasicDataRow {
    int variable = 0;
    std::string name;
    double mean1 = 0, mean2 = 0, sd1 = 0, sd2 = 0;
    VariableTest test;
};
Lines basic_data_lines(const std::vector<BasicDataRow>& rows, float n1, float n2);

// The pooled matrix of the chosen variables (chosen[1..]), lower triangles
// in blocks of five columns (fewer where large covariances widen the cells),
// every line within the viewer's 80 columns.
Lines pooled_covariance_lines(const kova::Mat<double>& pooled, const std::vector<int16_t>& chosen, float n1, float n2);

Lines covariance_test_lines(const CovarianceTest& t);
// The covariance test's heading and the line that says why it is left out:
// a group's covariance matrix of the model is singular (its samples too
// few for the variables, or a variable a combination of others within it).
Lines covariance_test_left_out(bool group1_regular, bool group2_regular);

// The function of the model model[1..q] (names[v - 1] the name of variable
// v): the result block and the summary.
struct FunctionTexts {
    Lines result, summary;
};
FunctionTexts function_texts(const kova::Vec<double>& coefficient, const kova::Vec<double>& d2_without,
                             const kova::Vec<double>& coef_t, const kova::Vec<double>& coef_p, double d2,
                             const std::vector<int16_t>& model, int q, const std::vector<std::string>& names,
                             const DistanceTest& test);

}  // namespace kovadisc
