// The undo of a transformation: which label it reverses, and whose
// recorded decimals it rounds to.
#include "value_transforms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TransformUndo, OnlyTheLabelThatEndsTheNameIsReversed)
{
    struct Case {
        std::string name;
        int16_t kind;
    } cases[] = {
        {"x [log(10)]", 4},
        {"x [Root]", 5},
        {"x [log(e)]", 6},
        {"x [Root] [log(10)]", 4},
        {"x [log(10)] [Root]", 5},
        {"x [log(10)] [基準化]", 0},
        {"x [log(10)]y", 0},
        {"[log(10)]", 0},
        {"x", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(kova::data::undo_kind(c.name), c.kind) << c.name;
}

TEST(TransformUndo, TheDecimalsOfTheFirstRecordedNameFoundFromTheVariable)
{
    std::vector<std::string> names{"yy", "", "y", "z"};
    std::vector<int16_t> decimals{2, 1, 0, 3};
    // The editor keeps its records from index 1, the transform program from 0.
    const kova::data::ColumnRecords from_zero{&names, &decimals, 0};
    struct Case {
        int16_t from;
        std::string name;
        int16_t decimals;
        bool found;
    } cases[] = {
        {1, "yy", 2, true},
        // An empty record is never found; the search starts at the variable.
        {2, "yy", 0, true},
        {4, "yy", 3, false},
        {4, "z [Root]", 3, true},
        {1, "w", 3, false},
    };
    for (const Case& c : cases) {
        bool found = false;
        EXPECT_EQ(kova::data::recorded_decimals(from_zero, c.from, 4, c.name, found), c.decimals) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
    }
    names.insert(names.begin(), "unused");
    decimals.insert(decimals.begin(), 9);
    bool found = false;
    EXPECT_EQ(kova::data::recorded_decimals({&names, &decimals, 1}, 3, 4, "yy", found), 0);
    EXPECT_TRUE(found);
}
