// A first start of the package end to end: the program menu, the splash
// and the console, real programs all three.
#include "companions_fixture.h"

using companions_test::Companions;

namespace {

class FirstStart : public Companions {
protected:
    FirstStart() { install_package({"kova", "kovastat", "kovachek"}); }
};

}  // namespace

TEST_F(FirstStart, AMissingProgramShowsTheConsoleThenTheMenu)
{
    uninstall("kovaedit");
    ASSERT_EQ(run("kova", "kovachek: key x\nkova: close\n"), 0) << stderr_text();
    EXPECT_TRUE(before("[kova] start-wait kovastat.exe \"\" mode 5", "[kovastat] chain kovachek.exe \"kovastat\""))
        << trace;
    EXPECT_NE(last_screen("kovachek").find("c:\\KOVA> Some of KOVA programs are not installed.\n         kovaedit\n"),
              std::string::npos)
        << trace;
    // After the key the waiting menu goes on: one menu, one welcome.
    EXPECT_TRUE(before("[kovachek] < key x", "[kova] sound kovawelc.wav")) << trace;
    EXPECT_TRUE(before("[kova] sound kovawelc.wav", "[kova] show MAINFORM")) << trace;
    EXPECT_EQ(count("[kova] start \""), 1u) << trace;
    EXPECT_EQ(count("[kova] sound kovawelc.wav"), 1u) << trace;
    EXPECT_FALSE(has("chain kova.exe")) << trace;
}

TEST_F(FirstStart, ACompleteInstallationGoesFromTheSplashToTheMenu)
{
    ASSERT_EQ(run("kova", "kova: close\n"), 0) << stderr_text();
    EXPECT_TRUE(before("[kovastat] show MAINFORM", "[kova] sound kovawelc.wav")) << trace;
    EXPECT_FALSE(has("chain kovachek.exe")) << trace;
    EXPECT_EQ(count("[kova] start \""), 1u) << trace;
    EXPECT_TRUE(has("[kova] show MAINFORM")) << trace;
}
