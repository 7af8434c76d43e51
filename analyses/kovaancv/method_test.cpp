// The verdict, the F mask and the name of the saved adjusted values.
#include "method.h"

#include "mask.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace kovaancv {
namespace {

TEST(Method, VerdictByThePercent)
{
    const std::string sig = "％で有意差があります　＊ ＊";
    EXPECT_EQ(verdict(0.05), "＊ ＊　危険率0.1" + sig);
    EXPECT_EQ(verdict(0.5), "＊ ＊　危険率１" + sig);
    EXPECT_EQ(verdict(4.99), "＊ ＊　危険率５" + sig);
    EXPECT_EQ(verdict(5), "  ＊ ＊　有意な差は認められません　＊ ＊");
}

TEST(Method, FMaskByTheSizeOfF)
{
    struct Case {
        double f;
        const char* printed;
    } cases[] = {
        {0, " 0.000"}, {1, " 1.000"}, {9.5, " 9.500"}, {15, " 15.000"}, {250, " 250.00"}, {361.0833, " 361.08"},
        {4000, " 4000.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(kova::format_using(f_mask(c.f), c.f), c.printed) << c.f;
}

TEST(Method, AdjustedNameCutOnACharacterBoundary)
{
    EXPECT_EQ(adjusted_variable_name("体重"), "体重の補正値");
    EXPECT_EQ(adjusted_variable_name("abcdefghijkl"), "abcdefghij の補正値");
    // 9 bytes of ASCII and a double-byte character: the cut keeps 9 bytes.
    EXPECT_EQ(adjusted_variable_name("abcdefghi体重"), "abcdefghi の補正値");
}

}  // namespace
}  // namespace kovaancv

namespace kovaancv {
namespace {

// The scratch file read whole or not at all: a file that ends too soon is
// no data.
TEST(Method, AdjustedValuesReadOnlyWhole)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kovaancv_copy_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string scratch = (dir / "datakova.tmp").string();
    std::ofstream(scratch) << "0\r\n0\r\n1\r\n1\r\n7.5\r\n8\r\n7\r\n7.5\r\n";
    kova::Mat<float> x;
    ASSERT_TRUE(read_adjusted_values(scratch, 4, x));
    EXPECT_EQ(x(3, 1), 1.0f);
    EXPECT_EQ(x(2, 2), 8.0f);
    EXPECT_EQ(x(4, 2), 7.5f);
    EXPECT_FALSE(read_adjusted_values(scratch, 5, x));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kovaancv
