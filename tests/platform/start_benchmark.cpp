// How long a program takes from its start to its first wait for input, run
// headless under a one-line script: build/tests/gui_start_benchmark [runs].
#include "programs.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Times the program over several runs and prints the mean and the best. The settings go into the
// environment first so that each started program inherits them; each run then gets a fresh script,
// and the clock covers only the start_program call.
int main(int argc, char** argv)
{
    int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    auto dir = std::filesystem::temp_directory_path() / ("kova_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string script = (dir / "script.txt").string();
    setenv("KOVA_HOME", dir.c_str(), 1);
    setenv("KOVA_INPUT", script.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    double total = 0, best = 1e9;
    for (int i = 0; i < runs; ++i) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the clock starts.
        std::ofstream(script) << "key q\n";
        std::filesystem::remove(script + ".pos");
        auto t0 = std::chrono::steady_clock::now();
        kova::start_program("kovatgui.exe", "", 1, true);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        total += ms;
        best = std::min(best, ms);
    }
    std::printf("start to first input and end: mean %.1f ms, best %.1f ms over %d runs\n", total / runs, best, runs);
    std::filesystem::remove_all(dir);
    return 0;
}
