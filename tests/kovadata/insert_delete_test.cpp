// Data editor tests: adding samples and variables, deleting a variable, and
// naming variables. Each run saves the working copy ("R") and ends by the
// close box, which leaves it for reading back.
#include "kovadata_fixture.h"

#include <string>
#include <vector>

using kovadata_test::Editor;

// Each test writes a data set "d", drives the editor with a script of menu, key and input lines,
// and compares the working copy left behind with what is expected. The data set is written again
// before every run, so no case depends on the one before it. The checks on has() look at the
// latest run only, so those placed after a loop speak of its last case.
class InsertDelete : public Editor {
protected:
    int open(const std::string& base, const std::string& script)
    {
        // The script must end back on the sheet, because the save key and the close follow it
        // directly.
        return open_file(base, script + "key r\nclose\nanswer OK\n");
    }
    // The counts of the working copy: variables and samples.
    std::pair<int, int> counts() const
    {
        // The variable count is the first line and the sample count the last, with the names
        // between them. No lines give {0, 0}, which no test expects, so the comparison fails
        // instead of front() reading an empty vector.
        std::vector<std::string> l = lines("kvtempo.doc");
        if (l.empty()) return {0, 0};
        return {std::stoi(l.front()), std::stoi(l.back())};
    }
};

TEST_F(InsertDelete, SamplesAtTheLimit)
{
    struct Case {
        int samples;
        std::string script;
        int expected;
    };
    // Adding one sample stops at 31999, while adding several may reach 32000: 31997 + 3 is
    // accepted. A request for 4 would make 32001 and adds nothing at all, rather than being cut to
    // 3.
    const Case cases[] = {
        {31998, "menu MENU042\n", 31999},
        {31999, "menu MENU042\nmenu MENU043\n", 31999},
        {31997, "menu MENU043\nline 3\n", 32000},
        {31997, "menu MENU043\nline 4\n", 31997},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script + std::to_string(c.samples));
        put_data_set("d", 1, c.samples);
        ASSERT_EQ(open("d", c.script), 0) << stderr_text();
        EXPECT_EQ(counts(), std::make_pair(1, c.expected));
    }
    EXPECT_TRUE(has("(追加可能範囲 2  ～ 3 )")) << trace;
}

TEST_F(InsertDelete, SeveralSamplesRoundTheCountAndHoldMissingValues)
{
    // 2.5 adds 2 and 3.5 adds 4 (rounded half to even); 1 and nothing add none.
    struct Case {
        std::string typed;
        int added;
    };
    for (const Case& c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"1", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.typed);
        put_data_set("d", 2, 3);
        ASSERT_EQ(open("d", "menu MENU043\nline " + c.typed + "\n"), 0) << stderr_text();
        EXPECT_EQ(counts(), std::make_pair(2, 3 + c.added));
        std::vector<std::string> expected;
        for (int v = 1; v <= 2; ++v) {
            // Values are stored variable after variable, so the new samples follow each variable's
            // own values: for "2.5" that is 101, 102, 103, -999, -999, then 201 and so on.
            for (int r = 1; r <= 3; ++r) expected.push_back(std::to_string(100 * v + r));
            for (int r = 0; r < c.added; ++r) expected.push_back("-999");
        }
        EXPECT_EQ(lines("kvtempo.txt"), expected);
    }
}

TEST_F(InsertDelete, VariablesAtTheLimitAndTheirNames)
{
    // 996 variables: several offers 2 to 3.
    put_data_set("d", 996, 2);
    // Each new variable asks for its name: 997 becomes "a", while the cancelled 998 and the empty
    // 999 keep the names offered.
    ASSERT_EQ(open("d", "menu MENU034\nline 3\ninput a\ninput-cancel\ninput \n"), 0) << stderr_text();
    EXPECT_TRUE(has("(追加可能範囲 2  ～ 3 )")) << trace;
    EXPECT_EQ(counts(), std::make_pair(999, 2));
    EXPECT_TRUE(has("inputbox \"KOVA V9.6 - 変数番号 997\" \"変数名を入力して下さい\" \"var 997\" -> \"a\""));
    std::vector<std::string> n = working_names();
    EXPECT_EQ(std::vector<std::string>(n.end() - 3, n.end()), std::vector<std::string>({"a", "var 998", "var 999"}));
    std::vector<std::string> v = lines("kvtempo.txt");
    // The last eight values are the two samples of variable 996, then two missing values for each
    // of the three new variables.
    EXPECT_EQ(std::vector<std::string>(v.end() - 8, v.end()),
              std::vector<std::string>({"99601", "99602", "-999", "-999", "-999", "-999", "-999", "-999"}));

    // 997: several does nothing, one at a time up to 999.
    put_data_set("d", 997, 2);
    // The first item and the last have no input line, since neither asks for anything: 997 leaves
    // no room for several, and 999 is full.
    ASSERT_EQ(open("d", "menu MENU034\nmenu MENU032\ninput-cancel\nmenu MENU032\ninput z\nmenu MENU032\n"), 0)
        << stderr_text();
    EXPECT_EQ(counts(), std::make_pair(999, 2));
    EXPECT_FALSE(has("追加可能範囲"));
    n = working_names();
    EXPECT_EQ(std::vector<std::string>(n.end() - 2, n.end()), std::vector<std::string>({"var 998", "z"}));
}

TEST_F(InsertDelete, DeleteVariable)
{
    struct Case {
        int cursor;
        std::string answer;
        std::vector<std::string> expected;
    };
    // The key q answers nothing, so the question stays open until N.
    const Case cases[] = {
        {2, "key y\n", {"101", "102", "301", "302"}},
        {2, "click BUTTON2\n", {"101", "102", "301", "302"}},
        {3, "key Y\n", {"101", "102", "201", "202"}},
        {2, "key q\nkey N\n", {"101", "102", "201", "202", "301", "302"}},
        {2, "key n\n", {"101", "102", "201", "202", "301", "302"}},
        {2, "click BUTTON1\n", {"101", "102", "201", "202", "301", "302"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        put_data_set("d", 3, 2);
        std::string moves;
        // The cursor starts on variable 1, so variable 3 takes two moves.
        for (int i = 1; i < c.cursor; ++i) moves += "key RIGHT\n";
        ASSERT_EQ(open("d", moves + "menu MENU031\n" + c.answer), 0) << stderr_text();
        EXPECT_EQ(lines("kvtempo.txt"), c.expected);
        EXPECT_EQ(counts().first, static_cast<int>(c.expected.size() / 2));
    }
    EXPECT_TRUE(has("control BUTTON2 button \"削 除\""));
    EXPECT_TRUE(has("当該変数の全情報が削除されます"));

    // One variable: nothing to delete.
    put_data_set("d", 1, 2);
    ASSERT_EQ(open("d", "menu MENU031\n"), 0) << stderr_text();
    EXPECT_EQ(counts(), std::make_pair(1, 2));
}

TEST_F(InsertDelete, RenameVariable)
{
    const std::string forty(40, 'n');
    struct Case {
        std::string script;
        std::string expected;
    };
    // The four refused names are followed by "ab" in the same box; a name of 40 characters is cut
    // to 34.
    const Case cases[] = {
        // A comma, a quote, an apostrophe or a semicolon: a beep and the box
        // again with the old name.
        {"key l\ninput a,b\ninput a\"b\ninput a'b\ninput a;b\ninput ab\n", "ab"},
        {"menu MENU2001\ninput " + forty + "\n", forty.substr(0, 34)},
        {"key L\ninput-cancel\n", "var 2"},
        {"key L\ninput \n", "var 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        put_data_set("d", 3, 2);
        ASSERT_EQ(open("d", "key RIGHT\n" + c.script), 0) << stderr_text();
        // The neighbours are compared too, so a rename that reached another variable would fail.
        EXPECT_EQ(working_names(), std::vector<std::string>({"var 1", c.expected, "var 3"}));
    }
    EXPECT_TRUE(has("inputbox \"KOVA V9.6 - 変数番号 2\" \"変数名を入力して下さい\" \"var 2\""));
}
