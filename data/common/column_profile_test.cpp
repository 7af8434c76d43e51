// Column profiles: the base name and the decimals of a variable.
#include "column_profile.h"

#include "missing.h"
#include "value_decimals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

namespace {

kova::data::DataSet one_variable(const std::string& name, const std::vector<float>& values)
{
    kova::data::DataSet d;
    d.variables = 1;
    d.samples = static_cast<int16_t>(values.size());
    d.allocate(0.0f);
    d.names = {name};
    for (size_t r = 0; r < values.size(); ++r) d.at(static_cast<int>(r + 1), 1) = values[r];
    return d;
}

}  // namespace

TEST(ColumnProfile, DecimalsOfTheValuesAndTheNameCutTo34Bytes)
{
    // The decimals the values show (missing codes aside), counted by hand.
    struct Case {
        std::vector<float> values;
        int decimals;
    } cases[] = {
        {{1.05f, 20}, 2},
        {{1, 2, 3}, 0},
        {{0.2f, 0.4f, -99}, 1},
        {{12.5f, -300}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(column_profile(one_variable("x", c.values), 1).decimals, c.decimals);
    // 17 full-width characters are 34 bytes; the 18th is cut.
    std::string name = "体重体重体重体重体重体重体重体重体重 [log(10)]";
    EXPECT_EQ(column_profile(one_variable(name, {1}), 1).base_name, "体重体重体重体重体重体重体重体重体");
}

// Decimals counted several values at a time in blocks give what the count
// value by value gives, wherever the value that decides stands (in a
// block, at its edges, in the values after the last block) and whatever
// the others are: missing codes, 0 and -0, NaN, infinities, values beyond
// 2^23, negative ones.
TEST(ColumnProfile, DecimalsInBlocksAsValueByValue)
{
    const float others[] = {0.0f, -0.0f, -99.0f, -999.0f, 7.0f, -12.0f, 1e7f, 9e9f, -3e38f,
                            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    // One decimal, two, three; one that shows none (its digit after the
    // first decimal counts as 0); fractions near the test's 0.1.
    const float deciders[] = {2.5f, 0.25f, -0.125f, 1.05f, 12.09f, 12.1f, 0.0999f, 1234.567f, 8388607.5f};
    auto value_by_value = [](const std::vector<float>& x) {
        int dec = 0;
        for (size_t i = 1; i < x.size(); ++i)
            if (x[i] != 0 && !kova::is_missing(x[i])) dec = std::max(dec, kova::shown_decimals(x[i]));
        return dec;
    };
    std::mt19937 gen(7);
    for (int n : {0, 1, 3, 4, 63, 64, 65, 127, 128, 200}) {
        for (int at = 1; at <= n; ++at) {
            for (float decider : deciders) {
                std::vector<float> x(static_cast<size_t>(n) + 1, 0.0f);
                for (int i = 1; i <= n; ++i) x[static_cast<size_t>(i)] = others[gen() % std::size(others)];
                x[static_cast<size_t>(at)] = decider;
                EXPECT_EQ(kova::column_shown_decimals(n, x.data()), value_by_value(x))
                    << n << " values, " << decider << " at " << at;
            }
        }
    }
    // Random values of one to four decimals.
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<float> x(301);
        for (float& v : x) v = static_cast<float>(static_cast<int>(gen() % 200001) - 100000) / std::pow(10.0f, static_cast<float>(gen() % 5));
        const int n = static_cast<int>(gen() % 301);
        EXPECT_EQ(kova::column_shown_decimals(n, x.data()), value_by_value(std::vector<float>(x.begin(), x.begin() + n + 1)));
    }
}
