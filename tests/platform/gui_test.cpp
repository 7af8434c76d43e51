// The form layer in one process: colours of the text screen, cells of wide
// characters, wrapping and scrolling, keys from the window system, drawing
// and saving, edit boxes, menus and printing.
#include "dialogs.h"
#include "forms.h"
#include "gui_internal.h"
#include "printer.h"
#include "runtime_error.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace kova;
namespace fs = std::filesystem;

namespace {

class Gui : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static fs::path home = fs::temp_directory_path() / ("kova_gui_" + std::to_string(::getpid()));
        fs::create_directories(home);
        setenv("KOVA_HOME", home.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        unsetenv("KOVA_INPUT");
        static char name[] = "platform_gui_test";
        static char* argv[] = {name, nullptr};
        static bool started = false;
        if (!started) program_start(1, argv);
        started = true;
    }
    Form& f() { return form("MAINFORM"); }
    const gui::Cell& cell(int row, int col) { return f().impl()->cells[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
};

std::string rgb(const QColor& c) { return c.name().toStdString().substr(1); }

}  // namespace

TEST_F(Gui, NumbersKeepTheDecimalPointWhateverTheUsersLocale)
{
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST_F(Gui, ColourFunctionsOfTheTextScreen)
{
    struct Case {
        int fg, bg, function;
        const char* glyph;
        const char* back;
        bool opaque;
    } cases[] = {
        {6, 1, 4, "ffff00", "808080", true},   // yellow on grey
        {5, 1, 4, "00ffff", "808080", true},   // cyan on grey
        {0, 15, 4, "000000", "ffffff", false}, // black on the white screen
        {3, 15, 5, "ffffff", "ff00ff", true},  // white on magenta
        {3, 2, 5, "000080", "ff00ff", true},   // navy on magenta
        {7, 15, 0, "c0c0c0", "ffffff", false}, // function 0 keeps F[fg]
        {12, 15, 0, "ffffff", "008000", true}, // a bright foreground reverses with F[fg - 8]
        {12, 15, 4, "ffffff", "00ff00", true}, // and turns function 4 into 5
    };
    for (const auto& c : cases) {
        f().color(0, 15, 4);
        f().cls();
        f().color(c.fg, c.bg, c.function);
        f().print("A");
        EXPECT_EQ(rgb(cell(0, 0).glyph), c.glyph) << c.fg << "," << c.bg << "," << c.function;
        EXPECT_EQ(rgb(cell(0, 0).back), c.back) << c.fg << "," << c.bg << "," << c.function;
        EXPECT_EQ(cell(0, 0).opaque, c.opaque) << c.fg << "," << c.bg << "," << c.function;
    }
    // Functions 2 and 3 leave the colours as they are.
    f().color(6, 1, 4);
    f().color(0, 15, 2);
    f().print("B");
    EXPECT_EQ(rgb(cell(0, 1).glyph), "ffff00");
}

TEST_F(Gui, WideCharactersWrapAndScroll)
{
    f().color(0, 15, 4);
    f().cls();
    f().locate(0, 3);
    f().print("体重ｱ");
    EXPECT_EQ(f().column(), 5);
    EXPECT_EQ(f().screen_row(3).substr(0, 9), "体重ｱ");
    // Overwriting half of a wide character blanks the other half.
    f().locate(1, 3);
    f().print("x");
    EXPECT_EQ(f().screen_row(3).substr(0, 8), " x重ｱ");
    // A wide character that does not fit in the last column goes to the next row.
    f().locate(79, 5);
    f().print("漢");
    EXPECT_EQ(f().row(), 6);
    EXPECT_EQ(f().column(), 2);
    // Past the last row the screen scrolls up.
    f().cls();
    f().print_line("top");
    f().locate(0, 24);
    f().print_line("bottom");
    EXPECT_EQ(f().row(), 24);
    EXPECT_EQ(f().screen_row(23).substr(0, 6), "bottom");
    EXPECT_EQ(f().screen_row(0).substr(0, 3), "   ");
    // A scroll region keeps the rows outside it.
    f().cls();
    f().print_line("keep");
    f().set_scroll_region(3, 5);
    f().locate(0, 5);
    f().print_line("x");
    EXPECT_EQ(f().screen_row(0).substr(0, 4), "keep");
    EXPECT_EQ(f().screen_row(4).substr(0, 1), "x");
    f().set_scroll_region(0, 24);
}

TEST_F(Gui, KeysFromTheWindowSystemAndLineInput)
{
    f().show();
    struct Case {
        int key;
        const char* text;
        std::string expected;
    } cases[] = {
        {Qt::Key_Right, "", std::string(1, char(28))}, {Qt::Key_Left, "", std::string(1, char(29))},
        {Qt::Key_Up, "", std::string(1, char(30))},    {Qt::Key_Down, "", std::string(1, char(31))},
        {Qt::Key_Return, "\r", "\r"},                  {Qt::Key_Escape, "", std::string(1, char(27))},
        {Qt::Key_Backspace, "", std::string(1, char(8))}, {Qt::Key_Delete, "", std::string(1, char(127))},
        {Qt::Key_A, "a", "a"},
    };
    QWidget* target = f().impl()->canvas;
    for (const auto& c : cases) {
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, c.key, Qt::NoModifier, c.text));
        std::string got;
        for (int i = 0; i < 50 && got.empty(); ++i) got = inkey();
        EXPECT_EQ(got, c.expected) << c.key;
    }
    EXPECT_EQ(inkey(), "");

    f().cls();
    for (auto [key, text] : std::initializer_list<std::pair<int, const char*>>{
             {Qt::Key_1, "1"}, {Qt::Key_2, "2"}, {Qt::Key_Backspace, ""}, {Qt::Key_3, "3"}, {Qt::Key_Return, "\r"}})
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    EXPECT_EQ(f().line_input("n? "), "13");
    EXPECT_EQ(f().screen_row(0).substr(0, 6), "n? 13 ");
    EXPECT_EQ(f().row(), 1);
}

// An idle key read blocks in the event loop: until its time is up, or
// until an event arrives, and it tells how long it waited.
TEST_F(Gui, AnIdleKeyReadWaitsForAnEventOrItsTime)
{
    f().show();
    // The window's own events of showing end the first waits early; once
    // nothing is pending a read waits its whole time.
    int waited = -1;
    QElapsedTimer clock;
    for (int i = 0; i < 50 && waited < 39; ++i) {
        clock.start();
        EXPECT_EQ(inkey(40, &waited), "");
        EXPECT_GE(clock.elapsed(), waited);
    }
    EXPECT_GE(waited, 39);
    EXPECT_LT(waited, 1000);
    // A loop that knows its next duty waits until then (an event of the
    // window's own may still end a first try early), but never longer than
    // the longest duty wait, whatever is asked.
    waited = -1;
    for (int i = 0; i < 10 && waited < 299; ++i) EXPECT_EQ(inkey(300, &waited), "");
    EXPECT_GE(waited, 299);
    EXPECT_EQ(inkey(100000, &waited), "");
    EXPECT_LT(waited, kLongestDutyWaitMs + 500);

    // With nothing to do, a read of the default time waits half a second:
    // a waiting program wakes at most twice a second.
    qint64 idle = 0;
    for (int i = 0; i < 10 && idle < 499; ++i) {
        clock.restart();
        EXPECT_EQ(inkey(), "");
        idle = clock.elapsed();
    }
    EXPECT_GE(idle, 499);

    QWidget* target = f().impl()->canvas;
    QTimer::singleShot(30, [target] {
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    });
    std::string got;
    clock.restart();
    while (got.empty() && clock.elapsed() < 2000) got = inkey(kLongestIdleWaitMs, &waited);
    EXPECT_EQ(got, "a");
    EXPECT_LT(clock.elapsed(), 1000);

    clock.restart();
    pause(12);
    EXPECT_GE(clock.elapsed(), 119);
}

TEST_F(Gui, PicturesLoadAndSave)
{
    f().color(0, 15, 4);
    f().cls();
    f().fill_box(0, 0, 9, 9, 5);
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(QColor(0, 0, 255));
    ASSERT_TRUE(small.save("pic.kvb", "BMP"));
    f().draw_picture("pic.kvb", 20, 20);
    f().save_picture("shot.bmp", 0, 0, 640, 394);
    QImage shot("shot.bmp", "BMP");
    ASSERT_EQ(shot.size(), QSize(640, 394));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(21, 21), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(100, 100), QColor(255, 255, 255));

    std::ofstream("notabitmap.kvb") << "text";
    try {
        f().draw_picture("notabitmap.kvb", 0, 0);
        FAIL();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), 481);
    }
    EXPECT_THROW(f().draw_picture("missing.kvb", 0, 0), RunTimeError);
}

TEST_F(Gui, ControlsAndMenus)
{
    Control edit = f().control("EDIT1");
    edit.set_text("line 1\r\nline 2\r\n");
    EXPECT_EQ(edit.text(), "line 1\r\nline 2\r\n");
    edit.set_text("lf\nonly");
    EXPECT_EQ(edit.text(), "lf\nonly");
    Control b = f().control("BUTTON1");
    b.set_caption("終了");
    EXPECT_EQ(b.caption(), "終了");
    b.set_enabled(false);
    EXPECT_FALSE(b.enabled());
    f().control("RADIO1").set_value(true);
    f().control("RADIO2").set_value(true);
    EXPECT_TRUE(f().control("RADIO1").value());  // groups are the program's own
    EXPECT_FALSE(f().menu_enabled("MENU012"));
    f().set_menu_enabled("MENU012", true);
    EXPECT_TRUE(f().menu_enabled("MENU012"));
    EXPECT_THROW(f().set_menu_checked("NOSUCH", true), RunTimeError);
    EXPECT_THROW(f().control("NOSUCH").set_visible(true), RunTimeError);
    EXPECT_EQ(f().client_width(), 640);
    EXPECT_EQ(f().client_height(), 432);
}

TEST_F(Gui, AFormWithoutAPlaceIsCentredOnTheMainForm)
{
    f().impl()->window->move(120, 80);
    Form& notice = form("FORM3");
    notice.show();
    QPoint main = f().impl()->window->frameGeometry().center();
    QPoint centre = notice.impl()->window->frameGeometry().center();
    EXPECT_LE((main - centre).manhattanLength(), 4) << main.x() << "," << main.y() << " " << centre.x() << "," << centre.y();
    unload_form("FORM3");
}

TEST_F(Gui, PrinterLocationThatNamesNoPrinterIsAnError)
{
    unsetenv("KOVA_PRINT_TO");
    try {
        PrintJob job("NO-SUCH-QUEUE", "x");
        FAIL();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), 482);
    }
    setenv("KOVA_PRINT_TO", "job.pdf", 1);
    {
        PrintJob job("LPT1:", "doc");
        job.print_line("one");
        job.end_document();
    }
    EXPECT_GT(fs::file_size("job.pdf"), 100u);
    unsetenv("KOVA_PRINT_TO");
}

TEST_F(Gui, PalettesOfTheTextScreenAndTheDrawing)
{
    // Colour 0 to 15 as boxes on the saved picture, text colour 7 on 14.
    auto draw_and_save = [&](Palette p) {
        set_palette(p);
        f().color(7, 14, 4);
        f().cls();
        for (int i = 0; i < 16; ++i) f().fill_box(i * 20, 0, i * 20 + 19, 19, i);
        f().print("x");
        f().save_picture("palette.bmp", 0, 0, 640, 394);
        QImage shot("palette.bmp", "BMP");
        std::vector<std::string> colours;
        for (int i = 0; i < 16; ++i) colours.push_back(rgb(shot.pixelColor(i * 20 + 10, 10)));
        colours.push_back(rgb(shot.pixelColor(300, 300)));  // the cleared screen
        colours.push_back(rgb(cell(0, 0).glyph));
        set_palette(Palette::Tables);
        return colours;
    };
    std::vector<std::string> standard = {"000000", "000080", "008000", "008080", "800000", "800080", "808000", "808080",
                                         "c0c0c0", "0000ff", "00ff00", "00ffff", "ff0000", "ff00ff", "ffff00", "ffffff",
                                         "ffff00", "808080"};
    EXPECT_EQ(draw_and_save(Palette::Standard), standard);
    std::swap(standard[7], standard[8]);
    standard[17] = "c0c0c0";
    EXPECT_EQ(draw_and_save(Palette::StandardSilverGrey), standard);
    // The tables: B for the drawing, F[7 + 8] for text colour 7 in function 4.
    std::vector<std::string> tables = {"000000", "808080", "000080", "0000ff", "800000", "ff0000", "800080", "ff00ff",
                                       "008000", "00ff00", "008080", "00ffff", "808000", "ffff00", "c0c0c0", "ffffff",
                                       "c0c0c0", "ffffff"};
    EXPECT_EQ(draw_and_save(Palette::Tables), tables);
}
