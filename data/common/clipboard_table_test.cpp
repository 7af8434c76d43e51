// The scan that decides whether a clipboard text is a data table, and the
// parse of a table into values.
#include "clipboard_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kova::data::is_data_table;
using kova::data::parse_table_text;
using kova::data::scan_table_text;

namespace {

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The parsed table by samples: rows[j - 1][c - 1] is value (j, c).
std::vector<std::vector<float>> parsed(const std::string& text)
{
    auto shape = scan_table_text(text);
    kova::data::DataSet d;
    parse_table_text(text, shape, d);
    std::vector<std::vector<float>> rows;
    for (int j = 1; j <= d.samples; ++j) {
        rows.emplace_back();
        for (int c = 1; c <= d.variables; ++c) rows.back().push_back(d.at(j, c));
    }
    return rows;
}

}  // namespace

TEST(TableScan, ColumnsRowsAndRefusals)
{
    struct Case {
        std::string text;
        int columns, rows;
        bool refused, table;
    } cases[] = {
        // Spreadsheet ranges end with a line break: rows = table rows.
        {"1\t2\r\n3\t4\r\n", 2, 2, false, false},
        {"1\t2\r\n3\t4\r\n5\t6\r\n", 2, 3, false, true},
        {"1\t2\r\n3\t4\r\n5\t6\r\n7\t8\r\n9\t10\r\n", 2, 5, false, true},
        {"1\t2\t3\r\n", 3, 1, false, true},
        // One column for each number, with or without a leading blank.
        {"1.5 2.5 3.5\r\n", 3, 1, false, true},
        {" 1.5 2.5 3.5\r\n", 3, 1, false, true},
        {"1,2\n", 2, 1, false, false},
        // A last line without a line break is a row too.
        {"1\t2\t3\n4\t5\t6", 3, 2, false, true},
        {"1\t2\n3\t4\n5\t6", 2, 3, false, true},
        // Letters refuse the text, except D and E of an exponent, which
        // belongs to its number.
        {"1\tx\t3\r\n", 0, 0, true, false},
        {"Today is fine\r\n1\t2\r\n3\t4\r\n5\t6\r\n", 0, 0, true, false},
        {"1E+03\t2D+01\t3\r\n", 3, 1, false, true},
        {"1E+03 2.5E-1 3\r\n", 3, 1, false, true},
        // The last character of the first line is never scanned.
        {"1\t2\t3x\r\n", 3, 1, false, true},
        {"", 1, 0, false, false},
        {"\r\n\r\n\r\n", 1, 3, false, true},
    };
    for (const auto& c : cases) {
        auto s = scan_table_text(c.text);
        EXPECT_EQ(s.refused, c.refused) << c.text;
        if (!c.refused) {
            EXPECT_EQ(s.columns, c.columns) << c.text;
            EXPECT_EQ(s.rows, c.rows) << c.text;
        }
        EXPECT_EQ(is_data_table(s), c.table) << c.text;
    }
}

TEST(TableScan, SizeLimits)
{
    EXPECT_TRUE(is_data_table(scan_table_text(repeat("1\t", 998) + "1\r\n")));
    EXPECT_FALSE(is_data_table(scan_table_text(repeat("1\t", 999) + "1\r\n")));
    EXPECT_EQ(scan_table_text(repeat("1\t", 999) + "1\r\n").columns, 1000);
    EXPECT_TRUE(is_data_table(scan_table_text(repeat("1\t2\r\n", 32000))));
    EXPECT_FALSE(is_data_table(scan_table_text(repeat("1\t2\r\n", 32001))));
}

TEST(TableScan, DoubleByteTextIsScannedByItsShiftJisBytes)
{
    // "ア" is 0x83 0x41 in Shift-JIS: its second byte reads as the letter A.
    EXPECT_TRUE(scan_table_text("アイ\t1\t2\r\n").refused);
    // "　" (0x81 0x40) holds no refusing byte; "1" follows it: one column.
    auto s = scan_table_text("　1\r\n");
    EXPECT_FALSE(s.refused);
    EXPECT_EQ(s.columns, 1);
}

TEST(TableParse, EachFieldIsTheNumberItHolds)
{
    const float M = -999;
    struct Case {
        std::string text;
        std::vector<std::vector<float>> rows;
    } cases[] = {
        // Tabs: an empty cell and missing cells at a line's end are missing.
        {"1\t2\t3\n4\t\t6\n7\t8\n", {{1, 2, 3}, {4, M, 6}, {7, 8, M}}},
        // Exponents keep their letter; "0." and ".0" are zero.
        {"1E+03\t0.\t.0\n2.5E-1\t-3\t1D+02\n", {{1000, 0, 0}, {0.25f, -3, 100}}},
        // Blanks: every number of the first line is a column; the last line
        // is kept without its line break.
        {"1.5 2.5 3.5\n4 5 6\n7 8 9", {{1.5f, 2.5f, 3.5f}, {4, 5, 6}, {7, 8, 9}}},
        // Commas: two in a row stand around an empty (missing) field; a lone
        // point and a field of text hold no number.
        {" 1, 2, 3\n4,,6\n. x 0.0\n", {{1, 2, 3}, {4, M, 6}, {M, M, 0}}},
        // A row longer than the first line drops its extra fields; a blank
        // line is a sample of missing values.
        {"1\t2\t3\n4\t5\t6\t7\n\n", {{1, 2, 3}, {4, 5, 6}, {M, M, M}}},
        // A number beyond the range of a single holds none; the largest
        // single still reads.
        {"55D573\t1E+39\t-3.4E+38\n", {{M, M, -3.4e38f}}},
        // The escape character separates cells as a tab does, alone or mixed
        // with tabs.
        {"1\x1b" "2\x1b" "3\n4\t\x1b" "6\n7\x1b" "8\t9\n", {{1, 2, 3}, {4, M, 6}, {7, 8, 9}}},
        // Fields of more than ten missing cells at a line's end.
        {repeat("1\t", 12) + "1\n1\n1\n", {std::vector<float>(13, 1), {1, M, M, M, M, M, M, M, M, M, M, M, M},
                                          {1, M, M, M, M, M, M, M, M, M, M, M, M}}},
    };
    for (const auto& c : cases) EXPECT_EQ(parsed(c.text), c.rows) << c.text;
}

TEST(TableParse, VariablesAreNamedByTheirNumbers)
{
    kova::data::DataSet d;
    parse_table_text("1\t2\t3\n", scan_table_text("1\t2\t3\n"), d);
    EXPECT_EQ(d.names, (std::vector<std::string>{"var 1", "var 2", "var 3"}));
}

TEST(TableParse, TabFieldsReadByTheirNumberCharacters)
{
    // A thousands comma, blanks and letters are dropped; an exponent stays
    // part of its number; a field left empty is missing.
    const std::string text = "1\t2\t3\t4\n1,234\t 5 kg\t1.5E3\tn/a\n";
    kova::data::DataSet d;
    parse_table_text(text, scan_table_text(text), d, kova::data::TabFields::number_characters);
    EXPECT_EQ(d.at(2, 1), 1234);
    EXPECT_EQ(d.at(2, 2), 5);
    EXPECT_EQ(d.at(2, 3), 1500);
    EXPECT_EQ(d.at(2, 4), -999);
}
