// kovapair on the largest data sets (32000 samples x 999 variables), run by
// hand: three hand-overs into the group data, then the analysis matrix of
// variable 2 with its listwise deletion and basic statistics. Prints the
// time beyond a run that only starts and ends the program.
#include "large_task.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

double value(long i) { return i % 7 == 0 ? -999.0 : static_cast<double>(i % 1000) * 0.25; }

// The same data set for the three hand-overs: values with missing ones.
void write_tasks(kova_test::Installation& inst, int variables, int samples)
{
    const std::string header = kova_test::hand_over_large_task(inst, variables, samples, value) + "big\r\n";
    const std::filesystem::path first = inst.inst / "kovadatc.act" / "1" / "kovatemp.dat";
    for (int start = 2; start <= 3; ++start) {
        inst.act("kovadatc", start, {{"kovatemp.tmp", header}});
        std::filesystem::create_hard_link(first, inst.inst / "kovadatc.act" / std::to_string(start) / "kovatemp.dat");
    }
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovapair_benchmark");
    inst.program("kovapair");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = kova_test::seconds_of_run(inst, "kovapair", "click BUTTON1\n");
    write_tasks(inst, 999, 32000);
    // Several data files, three groups, variable 2 by number, the graph on the
    // screen only, no further analysis.
    const double full = kova_test::seconds_of_run(inst, "kovapair",
                                                  "key 1\nkey 1\nkey ENTER\nline 3\nkey n\nkey DOWN\nkey ENTER\nkey n\nkey n\n");
    const bool analysed = inst.has("(サンプル数＝");
    std::printf("three 32000 x 999 data sets handed over, one variable analysed: %.2f s (program start and end "
                "alone: %.2f s)%s\n",
                full - base, base, analysed ? "" : " -- no statistics shown");
    if (!analysed) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    return analysed ? 0 : 1;
}
