// The lower-triangle listing: blocks of columns, each from its first column
// down to the last row, with its head line and an empty line.
#include "triangle_listing.h"

#include <gtest/gtest.h>

namespace {

TEST(TriangleListing, BlocksOfColumnsDownToTheLastRow)
{
    // Five rows in blocks of two columns; the cell shows row and column.
    const std::vector<std::string> lines = analyses::triangle_listing(
        {.size = 5,
         .block_columns = 2,
         .head = [](int j) { return " c" + std::to_string(j); },
         .label = [](int i) { return "r" + std::to_string(i) + "  "; },
         .value = [](int i, int j) { return 10.0 * i + j; },
         .cell = [](double v) { return " " + std::to_string(static_cast<int>(v)); }});
    const std::vector<std::string> want = {
        "     c1 c2", "r1   11", "r2   21 22", "r3   31 32", "r4   41 42", "r5   51 52", "",
        "     c3 c4", "r3   33", "r4   43 44", "r5   53 54", "",
        "     c5", "r5   55", ""};
    EXPECT_EQ(lines, want);
}

TEST(TriangleListing, WideCellsCutTheBlocksToTheWidth)
{
    // One cell written wider than the others: 10 characters after a label of
    // 4 leave room for one column a block in 14.
    const auto listing = [](int width) {
        return analyses::triangle_listing(
            {.size = 3,
             .block_columns = 3,
             .head = [](int j) { return " c" + std::to_string(j); },
             .label = [](int i) { return "r" + std::to_string(i) + "  "; },
             .value = [](int i, int j) { return 10.0 * i + j; },
             .cell = [](double v) { return (v == 31 ? std::string(8, ' ') : " ") + std::to_string(static_cast<int>(v)); },
             .width = width});
    };
    const std::vector<std::string> cut = {"     c1", "r1   11", "r2   21", "r3          31", "",
                                          "     c2", "r2   22", "r3   32", "",
                                          "     c3", "r3   33", ""};
    EXPECT_EQ(listing(14), cut);
    // Room for all three columns: one block, as without a width.
    EXPECT_EQ(listing(40), listing(0));
    EXPECT_EQ(listing(0).size(), 5u);
}

// Every nonzero r keeps three significant digits with a blank before it,
// the small negative ones included; 0 and the whole values as they are.
TEST(TriangleListing, CorrelationCellKeepsThreeDigits)
{
    struct Case {
        double r;
        const char* cell;
    };
    for (const Case& c : {Case{1, "     1.000"}, Case{-1, "    -1.000"}, Case{0, "     0.000"}, Case{0.559, "     0.559"},
                          Case{-0.0255003, "   -0.0255"}, Case{0.073192, "    0.0732"}, Case{-0.00255, "  -0.00255"},
                          Case{0.00255, "   0.00255"}, Case{-0.000255, " -2.55E-04"}, Case{0.000255, "  2.55E-04"}})
        EXPECT_EQ(analyses::correlation_cell(c.r), c.cell) << c.r;
}

}  // namespace
