// The data hand-over: the task files read into the data set, the check
// against the data set's own header, the deletions, the caption, and the
// failures that lead to the restart question.
#include "analysis_fixture.h"

#include <cstdio>

using frame_test::Analysis;
using namespace frame_test;
namespace fs = kova_test::fs;

namespace {

// In block_3x10 the names vary but the values do not, so a test may swap these names for others as
// long as there are three.
const std::vector<std::string> kNames{"x", "y", "z"};

// 3 variables x 10 samples, one missing value.
std::vector<double> values_3x10()
{
    std::vector<double> v;
    // The values run variable by variable: i from 1 to 10 fills x, 11 to 20 fills y and 21 to 30
    // fills z. So i = 11 gives 5.5, the first sample of y, and i = 7 is the missing seventh sample
    // of x.
    for (int i = 1; i <= 30; ++i) v.push_back(i == 7 ? -999 : i * 0.5);
    return v;
}

// The result block of the test program for values_3x10 with all marked.
std::string block_3x10(const std::vector<std::string>& names)
{
    // This must match what after_selection in kovatfrm.cpp writes, character for character: the
    // count comes from print_form with its blanks, and the values from %.9g, so 1.0 appears as 1.
    return sjis_line("chosen 3 marks 111") + sjis_line("[" + names[0] + "] 0.5 1 1.5 2 2.5 3 -999 4 4.5 5") +
           sjis_line("[" + names[1] + "] 5.5 6 6.5 7 7.5 8 8.5 9 9.5 10") +
           sjis_line("[" + names[2] + "] 10.5 11 11.5 12 12.5 13 13.5 14 14.5 15");
}

// Hand-over, all variables, no further analysis.
const char* const kAllOnce = "key ENTER\nkey A\nkey ESC\nkey n\n";
const char* const kQuestion = "データを確認しますか ?";
// The trace line ends with the answer given, so it matches only when the script answers NO.
const char* const kRestart = "msgbox \"KOVA V9.6\" \"このプログラムを最初から実行しますか\" YES/NO stop -> NO";

}  // namespace

TEST_F(Analysis, TheMethodReceivesExactlyTheHandedOverValues)
{
    hand_over(1, task_header(kNames, 10, "/d/set1"), task_values(values_3x10()));
    ASSERT_EQ(run_main(kAllOnce), 0);
    EXPECT_TRUE(has("[kovatfrm] start-wait kovadatc.exe \"\" mode 1\n")) << trace;
    EXPECT_TRUE(has("[kovatfrm] start-wait kovadore.exe \"/d/set1\" mode 1\n")) << trace;
    EXPECT_FALSE(exists("kovatemp.dat"));
    // The task header was gone before the caption writer ran: the result
    // text starts with its own header, and the caption stays as it was.
    std::string result = work("kovatemp.tmp");
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // text starts with this header.
    EXPECT_EQ(result.rfind("KOVA V9.6  26/02/03  16:05:07\r\n", 0), 0u) << result;
    EXPECT_NE(result.find(sjis_line("File 1 - /d/set1") + "\r\n" + block_3x10(kNames)), std::string::npos) << result;
    // " 3 " is the first line of the task header, the variable count. It would turn up as the
    // caption if that header were still in kovatemp.tmp when the caption is read.
    EXPECT_FALSE(has("form MAINFORM \" 3 \"")) << trace;
    EXPECT_FALSE(has("msgbox")) << trace;
}

TEST_F(Analysis, TheCaptionIsTheCaptionWritersLine)
{
    hand_over(1, task_header(kNames, 10, "/d/set1"), task_values(values_3x10()));
    act("kovadore", 1, {{"kovatemp.tmp", sjis_line("Two-way analysis of variance: set1")}});
    ASSERT_EQ(run_main(kAllOnce), 0);
    EXPECT_TRUE(has("form MAINFORM \"Two-way analysis of variance: set1\"")) << trace;
    // A caption line left in the file would stand directly before the result header, giving "set1"
    // followed by "KOVA" on the next line.
    EXPECT_EQ(work("kovatemp.tmp").find("set1\r\nKOVA"), std::string::npos);
    EXPECT_EQ(work("kovatemp.tmp").rfind("KOVA V9.6", 0), 0u);
}

TEST_F(Analysis, NamesWithColonsAndCommasAndAPathWithBlanksArriveWhole)
{
    // Reading by comma-separated fields would split the second name, and trimming would lose the
    // leading blank of the third. Each name has to be taken as one whole line.
    const std::vector<std::string> names{"a:b", "c, d", " 体重 [基準化]"};
    hand_over(1, task_header(names, 10, "/d/my data, 2"), task_values(values_3x10()));
    ASSERT_EQ(run_main(kAllOnce), 0);
    std::string result = work("kovatemp.tmp");
    EXPECT_NE(result.find(sjis_line("File 1 - /d/my data, 2") + "\r\n" + block_3x10(names)), std::string::npos)
        << result;
}

TEST_F(Analysis, TheDataCheckIsOfferedWhenTheHeaderFileDiffers)
{
    // The field asks both picks the key script and states whether the question must appear. Marks
    // count as a difference only where the two headers disagree, so [Root] on x in both raises no
    // question.
    struct Case {
        const char* what;
        std::vector<std::string> doc_names;  // empty: no header file
        int doc_samples;
        std::vector<std::string> task_names;
        const char* doc_ext;
        bool asks;
    } cases[] = {
        {"log mark", {"x", "y", "z"}, 10, {"x [log(10)]", "y", "z"}, ".doc", true},
        {"root mark", {"x", "y", "z"}, 10, {"x", "y", "z [Root]"}, ".doc", true},
        {"samples", {"x", "y", "z"}, 12, {"x", "y", "z"}, ".doc", true},
        {"upper-case header", {"x", "y", "z"}, 10, {"x [log(e)]", "y", "z"}, ".DOC", true},
        {"root at the same place", {"x [Root]", "y", "z"}, 10, {"x [Root]", "y", "z"}, ".doc", false},
        {"no header file", {}, 0, {"x [log(10)]", "y", "z"}, ".doc", false},
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both spellings are removed because a header file left by the previous case would be
        // compared with this case's task.
        fs::remove(home / "set1.doc");
        fs::remove(home / "set1.DOC");
        if (!c.doc_names.empty()) put(std::string("set1") + c.doc_ext, doc_header(c.doc_names, c.doc_samples));
        hand_over(++start, task_header(c.task_names, 10, "set1"), task_values(values_3x10()));
        // The extra "key n" answers the data check. Without the question it would be one key too
        // many, so those cases use the plain script.
        ASSERT_EQ(run_main(c.asks ? "key ENTER\nkey n\nkey A\nkey ESC\nkey n\n" : kAllOnce), 0) << trace;
        // The last two cases expect no question after four that ask it, so this check relies on
        // the trace covering the latest run only.
        EXPECT_EQ(has(std::string("\"≫ ") + kQuestion + "\""), c.asks) << trace;
        // "n": both task files deleted before the caption writer.
        EXPECT_FALSE(exists("kovatemp.dat"));
        EXPECT_EQ(work("kovatemp.tmp").rfind("KOVA V9.6", 0), 0u);
        EXPECT_FALSE(has("kovaspec")) << trace;
    }
}

TEST_F(Analysis, YesToTheDataCheckListsTheTaskAndLeavesTheDeletingToTheDataList)
{
    // The log mark on x is missing from the names in set1.doc, and this difference is what brings
    // up the question.
    const std::string header = task_header({"x [log(10)]", "y", "z"}, 10, "set1");
    put("set1.doc", doc_header(kNames, 10));
    hand_over(1, header, task_values(values_3x10()));
    act("kovaspec", 1, {}, {"kovatemp.tmp"});  // a data list that deletes only the header
    ASSERT_EQ(run_main("key ENTER\nkey y\nkey A\nkey ESC\nkey n\n"), 0);
    EXPECT_TRUE(has("[kovatfrm] start-wait kovaspec.exe \"kovatemp.tmp\" mode 1\n")) << trace;
    // The data list must find the header unchanged when it starts, so the frame may not delete it
    // beforehand.
    EXPECT_EQ(got("kovaspec", 1), header);
    EXPECT_TRUE(exists("kovatemp.dat"));
    // The order matters because the caption writer uses kovatemp.tmp too, the file the data list
    // has to read.
    EXPECT_TRUE(before("kovaspec.exe", "kovadore.exe")) << trace;
}

TEST_F(Analysis, NoValuesFileDeletesTheHeaderAndAsksTheRestartQuestion)
{
    act("kovadatc", 1, {{"kovatemp.tmp", task_header(kNames, 10, "/d/set1")}}, {"kovatemp.tmp"});
    ASSERT_EQ(run_main("key ENTER\nanswer NO\n"), 0);
    EXPECT_TRUE(has(kRestart)) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp"));
    // Answering NO does not simply end the program: control passes on to kova.exe.
    EXPECT_TRUE(has("chain kova.exe")) << trace;
}

TEST_F(Analysis, NoTaskFilesAtAllAskTheRestartQuestion)
{
    act("kovadatc", 1, {}, {"kovatemp.tmp"});
    ASSERT_EQ(run_main("key ENTER\nanswer NO\n"), 0);
    EXPECT_TRUE(has(kRestart)) << trace;
    // The failure stops the hand-over before the caption writer's turn.
    EXPECT_FALSE(has("kovadore")) << trace;
}

TEST_F(Analysis, BadValuesAskTheRestartQuestionAndKeepBothFiles)
{
    // The last value is 30 * 0.5 = 15, so cutting the text at its final "15" leaves 29 values
    // where the header promises 3 x 10 = 30.
    std::string full = task_values(values_3x10());
    struct Case {
        const char* what;
        std::string values;
    } cases[] = {
        {"short", full.substr(0, full.rfind("15\r\n"))},
        {"text value", task_values({1, 2, 3}) + "abc\r\n" + full.substr(task_values({1, 2, 3, 4}).size())},
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string header = task_header(kNames, 10, "/d/set1");
        hand_over(++start, header, c.values);
        ASSERT_EQ(run_main("key ENTER\nanswer NO\n"), 0);
        EXPECT_TRUE(has(kRestart)) << trace;
        // Unlike the case of a missing values file, where the header is deleted, both files must
        // survive here byte for byte.
        EXPECT_EQ(work("kovatemp.tmp"), header);
        EXPECT_EQ(work("kovatemp.dat"), c.values);
        EXPECT_FALSE(has("kovadore")) << trace;
    }
}

TEST_F(Analysis, CountsOutsideTheDataSetLimitsAskTheRestartQuestion)
{
    int start = 0;
    // 0 and -3 lie below the smallest usable count, and 1000 is one above the 999 variables of the
    // largest data set.
    for (const char* count : {" 0 ", " 1000 ", " -3 "}) {
        SCOPED_TRACE(count);
        // The header is put together by hand so that its count can disagree with the single name.
        // Its lines are the count, the names, the number of samples and the path.
        hand_over(++start, sjis_line(count) + sjis_line("x") + sjis_line(" 10 ") + sjis_line("/d/set1"),
                  task_values(values_3x10()));
        ASSERT_EQ(run_main("key ENTER\nanswer NO\n"), 0);
        EXPECT_TRUE(has(kRestart)) << trace;
    }
}

TEST_F(Analysis, TheRealCaptionWriterNamesTheDataFile)
{
    program("kovadore");
    put("kova.kvb", " 4 \r\n");
    hand_over(1, task_header(kNames, 10, "/d/my data, 2"), task_values(values_3x10()));
    ASSERT_EQ(run_main(kAllOnce), 0);
    // Only the part after the last slash goes into the caption, with its blank and comma kept:
    // "/d/my data, 2" becomes "my data, 2".
    EXPECT_TRUE(has("form MAINFORM \"KOVA - COMPARISON BETWEEN TWO GROUPS: my data, 2\"")) << trace;
    EXPECT_EQ(work("kovatemp.tmp").rfind("KOVA V9.6", 0), 0u);
}

TEST_F(Analysis, AProgramOfTheHandOverThatCannotStart)
{
    struct Case {
        const char* missing;
        const char* script;
        bool system_error;  // else the restart question alone
    } cases[] = {
        {"kovadatc", "key ENTER\nanswer OK\nanswer NO\n", true},
        {"kovadore", "key ENTER\nanswer OK\nanswer NO\n", true},
        {"kovaspec", "key ENTER\nkey y\nanswer NO\n", false},
    };
    // The kovaspec case has to stay last: its set1.doc is not removed, and with it the other cases
    // would meet a data check question that their scripts do not answer.
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // The data list is offered only when the header file differs.
        if (std::string(c.missing) == "kovaspec") put("set1.doc", doc_header(kNames, 12));
        hand_over(++start, task_header(kNames, 10, "set1"), task_values(values_3x10()));
        uninstall(c.missing);
        ASSERT_EQ(run_main(c.script), 0) << trace;
        stand_in({c.missing});
        EXPECT_EQ(has("システムエラーのためプログラムを中断します"), c.system_error) << trace;
        EXPECT_TRUE(has(kRestart)) << trace;
    }
}
