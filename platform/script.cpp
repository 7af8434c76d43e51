/*
 * Feeds scripted input to one or more programs. The script named by KOVA_INPUT is parsed once per
 * process, while the index of the next line lives in a .pos file beside it, which the programs
 * share under a file lock. Taking an event reads that index, checks whose line it is and advances
 * it; peeking leaves it alone. A mismatch, an exhausted script or too long a wait ends the process
 * through fail. Call the functions that read the position only when active() is true, because the
 * .pos path is built from KOVA_INPUT without a null check.
 */
#include "script.h"

#include "trace.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace kova::script {

namespace {

const std::vector<Line>& lines()
{
    // Kept for the life of the process, so later edits to the script go unseen. A script that
    // cannot be opened reads as empty text and gives no lines, and the first next() then reports
    // that the script ran out.
    static const std::vector<Line> all = [] {
        const char* path = std::getenv("KOVA_INPUT");
        std::ifstream in(path ? path : "", std::ios::binary);
        std::string error;
        std::vector<Line> out = parse(std::string(std::istreambuf_iterator<char>(in), {}), error);
        if (!error.empty()) fail(error);
        return out;
    }();
    return all;
}

std::string position_file() { return std::string(std::getenv("KOVA_INPUT")) + ".pos"; }

// Reads or advances the shared position under a lock, so that two programs
// running side by side never take the same line.
template <typename F>
auto with_position(F f)
{
    // No O_TRUNC here: a number left by another program, or by an earlier run, is where this one
    // goes on.
    int fd = ::open(position_file().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot open " + position_file());
    ::flock(fd, LOCK_EX);
    char buf[32] = {};
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    // A newly created file reads as 0 bytes and means index 0. strtoul skips the blanks that pad
    // the number.
    size_t pos = n > 0 ? std::strtoul(buf, nullptr, 10) : 0;
    size_t next = pos;
    // f runs with the lock held and moves the position only by changing next, so it must not wait
    // for another program.
    auto result = f(pos, next);
    if (next != pos) {
        // A record of fixed width overwritten in place: truncating the file
        // first would make some file systems flush it to disk at every line.
        char s[32];
        // 20 columns hold the largest 64-bit size_t, so a shorter number leaves no digits of a
        // longer one behind.
        int n = std::snprintf(s, sizeof s, "%20zu\n", next);
        if (::pwrite(fd, s, static_cast<size_t>(n), 0) != n) {
            ::close(fd);
            fail("cannot write " + position_file());
        }
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return result;
}

std::string describe(const Event& e) { return e.command + (e.arg.empty() ? "" : " " + e.arg); }

}  // namespace

std::vector<Line> parse(const std::string& script, std::string& error)
{
    std::vector<Line> out;
    error.clear();
    std::istringstream in(script);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        size_t start = text.find_first_not_of(" \t");
        // The line is already counted, so numbers in messages match the script file.
        if (start == std::string::npos || text[start] == '#') continue;
        text = text.substr(start);
        Line line;
        size_t space = text.find(' ');
        std::string first = text.substr(0, space);
        // "kovadatc: key ENTER" has its first blank at 9, giving the program "kovadatc"; the event
        // starts at 10 and text becomes "key ENTER". A lone ":" is taken as a command.
        if (first.size() > 1 && first.back() == ':') {
            line.program = first.substr(0, first.size() - 1);
            size_t event = space == std::string::npos ? space : text.find_first_not_of(' ', space);
            if (event == std::string::npos) {
                error = "line " + std::to_string(number) + " names the program " + line.program + " but no input";
                return out;
            }
            text = text.substr(event);
            space = text.find(' ');
        }
        line.event.command = text.substr(0, space);
        // Only one blank is dropped: "type  a" gives the arg " a".
        line.event.arg = space == std::string::npos ? "" : text.substr(space + 1);
        line.event.line = number;
        out.push_back(line);
    }
    return out;
}

bool active()
{
    const char* path = std::getenv("KOVA_INPUT");
    return path && *path;
}

void fail(const std::string& message)
{
    std::string text = "script: " + message;
    trace_line(text);
    std::fprintf(stderr, "%s: %s\n", program_name().c_str(), text.c_str());
    // _Exit skips exit handlers and with them the flushing of stdio buffers, so it is done here.
    std::fflush(nullptr);
    std::_Exit(3);
}

bool next_is(const std::string& command)
{
    const auto& all = lines();
    const std::string me = program_name();
    // A line for another program answers false at once instead of waiting.
    return with_position([&](size_t pos, size_t&) {
        return pos < all.size() && (all[pos].program.empty() || all[pos].program == me) &&
               all[pos].event.command == command;
    });
}

bool next_is_named(const std::string& command)
{
    const auto& all = lines();
    const std::string me = program_name();
    return with_position([&](size_t pos, size_t&) {
        return pos < all.size() && all[pos].program == me && all[pos].event.command == command;
    });
}

Event next(const std::vector<std::string>& wanted, const std::string& waiting_for)
{
    const auto& all = lines();
    const std::string me = program_name();
    // Set once per call: the 30 s cover the whole wait, however many lines other programs take
    // meanwhile.
    auto started = std::chrono::steady_clock::now();
    while (true) {
        // 0: taken, 1: for another program, 2: ran out.
        Event event;
        // The callback only reports a state. Failing and sleeping come after the lock is released,
        // so another program can take its line.
        int state = with_position([&](size_t pos, size_t& next) {
            if (pos >= all.size()) return 2;
            const Line& line = all[pos];
            if (!line.program.empty() && line.program != me) return 1;
            event = line.event;
            next = pos + 1;
            return 0;
        });
        if (state == 2) fail("the script ran out while " + me + " waits for " + waiting_for);
        if (state == 0) {
            if (std::find(wanted.begin(), wanted.end(), event.command) == wanted.end())
                fail("line " + std::to_string(event.line) + " \"" + describe(event) + "\" does not fit: " + me +
                     " waits for " + waiting_for);
            trace_line("< " + describe(event));
            return event;
        }
        // The next line belongs to a program running beside this one.
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(30))
            fail(me + " waited 30 s for another program to take its script line while waiting for " + waiting_for);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace kova::script
