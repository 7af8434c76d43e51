// Choice 3, text to data set: the direction screen, text files of numbers
// read by fixed columns on a ruler or as free-format numbers, the
// correction in the data transform program and the save.
#include "kovaedit_fixture.h"

using kovaedit_test::Lines;
using kovaedit_test::Utility;

namespace {

const std::string kChoice3 = "key DOWN\nkey DOWN\nkey DOWN\nkey ENTER\n";
// The direction "固定長 ⇒ Excel".
const std::string kTextToDataSet = kChoice3 + "key 1\nkey ENTER\n";

// The names kept, the stand-in kovadatc leaves the working copy as it is,
// the data set saved as out.doc and the program ended at the choices.
std::string save_out(const Utility& u) { return "key ESC\nfile " + u.path("out.doc") + "\nkey ENTER\n"; }

// The transcript from a script line to the next one.
std::string after(const std::string& trace, const std::string& script_line)
{
    const size_t at = trace.find("< " + script_line + "\n");
    if (at == std::string::npos) return "";
    const size_t end = trace.find("] < ", at + 2);
    return trace.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

std::string repeat(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

}  // namespace

TEST_F(Utility, TheDirectionScreenStartsOnItsSecondButton)
{
    ASSERT_EQ(run(kChoice3 + "key 1\nkey 1\nkey ESC\nanswer NO\n"), 0) << stderr_text();
    EXPECT_TRUE(has("control RADIO1 radio \"固定長 ⇒ Excel\" off\n[kovaedit]   control RADIO2 radio \"Excel ⇒ 固定長\" on"))
        << trace;
    EXPECT_TRUE(has("control RADIO1 radio \"固定長 ⇒ Excel\" on\n[kovaedit]   control RADIO2 radio \"Excel ⇒ 固定長\" off"))
        << trace;
    EXPECT_EQ(count("control RADIO2 radio \"Excel ⇒ 固定長\" on"), 2u) << trace;
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
    EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << trace;
}

TEST_F(Utility, ColumnsReadIntoADataSetWithItsMissingCode)
{
    // Columns 1-4 and 5-8: a number and a negative one; blanks and a
    // measured zero; a lone point and a zero; a line that ends in the
    // first field; an empty line.
    put("in.txt", " 1.5 -2 \r\n     0.0\r\n   .   0\r\n  12\r\n\r\n");
    struct Case {
        std::string missing_reply;
        Lines values;  // variable 1, then variable 2
    } cases[] = {
        {"key n\n", {"1.5", "-999", "-999", "12", "-999", "-2", "0", "0", "-999", "-999"}},
        {"key y\nline -1\n", {"1.5", "-1", "-1", "12", "-1", "-2", "0", "0", "-1", "-1"}},
    };
    // The folder of the last data file seeds the open dialog; the file is
    // only read.
    put("kovafile.kvb", "/data/\r\n");
    for (const Case& c : cases) {
        ASSERT_EQ(run(kTextToDataSet + "file " + path("in.txt") + "\nline 2\nline 1\nline 4\nline 5\nline 4\n" +
                      c.missing_reply + save_out(*this)),
                  0)
            << c.missing_reply << stderr_text();
        EXPECT_TRUE(has("open-dialog \"固定長ﾃﾞｰﾀﾌｧｲﾙのｵｰﾌﾟﾝ\" \"ﾃｷｽﾄ(*.*);ﾃｷｽﾄ(*.dat)\" \"/data/*.*\"")) << trace;
        EXPECT_EQ(work("kovafile.kvb"), "/data/\r\n");
        EXPECT_EQ(work("out.doc"), " 2 \r\nvar 1\r\nvar 2\r\n 5 \r\n") << c.missing_reply;
        EXPECT_EQ(work_lines("out.txt"), c.values) << c.missing_reply;
        EXPECT_TRUE(has("save-dialog \"KOVA用ﾃﾞｰﾀﾌｧｲﾙの保存\" \"ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)\"")) << trace;
        // No statistics after this choice; the working copy is gone.
        EXPECT_FALSE(has("基本統計量")) << trace;
        EXPECT_FALSE(exists("kvtempo.doc") || exists("kvtempo.txt"));
    }
}

TEST_F(Utility, TheRulerPagesThroughALongFirstLine)
{
    // A first line of 115 characters: 1234567890 eleven times and 12345.
    put("in.txt", repeat("1234567890", 11) + "12345\r\n" + repeat("1234567890", 11) + "12345\r\n");
    const std::string page1 = "         1       10        20        30        40        50        60";
    const std::string page2 = "        51       60        70        80        90       100       110";
    const std::string page3 = "       101      110       120       130       140       150       160";
    // Variable 1 at 75 (page 2 drawn again), length 4; variable 2 follows
    // it (79), length 16 asked again, 15 taken; variable 3 at 5, length 2;
    // "-" at variable 4 asks variable 3 again on that row.
    ASSERT_EQ(run(kTextToDataSet + "file " + path("in.txt") + "\nkey y\nkey y\nkey n\nline 4\n" +
                  "line 75\nline 4\nline\nline 16\nline 15\nline 5\nline 2\nline -\nline 101\nline 3\nline 1\nline 1\n" +
                  "key n\n" + save_out(*this)),
              0)
        << stderr_text();
    EXPECT_TRUE(after(trace, "file " + path("in.txt")).find("05|" + page1) != std::string::npos) << trace;
    EXPECT_TRUE(after(trace, "key y").find("05|" + page2) != std::string::npos) << trace;
    EXPECT_TRUE(before("05|" + page2, "最初の位置に戻しますか ?")) << trace;
    EXPECT_TRUE(before("最初の位置に戻しますか ?", "05|" + page3)) << trace;
    EXPECT_EQ(count("更に右側を表示しますか ?"), 2u) << trace;
    EXPECT_EQ(count("最初の位置に戻しますか ?"), 1u) << trace;
    // Page 3 shows columns 101 to 115 under the ruler.
    EXPECT_TRUE(has("07|         1234567890" "12345\n")) << trace;
    // The start of 75 shows page 2 before its length is asked.
    EXPECT_TRUE(after(trace, "line 75").find("05|" + page2) != std::string::npos) << trace;
    EXPECT_TRUE(has("16|        変数番号   1 : 開始カラム番号  75    カラム長\n")) << trace;
    // The empty start follows variable 1; length 16 is asked again.
    EXPECT_EQ(count("17|        変数番号   2 : 開始カラム番号  79    カラム長\n"), 2u) << trace;
    EXPECT_TRUE(has("変数番号   2 : 開始カラム番号  79    カラム長  15      (終了ｶﾗﾑ  93 )")) << trace;
    EXPECT_TRUE(has("19|        変数番号   3 : 開始カラム番号\n")) << trace;
    EXPECT_EQ(work("out.doc"), " 4 \r\nvar 1\r\nvar 2\r\nvar 3\r\nvar 4\r\n 2 \r\n");
    // Columns 75-78 "5678", 79-93 "901234567890123", 101-103 "123", 1 "1";
    // the single of 901234567890123 with the digits that keep it (R:
    // sprintf("%.7g", 901234596773888) "9.012346e+14").
    EXPECT_EQ(work_lines("out.txt"),
              (Lines{"5678", "5678", "9.012346e+014", "9.012346e+014", "123", "123", "1", "1"}));
}

TEST_F(Utility, EntriesOutsideTheLineAreAskedAgain)
{
    // A first line of 60 bytes: start 58 with length 5 ends at 62.
    put("in.txt", repeat("1234567890", 6) + "\r\n");
    ASSERT_EQ(run(kTextToDataSet + "file " + path("in.txt") + "\nline 1\nline 0\nline 61\nline 58\nline 5\nline 0\n" +
                  "line 58\nline 3\nkey n\n" + save_out(*this)),
              0)
        << stderr_text();
    // 60 fits on page 1: neither question.
    EXPECT_FALSE(has("更に右側を表示しますか") || has("最初の位置に戻しますか")) << trace;
    // Starts 0 and 61 and length 0 ask the start again, the end column 62
    // the length.
    EXPECT_EQ(count("変数番号   1 : 開始カラム番号\n"), 4u) << trace;
    EXPECT_EQ(count("変数番号   1 : 開始カラム番号  58    カラム長\n"), 3u) << trace;
    EXPECT_EQ(work_lines("out.txt"), (Lines{"890"}));
}

TEST_F(Utility, AnImportIsAbandonedForTheRestartQuestion)
{
    struct Case {
        std::string first_line;
        std::string replies;
        std::string message;  // the box before the question, "" when none
    } cases[] = {
        {std::string(999, '1'), "key y\n" + repeat("key y\n", 18) + "key n\nline\n", ""},
        {std::string(1000, '1'), "answer OK\n", "冗長なデータのため作業の継続不可能"},
        {"1 2", "line 1\nline -\n", ""},
        {"1 2", "line *\nkey n\n", ""},
    };
    for (const Case& c : cases) {
        put("in.txt", c.first_line + "\r\n1 2 3\r\n");
        ASSERT_EQ(run(kTextToDataSet + "file " + path("in.txt") + "\n" + c.replies + "answer NO\n"), 0)
            << c.replies << stderr_text();
        EXPECT_EQ(has("冗長なデータのため作業の継続不可能"), !c.message.empty()) << trace;
        EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
        EXPECT_FALSE(has("save-dialog")) << trace;
    }
}

TEST_F(Utility, FreeFormatNumbersReadIntoADataSet)
{
    // Line 1 holds three fields and line 2 four: three are offered; the
    // fourth is dropped, a short line reads -999 and a tab separates.
    put("in.txt", "1.5,2,3\r\n1.5 2 3 4\r\n2 , 3\r\n1\t2\r\nn/a 0.0 .0\r\n");
    ASSERT_EQ(run(kTextToDataSet + "file " + path("in.txt") + "\nline *\nkey y\n" + save_out(*this)), 0)
        << stderr_text();
    EXPECT_TRUE(has("変数の数は 3 で良いですか ?")) << trace;
    EXPECT_EQ(work("out.doc"), " 3 \r\nvar 1\r\nvar 2\r\nvar 3\r\n 5 \r\n");
    EXPECT_EQ(work_lines("out.txt"), (Lines{"1.5", "1.5", "2", "1", "-999", "2", "2", "-999", "2", "0", "3", "3",
                                            "3", "-999", "0"}));

    // A one-line file: its own count is offered.
    put("one.txt", "4 5\r\n");
    ASSERT_EQ(run(kTextToDataSet + "file " + path("one.txt") + "\nline *\nkey y\n" + save_out(*this)), 0)
        << stderr_text();
    EXPECT_TRUE(has("変数の数は 2 で良いですか ?")) << trace;
    EXPECT_EQ(work_lines("out.txt"), (Lines{"4", "5"}));
}

TEST_F(Utility, ALineThatCannotBeReadIsReportedAndTheSamplesBeforeItAreSaved)
{
    // 1E39 is beyond the range of a single.
    put("in.txt", "1 2\r\n3 4\r\n1E39 5\r\n6 7\r\n");
    ASSERT_EQ(run(kTextToDataSet + "file " + path("in.txt") + "\nline *\nanswer OK\n" + save_out(*this)), 0)
        << stderr_text();
    EXPECT_TRUE(has("読み込めない行があります (3 行目)\nそれより前の 2 サンプルで続けます")) << trace;
    EXPECT_EQ(work("out.doc"), " 2 \r\nvar 1\r\nvar 2\r\n 2 \r\n");
    EXPECT_EQ(work_lines("out.txt"), (Lines{"1", "3", "2", "4"}));
}

TEST_F(Utility, TheWorkingCopyIsCorrectedInTheDataTransformProgram)
{
    put("in.txt", "1 2\r\n3 4\r\n");
    const std::string script = kTextToDataSet + "file " + path("in.txt") + "\nline *\n" + save_out(*this);
    // The data transform program changes one value.
    keep("kovadatc", 1, {"kvtempo.doc", "kvtempo.txt"});
    act("kovadatc", 1, {{"kvtempo.txt", "1\r\n30\r\n2\r\n4\r\n"}});
    ASSERT_EQ(run(script), 0) << stderr_text();
    EXPECT_EQ(kept("kovadatc", 1, "kvtempo.doc"), " 2 \r\nvar 1\r\nvar 2\r\n 2 \r\nA\r\n");
    EXPECT_EQ(kept("kovadatc", 1, "kvtempo.txt"), "1\r\n3\r\n2\r\n4\r\n");
    EXPECT_TRUE(before("start-wait kovadatc.exe \"\"", "save-dialog")) << trace;
    EXPECT_EQ(work_lines("out.txt"), (Lines{"1", "30", "2", "4"}));
    EXPECT_FALSE(exists("kvtempo.doc") || exists("kvtempo.txt"));

    // It drops the working copy: the data as read are saved.
    act("kovadatc", 2, {}, {"kvtempo.doc", "kvtempo.txt"});
    ASSERT_EQ(run(script), 0) << stderr_text();
    EXPECT_TRUE(has("save-dialog")) << trace;
    EXPECT_EQ(work_lines("out.txt"), (Lines{"1", "3", "2", "4"}));
}
