// The fields of text lines of numbers, in fixed columns and free format,
// and a reading that meets a line it cannot read.
#include "text_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kovaedit::FixedColumn;

TEST(FreeFormat, FieldsOfALine)
{
    struct Case {
        std::string line;
        int count;
        std::vector<float> values;  // the first three fields
    } cases[] = {
        {"1.5,2,3", 3, {1.5f, 2, 3}},
        {"1.5 2 3", 3, {1.5f, 2, 3}},
        // The blank closes the field of 2; the comma closes an empty one.
        {"2 , 3", 3, {2, -999, 3}},
        {"1,2,", 2, {1, 2, -999}},
        {"1 2  ", 2, {1, 2, -999}},
        {"1\t2", 2, {1, 2, -999}},
        {"n/a", 1, {-999, -999, -999}},
        {"n/a 5", 2, {-999, 5, -999}},
        {"0.0 .0 0.", 3, {0, 0, 0}},
        {"12kg 4", 2, {12, 4, -999}},
        {"1.5E3 2e-4 -1d+1", 3, {1500, 2e-4f, -10}},
        {"", 0, {-999, -999, -999}},
        {"  7", 1, {7, -999, -999}},
        {"1 2 3 4", 4, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kovaedit::count_free_fields(c.line), c.count) << c.line;
        std::vector<float> got(3);
        kovaedit::read_free_fields(c.line, 3, got.data());
        EXPECT_EQ(got, c.values) << c.line;
    }
}

TEST(FixedColumns, FieldsAndMissingCodes)
{
    struct Case {
        std::string line;
        FixedColumn column;
        float value;
    } cases[] = {
        {"    12", {1, 4}, -1},  // blanks
        {"   .12", {1, 4}, -1},  // a lone point
        {" 0.012", {1, 4}, 0},   // a measured zero
        {"   012", {1, 4}, 0},
        {"12.5  ", {1, 4}, 12.5f},
        {"1 -3 ", {2, 4}, -3},
        {"123", {5, 4}, -1},     // past the line's end
        {"12345", {4, 4}, 45},   // a field cut short by the line's end
        {"", {1, 4}, -1},        // an empty line
    };
    for (const Case& c : cases)
        EXPECT_EQ(kovaedit::fixed_field_value(c.line, c.column, -1), c.value) << c.line;
}

TEST(TextReading, ALineThatCannotBeReadEndsTheReadingAndIsNamed)
{
    // 1E39 lies beyond the range of a single (3.4E38).
    const std::vector<std::string> lines{"1 2", "3 4", "1E39 5", "6 7"};
    size_t at = 0;
    std::vector<float> read;
    std::vector<int> shown;
    const kovaedit::TextReading r = kovaedit::read_text_lines(
        [&](std::string& line) {
            if (at == lines.size()) return false;
            line = lines[at++];
            return true;
        },
        10,
        [&](const std::string& line, int) {
            float v[2];
            kovaedit::read_free_fields(line, 2, v);
            read.insert(read.end(), v, v + 2);
        },
        [&](int j) { shown.push_back(j); });
    EXPECT_EQ(r.samples, 2);
    EXPECT_EQ(r.failed_line, 3);
    EXPECT_EQ(read, (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(kovaedit::reading_error_text(r), "読み込めない行があります (3 行目)\nそれより前の 2 サンプルで続けます");
}

TEST(TextReading, AtMostTheLinesCountedFirst)
{
    int given = 0;
    const kovaedit::TextReading r = kovaedit::read_text_lines(
        [&](std::string& line) {
            line = "1";
            return ++given <= 100;
        },
        3, [](const std::string&, int) {}, [](int) {});
    EXPECT_EQ(r.samples, 3);
    EXPECT_EQ(r.failed_line, 0);
}

}  // namespace
