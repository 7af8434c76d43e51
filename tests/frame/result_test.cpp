// What an analysis leaves: the result text byte for byte, the summary in
// the summary box, the graph picture and its viewer, and the ways an
// analysis ends.
#include "analysis_fixture.h"

#include "text.h"

using frame_test::Analysis;
using namespace frame_test;
namespace fs = kova_test::fs;

namespace {

// The fixed clock makes the date line predictable; header() spells out the same moment as
// "26/02/03  09:05:07", so the two must change together.
const char* const kMorning = "2026-02-03 09:05:07";

// The fixture for runs compared byte for byte: a small known data set is handed over, the program
// runs at a fixed time, and the text left in kovatemp.tmp is compared with header() plus kBlock.
class Result : public Analysis {
protected:
    // The n-th hand-over: 2 variables of 2 samples from `path`.
    void hand_over_two(int start, const std::string& path = "/d/set1")
    {
        // The values stand variable by variable, not sample by sample: x gets 1 and 2, y gets 3
        // and 4, which is what kBlock expects.
        hand_over(start, task_header({"x", "y"}, 2, path), task_values({1, 2, 3, 4}));
    }

    int run_at_nine(const std::string& script, const std::string& words = "", const std::string& more_env = "")
    {
        // The extra words join the variant after a comma and other settings follow after a space:
        // "one" with one file gives "KOVA_FRAME_VARIANT=main,one KOVA_FRAME_FILES=1".
        env = "KOVA_FRAME_VARIANT=main" + (words.empty() ? "" : "," + words) + " " + more_env;
        return Installation::run("kovatfrm", script, kMorning);
    }
};

// The block of one analysis with both variables marked. The digits after "marks" are one per
// variable, in their order.
const std::string kBlock = sjis_line("chosen 2 marks 11") + sjis_line("[x] 1 2") + sjis_line("[y] 3 4");
const std::string kSeparator = sjis_line("○●◇ ----------------------------------------");

// Builds the head of the result text; the data file lines stand between two bare line breaks,
// which remain when there are no such lines.
std::string header(const std::vector<std::string>& file_lines)
{
    std::string out = sjis_line("KOVA V9.6  26/02/03  09:05:07") + sjis_line("Two-way analysis of variance") + "\r\n";
    for (const std::string& l : file_lines) out += sjis_line(l);
    return out + "\r\n";
}

}  // namespace

TEST_F(Result, TwoAnalysesAreSeparatedAndNoGivesNoSeparator)
{
    // One hand-over serves both analyses: after "y" the program selects again from the same data,
    // so the header with its file line is expected only once.
    hand_over_two(1);
    ASSERT_EQ(run_at_nine("key ENTER\nkey A\nkey ESC\nkey y\nkey A\nkey ESC\nkey n\n"), 0);
    EXPECT_EQ(work("kovatemp.tmp"),
              header({"File 1 - /d/set1"}) + kBlock + "\r\n" + kSeparator + "\r\n" + kBlock + "\r\n");
    // "y" went back to a fresh selection: every mark 0 again.
    EXPECT_EQ(count("02| ﾍﾝｽｳ    1  未使用   x"), 2u) << trace;
}

// The words choose how the header names the data. The keyboard style leaves the path out even
// though one was handed over.
TEST_F(Result, TheDataFileLinesInEachStyle)
{
    struct Case {
        const char* words;
        int files;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 12, {}},
        {"one", 1, {"File - /d/f1"}},
        {"two", 2, {"File1 - /d/f1", "File2 - /d/f2"}},
        {"keyboard", 1, {"Data inputed with keyboard"}},
    };
    // The default style pads numbers below 10 with a blank, so "File 1" and "File12" are equally
    // wide; the "two" style has no such blank.
    for (int i = 1; i <= 12; ++i)
        cases[0].lines.push_back("File" + std::string(i < 10 ? " " : "") + std::to_string(i) + " - /d/f" + std::to_string(i));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        // Each case numbers its hand-overs from 1 again, so the result text and the hand-overs of
        // the case before are cleared first.
        fs::remove(home / "kovatemp.tmp");
        fs::remove_all(inst / "kovadatc.act");
        for (int i = 1; i <= c.files; ++i) hand_over_two(i, "/d/f" + std::to_string(i));
        ASSERT_EQ(run_at_nine("key ENTER\nkey A\nkey ESC\nkey n\n", c.words, "KOVA_FRAME_FILES=" + std::to_string(c.files)), 0);
        EXPECT_EQ(work("kovatemp.tmp"), header(c.lines) + kBlock + "\r\n");
        // Acquisition runs once for each file, the other program once for the whole analysis: 12
        // files give 12 starts and 1 start.
        EXPECT_EQ(count("start-wait kovadatc.exe"), static_cast<size_t>(c.files));
        EXPECT_EQ(count("start-wait kovadore.exe"), 1u);
    }
}

TEST_F(Result, TheSummaryIsShownUpToItsLimitAndDeletedAfterTheQuestion)
{
    // Nothing is cleared between the two rounds, so the second hand-over takes the next number
    // instead of 1.
    int start = 0;
    for (size_t size : {32000u, 32001u}) {
        SCOPED_TRACE(size);
        std::string text;
        while (text.size() < size) text += "summary line\r\n";
        // Whole lines of 14 bytes overshoot the size and are cut back to it: 2286 lines make 32004
        // bytes, which lose 4 for the last size shown and 3 for the first size not shown.
        text.resize(size);
        put("kovatemp.dax", text);
        hand_over_two(++start);
        ASSERT_EQ(run_main("key ENTER\nkey A\nkey ESC\nkey n\n"), 0);
        // The trace can hold the whole summary, so a failure prints only its beginning.
        EXPECT_EQ(has("edit EDIT1 shown " + std::to_string(size) + " bytes"), size == 32000) << trace.substr(0, 3000);
        if (size == 32000) {
            EXPECT_TRUE(before("edit EDIT1 shown", "≫ この解析を続けますか ?")) << trace.substr(0, 3000);
        }
        // The summary file goes in both rounds, whether it was shown or not.
        EXPECT_FALSE(exists("kovatemp.dax"));
    }
}

TEST_F(Result, TheGraphPictureGoesToTheImageViewer)
{
    hand_over_two(1);
    std::string viewer = outside("viewer");
    ASSERT_EQ(run_main("key ENTER\nkey A\nkey ESC\nkey n\n", "paint", "KOVA_IMAGE_VIEWER=" + viewer), 0);
    EXPECT_TRUE(has("[kovatfrm] picture kovatemp.bmp 640x394\n")) << trace;
    // The trace names pbrush.exe although KOVA_IMAGE_VIEWER points to the program made for this
    // test.
    EXPECT_TRUE(has("[kovatfrm] start pbrush.exe \"kovatemp.bmp\" mode 1\n")) << trace;
    EXPECT_TRUE(before("start pbrush.exe", "≫ この解析を続けますか ?")) << trace;
    // Deleted with the summary view after the question.
    EXPECT_FALSE(exists("kovatemp.bmp"));
}

TEST_F(Result, NoImageViewerIsReportedAndTheAnalysisGoesOn)
{
    hand_over_two(1);
    // The path leads to no program, so starting the viewer fails. The script needs "answer OK" for
    // the message before "key n" can answer the question.
    ASSERT_EQ(run_main("key ENTER\nkey A\nkey ESC\nanswer OK\nkey n\n", "paint", "KOVA_IMAGE_VIEWER=/nonexistent/viewer"), 0);
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"kovatemp.bmp を表示するプログラムを起動できません\" OK exclamation -> OK"))
        << trace;
    EXPECT_TRUE(has("≫ この解析を続けますか ?")) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

TEST_F(Result, AContinuousSeriesAsksNothingAndSeparates)
{
    hand_over_two(1);
    // No question stands between the analyses: the first Esc ends the selection with both marked,
    // the second meets a fresh selection with nothing chosen and so ends the program.
    ASSERT_EQ(run_at_nine("key ENTER\nkey A\nkey ESC\nkey ESC\n", "series"), 0);
    EXPECT_FALSE(has("この解析を続けますか")) << trace;
    // The separator is written before it is known whether another analysis follows, so here it
    // closes the text with no block after it.
    EXPECT_EQ(work("kovatemp.tmp"), header({"File 1 - /d/set1"}) + kBlock + "\r\n" + kSeparator + "\r\n");
}

TEST_F(Result, WithoutRepeatTheNoticeEndsTheProgram)
{
    hand_over_two(1);
    put("kovatemp.dax", "summary\r\n");
    // "key z" is no answer to a question; it only dismisses the closing notice.
    ASSERT_EQ(run_at_nine("key ENTER\nkey A\nkey ESC\nkey z\n", "no-repeat"), 0);
    EXPECT_TRUE(has("draw MAINFORM text c5: 40,406 \"≫ 二元配置分散分析を終了します\"")) << trace;
    EXPECT_TRUE(has("control BUTTON1 button \"終了\"")) << trace;
    EXPECT_FALSE(has("この解析を続けますか")) << trace;
    EXPECT_FALSE(exists("kovatemp.dax"));
    // Without a further analysis the text ends after the block, as it does after "n".
    EXPECT_EQ(work("kovatemp.tmp"), header({"File 1 - /d/set1"}) + kBlock + "\r\n");
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

TEST_F(Result, ThePrintTitleCanNameTheDataFile)
{
    hand_over_two(1);
    // Printing follows the analysis in the same run and goes to a file under the test's own
    // folder, while the trace records the printed page.
    ASSERT_EQ(run_main("key ENTER\nkey A\nkey ESC\nkey n\n", "print-title", "KOVA_PRINT_TO=" + (root / "out.pdf").string()),
              0);
    // The title is 28 characters: the path stands at column 30.
    EXPECT_TRUE(has("printed page 1 of \"PAIR-data\"\n[kovatfrm]   |Two-way analysis of variance /d/set1\n")) << trace;
}

// The check every analysis test makes of its result text: a "%" right
// before a number is the overflow mark; a percent sign after a number or
// before other text is not. A number in exponent form must stand apart from
// its neighbours.
TEST(UnreadableNumbers, MarkedOrTouchingNumbersCount)
{
    // Besides the marked numbers, "123.45E-07" counts because more than one digit stands before
    // its point, as when two numbers run together. "1.0E-100" passes with its three exponent
    // digits, and the E of "DE-04" follows a letter, not a number.
    const std::string text = sjis_lines({"主成分  固有値  寄与率% 累積寄与率%", "   1   %1000065.000", "95%信頼区間  12.5%",
                                         "a %-3646988.745", "b %+8350531387.35", "c %.5", "50% + 5",
                                         "  1.23E-07 -4.5E+06  7E-01  1.0E-100 Ｅ", "x 12.5-3.45E-07", "y 3.45E-0712.5",
                                         "z 1.23E-07-4.5E+06", "w 123.45E-07", "v  2.5E-07.5", "DE-04 ok"});
    // The lines come back whole and in the order of the text.
    EXPECT_EQ(lines_with_unreadable_numbers(text),
              (std::vector<std::string>{"   1   %1000065.000", "a %-3646988.745", "b %+8350531387.35", "c %.5",
                                        "x 12.5-3.45E-07", "y 3.45E-0712.5", "z 1.23E-07-4.5E+06", "w 123.45E-07",
                                        "v  2.5E-07.5"}));
}

// A mantissa of one or two significant digits in exponent form is short;
// leading zeros do not count, a third digit (a zero too) makes it whole.
TEST(UnreadableNumbers, ShortExponentFormsCount)
{
    // "0.05E-03" has the single significant digit 5, while "1.00E+38" has three. One short number
    // is enough to report a line, as "2.0E-05" does beside the whole "2.04E-05". Numbers without
    // an exponent and an E without a mantissa are passed over.
    const std::string text = sjis_lines({"  -3.2E-07 ok", "  1E-05", "  1.00E+38", "  0.05E-03", "  2.04E-05 2.0E-05",
                                         "  12.5 0.0005", "  E-05 AE+01"});
    EXPECT_EQ(lines_with_short_exponents(text),
              (std::vector<std::string>{"  -3.2E-07 ok", "  1E-05", "  0.05E-03", "  2.04E-05 2.0E-05"}));
}
