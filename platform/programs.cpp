#include "programs.h"
#include "program_hooks.h"

#include "folders.h"
#include "runtime_error.h"
#include "trace.h"
#include "viewer_copy.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace kova {

namespace {

std::function<void(int)>& wait_poll()
{
    static std::function<void(int)> poll;
    return poll;
}

std::function<void()>& end_hook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& wait_end_hook()
{
    static std::function<void()> hook;
    return hook;
}

std::string& command()
{
    static std::string text;
    return text;
}

bool executable(const std::string& p)
{
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

// A command name found on PATH, or a path given as it stands.
std::string which(const std::string& cmd)
{
    if (cmd.empty()) return {};
    if (cmd.find('/') != std::string::npos) return executable(cmd) ? cmd : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + cmd;
        if (executable(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}

std::string outside_program(const char* env, std::initializer_list<const char*> choices)
{
    if (const char* chosen = std::getenv(env); chosen && *chosen) return which(chosen);
    for (const char* c : choices)
        if (std::string p = which(c); !p.empty()) return p;
    return {};
}

// "C:\\Windows\\Write.exe" -> "write": the lower-case base name without ".exe".
std::string base_name(std::string_view name)
{
    std::string n(name);
    size_t slash = n.find_last_of("/\\");
    if (slash != std::string::npos) n = n.substr(slash + 1);
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".exe") == 0) n.resize(n.size() - 4);
    return n;
}

bool starts_with(const char* text, std::string_view head) { return std::strncmp(text, head.data(), head.size()) == 0; }

// A program of the package (in the installation folder), as opposed to an
// outside program.
bool of_the_package(const std::string& path) { return path.starts_with(install_folder() + "/"); }

// The environment of a started program: its window mode and, for a program
// of the package, the work folder's hold (an outside program gets neither
// the hold nor its name).
std::vector<std::string> environment_for(int window_mode, bool package)
{
    const std::string hold_name = std::string(kWorkHoldVariable) + "=";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!starts_with(*e, "KOVA_WINDOW_MODE=") && !starts_with(*e, hold_name)) env.emplace_back(*e);
    env.push_back("KOVA_WINDOW_MODE=" + std::to_string(window_mode));
    if (package && work_folder_hold() >= 0) env.push_back(hold_name + std::to_string(work_folder_hold()));
    return env;
}

// In the started process before its exec: a program of the package keeps the
// hold's descriptor open across the exec, any other process (an outside
// program, the keeper of a viewer's copy) lets it go.
void pass_on_hold(bool package)
{
    const int hold = work_folder_hold();
    if (hold < 0) return;
    if (package) ::fcntl(hold, F_SETFD, 0);
    else ::close(hold);
}

std::vector<char*> pointers(std::vector<std::string>& v)
{
    std::vector<char*> p;
    for (auto& s : v) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

void trace_start(const char* what, std::string_view name, std::string_view args, int mode)
{
    if (tracing())
        trace_line(std::string(what) + " " + std::string(name) + " \"" + std::string(args) + "\" mode " +
                   std::to_string(mode));
}

// A descriptor that becomes readable when the process ends; -1 when the
// system has none.
int process_end_descriptor(pid_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// Waits for the program's end while the caller's wait keeps its forms
// responsive; without such a wait, simply blocks.
void wait_for_end(pid_t pid, int& status)
{
    const int end = wait_poll() ? process_end_descriptor(pid) : -1;
    // The caller's events are looked at once even when the program has
    // already ended.
    if (wait_poll()) wait_poll()(end);
    while (true) {
        pid_t r = ::waitpid(pid, &status, wait_poll() ? WNOHANG : 0);
        if (r == pid || (r < 0 && errno != EINTR)) break;
        if (r == 0) wait_poll()(end);
    }
    if (end >= 0) ::close(end);
    if (wait_end_hook()) wait_end_hook()();
}

}  // namespace

std::string program_path(std::string_view name)
{
    std::string lower = base_name(name);
    if (lower == "write" || lower == "wordpad") return outside_program("KOVA_TEXT_VIEWER", {"xdg-open"});
    if (lower == "pbrush" || lower == "mspaint") return outside_program("KOVA_IMAGE_VIEWER", {"xdg-open"});
    if (lower == "acrord32" || lower == "acrobat")
        return outside_program("KOVA_PDF_VIEWER", {"xdg-open", "evince", "okular"});
    if (lower == "wavplay") return outside_program("KOVA_SOUND_PLAYER", {"paplay", "aplay"});
    if (lower == "calc")
        return outside_program("KOVA_CALCULATOR", {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"});
    std::string p = install_folder() + "/" + lower;
    return executable(p) ? p : std::string();
}

void set_wait_poll(std::function<void(int fd)> poll) { wait_poll() = std::move(poll); }
void set_end_hook(std::function<void()> hook) { end_hook() = std::move(hook); }
void set_wait_end_hook(std::function<void()> hook) { wait_end_hook() = std::move(hook); }

std::string command_text() { return command(); }

namespace {

// What std::terminate does: the exception in flight, if any, is an error
// that the program did not expect.
[[noreturn]] void on_terminate()
{
    std::string what = "terminated without an exception";
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const RunTimeError& r) {
            what = "run-time error " + std::to_string(r.number()) + " (" + r.what() + ")";
        } catch (const std::exception& x) {
            what = x.what();
        } catch (...) {
            what = "an exception of unknown type";
        }
    }
    end_on_unexpected_error(what);
}

}  // namespace

void end_on_unexpected_error(std::string_view what)
{
    const std::string text = "unexpected error: " + std::string(what);
    std::fprintf(stderr, "%s: %s\n", program_name().c_str(), text.c_str());
    std::fflush(stderr);
    try {
        trace_line(text);
    } catch (...) {
        // The transcript is a record; the error is on stderr already.
    }
    std::fflush(nullptr);
    std::_Exit(kUnexpectedErrorExit);
}

void set_command_line(int argc, char** argv)
{
    std::set_terminate(on_terminate);
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    command() = text;
}

void start_program(std::string_view name, std::string_view args, int window_mode, bool wait)
{
    std::string path = program_path(name);
    trace_start(wait ? "start-wait" : "start", name, args, window_mode);
    if (path.empty()) raise_error(kFileNotFound, std::string(name));

    // An outside viewer started beside the program reads a copy of its file.
    ViewerCopy copy = wait ? ViewerCopy() : make_viewer_copy(base_name(name), args);
    std::vector<std::string> argv_s{path};
    if (!args.empty()) argv_s.emplace_back(copy.file.empty() ? std::string(args) : copy.file);
    const bool package = of_the_package(path);
    std::vector<std::string> env_s = environment_for(window_mode, package);
    std::vector<char*> argv = pointers(argv_s), envp = pointers(env_s);

    // The exec's failure comes back through a pipe that a successful exec closes.
    int pfd[2];
    if (::pipe2(pfd, O_CLOEXEC) != 0) {
        drop_viewer_copy(copy);
        raise_error(kDeviceIoError, "pipe");
    }
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pfd[0]);
        ::close(pfd[1]);
        drop_viewer_copy(copy);
        raise_error(kOutOfMemory, "fork");
    }
    if (pid == 0) {
        ::close(pfd[0]);
        pass_on_hold(package);
        if (!wait) {
            // Detach: the started program outlives nobody's wait.
            ::setsid();
            pid_t grandchild = ::fork();
            if (grandchild != 0) ::_exit(grandchild < 0 ? 127 : 0);
            if (!copy.file.empty()) {
                // The grandchild keeps the copy; the viewer is its child.
                pid_t viewer = ::fork();
                if (viewer > 0) keep_viewer_copy(viewer, copy);
                if (viewer < 0) {
                    int e = errno;
                    ssize_t n = ::write(pfd[1], &e, sizeof e);
                    (void)n;
                    drop_viewer_copy(copy);
                    ::_exit(127);
                }
            }
        }
        ::execve(path.c_str(), argv.data(), envp.data());
        int e = errno;
        ssize_t n = ::write(pfd[1], &e, sizeof e);
        (void)n;
        ::_exit(127);
    }
    ::close(pfd[1]);
    int exec_errno = 0;
    ssize_t got;
    do got = ::read(pfd[0], &exec_errno, sizeof exec_errno);
    while (got < 0 && errno == EINTR);
    ::close(pfd[0]);

    int status = 0;
    if (!wait || got > 0) {
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    } else {
        wait_for_end(pid, status);
    }
    if (got > 0) raise_error(kFileNotFound, path + ": " + std::strerror(exec_errno));
}

void chain_program(std::string_view name, std::string_view args, int window_mode)
{
    std::string path = program_path(name);
    if (path.empty()) {
        trace_start("chain", name, args, window_mode);
        raise_error(kFileNotFound, std::string(name));
    }
    if (end_hook()) end_hook()();
    trace_start("chain", name, args, window_mode);
    trace_flush();
    std::fflush(nullptr);
    // Nothing of this program's open files or window connection survives.
    for (int fd = 3; fd < 1024; ++fd) {
        int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
    const bool package = of_the_package(path);
    pass_on_hold(package);
    std::vector<std::string> argv_s{path};
    if (!args.empty()) argv_s.emplace_back(args);
    std::vector<std::string> env_s = environment_for(window_mode, package);
    std::vector<char*> argv = pointers(argv_s), envp = pointers(env_s);
    ::execve(path.c_str(), argv.data(), envp.data());
    // The program was there a moment ago; it cannot be run now.
    std::fprintf(stderr, "%s: cannot start %s: %s\n", program_name().c_str(), path.c_str(), std::strerror(errno));
    std::_Exit(1);
}

void end_program_now()
{
    if (end_hook()) end_hook()();
    trace_flush();
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace kova
