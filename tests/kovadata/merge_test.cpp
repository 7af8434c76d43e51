// Data editor tests: merging the data set on the sheet with a second data
// set (more variables, more samples, common or all ID numbers), the
// refusals that bring the first data set back, and the one-line chooser of
// the ID variables.
#include "kovadata_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

using kovadata_test::Editor;

namespace {

const char* const kEnd = "key r\nclose\nanswer OK\n";
const std::string kBox = "msgbox \"KOVA V9.6\" \"";

}  // namespace

class Merge : public Editor {
protected:
    // A data set pair base.doc / base.txt with these names and columns.
    void put_set(const std::string& base, const std::vector<std::string>& names,
                 const std::vector<std::vector<float>>& columns)
    {
        std::string header = " " + std::to_string(names.size()) + " \r\n";
        for (const std::string& n : names) header += n + "\r\n";
        header += " " + std::to_string(columns[0].size()) + " \r\n";
        std::string values;
        for (const auto& column : columns)
            for (float v : column) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%g\r\n", v);
                values += buf;
            }
        put(base + ".doc", header);
        put(base + ".txt", values);
    }
    // Opens a.doc, merges b.doc into it with the menu item, runs the script
    // (the choices) and saves the working copy on the sheet.
    int merge(const std::string& item, const std::string& script, const std::string& end = kEnd)
    {
        return open_file("a", "menu " + item + "\nfile " + path("b.doc") + "\n" + script + end);
    }
    // The values of the working copy, column after column.
    std::vector<std::string> values() const { return lines("kvtempo.txt"); }
    // The working copy holds a.doc's data set as put (2 x 3, 100c + r).
    void expect_first_back()
    {
        EXPECT_EQ(lines("kvtempo.doc"), (std::vector<std::string>{" 2 ", "var 1", "var 2", " 3 "}));
        EXPECT_EQ(values(), (std::vector<std::string>{"101", "102", "103", "201", "202", "203"}));
    }
};

TEST_F(Merge, ByIdNumbers)
{
    struct Case {
        std::string item;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        // All IDs: A's samples, then the IDs only B holds; B's ID variable
        // goes.
        {"MENU184", {"1", "2", "3", "4", "10", "20", "30", "-999", "-999", "200", "-999", "400"}},
        // Common IDs: one sample per ID both hold.
        {"MENU183", {"2", "20", "200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        put_set("a", {"ID", "x"}, {{1, 2, 3}, {10, 20, 30}});
        put_set("b", {"ID", "y"}, {{2, 4}, {200, 400}});
        ASSERT_EQ(merge(c.item, "key ENTER\nkey ENTER\n"), 0) << stderr_text();
        EXPECT_EQ(lines("kvtempo.doc"),
                  (std::vector<std::string>{" 3 ", "ID", "x", "y", " " + std::to_string(c.values.size() / 3) + " "}));
        EXPECT_EQ(values(), c.values);
    }
    EXPECT_TRUE(has("ＩＤ準拠によるデータファイルの合成")) << trace;
    EXPECT_TRUE(has("    第１ファイル:    " + path("a"))) << trace;
    EXPECT_TRUE(has("    第２ファイル:    " + path("b"))) << trace;
    EXPECT_TRUE(has("      第１FileのIDは何番          ")) << trace;
}

TEST_F(Merge, TheMergedSetTakesTheFirstFileAndTheWorkingCopyKeepsTheFirstSet)
{
    put_set("a", {"ID", "x"}, {{1, 2, 3}, {10, 20, 30}});
    put_set("b", {"ID", "y"}, {{2, 4}, {200, 400}});
    // An overwrite save writes the merged set into a's files.
    ASSERT_EQ(merge("MENU184", "key ENTER\nkey ENTER\n", "key n\n"), 0) << stderr_text();
    EXPECT_EQ(work("a.doc"), " 3 \r\nID\r\nx\r\ny\r\n 4 \r\n");
    EXPECT_EQ(work("a.txt"), "1\r\n2\r\n3\r\n4\r\n10\r\n20\r\n30\r\n-999\r\n-999\r\n200\r\n-999\r\n400\r\n");
    EXPECT_EQ(work("b.doc"), " 2 \r\nID\r\ny\r\n 2 \r\n");

    // "一時fileの読込" after a merge gives the first data set back.
    put_set("a", {"ID", "x"}, {{1, 2, 3}, {10, 20, 30}});
    ASSERT_EQ(merge("MENU184", "key ENTER\nkey ENTER\n", "menu MENU023\nkey n\n"), 0) << stderr_text();
    EXPECT_EQ(work("a.doc"), " 2 \r\nID\r\nx\r\n 3 \r\n");
    EXPECT_EQ(work("a.txt"), "1\r\n2\r\n3\r\n10\r\n20\r\n30\r\n");

    // A first data set read from a CSV file is saved there as CSV.
    put("c.csv", "x,y\r\n1,2\r\n3,4\r\n");
    put_set("b", {"z"}, {{5, 6}});
    put("kova.kvb", " 2 \r\n");
    ASSERT_EQ(run("file " + path("c.csv") + "\nmenu MENU181\nfile " + path("b.doc") + "\nkey n\n"), 0)
        << stderr_text();
    EXPECT_EQ(work("c.csv"), "x,y,z\r\n1,2,5\r\n3,4,6\r\n");
}

TEST_F(Merge, AMissingIdMatchesNothing)
{
    put_set("a", {"ID", "x"}, {{1, -999}, {10, 20}});
    put_set("b", {"ID", "y"}, {{-999, 1}, {100, 200}});
    ASSERT_EQ(merge("MENU183", "key ENTER\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_EQ(values(), (std::vector<std::string>{"1", "10", "200"}));
    // All IDs: a's -999 keeps its row without b's values, b's is dropped.
    ASSERT_EQ(merge("MENU184", "key ENTER\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_EQ(values(), (std::vector<std::string>{"1", "-999", "10", "20", "200", "-999"}));
}

TEST_F(Merge, MoreVariablesAndMoreSamples)
{
    const std::string samples_differ = kBox + "サンプル数が異なっているため、合成できませんでした\" OK stop";
    const std::string variables_differ = kBox + "変数の数が異なっているため、合成できませんでした\" OK information";
    struct Case {
        std::string item;
        int variables, samples;  // of b
        std::string refusal;     // "" when the merge is made
    };
    const Case cases[] = {
        {"MENU181", 1, 3, ""},
        {"MENU181", 997, 3, ""},  // 2 + 997 = 999 variables
        {"MENU181", 998, 3, samples_differ},
        {"MENU181", 1, 4, samples_differ},
        {"MENU182", 2, 31997, ""},  // 3 + 31997 = 32000 samples
        {"MENU182", 2, 31998, variables_differ},
        {"MENU182", 3, 2, variables_differ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + " " + std::to_string(c.variables) + " x " + std::to_string(c.samples));
        put_data_set("a", 2, 3);
        put_data_set("b", c.variables, c.samples, [](int r, int col) { return 1000.0f * col + r; });
        ASSERT_EQ(merge(c.item, c.refusal.empty() ? "" : "answer OK\n"), 0) << stderr_text();
        if (!c.refusal.empty()) {
            EXPECT_TRUE(has(c.refusal + " -> OK")) << trace;
            expect_first_back();
            continue;
        }
        const std::vector<std::string> doc = lines("kvtempo.doc"), v = values();
        if (c.item == "MENU181") {
            ASSERT_EQ(doc.size(), static_cast<size_t>(2 + c.variables + 2));
            EXPECT_EQ(doc.front(), " " + std::to_string(2 + c.variables) + " ");
            EXPECT_EQ(doc[3], "var 1");  // b's first name after a's two
            EXPECT_EQ(doc.back(), " 3 ");
            EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 9),
                      (std::vector<std::string>{"101", "102", "103", "201", "202", "203", "1001", "1002", "1003"}));
        } else {
            EXPECT_EQ(doc, (std::vector<std::string>{" 2 ", "var 1", "var 2", " " + std::to_string(3 + c.samples) + " "}));
            // Variable 1: a's 101 to 103, then b's 1001, 1002, ...
            EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 5),
                      (std::vector<std::string>{"101", "102", "103", "1001", "1002"}));
            EXPECT_EQ(v[static_cast<size_t>(3 + c.samples)], "201");
        }
    }
}

TEST_F(Merge, RefusalsBringTheFirstSetBack)
{
    struct Case {
        std::string name, item;
        std::vector<float> b_ids;
        std::string script;
        std::vector<std::string> boxes;
    };
    const std::string duplicates = kBox + "重複番号があり続行することができません\" OK stop -> OK";
    const Case cases[] = {
        // a's variable 1 holds 101, 102, 103; b's IDs 5 and 1075 repeat:
        // each box names the file, the ID and the samples that hold it.
        {"b's duplicates", "MENU183", {5, 5, 1075, 7, 1075, 1075},
         "key ENTER\nkey ENTER\nanswer OK\nanswer OK\nanswer CANCEL\n",
         {duplicates,
          "msgbox \"KOVA V9.6 - 重複数  1/2\" \"第２ファイル: " + path("b") +
              "\n1番のサンプルのID（5）が2番のサンプルと同一です\" OK/CANCEL stop -> OK",
          "msgbox \"KOVA V9.6 - 重複数  2/2\" \"第２ファイル: " + path("b") +
              "\n3番のサンプルのID（1075）が5番・6番のサンプルと同一です\" OK/CANCEL stop -> CANCEL"}},
        {"stopped at a's ID", "MENU184", {101}, "key 0\nkey ENTER\nanswer OK\n",
         {kBox + "作業中断命令が出たため、元のデータファイルに戻ります\" OK stop -> OK"}},
        {"stopped at b's ID", "MENU183", {101}, "key ENTER\nkey 0\nkey ENTER\nanswer OK\n",
         {kBox + "作業中断命令が出たため、元のデータファイルに戻ります\" OK stop -> OK"}},
        {"no shared ID", "MENU183", {1, 2}, "key ENTER\nkey ENTER\nanswer OK\n",
         {kBox + "共通するID番号がないため、合成できませんでした\" OK stop -> OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put_data_set("a", 2, 3);
        put_set("b", {"ID"}, {c.b_ids});
        ASSERT_EQ(merge(c.item, c.script), 0) << stderr_text();
        for (const std::string& box : c.boxes) EXPECT_TRUE(has(box)) << trace;
        expect_first_back();
    }

    // a's own duplicates: 1, 1, 2.
    put_set("a", {"ID", "x"}, {{1, 1, 2}, {10, 20, 30}});
    put_set("b", {"ID"}, {{1}});
    ASSERT_EQ(merge("MENU184", "key ENTER\nanswer OK\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has(duplicates + "\n")) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 - 重複数  1/1\" \"第１ファイル: " + path("a") +
                    "\n1番のサンプルのID（1）が2番のサンプルと同一です\" OK/CANCEL stop -> OK"))
        << trace;
    EXPECT_EQ(values(), (std::vector<std::string>{"1", "1", "2", "10", "20", "30"}));
}

TEST_F(Merge, IdMergesWithinThePackageLimits)
{
    // 500 + 500 - 1 = 999 variables are merged, 500 + 501 - 1 are refused.
    for (int b_variables : {500, 501}) {
        SCOPED_TRACE(b_variables);
        put_data_set("a", 500, 2);
        put_data_set("b", b_variables, 2, [](int r, int c) { return c == 1 ? 100.0f + r : 7.0f; });
        const bool refused = b_variables == 501;
        ASSERT_EQ(merge("MENU183", refused ? "answer OK\n" : "key ENTER\nkey ENTER\n"), 0) << stderr_text();
        EXPECT_EQ(has(kBox + "変数の数が999を超えるため、合成できませんでした\" OK stop -> OK"), refused) << trace;
        EXPECT_EQ(lines("kvtempo.doc").front(), refused ? " 500 " : " 999 ");
    }
    // All IDs: 16000 + 16000 = 32000 samples are merged, 16000 + 16001 are
    // refused.
    for (int b_samples : {16000, 16001}) {
        SCOPED_TRACE(b_samples);
        put_data_set("a", 1, 16000);
        put_data_set("b", 1, b_samples, [](int r, int) { return 100000.0f + r; });
        const bool refused = b_samples == 16001;
        ASSERT_EQ(merge("MENU184", std::string("key ENTER\nkey ENTER\n") + (refused ? "answer OK\n" : "")), 0)
            << stderr_text();
        EXPECT_EQ(has(kBox + "サンプル数が32000を超えるため、合成できませんでした\" OK stop -> OK"), refused) << trace;
        EXPECT_EQ(lines("kvtempo.doc").back(), refused ? " 16000 " : " 32000 ");
    }
}

TEST_F(Merge, ARunTimeErrorBringsTheFirstSetBack)
{
    // Without the library of the all-ID merge the merge step fails.
    uninstall("kovatevi.so");
    put_data_set("a", 2, 3);
    put_set("b", {"ID"}, {{101}});
    ASSERT_EQ(merge("MENU184", "key ENTER\nkey ENTER\nanswer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has(kBox + "エラーが発生したため、合成できませんでした (")) << trace;
    expect_first_back();
}

TEST_F(Merge, TheIdChooser)
{
    // a: 5 variables x 5 samples, variable c of sample r holds 10c + r; b's
    // IDs 11, 22, 33, 44, 55 match a's sample k in variable k only, so the
    // common-ID merge keeps a's sample k: its first value is 10 + k.
    struct Case {
        std::string keys;
        int chosen;  // 0: stopped
    };
    const Case cases[] = {
        {"key ENTER\n", 1},
        {"key UP\nkey ENTER\n", 5},
        {"key UP\nkey DOWN\nkey ENTER\n", 1},
        {"key RIGHT\nkey RIGHT\nkey ENTER\n", 3},
        {"key LEFT\nkey LEFT\nkey ENTER\n", 4},
        {"key 3\nkey ENTER\n", 3},
        {"key 9\nkey ENTER\nkey ENTER\n", 5},
        {"key 0\nkey ENTER\n", 0},
        {"key DOWN\nkey DOWN\ntype 2345\nkey ENTER\n", 1},
        {"key 4\nkey BS\nkey 2\nkey ENTER\n", 2},
        {"click BUTTON2\nclick BUTTON2\nclick BUTTON1\n", 3},
        {"click BUTTON3\nclick BUTTON1\n", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        put_data_set("a", 5, 5, [](int r, int col) { return 10.0f * col + r; });
        put_set("b", {"ID"}, {{11, 22, 33, 44, 55}});
        ASSERT_EQ(merge("MENU183", c.keys + (c.chosen == 0 ? "answer OK\n" : "key ENTER\n")), 0) << stderr_text();
        if (c.chosen == 0) {
            EXPECT_TRUE(has("作業中断命令が出たため")) << trace;
            EXPECT_EQ(lines("kvtempo.doc").back(), " 5 ");
        } else {
            EXPECT_EQ(lines("kvtempo.doc").back(), " 1 ");
            EXPECT_EQ(values().front(), std::to_string(10 + c.chosen));
        }
        // A number beyond the options: Enter beeps and shows the last one.
        EXPECT_EQ(has("beep"), c.keys.find('9') != std::string::npos) << trace;
    }
    EXPECT_TRUE(has("矢印・数字キーで変更≫ 実行(Enter)")) << trace;
    EXPECT_TRUE(has("control BUTTON3 button \"↑\"")) << trace;
    EXPECT_TRUE(has("control BUTTON1 button \"実行\"")) << trace;
}
