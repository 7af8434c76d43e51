// The data input and edit utility at the package's limit, run by hand: a
// hand-over of 32000 samples x 999 variables converted and saved as a data
// set pair, the basic statistics table of 5000 samples x 999 variables,
// and the comparison of two data sets of 32000 samples on one key of
// distinct values (every sample pairs with one of the other), and a
// free-format text file of 32000 lines of 150 numbers read into a data set
// and saved. Prints the time of each run.
#include "installation.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kVariables = 999;

// The task files of `samples` x 999 values.
void hand_over(kova_test::Installation& inst, int start, int samples)
{
    std::string header = " " + std::to_string(kVariables) + " \r\n";
    for (int c = 1; c <= kVariables; ++c) header += "v" + std::to_string(c) + "\r\n";
    header += " " + std::to_string(samples) + " \r\n/x/big\r\n";
    std::string values;
    values.reserve(static_cast<size_t>(kVariables) * samples * 4);
    for (int c = 1; c <= kVariables; ++c)
        for (int r = 1; r <= samples; ++r) values += std::to_string((r * 7 + c) % 10) + "\r\n";
    inst.act("kovadatc", start, {{"kovatemp.tmp", header}, {"kovatemp.dat", values}});
}

// One variable of 32000 distinct values, in the given order.
void hand_over_key(kova_test::Installation& inst, int start, bool reversed)
{
    std::string values;
    for (int r = 1; r <= 32000; ++r) values += std::to_string(reversed ? 32001 - r : r) + "\r\n";
    inst.act("kovadatc", start, {{"kovatemp.tmp", " 1 \r\nkey\r\n 32000 \r\n/x/key\r\n"}, {"kovatemp.dat", values}});
}

double timed_run(kova_test::Installation& inst, const std::string& script)
{
    auto t0 = Clock::now();
    int rc = inst.run("kovaedit", script);
    double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (rc != 0) std::cerr << "run ended with " << rc << "\n" << inst.stderr_text() << "\n";
    return s;
}

}  // namespace

int main()
{
    kova_test::Installation inst("kovaedit_benchmark");
    inst.program("kovaedit");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovaview.kmp", "kovavill.so",
               "kovasexi.so", "kova_dll.so", "kovaakim.so", "kovatevi.so"});
    inst.stand_in({"kova", "kovadatc"});
    const std::string choice2 = "key DOWN\nkey DOWN\nkey ENTER\nkey ENTER\n";

    hand_over(inst, 1, 32000);
    double save = timed_run(inst, choice2 + "file " + (inst.home / "big.doc").string() + "\nkey n\nkey ENTER\n");
    std::printf("32000 x 999 hand-over read, saved as a pair: %.2f s\n", save);

    hand_over(inst, 2, 5000);
    double without = timed_run(inst, choice2 + "file " + (inst.home / "mid.doc").string() + "\nkey n\nkey ENTER\n");
    hand_over(inst, 3, 5000);
    double with = timed_run(inst, choice2 + "file " + (inst.home / "mid.doc").string() +
                                      "\nkey y\nkey a\nkey ESC\nclick BUTTON1\nkey ENTER\n");
    std::printf("5000 x 999 saved: %.2f s; with the statistics table of every variable: %.2f s (%.2f s more)\n",
                without, with, with - without);

    inst.env = "KOVA_TEXT_VIEWER=" + inst.outside("textviewer");
    hand_over_key(inst, 4, false);
    hand_over_key(inst, 5, true);
    double compare = timed_run(inst, "key DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey ENTER\n"
                                     "key 2\nline 1\nkey ENTER\nkey ENTER\nkey n\nkey ENTER\n");
    std::printf("comparison of 32000 and 32000 samples on one key, 32000 pairs listed: %.2f s\n", compare);

    {
        std::ofstream text(inst.home / "free.txt", std::ios::binary);
        for (int r = 1; r <= 32000; ++r) {
            std::string line;
            for (int c = 1; c <= 150; ++c) line += std::to_string((r * 7 + c) % 1000) + (c % 3 ? ".5 " : ",");
            text << line << "\r\n";
        }
    }
    double free_format = timed_run(inst, "key DOWN\nkey DOWN\nkey DOWN\nkey ENTER\nkey 1\nkey ENTER\nfile " +
                                             (inst.home / "free.txt").string() + "\nkey n\nline *\nkey ESC\nfile " +
                                             (inst.home / "free.doc").string() + "\nkey ENTER\n");
    std::printf("free-format text of 32000 lines x 150 numbers read, corrected (stand-in) and saved: %.2f s\n",
                free_format);
    return 0;
}
