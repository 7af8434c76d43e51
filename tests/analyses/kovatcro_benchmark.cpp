// kovatcro on the largest data set (32000 samples x 999 variables), run by
// hand: the hand-over with the check of every variable, the work copy, and
// two analyses of two items with missing values (the exclusion of
// incomplete samples over all 999 variables, then the restore of all
// samples with the checks again). Prints the time beyond a run that only
// starts and ends the program.
#include "large_task.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

double value(long i) { return i % 97 == 0 ? -999.0 : static_cast<double>((i * 7919) % 5 + 1); }

}  // namespace

int main()
{
    kova_test::Installation inst("kovatcro_benchmark");
    inst.program("kovatcro");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = kova_test::seconds_of_run(inst, "kovatcro", "click BUTTON1\n");
    kova_test::hand_over_large_task(inst, 999, 32000, value);
    const std::string two_items = "key 1\nkey DOWN\nkey 1\nkey ESC\n";
    const double full =
        kova_test::seconds_of_run(inst, "kovatcro", "key ENTER\n" + two_items + "key y\n" + two_items + "key n\n");
    const bool analysed = inst.work("kovatemp.tmp").find("coefficient =") != std::string::npos;
    std::printf("32000 x 999 handed over, checked, backed up, two analyses with exclusion and restore: %.2f s "
                "(program start and end alone: %.2f s)%s\n",
                full - base, base, analysed ? "" : " -- no report written");
    if (!analysed) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    return analysed ? 0 : 1;
}
