// The basic statistics table after a save: the selection screen's pages,
// keys and unusable variables, the table without the median above 5000
// samples, and the printout's pages.
#include "kovaedit_fixture.h"

using kovaedit_test::kChoice2;
using kovaedit_test::Lines;
using kovaedit_test::Utility;

namespace {

// Choice 2, CSV to data set, saved as out.doc, statistics wanted.
std::string to_statistics(const Utility& u)
{
    return std::string(kChoice2) + "key ENTER\nfile " + u.path("out.doc") + "\nkey y\n";
}

// `variables` named v1, v2, ... of the samples 1, 2, 3.
void hand_over_numbered(Utility& u, int variables)
{
    Lines names;
    std::vector<float> values;
    for (int i = 1; i <= variables; ++i) {
        names.push_back("v" + std::to_string(i));
        values.insert(values.end(), {1, 2, 3});
    }
    u.hand_over(names, 3, values);
}

}  // namespace

TEST_F(Utility, TheSelectionScreenPagesOverlapByThreeRows)
{
    hand_over_numbered(*this, 20);
    ASSERT_EQ(run(to_statistics(*this) + "click BUTTON4\nkey ESC\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("02| ﾍﾝｽｳ    1  未算出   v1\n")) << trace;
    EXPECT_TRUE(has("19| ﾍﾝｽｳ   18  未算出   v18\n")) << trace;
    EXPECT_TRUE(has("02| ﾍﾝｽｳ   16  未算出   v16\n")) << trace;
    EXPECT_TRUE(has("06| ﾍﾝｽｳ   20  未算出   v20\n")) << trace;
    EXPECT_FALSE(has("ﾍﾝｽｳ   21")) << trace;
    // Nothing selected: no table.
    EXPECT_FALSE(has("Basal Statistics")) << trace;
}

TEST_F(Utility, KeysMoveThroughThePagesAndMarkVariables)
{
    // Down past row 15 of page 1 goes to page 2; 1 marks variable 16 there;
    // up from its first row goes back to row 15 of page 1, where 1 marks
    // variable 15; up on the first row of page 1 beeps.
    hand_over_numbered(*this, 20);
    std::string script = to_statistics(*this);
    for (int i = 0; i < 15; ++i) script += "key DOWN\n";
    script += "key 1\nkey UP\nkey 1\n";
    for (int i = 0; i < 14; ++i) script += "key UP\n";
    script += "key UP\nkey RIGHT\nkey ESC\nclick BUTTON1\nkey ENTER\n";
    ASSERT_EQ(run(script), 0) << stderr_text();
    EXPECT_TRUE(has("[kovaedit] beep")) << trace;
    // Variables 1 (RIGHT on the first row), 15 and 16 in the table.
    EXPECT_TRUE(has("[kovaedit]   |    1       2.000       1.000       1.000       3.000       2.000    0  v1\n"))
        << trace;
    EXPECT_TRUE(has("|   15       2.000")) << trace;
    EXPECT_TRUE(has("|   16       2.000")) << trace;
    EXPECT_EQ(count("       2.000       1.000       1.000       3.000       2.000    0  v"), 3u) << trace;
}

TEST_F(Utility, AVariableWithoutTwoValuesCannotBeSelected)
{
    hand_over({"a", "b", "c"}, 3, {1, 2, 4, 3, 5, 7, -999, -999, -999});
    // "1" marks the third variable, which the run drops again.
    ASSERT_EQ(run(to_statistics(*this) + "key a\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nclick BUTTON1\nkey ENTER\n"), 0)
        << stderr_text();
    EXPECT_TRUE(has("04| ﾍﾝｽｳ    3  未算出   SDが算出できない\n")) << trace;
    EXPECT_TRUE(has("04| ﾍﾝｽｳ    3   算出    SDが算出できない\n")) << trace;
    // R: a <- c(1, 2, 4); sprintf("%.3f", c(mean(a), sd(a), median(a)))  "2.333" "1.528" "2.000"
    // R: b <- c(3, 5, 7); sprintf("%.3f", c(mean(b), sd(b), median(b)))  "5.000" "2.000" "5.000"
    EXPECT_TRUE(has(kovaedit_test::edit_text({
        "    1       2.333       1.528       1.000       4.000       2.000    0  a",
        "    2       5.000       2.000       3.000       7.000       5.000    0  b",
        std::string(90, '-'),
    })))
        << trace;
    EXPECT_FALSE(has("|    3 ")) << trace;
}

// Values in units of 1e-7 keep their digits in exponent form, each apart
// from its neighbour; values near 1e6 keep their decimals; values above 1e7
// fill their fields and still stand apart.
TEST_F(Utility, StatisticsOfSmallAndLargeValuesKeepTheirDigits)
{
    hand_over({"small", "large", "huge"}, 3,
              {1.234567e-7f, 2.5e-7f, 4.1e-7f, 1000001.5f, 1000003.25f, 1000002.5f, 12345678, 12345681, 12345690});
    ASSERT_EQ(run(to_statistics(*this) + "key a\nkey ESC\nclick BUTTON1\nkey ENTER\n"), 0) << stderr_text();
    // R: f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "double", n = length(x), size = 4)
    // a <- f32(c(1.234567e-7, 2.5e-7, 4.1e-7)); sprintf("%.4E", c(mean(a), sd(a), min(a), max(a), median(a)))
    //   "2.6115E-07" "1.4360E-07" "1.2346E-07" "4.1000E-07" "2.5000E-07"
    // b <- f32(c(1000001.5, 1000003.25, 1000002.5)); sprintf("%.3f", c(mean(b), sd(b), min(b), max(b), median(b)))
    //   "1000002.417" "0.878" "1000001.500" "1000003.250" "1000002.500"
    // h <- c(12345678, 12345681, 12345690); sprintf("%.2f", c(mean(h), min(h), max(h), median(h)))
    //   "12345683.00" "12345678.00" "12345690.00" "12345681.00"; sprintf("%.3f", sd(h)) "6.245"
    EXPECT_TRUE(has(kovaedit_test::edit_text({
        "    1  2.6115E-07  1.4360E-07  1.2346E-07  4.1000E-07  2.5000E-07    0  small",
        "    2 1000002.417       0.878 1000001.500 1000003.250 1000002.500    0  large",
        "    3 12345683.00       6.245 12345678.00 12345690.00 12345681.00    0  huge",
    })))
        << trace;
}

TEST_F(Utility, AboveFiveThousandSamplesTheTableHasNoMedian)
{
    std::vector<float> values;
    for (int i = 1; i <= 5001; ++i) values.push_back(static_cast<float>(i));
    for (int i = 1; i <= 5001; ++i) values.push_back(i % 2 == 0 ? 1.0f : -999.0f);
    hand_over({"count", "a name longer than sixteen bytes"}, 5001, values);
    ASSERT_EQ(run(to_statistics(*this) + "key a\nkey ESC\nclick BUTTON1\nkey ENTER\n"), 0) << stderr_text();
    // R: x <- 1:5001; sprintf("%.3f", c(mean(x), sd(x)))  "2501.000" "1443.809"
    // The second variable: 2500 ones and 2501 missing values, sd(rep(1, 2500)) = 0;
    // its name cut to 30 bytes.
    EXPECT_TRUE(has(kovaedit_test::edit_text({
        "V-No.      Mean        S.D.        Min.        Max.   Defect  Variable name",
        std::string(90, '-'),
        "    1    2501.000    1443.809       1.000    5001.000    0  count",
        "    2       1.000       0.000       1.000       1.000 2501  a name longer than sixteen byt",
        std::string(90, '-'),
        "  Defect は欠損値の数。Mean、SD、Min、Maxは欠損値を除外した値",
    })))
        << trace;
}

TEST_F(Utility, SeventyTwoVariablesPrintOnTwoPages)
{
    hand_over_numbered(*this, 72);
    ASSERT_EQ(run(to_statistics(*this) + "click BUTTON2\nkey ESC\nclick BUTTON2\nprint OK\nclick BUTTON1\nkey ENTER\n"),
              0)
        << stderr_text();
    auto pages = printed_pages("kovaedit");
    ASSERT_EQ(pages.size(), 2u) << trace;
    ASSERT_EQ(pages[0].size(), 77u);
    EXPECT_EQ(pages[0][3], std::string(106, '-'));
    EXPECT_EQ(pages[0][76].substr(0, 5), "   71");
    ASSERT_EQ(pages[1].size(), 3u);
    EXPECT_EQ(pages[1][0].substr(0, 5), "   72");
    EXPECT_EQ(pages[1][1], std::string(106, '-'));
    EXPECT_EQ(pages[1][2], "  Defaultは欠損値の数。Mean、SD、Min、Max、Medianは欠損値を除外した値");
}
