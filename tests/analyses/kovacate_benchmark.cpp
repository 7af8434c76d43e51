// kovacate on the largest data set (32000 samples x 999 variables), run by
// hand: the hand-over, the samples with a known value of the classified
// variable copied out of the loaded data (caat), and the samples grouped by
// its five categories (caky). Prints the time beyond a run that only starts
// and ends the program.
#include "large_task.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

double value(long i) { return i % 97 == 0 ? -999.0 : static_cast<double>((i * 7919) % 5 + 1); }

}  // namespace

int main()
{
    kova_test::Installation inst("kovacate_benchmark");
    inst.program("kovacate");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = kova_test::seconds_of_run(inst, "kovacate", "click BUTTON1\n");
    kova_test::hand_over_large_task(inst, 999, 32000, value);
    const double full =
        kova_test::seconds_of_run(inst, "kovacate", "key ENTER\nkey ENTER\nkey y\nkey n\nkey n\nkey n\n");
    const bool classified = inst.has("区分   5");
    std::printf("32000 x 999 handed over, variable 1's known samples copied and grouped into 5 categories: %.2f s "
                "(program start and end alone: %.2f s)%s\n",
                full - base, base, classified ? "" : " -- no classification shown");
    if (!classified) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    return classified ? 0 : 1;
}
