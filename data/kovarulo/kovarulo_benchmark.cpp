// Times the matrix entry program at the package's limit: a preload of 32000
// samples x 999 variables, from the start to the first wait for input, then
// with a page down, then with the finish writing kovatemp.dat.
// Usage: kovarulo_benchmark [samples variables]   (default 32000 999)
#include "data_set.h"
#include "kovasexi.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Runs kovarulo on a mode 2 task with the preload in place and a script;
// gives the seconds it took and its exit status.
double run(const fs::path& dir, int samples, int variables, const std::string& script, int& status)
{
    fs::copy_file(dir / "preload", dir / "kovatevi.tmp", fs::copy_options::overwrite_existing);
    std::ofstream(dir / "kovatemp.dat") << " " << variables << " \r\n " << samples << " \r\n2\r\n";
    std::ofstream(dir / "script") << script;
    std::string cmd = "cd '" + dir.string() + "' && KOVA_HOME='" + dir.string() + "' KOVA_INPUT='" +
                      (dir / "script").string() + "' QT_QPA_PLATFORM=offscreen '" + KOVA_PROGRAM +
                      "' kovatemp.dat 2>/dev/null";
    auto start = Clock::now();
    status = std::system(cmd.c_str());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const int16_t samples = static_cast<int16_t>(argc > 2 ? std::atoi(argv[1]) : 32000);
    const int16_t variables = static_cast<int16_t>(argc > 2 ? std::atoi(argv[2]) : 999);
    fs::path dir = fs::temp_directory_path() / ("kovarulo_benchmark_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    kova::data::DataSet d;
    d.samples = samples;
    d.variables = variables;
    d.allocate(0);
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> digits(1, 999999), scale(0, 5);
    const float scales[] = {1, 10, 100, 1000, 1e4f, 1e5f};
    for (int c = 1; c <= variables; ++c)
        for (int r = 1; r <= samples; ++r) d.at(r, c) = static_cast<float>(digits(gen)) / scales[scale(gen)];
    kovasexi::foup(variables, samples, d.matrix(), (dir / "preload").c_str());

    int status = 0;
    // A script that ends at the first wait for input stops the program there.
    double first_wait = run(dir, samples, variables, "", status);
    double page = run(dir, samples, variables, "click BUTTON10\n", status);
    double finish = run(dir, samples, variables, "click BUTTON10\nkey ESC\n", status);
    bool ok = status == 0 && fs::exists(dir / "kovatemp.dat") &&
              fs::file_size(dir / "kovatemp.dat") == fs::file_size(dir / "preload");
    std::printf("%d samples x %d variables: to the first wait %.2f s, with a page down %.2f s, "
                "with the finish %.2f s (%s)\n",
                samples, variables, first_wait, page, finish, ok ? "written" : "FAILED");
    fs::remove_all(dir);
    return ok ? 0 : 1;
}
