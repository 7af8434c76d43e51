// The hand-over of the largest data set (32000 samples x 999 variables),
// run by hand: the frame's test program reads the task files, checks them
// against the data set's header and draws the selection screen. Prints the
// time of that run beyond a run that only starts and ends the program and
// beyond the stand-in data transform program's copying of the task files.
#include "large_task.h"

#include "text.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double value(long i) { return i % 7 == 0 ? -999.0 : static_cast<double>(i % 1000) * 0.25; }

}  // namespace

int main()
{
    kova_test::Installation inst("frame_handover_benchmark");
    inst.program("kovatfrm");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kovavill.so",
               "kovasexi.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore", "kovaspec"});
    inst.env = "KOVA_FRAME_VARIANT=main";
    double base = kova_test::seconds_of_run(inst, "kovatfrm", "click BUTTON1\n");
    // The task files, and the header file of the data set ("big.doc") in the work folder.
    inst.put("big.doc", kova_test::hand_over_large_task(inst, 999, 32000, value));
    auto t0 = Clock::now();
    kova_test::fs::copy_file(inst.inst / "kovadatc.act" / "1" / "kovatemp.dat", inst.root / "copy.dat");
    double copy = std::chrono::duration<double>(Clock::now() - t0).count();
    kova_test::fs::remove(inst.root / "copy.dat");
    double full = kova_test::seconds_of_run(inst, "kovatfrm", "key ENTER\nkey ESC\n") - copy;
    bool shown = inst.has("02| ﾍﾝｽｳ    1  未使用   var1");
    std::printf("hand-over of 32000 x 999: %.2f s (program start and end alone: %.2f s, copying the task: %.2f s)%s\n",
                full - base, base, copy, shown ? "" : " -- the selection screen was not shown");
    return shown ? 0 : 1;
}
