// The data transform program at the package's limit (32000 samples x 999
// variables), run by hand: a CSV file, a data set pair and a clipboard
// table of that size, each loaded, checked and handed over by the real
// program, and the task values read back with the value reader; the sheet
// on a working copy of that size, the tests of one variable, and a derived
// variable appended. Prints the time of each run beyond a run that only
// starts and ends the program.
#include "data_set.h"
#include "installation.h"
#include "kovasexi.h"
#include "splits.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kVariables = 999, kSamples = 32000;

double seconds_since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// The value of sample r of variable c in every form of the data set.
int value_of(int r, int c) { return (r * 7 + c) % 10; }

void write_files(kova_test::Installation& inst)
{
    std::string names, header = " " + std::to_string(kVariables) + " \r\n";
    for (int c = 1; c <= kVariables; ++c) names += (c > 1 ? "," : "") + std::string("v") + std::to_string(c);
    for (int c = 1; c <= kVariables; ++c) header += "v" + std::to_string(c) + "\r\n";
    header += " " + std::to_string(kSamples) + " \r\n";
    inst.put("big.doc", header);
    FILE* csv = std::fopen((inst.home / "big.csv").c_str(), "wb");
    std::fprintf(csv, "%s\r\n", names.c_str());
    std::string row;
    for (int r = 1; r <= kSamples; ++r) {
        row.clear();
        for (int c = 1; c <= kVariables; ++c) row += (c > 1 ? "," : "") + std::to_string(value_of(r, c));
        std::fprintf(csv, "%s\r\n", row.c_str());
    }
    std::fclose(csv);
    FILE* txt = std::fopen((inst.home / "big.txt").c_str(), "wb");
    for (int c = 1; c <= kVariables; ++c)
        for (int r = 1; r <= kSamples; ++r) std::fprintf(txt, "%d\r\n", value_of(r, c));
    std::fclose(txt);
}

// The clipboard line of the script: tab-separated rows.
std::string clipboard_line()
{
    std::string text = "clipboard ";
    text.reserve(static_cast<size_t>(kVariables) * kSamples * 3);
    for (int r = 1; r <= kSamples; ++r) {
        for (int c = 1; c <= kVariables; ++c) {
            if (c > 1) text += "\\t";
            text += static_cast<char>('0' + value_of(r, c));
        }
        text += "\\n";
    }
    return text + "\n";
}

double run(kova_test::Installation& inst, const std::string& script)
{
    auto t0 = Clock::now();
    int rc = inst.run("kovadatc", script);
    double s = seconds_since(t0);
    if (rc != 0) std::cerr << "run ended with " << rc << "\n" << inst.stderr_text() << "\n";
    return s;
}

// Reads the task values back; true when every value is the one handed over.
bool read_back(kova_test::Installation& inst, double& seconds)
{
    std::vector<float> x(static_cast<size_t>(kSamples + 1) * kVariables + 1);
    int16_t err = 0;
    auto t0 = Clock::now();
    kovasexi::finp(kVariables, kSamples, x.data(), err, (inst.home / "kovatemp.dat").c_str());
    seconds = seconds_since(t0);
    if (err != 0) return false;
    for (int c = 1; c <= kVariables; ++c)
        for (int r = 1; r <= kSamples; ++r)
            if (x[static_cast<size_t>(r) + static_cast<size_t>(kSamples + 1) * (c - 1)] != value_of(r, c)) return false;
    return true;
}

// A derived variable appended to 32000 x 998 (a whole copy of the matrix)
// and the quartile limits of 32000 values, called in this process.
void time_derived_variables()
{
    kova::data::DataSet d;
    d.variables = kVariables - 1;
    d.samples = kSamples;
    d.allocate(0);
    d.names.resize(static_cast<size_t>(d.variables));
    for (int c = 1; c <= d.variables; ++c)
        for (int r = 1; r <= kSamples; ++r) d.at(r, c) = static_cast<float>(value_of(r, c) * 1000 + r % 997);
    auto t0 = Clock::now();
    kova::data::append_variable(d, "new");
    std::printf("variable appended to 32000 x 998: %.2f s\n", seconds_since(t0));
    std::vector<float> values(d.column(1), d.column(1) + kSamples + 1);
    t0 = Clock::now();
    const kova::data::QuartileLimits q = kova::data::quartile_limits(values);
    std::printf("quartile limits of 32000 values (medx): %.3f s (%g %g %g)\n", seconds_since(t0), q.lower, q.median,
                q.upper);
}

}  // namespace

int main(int argc, char** argv)
{
    // With the argument "sheet", only the runs on the sheet.
    const bool sheet_only = argc > 1 && std::string(argv[1]) == "sheet";
    kova_test::Installation inst("kovadatc_benchmark");
    inst.program("kovadatc");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovavill.so", "kovasexi.so",
               "kovaakim.so", "kova_dll.so", "kovatevi.so", "kovapask.so"});
    inst.stand_in({"kova"});
    inst.put("kova.kvb", " 4 \r\n");
    double base = run(inst, "file-cancel\n");
    write_files(inst);
    bool all_right = true;
    struct Load {
        const char* what;
        std::string script;
    } loads[] = {
        {"CSV file", "file " + (inst.home / "big.csv").string() + "\n"},
        {"data set pair", "file " + (inst.home / "big.doc").string() + "\n"},
        {"clipboard table", clipboard_line() + "key y\n"},
    };
    for (const Load& load : loads) {
        if (sheet_only) break;
        double s = run(inst, load.script) - base;
        double back = 0;
        bool right = read_back(inst, back);
        all_right = all_right && right;
        std::printf("%s of 32000 x 999 loaded, checked and handed over: %.2f s; read back with finp: %.2f s%s\n",
                    load.what, s, back, right ? "" : " -- the values read back differ");
    }
    std::printf("(program start and end alone: %.2f s)\n", base);

    // The working copy: the sheet opens on it at once.
    const std::string header = inst.work("big.doc");
    auto put_copy = [&] {
        inst.put("kvtempo.doc", header + "Q\r\n");
        std::filesystem::copy_file(inst.home / "big.txt", inst.home / "kvtempo.txt",
                                   std::filesystem::copy_options::overwrite_existing);
    };
    put_copy();
    const double open = run(inst, "menu MENU023\n") - base;
    std::printf("sheet opened on a working copy of 32000 x 999: %.2f s\n", open);
    std::string pages;
    for (int i = 0; i < 20; ++i) pages += "menu MENU094\n";
    std::printf("page redraw: %.4f s\n", (run(inst, pages + "menu MENU023\n") - base - open) / 20);
    std::printf("temporary save: %.2f s\n", run(inst, "menu MENU024\nmenu MENU023\n") - base - open);
    put_copy();
    std::printf("working copy rewritten (変換終了): %.2f s\n", run(inst, "menu MENU021\n") - base - open);

    // The tests of one variable of 32000 values on the sheet.
    put_copy();
    std::printf("normality comparison of one variable: %.2f s\n", run(inst, "key U\nmenu MENU023\n") - base - open);
    put_copy();
    std::printf("outlier test of one variable: %.2f s\n", run(inst, "key O\nanswer OK\nmenu MENU023\n") - base - open);
    time_derived_variables();
    return all_right ? 0 : 1;
}
