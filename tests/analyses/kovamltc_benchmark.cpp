// kovamltc on the largest data set (32000 samples x 999 variables), run by
// hand: the hand-over, three variables chosen, the three methods and the
// figure on screen. Prints the time beyond a run that only starts and ends
// the program.
#include "installation.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

void write_task(kova_test::Installation& inst, int variables, int samples)
{
    std::string names;
    for (int i = 1; i <= variables; ++i) names += "var" + std::to_string(i) + "\r\n";
    const std::string counts = " " + std::to_string(variables) + " \r\n";
    const std::string samples_line = " " + std::to_string(samples) + " \r\n";
    inst.act("kovadatc", 1, {{"kovatemp.tmp", counts + names + samples_line + "big\r\n"}});
    FILE* f = std::fopen((inst.inst / "kovadatc.act" / "1" / "kovatemp.dat").c_str(), "wb");
    for (long i = 0; i < static_cast<long>(variables) * samples; ++i)
        std::fprintf(f, "%lg\r\n", i % 101 == 0 ? -999.0 : static_cast<double>((i * 7919) % 997) * 0.25);
    std::fclose(f);
}

double seconds_of(kova_test::Installation& inst, const std::string& script)
{
    const auto t0 = Clock::now();
    const int rc = inst.run("kovamltc", script);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (rc != 0) std::cerr << "run ended with " << rc << "\n" << inst.trace << "\n";
    return s;
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovamltc_benchmark");
    inst.program("kovamltc");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = seconds_of(inst, "click BUTTON1\n");
    write_task(inst, 999, 32000);
    // Morrison on, variables 1 to 3, the figure on screen, no further analysis.
    const double full = seconds_of(
        inst, "key 2\nkey ENTER\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\n");
    const bool analysed = inst.has("(Morrison Method)");
    std::printf("32000 x 999 handed over, 3 variables compared by the three methods: %.2f s "
                "(program start and end alone: %.2f s)%s\n",
                full - base, base, analysed ? "" : " -- the analysis was not shown");
    return analysed ? 0 : 1;
}
