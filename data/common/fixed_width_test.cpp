// Fixed-width export: masks from the variables' values, exact bytes, the
// line limit checked before anything is touched, writes that fail.
#include "fixed_width.h"
#include "test_folder.h"

namespace {

using namespace kova::data;
using kova_test::TestFolder;

class FixedWidth : public TestFolder {};

TEST_F(FixedWidth, MasksFollowTheValues)
{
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

TEST_F(FixedWidth, Bytes)
{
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
        for (int i = 0; i < variables; ++i) v.insert(v.end(), {1, -999});
        return data_set(std::vector<std::string>(static_cast<size_t>(variables), "v"), 2, v);
    };
    put("w.dat", "old");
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
    EXPECT_EQ(files(), std::vector<std::string>{"o.dat"});
}

}  // namespace
