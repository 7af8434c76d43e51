// Windows under a real X server (Xvfb), once without a window manager and
// once under openbox: after every dialog and message box the keyboard is
// back in the window and field that had it, started and chained programs
// come up on top with the keyboard, and the text file printer that the
// result viewer hands over to stays over the program menu beneath it. The
// keys go through the server to whatever has X's input focus, with the
// pointer away from every window, as a person types them.
#include "installation.h"
#include "x_display.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using kova_test::wait_until;
using kova_test::XDisplay;

// The processes that descend from this test (the programs it started, the
// programs they started, and the X server).
std::vector<pid_t> descendants()
{
    std::map<pid_t, pid_t> parent;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator("/proc", ec)) {
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(e.path() / "stat");
        std::string line;
        std::getline(in, line);
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state;
        pid_t ppid = 0;
        rest >> state >> ppid;
        parent[std::stoi(name)] = ppid;
    }
    std::vector<pid_t> out;
    const pid_t self = ::getpid();
    for (const auto& [pid, up] : parent) {
        pid_t p = up;
        for (int depth = 0; p > 1 && p != self && depth < 64; ++depth) p = parent.count(p) ? parent[p] : 0;
        if (p == self) out.push_back(pid);
    }
    return out;
}

std::string command_of(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

const char* const kFocus = "KOVA FOCUS first";

class XWindows : public ::testing::TestWithParam<const char*>, public kova_test::Installation {
protected:
    XWindows()
        : Installation(std::string("x_windows_") + (*GetParam() ? GetParam() : "bare")), x(GetParam())
    {
    }

    void SetUp() override
    {
        if (!XDisplay::installed("Xvfb") || !XDisplay::installed("xdotool") ||
            (*GetParam() && !XDisplay::installed(GetParam())))
        {
            // CI installs them (scripts/deps): there a missing one is a fault.
            if (std::getenv("CI")) FAIL() << "Xvfb, xdotool or " << GetParam() << " not installed";
            GTEST_SKIP() << "Xvfb, xdotool or " << GetParam() << " not installed (scripts/deps installs them)";
        }
        ASSERT_TRUE(x.ready()) << x.fault();
    }

    void TearDown() override
    {
        if (HasFailure() && fs::exists(root / "trace")) std::cout << "The programs' transcript:\n" << kova_test::read_file(root / "trace");
        // Every program still running ends before the X server does.
        for (pid_t pid : descendants())
            if (!x.serves(pid)) ::kill(pid, SIGKILL);
    }

    // Starts a program of the installation folder on the X server, as a
    // person would from a desktop: no script, a real window system.
    pid_t start(const std::string& program, const std::string& argument = {})
    {
        pid_t pid = ::fork();
        if (pid != 0) return pid;
        ::chdir(home.c_str());
        ::unsetenv("KOVA_INPUT");
        ::setenv("DISPLAY", x.name().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("KOVA_HOME", home.c_str(), 1);
        ::setenv("KOVA_TRACE", (root / "trace").c_str(), 1);
        use_outside_stand_ins();
        ::setenv("KOVA_CLOCK", "2026-02-03 09:05:07", 1);
        const std::string path = (inst / program).string();
        if (argument.empty())
            ::execl(path.c_str(), path.c_str(), nullptr);
        else
            ::execl(path.c_str(), path.c_str(), argument.c_str(), nullptr);
        ::_exit(127);
    }

    // The one process of that name (0 when none runs).
    pid_t running(const std::string& program) const
    {
        for (pid_t pid : descendants())
            if (!x.serves(pid) && command_of(pid) == program) return pid;
        return 0;
    }

    // The first viewable window of the running program of that name (0 when
    // none runs or it shows none).
    unsigned long window_of(const std::string& program)
    {
        const pid_t pid = running(program);
        const std::vector<XDisplay::Window> ws = pid ? x.windows_of(pid) : std::vector<XDisplay::Window>{};
        return ws.empty() ? 0 : ws.front().id;
    }

    std::vector<std::string> log() const { return work_lines("keys.log"); }
    bool logged(const std::string& line) const
    {
        for (const std::string& l : log())
            if (l == line) return true;
        return false;
    }
    // Waits for the log line; false (and the log in the failure) when it
    // does not come.
    ::testing::AssertionResult comes(const std::string& line)
    {
        if (wait_until([&] { return exists("keys.log") && logged(line); })) return ::testing::AssertionSuccess();
        std::string all;
        for (const std::string& l : log()) all += l + "\n";
        return ::testing::AssertionFailure() << "no \"" << line << "\" in the log:\n" << all;
    }

    // Waits until the window titled `title` of `pid` is shown and has X's
    // input focus; gives the window (0 when it did not come or not get it).
    // An empty title: any window of `pid` but `besides`.
    unsigned long focused(pid_t pid, const std::string& title, unsigned long besides = 0)
    {
        auto shown = [&] {
            if (!title.empty()) return x.window(pid, title);
            for (const XDisplay::Window& w : x.windows_of(pid))
                if (w.id != besides) return w.id;
            return 0ul;
        };
        unsigned long w = 0;
        wait_until([&] {
            w = shown();
            return w && x.focus() == w;
        });
        return w && x.focus() == w ? w : 0;
    }

    // Starts the focus test program (focus_pid) and waits for its window
    // (main) to come up with the keyboard; a fatal failure when it does not.
    void start_focus_program()
    {
        program("kovatfoc");
        focus_pid = start("kovatfoc");
        x.pointer_away();
        main = focused(focus_pid, kFocus);
        ASSERT_NE(main, 0u) << "the program's window did not come up with the keyboard";
    }

    // X's input focus is in the window of the focus test program started
    // as `who` ("KOVA FOCUS first"), and a key typed that is no command
    // reaches that program.
    void key_reaches(const std::string& who, const std::string& key)
    {
        EXPECT_NE(focused(focus_pid, "KOVA FOCUS " + who), 0u) << "X's input focus is not in the window of " << who;
        x.type(key);
        EXPECT_TRUE(comes(who + " key " + key));
    }

    XDisplay x;
    pid_t focus_pid = 0;     // the focus test program
    unsigned long main = 0;  // its window
};

// Each dialog and box takes the keyboard when it shows; once it is
// answered from the keyboard, the next key reaches the program's window.
TEST_P(XWindows, TheKeyboardComesBackAfterEveryDialog)
{
    ASSERT_NO_FATAL_FAILURE(start_focus_program());
    struct Case {
        const char* open;
        const char* title;
        const char* typed;  // text typed into the dialog before its key
        const char* key;
        const char* logged;
    } cases[] = {
        {"o", "開く", "", "Escape", "first open cancel"},
        {"s", "保存", "", "Escape", "first save cancel"},
        {"m", "KOVA V9.6 Grubbs-Smirnov棄却検定   0/189", "", "Return", "first answered"},
        {"i", "KOVA 入力", "ab", "Return", "first input [ab]"},
        {"p", "", "", "Escape", "first print cancel"},  // Qt's print dialog, titled by Qt
        {"o", "開く", "", "Escape", "first open cancel"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        x.type(c.open);
        EXPECT_NE(focused(focus_pid, c.title, main), 0u) << "the dialog did not take the keyboard";
        if (*c.typed) x.type(c.typed);
        x.key(c.key);
        EXPECT_TRUE(comes(c.logged));
        key_reaches("first", std::to_string(++round));
    }
}

// A dialog that opens as the program starts, before its window has had the
// keyboard, gives the keyboard to that window when it closes.
TEST_P(XWindows, ADialogAtTheStartGivesTheKeyboardToTheWindow)
{
    program("kovatfoc");
    x.pointer_away();
    focus_pid = start("kovatfoc", "opening");
    EXPECT_NE(focused(focus_pid, "開く"), 0u) << "the open dialog did not take the keyboard";
    x.key("Escape");
    EXPECT_TRUE(comes("opening open cancel"));
    key_reaches("opening", "1");
}

// A box that opens while the user types into a field gives the keyboard
// back to that field.
TEST_P(XWindows, TheFieldThatHadTheKeyboardGetsItBack)
{
    ASSERT_NO_FATAL_FAILURE(start_focus_program());
    x.type("e");
    ASSERT_TRUE(comes("first edit shown"));
    x.click(main, 100, 19 + 60);  // into the edit box, under the menu bar
    x.pointer_away();
    x.type("x");
    EXPECT_NE(focused(focus_pid, "KOVA 確認"), 0u);
    x.key("Return");
    EXPECT_TRUE(comes("first edit answered"));
    EXPECT_NE(focused(focus_pid, kFocus), 0u);
    x.type("y");
    EXPECT_TRUE(comes("first edit [xy]"));
}

// A program started and waited for comes up over its caller with the
// keyboard, and gives it back when it ends; a chained program comes up with
// the keyboard too.
TEST_P(XWindows, StartedAndChainedProgramsComeUpWithTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(start_focus_program());
    x.type("w");
    pid_t waited = 0;
    unsigned long child = 0;
    ASSERT_TRUE(wait_until([&] {
        for (pid_t p : descendants())
            if (p != focus_pid && command_of(p) == "kovatfoc") waited = p;
        return waited && (child = x.window(waited, "KOVA FOCUS waited")) != 0;
    }));
    EXPECT_NE(focused(waited, "KOVA FOCUS waited"), 0u);
    EXPECT_TRUE(x.above(child, main));
    x.type("q");
    EXPECT_TRUE(comes("waited ends"));
    EXPECT_TRUE(comes("first back"));
    key_reaches("first", "k");

    x.type("c");
    ASSERT_TRUE(comes("chained shown"));
    // The chained program runs in the process of the one it replaces.
    key_reaches("chained", "k");
}

// "TextfilePrinter(E)" in the result viewer starts the text file printer
// and hands back to the program menu beneath it: the printer is on top,
// with the keyboard, and stays there while the menu comes up.
TEST_P(XWindows, TheTextFilePrinterStaysOverTheMenu)
{
    for (const char* p : {"kova", "kovaprin", "kovaword"}) program(p);
    stand_in({"kovastat", "kovachek", "kovacalc", "kovatest"});
    link({"kovasexi.so", "kova_dll.so", "kovatevi.so", "kovapask.so", "kovaakim.so", "kovavill.so", "kovawaic.kvb",
          "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kovaspri.kmp", "kovasumm.kmp", "kovaautu.kmp",
          "kovaview.kmp", "kovabrek.kmp", "kovavill.kmp", "kovajmap.kmp", "kovawelc.wav", "kovaglas.wav", "kovadrum.wav",
          "kovagotm.wav", "kovagood.wav", "kovahelp.pdf", "kovahyou.pdf", "kovachis.pdf"});
    put("kova.kvb", " 5 \r\n");
    put("kovatemp.tmp", "KOVA V9.6  26/02/03  09:05:07\r\n\r\n二群の比較\r\n\r\n  n = 10\r\n  t = 2.34\r\n"
                        "  P = 0.0312\r\n\r\n");
    start("kovaprin");
    unsigned long shown = 0;
    ASSERT_TRUE(wait_until([&] {
        shown = window_of("kovaprin");
        return shown != 0 && x.focus() == shown;
    })) << "the result viewer did not come up with the keyboard";
    x.pointer_away();
    x.key("alt+e");
    unsigned long printer_window = 0, menu_window = 0;
    ASSERT_TRUE(wait_until([&] {
        printer_window = window_of("kovaword");
        menu_window = window_of("kova");
        return printer_window && menu_window && running("kovaprin") == 0;
    })) << "the text file printer and the menu did not both come up";
    // The menu settles in its main screen; the printer stays on top.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(x.above(printer_window, menu_window)) << "the menu covers the text file printer";
    EXPECT_EQ(x.focus(), printer_window) << "the text file printer does not have the keyboard";
}

INSTANTIATE_TEST_SUITE_P(WindowManager, XWindows, ::testing::Values("", "openbox"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? info.param : "NoWindowManager");
                         });

}  // namespace
