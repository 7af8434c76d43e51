// kovamlth on the largest data set (32000 samples x 999 variables), run by
// hand: the hand-over and a split by sample number (compared paired), then
// by the two-valued variable 1 (unpaired), each comparing variables 2 and
// 3. Prints the times beyond a run that only starts and ends the program.
#include "installation.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Variable 1 holds the classes 1 and 2; the others values with missing
// ones. The n-th start of the data transform program hands it over.
void write_task(kova_test::Installation& inst, int start, int variables, int samples)
{
    std::string names;
    for (int i = 1; i <= variables; ++i) names += "var" + std::to_string(i) + "\r\n";
    const std::string counts = " " + std::to_string(variables) + " \r\n";
    const std::string samples_line = " " + std::to_string(samples) + " \r\n";
    inst.act("kovadatc", start, {{"kovatemp.tmp", counts + names + samples_line + "big\r\n"}});
    const std::filesystem::path values = inst.inst / "kovadatc.act" / std::to_string(start) / "kovatemp.dat";
    if (start > 1) {
        std::filesystem::create_hard_link(inst.inst / "kovadatc.act" / "1" / "kovatemp.dat", values);
        return;
    }
    FILE* f = std::fopen(values.c_str(), "wb");
    for (int s = 1; s <= samples; ++s) std::fprintf(f, "%d\r\n", 1 + s % 2);
    for (long i = 0; i < static_cast<long>(variables - 1) * samples; ++i)
        std::fprintf(f, "%lg\r\n", i % 7 == 0 ? -999.0 : static_cast<double>(i % 1000) * 0.25 + (i % 13) * 0.5);
    std::fclose(f);
}

double seconds_of(kova_test::Installation& inst, const std::string& script)
{
    const auto t0 = Clock::now();
    const int rc = inst.run("kovamlth", script);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (rc != 0) std::cerr << "run ended with " << rc << "\n" << inst.trace << "\n";
    return s;
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovamlth_benchmark");
    inst.program("kovamlth");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = seconds_of(inst, "click BUTTON1\n");
    write_task(inst, 1, 999, 32000);
    write_task(inst, 2, 999, 32000);
    // By sample number from 16001 (two halves of 16000), paired, variables 2 and 3.
    const double by_number =
        seconds_of(inst, "key 2\nkey ENTER\nline 16001\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\n");
    const bool split1 = inst.has("Morrison Method");
    // By the classes of variable 1 (16000 each), unpaired, variables 2 and 3.
    const double by_class =
        seconds_of(inst, "key ENTER\nkey ENTER\nkey 2\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\n");
    const bool split2 = inst.has("Morrison Method");
    std::printf("32000 x 999 handed over, split by sample number, one comparison: %.2f s (target 10 s)\n", by_number - base);
    std::printf("32000 x 999 handed over, split by a boundary, one comparison: %.2f s (target 10 s)\n", by_class - base);
    std::printf("(program start and end alone: %.2f s)%s\n", base, split1 && split2 ? "" : " -- a split was not shown");
    return split1 && split2 ? 0 : 1;
}
