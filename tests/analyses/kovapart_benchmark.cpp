// kovapart on the largest data set (32000 samples x 999 variables), run by
// hand: the hand-over, the complete-case extraction of two used variables
// with missing values, and the correlation matrix of all 999 variables on
// the complete cases. Prints the time beyond a run that only starts and
// ends the program, and beside it R's time for the same correlations (on the
// complete cases of the two used variables, every other pair over its
// complete pairs) when Rscript is there.
#include "installation.h"
#include "large_task.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

void write_task(kova_test::Installation& inst, int variables, int samples)
{
    std::string names;
    for (int i = 1; i <= variables; ++i) names += "var" + std::to_string(i) + "\r\n";
    const std::string header =
        " " + std::to_string(variables) + " \r\n" + names + " " + std::to_string(samples) + " \r\nbig\r\n";
    inst.act("kovadatc", 1, {{"kovatemp.tmp", header}});
    const std::filesystem::path values = inst.inst / "kovadatc.act" / "1" / "kovatemp.dat";
    FILE* f = std::fopen(values.c_str(), "wb");
    for (long i = 0; i < static_cast<long>(variables) * samples; ++i)
        std::fprintf(f, "%lg\r\n", i % 97 == 0 ? -999.0 : static_cast<double>((i * 7919) % 1000) * 0.25);
    std::fclose(f);
}

double seconds_of(kova_test::Installation& inst, const std::string& script)
{
    const auto t0 = Clock::now();
    const int rc = inst.run("kovapart", script);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (rc != 0) std::cerr << "run ended with " << rc << "\n" << inst.trace << "\n";
    return s;
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovapart_benchmark");
    inst.program("kovapart");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovasexi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = seconds_of(inst, "click BUTTON1\n");
    write_task(inst, 999, 32000);
    // Variable 1 a row, variable 2 a column; no confounder; no new combination.
    const double full = seconds_of(inst, "key ENTER\nkey 1\nkey DOWN\nkey 2\nkey ESC\nkey n\n");
    const bool analysed = inst.work("kovatemp.tmp").find("V002") != std::string::npos;
    std::printf("32000 x 999 handed over, complete cases and the 999 x 999 correlation matrix: %.2f s (target 3 s; "
                "program start and end alone: %.2f s)%s\n",
                full - base, base, analysed ? "" : " -- no table written");
    if (!analysed) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    kova_test::print_r_figure(
        "i <- 0:(999 * 32000 - 1); v <- ((i * 7919) %% 1000) * 0.25; v[i %% 97 == 0] <- NA; "
        "X <- matrix(v, nrow = 32000); keep <- complete.cases(X[, 1:2]); "
        "t <- system.time(R <- cor(X[keep, ], use = \"pairwise.complete.obs\")); "
        "cat(sprintf(\"R cor of the same data (pairwise complete): %.2f s elapsed\\n\", t[[\"elapsed\"]]))");
    return analysed ? 0 : 1;
}
