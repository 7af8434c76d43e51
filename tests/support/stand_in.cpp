// A stand-in for a program of the package that another program starts: it
// writes its start and its argument text to the transcript and ends. Copied
// under the name of the program it stands for into a test installation folder.
//
// A test can make it act (Installation::act): a folder NAME.act beside it
// holds what its n-th start does, in this order: it keeps a copy of the
// work file its argument names (or, without an argument, the one that the
// file keep names) as N.got and of the work files listed in N.keep (one
// name a line) as N.kept.NAME, deletes the work files listed in
// N.delete (one name a line) and copies the files of the folder N/ into the
// work folder. It counts its starts in NAME.act/count. A start with a file
// N.delay (milliseconds) waits that long first, as a slow program would.
// With KOVA_TRACE_HOLD set, each start writes how the work folder's hold
// stands ("stand-in hold handed-on held", "stand-in hold free"). Under a script, when the next line names it ("kovacalc: idle"), it takes
// that line once it has acted, so that the program beside it goes on only
// then.
#include "folders.h"
#include "programs.h"
#include "script.h"
#include "trace.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

int next_start(const fs::path& acts)
{
    int n = 0;
    std::ifstream(acts / "count") >> n;
    std::ofstream(acts / "count", std::ios::trunc) << ++n;
    return n;
}

void act(const std::string& name)
{
    fs::path acts = fs::path(kova::install_folder()) / (name + ".act");
    if (!fs::is_directory(acts)) return;
    std::string n = std::to_string(next_start(acts));
    int delay_ms = 0;
    std::ifstream(acts / (n + ".delay")) >> delay_ms;
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    std::error_code ec;
    std::string arg = kova::command_text();
    // Without an argument: the work file named in NAME.act/keep, if any.
    if (arg.empty()) std::getline(std::ifstream(acts / "keep"), arg);
    if (!arg.empty() && fs::is_regular_file(arg, ec))
        fs::copy_file(arg, acts / (n + ".got"), fs::copy_options::overwrite_existing, ec);
    std::ifstream keeps(acts / (n + ".keep"));
    for (std::string line; std::getline(keeps, line);)
        if (!line.empty()) fs::copy_file(line, acts / (n + ".kept." + line), fs::copy_options::overwrite_existing, ec);
    std::ifstream deletions(acts / (n + ".delete"));
    for (std::string line; std::getline(deletions, line);)
        if (!line.empty()) fs::remove(line, ec);
    if (fs::is_directory(acts / n))
        for (const fs::directory_entry& e : fs::directory_iterator(acts / n))
            fs::copy_file(e.path(), e.path().filename(), fs::copy_options::overwrite_existing, ec);
}

// How the work folder's hold stands at this start: handed on to this
// program by the one that started it, and held (a program started on its
// own in the folder would be refused), or free.
std::string hold_state()
{
    bool handed = false;
    struct stat file, got;
    if (const char* fd = std::getenv(kova::kWorkHoldVariable); fd && ::stat("kova.lck", &file) == 0)
        handed = ::fstat(std::atoi(fd), &got) == 0 && got.st_ino == file.st_ino && got.st_dev == file.st_dev;
    const int probe = ::open("kova.lck", O_RDONLY | O_CLOEXEC);
    const bool held = probe >= 0 && ::flock(probe, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (probe >= 0) ::close(probe);
    return std::string(handed ? "handed-on " : "") + (held ? "held" : "free");
}

}  // namespace

int main(int argc, char** argv)
{
    kova::set_command_line(argc, argv);
    kova::enter_work_folder();
    act(fs::path(argv[0]).filename().string());
    kova::trace_line("stand-in \"" + kova::command_text() + "\"");
    if (std::getenv("KOVA_TRACE_HOLD")) kova::trace_line("stand-in hold " + hold_state());
    if (kova::script::active() && kova::script::next_is_named("idle")) kova::script::next({"idle"}, "its end");
    return 0;
}
