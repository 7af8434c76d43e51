/*
 * Gives an outside viewer its own copy of a file and later clears it away. make_viewer_copy puts
 * the file in a fresh folder and returns both paths; an empty result means no copy. That value is
 * the only state passed on: drop_viewer_copy removes the file and then its folder, and
 * keep_viewer_copy, run in a forked process, calls it after its wait and never returns.
 */
#include "viewer_copy.h"

#include "files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace kova {

namespace {

bool outside_viewer(std::string_view program)
{
    for (const char* v : {"write", "wordpad", "pbrush", "mspaint", "acrord32", "acrobat"})
        if (program == v) return true;
    return false;
}

// The user's own folder for copies; "" when it is not safely ours.
std::string private_folder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/kova-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    struct stat st;
    // The mkdir above fails when the folder already exists, so this check decides. lstat does not
    // follow a symbolic link, so a link under that name is refused, as is a folder of another
    // owner or one open to group or others.
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
        return {};
    return dir;
}

double now_seconds()
{
    timespec t;
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

}  // namespace

ViewerCopy make_viewer_copy(std::string_view program, std::string_view arg)
{
    namespace fs = std::filesystem;
    ViewerCopy copy;
    if (!outside_viewer(program) || arg.empty()) return copy;
    std::string source = native_path(arg);
    struct stat st;
    if (::stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return copy;
    std::string base = private_folder();
    if (base.empty()) return copy;
    std::string pattern = base + "/viewXXXXXX";
    // mkdtemp replaces the X's in place, so from here on pattern holds the real folder name. A
    // folder for each copy lets the file keep its own name without clashes.
    if (!::mkdtemp(pattern.data())) return copy;
    std::error_code ec;
    fs::path target = fs::path(pattern) / fs::path(source).filename();
    if (!fs::copy_file(source, target, ec)) {
        fs::remove_all(pattern, ec);
        return copy;
    }
    copy.folder = pattern;
    copy.file = target.string();
    if (const char* keep = std::getenv("KOVA_VIEWER_KEEP"); keep && *keep) copy.keep_seconds = std::atol(keep);
    return copy;
}

void drop_viewer_copy(const ViewerCopy& copy)
{
    if (copy.file.empty()) return;
    ::unlink(copy.file.c_str());
    ::rmdir(copy.folder.c_str());
}

void keep_viewer_copy(pid_t viewer, const ViewerCopy& copy)
{
    double started = now_seconds();
    // Nothing of the program stays open here: not its window connection,
    // not the output that a test harness waits to see closed.
    int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd) ::dup2(null, fd);
    for (int fd = 3; fd < 1024; ++fd) ::close(fd);
    int status = 0;
    while (::waitpid(viewer, &status, 0) < 0 && errno == EINTR) {}
    // A viewer that could not be run needs no copy.
    bool ran = !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
    while (ran) {
        // Worked out afresh on each turn, because a signal can cut nanosleep short. Started at 100
        // with 600 to keep, at 130.25 there are 569.75 left: 569 s and 750000000 ns.
        double left = started + static_cast<double>(copy.keep_seconds) - now_seconds();
        if (left <= 0) break;
        timespec t{static_cast<time_t>(left), static_cast<long>((left - static_cast<double>(static_cast<time_t>(left))) * 1e9)};
        ::nanosleep(&t, nullptr);
    }
    drop_viewer_copy(copy);
    ::_exit(0);
}

}  // namespace kova
