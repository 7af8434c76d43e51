// The inputs of the data list: the data set from its name, the values file
// that is missing, the names of a header and of a task, the CSV rules and
// the limits of a CSV line, and the open dialog.
#include "kovaspec_fixture.h"

namespace kovaspec_test {

TEST_F(List, DataSetNamesReadTheHeaderAndItsValues)
{
    put_data_set("data", {"first", "second"}, {{1, 2, 3}, {4, 5, 6}});
    // The bare name and either file of the pair must lead to the same listing, titled with the
    // bare name.
    for (const char* command : {"data", "data.txt", "data.doc"}) {
        ASSERT_EQ(run("kovaspec", "key ESC\n", "2026-02-03 09:05:07", command), 0) << stderr_text();
        EXPECT_TRUE(has("form MAINFORM \"KOVA - DIAGNOSIS OF DATAFILE :  data\"")) << command;
        // A sample stands in the screen row of its own number, so row 3 shows the third value of
        // each variable, 3 and 6. Names start at row 25, which puts the second one in row 26.
        EXPECT_EQ(screen_row(3), "    3        3   6") << command;
        EXPECT_EQ(screen_row(26), "    2  second") << command;
    }
    // A data set belongs to the user and must survive the listing, whereas the task files
    // kovatemp.tmp and kovatemp.dat are deleted.
    EXPECT_TRUE(exists("data.doc"));
    EXPECT_TRUE(exists("data.txt"));
}

TEST_F(List, AMissingValuesFileIsReportedAndEndsTheProgram)
{
    // Writes the header alone, so that data.txt is what cannot be found.
    put("data.doc", header_text({"a", "b"}, 3));
    ASSERT_EQ(run("kovaspec", "answer OK\n", "2026-02-03 09:05:07", "data"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"データファイルが見つかりません\" OK stop")) << trace;
    // This heading stands above the variable names of a listing, so its absence shows that no page
    // was drawn. The other tests of failing input rely on the same sign.
    EXPECT_FALSE(has("変 数 名"));
}

TEST_F(List, HeaderNamesAreCutTo34BytesAndTaskNamesKept)
{
    // One name of 40 bytes goes through both inputs: from data.doc 34 bytes are left, from
    // kovatemp.tmp all 40.
    const std::string name(40, 'n');
    put_data_set("data", {name}, {{1, 2, 3}});
    ASSERT_EQ(run("kovaspec", "key ESC\n", "2026-02-03 09:05:07", "data"), 0) << stderr_text();
    EXPECT_EQ(screen_row(25), "    1  " + name.substr(0, 34));
    put_task({name}, {{1, 2, 3}});
    ASSERT_EQ(run("kovaspec", "key ESC\n", "2026-02-03 09:05:07", "kovatemp.tmp"), 0) << stderr_text();
    EXPECT_EQ(screen_row(25), "    1  " + name);
}

TEST_F(List, CsvFilesFollowTheListingsOwnRules)
{
    struct Case {
        const char* what;
        std::string csv;
        // The screen row to compare: samples from row 1, the valid counts in row 18 and the names
        // from row 25.
        int row;
        std::string shown;
    };
    // In the first case the row "3" has no second field, so sample 2 reads 3 and 0. In the last
    // case the third column has an empty name and empty fields, and the last two rows hold just 0,
    // -999 or nothing; two variables with two samples each remain.
    const Case cases[] = {
        {"a short row gives 0", "x,y\r\n1,2\r\n3\r\n5,6\r\n", 2, "    2        3   0"},
        {"/0, a lone point and an empty last field give -999", "a,b,c\r\n1,2,3\r\n#DIV/0!,.,\r\n4,5,6\r\n", 2,
         "    2      -999 -999 -999"},
        {"letters give 0", "a,b\r\n1,2\r\nabc,3\r\n4,5\r\n", 2, "    2        0   3"},
        {"a names line of numbers is the first sample", "1,2\r\n3,4\r\n5,6\r\n", 1, "    1        1   2"},
        {"names of the numbers line", "1,2\r\n3,4\r\n5,6\r\n", 26, "    2  var 2"},
        {"trailing samples and a trailing column of 0 and -999 dropped", "a,b,\r\n1,2,\r\n3,4,\r\n0,-999,\r\n,,\r\n",
         18, "有効ｻﾝﾌﾟﾙ    2   2"},
    };
    for (const Case& c : cases) {
        put("t.csv", c.csv);
        ASSERT_EQ(run("kovaspec", "key ESC\n", "2026-02-03 09:05:07", "t.csv"), 0) << c.what << stderr_text();
        EXPECT_EQ(screen_row(c.row), c.shown) << c.what;
    }
}

// Quoted fields as R writes them: names with a comma and doubled quotes,
// NA, and a quoted record that runs past its line end.
TEST_F(List, CsvFilesAsRWritesThemReadTheirQuotedFields)
{
    // d <- data.frame(a = c(1.5, NA, 3), b = c(10, 20, 30))
    // names(d) <- c("height, cm", "say \"hi\""); write.csv(d, "r.csv", row.names = FALSE)
    put("t.csv", "\"height, cm\",\"say \"\"hi\"\"\"\n1.5,10\nNA,20\n3,30\n");
    ASSERT_EQ(run("kovaspec", "key ESC\n", "2026-02-03 09:05:07", "t.csv"), 0) << stderr_text();
    EXPECT_EQ(screen_row(25), "    1  height, cm") << trace;
    EXPECT_EQ(screen_row(26), "    2  say \"hi\"") << trace;
    // The column takes its decimals from 1.5, which is why the 3 of the third sample appears as
    // 3.0 below.
    EXPECT_EQ(screen_row(1), "    1      1.5  10") << trace;
    EXPECT_EQ(screen_row(3), "    3      3.0  30") << trace;
    // A quoted field may hold a line end: the record goes on, and the file
    // still has two samples.
    put("t.csv", "a,b\r\n\"1\",\"x\r\ny\"\r\n\"2\",4\r\n");
    ASSERT_EQ(run("kovaspec", "key ESC\n", "2026-02-03 09:05:07", "t.csv"), 0) << stderr_text();
    // The text around the line end contains letters and therefore reads as 0. Had the record ended
    // there, "2" and 4 would not stand in row 2.
    EXPECT_EQ(screen_row(1), "    1        1   0") << trace;
    EXPECT_EQ(screen_row(2), "    2        2   4") << trace;
}

TEST_F(List, CsvFilesThatCannotBeListedEndTheProgram)
{
    // The names line and the value rows get 1001 fields each: one before the loop and 1000 from
    // it.
    std::string wide = "a";
    for (int i = 2; i <= 1001; ++i) wide += ",a";
    std::string row = "1";
    for (int i = 2; i <= 1001; ++i) row += ",1";
    std::string tall = "a\r\n";
    for (int i = 1; i <= 32001; ++i) tall += "1\r\n";
    const std::string cases[] = {
        "a,b\r\n1,2\r\n",                // one sample
        wide + "\r\n" + row + "\r\n" + row + "\r\n",  // 1001 fields
        "a,b\r\n0,-999\r\n0,0\r\n",      // no sample left
        "\r\n1,2\r\n3,4\r\n",            // an empty names line
        tall,                            // 32001 samples
    };
    for (const std::string& csv : cases) {
        put("t.csv", csv);
        // The script is empty, so the program has to end by itself without a key. The message
        // shows just the first 20 bytes of the CSV text, because some cases are very long.
        ASSERT_EQ(run("kovaspec", "", "2026-02-03 09:05:07", "t.csv"), 0) << csv.substr(0, 20) << stderr_text();
        EXPECT_FALSE(has("変 数 名")) << csv.substr(0, 20);
    }
}

TEST_F(List, TaskCountsBeyondTheLimitsEndTheProgramAndDeleteTheTaskFiles)
{
    for (const char* counts : {" 1000 \r\n", " 0 \r\n"}) {
        // Written by hand instead of with put_task, since the count must disagree with the single
        // name that follows. Both a count too large and a count of 0 are refused.
        put("kovatemp.tmp", std::string(counts) + "a\r\n 3 \r\n/data/x\r\n");
        put("kovatemp.dat", values_text({{1, 2, 3}}));
        ASSERT_EQ(run("kovaspec", "", "2026-02-03 09:05:07", "kovatemp.tmp"), 0) << counts << stderr_text();
        EXPECT_FALSE(has("変 数 名"));
        // Refused task files are removed too, so a later run cannot pick them up.
        EXPECT_FALSE(exists("kovatemp.tmp"));
        EXPECT_FALSE(exists("kovatemp.dat"));
    }
    put_task({"a"}, {{1, 2, 3}});
    // Overwrites only the header that put_task wrote; kovatemp.dat keeps its three values, and the
    // sample count of 32001 is what ends the run.
    put("kovatemp.tmp", "1\r\na\r\n 32001 \r\n/data/x\r\n");
    ASSERT_EQ(run("kovaspec", "", "2026-02-03 09:05:07", "kovatemp.tmp"), 0) << stderr_text();
    EXPECT_FALSE(has("変 数 名"));
}

TEST_F(List, TheOpenDialogComesBackAfterACsvFileThatCannotBeRead)
{
    // Here the names line has one field and the rows have 1001, so the width of the rows alone
    // makes the file unreadable.
    std::string row = "1";
    for (int i = 2; i <= 1001; ++i) row += ",1";
    put("wide.csv", "a\r\n" + row + "\r\n" + row + "\r\n");
    put("good.csv", "a,b\r\n1,2\r\n3,4\r\n");
    put("kovafile.kvb", "/data/\r\n");
    // Two answers for two dialogs: the first file is refused, the second is listed.
    const std::string script =
        "file " + (home / "wide.csv").string() + "\nfile " + (home / "good.csv").string() + "\nkey ESC\n";
    ASSERT_EQ(run("kovaspec", script), 0) << stderr_text();
    EXPECT_TRUE(has("open-dialog \"KOVA用ﾌｧｲﾙのｵｰﾌﾟﾝ\" \"ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)\" \"/data/*.csv\"")) << trace;
    EXPECT_EQ(count("open-dialog"), 2u);
    EXPECT_TRUE(has("form MAINFORM \"KOVA - DIAGNOSIS OF DATAFILE :  good\""));
    // Choosing a CSV file leaves no remembered folder, while choosing a header stores one, as the
    // next test shows.
    EXPECT_FALSE(exists("kovafile.kvb"));
}

TEST_F(List, AHeaderChosenInTheDialogIsRememberedAndACancelEnds)
{
    put_data_set("data", {"a"}, {{1, 2}});
    // Without a file name on the command line the program asks with the open dialog.
    ASSERT_EQ(run("kovaspec", "file " + (home / "data.doc").string() + "\nkey ESC\n"), 0) << stderr_text();
    // The folder is stored with its closing slash, without the file name.
    EXPECT_EQ(work("kovafile.kvb"), home.string() + "/\r\n");
    ASSERT_EQ(run("kovaspec", "file-cancel\n"), 0) << stderr_text();
    EXPECT_FALSE(has("変 数 名"));
}

}  // namespace kovaspec_test
