// Scripted runs of the sheet of the data transform program: what it shows,
// typed entry, moves by keys, menus and the three mouse buttons, the value
// replacement and the move of a variable. The data go to the sheet through
// the data-control question and come back from the task values after "N";
// where the cursor stands is read from the jump line ("J").
#include "kovadatc_fixture.h"

#include <string>
#include <vector>

using kovadatc_test::kDataControl;
using kovadatc_test::Transform;

namespace {

using Lines = std::vector<std::string>;

// A pixel inside the sheet's row r (0 the header row) and column c (0 the
// sample numbers).
std::string at(int row, int column) { return std::to_string(64 * column + 5) + " " + std::to_string(18 * row + 5); }

std::string padded(int n, size_t width)
{
    std::string s = std::to_string(n);
    return std::string(width - s.size(), ' ') + s;
}

// The jump line's position: the sample in five places, the variable in three.
std::string jump_line(int sample, int variable)
{
    return "(ｻﾝﾌﾟﾙ =" + padded(sample, 7) + ", ﾍﾝｽｳ =" + padded(variable, 4) + " )";
}

}  // namespace

class Sheet : public Transform {
protected:
    // A CSV of `variables` x `samples` named a1, a2, ...; sample r of
    // variable c holds 100 r + c.
    void put_csv(const std::string& name, int variables, int samples)
    {
        std::string text;
        for (int c = 1; c <= variables; ++c) text += (c > 1 ? ",a" : "a") + std::to_string(c);
        text += "\r\n";
        for (int r = 1; r <= samples; ++r) {
            for (int c = 1; c <= variables; ++c) text += (c > 1 ? "," : "") + std::to_string(100 * r + c);
            text += "\r\n";
        }
        put(name, text);
    }
    // The task values of that CSV, variable after variable.
    static Lines csv_values(int variables, int samples)
    {
        Lines v;
        for (int c = 1; c <= variables; ++c)
            for (int r = 1; r <= samples; ++r) v.push_back(std::to_string(100 * r + c));
        return v;
    }
    // Opens the CSV on the sheet (data control on, "y") and runs the script.
    int open(const std::string& name, const std::string& script)
    {
        put("kova.kvb", " 4 \r\n");
        put("kova.prn", kDataControl);
        return run("file " + path(name) + "\nkey y\n" + script);
    }
};

TEST_F(Sheet, TheSheetShowsTheDataAndHandsOverATypedValue)
{
    put_csv("d.csv", 12, 25);
    ASSERT_EQ(open("d.csv", "type 12.5\nkey ENTER\nkey N\n"), 0) << stderr_text();
    EXPECT_TRUE(has("00| ｻﾝﾌﾟﾙ a1      a2      a3      a4      a5      a6      a7      a8      a9\n")) << trace;
    EXPECT_TRUE(has("01|     1      101     102     103     104     105     106     107     108     109\n"));
    EXPECT_TRUE(has("19|    19     1901    1902    1903    1904    1905    1906    1907    1908    1909\n"));
    EXPECT_TRUE(has("21|        入力データ＝ 12.5      （整数部５桁・小数部３桁以内）\n"));
    Lines expected = csv_values(12, 25);
    expected[0] = "12.5";
    EXPECT_EQ(work_lines("kovatemp.dat"), expected);
    EXPECT_EQ(work_lines("kovatemp.tmp").front(), " 12 ");
}

TEST_F(Sheet, TypedEntry)
{
    struct Case {
        std::string keys;   // typed on cell (1, 1), then Enter
        std::string shown;  // the entry box before Enter
        size_t beeps;
        std::string value;  // handed over for (1, 1)
    } cases[] = {
        {"type 123456\n", "123456", 0, "123456"},
        // A seventh digit clears with a beep.
        {"type 1234567\n", "", 1, "101"},
        {"type -123456\n", "-123456", 0, "-123456"},
        // An eighth character without "." clears.
        {"type -1234567\n", "", 1, "101"},
        // A second "." beeps and is dropped.
        {"type 1.2.5\n", "1.25", 1, "1.25"},
        // "-" as the third character clears.
        {"type 12-\n", "", 1, "101"},
        {"type -\n", "-", 0, "101"},
        {"type .\n", ".", 0, "101"},
        {"type -.\n", "-.", 0, "101"},
        {"type -0.\n", "-0.", 0, "101"},
        {"type 0.\n", "0.", 0, "101"},
        {"type 12\nkey BS\n", "1", 0, "1"},
        // A letter that is no command beeps.
        {"type 7\nkey q\n", "7", 1, "7"},
    };
    put_csv("d.csv", 3, 5);
    for (const Case& c : cases) {
        ASSERT_EQ(open("d.csv", c.keys + "key ENTER\nkey N\n"), 0) << c.keys << stderr_text();
        const std::string box = c.shown + std::string(7 - c.shown.size(), ' ');
        EXPECT_TRUE(has("21|        入力データ＝ " + box + "   （整数部５桁・小数部３桁以内）\n")) << c.keys << trace;
        EXPECT_EQ(count("[kovadatc] beep\n"), c.beeps) << c.keys;
        EXPECT_EQ(work_lines("kovatemp.dat").front(), c.value) << c.keys;
    }
}

TEST_F(Sheet, MovesByKeysMenusAndMouse)
{
    struct Case {
        std::string actions;
        int sample, variable;
        size_t beeps;
    } cases[] = {
        {"menu MENU094\n", 20, 1, 0},
        {"menu MENU091\n", 1, 10, 0},
        {"menu MENU094\nmenu MENU093\n", 1, 1, 0},
        {"key DOWN\nkey RIGHT\n", 2, 2, 0},
        {"menu MENU13\nmenu MENU14\n", 2, 2, 0},
        {"mouse left " + at(0, 8) + "\n", 1, 3, 0},
        {"mouse left " + at(18, 0) + "\n", 5, 1, 0},
        {"mouse left " + at(19, 0) + "\n", 25, 1, 0},
        {"mouse left " + at(0, 9) + "\n", 1, 12, 0},
        {"mouse left " + at(19, 0) + "\nmouse left " + at(1, 0) + "\n", 1, 1, 0},
        {"mouse left " + at(3, 4) + "\n", 3, 4, 0},
        // The right button pages right when no direction is set; the
        // middle button chooses the direction (→ ← ↑ ↓).
        {"mouse right 300 300\n", 1, 10, 0},
        {"mouse middle 300 300\nmouse middle 300 300\nmouse middle 300 300\nmouse middle 300 300\n"
         "mouse right 300 300\n",
         20, 1, 0},
        // Past the last sample: a beep and the cursor stays.
        {"menu MENU094\nmouse right 300 300\n", 20, 1, 1},
        {"key J\ntype 7\nkey DOWN\n", 8, 1, 0},
    };
    put_csv("d.csv", 12, 25);
    for (const Case& c : cases) {
        ASSERT_EQ(open("d.csv", c.actions + "key J\nkey N\n"), 0) << c.actions << stderr_text();
        EXPECT_NE(screen_row(22).find(jump_line(c.sample, c.variable)), std::string::npos)
            << c.actions << screen_row(22);
        EXPECT_EQ(count("[kovadatc] beep\n"), c.beeps) << c.actions;
    }
}

TEST_F(Sheet, TheMiddleButtonCyclesThePageDirection)
{
    put_csv("d.csv", 12, 25);
    std::string clicks;
    for (int i = 0; i < 5; ++i) clicks += "mouse middle 300 300\nidle\n";
    ASSERT_EQ(open("d.csv", clicks + "key N\n"), 0) << stderr_text();
    // The labels TEXT2 showed, in order.
    Lines shown;
    const std::string mark = "control TEXT2 label \"";
    for (size_t p = trace.find(mark); p != std::string::npos; p = trace.find(mark, p + 1)) {
        const size_t from = p + mark.size();
        shown.push_back(trace.substr(from, trace.find('"', from) - from));
    }
    EXPECT_EQ(shown, (Lines{"　", "→", "←", "↑", "↓", "　"})) << trace;
    EXPECT_TRUE(has("menu-item MENU092 checked")) << trace;
}

TEST_F(Sheet, SmallDataSetsHaveNoPageMenu)
{
    put_csv("d.csv", 3, 5);
    EXPECT_EQ(open("d.csv", "menu MENU094\n"), 3) << trace;
    EXPECT_TRUE(has("menu item MENU094 is disabled")) << stderr_text() << trace;
    // Border clicks that need 20 samples or 9 variables do nothing.
    ASSERT_EQ(open("d.csv", "mouse left " + at(19, 0) + "\nmouse left " + at(0, 9) + "\nmouse left " + at(0, 0) +
                                "\nkey DOWN\nkey J\nkey N\n"),
              0)
        << stderr_text();
    EXPECT_NE(screen_row(22).find(jump_line(2, 1)), std::string::npos) << screen_row(22);
}

TEST_F(Sheet, NamesHoldingVarShowNumbers)
{
    put("d.csv", "var 1,var 2\r\n1,2\r\n3,4\r\n5,6\r\n7,8\r\n9,10\r\n");
    EXPECT_EQ(open("d.csv", "menu MENU110\n"), 3);
    EXPECT_TRUE(has("00| ｻﾝﾌﾟﾙ ﾍﾝｽｳ  1 ﾍﾝｽｳ  2\n")) << trace;
}

TEST_F(Sheet, ReplacingAValue)
{
    struct Case {
        std::string lines;
        Lines first;  // variable 1 handed over
    } cases[] = {
        {"line -999\nline 0\n", {"0", "-99", "0", "-99", "0"}},
        {"line -9999\n", {"-999", "-99", "-999", "-99", "-999"}},
        {"line -999\nline -9999\n", {"-999", "-99", "-999", "-99", "-999"}},
    };
    put("d.csv", "m,b\r\n-999,1\r\n-99,2\r\n-999,3\r\n-99,4\r\n,5\r\n");
    for (const Case& c : cases) {
        ASSERT_EQ(open("d.csv", "key C\n" + c.lines + "key N\n"), 0) << c.lines << stderr_text();
        EXPECT_TRUE(has("元の数値＝")) << trace;
        const Lines v = work_lines("kovatemp.dat");
        EXPECT_EQ(Lines(v.begin(), v.begin() + 5), c.first) << c.lines;
        EXPECT_EQ(Lines(v.begin() + 5, v.end()), (Lines{"1", "2", "3", "4", "5"})) << c.lines;
    }
}

TEST_F(Sheet, MovingAVariable)
{
    struct Case {
        const char* position;
        Lines names;
    } cases[] = {
        {"4", {"a2", "a3", "a4", "a1"}},
        {"2.5", {"a1", "a2", "a3", "a4"}},
        {"0", {"a1", "a2", "a3", "a4"}},
        {"5", {"a1", "a2", "a3", "a4"}},
        {"1", {"a1", "a2", "a3", "a4"}},
    };
    put_csv("d.csv", 4, 3);
    for (const Case& c : cases) {
        ASSERT_EQ(open("d.csv", std::string("menu MENU051\nline ") + c.position + "\nkey N\n"), 0) << stderr_text();
        EXPECT_TRUE(has("移動する新位置の番号＝")) << trace;
        const Lines header = work_lines("kovatemp.tmp");
        EXPECT_EQ(Lines(header.begin() + 1, header.begin() + 5), c.names) << c.position;
        // The values went with their names.
        EXPECT_EQ(work_lines("kovatemp.dat")[9], c.names[3] == "a1" ? "101" : "104") << c.position;
    }
}

TEST_F(Sheet, FileCancelOffersTheClipboardAgain)
{
    put_csv("d.csv", 3, 5);
    ASSERT_EQ(open("d.csv", "clipboard 1\\t2\\t3\\n4\\t5\\t6\\n7\\t8\\t9\\n\nmenu MENU022\nkey n\nfile-cancel\n"), 0)
        << stderr_text();
    EXPECT_TRUE(before("< menu MENU022", "上のデータを解析に使用しますか ?")) << trace;
    EXPECT_TRUE(no_task_files());
}

TEST_F(Sheet, RestrictingTheSamples)
{
    struct Case {
        std::string script;
        int samples;
        std::string first;  // variable 1 of the first sample kept
    } cases[] = {
        // Use 301 to 501 of variable 1: samples 3 to 5.
        {"key X\nkey 1\nline 301\nline 501\n", 3, "301"},
        {"menu MENU50\nclick BUTTON2\nline 301\nline 501\n", 3, "301"},
        // Exclude 101 to 201: samples 3 to 5 are left.
        {"key X\nkey 2\nline 101\nline 201\n", 3, "301"},
        // The whole usable range changes nothing.
        {"key X\nkey 1\nline\nline\n", 5, "101"},
    };
    put_csv("d.csv", 2, 5);
    for (const Case& c : cases) {
        ASSERT_EQ(open("d.csv", c.script + "key N\n"), 0) << c.script << stderr_text();
        EXPECT_TRUE(has("指定範囲のサンプルを<①使用  ②除外>しますか ?")) << trace;
        EXPECT_EQ(work_lines("kovatemp.tmp")[3], " " + std::to_string(c.samples) + " ") << c.script;
        EXPECT_EQ(work_lines("kovatemp.dat").front(), c.first) << c.script;
    }
}
