// kovaweib on the largest data set (32000 samples x 999 variables), run by
// hand: the hand-over, the covariate screen with the spread of every
// variable, and a Weibull fit of 32000 cases on 5 covariates with its
// report and figure. Prints the time beyond a run that only starts and
// ends the program.
#include "large_task.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr long kSamples = 32000;

// Variable 1 the time (1 to 50), variable 2 the status (two in three
// deaths), the others small whole numbers with a missing value now and then.
double value(long i)
{
    const long v = i / kSamples + 1, s = i % kSamples;
    if (v == 1) return static_cast<double>(1 + (s * 7919) % 50);
    if (v == 2) return (s * 31) % 3 == 0 ? 0.0 : 1.0;
    if (v > 7 && s % 97 == 0) return -999.0;
    return static_cast<double>((s * (13 * v + 7)) % 11) / 10.0;
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovaweib_benchmark");
    inst.program("kovaweib");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = kova_test::seconds_of_run(inst, "kovaweib", "click BUTTON1\n");
    kova_test::hand_over_large_task(inst, 999, static_cast<int>(kSamples), value);
    std::string covariates = "key DOWN\nkey DOWN\n";
    for (int v = 3; v <= 7; ++v) covariates += "key 1\nkey DOWN\n";
    const double full = kova_test::seconds_of_run(
        inst, "kovaweib", "key ENTER\nkey ENTER\nkey ENTER\nkey y\n" + covariates + "key ESC\nkey n\nkey n\n");
    const bool fitted = inst.work("kovatemp.tmp").find("(AIC =") != std::string::npos;
    std::printf("32000 x 999 handed over, spread of every variable, Weibull fit of 32000 cases on 5 covariates with "
                "report and figure: %.2f s (program start and end alone: %.2f s)%s\n",
                full - base, base, fitted ? "" : " -- no report written");
    if (!fitted) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    return fitted ? 0 : 1;
}
