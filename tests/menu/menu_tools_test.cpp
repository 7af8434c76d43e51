// Scripted runs of the program menu: group submenus, printer and data-control
// settings, help documents and the text file printer, result display and
// viewer choice, and the file check and deletion tools.
#include "menu_fixture.h"

using menu_test::kResultText;
using menu_test::Menu;

namespace {

// kova.prn as the menu writes it: five CR LF lines in Shift-JIS; the font
// name "ＭＳ ゴシック" is 82 6C 82 72 20 83 53 83 56 83 62 83 4E.
std::string printer_settings(const std::string& location, const std::string& flag)
{
    return location + "\r\n\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e\r\n10\r\n75\r\n" + flag + "\r\n";
}

// Double click on a main item (1 to 16).
std::string pick(int item)
{
    int x = item <= 8 ? 100 : 400;
    int y = 72 + 36 * ((item - 1) % 8) + 9;
    return "mouse double " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

}  // namespace

TEST_F(Menu, GroupSubmenusStartTheirPrograms)
{
    stand_in({"kovatest", "kovapair", "kovasimp", "kovahock", "kovarank", "kovafigu", "kovajobs", "kovarocc",
              "kovacomp", "kovasuut", "kovadisc", "kovabmdc", "kovamltc"});
    struct Case {
        int item;
        const char* choice;   // script lines inside the submenu
        const char* code;     // kova.kvb
        const char* program;  // the stand-in that ran
    } cases[] = {
        {5, "click RADIO1\n", " 4 \r\n", "kovatest"},
        {5, "click RADIO3\n", " 17 \r\n", "kovapair"},
        {5, "key LEFT\nkey ENTER\n", " 18 \r\n", "kovamltc"},       // from main menu (6) back to 5
        {5, "click RADIO2\n", " 16 \r\n", "kovachek"},              // one-way analysis, never delivered
        {6, "key RIGHT\nkey d\n", " 5 \r\n", "kovasimp"},           // from 8 round to 5
        {6, "click RADIO7\n", " 40 \r\n", "kovahock"},
        {7, "click RADIO1\n", " 6 \r\n", "kovajobs"},
        {7, "key UP\nkey UP\nkey ENTER\n", " 28 \r\n", "kovarocc"},  // 7 -> 6 -> 5
        {8, "click RADIO2\n", " 8 \r\n", "kovarank"},
        {8, "click RADIO5\n", " 39 \r\n", "kovafigu"},
        {13, "click RADIO7\n", " 33 \r\n", "kovasuut"},
        {13, "key LEFT\nkey LEFT\nkey LEFT\nkey ENTER\n", " 12 \r\n", "kovacomp"},
        {14, "click RADIO5\n", " 14 \r\n", "kovadisc"},
        {14, "click RADIO7\n", " 37 \r\n", "kovabmdc"},
    };
    for (const auto& c : cases) {
        put("kova.kvb", " 4 \r\n");
        ASSERT_EQ(run(pick(c.item) + c.choice), 0) << c.item << c.choice << stderr_text();
        EXPECT_EQ(work("kova.kvb"), c.code) << c.item << c.choice;
        EXPECT_TRUE(has(std::string("[") + c.program + "] stand-in")) << c.item << c.choice << "\n" << trace;
    }
}

TEST_F(Menu, GroupSubmenuLayoutsAndTheMainMenuButton)
{
    // The regression group uses RADIO5 to RADIO8 only; Enter on its initial
    // selection (main menu) returns to the main screen, where "e" exits.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run(pick(6) + "key ENTER\nkey e\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kova] sound kovagood.wav"));
    EXPECT_EQ(count("show MAINFORM"), 2u) << trace;
    // Regression uses RADIO5 to RADIO8, the significance tests leave RADIO7
    // hidden, and the Program popup is disabled while a submenu is shown.
    struct Refused {
        int item;
        const char* line;
        const char* message;
    } refused[] = {
        {6, "click RADIO1\n", "RADIO1 is hidden or disabled"},
        {5, "click RADIO7\n", "RADIO7 is hidden or disabled"},
        {5, "menu DO205\n", "menu item DO205 is disabled"},
    };
    for (const auto& r : refused) {
        put("kova.kvb", " 4 \r\n");
        EXPECT_EQ(run(pick(r.item) + r.line), 3) << r.line;
        EXPECT_TRUE(has(r.message)) << r.line;
    }
    // The exit is served inside a submenu.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run(pick(5) + "menu OWA\n"), 0);
    EXPECT_TRUE(has("[kova] sound kovagood.wav"));
}

TEST_F(Menu, MiniExplanationOpensAtButton8AndClosesTheNextTime)
{
    put("kova.kvb", " 4 \r\n");
    // Correlation: 5 -> 6 (main menu) -> 8 opens the explanation; a round
    // 1, 2, 3, 4, 5, 6 leaves it open; 8 again closes it; "d" on 8 returns.
    put("kova.kvb", " 4 \r\n");
    std::string round;
    for (int i = 0; i < 7; ++i) round += "key RIGHT\n";
    ASSERT_EQ(run(pick(8) + "key LEFT\nkey RIGHT\nkey RIGHT\n" + round + "key d\nkey e\n"), 0) << stderr_text();
    EXPECT_EQ(count("[kova] show FORM3"), 1u) << trace;
    EXPECT_TRUE(has("[kova] screen FORM3\n[kova] 00|１．相関分析\n")) << trace;
    EXPECT_TRUE(has("[kova] sound kovagood.wav"));
    // Clicking the button twice opens and closes it and keeps the submenu.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run(pick(5) + "click RADIO8\nclick RADIO8\nkey e\n"), 0) << stderr_text();
    EXPECT_EQ(count("[kova] show FORM3"), 1u) << trace;
}

TEST_F(Menu, CalculatorsStartBesideTheMenu)
{
    stand_in({"kovacalc"});
    env = "KOVA_CALCULATOR=" + outside("desk");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run(pick(7) + "click RADIO4\n" + pick(7) + "click RADIO6\nkey e\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kova] start kovacalc.exe \"\" mode 5\n")) << trace;
    EXPECT_TRUE(has("[kova] start calc.exe \"\" mode 5\n")) << trace;
    EXPECT_TRUE(has("[kova] sound kovagood.wav"));

    // A calculator that cannot be started is reported; the menu goes on.
    env = "KOVA_CALCULATOR=/nonexistent/calculator";
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run(pick(7) + "click RADIO6\nanswer OK\nkey e\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"calc.exe を起動できません\" OK stop -> OK")) << trace;
    EXPECT_TRUE(has("[kova] sound kovagood.wav"));
}

TEST_F(Menu, DataControlWritesOrDropsKovaPrn)
{
    const std::string defaults_on = printer_settings("LPT1", "1");
    struct Case {
        const char* before;  // nullptr: no kova.prn
        const char* item;
        std::string after;   // "" : no kova.prn
    } cases[] = {
        {nullptr, "DC1", defaults_on},
        {nullptr, "DC2", ""},
        {"LPT1\r\nＭＳ ゴシック\r\n10\r\n75\r\n1\r\n", "DC2", ""},
        {"PRN2\r\nＭＳ ゴシック\r\n10\r\n75\r\n1\r\n", "DC2", printer_settings("PRN2", "")},
        {"PRN2\r\nＭＳ ゴシック\r\n10\r\n75\r\n\r\n", "DC1", printer_settings("PRN2", "1")},
    };
    for (const auto& c : cases) {
        fs::remove(home / "kova.prn");
        if (c.before) {
            // Written as Shift-JIS, the way the menu writes it.
            std::string sjis = c.before;
            size_t font = sjis.find("ＭＳ ゴシック");
            sjis.replace(font, std::string("ＭＳ ゴシック").size(), "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e");
            put("kova.prn", sjis);
        }
        put("kova.kvb", " 4 \r\n");
        ASSERT_EQ(run(std::string("menu ") + c.item + "\nclose\n"), 0) << c.item << stderr_text();
        EXPECT_EQ(exists("kova.prn"), !c.after.empty()) << c.item;
        if (!c.after.empty()) {
            EXPECT_EQ(work("kova.prn"), c.after) << c.item;
        }
    }
    // A kova.prn that cannot be written is reported as such.
    fs::remove(home / "kova.prn");
    fs::create_directory(home / "kova.prn");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu DC1\nanswer OK\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"ハードディスクに書き込みができません\" OK stop -> OK")) << trace;
}

TEST_F(Menu, PrinterLocation)
{
    // The print dialog comes once a run; No leaves kova.prn alone.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CO4\nprint OK\nanswer NO\nmenu CO4\nanswer NO\nclose\n"), 0) << stderr_text();
    EXPECT_EQ(count("print-dialog"), 1u);
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"プリンターの設定場所（現在｢LPT1｣）を変更しますか ?\" YES/NO question -> NO"))
        << trace;
    EXPECT_FALSE(exists("kova.prn"));

    // A new location: font, size and lines back to their defaults, the flag kept.
    put("kova.prn", "LPT2\r\nArial\r\n12\r\n60\r\n1\r\n");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CO4\nprint CANCEL\nanswer YES\ninput office-laser\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(has("inputbox \"KOVA V9.6\" \"ﾌﾟﾘﾝﾀｰの設定場所名を指定して下さい\" \"LPT2\" -> \"office-laser\"")) << trace;
    EXPECT_EQ(work("kova.prn"), printer_settings("office-laser", "1"));

    // An empty answer is stored as an empty line; a cancelled one changes nothing.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CO4\nprint OK\nanswer YES\ninput\nmenu CO4\nanswer YES\ninput-cancel\nclose\n"), 0)
        << stderr_text();
    EXPECT_EQ(work("kova.prn"), printer_settings("", "1"));

    // A kova.prn that cannot be written is reported as a failure, never as
    // a file that was created.
    fs::remove(home / "kova.prn");
    fs::create_directory(home / "kova.prn");
    put("kova.prn/keep", "x");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CO4\nprint OK\nanswer YES\ninput LPT2\nanswer OK\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"ハードディスクに書き込みができません\" OK stop -> OK")) << trace;
    EXPECT_FALSE(has("プリンタ設定用ファイルは作成済です"));
}

TEST_F(Menu, HelpDocumentsAndTheTextFilePrinter)
{
    env = "KOVA_PDF_VIEWER=" + outside("pdfviewer");
    stand_in({"kovaword"});
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu HEL02\nkey h\nmenu TFP\nmenu TFP\n"), 3) << stderr_text();
    std::string kovahyou = (inst / "kovahyou.pdf").string(), kovahelp = (inst / "kovahelp.pdf").string();
    EXPECT_TRUE(has("[kova] start AcroRd32.exe \"" + kovahyou + "\" mode 0\n")) << trace;
    EXPECT_TRUE(has("[kova] start AcroRd32.exe \"" + kovahelp + "\" mode 0\n")) << trace;
    EXPECT_TRUE(has("[kova] start kovaword.exe \"\" mode 1\n")) << trace;
    // The text file printer starts once a run.
    EXPECT_TRUE(has("menu item TFP is disabled"));

    // No PDF viewer: a message, and the menu goes on; no text file printer:
    // nothing happens.
    uninstall("kovaword");
    env = "KOVA_PDF_VIEWER=/nonexistent/viewer";
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu HEL03\nanswer OK\nmenu TFP\nmenu TFP\nkey e\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kova] start Acrobat.exe")) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"kovachis.pdf を起動できません\" OK stop -> OK")) << trace;
    EXPECT_FALSE(has("start kovaword"));
}

TEST_F(Menu, ShowingTheResultsNeverDeletesThem)
{
    env = "KOVA_TEXT_VIEWER=" + outside("textviewer");
    put("kova.kvb", " 4 \r\n");
    put("kovatemp.tmp", kResultText);
    // The first request shows nothing; every later one starts the viewer.
    ASSERT_EQ(run("key p\nkey p\nmenu WR1\nkey p\nkey p\nkey p\nclose\n"), 0) << stderr_text();
    EXPECT_EQ(count("[kova] start Write.exe \"kovatemp.tmp\" mode 1\n"), 5u) << trace;

    // Without a result text nothing is shown; the key works all the same.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("key p\nkey p\nkey e\n"), 0) << stderr_text();
    EXPECT_FALSE(has("start Write.exe"));

    // A viewer that cannot be started is reported; the menu goes on.
    env = "KOVA_TEXT_VIEWER=/nonexistent/viewer";
    put("kova.kvb", " 4 \r\n");
    put("kovatemp.tmp", kResultText);
    ASSERT_EQ(run("key p\nkey p\nanswer OK\nkey e\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"Write.exe を起動できません\" OK stop -> OK")) << trace;
}

TEST_F(Menu, ViewerChoice)
{
    env = "KOVA_TEXT_VIEWER=" + outside("textviewer");
    // Asked, and No: the text viewer, and a show request (the first shows nothing).
    put("kova.kvb", " 4 \r\n");
    put("kovatemp.tmp", kResultText);
    ASSERT_EQ(run("menu WR3\nanswer NO\nkey p\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"解析結果の表示を「KOVA Printer」にしますか ?\" YES/NO question -> NO"));
    EXPECT_EQ(count("[kova] start Write.exe \"kovatemp.tmp\" mode 1\n"), 1u) << trace;
    EXPECT_FALSE(exists("kovasoft.prn"));

    // Yes without the package's viewer: it is not installed.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu WR3\nanswer YES\nanswer OK\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"「KOVA Printer」はインストールされていません\" OK stop -> OK")) << trace;
    EXPECT_FALSE(exists("kovasoft.prn"));

    // Yes with it: started with the result text, and remembered.
    stand_in({"kovaprin"});
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu WR3\nanswer YES\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kova] start kovaprin.exe \"kovatemp.tmp\" mode 1\n")) << trace;
    EXPECT_EQ(work("kovasoft.prn"), "kovaprin.exe\r\n");

    // Remembered: the next run shows the results with it, and WR3 starts it
    // at once without asking; WR2 goes back to the text viewer.
    put("kova.kvb", " 4 \r\n");
    put("kovatemp.tmp", kResultText);
    ASSERT_EQ(run("key p\nkey p\nmenu WR3\nmenu WR2\nclose\n"), 0) << stderr_text();
    EXPECT_EQ(count("[kova] start kovaprin.exe \"kovatemp.tmp\" mode 1\n"), 2u) << trace;
    EXPECT_FALSE(has("msgbox"));
    EXPECT_FALSE(exists("kovasoft.prn"));

    // Anything but the package's viewer in kovasoft.prn counts as no choice.
    put("kovasoft.prn", "rm.exe\r\n");
    put("kova.kvb", " 4 \r\n");
    put("kovatemp.tmp", kResultText);
    ASSERT_EQ(run("key p\nkey p\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(has("[kova] start Write.exe \"kovatemp.tmp\" mode 1\n")) << trace;
}

TEST_F(Menu, DataFileCheckRemembersTheFolder)
{
    stand_in({"kovaspec"});
    fs::create_directories(root / "data");
    std::string set = (root / "data" / "set1.doc").string();
    put("kovafile.kvb", "/previous/\r\n");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CO1\nfile " + set + "\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(has("open-dialog \"データ確認するファイルの指定\" \"ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)\" \"/previous/*.csv\"")) << trace;
    EXPECT_TRUE(has("[kova] start-wait kovaspec.exe \"" + set + "\" mode 1\n[kovaspec] stand-in \"" + set + "\"\n"))
        << trace;
    EXPECT_EQ(work("kovafile.kvb"), (root / "data").string() + "/\r\n");

    // A cancelled dialog starts nothing; the folder file was taken all the same.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CO1\nfile-cancel\nclose\n"), 0) << stderr_text();
    EXPECT_FALSE(has("kovaspec"));
    EXPECT_FALSE(exists("kovafile.kvb"));
}

TEST_F(Menu, DeletionTools)
{
    fs::path data = root / "data";
    fs::create_directories(data / "wavs");
    auto file = [&](const fs::path& p) { std::ofstream(p) << "1\r\n"; };
    put("kovafile.kvb", (data.string() + "/\r\n"));
    struct Case {
        const char* item;
        std::vector<std::string> present;  // files under data/ before
        const char* chosen;
        std::vector<std::string> gone;     // files under data/ after
        const char* failure;               // the failure message, or nullptr
    } cases[] = {
        {"CO31", {"set1.doc", "set1.txt", "set2.doc"}, "set1.doc", {"set1.doc", "set1.txt"}, nullptr},
        {"CO31", {"SET3.DOC", "SET3.txt"}, "SET3.DOC", {"SET3.DOC", "SET3.txt"}, nullptr},
        {"CO31", {"set4.doc"}, "set4.doc", {"set4.doc"}, "TXT file の消去に失敗しました"},
        {"CO31", {"notes.pdf", "notes.txt"}, "notes.pdf", {}, "DOC file および TXT file の消去に失敗しました"},
        {"CO32", {"t.csv", "t.doc"}, "t.csv", {"t.csv"}, nullptr},
        {"CO32", {}, "none.csv", {}, "/data/none.csv の消去に失敗しました"},
        {"CO33", {"old.pdf"}, "old.pdf", {"old.pdf"}, nullptr},
        {"CO33", {"wavs/a.txt"}, "wavs/a.txt", {}, "/data/wavs/a.txt の消去に失敗しました"},
        {"CO33", {"pic.kvb"}, "pic.kvb", {}, "/data/pic.kvb の消去に失敗しました"},
    };
    for (const auto& c : cases) {
        for (const auto& f : c.present) file(data / f);
        put("kova.kvb", " 4 \r\n");
        std::string script = std::string("menu ") + c.item + "\nfile " + (data / c.chosen).string() + "\n" +
                             (c.failure ? "answer OK\n" : "") + "close\n";
        ASSERT_EQ(run(script), 0) << c.item << c.chosen << stderr_text();
        for (const auto& f : c.present) {
            bool gone = std::find(c.gone.begin(), c.gone.end(), f) != c.gone.end();
            EXPECT_EQ(fs::exists(data / f), !gone) << c.item << " " << f;
        }
        EXPECT_EQ(has("[kova] sound kovaglas.wav"), c.failure == nullptr) << c.item << c.chosen << trace;
        if (c.failure) {
            EXPECT_TRUE(has(std::string(c.failure) + "\" OK stop -> OK")) << c.item << c.chosen << trace;
        }
        // The deletion tools only read the remembered folder.
        EXPECT_EQ(work("kovafile.kvb"), data.string() + "/\r\n");
        EXPECT_TRUE(has("\"" + data.string() + "/*.")) << trace;
    }
    // The package's own programs are never deleted.
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CO33\nfile " + (inst / "kova").string() + "\nanswer OK\nclose\n"), 0) << stderr_text();
    EXPECT_TRUE(fs::exists(inst / "kova"));
}

TEST_F(Menu, DataSetCopy)
{
    fs::path data = root / "data";
    fs::create_directories(data);
    std::ofstream(data / "set.doc", std::ios::binary) << " 2 \r\nheight\r\nweight\r\n 3 \r\n";
    std::ofstream(data / "set.txt", std::ios::binary) << "1.5\r\n2\r\n3\r\n60\r\n-999\r\n70.25\r\n";
    const std::string header = " 2 \r\nheight\r\nweight\r\n 3 \r\n";
    // The values in the one form of the values file (kovasexi's foup).
    const std::string values = "1.5\r\n2\r\n3\r\n60\r\n-999\r\n70.25\r\n";
    auto copy = [&](const std::string& from, const std::string& to, const std::string& more = "") {
        put("kova.kvb", " 4 \r\n");
        return run("menu CO2\nfile " + (data / from).string() + "\nfile " + (data / to).string() + "\n" + more +
                   "close\n");
    };
    // The destination's name gets ".doc"; the values go beside it.
    ASSERT_EQ(copy("set.doc", "copy"), 0) << stderr_text();
    EXPECT_EQ(read(data / "copy.doc"), header);
    EXPECT_EQ(read(data / "copy.txt"), values);
    EXPECT_FALSE(has("msgbox")) << trace;
    EXPECT_EQ(work("kovafile.kvb"), data.string() + "/\r\n");
    // Onto itself: both files rewritten from the values read.
    ASSERT_EQ(copy("set.doc", "set.doc"), 0) << stderr_text();
    EXPECT_EQ(read(data / "set.doc"), header);
    EXPECT_EQ(read(data / "set.txt"), values);
    // A values file that cannot be written is reported, and no half copy stays.
    fs::create_directory(data / "bad.txt");
    ASSERT_EQ(copy("set.doc", "bad.doc", "answer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"コピーに失敗しました\" OK information -> OK")) << trace;
    EXPECT_FALSE(fs::exists(data / "bad.doc"));
    // A values file that ends early is not copied; neither is a cancelled copy.
    std::ofstream(data / "short.doc", std::ios::binary) << " 2 \r\na\r\nb\r\n 3 \r\n";
    std::ofstream(data / "short.txt", std::ios::binary) << "1\r\n2\r\n3\r\n4\r\n5\r\n";
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("menu CO2\nfile " + (data / "short.doc").string() + "\nanswer OK\nmenu CO2\nfile-cancel\nanswer OK\nclose\n"),
              0)
        << stderr_text();
    EXPECT_EQ(count("コピーに失敗しました"), 2u) << trace;
}

TEST_F(Menu, DataSetCopyKeepsNamesWholeAndRefusesImpossibleCounts)
{
    fs::path data = root / "data" / "v1.0";
    fs::create_directories(data);
    auto copy = [&](const std::string& from, const std::string& to, const std::string& more = "") {
        put("kova.kvb", " 4 \r\n");
        return run("menu CO2\nfile " + (data / from).string() + "\nfile " + (data / to).string() + "\n" + more +
                   "close\n");
    };
    // Names holding a comma, a colon or edge blanks: quoted where the reader
    // needs it, and a copy of the copy is the same.
    const std::string header = " 4 \r\n\"a,b\"\r\ntime:h\r\n\" x \"\r\nplain\r\n 1 \r\n";
    std::ofstream(data / "names.doc", std::ios::binary) << " 4 \r\n\"a,b\"\r\ntime:h\r\n\" x \"\r\nplain\r\n 1 \r\n";
    std::ofstream(data / "names.txt", std::ios::binary) << "1\r\n2\r\n3\r\n4\r\n";
    ASSERT_EQ(copy("names.doc", "c1"), 0) << stderr_text();
    ASSERT_EQ(copy("c1.doc", "c2"), 0) << stderr_text();
    EXPECT_EQ(read(data / "c2.doc"), header);
    EXPECT_EQ(read(data / "c2.txt"), "1\r\n2\r\n3\r\n4\r\n");
    // The extension is the file name's: in the folder v1.0, "mydoc" is
    // mydoc.doc and a destination "out" becomes out.doc.
    std::ofstream(data / "mydoc.doc", std::ios::binary) << " 1 \r\nx\r\n 1 \r\n";
    std::ofstream(data / "mydoc.txt", std::ios::binary) << "7\r\n";
    ASSERT_EQ(copy("mydoc", "out"), 0) << stderr_text();
    EXPECT_EQ(read(data / "out.doc"), " 1 \r\nx\r\n 1 \r\n");
    EXPECT_EQ(read(data / "out.txt"), "7\r\n");
    EXPECT_FALSE(has("msgbox")) << trace;
    // A name that a Shift-JIS header cannot hold (a UTF-8 header, as the
    // editor's working copy writes it): the refusal names the character,
    // and nothing is written.
    std::ofstream(data / "mu.doc", std::ios::binary) << "\xEF\xBB\xBF 1 \r\nµg/dL\r\n 1 \r\n";
    std::ofstream(data / "mu.txt", std::ios::binary) << "7\r\n";
    ASSERT_EQ(copy("mu.doc", "mu2", "answer OK\n"), 0) << stderr_text();
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"変数名の文字「µ」はKOVA(*.doc)ファイルに保存できません。変数名を変えて下さい\" OK "
                    "stop -> OK"))
        << trace;
    EXPECT_FALSE(has("コピーに失敗しました")) << trace;
    EXPECT_FALSE(fs::exists(data / "mu2.doc"));
    EXPECT_FALSE(fs::exists(data / "mu2.txt"));
    // A header claiming more than the package's limits, or counts that its
    // values file cannot hold, is refused before anything is allocated.
    for (const char* head : {" 30000 \r\na\r\n 30000 \r\n", " 2 \r\na\r\nb\r\n 32001 \r\n",
                             " 999 \r\n" "a\r\n"}) {
        std::string text = head;
        if (text.rfind(" 999 ", 0) == 0) {
            for (int i = 1; i < 999; ++i) text += "v\r\n";
            text += " 32000 \r\n";
        }
        std::ofstream(data / "big.doc", std::ios::binary) << text;
        std::ofstream(data / "big.txt", std::ios::binary) << "1\r\n2\r\n";
        put("kova.kvb", " 4 \r\n");
        ASSERT_EQ(run("menu CO2\nfile " + (data / "big.doc").string() + "\nanswer OK\nclose\n"), 0) << stderr_text();
        EXPECT_TRUE(has("\"コピーに失敗しました\" OK information -> OK")) << head << trace;
    }
}

TEST_F(Menu, CsvCopy)
{
    fs::path data = root / "data";
    fs::create_directories(data);
    struct Case {
        const char* source;
        std::string copy;
    } cases[] = {
        // A names row of numbers is the first sample.
        {"1,2,3\r\n4,5,6\r\n7,8,9\r\n", "var 1,var 2,var 3\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n"},
        // Empty fields are missing values; names beyond the row are "var" names.
        {"a,b\r\n1,,3\r\n4,5,\r\n", "a,b,var 3\r\n1,-999,3\r\n4,5,-999\r\n"},
        {"x,y\r\n.5,/0\r\n-2, \r\n3,4\r\n", "x,y\r\n.5,-999\r\n-2,-999\r\n3,4\r\n"},
        // Trailing samples of -999 only and trailing columns past the names
        // row of 0 and -999 only are dropped; a last subject of zeros and a
        // named column of zeros are data.
        {"a,b,c\r\n1,2,0\r\n3,4,-999\r\n0,-999,0\r\n", "a,b,c\r\n1,2,0\r\n3,4,-999\r\n0,-999,0\r\n"},
        {"a,b\r\n1,2,0\r\n3,4,-999\r\n-999,,\r\n", "a,b\r\n1,2\r\n3,4\r\n"},
        // A field of no number is missing, also in the middle of a row.
        {"a,b,c\r\nNA,  ,3\r\n", "a,b,c\r\n-999,-999,3\r\n"},
        // A first name beginning with ID is written with a full-width ＩＤ;
        // other names are cut to 34 bytes. The source of ASCII alone (as R
        // writes one) is written as UTF-8 once it needs more than ASCII
        // (ＩＤ: EF BC A9 EF BC A4).
        {"IDnumber,abcdefghijklmnopqrstuvwxyz0123456789\r\n1,2\r\n",
         "\xEF\xBC\xA9\xEF\xBC\xA4number,abcdefghijklmnopqrstuvwxyz01234567\r\n1,2\r\n"},
    };
    for (const auto& c : cases) {
        std::ofstream(data / "in.csv", std::ios::binary) << c.source;
        fs::remove(data / "out.csv");
        put("kova.kvb", " 4 \r\n");
        ASSERT_EQ(run("menu CO2\nfile " + (data / "in.csv").string() + "\nfile " + (data / "out.csv").string() +
                      "\nclose\n"),
                  0)
            << c.source << stderr_text();
        EXPECT_EQ(read(data / "out.csv"), c.copy) << c.source;
        EXPECT_FALSE(has("msgbox")) << c.source << trace;
    }
    // Refused: onto itself, an empty first data row, and a name in capitals
    // (not taken as CSV: its header DATA.doc is missing).
    std::ofstream(data / "in.csv", std::ios::binary) << "a,b\r\n1,2\r\n";
    std::ofstream(data / "empty.csv", std::ios::binary) << "a,b\r\n\r\n1,2\r\n";
    std::ofstream(data / "DATA.CSV", std::ios::binary) << "a,b\r\n1,2\r\n";
    for (const std::string& script :
         {"file " + (data / "in.csv").string() + "\nfile " + (data / "in.csv").string() + "\n",
          "file " + (data / "empty.csv").string() + "\n", "file " + (data / "DATA.CSV").string() + "\n"}) {
        put("kova.kvb", " 4 \r\n");
        ASSERT_EQ(run("menu CO2\n" + script + "answer OK\nclose\n"), 0) << script << stderr_text();
        EXPECT_TRUE(has("\"コピーに失敗しました\" OK information -> OK")) << script << trace;
    }
    EXPECT_EQ(read(data / "in.csv"), "a,b\r\n1,2\r\n");
}

TEST_F(Menu, LeftoverWorkingCopyIsSavedBeforeItIsDeleted)
{
    fs::create_directories(root / "data");
    std::string dest = (root / "data" / "saved.doc").string();
    auto leftover = [&] {
        put("kvtempo.doc", " 1 \r\nx\r\n 2 \r\n");
        put("kvtempo.txt", "5\r\n6\r\n");
        put("kova.kvb", " 4 \r\n");
    };
    const std::string question =
        "msgbox \"KOVA V9.6\" \"データ編集中の一時ファイルがあります。データファイルとして保存しますか ?\" YES/NO question";
    // A cancelled save keeps the working copy; the question comes once a run.
    leftover();
    ASSERT_EQ(run("answer YES\nfile-cancel\nkey e\n"), 0) << stderr_text();
    EXPECT_EQ(count(question), 1u) << trace;
    EXPECT_TRUE(has("save-dialog \"コピーする場所の指定\" \"ﾃｷｽﾄ(*.doc)\" \"*.doc\"")) << trace;
    EXPECT_TRUE(exists("kvtempo.doc"));
    EXPECT_TRUE(exists("kvtempo.txt"));
    // Saved: the data set is written, then the working copy deleted.
    leftover();
    ASSERT_EQ(run("answer YES\nfile " + dest + "\nkey e\n"), 0) << stderr_text();
    EXPECT_EQ(read(dest), " 1 \r\nx\r\n 2 \r\n");
    EXPECT_EQ(read(root / "data" / "saved.txt"), "5\r\n6\r\n");
    EXPECT_FALSE(exists("kvtempo.doc"));
    EXPECT_FALSE(exists("kvtempo.txt"));
    // No: the working copy is dropped. Only one of the two files: no question.
    leftover();
    ASSERT_EQ(run("answer NO\nkey e\n"), 0) << stderr_text();
    EXPECT_FALSE(exists("kvtempo.doc"));
    put("kvtempo.txt", "5\r\n6\r\n");
    put("kova.kvb", " 4 \r\n");
    ASSERT_EQ(run("key e\n"), 0) << stderr_text();
    EXPECT_FALSE(has("msgbox"));
    EXPECT_TRUE(exists("kvtempo.txt"));
}
