// Time and peak memory of the data files at the package's limit: a data set
// of 32000 samples x 999 variables (values of one to six significant
// digits, some -999). The opening of the pair and of the CSV file as the
// data programs open them (the file read, the sheet's column decimals, the
// working copy written) is set beside finp on the values file and beside
// data.table's fread with one thread on the CSV file (when Rscript and
// data.table are installed), with the targets; then the sheet's column
// decimals of a data set of whole numbers. Run by hand:
// data_files_benchmark [folder]; the files go to a temporary folder (about
// 1 GB) that is removed at the end.
#include "column_profile.h"
#include "csv_file.h"
#include "data_file.h"
#include "data_set_files.h"
#include "fixed_width.h"
#include "kovasexi.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <sys/resource.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace kova::data;
namespace fs = std::filesystem;

constexpr int kSamples = 32000, kVariables = 999;

// Peak resident memory in MB since the last reset.
double peak_mb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

void reset_peak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

DataSet make_data_set(int variables)
{
    DataSet d;
    d.variables = static_cast<int16_t>(variables);
    d.samples = kSamples;
    for (int i = 1; i <= variables; ++i) d.names.push_back("変数" + std::to_string(i));
    d.allocate(0.0f);
    uint64_t s = 12345;
    auto next = [&s] {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(s >> 33);
    };
    static const double scale[] = {0.001, 0.01, 0.1, 1, 10, 100};
    for (int c = 1; c <= variables; ++c)
        for (int r = 1; r <= kSamples; ++r) {
            if (next() % 50 == 0) {
                d.at(r, c) = -999.0f;
                continue;
            }
            int digits = 1 + static_cast<int>(next() % 6);
            double mantissa = std::pow(10.0, digits - 1) + next() % static_cast<uint32_t>(9 * std::pow(10.0, digits - 1));
            d.at(r, c) = static_cast<float>((next() % 4 == 0 ? -1 : 1) * mantissa * scale[next() % 6]);
        }
    return d;
}

// A data set cut to its first `variables` variables.
DataSet first_variables(DataSet d, int variables)
{
    d.shrink(static_cast<int16_t>(variables), d.samples);
    return d;
}

// The load averages of the machine, for the figures.
std::string load_average()
{
    std::string text;
    std::getline(std::ifstream("/proc/loadavg"), text);
    return text.substr(0, text.find(' ', text.find(' ', text.find(' ') + 1) + 1));
}

// Processor time of this process (user and system) in seconds.
double cpu_seconds()
{
    struct rusage u;
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The wall time of a step.
double step(const char* what, const std::function<DataFileResult()>& run)
{
    reset_peak();
    double before = peak_mb();
    double c0 = cpu_seconds();
    auto t0 = std::chrono::steady_clock::now();
    DataFileResult r = run();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    double cpu = cpu_seconds() - c0;
    double matrix = (kSamples + 1.0) * kVariables * 4 / 1048576.0;
    std::printf("%-36s %6.2f s (cpu %6.2f s)  peak %6.1f MB = %.2f x matrix (%.1f MB before)%s\n", what, s, cpu,
                peak_mb(), peak_mb() / matrix, before, r.ok() ? "" : describe(r.error));
    std::fflush(stdout);
    return s;
}

// The median wall time of three runs of f.
double median_of_three(const std::function<void()>& f)
{
    double t[3];
    for (double& s : t) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    std::sort(t, t + 3);
    return t[1];
}

// data.table's fread with one thread on the file (median of three), or -1
// without R and data.table.
double fread_seconds(const std::string& csv)
{
    if (std::system("command -v Rscript > /dev/null 2>&1") != 0) return -1;
    const std::string cmd = "Rscript -e 'if (!requireNamespace(\"data.table\", quietly = TRUE)) quit(status = 1); "
                            "t <- sapply(1:3, function(i) { gc(); system.time(data.table::fread(\"" + csv +
                            "\", nThread = 1))[[\"elapsed\"]] }); cat(median(t))' > fread.txt 2> /dev/null";
    if (std::system(cmd.c_str()) != 0) return -1;
    double s = -1;
    std::ifstream("fread.txt") >> s;
    return s;
}

// A chosen file opened as the data programs open it: read, the column
// decimals of every variable, the working copy written.
DataFileResult open_as_the_editor(const std::string& path)
{
    DataSet d;
    DataFileRead read = read_data_file(path, d);
    if (!read.result.ok()) return read.result;
    int16_t decimals = 0;
    for (int v = 1; v <= d.variables; ++v) decimals = std::max(decimals, column_profile(d, v).decimals);
    if (decimals > 3) std::printf("impossible decimals\n");
    return write_working_copy(d);
}

void print_against(const char* what, double ours, const char* reference, double theirs, double target)
{
    if (theirs <= 0) {
        std::printf("  %-30s %6.2f s   (no %s figure)\n", what, ours, reference);
        return;
    }
    std::printf("  %-30s %6.2f s   %s %6.2f s   ours / %s %5.2f   (target <= %.1f)\n", what, ours, reference, theirs,
                reference, ours / theirs, target);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string tmpl = (argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path()).string() + "/kova_bench.XXXXXX";
    if (!::mkdtemp(tmpl.data())) return 1;
    fs::path dir = tmpl;
    fs::current_path(dir);
    std::printf("%d samples x %d variables in %s\n", kSamples, kVariables, dir.c_str());
    {
        DataSet d = make_data_set(kVariables);
        step("write the pair", [&] { return write_data_set("big", d); });
        // The CSV that is read below: every variable.
        write_csv_file("big.csv", d, kMaxVariables);
    }
    {
        DataSet d;
        step("read the pair", [&] { return read_data_set("big.doc", d); });
        step("write the working copy", [&] { return write_working_copy(d); });
    }
    {
        DataSet d;
        step("read it as CSV", [&] { return read_csv_file("big.csv", d); });
    }
    {
        DataSet d;
        read_data_set("big.doc", d);
        DataSet csv = first_variables(d, kMaxCsvVariables);
        d = DataSet{};
        step("write a CSV of 256 variables", [&] { return write_csv_file("w256.csv", csv); });
    }
    {
        DataSet d;
        read_data_set("big.doc", d);
        DataSet fixed = first_variables(d, 150);
        d = DataSet{};
        // Whole numbers below 1000 with signs and -999: fields of 6, lines of
        // 900 characters.
        for (float& v : fixed.values)
            if (v != -999.0f) v = std::copysign(std::fmod(std::round(std::fabs(v)), 1000.0f), v);
        step("write a fixed-width export of 150", [&] { return write_fixed_width_file("w150.dat", fixed); });
    }
    {
        // finp on the values file of the pair, into a matrix of its shape.
        std::vector<float> x(static_cast<size_t>(kSamples + 1) * kVariables);
        int16_t err = 0;
        const double finp = median_of_three([&] { kovasexi::finp(kVariables, kSamples, x.data(), err, "big.txt"); });
        x = std::vector<float>();
        const double fread = fread_seconds("big.csv");
        const double pair = step("open the pair as the editor does", [] { return open_as_the_editor("big.doc"); });
        const double csv = step("open the CSV as the editor does", [] { return open_as_the_editor("big.csv"); });
        std::printf("opening against reading alone (load %s):\n", load_average().c_str());
        print_against("pair opened", pair, "finp", finp, 1.5);
        print_against("CSV opened", csv, "fread", fread, 2.0);
    }
    {
        // The sheet's column decimals of whole numbers, which no value ends
        // early: every value of every variable is looked at.
        DataSet d = make_data_set(kVariables);
        for (float& v : d.values) v = std::round(v);
        step("column decimals of whole numbers", [&] {
            int16_t decimals = 0;
            for (int v = 1; v <= d.variables; ++v) decimals = std::max(decimals, column_profile(d, v).decimals);
            if (decimals != 0) std::printf("decimals of whole numbers %d\n", decimals);
            return DataFileResult{};
        });
    }
    for (const char* f : {"big.doc", "big.txt", "big.csv", "w256.csv", "w150.dat"})
        if (fs::exists(f)) std::printf("  %-10s %8.1f MB\n", f, fs::file_size(f) / 1048576.0);
    fs::current_path("/");
    fs::remove_all(dir);
    return 0;
}
