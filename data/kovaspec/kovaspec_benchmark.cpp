// Times the data list program at the package's limit: a data set of 32000
// samples x 999 variables, from the start to the end at its first page (the
// values read and 999 column formats made), then with a statistics print
// buffer written (the print dialog cancelled).
// Usage: kovaspec_benchmark [samples variables]   (default 32000 999)
#include "data_set_files.h"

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

// Runs kovaspec on the data set with a script; gives the seconds it took
// and its exit status.
double run(const fs::path& dir, const std::string& script, int& status)
{
    // A fresh script each run: the harness keeps its position beside it.
    fs::remove(dir / "script.pos");
    std::ofstream(dir / "script") << script;
    std::string cmd = "cd '" + dir.string() + "' && KOVA_HOME='" + dir.string() + "' KOVA_INPUT='" +
                      (dir / "script").string() + "' QT_QPA_PLATFORM=offscreen '" + KOVA_PROGRAM + "' '" +
                      (dir / "bench").string() + "' 2>/dev/null";
    auto start = Clock::now();
    status = std::system(cmd.c_str());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const int16_t samples = static_cast<int16_t>(argc > 2 ? std::atoi(argv[1]) : 32000);
    const int16_t variables = static_cast<int16_t>(argc > 2 ? std::atoi(argv[2]) : 999);
    fs::path dir = fs::temp_directory_path() / ("kovaspec_benchmark_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    kova::data::DataSet d;
    d.samples = samples;
    d.variables = variables;
    d.allocate(0);
    for (int c = 1; c <= variables; ++c) d.names.push_back("v" + std::to_string(c));
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> digits(1, 99999), scale(0, 3);
    const float scales[] = {1, 10, 100, 1000};
    for (int c = 1; c <= variables; ++c)
        for (int r = 1; r <= samples; ++r) d.at(r, c) = static_cast<float>(digits(gen)) / scales[scale(gen)];
    if (!kova::data::write_data_set((dir / "bench").string(), d).ok()) return 1;

    int first = 0, second = 0;
    double first_page = run(dir, "key ESC\n", first);
    double statistics = run(dir, "key s\nprint CANCEL\nkey ESC\n", second);
    std::printf("%d samples x %d variables: to the first page and the end %.2f s, "
                "with a statistics print buffer %.2f s (%s)\n",
                samples, variables, first_page, statistics, first == 0 && second == 0 ? "ok" : "FAILED");
    fs::remove_all(dir);
    return first == 0 && second == 0 ? 0 : 1;
}
