// Scripted runs of the data sheet: drawing, moves, entry, jump, search,
// replacement, reordering, menus and the mouse. Where the cursor stands is
// read back by typing a marker value there and saving the working copy
// ("R"); the run then ends by the close box, which leaves the working copy.
#include "kovadata_fixture.h"
#include "text.h"

#include <cmath>
#include <string>
#include <utility>

using kovadata_test::Editor;

namespace {

const char* const kEnd = "close\nanswer OK\n";
// The marker typed at the cursor, stored and saved to the working copy.
const char* const kMark = "type -5\nkey ENTER\nkey r\n";

// A pixel inside the sheet's row r (0 the header row) and column c (0 the
// sample numbers).
// Row r of the screen with variable 1 showing `cell` and variable 2 its
// value 200 + r.
std::string row_with(int r, const std::string& cell)
{
    return "0" + std::to_string(r) + "|     " + std::to_string(r) + " " + std::string(8 - cell.size(), ' ') + cell +
           "     " + std::to_string(200 + r) + "\n";
}

std::string at(int row, int column) { return std::to_string(64 * column + 5) + " " + std::to_string(18 * row + 5); }

}  // namespace

class Sheet : public Editor {
protected:
    // Opens base.doc and runs the script on the sheet.
    int open(const std::string& base, const std::string& script)
    {
        put("kova.kvb", " 2 \r\n");
        return run("file " + path(base + ".doc") + "\n" + script);
    }
    // The (sample, variable) of the first value `v` in the working copy of
    // a data set of `samples` samples; (0, 0) when there is none.
    std::pair<int, int> place_of(const std::string& v, int samples) const
    {
        std::vector<std::string> values = work_lines("kvtempo.txt");
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] == v) return {static_cast<int>(i) % samples + 1, static_cast<int>(i) / samples + 1};
        return {0, 0};
    }
};

TEST_F(Sheet, FirstPageOfAWideDataSet)
{
    put_data_set("d", 60, 300);
    ASSERT_EQ(open("d", kEnd), 0) << stderr_text();
    EXPECT_TRUE(has("00| ｻﾝﾌﾟﾙ ﾍﾝｽｳ  1 ﾍﾝｽｳ  2 ﾍﾝｽｳ  3 ﾍﾝｽｳ  4 ﾍﾝｽｳ  5 ﾍﾝｽｳ  6 ﾍﾝｽｳ  7 ﾍﾝｽｳ  8 ﾍﾝｽｳ  9\n")) << trace;
    EXPECT_TRUE(has("01|     1      101     201     301     401     501     601     701     801     901\n"));
    EXPECT_TRUE(has("19|    19      119     219"));
    EXPECT_TRUE(has("21|        入力データ＝           （整数部５桁・小数部３桁以内）\n"));
    EXPECT_TRUE(has("[kovadata] form MAINFORM \"KOVA - DATA TRANSFORM :  d\"\n")) << trace;
}

TEST_F(Sheet, BorderButtonsAndClicks)
{
    struct Case {
        int samples;
        std::string clicks;  // mouse actions
        std::pair<int, int> place;
    } cases[] = {
        // N = 300: the page steps 30 and 15, swapped so that rows 4 and 16
        // move by 15 and rows 5 and 15 by 30; V = 60: header column 6 by 6.
        {300, "mouse left " + at(16, 0), {16, 1}},
        {300, "mouse left " + at(15, 0), {31, 1}},
        {300, "mouse left " + at(15, 0) + "\nmouse left " + at(4, 0), {16, 1}},
        // Up by 30 from sample 11 would pass sample 1: the cursor stays.
        {300, "mouse left " + at(17, 0) + "\nmouse left " + at(5, 0), {11, 1}},
        {300, "mouse left " + at(18, 0), {5, 1}},
        {300, "mouse left " + at(0, 6), {1, 7}},
        {300, "mouse left " + at(0, 7) + "\nmouse left " + at(0, 2), {1, 4}},
        {300, "mouse left " + at(0, 9), {1, 60}},
        {300, "mouse left " + at(19, 0), {300, 1}},
        {300, "mouse left " + at(19, 0) + "\nmouse left " + at(0, 0), {1, 1}},
        {300, "mouse left " + at(3, 4), {3, 4}},
        // N = 150: a is 15, b is empty: row 5 does nothing.
        {150, "mouse left " + at(5, 0), {1, 1}},
        {150, "mouse left " + at(16, 0), {16, 1}},
    };
    for (const Case& c : cases) {
        put_data_set("d", 60, c.samples);
        ASSERT_EQ(open("d", c.clicks + "\n" + kMark + kEnd), 0) << c.clicks << stderr_text();
        EXPECT_EQ(place_of("-5", c.samples), c.place) << c.clicks;
    }
}

TEST_F(Sheet, KeyMovesAndJumps)
{
    struct Case {
        int variables;
        const char* keys;
        std::pair<int, int> place;
        size_t beeps;
    } cases[] = {
        // Right from the last variable of sample 3: variable 1 of sample 4.
        {12, "key DOWN\nkey DOWN\nkey J\ntype 11\nkey RIGHT\nkey RIGHT\n", {4, 1}, 2},
        // Right at the last cell: two beeps and the first page.
        {12, "key j\ntype 29\nkey DOWN\nkey J\ntype 11\nkey RIGHT\nkey RIGHT\n", {1, 1}, 2},
        // Down at the last cell: one beep and the first page.
        {12, "key J\ntype 29\nkey DOWN\nkey J\ntype 11\nkey RIGHT\nkey DOWN\n", {1, 1}, 1},
        // Down from the last sample: sample 1 of the next variable.
        {12, "key J\ntype 29\nkey DOWN\nkey DOWN\n", {1, 2}, 2},
        // A step beyond the data beeps and the cursor stays.
        {12, "key J\ntype 40\nkey DOWN\n", {1, 1}, 1},
        {12, "key LEFT\nkey UP\n", {1, 1}, 2},
        {60, "key J\ntype 25\nkey RIGHT\n", {1, 26}, 0},
        {60, "key J\ntype 25\nkey RIGHT\nkey J\ntype 24\nkey LEFT\n", {1, 2}, 0},
        // "J" 1000 empties the buffer: the arrow is a plain move.
        {12, "key J\ntype 1000\nkey RIGHT\n", {1, 2}, 0},
        // "J" without digits, and a letter dropping the step command.
        {12, "key J\nkey RIGHT\n", {1, 2}, 0},
        {12, "key J\ntype 5\nkey ENTER\nkey RIGHT\n", {1, 2}, 0},
        // Menu arrows and page commands.
        {60, "menu MENU14\nmenu MENU13\n", {2, 2}, 0},
        {60, "menu MENU091\nmenu MENU094\nmenu MENU092\n", {20, 1}, 0},
    };
    for (const Case& c : cases) {
        put_data_set("d", c.variables, 30);
        ASSERT_EQ(open("d", std::string(c.keys) + kMark + kEnd), 0) << c.keys << stderr_text();
        EXPECT_EQ(place_of("-5", 30), c.place) << c.keys;
        EXPECT_EQ(count("[kovadata] beep\n"), c.beeps) << c.keys;
    }
}

TEST_F(Sheet, ScrollingByOneColumnKeepsTheLastPageFull)
{
    put_data_set("d", 12, 30);
    ASSERT_EQ(open("d", "key J\ntype 8\nkey RIGHT\nkey RIGHT\n" + std::string(kEnd)), 0) << stderr_text();
    EXPECT_TRUE(has("00| ｻﾝﾌﾟﾙ ﾍﾝｽｳ  2 ﾍﾝｽｳ  3 ﾍﾝｽｳ  4 ﾍﾝｽｳ  5 ﾍﾝｽｳ  6 ﾍﾝｽｳ  7 ﾍﾝｽｳ  8 ﾍﾝｽｳ  9 ﾍﾝｽｳ 10\n"))
        << trace;
    EXPECT_TRUE(has("01|     1      201     301     401     501     601     701     801     901    1001\n"));
}

TEST_F(Sheet, TypedValues)
{
    struct Case {
        const char* keys;
        const char* cell;    // variable 1 on row 1 after Enter
        const char* stored;  // sample 1 of variable 1 in the working copy
        size_t beeps;
    } cases[] = {
        {"-12", "-12", "-12", 0},
        {"12.5", "12.5", "12.5", 0},
        {"1234567", "101", "101", 1},
        {"12-", "101", "101", 1},
        {"1-", "1", "1", 0},
        // The cell shows three decimals; the working copy keeps the single
        // whole (R: sprintf("%.7g", 123.45670318603516) "123.4567").
        {"123.4567", "123.457", "123.4567", 2},
        {"1..5", "1.5", "1.5", 1},
        {"-0.", "101", "101", 0},
        {"12q", "12", "12", 1},
    };
    for (const Case& c : cases) {
        put_data_set("d", 2, 3);
        ASSERT_EQ(open("d", std::string("type ") + c.keys + "\nkey ENTER\nkey r\n" + kEnd), 0) << c.keys;
        EXPECT_TRUE(has(row_with(1, c.cell))) << c.keys << trace;
        EXPECT_EQ(work_lines("kvtempo.txt").at(0), c.stored) << c.keys;
        EXPECT_EQ(count("[kovadata] beep\n"), c.beeps) << c.keys;
    }
}

TEST_F(Sheet, TypedValuesAreStoredAtTheirPlaces)
{
    put_data_set("d", 2, 3);
    // A move commits the typed number; the entry text of 12.5 comes back
    // when the cursor lands on it again.
    ASSERT_EQ(open("d", "type -12\nkey DOWN\ntype 12.5\nkey ENTER\nkey DOWN\nkey UP\nkey DOWN\ntype 123.4567\nkey "
                        "RIGHT\nkey r\n" + std::string(kEnd)),
              0);
    EXPECT_EQ(work_lines("kvtempo.txt"), std::vector<std::string>({"-12", "12.5", "123.4567", "201", "202", "203"}));
    EXPECT_TRUE(has(row_with(2, "12.5"))) << trace;
    EXPECT_TRUE(has(row_with(3, "123.457"))) << trace;
}

TEST_F(Sheet, SearchForAValue)
{
    const float values[] = {2, 7, 2, 2, 9};
    put_data_set("d", 1, 5, [&](int r, int) { return values[r - 1]; });
    ASSERT_EQ(open("d", "key k\ninput 2\nanswer OK\nanswer OK\nanswer OK\nkey K\ninput 2\nanswer CANCEL\n"
                        "menu MENU06\ninput 5\nanswer OK\nkey K\ninput-cancel\n" + std::string(kEnd)),
              0)
        << stderr_text();
    EXPECT_TRUE(has("inputbox \"KOVA V9.6 - 検索\" \"変数 1番の検索する数値を入力して下さい\" \"\" -> \"2\"")) << trace;
    for (const char* found : {"1/3\" \"サンプル番号 1に", "2/3\" \"サンプル番号 3に", "3/3\" \"サンプル番号 4に"})
        EXPECT_TRUE(has(std::string("msgbox \"KOVA V9.6 - 検索結果 ") + found + "<2>が見つかりました\" OK/CANCEL question"))
            << found;
    EXPECT_EQ(count("検索結果 1/3"), 2u);
    EXPECT_EQ(count("検索結果 2/3"), 1u);
    EXPECT_EQ(count("msgbox \"KOVA V9.6 - 検索\" \"数値 5は当該変数の中にありません\""), 1u) << trace;
}

TEST_F(Sheet, ReplaceAValue)
{
    // 20 samples, 16 or more distinct values, -999 at samples 3 and 7.
    auto value = [](int r, int) { return r == 3 || r == 7 ? -999.0f : static_cast<float>(r); };
    put_data_set("d", 1, 20, value);
    ASSERT_EQ(open("d", "key DOWN\nkey c\nline -999\nline 0\n" + std::string(kMark) + kEnd), 0) << stderr_text();
    EXPECT_TRUE(has("21|        置換変数No＝      1         (解除は数値に-9999を入力)")) << trace;
    std::vector<std::string> replaced = work_lines("kvtempo.txt");
    EXPECT_EQ(replaced[2], "0");
    EXPECT_EQ(replaced[6], "0");
    // The first page: the marker lands on sample 1.
    EXPECT_EQ(replaced[0], "-5");

    put_data_set("d", 1, 20, value);
    ASSERT_EQ(open("d", "key DOWN\nmenu MENU07\nline -999\nline -9999\n" + std::string(kMark) + kEnd), 0);
    std::vector<std::string> kept = work_lines("kvtempo.txt");
    EXPECT_EQ(kept[2], "-999");
    EXPECT_EQ(kept[0], "-5");
}

TEST_F(Sheet, MouseModesAndHints)
{
    put_data_set("d", 60, 200);
    // Middle: → (right by 9), right button; middle: ↓ (down by 19).
    ASSERT_EQ(open("d", "mouse middle 300 100\nmouse right 300 100\nmouse middle 300 100\nmouse right 300 100\n"
                        "mouse move " + at(0, 5) + "\nidle\nmouse move " + at(4, 0) + "\nidle\nmouse move " +
                        at(3, 3) + "\nidle\n" + kMark + kEnd),
              0)
        << stderr_text();
    EXPECT_EQ(place_of("-5", 200), std::make_pair(20, 10));
    EXPECT_TRUE(has("control TEXT2 label \"→\"")) << trace;
    EXPECT_TRUE(has("control TEXT2 label \"↓\""));
    EXPECT_TRUE(has("menu-item MENU091 checked"));
    EXPECT_TRUE(has("menu-item MENU094 checked"));
    // The file name: "･･" and its last 26 bytes.
    std::string name = path("d");
    EXPECT_TRUE(has("control TEXT1 label \"ファイル名：　･･" + name.substr(name.size() - 26) + "\"")) << trace;
    EXPECT_TRUE(has("control TEXT1 label \"カーソルを20上移動\""));
    EXPECT_TRUE(has("control TEXT1 label \"\"\n"));
}

TEST_F(Sheet, MenusOfASmallDataSet)
{
    put("kova.kvb", " 2 \r\n");
    put("one.csv", "a\r\n5\r\n");
    // With one value the page items stay disabled: choosing one stops the script.
    EXPECT_EQ(run("file " + path("one.csv") + "\nmenu MENU091\n"), 3);
    EXPECT_FALSE(has("menu-item MENU091 enabled"));

    put("ab.csv", "alpha,b\r\n1,2\r\n");
    ASSERT_EQ(run("file " + path("ab.csv") + "\nmenu MENU193\nmenu MENU193\n" + kEnd), 0) << stderr_text();
    EXPECT_TRUE(has("00| ｻﾝﾌﾟﾙ alpha   b")) << trace;
    EXPECT_TRUE(has("00| ｻﾝﾌﾟﾙ ﾍﾝｽｳ  1 ﾍﾝｽｳ  2"));
    // Checked as the sheet opens, unchecked, checked again.
    EXPECT_TRUE(has("menu-item MENU193 unchecked\n"));
    EXPECT_EQ(count("menu-item MENU193 checked\n"), 2u);
}

// A name of more than 7 Shift-JIS bytes shows its first 7 bytes, a
// full-width character that would be split left out; half-width katakana
// take one byte each.
TEST_F(Sheet, LongNamesAreCutAtWholeCharacters)
{
    put("d.doc", kova::to_sjis(" 4 \r\n測定値一覧\r\nabc測定値\r\nｱｲｳｴｵｶｷｸ\r\n身長\r\n 2 \r\n"));
    put("d.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
    ASSERT_EQ(open("d", kEnd), 0) << stderr_text();
    EXPECT_TRUE(has("00| ｻﾝﾌﾟﾙ 測定値  abc測定 ｱｲｳｴｵｶｷ 身長\n")) << trace;
}

TEST_F(Sheet, ReorderVariables)
{
    put_data_set("d", 3, 2);
    ASSERT_EQ(open("d", "menu MENU033\nline 3\nkey ENTER\nkey ENTER\nkey ENTER\nkey r\n" + std::string(kEnd)), 0)
        << stderr_text();
    EXPECT_EQ(work("kvtempo.doc"), " 3 \r\nvar 1\r\nvar 2\r\nvar 3\r\n 2 \r\n");
    EXPECT_EQ(work_lines("kvtempo.txt"), std::vector<std::string>({"101", "102", "201", "202", "301", "302"}));

    // Variable 2 twice: two equal columns of one name.
    put_data_set("d", 3, 2);
    ASSERT_EQ(open("d", "menu MENU033\nline 2\nkey 2\nkey ENTER\nkey BS\nkey 2\nkey ENTER\nkey r\n" + std::string(kEnd)),
              0);
    EXPECT_EQ(work("kvtempo.doc"), " 2 \r\nvar 2\r\nvar 2\r\n 2 \r\n");
    EXPECT_EQ(work_lines("kvtempo.txt"), std::vector<std::string>({"201", "202", "201", "202"}));

    // A typed digit replaces the proposed variable: 3 in place of the
    // proposed 2, then 1 in place of 4 (after the last variable).
    put_data_set("d", 3, 2);
    ASSERT_EQ(open("d", "menu MENU033\nline 3\nkey 1\nkey ENTER\nkey 3\nkey ENTER\nkey 1\nkey ENTER\nkey r\n" +
                            std::string(kEnd)),
              0)
        << stderr_text();
    EXPECT_EQ(work("kvtempo.doc"), " 3 \r\nvar 1\r\nvar 3\r\nvar 1\r\n 2 \r\n");

    // One variable: every answer returns to the sheet unchanged.
    put_data_set("d", 1, 2);
    ASSERT_EQ(open("d", "menu MENU033\nline 1\nmenu MENU033\nline 2\nkey r\n" + std::string(kEnd)), 0);
    EXPECT_EQ(work("kvtempo.doc"), " 1 \r\nvar 1\r\n 2 \r\n");
}

// A renamed variable shows its new name in the sheet's header at once.
TEST_F(Sheet, ARenameShowsInTheHeaderAtOnce)
{
    put("d.doc", " 2 \r\nheight\r\nweight\r\n 1 \r\n");
    put("d.txt", "170\r\n60\r\n");
    ASSERT_EQ(open("d", "key RIGHT\nkey l\ninput mass\n" + std::string(kEnd)), 0) << stderr_text();
    EXPECT_EQ(screen_row(0), " ｻﾝﾌﾟﾙ height  mass") << trace;
}

// Values too small for their cell's decimals show in exponent form, never
// as 0, both in a cell and under the cursor.
TEST_F(Sheet, ValuesBelowTheCellsDecimalsAreNotShownAsZero)
{
    put("d.doc", " 2 \r\nheight\r\nweight\r\n 2 \r\n");
    put("d.txt", "1e-05\r\n-4e-06\r\n60\r\n70\r\n");
    ASSERT_EQ(open("d", kEnd), 0) << stderr_text();
    for (int row : {1, 2}) {
        const std::string cell = screen_row(row).substr(7, 8);
        EXPECT_NE(cell.find("E-0"), std::string::npos) << cell << "\n" << trace;
        // What the cell shows reads back as the value to its shown digits.
        const double shown = std::stod(cell), value = row == 1 ? 1e-5 : -4e-6;
        EXPECT_NEAR(shown, value, std::fabs(value) * 0.05) << cell;
    }
}
