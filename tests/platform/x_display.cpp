/*
 * Runs a private X server and, if asked, a window manager as child processes, then watches and
 * drives them. The constructor learns the display number through a pipe, connects, and waits for
 * the manager's sign file; display_ is set last, so a failed step leaves it null with the reason
 * in fault_. Questions about windows go over that one Xlib connection, while keys and pointer
 * moves go through xdotool processes. Calls that use the connection need ready() to be true. The
 * destructor closes the connection before it ends the manager and then the server.
 */
#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kova_test {

namespace {

// Windows come and go while a test looks at them: an error about a window
// that has just gone is no fault of the test.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

// Starts `args` with DISPLAY set (when given) and its output thrown away.
pid_t spawn(const std::vector<std::string>& args, const std::string& display, int keep_fd = -1)
{
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    // The child would otherwise inherit the test's open descriptors, such as the pipe's read end
    // or the X connection. Only keep_fd stays open, which is how Xvfb gets its end of the pipe.
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keep_fd) ::close(fd);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

// Gives the process 200 checks 10 ms apart, about two seconds, to end on SIGTERM before it sends
// SIGKILL. The process is reaped either way, and pid goes back to -1 so that a second call does
// nothing.
void end(pid_t& pid)
{
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

// Reads at most 1024 units of 32 bits, that is 4096 bytes. A missing property, or one of another
// type or format, gives an empty string.
std::string text_property(Display* d, unsigned long w, const char* name, Atom type)
{
    Atom actual;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string out;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1024, False, type, &actual, &format, &count, &after,
                           &data) == Success &&
        data && format == 8)
        out.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    return out;
}

long pid_property(Display* d, unsigned long w)
{
    Atom actual;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    // Xlib hands out items of format 32 as longs, even where a long has 64 bits, so the value is
    // read through an unsigned long.
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &actual, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// The children come in stacking order, bottom to top. *parent is written only when the query
// succeeds, so callers set it to 0 first and read a remaining 0 as the end of the climb.
std::vector<unsigned long> children(Display* d, unsigned long w, unsigned long* parent = nullptr)
{
    ::Window root, up, *kids = nullptr;
    unsigned int n = 0;
    std::vector<unsigned long> out;
    if (XQueryTree(d, w, &root, &up, &kids, &n)) {
        out.assign(kids, kids + n);
        if (parent) *parent = up;
    }
    if (kids) XFree(kids);
    return out;
}

// A mapped window inside an unmapped one is not viewable. For a window that has gone the attribute
// call fails, which gives false.
bool viewable(Display* d, unsigned long w)
{
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

}  // namespace

bool XDisplay::installed(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // With "/a:/b", start 0 tries /a, start 3 tries /b, and start 6 is past the length of 5, which
    // ends the loop.
    for (size_t start = 0; start <= dirs.size();) {
        size_t stop = dirs.find(':', start);
        if (stop == std::string::npos) stop = dirs.size();
        std::string file = dirs.substr(start, stop - start) + "/" + program;
        if (::access(file.c_str(), X_OK) == 0) return true;
        start = stop + 1;
    }
    return false;
}

XDisplay::XDisplay(const std::string& window_manager)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        fault_ = "no pipe";
        return;
    }
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     "-noreset"},
                    "", fds[1]);
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The number may arrive in pieces, so reading goes on until its newline, with up to 15 s for
    // each wait. If Xvfb dies early, read gives 0 and the loop ends at once, because the parent
    // has closed its own copy of the write end.
    while (number.find('\n') == std::string::npos && ::poll(&p, 1, 15000) > 0) {
        char c[16];
        ssize_t n = ::read(fds[0], c, sizeof c);
        if (n <= 0) break;
        number.append(c, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        fault_ = "Xvfb gave no display number";
        return;
    }
    // "7\n" from the pipe becomes ":7".
    name_ = ":" + number.substr(0, number.find('\n'));
    // Xlib's default handler ends the process on such an error. The replacement holds for the
    // whole process, not just for this connection.
    XSetErrorHandler(ignore_x_errors);
    Display* d = XOpenDisplay(name_.c_str());
    if (!d) {
        fault_ = "cannot open " + name_;
        return;
    }
    if (!window_manager.empty()) {
        // Openbox puts up its check window early in its start, and a window
        // that maps before the start has ended is taken in as one that was
        // there before it, without the keyboard. It runs its start-up
        // command once it has started: that command's file is the sign.
        char folder[] = "/tmp/kova_wm_XXXXXX";
        if (!::mkdtemp(folder)) {
            fault_ = "no folder for the window manager's sign";
            // display_ is still null, so the destructor would not close this connection; the
            // server, already in server_, is ended there.
            XCloseDisplay(d);
            return;
        }
        ready_folder_ = folder;
        const std::string sign = ready_folder_ + "/started";
        manager_ = spawn({window_manager, "--sm-disable", "--startup", "touch " + sign}, name_);
        if (!wait_until([&] { return ::access(sign.c_str(), F_OK) == 0; }, std::chrono::seconds(60))) {
            fault_ = window_manager + " did not come up";
            XCloseDisplay(d);
            return;
        }
    }
    display_ = d;
}

XDisplay::~XDisplay()
{
    if (display_) XCloseDisplay(display_);
    end(manager_);
    end(server_);
    if (!ready_folder_.empty()) {
        ::unlink((ready_folder_ + "/started").c_str());
        ::rmdir(ready_folder_.c_str());
    }
}

std::vector<XDisplay::Window> XDisplay::windows_of(pid_t pid)
{
    std::vector<Window> out;
    // The search covers the whole tree from the root, since a window manager puts client windows
    // inside its own frames.
    std::vector<unsigned long> todo{DefaultRootWindow(display_)};
    while (!todo.empty()) {
        unsigned long w = todo.back();
        todo.pop_back();
        if (pid_property(display_, w) == pid && viewable(display_, w)) {
            out.push_back({w, text_property(display_, w, "_NET_WM_NAME", XInternAtom(display_, "UTF8_STRING", False))});
            // Nothing below a match is searched, so windows nested in a client window are not
            // listed apart from it.
            continue;
        }
        for (unsigned long c : children(display_, w)) todo.push_back(c);
    }
    return out;
}

unsigned long XDisplay::window(pid_t pid, const std::string& title)
{
    for (const Window& w : windows_of(pid))
        if (w.title == title) return w.id;
    return 0;
}

// The focus may lie in a window nested inside the client window, so this climbs until a window
// carries a process id. A window that goes away during the climb leaves up at 0, which ends it
// with 0.
unsigned long XDisplay::client_of(unsigned long w)
{
    const unsigned long root = DefaultRootWindow(display_);
    for (int depth = 0; w && w != root && w != PointerRoot && depth < 32; ++depth) {
        if (pid_property(display_, w) > 0) return w;
        unsigned long up = 0;
        children(display_, w, &up);
        w = up;
    }
    return 0;
}

unsigned long XDisplay::focus()
{
    ::Window w;
    int revert;
    XGetInputFocus(display_, &w, &revert);
    return client_of(w);
}

// Climbs to the ancestor directly under the root: the frame under a window manager that reparents,
// otherwise the window itself.
unsigned long XDisplay::top_of(unsigned long w)
{
    const unsigned long root = DefaultRootWindow(display_);
    for (int depth = 0; depth < 32; ++depth) {
        unsigned long up = 0;
        children(display_, w, &up);
        if (up == root || up == 0) return w;
        w = up;
    }
    return w;
}

bool XDisplay::above(unsigned long a, unsigned long b)
{
    std::vector<unsigned long> order = children(display_, DefaultRootWindow(display_));  // bottom to top
    unsigned long ta = top_of(a), tb = top_of(b);
    int ia = -1, ib = -1;
    // Only children of the root share one stacking order, so the positions of the two top windows
    // are compared. With the order {5, 9, 12}, a top window of 12 gets 2 and one of 5 gets 0, so
    // the first is above. A window not found keeps -1, and that gives false, as do two windows in
    // the same frame.
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == ta) ia = static_cast<int>(i);
        if (order[i] == tb) ib = static_cast<int>(i);
    }
    return ia >= 0 && ib >= 0 && ia > ib;
}

void XDisplay::xdotool(const std::vector<std::string>& args)
{
    std::vector<std::string> all{"xdotool"};
    all.insert(all.end(), args.begin(), args.end());
    pid_t pid = spawn(all, name_);
    // Waiting for xdotool to end keeps successive calls in order; a wait broken off by a signal is
    // taken up again.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
}

void XDisplay::key(const std::string& keys) { xdotool({"key", keys}); }
void XDisplay::type(const std::string& text) { xdotool({"type", "--delay", "60", text}); }
void XDisplay::pointer_away() { xdotool({"mousemove", "2", "2"}); }

void XDisplay::click(unsigned long window, int at_x, int at_y)
{
    int x = 0, y = 0;
    ::Window child;
    // xdotool takes screen positions: for a window whose corner is at (200, 150), the point (100,
    // 79) becomes (300, 229).
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), at_x, at_y, &x, &y, &child);
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    manager_handled();
}

// A window manager holds a click into a window until it has looked at it
// (to raise the window it hit), while keys typed meanwhile go on to the
// program: a key typed at once may reach the program before the click.
// The manager answers a request for a new window's frame in the order of
// everything sent to it, so once it has answered, it has let the click go.
void XDisplay::manager_handled()
{
    if (manager_ <= 0) return;
    const ::Window root = DefaultRootWindow(display_);
    // The probe is never mapped, so it does not show or take the focus; it only gives the manager
    // a window to answer about.
    const ::Window probe = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom extents = XInternAtom(display_, "_NET_FRAME_EXTENTS", False);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = probe;
    e.xclient.message_type = XInternAtom(display_, "_NET_REQUEST_FRAME_EXTENTS", False);
    e.xclient.format = 32;
    // A window manager listens on the root window with these masks, so the request goes there and
    // names the probe inside the event.
    XSendEvent(display_, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display_);
    wait_until([&] {
        Atom actual;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, probe, extents, 0, 4, False, XA_CARDINAL, &actual, &format, &count, &after, &data);
        // The answer is four numbers, one for each side of the frame. Until the manager writes
        // them the property is missing and count is 0.
        const bool answered = data && count == 4;
        if (data) XFree(data);
        return answered;
    });
    XDestroyWindow(display_, probe);
    XFlush(display_);
}

// The condition is tested before the clock, so it is checked at least once even with a limit of
// zero. The wait can overrun the limit by one sleep and the time that done itself takes.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace kova_test
