// Scripted runs of the data editing menu of the data transform program
// (key E): the five items on the current variable, the menu's keys, buttons
// and mouse, and the value preview. The data go to the sheet through the
// data-control question and come back from the task files after "N".
#include "kovadatc_fixture.h"

#include "text.h"
#include "transcript_step.h"

#include <string>
#include <vector>

using kovadatc_test::kDataControl;
using kovadatc_test::Transform;

namespace {

using Lines = std::vector<std::string>;

// The keys that run item k (1 to 4) from item 5, which is selected when
// the menu screen is built.
std::string select_item(int k)
{
    std::string s;
    for (int i = 0; i < k; ++i) s += "key DOWN\n";
    return s + "key ENTER\n";
}

std::string run_item(int k) { return "key E\n" + select_item(k); }

// The menu closed (item 5 is selected after every operation), then "N".
const char* const kClose = "key ENTER\nkey N\n";

// A CSV of the columns x, y, z from their value texts ("" is missing).
std::string csv(const Lines& x, const Lines& y = {}, const Lines& z = {})
{
    std::string text = "x,y,z\r\n";
    for (size_t r = 0; r < x.size(); ++r)
        text += x[r] + "," + (r < y.size() ? y[r] : "0") + "," + (r < z.size() ? z[r] : "0") + "\r\n";
    return text;
}

}  // namespace

class TransformEditMenu : public Transform {
protected:
    // Opens d.csv on the sheet (data control on, "y") and runs the script.
    int open(const std::string& text, const std::string& script)
    {
        put("d.csv", kova::to_sjis(text));
        put("kova.kvb", " 4 \r\n");
        put("kova.prn", kDataControl);
        return run("file " + path("d.csv") + "\nkey y\n" + script);
    }
    // The task values of variable c (1 to 3) of n samples.
    Lines values(int c, size_t n) const
    {
        Lines v = work_lines("kovatemp.dat");
        if (v.size() < n * c) return {};
        return Lines(v.begin() + static_cast<long>(n * (c - 1)), v.begin() + static_cast<long>(n * c));
    }
    // The names of the task header.
    Lines task_names() const
    {
        Lines h = work_lines("kovatemp.tmp");
        if (h.size() < 4) return {};
        Lines names;
        for (auto i = h.begin() + 1; i != h.end() - 2; ++i) names.push_back(kova::from_sjis(*i));
        return names;
    }
    std::string after(const std::string& line, int nth = 1) const { return kova_test::after_step(trace, line, nth); }
};

// The selected item is shown in colour 3 (magenta in the text colours), the
// others in colour 0.
TEST_F(TransformEditMenu, SelectionByKeysButtonsAndMouse)
{
    const std::string five = "07|                           ５．データ編集の終了\n[kovadatc]   |colours 27-46:ff00ff/-";
    const std::string one = "03|                           １．特定変数データのコピー\n[kovadatc]   |colours 27-52:ff00ff/-";
    const std::string four = "06|                           ４．１～ｎの通し番号の入力\n[kovadatc]   |colours 27-52:ff00ff/-";
    const std::string x = csv({"1", "2", "3", "4", "5"});
    // Opening selects item 5; Enter closes the menu and the sheet comes back.
    ASSERT_EQ(open(x, "key E\nkey ENTER\nkey N\n"), 0) << stderr_text();
    EXPECT_NE(after("key E").find(five), std::string::npos) << trace;
    EXPECT_NE(after("key ENTER").find("00| ｻﾝﾌﾟﾙ x       y"), std::string::npos);
    EXPECT_EQ(values(1, 5), Lines({"1", "2", "3", "4", "5"}));

    // Down from 5 selects 1, up from 1 selects 5, down from 4 selects 5;
    // the buttons step as the keys do; BUTTON1 runs the selected item.
    ASSERT_EQ(open(x, "key E\nkey DOWN\nkey UP\nclick BUTTON2\nkey UP\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\n"
                      "click BUTTON3\nclick BUTTON2\nclick BUTTON1\nkey N\n"),
              0)
        << stderr_text();
    EXPECT_NE(after("key DOWN", 1).find(one), std::string::npos) << trace;
    EXPECT_NE(after("key UP", 1).find(five), std::string::npos);
    EXPECT_NE(after("click BUTTON2", 1).find(one), std::string::npos);
    EXPECT_NE(after("key DOWN", 5).find(four), std::string::npos);
    EXPECT_NE(after("key DOWN", 6).find(five), std::string::npos);
    EXPECT_NE(after("click BUTTON3", 1).find(four), std::string::npos);
    EXPECT_NE(after("click BUTTON1").find("00| ｻﾝﾌﾟﾙ x       y"), std::string::npos);

    // A left click at y 60 selects item 1, y 72 lies between two rows, a
    // double click at y 130 closes the menu.
    ASSERT_EQ(open(x, "key E\nmouse left 300 60\nmouse left 300 72\nmouse double 300 130\nkey N\n"), 0) << stderr_text();
    EXPECT_NE(after("mouse left 300 60").find(one), std::string::npos) << trace;
    EXPECT_EQ(after("mouse left 300 72").find("|colours"), std::string::npos);
    EXPECT_NE(after("mouse double 300 130").find("00| ｻﾝﾌﾟﾙ x       y"), std::string::npos);
    EXPECT_EQ(values(1, 5), Lines({"1", "2", "3", "4", "5"}));
}

TEST_F(TransformEditMenu, ValuePreview)
{
    // 5 samples: 5 values though the row has room for 16 ("####"). The
    // menu item opens the menu as the key does.
    ASSERT_EQ(open(csv({"1", "2", "3", "4", "5"}), "menu MENU05\nkey ENTER\nkey N\n"), 0) << stderr_text();
    EXPECT_NE(trace.find("14|          1   2   3   4   5\n"), std::string::npos) << trace;

    // 300 samples of 10000.5 + r: mask "######.#", 8 values a row, 4 rows.
    Lines x;
    for (int r = 1; r <= 300; ++r) x.push_back(std::to_string(10000 + r) + ".5");
    ASSERT_EQ(open(csv(x), "key E\nkey ENTER\nkey N\n"), 0) << stderr_text();
    const std::string shown = after("key E");
    for (int row = 0; row < 4; ++row) {
        std::string line = std::to_string(14 + row) + "|       ";
        for (int k = 1; k <= 8; ++k) line += " " + std::to_string(10000 + 8 * row + k) + ".5";
        EXPECT_NE(shown.find(line + "\n"), std::string::npos) << line << "\n" << shown;
    }
    EXPECT_EQ(shown.find("18|"), std::string::npos);
}

TEST_F(TransformEditMenu, ReverseRanks)
{
    struct Case {
        Lines x;
        std::string answers;  // the script after the item runs
        Lines expected;
        std::string name;
        std::string box;  // the one message box ("" none)
    };
    const std::string question = "msgbox \"変数内の値は最小値 2～最大値 5です\" \"変更後の最小値を１に変更しますか\" YES/NO question";
    const Case cases[] = {
        {{"1", "2", "3", "4", "5"}, "", {"5", "4", "3", "2", "1"}, "x(逆順)", ""},
        // 0 is not above 1: no question.
        {{"0", "4", "2"}, "", {"4", "0", "2"}, "x(逆順)", ""},
        {{"2", "3", "4", "5"}, "answer YES\n", {"4", "3", "2", "1"}, "x(逆順)", question},
        {{"5", "3", "4", "2"}, "answer NO\n", {"2", "4", "3", "5"}, "x(逆順)", question},
        {{"1", "20"}, "", {"20", "1"}, "x(逆順)", ""},
        // Missing values stay and take no part in the range.
        {{"2", "-999", "-99", "5"}, "answer NO\n", {"5", "-999", "-99", "2"}, "x(逆順)", question},
        // Refused with the information icon: the data and the name stay;
        // with -1 and 2.5 only the negative minimum is named.
        {{"1", "2.5", "3"}, "answer OK\n", {"1", "2.5", "3"}, "x",
         "msgbox \"KOVA V9.6\" \"小数が含まれているため変換できません\" OK information"},
        {{"3", "-1", "2.5"}, "answer OK\n", {"3", "-1", "2.5"}, "x",
         "msgbox \"KOVA V9.6\" \"最小値が負の数であるため変換できません\" OK information"},
        {{"1", "21"}, "answer OK\n", {"1", "21"}, "x",
         "msgbox \"KOVA V9.6\" \"最大値が20を超えているため変換できません\" OK information"},
        // A smallest value of 999999 is a value, refused by its maximum.
        {{"1000001", "999999"}, "answer OK\n", {"1000001", "999999"}, "x",
         "msgbox \"KOVA V9.6\" \"最大値が20を超えているため変換できません\" OK information"},
        // No usable value: nothing is asked or changed.
        {{"-999", "-99"}, "", {"-999", "-99"}, "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x[0] + " " + c.x[1] + " " + c.answers);
        ASSERT_EQ(open(csv(c.x), run_item(2) + c.answers + kClose), 0) << stderr_text();
        EXPECT_EQ(values(1, c.x.size()), c.expected);
        EXPECT_EQ(task_names(), Lines({c.name, "y", "z"}));
        EXPECT_EQ(count("msgbox"), c.box.empty() ? 0u : 1u) << trace;
        if (!c.box.empty()) {
            EXPECT_TRUE(has(c.box)) << trace;
        }
    }

    // Twice without the question: values and name as they were.
    ASSERT_EQ(open(csv({"1", "3", "2"}), run_item(2) + select_item(2) + kClose), 0) << stderr_text();
    EXPECT_EQ(values(1, 3), Lines({"1", "3", "2"}));
    EXPECT_EQ(task_names(), Lines({"x", "y", "z"}));
}

TEST_F(TransformEditMenu, AMarkOfAnEarlierReversalBeforeALabel)
{
    // The mark is taken out where it stands; the label after it stays.
    ASSERT_EQ(open("y(逆順) [Root],b\r\n1,0\r\n3,0\r\n", run_item(2) + kClose), 0) << stderr_text();
    EXPECT_EQ(values(1, 2), Lines({"3", "1"}));
    EXPECT_EQ(task_names(), Lines({"y [Root]", "b"}));
}

TEST_F(TransformEditMenu, CopyCombineAndSerialNumbers)
{
    const std::string data = csv({"10", "5", "-99", "7", "-999"}, {"4", "-999", "2", "7", "1"}, {"1", "2", "3", "4", "5"});
    // Variable 3 into variable 1: its values and its name.
    ASSERT_EQ(open(data, run_item(1) + "key 3\nkey ENTER\n" + kClose), 0) << stderr_text();
    EXPECT_EQ(values(1, 5), Lines({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(values(3, 5), Lines({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(task_names(), Lines({"z", "y", "z"}));
    EXPECT_TRUE(has("13|    コピーする変数番号は")) << trace;
    // 0 chosen: nothing changes.
    ASSERT_EQ(open(data, run_item(1) + "key 0\nkey ENTER\n" + kClose), 0) << stderr_text();
    EXPECT_EQ(values(1, 5), Lines({"10", "5", "-99", "7", "-999"}));
    EXPECT_EQ(task_names(), Lines({"x", "y", "z"}));

    // Add y: 10 + 4 = 14, 5 + -999 and -99 + 2 give -999. Subtract y
    // (current minus chosen): 10 - 4 = 6, 7 - 7 = 0.
    struct Case {
        std::string answer;
        Lines expected;
    };
    const Case cases[] = {
        {"key 1\nkey 2\nkey ENTER\n", {"14", "-999", "-999", "14", "-999"}},
        {"click BUTTON3\nkey 2\nkey ENTER\n", {"14", "-999", "-999", "14", "-999"}},
        {"key 2\nkey 2\nkey ENTER\n", {"6", "-999", "-999", "0", "-999"}},
        {"click BUTTON2\nkey 2\nkey ENTER\n", {"6", "-999", "-999", "0", "-999"}},
        // Cancels: Esc, 0, BUTTON1; Enter and other keys are dropped.
        {"key ENTER\nkey x\nkey ESC\n", {"10", "5", "-99", "7", "-999"}},
        {"key 0\n", {"10", "5", "-99", "7", "-999"}},
        {"click BUTTON1\n", {"10", "5", "-99", "7", "-999"}},
        // A chosen 0 changes nothing.
        {"key 1\nkey 0\nkey ENTER\n", {"10", "5", "-99", "7", "-999"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ASSERT_EQ(open(data, run_item(3) + c.answer + kClose), 0) << stderr_text();
        EXPECT_EQ(values(1, 5), c.expected);
        EXPECT_EQ(values(2, 5), Lines({"4", "-999", "2", "7", "1"}));
        EXPECT_EQ(task_names(), Lines({"x", "y", "z"}));
    }
    EXPECT_TRUE(has("20|                   特定変数を①加算しますか、②減算しますか ?")) << trace;

    // Serial numbers overwrite every value, missing ones too.
    ASSERT_EQ(open(data, run_item(4) + kClose), 0) << stderr_text();
    EXPECT_EQ(values(1, 5), Lines({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(task_names(), Lines({"x", "y", "z"}));
}
