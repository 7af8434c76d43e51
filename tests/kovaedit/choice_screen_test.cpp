// The choice screen: its lines and highlight, keys, buttons and the mouse,
// the choices that chain to other programs, the close box and the restart
// question.
#include "kovaedit_fixture.h"

#include <map>
#include <sstream>

using kovaedit_test::Utility;

namespace {

// The text rows whose last colour runs show the highlight (the colour of
// text colour 2 over the line's 38 columns from column 18).
std::vector<int> highlighted_rows(const std::string& trace)
{
    // Keyed by row, so a later colour line for a row replaces the earlier one and only its last
    // state counts; the map's order also gives the result in ascending rows.
    std::map<int, std::string> colours;
    std::istringstream in(trace);
    std::string line;
    // Stays -1 until a numbered text row is seen, so a colour line that comes before any row is
    // dropped.
    int row = -1;
    while (std::getline(in, line)) {
        const std::string prefix = "[kovaedit] ";
        if (line.rfind(prefix, 0) != 0) continue;
        line = line.substr(prefix.size());
        // The size test keeps line[2] within the string; "13|  ..." gives row 13, and the colour
        // line that follows is stored under it.
        if (line.size() > 3 && std::isdigit(static_cast<unsigned char>(line[0])) && line[2] == '|')
            row = std::stoi(line.substr(0, 2));
        else if (line.rfind("  |colours ", 0) == 0 && row >= 0)
            colours[row] = line;
    }
    std::vector<int> rows;
    for (const auto& [r, c] : colours)
        if (c.find("18-55:ff0000") != std::string::npos) rows.push_back(r);
    return rows;
}

// Zero or a negative n gives an empty string.
std::string repeat(const std::string& s, int n)
{
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

}  // namespace

TEST_F(Utility, TheMainMenuLineIsHighlightedFirstAndEnterReturnsToTheMenu)
{
    ASSERT_EQ(run("key ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("13|                  ０．メインメニュー\n")) << trace;
    EXPECT_TRUE(has("05|                  １．データファイルの作成\n")) << trace;
    // Comparing the whole vector also fails when a second row is still highlighted, so a highlight
    // that was not taken off the old row shows up.
    EXPECT_EQ(highlighted_rows(trace), std::vector<int>{13}) << trace;
    EXPECT_TRUE(has("[kovaedit] chain kova.exe \"\" mode 1\n")) << trace;
}

TEST_F(Utility, KeysAndButtonsCycleThroughTheLinesInScreenOrder)
{
    struct Case {
        std::string moves;
        int row;  // the highlighted text row (line + 4)
    } cases[] = {
        {"key DOWN\n", 5},
        {"key DOWN\nkey DOWN\n", 6},
        {"key UP\n", 12},
        {"key UP\nkey UP\n", 11},
        {"key DOWN\nkey UP\nkey UP\n", 12},
        // Nine steps come back to the main menu line, the tenth to line 1.
        {repeat("key DOWN\n", 10), 5},
        {repeat("key UP\n", 9), 13},
        {"click BUTTON2\n", 5},
        {"click BUTTON3\n", 12},
        {"key x\nkey DOWN\n", 5},
    };
    for (const Case& c : cases) {
        // Each case is a run of its own that starts on row 13; ending it with "close" instead of
        // ENTER leaves the highlight as the moves put it and chains nowhere.
        ASSERT_EQ(run(c.moves + "close\n"), 0) << c.moves << stderr_text();
        EXPECT_EQ(highlighted_rows(trace), std::vector<int>{c.row}) << c.moves << trace;
        EXPECT_FALSE(has("chain")) << c.moves << trace;
    }
}

TEST_F(Utility, TheMousePicksALineAndRunsItOnADoubleOrRightClick)
{
    // Line 4 lies between y = 144 and 162; y below 90, a row boundary and
    // y from 252 on hit nothing.
    ASSERT_EQ(run("mouse left 100 150\nmouse left 100 80\nmouse left 100 108\nmouse left 100 260\nclose\n"), 0)
        << stderr_text();
    EXPECT_EQ(highlighted_rows(trace), std::vector<int>{8}) << trace;
    EXPECT_FALSE(has("open-dialog")) << trace;

    for (const char* click : {"mouse double 100 150\n", "mouse right 100 150\n"}) {
        ASSERT_EQ(run(std::string(click) + "file-cancel\nanswer NO\n"), 0) << click << stderr_text();
        EXPECT_TRUE(has("open-dialog \"KOVA用ﾌｧｲﾙのｵｰﾌﾟﾝ\"")) << click << trace;
        EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << click << trace;
        EXPECT_TRUE(has("[kovaedit] chain kova.exe")) << click << trace;
    }
}

TEST_F(Utility, ChoiceEightWritesTheProgramCodeOnlyWhenTheMenuLeftOne)
{
    const std::string choice8 = "key UP\nkey ENTER\n";
    put("kova.kvb", " 1 \r\n");
    ASSERT_EQ(run(choice8), 0) << stderr_text();
    EXPECT_EQ(work("kova.kvb"), " 10 \r\n");
    EXPECT_TRUE(has("chain kovacase.EXE")) << trace;
    EXPECT_TRUE(has("[kovacase] stand-in")) << trace;

    // The first run leaves the file behind; without removing it the second run could not show that
    // a missing file stays missing.
    std::filesystem::remove(home / "kova.kvb");
    ASSERT_EQ(run(choice8), 0) << stderr_text();
    EXPECT_FALSE(exists("kova.kvb"));
    EXPECT_TRUE(has("[kovacase] stand-in")) << trace;
}

TEST_F(Utility, ChoiceSevenChainsToTheDataEditorWithoutAWorkingCopy)
{
    // Both files of the working copy are put there first, so that their absence at the end shows
    // they were removed.
    put("kvtempo.doc", " 1 \r\na\r\n 1 \r\nA\r\n");
    put("kvtempo.txt", "1\r\n");
    ASSERT_EQ(run("key UP\nkey UP\nkey ENTER\n"), 0) << stderr_text();
    EXPECT_TRUE(has("chain kovadata.EXE")) << trace;
    EXPECT_TRUE(has("[kovadata] stand-in")) << trace;
    EXPECT_FALSE(exists("kvtempo.doc"));
    EXPECT_FALSE(exists("kvtempo.txt"));
}

TEST_F(Utility, TheCloseBoxEndsAtOnceEvenWhileAQuestionWaits)
{
    // The method screen of choice 2 waits for its buttons.
    ASSERT_EQ(run(std::string(kovaedit_test::kChoice2) + "close\n"), 0) << stderr_text();
    // Shows that the method screen was reached; otherwise the two absence checks below would also
    // pass for a run that never got there.
    EXPECT_TRUE(has("control RADIO1 radio \"EXCEL FILE ⇒ KOVA FILE\" on")) << trace;
    EXPECT_FALSE(has("msgbox")) << trace;
    EXPECT_FALSE(has("chain")) << trace;
}

TEST_F(Utility, AHandOverThatCannotBeReadAsksForARestart)
{
    struct Case {
        const char* answer;
        const char* chain;
    } cases[] = {{"YES", "chain kovaedit.exe"}, {"NO", "chain kova.exe"}};
    for (const Case& c : cases) {
        // The task header ends before its sample count.
        act("kovadatc", ++transform_starts,
            {{"kovatemp.tmp", " 2 \r\na\r\nb\r\n"}, {"kovatemp.dat", "1\r\n2\r\n"}, {"kvtempo.doc", " 1 \r\n"},
             {"kvtempo.txt", "1\r\n"}});
        std::string script = std::string(kovaedit_test::kChoice2) + "key ENTER\nanswer " + c.answer + "\n";
        // YES chains to kovaedit.exe again, and that second start needs its own input to end; NO
        // goes to kova.exe and needs none.
        if (std::string(c.answer) == "YES") script += "kovaedit: close\n";
        ASSERT_EQ(run(script), 0) << c.answer << stderr_text();
        EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
        EXPECT_TRUE(has(c.chain)) << c.answer << trace;
        // The working copy must be gone whichever answer was given.
        EXPECT_FALSE(exists("kvtempo.doc"));
        EXPECT_FALSE(exists("kvtempo.txt"));
    }
}
