// The product label, program titles and program table through the binder.
#include "kovavill.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The count must not be negative, since std::string would take it as a huge size; the subtraction
// from 48 below is sound because no title is longer than 46 characters.
std::string blanks(int n) { return std::string(n, ' '); }

TEST(ProgramTable, ProductLabel)
{
    std::string buf = blanks(9);
    kovavill::labl(9, buf.data());
    EXPECT_EQ(buf, "KOVA V9.6");

    // len 4 gives "KOVA" and leaves the rest of the buffer.
    buf = "xxxxxxxxx";
    // A short request cuts the label without a terminator or padding, so the x's from byte 4 on
    // survive.
    kovavill::labl(4, buf.data());
    EXPECT_EQ(buf, "KOVAxxxxx");
}

// Titles cut at their first pair of blanks, as the callers cut them.
std::string cut(const std::string& title) { return title.substr(0, title.find("  ")); }

// Each code is checked against a second copy of the table written out here, so a change to a title
// or name must be made in both places.
TEST(ProgramTable, TitlesAndBaseNamesOfEveryCode)
{
    // A null name marks code 0, which has a title but no base name.
    struct Row {
        int16_t code;
        const char* name;
        const char* title;
    } rows[] = {
        {0, nullptr, "KOVA - PROGRAM MENU"},
        {1, "kovaedit", "KOVA - DATA INPUT/EDIT"},
        {2, "kovadata", "KOVA - DATA TRANSFORM"},
        {3, "kovanorm", "KOVA - BASIC STATISTICS"},
        {4, "kovatest", "KOVA - COMPARISON BETWEEN TWO GROUPS"},
        {5, "kovasimp", "KOVA - LINEAR REGRESSION"},
        {6, "kovajobs", "KOVA - COMPARISON OF PROPORTION"},
        {7, "kovacorr", "KOVA - CORRELATION ANALYSIS"},
        {8, "kovarank", "KOVA - RANK CORRELATION COEFFICIENT"},
        {9, "kovacate", "KOVA - CROSS TABULATION"},
        {10, "kovacase", "KOVA - CASE-CONTROL STUDY"},
        {11, "kovastrg", "KOVA - MULTIPLE REGRESSION ANALYSIS"},
        {12, "kovacomp", "KOVA - PRINCIPAL COMPONENT ANALYSIS"},
        {13, "kovafact", "KOVA - FACTOR ANALYSIS"},
        {14, "kovadisc", "KOVA - DISCRIMINANT FUNCTION"},
        {15, "kovaprof", "KOVA - PROFILE ANALYSIS"},
        {16, "kovanonp", "KOVA - ONE WAY ANALYSIS OF VARIANCE"},
        {17, "kovapair", "KOVA - TWO WAY ANALYSIS OF VARIANCE"},
        {18, "kovamltc", "KOVA - MULTPLE COMPARISON AMONG MANY VARIABLES"},
        {19, "kovacano", "KOVA - CANONICAL CORRELATION ANALYSIS"},
        {20, "kovanmlf", "KOVA - LOGISTIC REGRESSION ANALYSIS"},
        {21, "kovatako", "KOVA - POLYNOMIAL MODEL"},
        {22, "kovapart", "KOVA - PARTIAL CORRELATION COEFFICIENT"},
        {23, "kovaancv", "KOVA - ANALYSIS OF COVARIANCE"},
        {24, "kovalife", "KOVA - SURVIVAL FUNCTION"},
        {25, "kovamlth", "KOVA - MULTIPLE COMPARISON OF TWO GROUPS"},
        {26, "kovatcro", "KOVA - CRONBACH'S ALPHA COEFFICIENT"},
        {27, "kovahint", "KOVA - SUGGESTIONS FOR DATA ANALYSIS"},
        {28, "kovarocc", "KOVA - ROC CURVE"},
        {29, "kovacalc", "KOVA - PROBABILITY"},
        {30, "kovadatc", "KOVA - DATA CONTROL"},
        {31, "kovarulo", "KOVA - DATA INPUT/OUTPUT"},
        {32, "kovaspec", "KOVA - DIAGNOSIS OF DATAFILE"},
        {33, "kovasuut", "KOVA - THEORY OF QUANTIFICATION (III)"},
        {34, "kovaweib", "KOVA - WEIBULL SURVIVAL ANALYSIS"},
        {35, "kovastat", "KOVA - STARTING KOVA PROGRAM"},
        {36, "kovachek", "KOVA - CHECKING KOVA PROGRAM"},
        {37, "kovabmdc", "KOVA - BENCHMARK DOSE CALCULATION"},
        {38, "kovamove", "KOVA - DATA MOVING"},
        {39, "kovafigu", "KOVA - SCATTER PLOT"},
        {40, "kovahock", "KOVA - HOCKEY STICK REGRESSION"},
        {41, "kovaprin", "KOVA - KOVA PRINTER"},
        {42, "kovaword", "KOVA - TEXTFILE<.txt> PRINTER"},
    };
    for (const auto& row : rows) {
        std::string title = blanks(48);
        kovavill::shoo(row.code, 48, title.data());
        std::string want = row.title;
        // The whole 48 bytes are compared, so the blank padding after the title is checked as well
        // as its words.
        EXPECT_EQ(title, want + blanks(48 - static_cast<int>(want.size()))) << row.code;
        // Cutting recovers the title because its words are separated by single blanks and at least
        // two blanks follow the last one.
        EXPECT_EQ(cut(title), want) << row.code;

        // The dashes are as long as a base name. Codes 1 to 42 replace all eight; code 0 must
        // leave them, which is why they are also the expected value for a null name.
        std::string name = "--------";
        kovavill::varj(row.code, 8, name.data());
        EXPECT_EQ(name, row.name ? row.name : "--------") << row.code;
    }
}

TEST(ProgramTable, CutsAndCodesOutsideTheTable)
{
    std::string t = blanks(48);
    kovavill::shoo(0, 48, t.data());
    EXPECT_EQ(t, "KOVA - PROGRAM MENU" + blanks(29));

    t = blanks(48);
    kovavill::shoo(18, 48, t.data());
    // This title has 46 characters, the longest the table permits, so bytes 46 and 47 are just the
    // pair of blanks that the cut needs.
    EXPECT_EQ(t.substr(46), "  ");
    EXPECT_EQ(cut(t), "KOVA - MULTPLE COMPARISON AMONG MANY VARIABLES");

    t = blanks(48);
    kovavill::shoo(38, 48, t.data());
    EXPECT_EQ(t, "KOVA - DATA MOVING" + blanks(30));

    // The first two codes lie directly beside the valid range 0 to 42, the other two are the ends
    // of int16_t; each must return before the table is indexed.
    for (int16_t code : {43, -1, 32767, -32768}) {
        t = blanks(48);
        kovavill::shoo(code, 48, t.data());
        EXPECT_EQ(t, blanks(48)) << code;
    }

    // Unlike shoo, varj also rejects code 0. The buffer holds eight other characters, so even a
    // blank name written over it would be noticed.
    for (int16_t code : {0, 43, -1}) {
        std::string n = "prst.exe";
        kovavill::varj(code, 8, n.data());
        EXPECT_EQ(n, "prst.exe") << code;
    }
    std::string n = blanks(8);
    kovavill::varj(31, 8, n.data());
    EXPECT_EQ(n, "kovarulo");
    // The second call reuses the buffer; every base name fills its eight bytes, so nothing of the
    // previous name can remain.
    kovavill::varj(2, 8, n.data());
    EXPECT_EQ(n, "kovadata");
}

TEST(ProgramTable, LengthsShorterAndLongerThanTheText)
{
    // A 50-byte request: the 48 characters and two zero bytes.
    std::string t = blanks(50);
    kovavill::shoo(5, 50, t.data());
    // The zero bytes are built from a count, because a literal made of them would end at the first
    // one and add nothing. The title's 24 characters and 24 blanks make up the first 48 bytes.
    EXPECT_EQ(t, "KOVA - LINEAR REGRESSION" + blanks(24) + std::string(2, '\0'));

    // Past 50 (and past the other routines' widths): blanks, never bytes
    // from beyond the text.
    t = std::string(60, 'x');
    // Of the 56 bytes, 0 to 47 are the padded title, 48 and 49 are zero, 50 to 55 are blank, and
    // the four x's beyond stay.
    kovavill::shoo(5, 56, t.data());
    EXPECT_EQ(t, "KOVA - LINEAR REGRESSION" + blanks(24) + std::string(2, '\0') + blanks(6) + "xxxx");

    t = std::string(20, 'x');
    // The label has no zero bytes after it: the six bytes past its nine are plain blanks.
    kovavill::labl(15, t.data());
    EXPECT_EQ(t, "KOVA V9.6" + blanks(6) + "xxxxx");

    t = std::string(20, 'x');
    kovavill::varj(1, 12, t.data());
    EXPECT_EQ(t, "kovaedit" + blanks(4) + "xxxxxxxx");

    // A text routine with len 10 on 48 blanks changes bytes 0 to 9 only.
    t = blanks(48);
    // With a length of 10 the title is cut inside a word, and the loop that writes the zero bytes
    // does not run because it starts at byte 48.
    kovavill::shoo(13, 10, t.data());
    EXPECT_EQ(t, "KOVA - FAC" + blanks(38));

    // len 0 or less writes nothing.
    t = "xxxxxxxxx";
    // All four calls share one buffer that is checked once at the end, so a write by any of them
    // would fail the test.
    kovavill::labl(0, t.data());
    kovavill::labl(-5, t.data());
    kovavill::shoo(1, 0, t.data());
    kovavill::varj(1, -1, t.data());
    EXPECT_EQ(t, "xxxxxxxxx");
}

}  // namespace
