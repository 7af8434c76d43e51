// Column profiles: the base name and the decimals of a variable.
#include "column_profile.h"

#include <gtest/gtest.h>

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
