// kovarocc on the largest data set, run by hand: one test of 32000 distinct
// values against a disease variable (the group statistics, the sorted
// distinct values and the ROC table of 32000 cut-offs, the direction check
// and the figure). Prints the time beside that of the same run on 1000
// samples.
#include "large_task.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

long samples = 0;

// Variable 1: every third sample diseased; variable 2: a permutation of
// 0.5 .. samples - 0.5, a quarter higher in the diseased.
double value(long i)
{
    if (i < samples) return i % 3 == 0 ? 1.0 : 0.0;
    const long j = i - samples;
    return static_cast<double>((j * 7919) % samples) + 0.5 + (j % 3 == 0 ? 0.25 : 0.0);
}

// The seconds of one analysis of `n` samples up to the end of the program;
// negative when no figure was drawn.
double analysis_of(long n)
{
    samples = n;
    kova_test::Installation inst("kovarocc_benchmark_" + std::to_string(n));
    inst.program("kovarocc");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    kova_test::hand_over_large_task(inst, 2, static_cast<int>(n), value);
    const double s = kova_test::seconds_of_run(inst, "kovarocc", "key ENTER\nkey y\nkey ENTER\nkey n\n");
    if (inst.trace.find("解析結果をペイント上に表しますか") != std::string::npos) return s;
    std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    return -1;
}

}  // namespace

int main()
{
    const double small = analysis_of(1000);
    const double large = analysis_of(32000);
    std::printf("one test of 32000 distinct values: start, tables, direction check and figure %.2f s "
                "(1000 values: %.2f s)\n",
                large, small);
    return small >= 0 && large >= 0 ? 0 : 1;
}
