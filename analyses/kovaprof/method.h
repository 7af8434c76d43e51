// The statistics of the profile tests as plain functions: the covariance
// of the successive differences of the used variables and its inverse, the
// Hotelling statistics of parallelism and flatness, the t test of
// coincidence, the simultaneous intervals of the differences between the
// weighted means, and the standardisation of each sample's profile.
#pragma once

#include "arrays.h"
#include "data_set.h"

#include <cstdint>
#include <vector>

namespace kovaprof {

// The two groups' means over the used variables and the covariance matrix
// on which the tests rest (pooled when unpaired, of the differences when
// paired). Means are indexed by variable number, `used` by position 1..k.
struct ProfileInput {
    const std::vector<int16_t>& used;
    int k;
    const std::vector<float>& m1;
    const std::vector<float>& m2;
    const kova::Mat<double>& S;
    float n1, n2;  // paired: n1 is the number of pairs
    bool paired;
};

struct FTest {
    double t2 = 0;
    float f = 0, df1 = 0, df2 = 0;
};

struct TTest {
    bool computable = false;  // false when the sum of the covariances is 0 or less
    float t = 0, df = 0;
};

struct PairInterval {
    int16_t ui = 0, uj = 0;
    double d = 0, lower = 0, upper = 0;
    const char* mark = "";  // "P>0.05", "P<0.05" or "P<0.01"
};

// C(i, j) = S(ui, uj) - S(ui+1, uj) - S(ui, uj+1) + S(ui+1, uj+1), i, j = 1..k-1.
kova::Mat<double> successive_difference_covariance(const ProfileInput& in);
// The inverse of C (order 1: 1 / C(1, 1)); false when C is singular.
bool invert_difference_covariance(const kova::Mat<double>& c, kova::Mat<double>& inverse);

// Test 1: the successive differences of the two profiles compared.
FTest parallelism_test(const ProfileInput& in, const kova::Mat<double>& inverse);
// Test 2: the sums of the used variables compared.
TTest coincidence_test(const ProfileInput& in);
// Test 3 (unpaired): the weighted means of both groups [1..k] and the
// successive differences of their profile.
std::vector<float> weighted_means(const ProfileInput& in);
FTest flatness_test(const ProfileInput& in, const kova::Mat<double>& inverse, const std::vector<float>& w);
// The 95 % intervals of Wi - Wj for every pair i < j, marked by the 95 %
// and 99 % points of F of test 3.
std::vector<PairInterval> flatness_intervals(const ProfileInput& in, const std::vector<float>& w, float f95,
                                             float f99);

// Every sample's values over all variables as z-scores of that sample,
// rounded half up to three decimals. False (nothing changed) when a sample
// has no spread.
bool standardise_rows(kova::data::DataSet& g);

}  // namespace kovaprof
