// Text files of either encoding in the text file printer, and lines wider
// than the paper in both printing programs.
#include "result_fixture.h"
#include "text.h"

#include <cstdio>
#include <cstdlib>

using result_test::ResultPrograms;
using result_test::result_text;

namespace {

// Seven lines of Japanese and ASCII, as the user's editor saved them.
const std::string kJapanese =
    "売上高の集計\r\n第１四半期 120\r\nｶﾀｶﾅ ﾃｽﾄ\r\n合計 480\r\nline 5\r\nline 6\r\n最終行\r\n";

// What the box and the printed pages show of kJapanese.
void expect_japanese(const std::vector<std::vector<std::string>>& printed, const std::string& trace)
{
    ASSERT_EQ(printed.size(), 1u) << trace;
    EXPECT_EQ(printed[0][3], "         売上高の集計");
    EXPECT_EQ(printed[0][4], "         第１四半期 120");
    EXPECT_EQ(printed[0][5], "         ｶﾀｶﾅ ﾃｽﾄ");
    EXPECT_EQ(printed[0][9], "         最終行");
}

std::string pdf_text(const fs::path& pdf)
{
    std::string out;
    FILE* p = ::popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    return out;
}

bool have_pdftotext() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

}  // namespace

// The same text saved as UTF-8 (with and without a byte-order mark) and as
// Shift-JIS is shown and printed alike; an edited file is written back in
// its own encoding.
TEST_F(ResultPrograms, TextFilePrinterReadsUtf8AndShiftJisFiles)
{
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {{"utf8.txt", kJapanese},
                 {"bom.txt", "\xEF\xBB\xBF" + kJapanese},
                 {"sjis.txt", kova::to_sjis(kJapanese)}};
    for (const Case& c : cases) {
        const fs::path file = root / c.name;
        put_at(file, c.bytes);
        ASSERT_EQ(run("kovaword", "menu MENU4\nfile " + file.string() + "\nmenu MENU5\nprint OK\nmenu MENU1\n"), 0)
            << c.name << stderr_text();
        EXPECT_TRUE(has("  |売上高の集計\n")) << c.name << trace;
        EXPECT_FALSE(has("msgbox")) << c.name << trace;
        expect_japanese(pages("kovaword"), trace);
        EXPECT_EQ(read(file), c.bytes) << c.name;
    }
    // An edit is saved in the file's own encoding.
    const std::string edited = "売上高\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n";
    const std::string edit = "edit EDIT1 売上高\\n2\\n3\\n4\\n5\\n6\\n7\\n\n";
    for (const Case& c : cases) {
        const fs::path file = root / c.name;
        put_at(file, c.bytes);
        ASSERT_EQ(run("kovaword", "menu MENU4\nfile " + file.string() + "\n" + edit + "menu MENU7\nmenu MENU1\n"), 0)
            << c.name << stderr_text();
        std::string expected = c.bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? "\xEF\xBB\xBF" + edited
                               : c.bytes == kJapanese                ? edited
                                                                     : kova::to_sjis(edited);
        EXPECT_EQ(read(file), expected) << c.name;
    }
}

// Bytes that read as both encodings, or as neither: the program says which
// one it read the file as.
TEST_F(ResultPrograms, TextFilePrinterSaysWhichEncodingItChoseWhenItCannotTell)
{
    struct Case {
        std::string bytes;
        const char* message;
    } cases[] = {
        // "ç" in UTF-8, "ﾃｧ" in Shift-JIS.
        {"\xC3\xA7\r\n" + result_text(7), "このファイルの文字コードを判別できません。UTF-8 として読み込みました"},
        // A lone byte 0x80 is neither.
        {"\x80 x\r\n" + result_text(7), "このファイルの文字コードを判別できません。Shift-JIS として読み込みました"},
    };
    for (const Case& c : cases) {
        const fs::path file = root / "which.txt";
        put_at(file, c.bytes);
        ASSERT_EQ(run("kovaword", "menu MENU4\nfile " + file.string() + "\nanswer OK\nmenu MENU1\n"), 0) << stderr_text();
        EXPECT_TRUE(has("[kovaword] msgbox \"KOVA V9.6\" \"" + std::string(c.message) + "\" OK information")) << trace;
    }
}

// A line wider than the paper goes on over the next printed lines, each after
// the indent, and nothing of it is lost; the page count follows the printed
// lines. Both printing programs print this way.
TEST_F(ResultPrograms, PrintingWrapsALineWiderThanThePage)
{
    std::string wide_ascii, wide_japanese;
    for (int i = 0; i < 30; ++i) wide_ascii += "0123456789"[i % 10] + std::string("bcdefg");  // 210 cells
    for (int i = 0; i < 100; ++i) wide_japanese += "漢";                                       // 200 cells
    std::string text = "first\r\n" + wide_ascii + "\r\n" + wide_japanese + "\r\n";
    for (int i = 4; i <= 76; ++i) text += "line " + std::to_string(i) + "\r\n";
    text += "last line\r\n";  // 77 lines: one page unwrapped, two pages wrapped
    for (const char* program : {"kovaword", "kovaprin"}) {
        put(std::string(program) == "kovaword" ? "kovatemp.txt" : "kovatemp.tmp", text);
        ASSERT_EQ(run(program, "menu MENU5\nprint OK\nmenu MENU1\n"), 0) << program << stderr_text();
        auto printed = pages(program);
        ASSERT_EQ(printed.size(), 2u) << program << trace;
        // The wide lines come back whole from their pieces, each piece after
        // the indent and no wider than the others.
        std::string joined_ascii, joined_japanese;
        size_t row = 4;
        for (; printed[0][row].size() > 9 && printed[0][row].substr(9, 1) != "\xE6"; ++row) {
            ASSERT_EQ(printed[0][row].substr(0, 9), std::string(9, ' '));
            EXPECT_LE(kova::sjis_width(printed[0][row]), kova::sjis_width(printed[0][4])) << program;
            joined_ascii += printed[0][row].substr(9);
        }
        EXPECT_GE(row, 6u) << program;  // 210 cells take at least two lines
        EXPECT_EQ(joined_ascii, wide_ascii) << program;
        for (; printed[0][row].rfind("         漢", 0) == 0; ++row) joined_japanese += printed[0][row].substr(9);
        EXPECT_EQ(joined_japanese, wide_japanese) << program;
        EXPECT_EQ(printed[0][row], "         line 4") << program;
        EXPECT_EQ(printed[1].back(), std::string(58, ' ') + "Page    2") << program;
        EXPECT_NE(std::find(printed[1].begin(), printed[1].end(), "         last line"), printed[1].end()) << program;
        if (have_pdftotext()) {
            // On paper: the wide line's last characters are there.
            std::string pdf = pdf_text(home / "printed.pdf");
            EXPECT_NE(pdf.find(wide_ascii.substr(wide_ascii.size() - 14)), std::string::npos) << pdf;
        }
    }
}
