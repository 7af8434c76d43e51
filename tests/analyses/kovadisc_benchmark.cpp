// kovadisc on the largest model, run by hand: two data sets of 16000
// samples x 999 variables handed over (one a group), the fixed method on all
// 999 variables: group statistics, the pooled covariance matrix and its
// inverse, the function and its tests. Prints the time beyond a run that
// only starts and ends the program, beside the target and R's time for the
// pooled covariance matrix and its solve on data of the same size.
#include "large_task.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Values spread without a pattern, at two offsets so that the groups
// differ.
double mixed(long i) { return static_cast<double>(kova_test::mixed_index(i) % 100000) * 0.01; }
double first_group(long i) { return mixed(i); }
double second_group(long i) { return mixed(i + 16000L * 999) + 0.5; }

}  // namespace

int main()
{
    kova_test::Installation inst("kovadisc_benchmark");
    inst.program("kovadisc");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec"});
    const double base = kova_test::seconds_of_run(inst, "kovadisc", "click BUTTON1\n");
    kova_test::hand_over_large_task(inst, 999, 16000, first_group, 1);
    kova_test::hand_over_large_task(inst, 999, 16000, second_group, 2);
    // Two data sets, all variables, no further analysis.
    const double full = kova_test::seconds_of_run(inst, "kovadisc", "key 1\nkey ENTER\nkey A\nkey ESC\nkey n\n");
    const bool analysed = inst.work("kovatemp.tmp").find("(999)") != std::string::npos;
    std::printf("two data sets of 16000 x 999 handed over, the discriminant function of 999 variables: %.2f s "
                "(target 10 s; program start and end alone: %.2f s)%s\n",
                full - base, base, analysed ? "" : " -- no function written");
    if (!analysed) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    kova_test::print_r_figure(
        "set.seed(1); X1 <- matrix(runif(16000 * 999, 0, 1000), 16000); X2 <- matrix(runif(16000 * 999, 0, 1000), 16000) + 0.5; "
        "t <- system.time({ S <- ((nrow(X1) - 1) * cov(X1) + (nrow(X2) - 1) * cov(X2)) / (nrow(X1) + nrow(X2) - 2); "
        "b <- solve(S, colMeans(X1) - colMeans(X2)) }); "
        "cat(sprintf(\"R pooled covariance and its solve on data of the same size: %.2f s elapsed\\n\", t[[\"elapsed\"]]))");
    return analysed ? 0 : 1;
}
