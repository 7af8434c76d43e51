// kovacase on the largest data set (32000 samples x 999 variables), run by
// hand: item 2 on the data set split by its last variable (the two group
// copies), variable 1 against itself (the category counts), the tables;
// item 1 converting ten variables, appended and saved. Prints the times
// beyond a run that only starts and ends the program.
#include "large_task.h"

#include <cstdio>

namespace {

constexpr long kSamples = 32000;

// The last variable codes the group 0/1; the others hold codes 0 to 2 with
// a missing one now and then.
double value(long i)
{
    if (i / kSamples == 998) return static_cast<double>(i % 2);
    return i % 101 == 0 ? -999.0 : static_cast<double>((i * 7919) % 3);
}

// The program, its files and the stand-ins of the programs it starts.
void install(kova_test::Installation& inst)
{
    inst.program("kovacase");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kova_dll.so", "kovaakim.so",
               "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovajobs", "kovatran"});
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovacase_benchmark");
    install(inst);
    const double base = kova_test::seconds_of_run(inst, "kovacase", "key ENTER\n");
    kova_test::hand_over_large_task(inst, 999, static_cast<int>(kSamples), value);
    // Item 2, one file split by variable 999 (UP from 1), the pair 1 and 1.
    const double full = kova_test::seconds_of_run(
        inst, "kovacase", "key DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey y\nkey UP\nkey ENTER\nkey ENTER\nkey ENTER\n"
                          "key ENTER\nkey n\n");
    const bool analysed = inst.has("χ2値(Yates)=");
    std::printf("32000 x 999 split into two groups, one pair counted and tested: %.2f s "
                "(program start and end alone: %.2f s)%s\n",
                full - base, base, analysed ? "" : " -- the analysis was not shown");

    // Item 1: variables 1 to 10 marked, each (its recode declined) cut at 1
    // into two categories, appended, the names accepted, saved as "converted".
    // A fresh installation: the stand-in hands over on its first start.
    kova_test::Installation second("kovacase_benchmark_conversion");
    install(second);
    kova_test::hand_over_large_task(second, 999, static_cast<int>(kSamples), value);
    std::string script = "key DOWN\nkey ENTER\n";
    for (int v = 1; v <= 10; ++v) script += "key 1\nkey DOWN\n";
    script += "key ESC\n";
    for (int v = 1; v <= 10; ++v) script += "key n\nline 2\nline 1\nkey n\nkey n\n";
    script += "key y\nkey ESC\nkey ENTER\nfile converted\nkey ENTER\n";
    const double converted = kova_test::seconds_of_run(second, "kovacase", script);
    const bool saved = second.exists("converted.txt");
    std::printf("32000 x 999 copied, ten variables converted and appended, saved: %.2f s%s\n", converted - base,
                saved ? "" : " -- nothing was saved");
    return analysed && saved ? 0 : 1;
}
