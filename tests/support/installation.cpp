#include "installation.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

}  // namespace

Installation::Installation(const std::string& name)
    : root(fs::temp_directory_path() / ("kova_" + name + "_" + std::to_string(::getpid()))),
      inst(root / "inst"),
      home(root / "home")
{
    fs::remove_all(root);
    fs::create_directories(inst);
    fs::create_directories(home);
}

Installation::~Installation()
{
    std::error_code ec;
    fs::remove_all(root, ec);
}

void Installation::program(const std::string& name)
{
    fs::copy_file(built(name), inst / name, fs::copy_options::overwrite_existing);
}

void Installation::link(std::initializer_list<std::string> names)
{
    for (const std::string& n : names) fs::create_symlink(built(n), inst / n);
}

void Installation::stand_in(std::initializer_list<std::string> names)
{
    for (const std::string& n : names) fs::copy_file(KOVA_STAND_IN, inst / n, fs::copy_options::overwrite_existing);
}

std::string Installation::outside(const std::string& name)
{
    fs::copy_file(KOVA_STAND_IN, root / name, fs::copy_options::overwrite_existing);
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
    const fs::path copy = root / (name + ".act") / (std::to_string(start) + ".got");
    for (int i = 0; i < 100 && !fs::exists(copy); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return read_file(copy);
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
    std::string cmd = "cd " + quoted(home) + " && env KOVA_HOME=" + quoted(home) + " KOVA_INPUT=" +
                      quoted(root / "script.txt") + " KOVA_TRACE=" + quoted(root / "trace.txt") + " KOVA_CLOCK='" +
                      clock + "' QT_QPA_PLATFORM=offscreen TMPDIR=" + quoted(root) + " KOVA_VIEWER_KEEP=0 " + env + " " +
                      quoted(inst / program) + (args.empty() ? "" : " " + quoted(fs::path(args))) + " 2>" +
                      quoted(root / "stderr.txt");
    int status = std::system(cmd.c_str());
    trace = read_file(root / "trace.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
