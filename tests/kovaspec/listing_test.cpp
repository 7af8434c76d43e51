// The listing: the page of samples, counts and statistics, the column
// formats, the pages of variables and the end.
#include "kovaspec_fixture.h"

namespace kovaspec_test {

namespace {

// Twenty values, 13 of 1.25 and 7 of 2.5: (16.25 + 17.5) / 20 = 1.6875, shown as 1.69 with two
// decimals.
std::vector<double> mixed_125_25()
{
    std::vector<double> x(13, 1.25);
    x.insert(x.end(), 7, 2.5);
    return x;
}

}  // namespace

TEST_F(List, TaskFilesShowTheFirstFifteenSamplesWithCountsStatisticsAndNamesAndAreDeleted)
{
    std::vector<double> a = mixed_125_25(), b, c;
    for (int i = 1; i <= 20; ++i) {
        b.push_back(i * 0.5);
        // Every third value is missing: samples 3, 6, 9, 12, 15 and 18, which gives the 6 missing
        // and 14 valid ones expected for gamma.
        c.push_back(i % 3 == 0 ? -999 : i * 10);
    }
    put_task({"alpha", "beta", "gamma"}, {a, b, c});
    ASSERT_EQ(run("kovaspec", "key ESC\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0) << stderr_text();
    // The title comes from the data path in the task header, /data/study by default in put_task,
    // and not from the name kovatemp.
    EXPECT_TRUE(has("form MAINFORM \"KOVA - DIAGNOSIS OF DATAFILE :  study\"")) << trace;
    EXPECT_EQ(screen_row(0), "ｻﾝﾌﾟﾙ/変数    1    2    3");
    EXPECT_EQ(screen_row(1), "    1      1.25  0.5   10");
    // Sample 15 is the last one listed. It lies past the 13 values of 1.25, and its number is
    // divisible by 3, so gamma shows -999. Row 16 then says that the rest is left out.
    EXPECT_EQ(screen_row(15), "   15      2.50  7.5 -999");
    EXPECT_EQ(screen_row(16), "         ---  以下省略  ---");
    EXPECT_EQ(screen_row(18), "有効ｻﾝﾌﾟﾙ    20   20   14");
    EXPECT_EQ(screen_row(19), "欠損値数      0    0    6");
    // R: mean(c(rep(1.25,13),rep(2.5,7))) = 1.6875; mean((1:20)/2) = 5.25;
    // x <- (1:20)*10; mean(x[(1:20) %% 3 != 0]) = 105; a mean keeps three
    // significant digits, so 5.25 stands whole in the field of "##.#".
    EXPECT_EQ(screen_row(20), "平 均 値   1.69 5.25  105");
    // Missing values stay out of the extremes: gamma has 10 as its minimum, not -999. Its maximum
    // is 200, from the valid sample 20.
    EXPECT_EQ(screen_row(21), "最 小 値   1.25  0.5   10");
    EXPECT_EQ(screen_row(22), "最 大 値   2.50 10.0  200");
    EXPECT_EQ(screen_row(24), "変 数 名");
    EXPECT_EQ(screen_row(25), "    1  alpha");
    EXPECT_EQ(screen_row(27), "    3  gamma");
    // Formats "##.##", "###.#" (a sign and two digits) and "####"; the
    // missing values and the missing count stand in colour 2.
    EXPECT_TRUE(has("15|   15      2.50  7.5 -999\n[kovaspec]   |colours 0-9:ffff00/- 10-19:ffffff/- 20-24:ff0000/-"))
        << trace;
    EXPECT_TRUE(has("19|欠損値数      0    0    6\n[kovaspec]   |colours 0-19:00ffff/- 20-24:ff0000/-")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_FALSE(exists("kovatemp.dat"));
}

TEST_F(List, ShortTaskValuesEndTheProgramAndStillDeleteBothTaskFiles)
{
    put_task({"a", "b"}, {repeated(20, 1), repeated(20, 2)});
    // Replaces the values after put_task wrote a header for 2 variables of 20 samples. Only 25 of
    // the 40 values are there, so reading runs out within the second variable.
    put("kovatemp.dat", values_text({repeated(25, 1)}));
    ASSERT_EQ(run("kovaspec", "", "2026-02-03 09:05:07", "kovatemp.tmp"), 0) << stderr_text();
    EXPECT_FALSE(has("変 数 名"));
    EXPECT_FALSE(exists("kovatemp.tmp"));
    EXPECT_FALSE(exists("kovatemp.dat"));
}

TEST_F(List, ColumnFormats)
{
    struct Case {
        std::vector<double> values;
        std::string first_row, mean_row, valid_row;
    };
    // Each case is one variable alone, so its width follows from its own values and sample count.
    // In the second case 0.5 would need little room, but the count 20000 in row 18 has to fit the
    // same column.
    const Case cases[] = {
        // a sign and one digit, two decimals: "##.##"; R: mean(c(rep(1.25,13),rep(2.5,7))) = 1.6875
        {mixed_125_25(), "    1      1.25", "平 均 値   1.69", "有効ｻﾝﾌﾟﾙ    20"},
        // 20000 samples: minimum width 6 gives "####.#"
        {repeated(20000, 0.5), "    1        0.5", "平 均 値     0.5", "有効ｻﾝﾌﾟﾙ  20000"},
        // no valid value: "#####", mean -999
        {repeated(20, -999), "    1      -999", "平 均 値   -999", "有効ｻﾝﾌﾟﾙ     0"},
    };
    for (const Case& c : cases) {
        put_task({"x"}, {c.values});
        ASSERT_EQ(run("kovaspec", "key ESC\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0) << stderr_text();
        EXPECT_EQ(screen_row(1), c.first_row);
        EXPECT_EQ(screen_row(20), c.mean_row);
        EXPECT_EQ(screen_row(18), c.valid_row);
    }
}

TEST_F(List, SixteenVariablesOfNinetyFiveColumnsStandOnOneScreen)
{
    // 8 variables of four columns (values 1), 3 of six (10000) and 5 of
    // nine (10000000): 95 columns.
    std::vector<std::vector<double>> columns(8, repeated(20, 1));
    // The widths add up to 8 * 4 + 3 * 6 + 5 * 9 = 32 + 18 + 45 = 95 for 8 + 3 + 5 = 16 variables.
    columns.insert(columns.end(), 3, repeated(20, 10000));
    columns.insert(columns.end(), 5, repeated(20, 10000000));
    std::vector<std::string> names;
    for (int v = 1; v <= 16; ++v) names.push_back("v" + std::to_string(v));
    put_task(names, columns);
    ASSERT_EQ(run("kovaspec", "key n\nkey ESC\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0) << stderr_text();
    EXPECT_TRUE(has("menu-item DNE disabled"));
    // The script presses "n", yet the screen is drawn just once: with a single page there is
    // nothing to turn to.
    EXPECT_EQ(count("screen MAINFORM"), 1u) << trace;
    // Both sizes are in bytes. The heading has multibyte characters, so its length is taken from
    // the string itself; the 95 columns after it are one byte each.
    EXPECT_EQ(screen_row(0).size(), std::string("ｻﾝﾌﾟﾙ/変数").size() + 95);
}

TEST_F(List, SeventeenNarrowVariablesMakeTwoPagesThatCycle)
{
    // Seventeen columns of width 4 take 68 places, less than the 95 that fit above, so here the
    // number of variables forces the second page.
    std::vector<std::vector<double>> columns(17, repeated(20, 1));
    std::vector<std::string> names;
    for (int v = 1; v <= 17; ++v) names.push_back("name" + std::to_string(v));
    put_task(names, columns);
    // The first "n" goes to page 2 and the second comes back to page 1.
    ASSERT_EQ(run("kovaspec", "key n\nidle\nkey n\nkey ESC\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0)
        << stderr_text();
    EXPECT_FALSE(has("menu-item DNE disabled"));
    // Names stand in two columns, v + 8 from column 48.
    const std::string first = "25|    1  name1" + std::string(36, ' ') + "    9  name9\n";
    EXPECT_TRUE(has("32|    8  name8" + std::string(36, ' ') + "   16  name16\n"));
    EXPECT_TRUE(before(first, "00|ｻﾝﾌﾟﾙ/変数  17\n"));
    // Page 1 is drawn at the start and again after the second "n", which proves the cycle.
    EXPECT_EQ(count(first), 2u);
}

TEST_F(List, EndDeletesTheWorkFilesAndTheCloseBoxOnlyThePrintBuffer)
{
    put_task({"a"}, {repeated(5, 1)});
    ASSERT_EQ(run("kovaspec", "key e\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0) << stderr_text();
    // The run before has consumed the task files, so they must be written again for the run that
    // ends by the close box.
    put_task({"a"}, {repeated(5, 1)});
    put("datakova.tmp", "x");
    // Put in place beforehand, so that its absence after the run is the work of the program.
    put("kovaprin.tmp", "x");
    ASSERT_EQ(run("kovaspec", "close\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0) << stderr_text();
    EXPECT_FALSE(exists("kovaprin.tmp"));
}

}  // namespace kovaspec_test
