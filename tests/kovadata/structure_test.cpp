// Data editor tests: the move of the current variable and the deletion of
// the current sample. Each run saves the working copy ("R") and ends by
// the close box, which leaves it for reading back.
#include "kovadata_fixture.h"

#include <string>
#include <vector>

using kovadata_test::Editor;

namespace {

const char* const kEnd = "key r\nclose\nanswer OK\n";

std::string rights(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += "key RIGHT\n";
    return s;
}

std::string downs(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += "key DOWN\n";
    return s;
}

}  // namespace

class Structure : public Editor {
protected:
    int open(const std::string& base, const std::string& script) { return open_file(base, script + kEnd); }
};

TEST_F(Structure, MoveVariable)
{
    using Names = std::vector<std::string>;
    struct Case {
        int cursor;           // the current variable
        std::string position; // the line typed
        Names expected;
    };
    const Names unchanged = {"var 1", "var 2", "var 3", "var 4", "var 5"};
    const Case cases[] = {
        {4, "2", {"var 1", "var 4", "var 2", "var 3", "var 5"}},
        {2, "4", {"var 1", "var 3", "var 4", "var 2", "var 5"}},
        {5, "1", {"var 5", "var 1", "var 2", "var 3", "var 4"}},
        {1, "5", {"var 2", "var 3", "var 4", "var 5", "var 1"}},
        // Refused: out of range, a fraction, nothing, the variable's own place.
        {2, "0", unchanged}, {2, "6", unchanged}, {2, "-1", unchanged},
        {2, "2.5", unchanged}, {2, "", unchanged}, {2, "2", unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cursor) + " -> '" + c.position + "'");
        put_data_set("d", 5, 3);
        ASSERT_EQ(open("d", rights(c.cursor - 1) + "menu MENU046\nline " + c.position + "\n"), 0) << stderr_text();
        EXPECT_EQ(working_names(), c.expected);
    }
    // The values travel with their names: A, B, C, D, E with D to 2.
    put_data_set("d", 5, 2);
    ASSERT_EQ(open("d", rights(3) + "menu MENU046\nline 2\n"), 0);
    EXPECT_EQ(lines("kvtempo.txt"),
              std::vector<std::string>({"101", "102", "401", "402", "201", "202", "301", "302", "501", "502"}));

    // One variable: nothing moves.
    put_data_set("d", 1, 2);
    ASSERT_EQ(open("d", "menu MENU046\nline 1\n"), 0);
    EXPECT_EQ(work("kvtempo.doc"), " 1 \r\nvar 1\r\n 2 \r\n");
}

TEST_F(Structure, DeleteSample)
{
    // Sample 3 of 5 in 12 variables: samples 4 and 5 move up in every
    // variable, also in those off the page.
    put_data_set("d", 12, 5);
    ASSERT_EQ(open("d", downs(2) + "menu MENU041\nkey y\n"), 0) << stderr_text();
    std::vector<std::string> l = lines("kvtempo.txt");
    ASSERT_EQ(l.size(), 48u);
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 4), std::vector<std::string>({"101", "102", "104", "105"}));
    EXPECT_EQ(std::vector<std::string>(l.end() - 4, l.end()), std::vector<std::string>({"1201", "1202", "1204", "1205"}));
    EXPECT_EQ(lines("kvtempo.doc").back(), " 4 ");

    // The last sample, by the button; then N, n, Cancel and other keys keep it.
    struct Case {
        std::string script;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {downs(2) + "menu MENU041\nclick BUTTON2\n", {"101", "102"}},
        {downs(2) + "menu MENU041\nkey Y\n", {"101", "102"}},
        {downs(2) + "menu MENU041\nkey x\nkey N\n", {"101", "102", "103"}},
        {downs(2) + "menu MENU041\nkey n\n", {"101", "102", "103"}},
        {downs(2) + "menu MENU041\nclick BUTTON1\n", {"101", "102", "103"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        put_data_set("d", 1, 3);
        ASSERT_EQ(open("d", c.script), 0) << stderr_text();
        EXPECT_EQ(lines("kvtempo.txt"), c.expected);
    }

    // Two samples: one deletion, then the command does nothing.
    put_data_set("d", 1, 2);
    ASSERT_EQ(open("d", "menu MENU041\nkey Y\nmenu MENU041\n"), 0) << stderr_text();
    EXPECT_EQ(lines("kvtempo.txt"), std::vector<std::string>({"102"}));
    EXPECT_EQ(lines("kvtempo.doc").back(), " 1 ");
}
