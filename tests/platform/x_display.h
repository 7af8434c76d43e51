// A real X server for the window tests: Xvfb on a display number it picks
// itself (so that parallel runs never collide), with or without a window
// manager (openbox), the windows of a process on it, X's input focus and
// stacking order, and keys and pointer moves made through the server as a
// person makes them (xdotool, over the XTEST extension).
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

typedef struct _XDisplay Display;

namespace kova_test {

class XDisplay {
public:
    // Starts Xvfb and, when `window_manager` is given ("openbox"), that
    // window manager on it; ready() tells whether both came up.
    explicit XDisplay(const std::string& window_manager);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool ready() const { return display_ != nullptr; }
    const std::string& fault() const { return fault_; }
    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }

    // The viewable top-level windows of a process (its client windows, as
    // the program made them), with their titles.
    struct Window {
        unsigned long id = 0;
        std::string title;
    };
    std::vector<Window> windows_of(pid_t pid);
    // The client window of `pid` titled `title` (0 when none is viewable).
    unsigned long window(pid_t pid, const std::string& title);
    // The top-level window that holds X's input focus (the client window;
    // 0 for none, the root window or PointerRoot).
    unsigned long focus();
    // Whether window a is stacked above window b (compared by their
    // frames under a window manager).
    bool above(unsigned long a, unsigned long b);

    // Keys through the server to whatever has the focus: "Return", "Escape",
    // "alt+e", or text typed letter by letter.
    void key(const std::string& keys);
    void type(const std::string& text);
    // Moves the pointer to the screen's corner, away from every window.
    void pointer_away();
    // Clicks at a point of a client window (its own pixels); returns once
    // the window manager has let the click through to the program.
    void click(unsigned long window, int x, int y);

    static bool installed(const std::string& program);
    // Whether the process is the X server or the window manager.
    bool serves(pid_t pid) const { return pid == server_ || pid == manager_; }

private:
    unsigned long client_of(unsigned long top);
    unsigned long top_of(unsigned long window);
    void xdotool(const std::vector<std::string>& args);
    void manager_handled();

    Display* display_ = nullptr;
    std::string name_, fault_;
    std::string ready_folder_;  // where the window manager signs that it runs
    pid_t server_ = -1, manager_ = -1;
};

// Waits until `done` holds, for at most `limit`; gives whether it did. The
// limit leaves room for a program started on a machine busy with a whole
// parallel test run (its window once took over 10 s to get the keyboard).
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace kova_test
