// The move of a variable: names, values and per-variable records keep
// together; the orders are those of the move rule's own examples.
#include "variable_move.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(VariableMove, NamesValuesAndRecordsMoveTogether)
{
    struct Case {
        int from, to;
        std::vector<std::string> order;
    } cases[] = {
        {1, 4, {"a2", "a3", "a4", "a1"}},
        {4, 1, {"a4", "a1", "a2", "a3"}},
        {2, 3, {"a1", "a3", "a2", "a4"}},
    };
    for (const Case& c : cases) {
        kova::data::DataSet d;
        d.variables = 4;
        d.samples = 2;
        d.allocate(0.0f);
        d.names = {"a1", "a2", "a3", "a4"};
        for (int v = 1; v <= 4; ++v) {
            d.at(1, v) = static_cast<float>(v);
            d.at(2, v) = static_cast<float>(10 * v);
        }
        std::vector<std::string> names = d.names;
        std::vector<int16_t> decimals{1, 2, 3, 0};
        kova::data::move_variable(d, c.from, c.to);
        kova::data::move_variable_entry(names, c.from, c.to);
        kova::data::move_variable_entry(decimals, c.from, c.to);
        EXPECT_EQ(d.names, c.order) << c.from << " to " << c.to;
        EXPECT_EQ(names, c.order);
        for (int v = 1; v <= 4; ++v) {
            const int was = std::stoi(c.order[static_cast<size_t>(v - 1)].substr(1));
            EXPECT_EQ(d.at(1, v), static_cast<float>(was));
            EXPECT_EQ(d.at(2, v), static_cast<float>(10 * was));
            EXPECT_EQ(decimals[static_cast<size_t>(v - 1)], was % 4);
        }
    }
}
