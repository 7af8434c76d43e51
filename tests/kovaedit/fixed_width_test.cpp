// Choice 3, data set to fixed-width text (masks from the values, the width
// report, the file and its display), and tables on the clipboard turned
// into data sets.
#include "kovaedit_fixture.h"

using kovaedit_test::Lines;
using kovaedit_test::Utility;

namespace {

const std::string kChoice3 = "key DOWN\nkey DOWN\nkey DOWN\nkey ENTER\n";
// The direction "Excel ⇒ 固定長", checked first.
const std::string kDataSetToText = kChoice3 + "key ENTER\n";

Lines names(int n)
{
    Lines r;
    for (int i = 1; i <= n; ++i) r.push_back("v" + std::to_string(i));
    return r;
}

}  // namespace

TEST_F(Utility, ADataSetIsWrittenInFixedColumnsAndShown)
{
    // ket1: 1.5, 22 and -3 need width 4 and one decimal; -999 alone width 5.
    hand_over({"a", "b"}, 3, {1.5f, 22, -3, -999, -999, -999}, "/x/set");
    ASSERT_EQ(run(kDataSetToText + "file " + path("set.dat") + "\nkey x\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("save-dialog \"SAS用ﾃﾞｰﾀﾌｧｲﾙの保存\" \"ﾃｷｽﾄ(*.dat)\" \"/x/set.dat\"")) << trace;
    EXPECT_TRUE(has("02|      入力ファイル：   /x/set\n")) << trace;
    EXPECT_TRUE(has("05|              カラム長は 13 です\n")) << trace;
    EXPECT_TRUE(has("06|              サンプル数は 3 個です\n")) << trace;
    const Lines lines{"    1.5  -999", "   22.0  -999", "   -3.0  -999"};
    EXPECT_EQ(work_lines("set.dat"), lines);
    EXPECT_TRUE(has(kovaedit_test::edit_text(lines))) << trace;
    EXPECT_TRUE(has("[kovaedit] edit EDIT1 hidden")) << trace;
    EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << trace;
}

// A log-spaced dose series and small decimals beside coarse ones: each
// column takes the decimals that write every value back as it was.
TEST_F(Utility, AFixedWidthFileKeepsEveryDigit)
{
    hand_over({"dose", "x"}, 6, {0, 0.01f, 0.1f, 1, 10, 100, 0.05f, 2.05f, 3.01f, 0.001f, 0.5f, -999}, "/x/dose");
    ASSERT_EQ(run(kDataSetToText + "file " + path("dose.dat") + "\nkey x\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("05|              カラム長は 18 です\n")) << trace;
    const Lines lines{"    0.00     0.050", "    0.01     2.050", "    0.10     3.010",
                      "    1.00     0.001", "   10.00     0.500", "  100.00  -999.000"};
    EXPECT_EQ(work_lines("dose.dat"), lines);
}

TEST_F(Utility, AWideOrLargeFixedWidthFileIsWrittenButNotShown)
{
    // 200 variables of -999: 200 masks of 6, a line of 1200 bytes.
    hand_over(names(200), 1, std::vector<float>(200, -999), "/x/wide");
    ASSERT_EQ(run(kDataSetToText + "file " + path("wide.dat") + "\nkey x\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("05|              カラム長は 1200 です\n")) << trace;
    EXPECT_TRUE(has("06|              長すぎるため保存中にトラブルが起こるかも知れません\n")) << trace;
    std::string line;
    for (int i = 0; i < 200; ++i) line += "  -999";
    EXPECT_EQ(work("wide.dat"), line + "\r\n");

    // Masks "###" (values 1 to 9) and "####" (10 to 99): 17 + 2 bytes a
    // line for 1579 samples make 30001 bytes, not shown; 18 + 2 for 1500
    // samples make 30000 bytes, shown.
    struct Case {
        std::vector<float> per_variable;
        int samples;
        bool shown;
    } cases[] = {{{1, 1, 1, 10, 10}, 1579, false}, {{1, 1, 10, 10, 10}, 1500, true}};
    for (const Case& c : cases) {
        std::vector<float> values;
        for (float v : c.per_variable) values.insert(values.end(), static_cast<size_t>(c.samples), v);
        hand_over(names(5), c.samples, values, "/x/big");
        ASSERT_EQ(run(kDataSetToText + "file " + path("big.dat") + "\n" + (c.shown ? "key x\n" : "") + "key ENTER\n"), 0)
            << c.samples << stderr_text();
        EXPECT_EQ(work("big.dat").size(), c.shown ? 30000u : 30001u);
        EXPECT_EQ(has("edit EDIT1 text"), c.shown) << trace;
    }
}

TEST_F(Utility, AFixedWidthFileThatCannotBeWrittenIsReportedAndNothingIsWritten)
{
    // A folder where the file should go; a value of 21 digits, wider than
    // the 20 places a mask may have.
    std::filesystem::create_directory(home / "blocked.dat");
    struct Case {
        std::string file;
        float value;
        std::string reason;
    } cases[] = {{"blocked.dat", 1, "同じ名前のフォルダがあります"},
                 {"huge.dat", 1e20f, "ファイルを書き込めません (Overflow)"}};
    for (const Case& c : cases) {
        hand_over({"a"}, 2, {c.value, 2});
        ASSERT_EQ(run(kDataSetToText + "file " + path(c.file) + "\nanswer OK\nkey ENTER\n"), 0) << c.file << stderr_text();
        EXPECT_TRUE(has("[kovaedit] beep")) << trace;
        EXPECT_TRUE(has("\"データファイルの保存に失敗しました\n" + path(c.file) + "\n" + c.reason + "\"")) << trace;
        EXPECT_FALSE(has("edit EDIT1")) << trace;
    }
    EXPECT_TRUE(std::filesystem::is_directory(home / "blocked.dat"));
    EXPECT_FALSE(exists("huge.dat"));

    // A cancelled dialog writes nothing.
    hand_over({"a"}, 2, {1, 2});
    ASSERT_EQ(run(kDataSetToText + "file-cancel\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_FALSE(has("msgbox")) << trace;
    EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << trace;
}

TEST_F(Utility, AClipboardTableBecomesADataSet)
{
    // The last line has no line end and is read.
    ASSERT_EQ(run(kChoice3 + "clipboard 1\\t2\\t3\\n4\\t5\\t6\\n7\\t8\\t9\nkey y\nkey ESC\nfile " + path("out.doc") +
                  "\nkey ENTER\n"),
              0)
        << stderr_text();
    EXPECT_TRUE(has("10|                        クリップボードにデータがあります")) << trace;
    EXPECT_TRUE(has("11|                        ＜ 変数    3 、サンプル     3 ＞")) << trace;
    EXPECT_TRUE(has("このデータをKOVA用Datafileに変換しますか ?")) << trace;
    EXPECT_TRUE(has("clipboard cleared")) << trace;
    EXPECT_TRUE(before("start-wait kovadatc.exe", "save-dialog")) << trace;
    EXPECT_EQ(work("out.doc"), " 3 \r\nvar 1\r\nvar 2\r\nvar 3\r\n 3 \r\n");
    EXPECT_EQ(work_lines("out.txt"), (Lines{"1", "4", "7", "2", "5", "8", "3", "6", "9"}));
}

TEST_F(Utility, ClipboardTextsOfferedOrNot)
{
    struct Case {
        std::string text;  // script escapes
        Lines values;      // empty when the table is not offered
    } cases[] = {
        {"1\\t\\t3\\n4\\tx\\t6\\n7\\t8\\t9\\n", {"1", "4", "7", "-999", "-999", "8", "3", "6", "9"}},
        // A comma in line 1 would make the text blank-separated.
        {"1\\t2\\t3\\n1,234\\t5\\t6\\n", {"1", "1234", "2", "5", "3", "6"}},
        {"1\\t2\\n3\\t4\\n", {}},
        {"1\\t2\\n3\\t4\\n5\\t6\\n", {"1", "3", "5", "2", "4", "6"}},
        {"1.5e3\\t2\\t3\\n", {}},
        {" 1.5 2.5 3.5\\n 4 5 6\\n", {"1.5", "4", "2.5", "5", "3.5", "6"}},
        {"1.5 2.5 3.5\\n4\\n", {"1.5", "4", "2.5", "-999", "3.5", "-999"}},
        {"1\\t2\\t3\\n4\\n", {"1", "4", "2", "-999", "3", "-999"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(home / "out.txt");
        const bool offered = !c.values.empty();
        const std::string rest = offered ? "key y\nkey ESC\nfile " + path("out.doc") + "\nkey ENTER\n" : "key ESC\nanswer NO\n";
        ASSERT_EQ(run(kChoice3 + "clipboard " + c.text + "\n" + rest), 0) << c.text << stderr_text();
        EXPECT_EQ(has("このデータをKOVA用Datafileに変換しますか ?"), offered) << c.text << trace;
        EXPECT_TRUE(has("clipboard cleared")) << c.text << trace;
        if (offered) EXPECT_EQ(work_lines("out.txt"), c.values) << c.text;
        // Not offered: the direction screen follows.
        else EXPECT_TRUE(has("control RADIO2 radio \"Excel ⇒ 固定長\" on")) << c.text << trace;
    }

    // Declined: the direction screen.
    ASSERT_EQ(run(kChoice3 + "clipboard 1\\t2\\t3\\n\nkey n\nkey ESC\nanswer NO\n"), 0) << stderr_text();
    EXPECT_TRUE(has("clipboard cleared")) << trace;
    EXPECT_TRUE(before("このデータをKOVA用Datafileに変換しますか ?", "control RADIO2 radio")) << trace;
}
