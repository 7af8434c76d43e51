// The Datafile Checker: the findings in the data name, the variable names
// and the CSV rows as the diagnosis shows them, and the toggle.
#include "kovaspec_fixture.h"

namespace kovaspec_test {

namespace {

// Builds the four lines that open a diagnosis: title, blank, file line, blank. The name goes in
// without its extension, so the run on rows.csv expects head("rows").
std::vector<std::string> head(const std::string& name)
{
    return {"Datafile Checker", "", "   File: " + name + "  の診断", ""};
}

// Takes the lines by value, so the vector from head is extended as a copy and returned; the calls
// can then nest head and the findings in one expression.
std::vector<std::string> with(std::vector<std::string> lines, std::initializer_list<std::string> more)
{
    lines.insert(lines.end(), more);
    return lines;
}

// One advice line closes a group of findings of the same kind, however many there are: "a b#c" has
// two findings in its name and expects this line once. The three texts differ in what has to be
// corrected: file name, variable names or data.
const std::string kFileAdvice = "       →  ファイル名を修正しないとファイル読込みに支障が出る場合があります";
const std::string kNameAdvice = "       →  変数名を修正しないとファイル読込みに支障が出る場合があります";
const std::string kRowAdvice = "       →  データを修正しないとファイル読込みに支障が出る場合があります";

}  // namespace

TEST_F(List, DataNameFindings)
{
    struct Case {
        std::string name;
        std::vector<std::string> shown;  // empty: nothing shown
    };
    // Each name aims at one rule, with a harmless variable name and harmless values, so that
    // nothing else adds lines. "abcdefghijklm" has 13 letters, one above the 12 the message names.
    // "a-b" is the counter-example that must give no diagnosis.
    const Case cases[] = {
        {"my data", with(head("my data"), {"     ファイル名にスペースが含まれています", kFileAdvice, ""})},
        {"abcdefghijklm", with(head("abcdefghijklm"), {"     ファイル名の文字長が12を超えています", kFileAdvice, ""})},
        {"a!b", with(head("a!b"), {"     ファイル名にダッシュが含まれています", kFileAdvice, ""})},
        {"a b#c", with(head("a b#c"), {"     ファイル名にスペースが含まれています",
                                        "     ファイル名に＃記号が含まれています", kFileAdvice, ""})},
        {"a-b", {}},
    };
    for (const Case& c : cases) {
        put_data_set(c.name, {"x"}, {{1, 2, 3}});
        ASSERT_EQ(run("kovaspec", "key ESC\n", "2026-02-03 09:05:07", c.name), 0) << c.name << stderr_text();
        // diagnosis() returns an empty vector when no text was put into EDIT1, which is what the
        // empty expectation of "a-b" compares with.
        EXPECT_EQ(diagnosis(), c.shown) << c.name;
        // Ties the menu item to the findings in both directions: disabled when nothing is shown,
        // and not disabled when something is.
        EXPECT_EQ(has("menu-item CFIL disabled"), c.shown.empty()) << c.name;
        EXPECT_FALSE(exists("datakova.tmp"));
    }
}

TEST_F(List, VariableNameFindingsAreOneLineAVariable)
{
    // The second name holds two spaces in a row, while the single space of "fine name" is
    // accepted. The fourth has quotes, a comma and an apostrophe, yet counts as one finding, since
    // lines are given per variable and not per character.
    put("data.doc", header_text({"1st", "a  b", "a;b", "\"a,b'\"", "fine name"}, 2));
    put("data.txt", values_text({{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}));
    ASSERT_EQ(run("kovaspec", "key ESC\n", "2026-02-03 09:05:07", "data"), 0) << stderr_text();
    EXPECT_EQ(diagnosis(), with(head("data"), {"     変数番号 1 の変数名に修正を要する記号が用いられています",
                                               "     変数番号 2 の変数名に修正を要する記号が用いられています",
                                               "     変数番号 3 の変数名に修正を要する記号が用いられています",
                                               "     変数番号 4 の変数名に修正を要する記号が用いられています",
                                               kNameAdvice, ""}));
}

TEST_F(List, CsvRowFindings)
{
    // Rows are numbered from 1 after the names line. Row 2 has an empty field, row 3 a small e and
    // row 4 an exponent with a plus sign; row 5 shows that 1E3, a negative decimal and 0 pass.
    std::string csv = "a,b,c\r\n1,2,3\r\n1,,3\r\n1.5e3,2,3\r\n1E+3,2,3\r\n1E3,-2.5,0\r\n";
    // Five plain rows, 6 to 10, put "total" at row 11.
    for (int i = 6; i <= 10; ++i) csv += "1,2,3\r\n";
    csv += "total\r\n";
    put("rows.csv", csv);
    ASSERT_EQ(run("kovaspec", "key f\nkey f\nkey ESC\n", "2026-02-03 09:05:07", "rows.csv"), 0) << stderr_text();
    const std::vector<std::string> shown = with(
        head("rows"), {"      2 番のデータに数字以外の文字あるいは空欄があります", "       当該行＞ 1,,3", "",
                       "      3 番のデータに数字以外の文字あるいは空欄があります", "       当該行＞ 1.5e3,2,3", "",
                       "      4 番のデータに数字以外の文字あるいは空欄があります", "       当該行＞ 1E+3,2,3", "",
                       "      11 番のデータに数字以外の文字あるいは空欄があります ＜読み間違いの可能性あり＞",
                       "       当該行＞ total", "", kRowAdvice, ""});
    EXPECT_EQ(diagnosis(), shown);
    // The text row reads as zeros and is dropped: 10 samples, one of them
    // missing in b.
    EXPECT_EQ(screen_row(18), "有効ｻﾝﾌﾟﾙ    10      9  10");
    // "f" hides the diagnosis (CFIL stays usable for the rows) and shows it again.
    EXPECT_EQ(count("edit EDIT1 text"), 2u);
    // The three trace lines must be adjacent: "form" directly after "hidden" proves that no
    // menu-item line came in between.
    EXPECT_TRUE(has("< key f\n[kovaspec] edit EDIT1 hidden\n[kovaspec] form")) << trace;
    EXPECT_EQ(count("edit EDIT1 shown"), 2u);
    EXPECT_FALSE(has("edit EDIT1 hidden\n[kovaspec] menu-item CFIL disabled"));
}

TEST_F(List, NameFindingsHiddenDisableTheMenuItemWhileTheKeyRunsTheCheckerAgain)
{
    // The only finding is in the variable name. With no CSV rows to diagnose, hiding the text also
    // disables CFIL, unlike in the CSV run above.
    put_data_set("data", {"1st"}, {{1, 2}});
    ASSERT_EQ(run("kovaspec", "key f\nkey f\nkey ESC\n", "2026-02-03 09:05:07", "data"), 0) << stderr_text();
    EXPECT_TRUE(has("< key f\n[kovaspec] edit EDIT1 hidden\n[kovaspec] menu-item CFIL disabled\n")) << trace;
    EXPECT_TRUE(before("menu-item CFIL disabled", "menu-item CFIL enabled")) << trace;
    // Text is put in twice, at the start and on the second "f", so the key still works while the
    // menu item is disabled.
    EXPECT_EQ(count("edit EDIT1 text"), 2u) << trace;
}

}  // namespace kovaspec_test

namespace kovaspec_test {

TEST_F(List, ALongDiagnosisIsShownWhole)
{
    // 400 rows with a letter: over 32767 bytes of diagnosis.
    std::string csv = "a,b\r\n";
    for (int i = 1; i <= 400; ++i) csv += std::to_string(i) + ",x" + std::to_string(i) + "\r\n";
    put("long.csv", csv);
    ASSERT_EQ(run("kovaspec", "key ESC\n", "2026-02-03 09:05:07", "long.csv"), 0) << stderr_text();
    std::vector<std::string> shown = diagnosis();
    // Four opening lines, three for each of the 400 rows (message, row, blank), then the advice
    // and a blank: 1206 lines.
    ASSERT_EQ(shown.size(), 4u + 400 * 3 + 2);
    // The finding of row 400 starts at index 4 + 399 * 3 = 1201, and the row itself is quoted one
    // line later, at 1202. A text cut short would lose it.
    EXPECT_EQ(shown[4 + 399 * 3 + 1], "       当該行＞ 400,x400");
    size_t at = trace.find("edit EDIT1 shown ");
    ASSERT_NE(at, std::string::npos);
    // The searched text is 17 characters long, so the number starts at + 17, and stol stops at the
    // first character after its digits. It must exceed the largest signed 16-bit value.
    EXPECT_GT(std::stol(trace.substr(at + 17)), 32767);
}

}  // namespace kovaspec_test
