// kovamltc on the largest data set (32000 samples x 999 variables), run by
// hand: the hand-over, three variables chosen, the three methods and the
// figure on screen. Prints the time beyond a run that only starts and ends
// the program.
#include "large_task.h"

#include <cstdio>

namespace {

// Values of 0 to 249 with a missing one now and then; the variables differ.
double value(long i) { return i % 101 == 0 ? -999.0 : static_cast<double>((i * 7919) % 997) * 0.25; }

}  // namespace

int main()
{
    kova_test::Installation inst("kovamltc_benchmark");
    inst.program("kovamltc");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = kova_test::seconds_of_run(inst, "kovamltc", "click BUTTON1\n");
    kova_test::hand_over_large_task(inst, 999, 32000, value);
    // Morrison on, variables 1 to 3, the figure on screen, no further analysis.
    const double full = kova_test::seconds_of_run(
        inst, "kovamltc", "key 2\nkey ENTER\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\n");
    const bool analysed = inst.has("(Morrison Method)");
    std::printf("32000 x 999 handed over, 3 variables compared by the three methods: %.2f s "
                "(program start and end alone: %.2f s)%s\n",
                full - base, base, analysed ? "" : " -- the analysis was not shown");
    return analysed ? 0 : 1;
}
