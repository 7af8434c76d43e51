// The result texts of the profile analysis from the method's results: the
// basic data table, the covariance matrix, the list of used variables and
// the three profile tests with the intervals of the third.
#pragma once

#include "arrays.h"
#include "method.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovaprof {

using Lines = std::vector<std::string>;

// The basic data of the used variables (names[v - 1] is variable v's).
struct BasicData {
    const std::vector<int16_t>& used;
    int k;
    const std::vector<std::string>& names;
    const std::vector<double>& means1;
    const std::vector<double>& means2;
    const std::vector<double>& sd1;
    const std::vector<double>& sd2;
    const VariableComparisons& tests;
    int16_t n1, n2;
    bool paired;
};
Lines basic_data_table(const BasicData& b);
// The title of the covariance matrix with its degrees of freedom.
std::string covariance_title(bool paired, int n1, int n2);
// The covariance matrix of the used variables in blocks of eight columns.
Lines covariance_blocks(const kova::Mat<double>& s, const std::vector<int16_t>& used, int k);
// The used variables when they are not all of them.
Lines used_variable_list(const std::vector<int16_t>& used, int k, const std::vector<std::string>& names);

struct TextBlocks {
    Lines result, summary;
};
// Test 1 under its title with its verdict and advice.
TextBlocks parallelism_texts(const FTest& t, bool paired);
// Test 2 under its title.
TextBlocks coincidence_texts(const TTest& t);
// The line that says each sample's profile was standardised.
Lines standardised_note();
// Test 3's title, F line and finding (the result block without its last
// empty line: the interval table or an empty line follows).
Lines flatness_block(const FTest& t);
// The intervals of the differences between the weighted means.
Lines interval_table(const std::vector<PairInterval>& intervals);

}  // namespace kovaprof
