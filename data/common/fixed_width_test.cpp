// Fixed-width export: masks from the variables' values, exact bytes, the
// line limit checked before anything is touched, writes that fail.
#include "csv_file.h"
#include "data_set_files.h"
#include "fixed_width.h"
#include "test_folder.h"

#include <cmath>
#include <random>
#include <sstream>

namespace {

using namespace kova::data;
using kova_test::TestFolder;

// Adds nothing to TestFolder; it only gives these tests their suite name.
class FixedWidth : public TestFolder {};

TEST_F(FixedWidth, MasksFollowTheValues)
{
    // The "#" before the point number one more than ket1's width, so "###" stands for a width of 2
    // and "######" for 5. In the third case -20.25 sets the two decimals, as 1.5 needs only one.
    // All zeros take one place more than 1, 2, 3.
    struct Case {
        std::vector<float> values;
        const char* mask;
    } cases[] = {
        {{1, 2, 3}, "###"},
        {{1, 2, -999}, "######"},
        {{1.5f, -20.25f}, "#####.##"},
        {{0, 0, 0}, "####"},
        {{1, -99}, "#####"},
    };
    for (const Case& c : cases) {
        DataSet d = data_set({"x"}, static_cast<int>(c.values.size()), c.values);
        EXPECT_EQ(fixed_width_masks(d), std::vector<std::string>{c.mask}) << c.mask;
    }
}

// The values of a written file, each field cut at its mask's width.
std::vector<std::vector<float>> read_back(const std::string& text, const std::vector<std::string>& masks)
{
    std::vector<std::vector<float>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the LF of the CR LF, and a CR left behind would upset the length
        // check below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<float> row;
        size_t at = 0;
        for (const std::string& m : masks) {
            // The fields have no separators, so the mask widths alone tell where each begins;
            // strtof skips the leading spaces.
            row.push_back(std::strtof(line.substr(at, m.size()).c_str(), nullptr));
            at += m.size();
        }
        // The masks must account for the whole line, so an extra or widened field shows up here.
        EXPECT_EQ(at, line.size()) << line;
        rows.push_back(row);
    }
    return rows;
}

TEST_F(FixedWidth, EveryValueReadsBackAsWritten)
{
    // A log-spaced dose design, small decimals beside coarse ones, and
    // singles of 1 to 9 significant digits from 1e-6 to 1e7.
    std::vector<std::vector<float>> columns = {
        {0, 0.01f, 0.1f, 1, 10, 100},
        {0.05f, 2.05f, 3.01f, 0.001f, 0.5f, -999},
        {1.09f, 0.0999f, -0.125f, 16000000, 100000, -99},
    };
    // A fixed seed gives the same values on each run with the same library, so a failure can be
    // repeated.
    std::mt19937 random(105);
    for (int c = 0; c < 6; ++c) {
        std::vector<float> column;
        for (int r = 0; r < 6; ++r) {
            const int digits = std::uniform_int_distribution<int>(1, 9)(random);
            const int exponent = std::uniform_int_distribution<int>(-6, 7)(random);
            const double mantissa = std::uniform_int_distribution<long>(1, static_cast<long>(std::pow(10, digits)) - 1)(random);
            // Puts the leading digit of a full-length mantissa at 10^exponent: 3 digits, exponent
            // 2 and mantissa 125 give 125 * 10^(2 - 3 + 1) = 125, and exponent -6 gives
            // 0.00000125. Nine digits are more than a single holds, so the cast rounds, and the
            // rounded single is what must come back.
            const float v = static_cast<float>(mantissa * std::pow(10.0, exponent - digits + 1));
            // Every other value is negative, so the masks must leave room for the sign as well.
            column.push_back(r % 2 == 0 ? v : -v);
        }
        columns.push_back(column);
    }
    std::vector<float> values;
    std::vector<std::string> names;
    for (const std::vector<float>& c : columns) {
        // Values go in column by column, the order data_set takes them in.
        values.insert(values.end(), c.begin(), c.end());
        names.push_back("v");
    }
    const DataSet d = data_set(names, 6, values);
    const std::vector<std::string> masks = fixed_width_masks(d);
    // The dose series with two decimals, the second column with three.
    EXPECT_EQ(masks[0], "#####.##");
    // -999 sets the six "#" and 0.001 the three decimals, which makes this field 10 characters
    // wide beside the 8 of the first.
    EXPECT_EQ(masks[1], "######.###");
    ASSERT_TRUE(write_fixed_width_file(path("x.dat"), d).ok());
    const std::string text = get("x.dat");
    std::istringstream lines(text);
    const char* const doses[] = {"    0.00", "    0.01", "    0.10", "    1.00", "   10.00", "  100.00"};
    const char* const second[] = {"     0.050", "     2.050", "     3.010", "     0.001", "     0.500", "  -999.000"};
    std::string line;
    for (int r = 0; r < 6 && std::getline(lines, line); ++r) {
        // The first field covers bytes 0 to 7, so the second starts at byte 8.
        EXPECT_EQ(line.substr(0, 8), doses[r]);
        EXPECT_EQ(line.substr(8, 10), second[r]);
    }
    const std::vector<std::vector<float>> rows = read_back(text, masks);
    ASSERT_EQ(rows.size(), 6u);
    for (int r = 1; r <= d.samples; ++r)
        for (int c = 1; c <= d.variables; ++c)
            EXPECT_EQ(rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)], d.at(r, c)) << r << " " << c;
}

// CSV -> pair -> CSV and pair -> fixed width give back every value of
// singles of 1 to 9 significant digits, at every scale, with missing ones.
TEST_F(FixedWidth, RoundTripsGiveBackEveryValue)
{
    std::mt19937 random(1605);
    std::vector<float> values;
    // Four variables of 50 samples each.
    for (int i = 0; i < 4 * 50; ++i) {
        const int digits = std::uniform_int_distribution<int>(1, 9)(random);
        const int exponent = std::uniform_int_distribution<int>(-6, 7)(random);
        const double mantissa = std::uniform_int_distribution<long>(1, static_cast<long>(std::pow(10, digits)) - 1)(random);
        const float v = static_cast<float>(mantissa * std::pow(10.0, exponent - digits + 1));
        // The missing values fall on different samples in each column, as 50 is no multiple of 7:
        // i = 3 is sample 4 of "a", while i = 52 is sample 3 of "b".
        values.push_back(i % 7 == 3 ? -999.0f : i % 2 == 0 ? v : -v);
    }
    const DataSet d = data_set({"a", "b", "c", "d"}, 50, values);
    // The writer gets a copy, so d stays the reference for the comparisons at the end.
    DataSet written = d;
    ASSERT_TRUE(write_csv_file(path("one.csv"), written).ok());
    DataSet from_csv, from_pair;
    ASSERT_TRUE(read_csv_file(path("one.csv"), from_csv).ok());
    ASSERT_TRUE(write_data_set(path("pair"), from_csv).ok());
    ASSERT_TRUE(read_data_set(path("pair.doc"), from_pair).ok());
    ASSERT_TRUE(write_csv_file(path("two.csv"), from_pair).ok());
    // Comparing the bytes also covers the names and the way numbers are written, which equal
    // values alone would not show.
    EXPECT_EQ(get("two.csv"), get("one.csv"));
    ASSERT_TRUE(write_fixed_width_file(path("pair.dat"), from_pair).ok());
    // The export builds its masks from the same data set, so these cut the lines where it joined
    // them.
    const std::vector<std::vector<float>> rows = read_back(get("pair.dat"), fixed_width_masks(from_pair));
    ASSERT_EQ(rows.size(), 50u);
    for (int r = 1; r <= d.samples; ++r)
        for (int c = 1; c <= d.variables; ++c) {
            // Checked against d itself, since two equal CSV files could both hold the same wrong
            // value.
            EXPECT_EQ(from_pair.at(r, c), d.at(r, c)) << r << " " << c;
            EXPECT_EQ(rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)], d.at(r, c)) << r << " " << c;
        }
}

TEST_F(FixedWidth, Bytes)
{
    // The first three values are "a" and the last three "b". Their masks are "###" and "#####.##",
    // so each line has 3 + 8 = 11 characters before its CR LF.
    DataSet d = data_set({"a", "b"}, 3, {1, 2, 3, 1.5f, -20.25f, 0});
    ASSERT_TRUE(write_fixed_width_file(path("X.DAT"), d).ok());
    EXPECT_EQ(get("X.DAT"), "  1    1.50\r\n  2  -20.25\r\n  3    0.00\r\n");
    d = data_set({"a"}, 2, {7, 8});
    put("X.dat", "another file");
    ASSERT_TRUE(write_fixed_width_file(path("X.DAT"), d).ok());
    EXPECT_EQ(get("X.DAT"), "  7\r\n  8\r\n");
    // Only the chosen file is touched (names differ in case on Linux).
    EXPECT_EQ(get("X.dat"), "another file");
}

TEST_F(FixedWidth, LinesUpTo1000Characters)
{
    // Each variable holds 1 and -999: width 6.
    auto wide = [](int variables) {
        std::vector<float> v;
        // Adds one whole column, its two samples 1 and -999, on each turn.
        for (int i = 0; i < variables; ++i) v.insert(v.end(), {1, -999});
        return data_set(std::vector<std::string>(static_cast<size_t>(variables), "v"), 2, v);
    };
    put("w.dat", "old");
    // 200 fields of 6 make 1200 characters, over the limit of 1000; the 150 further down make 900
    // and pass.
    EXPECT_EQ(write_fixed_width_file(path("w.dat"), wide(200)).error, DataFileError::line_too_wide);
    EXPECT_EQ(get("w.dat"), "old");
    ASSERT_TRUE(write_fixed_width_file(path("w.dat"), wide(150)).ok());
    std::string line;
    for (int i = 0; i < 150; ++i) line += "     1";
    std::string line2;
    for (int i = 0; i < 150; ++i) line2 += "  -999";
    EXPECT_EQ(get("w.dat"), line + "\r\n" + line2 + "\r\n");
}

TEST_F(FixedWidth, AFailedWriteLeavesTheOldFile)
{
    put("o.dat", "old");
    DataSet d = data_set({"a"}, 40, std::vector<float>(40, 123.25f));
    EXPECT_TRUE(fails_when_files_are_limited([&] { return write_fixed_width_file(path("o.dat"), d); }));
    EXPECT_EQ(get("o.dat"), "old");
    // The folder must hold nothing but the old file, so a temporary file left by the failed write
    // would fail the test too.
    EXPECT_EQ(files(), std::vector<std::string>{"o.dat"});
}

}  // namespace
