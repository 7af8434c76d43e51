// The text boxes that show results, as real widgets on the offscreen
// platform, filled the way the programs fill them: the result box of an
// analysis, the result viewer's and the text file printer's box, and the
// data programs' boxes whose font their forms name. Each shows its text in
// the fixed-pitch Japanese font at the asked size, a half-width character in
// one cell and a full-width one in two, so that the result tables line up
// as on paper.
#include "forms.h"
#include "gui_internal.h"
#include "result_box.h"
#include "shown_text.h"

#include "frame.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace kova;
namespace fs = std::filesystem;

namespace {

class ResultFont : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static fs::path home = fs::temp_directory_path() / ("kova_result_font_" + std::to_string(::getpid()));
        fs::create_directories(home);
        setenv("KOVA_HOME", home.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        unsetenv("KOVA_INPUT");
        static char name[] = "result_font_test";
        static char* argv[] = {name, nullptr};
        program_start(1, argv);
    }
};

// A result table row: full-width bars and box drawing (two cells each),
// half-width rules, katakana, a blank and digits (one cell each).
const QString kTableRow = QString::fromUtf8("｜│┼─○◇-|ｶﾀｶﾅ 1.5E-06");
constexpr int kTableRowCells = 6 * 2 + 14;

QPlainTextEdit* edit_box(const std::string& form_name)
{
    return qobject_cast<QPlainTextEdit*>(form(form_name).impl()->controls.at("EDIT1"));
}

void expect_fixed_cells(QPlainTextEdit* box, int points, const std::string& what)
{
    ASSERT_NE(box, nullptr) << what;
    QFont shown = box->document()->defaultFont();
    EXPECT_EQ(shown, box->font()) << what;
    // The face drawn is IPAGothic itself, not a fallback. Qt's fixedPitch()
    // is false for it: fontconfig files it as dual-width (half-width cells
    // and full-width cells of twice the width), and Qt counts only fonts of
    // one width as fixed. The cells themselves are checked below.
    EXPECT_EQ(QFontInfo(box->font()).family(), "IPAGothic") << what;
    // The asked size in whole cells: the even pixel size nearest to it.
    const double asked_pixels = points * box->logicalDpiY() / 72.0;
    EXPECT_EQ(box->font().pixelSize() % 2, 0) << what;
    EXPECT_LE(std::fabs(box->font().pixelSize() - asked_pixels), 1.0) << what;
    QFontMetrics m(shown);
    const int cell = m.horizontalAdvance('0');
    for (QChar c : QString("iW|-.ﾃ "))
        EXPECT_EQ(m.horizontalAdvance(c), cell) << what << " " << QString(c).toStdString();
    EXPECT_EQ(m.horizontalAdvance(QString::fromUtf8("｜")), 2 * cell) << what;
    EXPECT_EQ(m.horizontalAdvance(kTableRow), kTableRowCells * cell) << what;
}

// The box shows a line of 80 cells whole beside its vertical scroll bar.
void expect_80_columns(QPlainTextEdit* box, const std::string& what)
{
    const int cell = QFontMetrics(box->font()).horizontalAdvance('0');
    const int room = box->width() - 2 * box->frameWidth() - box->verticalScrollBar()->sizeHint().width() -
                     2 * static_cast<int>(std::ceil(box->document()->documentMargin()));
    EXPECT_GE(room, 80 * cell) << what;
}

struct Box {
    const char* what;
    std::string forms;
    int points;
    std::function<void()> fill;  // as the program fills the box (nothing: the form's own font)
};

}  // namespace

TEST_F(ResultFont, EveryBoxThatShowsResultsUsesTheFixedPitchFont)
{
    const std::string resources = KOVA_RESOURCES;
    std::ofstream("kovatemp.dax") << "○●◇ result\r\n";
    const std::string text = "｜ 平均値 ｜ 1.5 ｜\r\n";
    auto companion = [text] { companions::show_in_box(form("MAINFORM").control("EDIT1"), text, false); };
    const Box boxes[] = {
        {"analysis result box", KOVA_FRAME_FORMS, 11,
         [] {
             frame::state.printer.font_name = "ＭＳ ゴシック";
             ASSERT_TRUE(analyses::show_result_box("kovatemp.dax", 32000, analyses::kResultBoxPoints));
         }},
        {"result viewer", resources + "/kovaprin.json", 11, companion},
        {"text file printer", resources + "/kovaword.json", 11, companion},
        {"data editor", resources + "/kovadata.json", 12, {}},
        {"data transform program", resources + "/kovadatc.json", 12, {}},
        {"data utility", resources + "/kovaedit.json", 12, {}},
    };
    for (const Box& b : boxes) {
        gui::use_forms(b.forms);
        form("MAINFORM");
        if (b.fill) b.fill();
        expect_fixed_cells(edit_box("MAINFORM"), b.points, b.what);
        if (b.points == 11) expect_80_columns(edit_box("MAINFORM"), b.what);
        unload_form("MAINFORM");
    }
}
