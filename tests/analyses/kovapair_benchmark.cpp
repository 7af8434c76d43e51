// kovapair on the largest data sets (32000 samples x 999 variables), run by
// hand: three hand-overs into the group data, then the analysis matrix of
// variable 2 with its listwise deletion and basic statistics. Prints the
// time beyond a run that only starts and ends the program.
#include "installation.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The same data set for the three hand-overs: values with missing ones.
void write_tasks(kova_test::Installation& inst, int variables, int samples)
{
    std::string names;
    for (int i = 1; i <= variables; ++i) names += "var" + std::to_string(i) + "\r\n";
    const std::string header =
        " " + std::to_string(variables) + " \r\n" + names + " " + std::to_string(samples) + " \r\nbig\r\n";
    for (int start = 1; start <= 3; ++start) inst.act("kovadatc", start, {{"kovatemp.tmp", header}});
    const std::filesystem::path first = inst.inst / "kovadatc.act" / "1" / "kovatemp.dat";
    FILE* f = std::fopen(first.c_str(), "wb");
    for (long i = 0; i < static_cast<long>(variables) * samples; ++i)
        std::fprintf(f, "%lg\r\n", i % 7 == 0 ? -999.0 : static_cast<double>(i % 1000) * 0.25);
    std::fclose(f);
    for (int start = 2; start <= 3; ++start)
        std::filesystem::create_hard_link(first, inst.inst / "kovadatc.act" / std::to_string(start) / "kovatemp.dat");
}

double seconds_of(kova_test::Installation& inst, const std::string& script)
{
    const auto t0 = Clock::now();
    const int rc = inst.run("kovapair", script);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (rc != 0) std::cerr << "run ended with " << rc << "\n" << inst.trace << "\n";
    return s;
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovapair_benchmark");
    inst.program("kovapair");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = seconds_of(inst, "click BUTTON1\n");
    write_tasks(inst, 999, 32000);
    // Several data files, three groups, variable 2 by number, no further analysis.
    const double full = seconds_of(inst, "key 1\nkey 1\nkey ENTER\nline 3\nkey n\nkey DOWN\nkey ENTER\nkey n\n");
    const bool analysed = inst.has("(サンプル数＝");
    std::printf("three 32000 x 999 data sets handed over, one variable analysed: %.2f s (program start and end "
                "alone: %.2f s)%s\n",
                full - base, base, analysed ? "" : " -- no statistics shown");
    if (!analysed) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    return analysed ? 0 : 1;
}
