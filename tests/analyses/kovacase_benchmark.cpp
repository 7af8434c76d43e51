// kovacase on the largest data set (32000 samples x 999 variables), run by
// hand: item 2 on the data set split by its last variable (the two group
// copies), variable 1 against itself (the category counts), the tables.
// Prints the time beyond a run that only starts and ends the program.
#include "large_task.h"

#include <cstdio>

namespace {

constexpr long kSamples = 32000;

// The last variable codes the group 0/1; the others hold codes 0 to 2 with
// a missing one now and then.
double value(long i)
{
    if (i / kSamples == 998) return static_cast<double>(i % 2);
    return i % 101 == 0 ? -999.0 : static_cast<double>((i * 7919) % 3);
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovacase_benchmark");
    inst.program("kovacase");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kova_dll.so", "kovaakim.so",
               "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovajobs"});
    const double base = kova_test::seconds_of_run(inst, "kovacase", "key ENTER\n");
    kova_test::hand_over_large_task(inst, 999, static_cast<int>(kSamples), value);
    // Item 2, one file split by variable 999 (UP from 1), the pair 1 and 1.
    const double full = kova_test::seconds_of_run(
        inst, "kovacase", "key DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey y\nkey UP\nkey ENTER\nkey ENTER\nkey ENTER\n"
                          "key ENTER\nkey n\n");
    const bool analysed = inst.has("χ2値(Yates)=");
    std::printf("32000 x 999 split into two groups, one pair counted and tested: %.2f s "
                "(program start and end alone: %.2f s)%s\n",
                full - base, base, analysed ? "" : " -- the analysis was not shown");
    return analysed ? 0 : 1;
}
