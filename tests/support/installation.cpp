#include "installation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kova_test {

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {

// A built program or file: the package's own installation folder first,
// then the folder of the test programs.
fs::path built(const std::string& name)
{
    fs::path p = fs::path(KOVA_BUILD_INSTALL_DIR) / name;
    return fs::exists(p) ? p : fs::path(KOVA_BUILD_TEST_DIR) / name;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Puts a copy of `from` at `to` under a new name first, then renames it over
// `to`: a process that still runs the old file keeps it, and the copy never
// meets a file that is busy.
void install_copy(const fs::path& from, const fs::path& to)
{
    static int serial = 0;
    fs::path fresh = to;
    fresh += ".new" + std::to_string(++serial);
    fs::copy_file(from, fresh, fs::copy_options::overwrite_existing);
    fs::rename(fresh, to);
}

// The outside programs that every run gets a stand-in for unless the test
// names its own in `env`: (variable, the stand-in's name beside inst/).
const std::pair<const char*, const char*> kOutsidePrograms[] = {
    {"KOVA_TEXT_VIEWER", "text-viewer"}, {"KOVA_IMAGE_VIEWER", "image-viewer"}, {"KOVA_PDF_VIEWER", "pdf-viewer"},
    {"KOVA_CALCULATOR", "calculator"},   {"KOVA_SOUND_PLAYER", "sound-player"}};

// The children of this process (orphans of the programs it ran come to it,
// see the constructor).
std::vector<pid_t> children()
{
    std::vector<pid_t> out;
    std::error_code ec;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task", ec)) {
        std::ifstream in(task.path() / "children");
        for (pid_t pid; in >> pid;) out.push_back(pid);
    }
    return out;
}

// Waits until every process that a run started has ended, also those
// started without waiting (viewers, the programs beside a program); ends
// those still there after `limit`.
void wait_for_started_processes(std::chrono::seconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (true) {
        int status;
        pid_t pid = ::waitpid(-1, &status, WNOHANG);
        if (pid > 0) continue;
        if (pid < 0 && errno == EINTR) continue;
        if (pid < 0) return;  // no child left
        if (std::chrono::steady_clock::now() > until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (pid_t pid : children()) ::kill(pid, SIGKILL);
    while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {}
}

}  // namespace

Installation::Installation(const std::string& name)
    : root(fs::temp_directory_path() / ("kova_" + name + "_" + std::to_string(::getpid()))),
      inst(root / "inst"),
      home(root / "home")
{
    fs::remove_all(root);
    fs::create_directories(inst);
    fs::create_directories(home);
    // The work folder is this user's alone whatever the umask: the programs
    // leave a folder that others may write into.
    fs::permissions(home, fs::perms(0755));
    // Programs started without waiting outlive the program that started
    // them; as orphans they come to this process, which waits for them.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    // One copy of the stand-in under the names of all outside programs
    // (links, so that each start knows its name), made before a test limits
    // anything of this process.
    install_copy(KOVA_STAND_IN, root / "outside-stand-in");
    for (const auto& [variable, name] : kOutsidePrograms) fs::create_hard_link(root / "outside-stand-in", root / name);
}

Installation::~Installation()
{
    wait_for_started_processes(std::chrono::seconds(30));
    std::error_code ec;
    fs::remove_all(root, ec);
}

void Installation::program(const std::string& name)
{
    install_copy(built(name), inst / name);
}

void Installation::link(std::initializer_list<std::string> names)
{
    for (const std::string& n : names) fs::create_symlink(built(n), inst / n);
}

void Installation::stand_in(std::initializer_list<std::string> names)
{
    for (const std::string& n : names) install_copy(KOVA_STAND_IN, inst / n);
}

std::string Installation::outside(const std::string& name)
{
    install_copy(KOVA_STAND_IN, root / name);
    return (root / name).string();
}

void Installation::act(const std::string& program, int start, const std::map<std::string, std::string>& files,
                       std::initializer_list<std::string> deletions)
{
    fs::path acts = inst / (program + ".act");
    std::string n = std::to_string(start);
    fs::create_directories(acts / n);
    for (const auto& [name, bytes] : files) std::ofstream(acts / n / name, std::ios::binary) << bytes;
    std::ofstream list(acts / (n + ".delete"), std::ios::binary);
    for (const std::string& d : deletions) list << d << "\n";
}

void Installation::keep(const std::string& program, const std::string& name)
{
    fs::path acts = inst / (program + ".act");
    fs::create_directories(acts);
    std::ofstream(acts / "keep", std::ios::binary) << name;
}

std::string Installation::got(const std::string& program, int start) const
{
    return read_file(inst / (program + ".act") / (std::to_string(start) + ".got"));
}

std::string Installation::outside_got(const std::string& name, int start) const
{
    return read_file(root / (name + ".act") / (std::to_string(start) + ".got"));
}

void Installation::delay(const std::string& program, int start, int milliseconds)
{
    fs::path acts = inst / (program + ".act");
    fs::create_directories(acts);
    std::ofstream(acts / (std::to_string(start) + ".delay"), std::ios::binary) << milliseconds;
}

void Installation::keep(const std::string& program, int start, std::initializer_list<std::string> names)
{
    fs::path acts = inst / (program + ".act");
    fs::create_directories(acts);
    std::ofstream list(acts / (std::to_string(start) + ".keep"), std::ios::binary);
    for (const std::string& name : names) list << name << "\n";
}

std::string Installation::kept(const std::string& program, int start, const std::string& name) const
{
    return read_file(inst / (program + ".act") / (std::to_string(start) + ".kept." + name));
}

void Installation::uninstall(const std::string& name) { fs::remove(inst / name); }

void Installation::put(const std::string& name, const std::string& bytes)
{
    std::ofstream(home / name, std::ios::binary) << bytes;
}

bool Installation::exists(const std::string& name) const { return fs::exists(home / name); }

std::string Installation::work(const std::string& name) const { return read_file(home / name); }

std::vector<std::string> Installation::work_lines(const std::string& name) const
{
    std::vector<std::string> out;
    std::string line;
    for (char c : work(name)) {
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

int Installation::run(const std::string& program, const std::string& script, const std::string& clock,
                      const std::string& args)
{
    std::ofstream(root / "script.txt", std::ios::binary) << script;
    fs::remove(root / "script.txt.pos");
    fs::remove(root / "trace.txt");
    const fs::path leaks = root / "outside-leaks.txt";
    fs::remove(leaks);
    // Stand-ins for the outside programs (a test's own `env` comes later and
    // wins), and the guard first on PATH for any that is still looked up.
    std::string outside_env;
    for (const auto& [variable, name] : kOutsidePrograms)
        outside_env += std::string(variable) + "=" + quoted(root / name) + " ";
    std::string cmd = "cd " + quoted(home) + " && env KOVA_HOME=" + quoted(home) + " KOVA_INPUT=" +
                      quoted(root / "script.txt") + " KOVA_TRACE=" + quoted(root / "trace.txt") + " KOVA_CLOCK='" +
                      clock + "' QT_QPA_PLATFORM=offscreen TMPDIR=" + quoted(root) + " KOVA_VIEWER_KEEP=0 " +
                      "PATH=" + quoted(KOVA_OUTSIDE_GUARD) + ":\"$PATH\" KOVA_OUTSIDE_LEAKS=" + quoted(leaks) + " " +
                      outside_env + env + " " + quoted(inst / program) +
                      (args.empty() ? "" : " " + quoted(fs::path(args))) + " 2>" + quoted(root / "stderr.txt");
    int status = std::system(cmd.c_str());
    wait_for_started_processes(std::chrono::seconds(60));
    trace = read_file(root / "trace.txt");
    if (fs::exists(leaks)) ADD_FAILURE() << program << " started a real outside program: " << read_file(leaks);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Installation::use_outside_stand_ins() const
{
    for (const auto& [variable, name] : kOutsidePrograms) ::setenv(variable, (root / name).c_str(), 1);
}

std::string Installation::stderr_text() const { return read_file(root / "stderr.txt"); }

bool Installation::has(const std::string& part) const { return trace.find(part) != std::string::npos; }

size_t Installation::count(const std::string& part) const
{
    size_t n = 0;
    for (size_t p = trace.find(part); p != std::string::npos; p = trace.find(part, p + 1)) ++n;
    return n;
}

bool Installation::before(const std::string& part, const std::string& later) const
{
    size_t a = trace.find(part), b = trace.find(later);
    return a != std::string::npos && b != std::string::npos && a < b;
}

std::string Installation::screen_row(int row) const
{
    char head[16];
    std::snprintf(head, sizeof head, "] %02d|", row);
    size_t at = trace.rfind(head);
    if (at == std::string::npos) return "";
    size_t end = trace.find('\n', at);
    return trace.substr(at + 5, end - at - 5);  // after "] NN|"
}

std::vector<std::vector<std::string>> Installation::printed_pages(const std::string& program) const
{
    std::vector<std::vector<std::string>> out;
    const std::string page_mark = "[" + program + "] printed page ", line_mark = "[" + program + "]   |";
    bool in_page = false;  // the text lines of a page follow its mark
    for (size_t start = 0; start < trace.size();) {
        size_t end = trace.find('\n', start);
        if (end == std::string::npos) end = trace.size();
        std::string line = trace.substr(start, end - start);
        if (line.rfind(page_mark, 0) == 0) {
            out.emplace_back();
            in_page = true;
        } else if (in_page && line.rfind(line_mark, 0) == 0) {
            out.back().push_back(line.substr(line_mark.size()));
        } else {
            in_page = false;
        }
        start = end + 1;
    }
    return out;
}

std::vector<std::string> Installation::drawn_items(const std::string& head) const
{
    std::vector<std::string> out;
    const std::string mark = head + ": ";
    for (size_t at = trace.find(mark); at != std::string::npos; at = trace.find(mark, at + 1)) {
        if (at > 0 && trace[at - 1] != '\n') continue;
        const size_t end = trace.find('\n', at);
        const std::string rest = trace.substr(at + mark.size(), end - at - mark.size());
        for (size_t i = 0; i < rest.size();) {
            size_t j = rest.find(' ', i);
            if (j != std::string::npos && j + 1 < rest.size() && rest[j + 1] == '"') j = rest.find('"', j + 2) + 1;
            out.push_back(rest.substr(i, j == std::string::npos ? std::string::npos : j - i));
            i = j == std::string::npos ? rest.size() : j + 1;
        }
    }
    return out;
}

}  // namespace kova_test
