// The start-up splash kovastat: the season's picture, the file check and
// the hand-over to the installation check console.
#include "companions_fixture.h"

using companions_test::Companions;

namespace {

class Splash : public Companions {
protected:
    Splash() { install_package({"kovastat"}); }
};

}  // namespace

TEST_F(Splash, SeasonalPictureAndACompleteInstallation)
{
    struct Case {
        const char* clock;
        const char* picture;
    } cases[] = {
        {"2026-01-15 09:00:00", "kovaview.kmp"}, {"2026-03-01 09:00:00", "kovaspri.kmp"},
        {"2026-04-15 09:00:00", "kovaspri.kmp"}, {"2026-07-15 09:00:00", "kovasumm.kmp"},
        {"2026-09-01 09:00:00", "kovaautu.kmp"}, {"2026-10-15 09:00:00", "kovaautu.kmp"},
        {"2026-12-01 09:00:00", "kovaview.kmp"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(run("kovastat", "", c.clock), 0) << c.clock << stderr_text();
        EXPECT_TRUE(has(std::string("[kovastat] draw ") + c.picture + " at 0 0\n[kovastat] show MAINFORM\n"))
            << c.clock << "\n" << trace;
        // Every file present: the last name shown, then the end.
        EXPECT_NE(last_screen("kovastat").find(" ファイル読込み中…kovasumm.kmp\n"), std::string::npos) << trace;
        EXPECT_FALSE(has("chain")) << trace;
        EXPECT_FALSE(has("msgbox"));
    }
    // The text picture: the word in asterisks.
    EXPECT_NE(last_screen("kovastat").find("              **     **     *****     **       **       ***\n"),
              std::string::npos)
        << trace;
}

TEST_F(Splash, AMissingFileHandsOverToTheConsole)
{
    uninstall("kovaedit");
    ASSERT_EQ(run("kovastat", ""), 0) << stderr_text();
    EXPECT_NE(last_screen("kovastat").find(" ファイル読込み中…kovaedit\n"), std::string::npos) << trace;
    // The loading line is black on the white form, not white on white.
    const size_t line = trace.rfind("ファイル読込み中…kovaedit");
    ASSERT_NE(line, std::string::npos) << trace;
    const size_t colours = trace.find("|colours", line);
    ASSERT_NE(colours, std::string::npos) << trace;
    const std::string runs = trace.substr(colours, trace.find('\n', colours) - colours);
    EXPECT_NE(runs.find(" 1-"), std::string::npos) << runs;
    EXPECT_NE(runs.find(":000000/"), std::string::npos) << runs;
    EXPECT_EQ(runs.find(":ffffff/-"), std::string::npos) << runs;
    // The menu waits for the splash: the console is told so.
    EXPECT_TRUE(has("[kovastat] chain kovachek.exe \"kovastat\" mode 1\n[kovachek] stand-in \"kovastat\"\n")) << trace;

    // The winter picture is needed in winter only, though it is not listed.
    stand_in({"kovaedit"});
    uninstall("kovaview.kmp");
    ASSERT_EQ(run("kovastat", "", "2026-01-15 09:00:00"), 0) << stderr_text();
    EXPECT_FALSE(has("[kovastat] draw")) << trace;
    EXPECT_TRUE(has("[kovastat] chain kovachek.exe \"kovastat\"")) << trace;
    ASSERT_EQ(run("kovastat", "", "2026-04-15 09:00:00"), 0) << stderr_text();
    EXPECT_FALSE(has("chain")) << trace;
}

TEST_F(Splash, WithoutTheConsoleTheSystemErrorBox)
{
    uninstall("kovaedit");
    uninstall("kovachek");
    ASSERT_EQ(run("kovastat", "answer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovastat] msgbox \"KOVA V9.6\" \"システムエラーのためプログラムを中断します\" OK stop -> OK\n")) << trace;
    EXPECT_FALSE(has("chain")) << trace;

    // Without the title library the box has no caption.
    uninstall("kovavill.so");
    ASSERT_EQ(run("kovastat", "answer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovastat] msgbox \"\" \"システムエラーのためプログラムを中断します\" OK stop -> OK\n")) << trace;
}
