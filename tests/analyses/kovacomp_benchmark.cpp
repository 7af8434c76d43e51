// kovacomp on the largest data set (32000 samples x 999 variables), run by
// hand: the basic statistics, the correlation matrix and the eigen-analysis
// of all 999 variables with their component scores, timed beyond a run
// that ends at the variable choice; beside it R's eigen(cor(X)) of the same
// data when Rscript is there.
#include "common/jacobi_team.h"
#include "installation.h"
#include "kovavill/kovavill.h"
#include "large_task.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kVariables = 999;
constexpr int kSamples = 32000;

// Value s of variable j: ((s (2j + 1) + j^2) mod 32003) / 4, no two
// variables alike.
double value(long i)
{
    const long j = i / kSamples + 1, s = i % kSamples + 1;
    return static_cast<double>((s * (2 * j + 1) + j * j) % 32003) * 0.25;
}

// The part of the analysis that forms the sums of cross products: kovavill
// shok (means, ranges, standard deviations and the correlation matrix) on
// the same data in memory.
double seconds_of_cross_products()
{
    const long stride = kSamples + 1;
    std::vector<float> X(static_cast<size_t>(stride) * kVariables);
    for (long i = 0; i < static_cast<long>(kVariables) * kSamples; ++i)
        X[static_cast<size_t>(i / kSamples * stride + i % kSamples + 1)] = static_cast<float>(value(i));
    std::vector<double> mean(kVariables + 1), sd(kVariables + 1), var(kVariables + 1);
    std::vector<double> R(static_cast<size_t>(kVariables + 1) * kVariables);
    std::vector<float> max(kVariables + 1), min(kVariables + 1);
    int16_t err = 0;
    const auto t0 = std::chrono::steady_clock::now();
    kovavill::shok(kSamples, kVariables, X.data(), mean.data(), max.data(), min.data(), sd.data(), var.data(),
                   R.data(), err);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovacomp_benchmark");
    inst.program("kovacomp");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    kova_test::hand_over_large_task(inst, kVariables, kSamples, value);
    // The second run is the data transform program's second start.
    const std::filesystem::path acts = inst.inst / "kovadatc.act";
    std::filesystem::copy(acts / "1", acts / "2");
    // Two variables chosen: the restart question, after the hand-over alone.
    const double handover =
        kova_test::seconds_of_run(inst, "kovacomp", "key ENTER\nkey 1\nkey DOWN\nkey 1\nkey ESC\nanswer NO\n");
    const double full = kova_test::seconds_of_run(inst, "kovacomp", "key ENTER\nkey A\nkey ESC\nkey n\nkey n\nkey n\n");
    const bool analysed = inst.work("kovatemp.tmp").find("Ｖｅｃｔｏｒ") != std::string::npos ||
                          inst.trace.find("主成分得点を二次平面にプロットしますか") != std::string::npos;
    std::printf("32000 x 999: statistics, correlation matrix, eigen-analysis and component scores %.2f s (target "
                "<= 8 s; hand-over and program alone: %.2f s)%s [%s]\n",
                full - handover, handover, analysed ? "" : " -- not analysed",
                kova::jacobi_machine_text(kVariables).c_str());
    std::printf("of which the statistics and the correlation matrix (kovavill shok) alone: %.2f s\n",
                seconds_of_cross_products());
    kova_test::print_r_figure(
        "X <- sapply(1:999, function(j) ((1:32000 * (2*j + 1) + j*j) %% 32003) * 0.25); "
        "c <- system.time(R <- cor(X)); t <- system.time(e <- eigen(R, symmetric = TRUE)); "
        "cat(sprintf(\"R cor(X): %.2f s, eigen(R): %.2f s elapsed; first eigenvalue %.4f\\n\", "
        "c[[\"elapsed\"]], t[[\"elapsed\"]], e$values[1]))");
    return analysed ? 0 : 1;
}
