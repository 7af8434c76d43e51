// The fields of CSV records and the value of one cell.
#include "csv_fields.h"
#include "number_text.h"

#include <gtest/gtest.h>

namespace {

using namespace kova::data;

TEST(CsvFields, RecordsSplitAsSpreadsheetsQuote)
{
    struct Case {
        const char* record;
        std::vector<std::string> fields;
        bool stray;
    } cases[] = {
        {"a,b,,c", {"a", "b", "", "c"}, false},
        {"\"dose, mg\",\"say \"\"hi\"\"\",\"\"", {"dose, mg", "say \"hi\"", ""}, false},
        {" \"a\",b", {"a", "b"}, false},  // a blank before the opening quote
        {"\"two\nlines\",x", {"two\nlines", "x"}, false},
        {"5'10\",x", {"5'10\"", "x"}, true},  // a quote inside an unquoted field
        {"\"open,x", {"open,x"}, true},      // never closed
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields;
        bool stray = false;
        ASSERT_TRUE(split_csv_record(c.record, fields, 1000, &stray)) << c.record;
        EXPECT_EQ(fields, c.fields) << c.record;
        EXPECT_EQ(stray, c.stray) << c.record;
    }
    std::vector<std::string> fields;
    EXPECT_TRUE(split_csv_record(std::string(999, ','), fields, 1000));
    EXPECT_FALSE(split_csv_record(std::string(1000, ','), fields, 1000));
    // Commas inside quotes are no separators.
    EXPECT_TRUE(split_csv_record("\"" + std::string(1500, ',') + "\"", fields, 1000));
}

TEST(CsvFields, RecordsGoOnInsideQuotes)
{
    EXPECT_FALSE(record_goes_on("a,\"b\",c", false));
    EXPECT_TRUE(record_goes_on("a,\"b", false));
    EXPECT_TRUE(record_goes_on("a,\"b\"\"", false));  // a doubled quote closes nothing
    EXPECT_FALSE(record_goes_on("5'10\",x", false));  // no quoting: no record goes on
    EXPECT_FALSE(record_goes_on("end\",x", true));
    EXPECT_TRUE(record_goes_on("still", true));
}

TEST(CsvFields, QuotedWhenTheyHoldASeparatorOrAQuote)
{
    EXPECT_EQ(csv_quoted("体重"), "体重");
    EXPECT_EQ(csv_quoted("dose, mg"), "\"dose, mg\"");
    EXPECT_EQ(csv_quoted("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csv_quoted("a\nb"), "\"a\nb\"");
    std::vector<std::string> back;
    split_csv_record(csv_quoted("x,\"y\"") + "," + csv_quoted("z"), back, 1000);
    EXPECT_EQ(back, (std::vector<std::string>{"x,\"y\"", "z"}));
}

// A cell is a number only when all of it spells one; a number reads as the
// run time's VAL reads it, rounded to a single.
TEST(CsvFields, CellValues)
{
    for (const char* f : {"0.1", "-0.000123", "00012.50", "7.", ".5e1", "123456789012345", "1234567890123456",
                          "9007199254740993", "1e22", "1e23", "1e-22", "2.5E-3", "3.4028234e38", "1.17549435e-38",
                          "1e-45", " 4 ", "1d3", "+8", "-0", "1e+06"}) {
        float v = 0;
        ASSERT_EQ(csv_cell_value(f, v), CsvCell::number) << f;
        EXPECT_EQ(v, static_cast<float>(kova::val(f))) << f;
    }
    for (const char* f : {"", " ", "  ", ".", "#DIV/0!", " 1/0 "}) {
        float v = 0;
        EXPECT_EQ(csv_cell_value(f, v), CsvCell::missing) << f;
        EXPECT_EQ(v, -999.0f) << f;
    }
    // R's missing value: missing, and reported with the cells that are no
    // number.
    for (const char* f : {"NA", " NA "}) {
        float v = 0;
        EXPECT_EQ(csv_cell_value(f, v), CsvCell::not_available) << f;
        EXPECT_EQ(v, -999.0f) << f;
    }
    // Never a number read from the first characters.
    for (const char* f : {"1.#INF", "1;6", "12abc", "1 2", "-.25x", "-", "+.", "1e", "1e+", "Inf", "NaN", "#N/A",
                          "1,234", "&H10", "a"}) {
        float v = 0;
        EXPECT_EQ(csv_cell_value(f, v), CsvCell::not_a_number) << f;
        EXPECT_EQ(v, -999.0f) << f;
    }
    float v = 0;
    EXPECT_EQ(csv_cell_value("1e39", v), CsvCell::out_of_range);
    EXPECT_EQ(csv_cell_value("-1e400", v), CsvCell::out_of_range);
}

}  // namespace
