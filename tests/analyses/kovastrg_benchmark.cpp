// kovastrg on the largest data set (32000 samples x 999 variables), run by
// hand: the hand-over with the working copy and the barred variables, then
// two analyses of three variables, the second one on the data set restored
// from the working copy, each with its listwise deletion. Prints the time
// beyond a run that only starts and ends the program.
#include "large_task.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// 1009 is prime to the sample count, so no two columns repeat each other.
double value(long i) { return i % 97 == 0 ? -999.0 : static_cast<double>((i * 7919) % 1009) * 0.25; }

}  // namespace

int main()
{
    kova_test::Installation inst("kovastrg_benchmark");
    inst.program("kovastrg");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = kova_test::seconds_of_run(inst, "kovastrg", "click BUTTON1\n");
    kova_test::hand_over_large_task(inst, 999, 32000, value);
    const std::string roles = "key 2\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n";
    const double full = kova_test::seconds_of_run(
        inst, "kovastrg", "key 3\nkey ENTER\n" + roles + "key n\nkey n\nkey y\n" + roles + "key n\nkey n\nkey n\n");
    const std::string text = inst.work("kovatemp.tmp");
    const bool analysed = text.find("Durbin-Watson") != text.rfind("Durbin-Watson");
    std::printf("32000 x 999 handed over with its working copy, two analyses of three variables: %.2f s (target 10 s; "
                "program start and end alone: %.2f s)%s\n",
                full - base, base, analysed ? "" : " -- not both analyses written");
    if (!analysed) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    return analysed ? 0 : 1;
}
