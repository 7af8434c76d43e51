// Scripted runs of the analysis guide: the walk through the examples in
// steps of 3, the hint, the start of the suggested program (or of the
// installation check when it is not installed), the return to the menu, the
// help document and the files it needs at start.
#include "companions_fixture.h"
#include "examples.h"
#include "installation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using kovahint::kGuideExamples;

namespace {

const char* const kClock = "2026-02-03 09:05:07";

class Guide : public ::testing::Test, public kova_test::Installation {
protected:
    Guide() : Installation(std::string("guide_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        program("kovahint");
        link({"kovavill.so", "kovawaik.kvb", "kovahelp.pdf", "kovavill.kmp"});
        stand_in({"kova", "kovachek", "kovabmdc"});
        env = "KOVA_PDF_VIEWER='" + outside("pdf-viewer") + "'";
    }

    int run(const std::string& script) { return Installation::run("kovahint", script, kClock); }

    static std::string row(int r, const std::string& text)
    {
        char num[8];
        std::snprintf(num, sizeof num, "%02d|", r);
        return "[kovahint] " + std::string(num) + text + "\n";
    }

    // The examples on the screens of the transcript, in order (an example
    // traced again, with its hint, counts once).
    std::vector<int> examples_shown() const
    {
        std::vector<int> shown;
        std::istringstream in(trace);
        std::string line;
        while (std::getline(in, line)) {
            for (int k = 1; k <= 29; ++k)
                if (line + "\n" == row(6, std::string("    ") + kGuideExamples[k - 1].design[0]) &&
                    (shown.empty() || shown.back() != k))
                    shown.push_back(k);
        }
        return shown;
    }

    // The script that steps from the first example of the fixed clock to
    // example k with the key `step`.
    std::string steps_to(int k, const std::string& step)
    {
        EXPECT_EQ(run("close\n"), 0) << stderr_text();
        std::vector<int> shown = examples_shown();
        EXPECT_EQ(shown.size(), 1u) << trace;
        std::string script;
        for (int at = shown.empty() ? k : shown[0]; at != k; at = at + 3 > 29 ? at + 3 - 29 : at + 3) script += step + "\n";
        return script;
    }
};

TEST_F(Guide, StepsOfThreeVisitEveryExampleWithItsHint)
{
    std::string script;
    for (int i = 0; i < 29; ++i) script += "key w\nkey a\n";
    ASSERT_EQ(run(script + "close\n"), 0) << stderr_text();
    std::vector<int> shown = examples_shown();
    ASSERT_EQ(shown.size(), 30u) << trace;
    // From 29 the next is 3, from 27 it is 1, from 26 it is 29.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], shown[i - 1] + 3 > 29 ? shown[i - 1] + 3 - 29 : shown[i - 1] + 3) << trace;
    EXPECT_EQ(shown[29], shown[0]);
    for (int k = 1; k <= 29; ++k) {
        const auto& e = kGuideExamples[k - 1];
        for (int i = 0; i < 5 && e.design[i]; ++i)
            EXPECT_TRUE(has(row(6 + i, std::string("    ") + e.design[i]))) << k << " " << e.design[i];
        for (int i = 0; i < 6 && e.hint[i]; ++i)
            EXPECT_TRUE(has(row(14 + i, std::string(10, ' ') + e.hint[i]))) << k << " " << e.hint[i];
    }
    // Example 27 starts one full-width blank in, the others two blanks.
    EXPECT_TRUE(has(row(6, "    　鉛製錬所で働く男子作業者1022名の血中鉛濃度と末梢神経伝導速度が測定され")));
    // The hint key puts the caption "解析実行" on BUTTON2, the next key puts
    // "ヒント" back and blanks the hint rows before the next example.
    EXPECT_EQ(count("control BUTTON2 button \"解析実行\""), 29u);
    EXPECT_EQ(count("control BUTTON2 button \"ヒント\""), 30u);
    std::string last = trace.substr(trace.rfind("< key a"));
    EXPECT_EQ(last.find("|          "), std::string::npos) << last;
    EXPECT_FALSE(has("chain"));
    EXPECT_FALSE(has("kovavill.kmp"));
}

TEST_F(Guide, SecondHintKeyWritesTheCodeAndStartsTheSuggestedProgram)
{
    std::string to27 = steps_to(27, "key a");
    put("kova.kvb", " 27 \r\n");
    ASSERT_EQ(run(to27 + "key w\nkey w\n"), 0) << stderr_text();
    EXPECT_EQ(examples_shown().back(), 27) << trace;
    // The hint on rows 14 to 19; the design again in colour 1 (blue).
    EXPECT_TRUE(has(row(14, "          このように有意な量－影響関係が見られる場合、臨界濃度の算出方")));
    EXPECT_TRUE(has(row(19, "          あるいは減少する場合には＜Hockey-stick回帰分析＞を用いる。")));
    EXPECT_TRUE(has(row(6, "    　鉛製錬所で働く男子作業者1022名の血中鉛濃度と末梢神経伝導速度が測定され") +
                    "[kovahint]   |colours 4-75:0000ff/-\n"))
        << trace;
    EXPECT_EQ(work("kova.kvb"), " 37 \r\n");
    EXPECT_TRUE(has("[kovahint] chain kovabmdc.exe \"\" mode 1\n[kovabmdc] stand-in \"\"\n")) << trace;
    EXPECT_FALSE(has("kovavill.kmp"));

    // Started without kova.kvb: the farewell picture and the program menu.
    fs::remove(home / "kova.kvb");
    ASSERT_EQ(run(to27 + "key w\nkey w\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kovahint] draw kovavill.kmp at 203 60\n")) << trace;
    EXPECT_TRUE(has("[kovahint] chain kova.exe \"\" mode 1\n[kova] stand-in \"\"\n")) << trace;
    EXPECT_FALSE(exists("kova.kvb"));
    EXPECT_FALSE(has("kovabmdc"));
}

TEST_F(Guide, AProgramThatIsNotInstalledGoesToTheInstallationCheck)
{
    // Example 9 suggests code 7, a program the package does not deliver; the
    // buttons step and run as the keys do.
    std::string to9 = steps_to(9, "click BUTTON1");
    put("kova.kvb", " 27 \r\n");
    // The installation check lists the installation and returns to the menu.
    program("kovachek");
    ASSERT_EQ(run(to9 + "click BUTTON2\nclick BUTTON2\nkovachek: key x\n"), 0) << stderr_text();
    EXPECT_EQ(examples_shown().back(), 9) << trace;
    EXPECT_EQ(work("kova.kvb"), " 7 \r\n");
    EXPECT_TRUE(has("[kovahint] chain kovachek.exe \"\" mode 1\n")) << trace;
    EXPECT_TRUE(has("[kovachek] chain kova.exe \"\" mode 1\n[kova] stand-in \"\"\n")) << trace;
    // Without the installation check the guide ends; kova.kvb keeps the code.
    uninstall("kovachek");
    put("kova.kvb", " 27 \r\n");
    ASSERT_EQ(run(to9 + "key W\nkey W\n"), 0) << stderr_text();
    EXPECT_EQ(work("kova.kvb"), " 7 \r\n");
    EXPECT_FALSE(has("chain")) << trace;
}

TEST_F(Guide, EndingsAndHelp)
{
    // The end keys and button show the farewell picture and return to the
    // menu; kova.kvb stays as the menu wrote it.
    for (const char* end : {"key e\n", "key E\n", "key ESC\n", "click BUTTON3\n"}) {
        put("kova.kvb", " 27 \r\n");
        ASSERT_EQ(run(end), 0) << end << stderr_text();
        EXPECT_TRUE(has("[kovahint] draw MAINFORM fill c0: 0,0-639,480\n[kovahint] draw kovavill.kmp at 203 60\n"))
            << end << trace;
        EXPECT_TRUE(has("[kovahint] chain kova.exe")) << end;
        EXPECT_EQ(work("kova.kvb"), " 27 \r\n");
    }
    // Closing the window ends the guide: no farewell, no menu.
    ASSERT_EQ(run("key a\nclose\n"), 0) << stderr_text();
    EXPECT_FALSE(has("kovavill.kmp"));
    EXPECT_FALSE(has("chain"));
    // HELP opens kovahelp.pdf in the PDF viewer beside the guide, which goes on.
    ASSERT_EQ(run("click BUTTON4\nkey a\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(has("start AcroRd32.exe")) << trace;
    EXPECT_TRUE(has("kovahelp.pdf")) << trace;
    EXPECT_EQ(examples_shown().size(), 2u);
    // A viewer that cannot be started is ignored.
    env = "KOVA_PDF_VIEWER='" + (root / "no-such-viewer").string() + "'";
    ASSERT_EQ(run("click BUTTON4\nkey a\nclose\n"), 0) << stderr_text();
    EXPECT_FALSE(has("msgbox")) << trace;
    EXPECT_EQ(examples_shown().size(), 2u);
}

TEST_F(Guide, AMissingRequiredFileEndsTheGuideBeforeItShows)
{
    for (const char* file : {"kova", "kovawaik.kvb", "kovahelp.pdf", "kovavill.kmp", "kovavill.so"}) {
        fs::rename(inst / file, root / file);
        ASSERT_EQ(run(""), 0) << file << stderr_text();
        EXPECT_FALSE(has("show MAINFORM")) << file << trace;
        EXPECT_FALSE(has("chain")) << file;
        fs::rename(root / file, inst / file);
    }
    // A farewell picture that is no bitmap counts as missing.
    uninstall("kovavill.kmp");
    std::ofstream(inst / "kovavill.kmp") << "not a picture";
    ASSERT_EQ(run(""), 0) << stderr_text();
    EXPECT_FALSE(has("show MAINFORM")) << trace;
}

// The whole road from the program menu: item 3 chains to the guide with
// code 27 in kova.kvb, and the guide's second hint key starts the program
// that the example on screen suggests.
class GuideFromMenu : public companions_test::Companions {
protected:
    GuideFromMenu()
    {
        install_package({"kova", "kovahint"});
        stand_in({"kovabmdc"});
    }
};

TEST_F(GuideFromMenu, TheMenuChainsToTheGuideWhichStartsTheSuggestedProgram)
{
    put("kova.kvb", " 4 \r\n");  // a return to the menu: no splash
    ASSERT_EQ(run("kova", "kova: key DOWN\nkova: key DOWN\nkova: key DOWN\nkova: key ENTER\nkovahint: key w\n"
                          "kovahint: key w\n"),
              0)
        << stderr_text();
    EXPECT_TRUE(has("[kova] chain kovahint.EXE \"\" mode 1\n")) << trace;
    int shown = 0;
    for (int k = 1; k <= 29; ++k)
        if (has(std::string("[kovahint] 06|    ") + kGuideExamples[k - 1].design[0] + "\n")) shown = k;
    ASSERT_NE(shown, 0) << trace;
    int16_t code = kGuideExamples[shown - 1].program_code;
    EXPECT_EQ(work("kova.kvb"), " " + std::to_string(code) + " \r\n");
    // The suggested program, or the installation check for one that is not
    // delivered (a stand-in here).
    size_t chain = trace.find("[kovahint] chain ");
    ASSERT_NE(chain, std::string::npos) << trace;
    EXPECT_NE(trace.find("stand-in \"\"", chain), std::string::npos) << trace;
}

}  // namespace
