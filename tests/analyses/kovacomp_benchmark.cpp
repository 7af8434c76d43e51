// kovacomp on the largest data set (32000 samples x 999 variables), run by
// hand: the basic statistics, the correlation matrix and the eigen-analysis
// of all 999 variables with their component scores, timed beyond a run
// that ends at the variable choice; beside it R's eigen(cor(X)) of the same
// data when Rscript is there.
#include "installation.h"
#include "large_task.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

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
    std::printf("32000 x 999: statistics, correlation matrix, eigen-analysis and component scores %.2f s (hand-over "
                "and program alone: %.2f s)%s\n",
                full - handover, handover, analysed ? "" : " -- not analysed");
    if (std::system("command -v Rscript >/dev/null 2>&1") == 0) {
        const std::string r =
            "Rscript -e 'X <- sapply(1:999, function(j) ((1:32000 * (2*j + 1) + j*j) %% 32003) * 0.25); "
            "t <- system.time(e <- eigen(cor(X), symmetric = TRUE)); "
            "cat(sprintf(\"R eigen(cor(X)): %.2f s elapsed; first eigenvalue %.4f\\n\", t[[\"elapsed\"]], e$values[1]))'";
        if (std::system(r.c_str()) != 0) std::cerr << "Rscript failed\n";
    }
    return analysed ? 0 : 1;
}
