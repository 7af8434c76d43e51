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
    // One cell written wider than the others (10 characters): with a line
    // width every head and cell takes its 10, and 14 leave room for one
    // column a block after the 4 of the label; 40 for all three.
    const auto listing = [](int width) {
        return analyses::triangle_listing(
            {.size = 3,
             .block_columns = 3,
             .head = [](int j) { return " c" + std::to_string(j); },
             .label = [](int i) { return "r" + std::to_string(i) + "  "; },
             .value = [](int i, int j) { return 10.0 * i + j; },
             .cell = [](double v) { return (v == 31 ? std::string(8, ' ') : " ") + std::to_string(static_cast<int>(v)); },
             .line_width = width});
    };
    const std::string ten(8, ' ');
    const std::vector<std::string> cut = {"    " + ten + "c1", "r1  " + ten + "11", "r2  " + ten + "21", "r3  " + ten + "31", "",
                                          "    " + ten + "c2", "r2  " + ten + "22", "r3  " + ten + "32", "",
                                          "    " + ten + "c3", "r3  " + ten + "33", ""};
    EXPECT_EQ(listing(14), cut);
    const std::vector<std::string> whole = {"    " + ten + "c1" + ten + "c2" + ten + "c3", "r1  " + ten + "11",
                                            "r2  " + ten + "21" + ten + "22", "r3  " + ten + "31" + ten + "32" + ten + "33", ""};
    EXPECT_EQ(listing(40), whole);
    // Without a width: one block of three, each cell as it is.
    EXPECT_EQ(listing(0), (std::vector<std::string>{"     c1 c2 c3", "r1   11", "r2   21 22", "r3          31 32 33", ""}));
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

// Within a line width every head and cell takes the width of the widest
// cell, blanks in front, and a block holds only the columns that fit; the
// width beyond even one column leaves one column a block.
TEST(TriangleListing, WideCellsInFewerColumnsWithinTheLineWidth)
{
    const auto listing = [](int line_width, int wide) {
        return analyses::triangle_listing(
            {.size = 3,
             .block_columns = 5,
             .head = [](int j) { return " c" + std::to_string(j); },
             .label = [](int i) { return "r" + std::to_string(i) + "  "; },
             .value = [](int i, int j) { return 10.0 * i + j; },
             .cell = [&](double v) { return v == 31 ? " " + std::string(static_cast<size_t>(wide), '9') : " 1"; },
             .line_width = line_width});
    };
    const std::vector<std::string> two = {"           c1       c2", "r1          1", "r2          1        1",
                                          "r3   99999999        1", "", "           c3", "r3          1", ""};
    EXPECT_EQ(listing(22, 8), two);
    EXPECT_EQ(listing(80, 1), (std::vector<std::string>{"     c1 c2 c3", "r1    1", "r2    1  1", "r3    9  1  1", ""}));
    const std::vector<std::string> one = listing(10, 8);
    ASSERT_EQ(one.size(), 12u);
    EXPECT_EQ(one[0], "           c1");
    EXPECT_EQ(one[3], "r3   99999999");
}

}  // namespace
