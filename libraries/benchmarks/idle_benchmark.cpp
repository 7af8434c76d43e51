// The cost of programs that wait for input: starts each (offscreen, in a
// work folder of its own) and, after their start-up, measures over 10 s
// the processor time of all its threads, how often its threads went to
// sleep (each a wake-up later) and how often the platform's shared waiting
// loop returned (KOVA_COUNT_WAKES). Targets: at most 0.1 % of a core and
// at most 2 wake-ups a second.
// Usage: idle_benchmark [program ...]   (default: the menu, the data editor,
// kovarulo, an analysis program on the frame and two companions). It is
// not a test: it prints the figures and the targets.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Processor time of all threads of a process in nanoseconds, from the
// scheduler's statistics, and how many times they went to sleep; ns is -1
// when the process has gone.
struct Waiting {
    long long ns = -1, sleeps = 0, wakes = 0;
};

Waiting waiting(pid_t pid, const fs::path& wake_file)
{
    Waiting w;
    std::error_code ec;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : fs::directory_iterator(tasks, ec)) {
        std::ifstream stat(task.path() / "schedstat"), status(task.path() / "status");
        long long ns = -1;
        if (!(stat >> ns)) continue;
        w.ns = std::max(w.ns, 0LL) + ns;
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) w.sleeps += std::atoll(line.c_str() + 24);
    }
    std::ifstream(wake_file) >> w.wakes;
    return w;
}

struct Run {
    std::string name;
    pid_t pid = -1;
    fs::path wake_file;
    Waiting before;
};

Run start(const fs::path& dir, const std::string& name)
{
    Run run{name, -1, dir / (name + ".wakes"), {}};
    const fs::path program = fs::path(KOVA_INSTALL_DIR) / name;
    if (!fs::exists(program)) return run;
    const fs::path home = dir / name;
    fs::create_directories(home);
    std::ofstream(home / "kova.kvb") << " 9 \r\n";
    // The matrix entry program waits on its sheet only with a task, named
    // by its argument: a new 5 x 5 matrix.
    std::string task;
    if (name == "kovarulo") {
        task = "kovatemp.dat";
        std::ofstream(home / task) << " 5 \r\n 5 \r\n1\r\n";
    }
    std::vector<std::string> env_text = {"QT_QPA_PLATFORM=offscreen", "KOVA_HOME=" + home.string(),
                                         "KOVA_COUNT_WAKES=" + run.wake_file.string()};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("KOVA_", 0) != 0 && std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0)
            env_text.push_back(*e);
    std::vector<char*> env;
    for (auto& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), task.empty() ? nullptr : task.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&run.pid, path.c_str(), &actions, nullptr, argv, env.data()) != 0) run.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) names.push_back(argv[i]);
    if (names.empty()) names = {"kova", "kovadata", "kovarulo", "kovatest", "kovacalc", "kovahint"};
    std::string tmpl = (fs::temp_directory_path() / "kova_idle.XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 1;
    const fs::path dir = tmpl;

    // All wait side by side: 10 s for all of them.
    std::vector<Run> runs;
    for (const auto& name : names) runs.push_back(start(dir, name));
    std::this_thread::sleep_for(std::chrono::seconds(5));  // start-up
    std::printf("waiting programs over 10 s (targets: <= 0.1 %% of a core, <= 2 wake-ups a second)\n");
    for (auto& r : runs) {
        if (r.pid <= 0) continue;
        if (::waitpid(r.pid, nullptr, WNOHANG) == r.pid) {
            std::printf("  %-9s ended at its start\n", r.name.c_str());
            r.pid = 0;
            continue;
        }
        r.before = waiting(r.pid, r.wake_file);
    }
    std::this_thread::sleep_for(std::chrono::seconds(10));
    for (auto& r : runs) {
        if (r.pid < 0) std::printf("  %-9s not built or not started\n", r.name.c_str());
        if (r.pid <= 0) continue;
        const Waiting after = waiting(r.pid, r.wake_file);
        const bool ended = ::waitpid(r.pid, nullptr, WNOHANG) == r.pid;
        if (!ended) {
            ::kill(r.pid, SIGTERM);
            ::waitpid(r.pid, nullptr, 0);
        }
        if (ended || r.before.ns < 0 || after.ns < 0) {
            std::printf("  %-9s ended before it was measured\n", r.name.c_str());
            continue;
        }
        std::printf("  %-9s %6.3f %% of a core  %5.1f thread sleeps/s  %5.1f returns of the waiting loop/s\n",
                    r.name.c_str(), (after.ns - r.before.ns) / 1e8, (after.sleeps - r.before.sleeps) / 10.0,
                    (after.wakes - r.before.wakes) / 10.0);
    }
    fs::remove_all(dir);
    return 0;
}
