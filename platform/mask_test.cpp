// Expected texts follow the formatted print rules of the package's run time.
#include "mask.h"
#include "statistic_mask.h"
#include "runtime_error.h"

#include <gtest/gtest.h>

#include <string>

using namespace kova;

TEST(Mask, NumberFields)
{
    struct Case {
        const char* mask;
        double v;
        const char* text;
    } cases[] = {
        {"#####.###", 12.5, "   12.500"},
        {"###.###", -1.25, " -1.250"},
        {" ###    ", 7, "   7    "},
        {"#####.### ", 3.14159, "    3.142 "},
        {"#.##", 0.5, "0.50"},
        {".##", 0.5, ".50"},
        {"#.##", -0.5, "-.50"},
        {"##.##", -0.5, "-0.50"},
        {"###", 2.5, "  3"},
        {"###", -2.5, " -3"},
        {".##", 0.125, ".13"},        // an exact tie rounds away from zero
        {"#.###", 1.0005, "1.000"},   // 1.0005 is a little below the tie in binary
        {"##", 0.4, " 0"},
        {"##.##", 123.456, " 123.46"},  // too wide: whole, after a blank (below)
        {"###", -123, " -123"},
        {"##.#", 99.96, " 100.0"},
        {"+##.#", 3.14, " +3.1"},
        {"+##.#", -3.14, " -3.1"},
        {"+.###", 0.5, "+.500"},
        {"File## - ", 3, "File 3 - "},
        {"File## - ", 12, "File12 - "},
        {"P=##.#%", 5.25, "P= 5.3%"},
        {"####", 0, "   0"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_using(c.mask, c.v), c.text) << c.mask << " " << c.v;

    // More decimals than the 60 digits first printed: the exact binary value
    // goes on (0.1 is 0.1000000000000000055511151231257827021181583404541015625).
    EXPECT_EQ(format_using("." + std::string(70, '#'), 0.5), "." + std::string(1, '5') + std::string(69, '0'));
    EXPECT_EQ(format_using("#." + std::string(60, '#'), 0.1),
              "0.1000000000000000055511151231257827021181583404541015625" + std::string(5, '0'));
    EXPECT_EQ(format_using("." + std::string(75, '#'), 1e-70),
              "." + std::string(69, '0') + "100000");  // 1e-70 is 9.99999999999999970...e-71 in binary
}

TEST(Mask, TextFieldsCutByShiftJisBytes)
{
    struct Case {
        const char* mask;
        const char* text;
        const char* out;
    } cases[] = {
        {"&   &", "ABCDEFG", "ABCDE"},
        {"&   &", "AB", "AB   "},
        {"&   &", "あいう", "あい "},     // the third character would be split
        {"&  &", "ｱｲｳｴｵ", "ｱｲｳｴ"},       // half-width katakana take one byte each
        {"[&&]", "xyz", "[xy]"},
        {"Name: &    & end", "変数1", "Name: 変数1  end"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_using(c.mask, std::string_view(c.text)), c.out) << c.mask;
}

TEST(Mask, SeveralValuesAndMismatches)
{
    EXPECT_EQ(format_using("## ##", {1.0, 2.0}), " 1  2");
    EXPECT_EQ(format_using("##,", {1.0, 2.0, 3.0}), " 1, 2, 3,");
    EXPECT_EQ(format_using("& & ###", {std::string("ab"), 7.0}), "ab    7");
    EXPECT_EQ(format_using("a ## b ## c", 5.0), "a  5 b ");
    EXPECT_EQ(format_using("no field", 5.0), "no field");
    EXPECT_THROW(format_using("##", std::string_view("x")), RunTimeError);
    EXPECT_THROW(format_using("& &", 1.0), RunTimeError);
}

// A statistic that is not 0 never shows as 0 or with fewer than three
// significant digits of an inexact value: exponent form in the field's width,
// with a blank before it unless the field follows one, or wider than the
// field where three digits need it (R: sprintf("%.2E", .), sprintf("%.4f", .)).
TEST(Mask, StatisticsInExponentFormWhenTheFieldLosesThem)
{
    struct Case {
        const char* mask;
        double value;
        const char* out;
    } cases[] = {
        {"#####.###", 3.45e-6, " 3.45E-06"},        // only zeros in the field
        {"#####.###", -3.45e-6, " -3.45E-06"},      // a blank before the sign: one place wider
        {" #####.###", -3.45e-6, " -3.45E-06"},     // the field follows a blank
        {"##########.#####", 1.234567e-10, "     1.23457E-10"},
        {"+#####.#####", 9.0357536e-07, " +9.0358E-07"},  // a signed field
        {"x +#####.#####", 9.0357536e-07, "x +9.03575E-07"},
        {"###.####", 0.00012345, " 1.23E-04"},      // fewer than three digits shown: wider
        {"####.##", 0.8804, "  0.880"},             // the decimals that show three fit
        {"= ##.#", 1.5349, "= 1.53"},               // fill a field that follows a blank
        {"##.#", 1.5349, " 1.53"},                  // no room: the three digits wider than the field
        {"  #####.###", -0.0012345, "   -0.00123"},
        {"  ##########.###", 0.00012345, "     1.23450E-04"},  // below 0.001: exponent form
        {"a ##.### b", -0.0004, "a -4.00E-04 b"},
        {"#####.###", 0.012, "    0.012"},          // exact in the field: unchanged
        {"##.###", 0.0123, " 0.0123"},              // from 0.001 on in fixed form, wider
        {"##.####", 0.000333, " 3.33E-04"},
        {"##.###", -3.45e-6, " -3.45E-06"},         // zeros in a narrow field: three digits, wider
        {" ##.###", -3.45e-6, " -3.45E-06"},
        {"####", 5, "   5"},
        {"#####.###", 0, "    0.000"},              // zero stays zero
        {"#####.###", 12.3456, "   12.346"},
        {"##.#", 123456, " 123456.0"},              // too wide: as format_using
    };
    for (const auto& c : cases) EXPECT_EQ(format_statistic(c.mask, c.value), c.out) << c.mask << " " << c.value;
}

// A value that is not 0 never shows as 0; a field that shows three
// significant digits, or all of an exact value, keeps the fixed form.
TEST(Mask, NonzeroValuesNeverShowAsZero)
{
    struct Case {
        const char* mask;
        double value;
        const char* out;
    } cases[] = {
        {"#####.###", 3.45e-6, " 3.45E-06"},
        {"  #####.### ±", -1.234567e-10, "  -1.23E-10 ±"},
        {"+#####.#####", 9.0357536e-07, " +9.0358E-07"},
        {"###.####", 0.00012345, " 1.23E-04"},        // one digit shown: the exponent form holds more
        {"###.####", 0.0001, "  0.0001"},             // exact: unchanged
        {"###.###", 0.099, "  0.099"},
        {"#####.###", 0, "    0.000"},              // zero stays zero
        {"####", 0.3, " 0.300"},                    // wider than the field: three digits
        {"##.#", 123456, " 123456.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_statistic(c.mask, c.value), c.out) << c.mask << " " << c.value;
}

// A cell of the data sheet keeps its width: the digits that fit
// (R: sprintf("%.0E", -3.45e-6), sprintf("%.1E", 0.00012345), sprintf("%.3f", 0.0123)).
TEST(Mask, CellsKeepTheirWidth)
{
    struct Case {
        const char* mask;
        double value;
        const char* out;
    } cases[] = {
        {"##.###", -3.45e-6, " -3E-06"},
        {"###.####", 0.00012345, " 1.2E-04"},
        {"##.###", 0.0123, " 0.012"},
        {"#####.###", 3.45e-6, " 3.45E-06"},
        {"#####.###", 12.3456, "   12.346"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_cell(c.mask, c.value), c.out) << c.mask << " " << c.value;
}

// Several statistics in one mask: each field on its own; a count among them
// prints as before; text values or a mask that starts again as format_using.
TEST(Mask, SeveralStatisticsInOneMask)
{
    EXPECT_EQ(format_statistic("#####.### ～ #####.###", {12.3456, 3.45e-6}), "   12.346 ～  3.45E-06");
    EXPECT_EQ(format_statistic("[#####.###]####[#####.###] end", {-2.5e-7, 7.0, 0.0}), "[ -2.50E-07]   7[    0.000] end");
    EXPECT_EQ(format_statistic("##.### ##.###", {1.0}), " 1.000 ");
    EXPECT_EQ(format_statistic("& &##.###", {std::string("ab"), 1e-6}), "ab  0.000");
    EXPECT_EQ(format_statistic("##.###", {1e-6, 2.0}), " 0.000 2.000");
}

// A value too wide for its field is never marked: its decimals go while it
// keeps the digits it holds (7 for a single's value, 15 for a double's), until
// it fits with a blank before it (or fills a field that follows a blank), then
// it is written whole after a blank, in exponent form where that is narrower.
// The digits: R's sprintf on the same value (the singles' values from
// Python's struct round trip).
TEST(Mask, ValuesTooWideForTheirFieldAreWrittenWhole)
{
    struct Case {
        const char* mask;
        double value;
        const char* out;
    } cases[] = {
        {"####.###", 1000065.0, " 1000065"},            // a single's value: no decimal held
        {"#####.###", 1000065.0625, "  1000065"},       // no blank would be left before "1000065.1"
        {" #####.###", 1000065.0625, " 1000065.1"},     // sprintf("%.1f", 1000065.0625) after a blank
        {"#####.###", 1000065.123, " 1000065.123"},     // a double's value keeps its decimals
        {"#####.###", -3646988.745, " -3646988.745"},   // sprintf("%.3f", -3646988.745)
        {"+####.##", 8350531584.0, " +8350531584"},     // single(8350531387.35)
        {"####.##", 1.5e20, " 1.5E+20"},                // the exponent form is narrower
        {"####.##", 1.500000030061316e+20, " 1.5E+20"}, // single(1.5e20): 7 digits held
        {"####.###", 12345.677734375, " 12345.68"},     // single(12345.678): fills the field, no blank left
        {" ####.###", 12345.677734375, " 12345.68"},    // after a blank: one decimal dropped, in the field
        {"####.##", 12345.677734375, " 12345.68"},      // no decimal to drop below its 7 digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_using(c.mask, c.value), c.out) << c.mask << " " << c.value;
        EXPECT_EQ(format_statistic(c.mask, c.value), c.out) << c.mask << " " << c.value;
    }
}
