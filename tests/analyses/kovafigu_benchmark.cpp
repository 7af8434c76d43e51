// kovafigu on the largest data set (32000 samples x 999 variables), run by
// hand: the hand-over and the program's copy of the values, then one
// analysis of 32000 pairs with the line and the band, its result text and
// figure. Prints the time beyond a run that only starts and ends the
// program.
#include "large_task.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr long kSamples = 32000;

// Variable 1 (Y) near twice variable 2 (X), variable 3 the group codes 0 to
// 6, the others small whole numbers with a missing value now and then.
double value(long i)
{
    const long v = i / kSamples + 1, s = i % kSamples;
    if (v == 1) return static_cast<double>(2 * (s % 500) + (s * 7919) % 13);
    if (v == 2) return static_cast<double>(s % 500);
    if (v == 3) return static_cast<double>(s % 7);
    if (s % 97 == 0) return -999.0;
    return static_cast<double>((s * (13 * v + 7)) % 11) / 10.0;
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovafigu_benchmark");
    inst.program("kovafigu");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kovabrek.kmp",
               "kova_dll.so", "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = kova_test::seconds_of_run(inst, "kovafigu", "click BUTTON1\n");
    kova_test::hand_over_large_task(inst, 999, static_cast<int>(kSamples), value);
    const double full = kova_test::seconds_of_run(
        inst, "kovafigu", "key ENTER\nkey ENTER\nkey ENTER\nkey ENTER\nkey y\nkey y\nkey n\nkey n\n");
    // The result box shows the result text in the transcript.
    const bool done = inst.trace.find("サンプル数 ＝ 32000") != std::string::npos;
    std::printf("32000 x 999 handed over and copied, one analysis of 32000 pairs with line and band: %.2f s "
                "(program start and end alone: %.2f s)%s\n",
                full - base, base, done ? "" : " -- no result written");
    if (!done) std::cerr << inst.trace.substr(inst.trace.size() > 4000 ? inst.trace.size() - 4000 : 0) << "\n";
    return done ? 0 : 1;
}
