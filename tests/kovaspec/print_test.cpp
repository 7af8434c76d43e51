// Printing: the data table and the statistics table through the print
// buffer, in pages of 77 lines, and the print commands that follow.
#include "kovaspec_fixture.h"
#include "result_numbers.h"
#include "scaled_statistics.h"

namespace kovaspec_test {

namespace {

// The left margin of the printed lines. An empty buffer line prints as these nine blanks alone,
// whereas an unused line of the page is an empty string, so the tests can tell the two apart.
const std::string kIndent(9, ' ');

// Values of one digit keep the columns at their minimum width. Each value follows from its sample
// and column, (s + v) % 10, so a printed row shows by itself whether it is in the right place:
// sample 74 reads 4, 5, 6 and sample 100 reads 0, 1, 2.
std::vector<std::vector<double>> hundred_narrow()
{
    std::vector<std::vector<double>> columns(3);
    for (int s = 1; s <= 100; ++s)
        for (int v = 0; v < 3; ++v) columns[static_cast<size_t>(v)].push_back((s + v) % 10);
    return columns;
}

}  // namespace

// Once the data table is printed, the keys p and s must open no further dialog. The script
// therefore answers only one, and the count of dialogs stays at 1.
TEST_F(List, DataPrintFillsTwoPagesAndRefusesLaterPrints)
{
    put_task({"a", "b", "c"}, hundred_narrow());
    ASSERT_EQ(run("kovaspec", "key d\nprint OK\nkey p\nkey s\nkey ESC\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0)
        << stderr_text();
    auto pages = printed_pages("kovaspec");
    ASSERT_EQ(pages.size(), 2u) << trace;
    // Print formats of six columns ("##" and the minimum width 4 of 100
    // samples); 106 buffer lines, the last one empty: 77 and 28 lines
    // printed.
    EXPECT_EQ(pages[0][3], kIndent + "Used Data :  study");
    // The columns are headed by their numbers, not by the names a, b and c.
    EXPECT_EQ(pages[0][5], kIndent + "ID No      1     2     3");
    EXPECT_EQ(pages[0][6], kIndent + std::string(25, '-'));
    EXPECT_EQ(pages[0][7], kIndent + "    1      1     2     3");
    // The text of a page starts at index 3. Page 1 spends 4 of its 77 lines on headings and holds
    // samples 1 to 73, so page 2 opens with sample 74, without repeated headings.
    EXPECT_EQ(pages[1][3], kIndent + "   74      4     5     6");
    // 26 rows after sample 74: index 3 + 26 = 29.
    EXPECT_EQ(pages[1][29], kIndent + "  100      0     1     2");
    EXPECT_EQ(pages[1][30], kIndent);
    for (size_t i = 31; i < 83; ++i) EXPECT_EQ(pages[1][i], "") << i;
    EXPECT_EQ(pages[1][83], std::string(58, ' ') + "Page    2");
    EXPECT_EQ(count("print-dialog"), 1u);
    EXPECT_TRUE(has("menu-item DWR disabled"));
    EXPECT_FALSE(exists("kovaprin.tmp"));
}

// The two numbers after OK are the first and last page to print. A page printed alone keeps its
// contents and its number from the full print.
TEST_F(List, DataPrintPrintsThePagesChosenInTheDialog)
{
    put_task({"a", "b", "c"}, hundred_narrow());
    ASSERT_EQ(run("kovaspec", "key d\nprint OK 2 2\nkey ESC\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0)
        << stderr_text();
    auto pages = printed_pages("kovaspec");
    ASSERT_EQ(pages.size(), 1u) << trace;
    EXPECT_EQ(pages[0][3], kIndent + "   74      4     5     6");
    EXPECT_EQ(pages[0][83], std::string(58, ' ') + "Page    2");
}

TEST_F(List, StatisticsPrintTwiceWithTheMedianColumn)
{
    // -999 marks a missing value: alpha has one, b none and single nine, which the MV column must
    // show.
    put_task({"alpha", "b", "single"}, {{2.5, 3, 4.5, 7, 1, -999, 8, 6.5, 3, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                        {-999, -999, 5, -999, -999, -999, -999, -999, -999, -999}});
    ASSERT_EQ(run("kovaspec", "key s\nprint OK\nmenu DWR2\nprint OK\nkey ESC\n", "2026-02-03 09:05:07",
                  "kovatemp.tmp"),
              0)
        << stderr_text();
    auto pages = printed_pages("kovaspec");
    ASSERT_EQ(pages.size(), 2u) << trace;
    const std::string rule = kIndent + std::string(90, '-');
    // Minimum and maximum take the decimals of the data and the median one more: alpha, with one
    // decimal, gives 1.0 and 3.00; b, with whole numbers, gives 1 and 5.5. The five statistics are
    // 12 characters wide each, hence the 60 blanks for single.
    const std::vector<std::string> expected = {
        kIndent + "Used Data :  study",
        kIndent,
        kIndent + "Basal Statistics" + std::string(20, ' ') + "sample number= 10 ",
        rule,
        kIndent + "V-No.        Mean        S.D.        Min.        Max.      Median   MV  Variable name",
        rule,
        // R: x <- c(2.5,3,4.5,7,1,8,6.5,3,2); mean(x) = 4.166667, sd(x) = 2.462214, median(x) = 3
        kIndent + "    1       4.167       2.462         1.0         8.0        3.00    1  alpha",
        // R: mean(1:10) = 5.5, sd(1:10) = 3.027650, median(1:10) = 5.5
        kIndent + "    2       5.500       3.028           1          10         5.5    0  b",
        // one valid value: blanks and the missing count
        kIndent + "    3" + std::string(60, ' ') + "    9  single",
        rule,
        kIndent + "  MV は欠損値(missing value)の数。Mean、SD、Min、Max、Medianは欠損値を除外した値",
    };
    // The print by key and the one by DWR2 must give the same text, and nothing may follow the
    // note.
    for (const auto& page : pages) {
        std::vector<std::string> text(page.begin() + 3, page.begin() + 3 + static_cast<long>(expected.size()));
        EXPECT_EQ(text, expected);
        EXPECT_EQ(page[3 + expected.size()], "");
    }
    EXPECT_FALSE(has("menu-item DWR disabled"));
}

TEST_F(List, StatisticsOfMoreThan5000SamplesHaveNoMedianAndLongerNames)
{
    std::vector<double> y;
    for (int s = 1; s <= 6000; ++s) y.push_back(s % 7 + 0.5);
    // 40 characters, to show the cut at 30.
    const std::string name = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    put_task({name}, {y});
    ASSERT_EQ(run("kovaspec", "key s\nprint OK\nkey ESC\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0)
        << stderr_text();
    auto pages = printed_pages("kovaspec");
    ASSERT_EQ(pages.size(), 1u) << trace;
    EXPECT_EQ(pages[0][7], kIndent + "V-No.        Mean        S.D.        Min.        Max.   MV  Variable name");
    // R: y <- (1:6000) %% 7 + 0.5; mean(y) = 3.499667, sd(y) = 2.000167
    EXPECT_EQ(pages[0][9], kIndent + "    1       3.500       2.000         0.5         6.5    0  " + name.substr(0, 30));
    EXPECT_EQ(pages[0][11], kIndent + "  MV は欠損値(missing value)の数。Mean、SD、Min、Maxは欠損値を除外した値");
}

// Opening the dialog is enough to use up the print: after CANCEL the key s asks nothing and no
// page comes out.
TEST_F(List, ACancelledPrintOfAllStillRefusesPrinting)
{
    put_task({"a", "b", "c"}, hundred_narrow());
    ASSERT_EQ(run("kovaspec", "key p\nprint CANCEL\nkey s\nkey ESC\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0)
        << stderr_text();
    EXPECT_EQ(count("print-dialog"), 1u);
    EXPECT_TRUE(printed_pages("kovaspec").empty());
    EXPECT_TRUE(has("menu-item DWR disabled"));
}

}  // namespace kovaspec_test

namespace kovaspec_test {

// x and y of kScaleColumns (y with a missing value) far from 0 and in small
// units: the statistics rows against R's kScaleColumnStatistics, the
// smallest and largest value and the median with every digit of their
// single where they print in fixed form, and every value of the data part
// printed whole (in small units they printed as 0).
TEST_F(List, PrintAtEveryScale)
{
    const std::vector<std::vector<double>> columns{kova_test::kScaleColumns[0], kova_test::kScaleColumns[1]};
    for (const kova_test::ScaledStatistics& c : kova_test::kScaleColumnStatistics) {
        SCOPED_TRACE(c.form.name);
        put_task({"x", "y"}, columns);
        // Put after put_task, so that the run reads the scaled values whatever put_task wrote
        // there.
        put("kovatemp.dat", kova_test::scaled_values(columns, c.form));
        // Statistics come first, because a data print refuses the prints after it. Page 0 is then
        // the statistics and page 1 the data.
        ASSERT_EQ(run("kovaspec", "key s\nprint OK\nkey d\nprint OK\nkey ESC\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0)
            << stderr_text();
        const auto pages = printed_pages("kovaspec");
        ASSERT_EQ(pages.size(), 2u) << trace;
        std::vector<std::string> rows;
        // Statistics rows are found by the variable name that ends them. The size test comes
        // first, since size() - 3 would wrap round on a shorter line.
        for (const std::string& line : pages[0])
            if (line.size() > 3 && (line.compare(line.size() - 3, 3, "  x") == 0 || line.compare(line.size() - 3, 3, "  y") == 0))
                rows.push_back(line);
        ASSERT_EQ(rows.size(), 2u) << trace;
        for (int v = 0; v < 2; ++v) {
            const kova_test::BasicStatistics& s = v == 0 ? c.x : c.y;
            // The numbers of a row in print order: variable number, five statistics, missing
            // count. The count is v because x has no missing value and y has one.
            EXPECT_TRUE(analyses_test::printed_near(rows[v], {v + 1.0, s.mean, s.sd, s.min, s.max, s.median, v * 1.0}));
            if (c.form.scale != 1) continue;
            const std::vector<double> shown = analyses_test::numbers_in(rows[v]);
            // Compared as singles: the printed digits must read back to the same float, which a
            // rounded print would fail.
            EXPECT_EQ(static_cast<float>(shown[3]), static_cast<float>(s.min)) << rows[v];
            EXPECT_EQ(static_cast<float>(shown[4]), static_cast<float>(s.max)) << rows[v];
            EXPECT_EQ(static_cast<float>(shown[5]), static_cast<float>(s.median)) << rows[v];
        }
        // The data part: sample number, x, y on each line of samples 1 to 30.
        const std::vector<double> values = kova_test::form_values(columns, c.form);
        int seen = 0;
        for (const std::string& line : pages[1]) {
            const std::vector<double> shown = analyses_test::numbers_in(line);
            // Headings and other lines are passed over. A sample that is missing or out of order
            // stops the count there, and the check for 30 after the loop then fails.
            if (shown.size() != 3 || shown[0] != seen + 1) continue;
            EXPECT_EQ(static_cast<float>(shown[1]), static_cast<float>(values[static_cast<size_t>(seen)])) << line;
            // The values lie column after column, 30 to each, so sample 5 has its x at 4 and its y
            // at 34.
            EXPECT_EQ(static_cast<float>(shown[2]), static_cast<float>(values[static_cast<size_t>(30 + seen)])) << line;
            ++seen;
        }
        EXPECT_EQ(seen, 30) << trace;
    }
}

}  // namespace kovaspec_test
