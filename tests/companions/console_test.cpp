// The installation check console kovachek: its list, its summary, the
// text file printer's folder file and the way back to the menu.
#include "companions_fixture.h"

using companions_test::Companions;

namespace {

class Console : public Companions {
protected:
    Console()
    {
        install_package({"kovachek"});
        stand_in({"kova"});
    }
};

constexpr size_t kStatusColumn = 46;  // 9 blanks and a name padded to 37

}  // namespace

TEST_F(Console, ListsWhatIsMissingAndReturnsToTheMenu)
{
    for (const char* gone : {"kovaedit", "kovajmap.kmp", "kovaword"}) uninstall(gone);
    env += " KOVA_PDF_VIEWER='" + (root / "no-such-viewer").string() + "'";
    ASSERT_EQ(run("kovachek", "key x\n"), 0) << stderr_text();

    std::string screen = last_screen("kovachek");
    // Every status on the screen stands in one column after its padded name.
    int statuses = 0;
    std::istringstream rows(screen);
    for (std::string text; std::getline(rows, text);) {
        size_t at = text.find("present");
        if (at == std::string::npos) at = text.find("not be installed in the holder");
        if (at == std::string::npos) continue;
        ++statuses;
        EXPECT_EQ(at, kStatusColumn) << text;
    }
    EXPECT_GE(statuses, 5) << screen;
    for (const char* line : {"         kovaword                             not be installed in the holder\n",
                             "         kovaprin.kvb                         present\n",
                             "         PDF viewer                           not be installed in the holder\n",
                             "         text viewer                          present\n",
                             "         image viewer                         present\n"})
        EXPECT_NE(screen.find(line), std::string::npos) << line << screen;

    // The summary names exactly what was removed, the files first.
    EXPECT_NE(screen.find("\nc:\\KOVA> Some of KOVA programs are not installed.\n"
                          "         kovaedit\n"
                          "         kovajmap.kmp\n"
                          "         kovaword\n"
                          "c:\\KOVA> Desktop programs are not installed.\n"
                          "         PDF viewer\n"
                          "c:\\KOVA> The check of KOVA programs has just been finished.\n"
                          "         The upper programs are not installed.\n"
                          "         Some trouble may occur in performing the analysis....\n"
                          "c:\\KOVA> Hit any key .....\n"),
              std::string::npos)
        << screen;

    // The text file printer's folder: the user's home folder.
    EXPECT_EQ(work("kovaprin.kvb"), root.string() + "/\r\n");
    // The key, then back to the menu.
    EXPECT_TRUE(before("[kovachek] < key x", "[kovachek] chain kova.exe \"\" mode 1\n[kova] stand-in \"\"\n")) << trace;
}

TEST_F(Console, CompleteInstallationFromTheSplashEndsWithoutAChain)
{
    put("kovaprin.kvb", "/data/\r\n");
    ASSERT_EQ(run("kovachek", "key x\n", "2026-02-03 09:05:07", "kovastat"), 0) << stderr_text();
    std::string screen = last_screen("kovachek");
    EXPECT_NE(screen.find("\nc:\\KOVA> The check of KOVA programs has just been finished.\n"
                          "         All the KOVA programs have been installed.\n"
                          "c:\\KOVA> Hit any key .....\n"),
              std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("not be installed"), std::string::npos) << screen;
    EXPECT_TRUE(has("[kovachek] < key x\n"));
    EXPECT_FALSE(has("chain")) << trace;
    // An existing folder file stays as it is.
    EXPECT_EQ(work("kovaprin.kvb"), "/data/\r\n");
}

TEST_F(Console, WithoutTheMenuItEndsAfterTheKey)
{
    uninstall("kova");
    // A folder file that cannot be created stays missing.
    fs::create_directory(home / "kovaprin.kvb");
    ASSERT_EQ(run("kovachek", "key x\n"), 0) << stderr_text();
    EXPECT_NE(last_screen("kovachek").find("\nc:\\KOVA> Some of KOVA programs are not installed.\n"
                                           "         kova\n"
                                           "         kovaprin.kvb\n"
                                           "c:\\KOVA> The check of KOVA programs has just been finished.\n"),
              std::string::npos)
        << trace;
    EXPECT_TRUE(fs::is_directory(home / "kovaprin.kvb"));
    EXPECT_TRUE(has("[kovachek] < key x\n"));
    EXPECT_FALSE(has("chain")) << trace;
}
