// kovatest on the largest data set (32000 samples x 999 variables), run by
// hand: the hand-over, a division by the two-valued variable 1 and one
// comparison of variable 2. Prints the time beyond a run that only starts
// and ends the program.
#include "large_task.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Variable 1 holds the classes 1 and 2; the others values with missing ones.
double value(long i)
{
    if (i < 32000) return 1 + i % 2;
    const long j = i - 32000;
    return j % 7 == 0 ? -999.0 : static_cast<double>(j % 1000) * 0.25;
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovatest_benchmark");
    inst.program("kovatest");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = kova_test::seconds_of_run(inst, "kovatest", "click BUTTON1\n");
    kova_test::hand_over_large_task(inst, 999, 32000, value);
    // Divide, no covariate, no series, variable 2, the figure not printed,
    // no further comparison.
    const double full = kova_test::seconds_of_run(
        inst, "kovatest", "key ENTER\nkey y\nkey ENTER\nkey n\nkey n\nkey ENTER\nkey n\nkey n\nkey n\n");
    const bool divided = inst.has("(16000 個)");
    std::printf("32000 x 999 handed over and divided, one comparison: %.2f s (program start and end alone: %.2f s)%s\n",
                full - base, base, divided ? "" : " -- the division was not shown");
    if (!divided) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    return divided ? 0 : 1;
}
