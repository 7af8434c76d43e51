// The scan that decides whether a clipboard text is a data table.
#include "table_scan.h"

#include <gtest/gtest.h>

#include <string>

using menu::is_data_table;
using menu::scan_table_text;

namespace {

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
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
        // A column is counted where a number follows a separator.
        {"1.5 2.5 3.5\r\n", 2, 1, false, false},
        {" 1.5 2.5 3.5\r\n", 3, 1, false, true},
        {"1,2,3\n", 2, 1, false, false},
        // Without a final line break the last line is not counted.
        {"1\t2\t3\n4\t5\t6", 3, 1, false, true},
        {"1\t2\n3\t4\n5\t6", 2, 2, false, false},
        // Letters refuse the text, except D and E (exponents); the sign in
        // front of an exponent's digits counts as a separator.
        {"1\tx\t3\r\n", 0, 0, true, false},
        {"Today is fine\r\n1\t2\r\n3\t4\r\n5\t6\r\n", 0, 0, true, false},
        {"1E+03\t2D+01\t3\r\n", 4, 1, false, true},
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
    EXPECT_TRUE(is_data_table(scan_table_text("1\t2\r\n" + repeat("1\t2\r\n", 31999))));
    EXPECT_FALSE(is_data_table(scan_table_text("1\t2\r\n" + repeat("1\t2\r\n", 32000))));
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
