// Data editor tests: the statistics window of one variable and the table of
// all variables, shown and printed.
#include "kovadata_fixture.h"

#include <string>
#include <vector>

using kovadata_test::Editor;

namespace {

const float kMissing = -999;

}  // namespace

class Statistics : public Editor {
protected:
    int open(const std::string& base, const std::string& script) { return open_file(base, script + "close\nanswer OK\n"); }
    // Gives the variables of a data set made by put_data_set other names.
    void rename(const std::string& base, int samples, const std::vector<std::string>& names)
    {
        std::string header = " " + std::to_string(names.size()) + " \r\n";
        for (const std::string& n : names) header += n + "\r\n";
        put(base + ".doc", header + " " + std::to_string(samples) + " \r\n");
    }
    // The transcript from the first `part` on ("" when it is missing).
    std::string from(const std::string& part) const
    {
        size_t p = trace.find(part);
        return p == std::string::npos ? std::string() : trace.substr(p);
    }
    // The lines of the printed pages, page by page.
    std::vector<std::vector<std::string>> printed_pages() const
    {
        std::vector<std::vector<std::string>> pages;
        size_t p = 0;
        while (p < trace.size()) {
            size_t end = trace.find('\n', p);
            if (end == std::string::npos) end = trace.size();
            const std::string line = trace.substr(p, end - p);
            p = end + 1;
            if (line.rfind("[kovadata] printed page ", 0) == 0) pages.emplace_back();
            else if (line.rfind("[kovadata]   |", 0) == 0 && !pages.empty() && line.find("colours") == std::string::npos)
                pages.back().push_back(line.substr(14));
        }
        return pages;
    }
};

TEST_F(Statistics, WindowOfOneVariable)
{
    // Variable 1: 2, 4, 4, 4, 5, 5, 7, 9 and a missing value; variable 2: two
    // values; variable 3: 1 to 9.
    const float v1[] = {2, 4, 4, 4, 5, 5, 7, 9, kMissing};
    put_data_set("d", 3, 9, [&](int r, int c) { return c == 1 ? v1[r - 1] : c == 2 ? (r <= 2 ? r : kMissing) : r; });
    ASSERT_EQ(open("d", "key b\nkey b\nkey RIGHT\nkey RIGHT\nmenu MENU081\nmenu MENU081\n"), 0) << stderr_text();
    EXPECT_TRUE(has("form FORM2 \"KOVA V9.6 - BASIC STATISTICS\"")) << trace;
    EXPECT_TRUE(has("00|      変数番号   1\n"));
    EXPECT_TRUE(has("01| 平 均 値         5.000\n"));  // mean(c(2,4,4,4,5,5,7,9)) = 5
    EXPECT_TRUE(has("02| 標準偏差         2.138\n"));  // sd(c(2,4,4,4,5,5,7,9)) = 2.13809
    EXPECT_TRUE(has("03| 最 小 値         2.000\n"));
    EXPECT_TRUE(has("04| 最 大 値         9.000\n"));
    EXPECT_TRUE(has("05| *ｻﾝﾌﾟﾙ数             8\n"));
    EXPECT_TRUE(has("06| 変数名: var 1\n"));
    // B again: variable 2 has two values, so the window closes; then
    // variable 3 without missing values, and on past the last: variable 1
    // with a beep.
    EXPECT_EQ(count("00|      変数番号"), 3u);
    EXPECT_TRUE(has("02| 標準偏差         2.739\n"));  // sd(1:9) = 2.738613
    EXPECT_TRUE(has("05|  ｻﾝﾌﾟﾙ数             9\n"));
    const std::string last = from("05|  ｻﾝﾌﾟﾙ数             9\n");
    const size_t beep = last.find("] beep");
    ASSERT_NE(beep, std::string::npos) << trace;
    EXPECT_NE(last.find("05| *ｻﾝﾌﾟﾙ数             8\n", beep), std::string::npos);

    // Two usable values: no window, the menu back.
    put_data_set("d", 3, 9, [&](int r, int c) { return c == 2 ? (r <= 2 ? r : kMissing) : r; });
    ASSERT_EQ(open("d", "key RIGHT\nkey b\n"), 0) << stderr_text();
    EXPECT_FALSE(has("FORM2")) << trace;
    EXPECT_NE(from("< key b").find("menu-item MENU08 enabled"), std::string::npos);
}

TEST_F(Statistics, TableOfAllVariables)
{
    // x = 1, 2, 3 and a variable without any value.
    put_data_set("d", 2, 3, [](int r, int c) { return c == 1 ? r : kMissing; });
    rename("d", 3, {"x", "y"});
    ASSERT_EQ(open("d", "key z\nkey ESC\nkey x\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("|Basal Statistics                    sample number= 3 \n")) << trace;
    EXPECT_TRUE(has("|V-No.        Mean        S.D.        Min.        Max.      Median   MV  Variable name\n"));
    // mean(1:3) = 2, sd(1:3) = 1, median(1:3) = 2
    EXPECT_TRUE(has("|    1       2.000       1.000           1           3           2    0  x\n"));
    EXPECT_TRUE(has("|    2" + std::string(60, ' ') + "    3  y\n"));
    EXPECT_TRUE(has("|  MV は欠損値(Missing value)の数。Mean、SD、Min、Max、Median" "は欠損値を除外した値\n"));
    EXPECT_TRUE(has("control BUTTON2 button \"印刷\""));
    // Esc and other keys stay; Enter leaves and the work file is gone.
    const std::string shown = from("< key ESC");
    EXPECT_EQ(shown.substr(0, shown.find("< key ENTER")).find("EDIT1 hidden"), std::string::npos);
    EXPECT_NE(shown.find("EDIT1 hidden", shown.find("< key ENTER")), std::string::npos);
    EXPECT_FALSE(exists("kovainfo.tmp"));

    // 5000 samples keep the median; 5001 drop it, its footnote word, and cut
    // names to 30 bytes instead of 16.
    const std::string long_name(40, 'n');
    for (int n : {5000, 5001}) {
        SCOPED_TRACE(n);
        put_data_set("d", 2, n);
        rename("d", n, {long_name, "b"});
        ASSERT_EQ(open("d", "key z\nkey ENTER\n"), 0) << stderr_text();
        const bool median = n == 5000;
        EXPECT_EQ(has("Max.      Median   MV"), median) << trace;
        EXPECT_EQ(has("Max.   MV  Variable name"), !median);
        EXPECT_EQ(has("Max、Medianは欠損値"), median);
        EXPECT_TRUE(has("  " + long_name.substr(0, median ? 16 : 30) + "\n"));
        // mean(101:5100) = 2600.5, sd(101:5100) = 1443.520003, median(101:5100) = 2600.5;
        // mean(101:5101) = 2601, sd(101:5101) = 1443.808678
        EXPECT_TRUE(has(median ? "|    1    2600.500    1443.520         101        5100      2600.5    0  "
                               : "|    1    2601.000    1443.809         101        5101    0  "));
    }

    // One variable: no table, the sheet's menus back.
    put_data_set("d", 1, 3);
    ASSERT_EQ(open("d", "key z\n"), 0) << stderr_text();
    EXPECT_FALSE(has("edit EDIT1 text")) << trace;
    EXPECT_NE(from("< key z").find("menu-item MENU02 enabled"), std::string::npos);
}

TEST_F(Statistics, TablePrinted)
{
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    // 69 variables: with the data set's name, 77 lines, one page.
    struct Case {
        int variables;
        size_t pages;
    };
    for (Case c : {Case{69, 1}, Case{70, 2}}) {
        SCOPED_TRACE(c.variables);
        put_data_set("d", c.variables, 3);
        ASSERT_EQ(open("d", "key z\nkey p\nprint OK\nkey ENTER\n"), 0) << stderr_text();
        auto pages = printed_pages();
        ASSERT_EQ(pages.size(), c.pages) << trace;
        EXPECT_TRUE(has("printed page 1 of \"Results\""));
        // 3 empty lines, 77 text lines, 3 empty lines, the footer.
        for (size_t p = 0; p < pages.size(); ++p) {
            ASSERT_EQ(pages[p].size(), 84u);
            EXPECT_EQ(pages[p][83], std::string(58, ' ') + "Page    " + std::to_string(p + 1));
        }
        EXPECT_EQ(pages[0][3], std::string(9, ' ') + "Used Data                    (" + path("d") + ")");
        if (c.pages == 2) {
            EXPECT_EQ(pages[1][3], std::string(9, ' ') + "  MV は欠損値(Missing value)の数。Mean、SD、Min、Max、Median"
                                                         "は欠損値を除外した値");
            EXPECT_EQ(pages[1][4], "");
        }
        // The print button is gone; the table stays until Enter.
        EXPECT_TRUE(before("printed page", "< key ENTER"));
        EXPECT_EQ(from("printed page").find("control BUTTON2"), std::string::npos);
        EXPECT_FALSE(exists("kovainfo.tmp"));
    }

    // A cancelled dialog prints nothing.
    put_data_set("d", 2, 3);
    ASSERT_EQ(open("d", "key z\nclick BUTTON2\nprint CANCEL\nclick BUTTON1\n"), 0) << stderr_text();
    EXPECT_TRUE(printed_pages().empty());
    EXPECT_TRUE(has("print-dialog -> CANCEL")) << trace;
}
