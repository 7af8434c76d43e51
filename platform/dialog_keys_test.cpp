// What a user types into the real dialogs of the form layer, on the
// offscreen platform: the file name field, the input box and the message box
// take their keys, and nothing typed there reaches the program's key queue
// to run later as a command. The program's own forms keep giving their keys
// to the queue.
#include "dialogs.h"
#include "forms.h"
#include "gui_internal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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
    static fs::path h = fs::temp_directory_path() / ("kova_dialog_keys_" + std::to_string(::getpid()));
    return h;
}

class DialogKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(home());
        setenv("KOVA_HOME", home().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        unsetenv("KOVA_INPUT");
        static char name[] = "platform_dialog_keys_test";
        static char* argv[] = {name, nullptr};
        static bool started = false;
        if (!started) program_start(1, argv);
        started = true;
        form("MAINFORM").show();
    }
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

TEST_F(DialogKeys, TheFileNameFieldTakesTheTypedName)
{
    const fs::path dir = home() / "files";
    fs::create_directories(dir);
    std::ofstream(dir / "n.csv") << "a\r\n1\r\n";
    std::ofstream(dir / "data.csv") << "a\r\n1\r\n";
    struct Case {
        bool save;
        const char* typed;
        const char* chosen;
    } cases[] = {
        {false, "n.csv", "n.csv"},      // "n" is also the data editor's command key
        {true, "new.csv", "new.csv"},
    };
    for (const Case& c : cases) {
        std::string seen;
        when_dialog_shows([&seen, &c](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->clear();
            QTest::keyClicks(name, c.typed);
            seen = name->text().toStdString();
            QTest::keyClick(name, Qt::Key_Return);
        });
        std::string got = c.save ? save_file_dialog("保存", "ﾃｷｽﾄ(*.csv)", (dir / "*.csv").string())
                                 : open_file_dialog("開く", "ﾃｷｽﾄ(*.csv)", (dir / "*.csv").string());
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

