// Scripted runs of the sheet's own commands of the data transform program:
// the value search, the statistics window and the table of all variables,
// the help line under the sheet, the renaming, and the deletions of a
// variable and a sample. The data go to the sheet through the data-control
// question and come back from the task files after "N".
#include "kovadatc_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

using kovadatc_test::kDataControl;
using kovadatc_test::Transform;

namespace {

using Lines = std::vector<std::string>;

// 12 samples x 3 variables: a holds -1.5 in sample 2 and 2.5 in samples 4
// and 9 (10 r elsewhere); b has one value; c is 1, 2, 3, then missing.
std::string fixture_csv()
{
    std::string text = "a,b,c\r\n";
    for (int r = 1; r <= 12; ++r) {
        const std::string a = r == 2 ? "-1.5" : r == 4 || r == 9 ? "2.5" : std::to_string(10 * r);
        text += a + "," + (r == 1 ? "5" : "") + "," + (r <= 3 ? std::to_string(r) : "") + "\r\n";
    }
    return text;
}

// The task values of the fixture, variable after variable.
Lines fixture_values()
{
    Lines v;
    for (int r = 1; r <= 12; ++r) v.push_back(r == 2 ? "-1.5" : r == 4 || r == 9 ? "2.5" : std::to_string(10 * r));
    for (int r = 1; r <= 12; ++r) v.push_back(r == 1 ? "5" : "-999");
    for (int r = 1; r <= 12; ++r) v.push_back(r <= 3 ? std::to_string(r) : "-999");
    return v;
}

Lines variables_of(const Lines& values, std::initializer_list<int> variables, int samples = 12)
{
    Lines v;
    for (int c : variables)
        v.insert(v.end(), values.begin() + (c - 1) * samples, values.begin() + c * samples);
    return v;
}

// A pixel inside the sheet's row r (0 the header row) and column c (0 the
// sample numbers).
std::string at(int row, int column) { return std::to_string(64 * column + 5) + " " + std::to_string(18 * row + 5); }

}  // namespace

class Commands : public Transform {
protected:
    // Opens d.csv on the sheet (data control on, "y") and runs the script.
    int open(const std::string& script, const std::string& csv = fixture_csv())
    {
        put("d.csv", csv);
        put("kova.kvb", " 4 \r\n");
        put("kova.prn", kDataControl);
        return run("file " + path("d.csv") + "\nkey y\n" + script);
    }
    // The transcript from the first `part` on ("" when it is missing).
    std::string from(const std::string& part) const
    {
        const size_t p = trace.find(part);
        return p == std::string::npos ? std::string() : trace.substr(p);
    }
    // The names of the task header.
    Lines task_names() const
    {
        Lines h = work_lines("kovatemp.tmp");
        return h.size() < 4 ? Lines{} : Lines(h.begin() + 1, h.end() - 2);
    }
};

TEST_F(Commands, SearchAValue)
{
    ASSERT_EQ(open("key DOWN\nkey K\ninput 2.5\nanswer OK\nanswer OK\nkey K\ninput 2.5\nanswer CANCEL\n"
                   "menu MENU06\ninput -1.5\nanswer OK\nkey k\ninput 7\nanswer OK\nkey K\ninput-cancel\nkey J\nkey N\n"),
              0)
        << stderr_text();
    EXPECT_TRUE(has("inputbox \"KOVA V9.6 - 検索\" \"変数 1番の検索する数値を入力して下さい\" \"\" -> \"2.5\"")) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 - 検索結果 1/2\" \"サンプル番号 4に<2.5>が見つかりました\" OK/CANCEL information"));
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 - 検索結果 2/2\" \"サンプル番号 9に<2.5>が見つかりました\" OK/CANCEL information"));
    // Cancel at the first box ends the list.
    EXPECT_EQ(count("検索結果 1/2"), 2u);
    EXPECT_EQ(count("検索結果 2/2"), 1u);
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 - 検索結果 1/1\" \"サンプル番号 2に<-1.5>が見つかりました\""));
    EXPECT_TRUE(has("msgbox \"KOVA V9.6 - 検索\" \"数値 7は当該変数の中にありません\" OK exclamation"));
    // The cancelled box shows nothing; the cursor stays on sample 2.
    EXPECT_EQ(count("msgbox"), 5u);
    EXPECT_NE(screen_row(22).find("(ｻﾝﾌﾟﾙ =      2, ﾍﾝｽｳ =   1 )"), std::string::npos) << screen_row(22);
    EXPECT_EQ(work_lines("kovatemp.dat"), fixture_values());
}

TEST_F(Commands, StatisticsWindow)
{
    // B on c, then B again: past the last variable, variable 1 with a beep.
    ASSERT_EQ(open("key RIGHT\nkey RIGHT\nkey B\nmenu MENU081\nkey N\n"), 0) << stderr_text();
    EXPECT_TRUE(has("form FORM2 \"KOVA V9.6 - BASIC STATISTICS\"")) << trace;
    EXPECT_TRUE(has("00|      変数番号   3\n"));
    EXPECT_TRUE(has("01| 平 均 値         2.000\n"));  // mean(1:3) = 2
    EXPECT_TRUE(has("02| 標準偏差         1.000\n"));  // sd(1:3) = 1
    EXPECT_TRUE(has("03| 最 小 値         1.000\n"));
    EXPECT_TRUE(has("04| 最 大 値         3.000\n"));
    EXPECT_TRUE(has("05| *ｻﾝﾌﾟﾙ数             3\n"));
    EXPECT_TRUE(has("06| 変数名: c\n"));
    const std::string second = from("< menu MENU081");
    const size_t beep = second.find("] beep");
    ASSERT_NE(beep, std::string::npos) << trace;
    EXPECT_NE(second.find("00|      変数番号   1\n", beep), std::string::npos);
    // a = 10, -1.5, 30, 2.5, 50, 60, 70, 80, 2.5, 100, 110, 120:
    // mean(a) = 52.791667, sd(a) = 44.180651
    EXPECT_NE(second.find("01| 平 均 値        52.792\n", beep), std::string::npos);
    EXPECT_NE(second.find("02| 標準偏差        44.181\n", beep), std::string::npos);
    EXPECT_NE(second.find("03| 最 小 値        -1.500\n", beep), std::string::npos);
    EXPECT_NE(second.find("05|  ｻﾝﾌﾟﾙ数            12\n", beep), std::string::npos);

    // b holds one value: no window, the menu back.
    ASSERT_EQ(open("key RIGHT\nkey B\nkey N\n"), 0) << stderr_text();
    EXPECT_FALSE(has("FORM2")) << trace;
    EXPECT_NE(from("< key B").find("menu-item MENU08 enabled"), std::string::npos);
}

TEST_F(Commands, TableOfAllVariables)
{
    // Any key or BUTTON1 leaves; "P" prints nothing.
    for (const char* leave : {"key ESC\n", "key ENTER\n", "key P\n", "click BUTTON1\n"}) {
        ASSERT_EQ(open(std::string("key Z\n") + leave + "key N\n"), 0) << leave << stderr_text();
        EXPECT_TRUE(has("control BUTTON1 button \"終了\"")) << leave << trace;
        EXPECT_FALSE(has("印刷")) << leave;
        EXPECT_FALSE(has("print-dialog")) << leave;
        EXPECT_NE(from(std::string("< ") + leave).find("edit EDIT1 hidden"), std::string::npos) << leave;
        EXPECT_FALSE(exists("kovainfo.tmp")) << leave;
        EXPECT_EQ(work_lines("kovatemp.dat"), fixture_values()) << leave;
    }
    EXPECT_TRUE(has("|Used Data                    (" + path("d") + ")\n")) << trace;
    // mean(a) = 52.791667, sd(a) = 44.180651; mean(1:3) = 2, sd(1:3) = 1,
    // median(1:3) = 2
    EXPECT_TRUE(has("|    1      52.792      44.181 "));
    EXPECT_TRUE(has("|    2" + std::string(60, ' ') + "   11  b\n"));
    EXPECT_TRUE(has("|    3       2.000       1.000           1           3           2    9  c\n"));

    // One variable: no table, and the sheet's menus come back.
    ASSERT_EQ(open("menu MENU082\nkey N\n", "x\r\n1\r\n2\r\n3\r\n"), 0) << stderr_text();
    EXPECT_FALSE(has("edit EDIT1 text")) << trace;
    EXPECT_NE(from("< menu MENU082").find("menu-item MENU02 enabled"), std::string::npos) << trace;

    // A work file that cannot be deleted: back to the sheet without a
    // message, the program goes on.
    std::filesystem::create_directories(home / "kovainfo.tmp");
    ASSERT_EQ(open("key Z\nkey N\n"), 0) << stderr_text();
    EXPECT_FALSE(has("edit EDIT1 text")) << trace;
    EXPECT_FALSE(has("msgbox"));
    EXPECT_EQ(work_lines("kovatemp.dat"), fixture_values());
}

TEST_F(Commands, HelpLine)
{
    ASSERT_EQ(open("mouse move " + at(0, 5) + "\nidle\nmouse move " + at(1, 0) + "\nidle\nkey N\n"), 0)
        << stderr_text();
    EXPECT_TRUE(has("control TEXT1 label \"ファイル名：　･･" + path("d").substr(path("d").size() - 26) + "\"")) << trace;
    EXPECT_TRUE(has("control TEXT1 label \"サンプル番号１を最上部に移動\""));

    // From the clipboard: its name.
    put("kova.prn", kDataControl);
    ASSERT_EQ(run("clipboard 1\\t2\\n3\\t4\\n5\\t6\\n\nkey y\nkey y\nmouse move " + at(0, 5) + "\nidle\nkey N\n"), 0)
        << stderr_text() << trace;
    EXPECT_TRUE(has("control TEXT1 label \"ファイル名：　ｸﾘｯﾌﾟﾎﾞｰﾄﾞ\"")) << trace;

    // A working copy tagged "Q": no hint there.
    put("kvtempo.doc", " 2 \r\na\r\nb\r\n 3 \r\nQ\r\n");
    put("kvtempo.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    ASSERT_EQ(run("mouse move " + at(0, 1) + "\nidle\nmouse move " + at(0, 5) + "\nidle\nmenu MENU023\n"), 0)
        << stderr_text();
    EXPECT_FALSE(has("ファイル名")) << trace;
    const std::string hinted = from("control TEXT1 label \"変数番号１を左端に移動\"");
    EXPECT_NE(hinted.find("control TEXT1 label \"\""), std::string::npos) << trace;
}

TEST_F(Commands, Rename)
{
    struct Case {
        std::string script;
        std::string name;  // of variable 1 in the task header
        size_t beeps;
    } cases[] = {
        {"key H\ninput abc\n", "abc", 0},
        // Refused with a beep and asked again; a colon is kept.
        {"key H\ninput a,b\ninput a;b\ninput a\"b\ninput a'b\ninput a:b\n", "a:b", 4},
        {"key H\ninput-cancel\nmenu MENU20\ninput \n", "a", 0},
        // 40 bytes: cut to 34 without splitting the double-byte character
        // that stands on bytes 34 and 35.
        {"key H\ninput " + std::string(33, 'n') + "あ" + std::string(5, 'm') + "\n", std::string(33, 'n'), 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(open(c.script + "key N\n"), 0) << c.script << stderr_text();
        EXPECT_TRUE(has("inputbox \"KOVA V9.6 - 変数番号 1\" \"変数名を入力して下さい\" \"a\"")) << c.script << trace;
        EXPECT_EQ(task_names(), (Lines{c.name, "b", "c"})) << c.script;
        EXPECT_EQ(count("] beep"), c.beeps) << c.script;
        EXPECT_EQ(work_lines("kovatemp.dat"), fixture_values()) << c.script;
        // The sheet's header showed the name before the hand-over (its
        // first 7 bytes): the last header row drawn before "key N".
        const std::string shown = trace.substr(0, trace.find("] < key N"));
        const size_t header = shown.rfind("] 00| ");
        ASSERT_NE(header, std::string::npos) << trace;
        const std::string expected = " ｻﾝﾌﾟﾙ " + (c.name + "       ").substr(0, 7);
        EXPECT_EQ(shown.substr(header + 5, expected.size()), expected) << c.script << trace;
    }

    // A label renamed away: 元に戻す then has nothing to undo.
    std::string csv = fixture_csv();
    csv.replace(0, 1, "w [log(10)]");
    ASSERT_EQ(open("key H\ninput w\nmenu MENU175\nanswer OK\nkey N\n", csv), 0) << stderr_text();
    EXPECT_EQ(task_names(), (Lines{"w", "b", "c"}));
    EXPECT_EQ(work_lines("kovatemp.dat"), fixture_values());
}

TEST_F(Commands, DeleteAVariable)
{
    struct Case {
        std::string script;
        Lines names;
        std::initializer_list<int> kept;
    } cases[] = {
        {"key RIGHT\nkey RIGHT\nmenu MENU031\nkey Y\n", {"a", "b"}, {1, 2}},
        {"menu MENU031\nkey y\n", {"b", "c"}, {2, 3}},
        {"menu MENU031\nkey x\nclick BUTTON2\n", {"b", "c"}, {2, 3}},
        {"menu MENU031\nkey n\n", {"a", "b", "c"}, {1, 2, 3}},
        {"menu MENU031\nclick BUTTON1\n", {"a", "b", "c"}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(open(c.script + "key N\n"), 0) << c.script << stderr_text();
        EXPECT_EQ(task_names(), c.names) << c.script;
        EXPECT_EQ(work_lines("kovatemp.dat"), variables_of(fixture_values(), c.kept)) << c.script;
    }
    // The question on the sheet: the warning on row 22, the number on row 21.
    EXPECT_TRUE(has("22|                             当該変数の全情報が削除されます")) << trace;
    EXPECT_TRUE(has("21|        削除変数 No       1")) << trace;
    EXPECT_TRUE(has("control BUTTON2 button \"削 除\""));
    EXPECT_TRUE(has("control BUTTON1 button \"Cancel\""));

    // One variable: nothing happens (the "N" that follows finishes).
    ASSERT_EQ(open("menu MENU031\nkey N\n", "x\r\n1\r\n2\r\n"), 0) << stderr_text();
    EXPECT_FALSE(has("削除変数")) << trace;
    EXPECT_EQ(work_lines("kovatemp.dat"), (Lines{"1", "2"}));
}

TEST_F(Commands, DeleteASample)
{
    // Keys other than Y, y, N and n wait on; BUTTON2 deletes sample 1.
    ASSERT_EQ(open("menu MENU041\nkey x\nkey ENTER\nkey 5\nclick BUTTON2\nkey N\n"), 0) << stderr_text();
    EXPECT_TRUE(has("22|                             当該サンプルの全情報が削除されます")) << trace;
    EXPECT_TRUE(has("21|        削除ｻﾝﾌﾟﾙ No      1"));
    EXPECT_EQ(work_lines("kovatemp.tmp")[4], " 11 ");
    Lines expected;
    for (const Lines& v : {variables_of(fixture_values(), {1}), variables_of(fixture_values(), {2}),
                           variables_of(fixture_values(), {3})})
        expected.insert(expected.end(), v.begin() + 1, v.end());
    EXPECT_EQ(work_lines("kovatemp.dat"), expected);

    ASSERT_EQ(open("key DOWN\nmenu MENU041\nkey N\nkey N\n"), 0) << stderr_text();
    EXPECT_EQ(work_lines("kovatemp.dat"), fixture_values());
}
