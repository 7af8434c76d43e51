// A table row wider than the viewer takes its room from its blanks: the
// widest runs between columns first, each kept at one blank, then the blanks
// in front; a row that fits, or one without blanks to give, stays as it is.
#include "fitted_line.h"

#include <gtest/gtest.h>

namespace {

TEST(FittedLine, WideRowsGiveUpBlanksBetweenColumnsFirst)
{
    const struct {
        const char* row;
        const char* fitted;  // in 12 columns
    } cases[] = {
        {"  a   b  c  ", "  a   b  c  "},         // fits: trailing blanks and wide runs kept
        {"  a    b   c  ", "  a    b   c"},       // blanks after the last column go first
        {"  a    b   c d", "  a   b  c d"},       // the widest run, then the rightmost of equal runs
        {"    a  b  c  d", "    a  b c d"},       // the blanks in front stay while runs between give
        {"   a  b  c  d  ee", "  a b c d ee"},    // every run at one blank: the front gives the rest
        {"≦μ≦   x  y", "≦μ≦  x  y"},             // widths in Shift-JIS cells
        {"abcdefghijklmn", "abcdefghijklmn"},     // nothing to give
        {"ab cd ef gh ij", "ab cd ef gh ij"},     // one blank between columns stays
    };
    for (const auto& c : cases) EXPECT_EQ(analyses::fitted_line(c.row, 12), c.fitted) << c.row;
}

TEST(FittedLine, ViewerWidthByDefault)
{
    // A Scheffe row whose limits fill more than their fields (83 columns).
    const std::string row = "   1 -  2  -129085.152 ≦μ≦ 67299.964    -211110.507 ≦μ≦  149325.320  P=0.3905";
    EXPECT_EQ(analyses::fitted_line(row), "   1 -  2  -129085.152 ≦μ≦ 67299.964  -211110.507 ≦μ≦  149325.320 P=0.3905");
}

}  // namespace
