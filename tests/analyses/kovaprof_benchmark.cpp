// kovaprof on the largest data set (32000 samples x 999 variables), run by
// hand: the one-file hand-over and its split by sample number into two
// halves (the run ends on the selection screen), then the standardisation
// of each sample's profile over the 999 variables of both halves. Prints the
// times beyond a run that only starts and ends the program.
#include "large_task.h"
#include "method.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

double value(long i) { return static_cast<double>(i % 1000) * 0.25 + static_cast<double>(i % 13) * 0.5; }

}  // namespace

int main()
{
    kova_test::Installation inst("kovaprof_benchmark");
    inst.program("kovaprof");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kova_dll.so",
               "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore"});
    const double base = kova_test::seconds_of_run(inst, "kovaprof", "click BUTTON1\n");
    const std::string header = kova_test::hand_over_large_task(inst, 999, 32000, value);
    // The second start hands the same data set over.
    inst.act("kovadatc", 2, {{"kovatemp.tmp", header + "big\r\n"}});
    std::filesystem::create_hard_link(inst.inst / "kovadatc.act" / "1" / "kovatemp.dat",
                                      inst.inst / "kovadatc.act" / "2" / "kovatemp.dat");
    const double split =
        kova_test::seconds_of_run(inst, "kovaprof", "key 1\nkey ENTER\nkey 1\nline 16000\nkey ESC\n");
    const bool shown = inst.has("使用する変数の確認");
    // The hand-over alone: Esc on the question of the split.
    const double handed_over = kova_test::seconds_of_run(inst, "kovaprof", "key 1\nkey ENTER\nkey ESC\nkey z\nanswer NO\n");

    kova::data::DataSet half{999, 16000, {}, {}, "big"};
    half.allocate(0.0f);
    for (int j = 1; j <= 999; ++j)
        for (int s = 1; s <= 16000; ++s) half.at(s, j) = static_cast<float>(value((j - 1) * 32000L + s - 1));
    const auto t0 = std::chrono::steady_clock::now();
    const bool both = kovaprof::standardise_rows(half) && kovaprof::standardise_rows(half);
    const double standardised = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    std::printf("32000 x 999 handed over: %.2f s; and split by sample number: %.2f s (target 10 s)\n", handed_over - base,
                split - base);
    std::printf("both halves of 16000 x 999 standardised sample by sample: %.2f s (target 10 s)\n", standardised);
    std::printf("(program start and end alone: %.2f s)%s\n", base, shown && both ? "" : " -- a step did not run");
    return shown && both ? 0 : 1;
}
