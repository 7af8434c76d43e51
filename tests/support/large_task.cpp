#include "large_task.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace kova_test {

std::string hand_over_large_task(Installation& inst, int variables, int samples, double (*value)(long i), int start)
{
    std::string names;
    for (int i = 1; i <= variables; ++i) names += "var" + std::to_string(i) + "\r\n";
    const std::string header = " " + std::to_string(variables) + " \r\n" + names + " " + std::to_string(samples) + " \r\n";
    // Comes before the fopen because act creates the folder that the values file goes into.
    inst.act("kovadatc", start, {{"kovatemp.tmp", header + "big\r\n"}});
    FILE* f = std::fopen((inst.inst / "kovadatc.act" / std::to_string(start) / "kovatemp.dat").c_str(), "wb");
    // Widened before multiplying: 50000 variables of 50000 samples make 2500000000 values, past a
    // 32-bit int.
    for (long i = 0; i < static_cast<long>(variables) * samples; ++i) std::fprintf(f, "%lg\r\n", value(i));
    std::fclose(f);
    return header;
}

uint64_t mixed_index(long i)
{
    // Unsigned products wrap modulo 2^64; each step is reversible, so different indices give
    // different results, and 0 gives 0.
    uint64_t z = static_cast<uint64_t>(i) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double seconds_of_run(Installation& inst, const std::string& program, const std::string& script)
{
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = inst.run(program, script);
    // Includes run's wait for all started processes.
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (rc != 0) std::cerr << "run ended with " << rc << "\n" << inst.trace << "\n";
    return s;
}

void print_r_figure(const std::string& expression)
{
    if (std::system("command -v Rscript >/dev/null 2>&1") != 0) return;
    if (std::system(("Rscript -e '" + expression + "'").c_str()) != 0) std::cerr << "Rscript failed\n";
}

}  // namespace kova_test
