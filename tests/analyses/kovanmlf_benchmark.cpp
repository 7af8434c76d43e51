// kovanmlf on the largest model, run by hand: 32000 samples x 999 variables
// handed over, split by the 0/1 variable 1, and the fixed model of the other
// 998 variables fitted by Newton-Raphson: basic data of both groups, the
// iterations, the coefficients and the likelihood ratio test. Prints the
// time beyond a run that only starts and ends the program, beside the target
// and R's time for glm on data of the same size.
#include "large_task.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Values spread without a pattern; variable 1 (the first 32000) holds 0
// and 1.
double value(long i)
{
    const uint64_t z = kova_test::mixed_index(i);
    return i < 32000 ? static_cast<double>(z % 2) : static_cast<double>(z % 100000) * 0.01;
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovanmlf_benchmark");
    inst.program("kovanmlf");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec", "kovadisc"});
    const double base = kova_test::seconds_of_run(inst, "kovanmlf", "click BUTTON1\n");
    kova_test::hand_over_large_task(inst, 999, 32000, value);
    // Split by variable 1 (proposed), all other variables, no further analysis.
    const double full = kova_test::seconds_of_run(inst, "kovanmlf", "key ENTER\nkey ENTER\nkey A\nkey ESC\nkey n\n");
    const bool fitted = inst.work("kovatemp.tmp").find("AIC") != std::string::npos;
    std::printf("32000 x 999 handed over, the logistic model of 998 variables: %.2f s (target 10 s; program start "
                "and end alone: %.2f s)%s\n",
                full - base, base, fitted ? "" : " -- no model written");
    if (!fitted) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    kova_test::print_r_figure(
        "set.seed(1); X <- matrix(runif(32000 * 998, 0, 1000), 32000); y <- rbinom(32000, 1, 0.5); "
        "t <- system.time(m <- glm.fit(cbind(1, X), y, family = binomial())); "
        "cat(sprintf(\"R glm.fit of 998 variables on 32000 samples: %.2f s elapsed\\n\", t[[\"elapsed\"]]))");
    return fitted ? 0 : 1;
}
