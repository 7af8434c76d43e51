// kovatest on the largest data set (32000 samples x 999 variables), run by
// hand: the hand-over, a division by the two-valued variable 1 and one
// comparison of variable 2. Prints the time beyond a run that only starts
// and ends the program.
#include "installation.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Variable 1 holds the classes 1 and 2; the others values with missing ones.
void write_task(kova_test::Installation& inst, int variables, int samples)
{
    std::string names;
    for (int i = 1; i <= variables; ++i) names += "var" + std::to_string(i) + "\r\n";
    const std::string counts = " " + std::to_string(variables) + " \r\n";
    const std::string samples_line = " " + std::to_string(samples) + " \r\n";
    inst.act("kovadatc", 1, {{"kovatemp.tmp", counts + names + samples_line + "big\r\n"}});
    FILE* f = std::fopen((inst.inst / "kovadatc.act" / "1" / "kovatemp.dat").c_str(), "wb");
    for (int s = 1; s <= samples; ++s) std::fprintf(f, "%d\r\n", 1 + s % 2);
    for (long i = 0; i < static_cast<long>(variables - 1) * samples; ++i)
        std::fprintf(f, "%lg\r\n", i % 7 == 0 ? -999.0 : static_cast<double>(i % 1000) * 0.25);
    std::fclose(f);
}

double seconds_of(kova_test::Installation& inst, const std::string& script)
{
    const auto t0 = Clock::now();
    const int rc = inst.run("kovatest", script);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (rc != 0) std::cerr << "run ended with " << rc << "\n" << inst.trace << "\n";
    return s;
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovatest_benchmark");
    inst.program("kovatest");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = seconds_of(inst, "click BUTTON1\n");
    write_task(inst, 999, 32000);
    // Divide, no covariate, no series, variable 2, the figure not printed,
    // no further comparison.
    const double full =
        seconds_of(inst, "key ENTER\nkey y\nkey ENTER\nkey n\nkey n\nkey ENTER\nkey n\nkey n\nkey n\n");
    const bool divided = inst.has("(16000 個)");
    std::printf("32000 x 999 handed over and divided, one comparison: %.2f s (program start and end alone: %.2f s)%s\n",
                full - base, base, divided ? "" : " -- the division was not shown");
    if (!divided) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    return divided ? 0 : 1;
}
