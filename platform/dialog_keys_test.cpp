// What a user types into the real dialogs of the form layer, on the
// offscreen platform: the file name field, the input box and the message box
// take their keys, and nothing typed there reaches the program's key queue
// to run later as a command. The program's own forms keep giving their keys
// to the queue.
#include "dialogs.h"
#include "forms.h"
#include "gui_internal.h"
#include "input_method.h"
#include "offscreen_program.h"
#include "printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace kova;
namespace fs = std::filesystem;

namespace {

fs::path home()
{
    static fs::path h = kova_test::offscreen_home("dialog_keys");
    return h;
}

class DialogKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kova_test::start_offscreen(home(), "platform_dialog_keys_test"); }
    static void TearDownTestSuite() { fs::remove_all(home()); }
};

// Does the user's part once the program's modal dialog shows. A dialog that
// the keys failed to close is closed after a few seconds, so that a fault
// fails the test instead of hanging it.
void when_dialog_shows(std::function<void(QWidget*)> user)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, user] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        QTimer::singleShot(3000, dialog, [d = QPointer<QWidget>(dialog)] {
            if (d) d->close();
        });
        user(dialog);
    });
    poll->start(10);
}

// The keys that reached the program's key queue, all taken.
std::string queued_keys()
{
    std::string all;
    for (std::string k; !(k = inkey(0)).empty();) all += k;
    return all;
}

// Key strokes as a user makes them: a text typed, or one key.
struct Stroke {
    const char* text;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void type(QWidget* w, const std::vector<Stroke>& strokes)
{
    for (const Stroke& s : strokes) {
        if (*s.text) QTest::keyClicks(w, s.text);
        else QTest::keyClick(w, s.key, s.modifiers);
    }
}

QWidget* focused_in(QWidget* dialog) { return dialog->focusWidget() ? dialog->focusWidget() : dialog; }

}  // namespace

// The typed name is the one chosen; a name typed into the save dialog
// without an extension takes the extension of the type chosen there.
TEST_F(DialogKeys, TheFileNameFieldTakesTheTypedName)
{
    const fs::path dir = home() / "files";
    fs::create_directories(dir);
    std::ofstream(dir / "n.csv") << "a\r\n1\r\n";
    std::ofstream(dir / "data.csv") << "a\r\n1\r\n";
    const char* const kinds = "ｶﾝﾏ区切ﾌｧｲﾙ(*.csv);KOVA(*.doc);固定長ﾌｧｲﾙ(*.dat)";
    struct Case {
        bool save;
        const char* filters;
        int type;  // the entry of the type list the user moves to
        const char* typed;
        const char* chosen;
    } cases[] = {
        {false, "ﾃｷｽﾄ(*.csv)", 0, "n.csv", "n.csv"},  // "n" is also the data editor's command key
        {true, "ﾃｷｽﾄ(*.csv)", 0, "new.csv", "new.csv"},
        {true, kinds, 1, "data", "data.doc"},
        {true, kinds, 2, "data", "data.dat"},
        {true, kinds, 1, "list.txt", "list.txt"},
        {true, "ｶﾝﾏ区切ﾌｧｲﾙ(*.*)", 0, "data", "data"},
    };
    for (const Case& c : cases) {
        std::string seen;
        when_dialog_shows([&seen, &c](QWidget* dialog) {
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(types, nullptr);
            for (int i = 0; i < c.type; ++i) QTest::keyClick(types, Qt::Key_Down);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->clear();
            QTest::keyClicks(name, c.typed);
            seen = name->text().toStdString();
            QTest::keyClick(name, Qt::Key_Return);
        });
        std::string got = c.save ? save_file_dialog("保存", c.filters, (dir / "*.csv").string())
                                 : open_file_dialog("開く", c.filters, (dir / "*.csv").string());
        EXPECT_EQ(seen, c.typed);
        EXPECT_EQ(got, (dir / c.chosen).string());
        EXPECT_EQ(queued_keys(), "") << c.typed;
    }
}

TEST_F(DialogKeys, TheInputBoxTakesTheTypedText)
{
    struct Case {
        std::vector<Stroke> strokes;
        std::string answer;
    } cases[] = {
        {{{"", Qt::Key_A, Qt::ControlModifier}, {"weight"}, {"", Qt::Key_Return}}, "weight"},
        {{{"", Qt::Key_End}, {"", Qt::Key_Backspace}, {"7"}, {"", Qt::Key_Return}}, "var 7"},
        {{{"", Qt::Key_Return}}, "var 6"},
        {{{"n"}, {"", Qt::Key_Escape}}, kCancelled},
    };
    for (const Case& c : cases) {
        when_dialog_shows([&c](QWidget* dialog) {
            auto* line = dialog->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            type(line, c.strokes);
        });
        EXPECT_EQ(input_box("変数名を入力して下さい", "KOVA - 変数番号 6", "var 6"), c.answer);
        EXPECT_EQ(queued_keys(), "") << c.answer;
    }
}

TEST_F(DialogKeys, TheMessageBoxIsAnsweredFromTheKeyboardAndTheMouse)
{
    struct Case {
        Buttons buttons;
        std::function<void(QWidget*)> user;
        Answer answer;
    } cases[] = {
        {Buttons::YesNo, [](QWidget* d) { type(focused_in(d), {{"n"}}); }, Answer::No},
        {Buttons::YesNoCancel, [](QWidget* d) { type(focused_in(d), {{"y"}}); }, Answer::Yes},
        {Buttons::YesNoCancel, [](QWidget* d) { type(focused_in(d), {{"", Qt::Key_Escape}}); }, Answer::Cancel},
        {Buttons::OkCancel, [](QWidget* d) { type(focused_in(d), {{"", Qt::Key_Return}}); }, Answer::Ok},
        {Buttons::YesNo,
         [](QWidget* d) {
             auto* box = qobject_cast<QMessageBox*>(d);
             ASSERT_NE(box, nullptr);
             QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
         },
         Answer::No},
    };
    for (const Case& c : cases) {
        when_dialog_shows(c.user);
        EXPECT_EQ(message_box("データを保存しますか", c.buttons, Icon::Question, "KOVA"), c.answer);
        EXPECT_EQ(queued_keys(), "") << static_cast<int>(c.answer);
    }
}

// The program's forms give their keys to the key queue; an editable edit box
// and an open menu keep theirs.
TEST_F(DialogKeys, TheFormsKeysReachTheProgram)
{
    Form& main = form("MAINFORM");
    type(main.impl()->canvas, {{"n"}, {"", Qt::Key_Escape}, {"", Qt::Key_Down}});
    EXPECT_EQ(queued_keys(), "n\x1b\x1f");

    Form& second = form("FORM2");
    second.show();
    type(second.impl()->canvas, {{"3"}});
    EXPECT_EQ(queued_keys(), "3");
    second.hide();

    auto* edit = qobject_cast<QPlainTextEdit*>(main.impl()->controls.at("EDIT1"));
    edit->setFocus();
    type(edit, {{"abc"}, {"", Qt::Key_Return}, {"d"}});
    EXPECT_EQ(main.control("EDIT1").text(), "abc\nd");
    EXPECT_EQ(queued_keys(), "");

    // A read-only box shows text; its keys are the program's.
    auto* shown = qobject_cast<QPlainTextEdit*>(main.impl()->controls.at("EDIT2"));
    shown->setFocus();
    type(shown, {{"q"}});
    EXPECT_EQ(queued_keys(), "q");

    bool chosen = false;
    on_event("MENU011_ON", [&chosen] { chosen = true; });
    QMenu* menu = main.impl()->actions.at("MENU01")->menu();
    ASSERT_NE(menu, nullptr);
    menu->popup(main.impl()->window->mapToGlobal(QPoint(0, 0)));
    type(menu, {{"", Qt::Key_Down}, {"", Qt::Key_Return}});
    EXPECT_TRUE(chosen);
    EXPECT_EQ(queued_keys(), "");
    main.impl()->canvas->setFocus();
}


// The print job goes where the user points the print dialog: with no
// printer, Results.pdf in the work folder as the dialog offers it; the path
// that KOVA_PRINT_TO fills in; or another file typed over it.
TEST_F(DialogKeys, ThePrintJobGoesWhereThePrintDialogSays)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    const std::string preset = (home() / "preset.pdf").string(), typed = (home() / "typed.pdf").string();
    struct Case {
        const char* env;  // KOVA_PRINT_TO, or nullptr
        std::string typed, shown, written;
    } cases[] = {
        {nullptr, "", (home() / "Results.pdf").string(), (home() / "Results.pdf").string()},
        {preset.c_str(), "", preset, preset},
        {preset.c_str(), typed, preset, typed},
    };
    for (const Case& c : cases) {
        if (c.env) setenv("KOVA_PRINT_TO", c.env, 1);
        else unsetenv("KOVA_PRINT_TO");
        for (const fs::path& p : {fs::path(preset), fs::path(typed), home() / "Results.pdf"}) fs::remove(p);
        std::string shown;
        when_dialog_shows([&shown, &c](QWidget* dialog) {
            auto* path = dialog->findChild<QLineEdit*>("filename");
            ASSERT_NE(path, nullptr);
            shown = path->text().toStdString();
            if (!c.typed.empty()) {
                path->selectAll();
                QTest::keyClicks(path, QString::fromStdString(c.typed));
            }
            QTest::keyClick(focused_in(dialog), Qt::Key_Return);
        });
        ASSERT_TRUE(print_dialog());
        {
            PrintJob job("", "Results", true);
            job.print_line("page 1");
            job.end_document();
        }
        EXPECT_EQ(shown, c.shown) << c.typed;
        std::ifstream written(c.written, std::ios::binary);
        std::string head(4, '\0');
        written.read(head.data(), 4);
        EXPECT_EQ(head, "%PDF") << c.written;
        EXPECT_EQ(fs::exists(preset) + fs::exists(typed) + fs::exists(home() / "Results.pdf"), 1) << c.written;
        EXPECT_EQ(queued_keys(), "");
    }
    unsetenv("KOVA_PRINT_TO");
}

// Once a message box closes, the keyboard is back where it was: in the
// form's field, or in the file dialog under its own "not found" box; the
// next typed text reaches it. The box takes the keyboard when it shows, as
// a display without a window manager gives it.
TEST_F(DialogKeys, TheKeyboardComesBackAfterAMessageBox)
{
    Form& main = form("MAINFORM");
    auto* edit = qobject_cast<QPlainTextEdit*>(main.impl()->controls.at("EDIT1"));
    main.impl()->window->activateWindow();
    edit->setFocus();
    edit->setPlainText("");
    QApplication::processEvents();
    auto answer = [](QWidget* box) {
        box->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(focused_in(box), Qt::Key_Return);
    };
    when_dialog_shows(answer);
    message_box("ファイルが見つかりません", Buttons::Ok, Icon::Exclamation, "KOVA");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), main.impl()->window);
    EXPECT_EQ(QApplication::focusWidget(), edit);

    // A name the open dialog cannot find: its box, then a name that it finds.
    const fs::path dir = home() / "found";
    fs::create_directories(dir);
    std::ofstream(dir / "b.csv") << "a\r\n1\r\n";
    // The name of the field that had the keyboard after the box (the dialog
    // and its fields are gone once it has closed).
    std::string focus_after_box = "(none)";
    when_dialog_shows([&](QWidget* dialog) {
        dialog->activateWindow();
        QApplication::processEvents();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setFocus();
        when_dialog_shows([&, dialog](QWidget* box) {
            answer(box);
            QTimer::singleShot(0, dialog, [&, dialog] {
                QWidget* focused = QApplication::focusWidget();
                if (!focused) return;  // the dialog is closed after its time
                focus_after_box = focused->objectName().toStdString();
                QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(focused, "b.csv");
                QTest::keyClick(focused, Qt::Key_Return);
            });
        });
        name->clear();
        QTest::keyClicks(name, "missing.csv");
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(open_file_dialog("開く", "ﾃｷｽﾄ(*.csv)", (dir / "*.csv").string()), (dir / "b.csv").string());
    EXPECT_EQ(focus_after_box, "fileNameEdit");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(queued_keys(), "");
    main.impl()->canvas->setFocus();
}

// A program's main window comes up on top with the keyboard when it shows,
// also where no window manager gives it: the user types into it next.
TEST_F(DialogKeys, TheMainFormTakesTheKeyboardWhenItShows)
{
    Form& main = form("MAINFORM");
    Form& second = form("FORM2");
    main.hide();
    second.show();
    second.impl()->window->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), second.impl()->window);
    main.show();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), main.impl()->window);
    second.hide();
    type(QApplication::focusWidget(), {{"k"}});
    EXPECT_EQ(queued_keys(), "k");
}

// Qt's own words in the dialogs are Japanese, and the file dialog lists the
// package's data set headers under the package's own type name.
TEST_F(DialogKeys, QtsOwnDialogsSpeakJapanese)
{
    std::string cancel;
    when_dialog_shows([&cancel](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr);
        cancel = box->button(QMessageBox::Cancel)->text().toStdString();
        QTest::keyClick(focused_in(d), Qt::Key_Escape);
    });
    message_box("データを保存しますか", Buttons::OkCancel, Icon::Question, "KOVA");
    EXPECT_EQ(cancel, "キャンセル");

    const fs::path dir = home() / "types";
    fs::create_directories(dir);
    std::ofstream(dir / "d.doc") << " 1 \r\na\r\n 1 \r\n";
    std::string type;
    when_dialog_shows([&type, &dir](QWidget* d) {
        auto* model = d->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        type = model->type(model->index(QString::fromStdString((dir / "d.doc").string()))).toStdString();
        QTest::keyClick(focused_in(d), Qt::Key_Escape);
    });
    open_file_dialog("開く", "KOVA(*.doc)", (dir / "*.doc").string());
    EXPECT_EQ(type, "KOVA用データファイル");
}

// A box is as wide as its caption in the title bar, so that a caption that
// carries a result (an outlier count) is not cut; an input box too.
TEST_F(DialogKeys, BoxesAreWideEnoughForTheirCaptions)
{
    const std::string caption = "KOVA V9.6 Grubbs-Smirnov棄却検定   0/189";
    auto title_width = [](QWidget* d) {
        QFont bold = d->font();
        bold.setBold(true);
        return QFontMetrics(bold).horizontalAdvance(d->windowTitle());
    };
    int width = 0, needed = 0;
    when_dialog_shows([&](QWidget* d) {
        width = d->width();
        needed = title_width(d);
        QTest::keyClick(focused_in(d), Qt::Key_Return);
    });
    message_box("無し", Buttons::Ok, Icon::Stop, caption);
    EXPECT_GT(width, needed);
    when_dialog_shows([&](QWidget* d) {
        width = d->width();
        needed = title_width(d);
        QTest::keyClick(focused_in(d), Qt::Key_Escape);
    });
    input_box("名前", caption + " - 変数番号 12", "");
    EXPECT_GT(width, needed);
}

// The name prompt switches the input method as far as hints go: Japanese
// conversion may be used for a name, Latin letters are asked for where the
// mode is off or alphanumeric, and a disabled one is off for the box.
TEST_F(DialogKeys, TheInputBoxTakesTheFormsInputMethodMode)
{
    struct Case {
        int mode;
        bool enabled, latin;
    } cases[] = {{4, true, false}, {2, true, true}, {8, true, true}, {3, false, true}};
    for (const Case& c : cases) {
        set_ime_mode(c.mode);
        bool enabled = !c.enabled, latin = !c.latin;
        when_dialog_shows([&](QWidget* d) {
            auto* line = d->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            enabled = line->testAttribute(Qt::WA_InputMethodEnabled);
            latin = line->inputMethodHints() & Qt::ImhPreferLatin;
            QTest::keyClick(line, Qt::Key_Escape);
        });
        input_box("変数名を入力して下さい", "KOVA", "");
        EXPECT_EQ(enabled, c.enabled) << c.mode;
        EXPECT_EQ(latin, c.latin) << c.mode;
    }
    set_ime_mode(0);
}

// The file dialog lists sizes, types and dates as Japanese writes them
// whatever the user's locale, and is wide enough for a long name beside its
// date.
TEST_F(DialogKeys, TheFileDialogListsInJapanese)
{
    const fs::path dir = home() / "listed";
    fs::create_directories(dir);
    const std::string name = "二群比較のための長い名前のデータファイル_2026年2月.csv";
    std::ofstream(dir / name) << std::string(3000, '1');
    std::string date, size, kind;
    int name_room = 0, date_room = 0, date_width = 0, date_right = 0, list_width = 0;
    when_dialog_shows([&](QWidget* d) {
        auto* list = d->findChild<QTreeView*>("treeView");
        ASSERT_NE(list, nullptr);
        QAbstractItemModel* m = list->model();
        // The model fills its rows from a thread: wait for the file's row.
        QModelIndex row;
        for (int i = 0; i < 200 && !row.isValid(); ++i) {
            QApplication::processEvents();
            QTest::qWait(10);
            for (int r = 0; r < m->rowCount(list->rootIndex()); ++r)
                if (m->index(r, 0, list->rootIndex()).data().toString().toStdString() == name)
                    row = m->index(r, 0, list->rootIndex());
        }
        ASSERT_TRUE(row.isValid());
        size = m->index(row.row(), 1, row.parent()).data().toString().toStdString();
        kind = m->index(row.row(), 2, row.parent()).data().toString().toStdString();
        date = m->index(row.row(), 3, row.parent()).data().toString().toStdString();
        QHeaderView* head = list->header();
        name_room = head->sectionSize(0);
        date_room = head->sectionSize(3);
        date_width = QFontMetrics(list->font()).horizontalAdvance(QString::fromStdString(date));
        date_right = head->sectionPosition(3) + date_room;
        list_width = list->viewport()->width();
        QTest::keyClick(focused_in(d), Qt::Key_Escape);
    });
    open_file_dialog("開く", "ﾃｷｽﾄ(*.csv)", (dir / "*.csv").string());
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}/\d{2}/\d{2} \d{1,2}:\d{2}$)").match(QString::fromStdString(date)).hasMatch())
        << date;
    EXPECT_EQ(size, "2.9 KB");
    EXPECT_EQ(kind, "CSV ファイル");
    EXPECT_GE(name_room, 300);
    EXPECT_GT(date_room, date_width);
    EXPECT_LE(date_right, list_width);
}
