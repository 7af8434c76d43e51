// Times the converter to CSV on a data set at the package's limit (32000
// samples x 999 variables of one to six significant digits, some -999)
// against the time that finp of kovasexi needs to read its values alone.
// Usage: kovatran_benchmark [samples variables]   (default 32000 999)
#include "data_set.h"
#include "data_set_files.h"
#include "kovasexi.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The generator has the fixed seed 7, so two runs of one size time the same values. A value is a
// whole number of up to six digits divided by a power of ten: 123456 with the scale 1000 gives
// 123.456. One draw in fifty gives -999, about 640 of the 32000 samples of a variable.
kova::data::DataSet generated(int16_t samples, int16_t variables)
{
    kova::data::DataSet d;
    d.samples = samples;
    d.variables = variables;
    for (int c = 1; c <= variables; ++c) d.names.push_back("var" + std::to_string(c));
    d.allocate(0);
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> digits(1, 999999), scale(0, 5), missing(0, 49);
    const float scales[] = {1, 10, 100, 1000, 1e4f, 1e5f};
    for (int c = 1; c <= variables; ++c)
        for (int r = 1; r <= samples; ++r)
            d.at(r, c) = missing(gen) == 0 ? -999.0f : static_cast<float>(digits(gen)) / scales[scale(gen)];
    return d;
}

}  // namespace

int main(int argc, char** argv)
{
    // The sizes are taken only as a pair: with a single argument both defaults hold. Each must fit
    // int16_t, so 32767 is the upper bound.
    const int16_t samples = static_cast<int16_t>(argc > 2 ? std::atoi(argv[1]) : 32000);
    const int16_t variables = static_cast<int16_t>(argc > 2 ? std::atoi(argv[2]) : 999);
    fs::path dir = fs::temp_directory_path() / ("kovatran_benchmark_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string base = (dir / "bench").string();
    if (!kova::data::write_data_set(base, generated(samples, variables)).ok()) {
        std::fprintf(stderr, "cannot write the data set in %s\n", dir.c_str());
        return 1;
    }

    // The matrix is allocated before the clock starts, so that the figure for finp holds the
    // reading alone.
    kova::data::DataSet d;
    d.samples = samples;
    d.variables = variables;
    d.allocate(0);
    int16_t err = 0;
    auto start = Clock::now();
    kovasexi::finp(variables, samples, d.matrix(), err, (base + ".txt").c_str());
    const double read = seconds_since(start);

    std::string cmd = "cd '" + dir.string() + "' && KOVA_HOME='" + dir.string() + "' QT_QPA_PLATFORM=offscreen '" +
                      KOVA_PROGRAM + "' '" + base + ".doc'";
    start = Clock::now();
    int status = std::system(cmd.c_str());
    const double convert = seconds_since(start);
    // kovatran's main swallows its exceptions, so the exit status alone does not prove a
    // conversion. The CSV file must be there and the values file gone as well.
    const bool ok = status == 0 && fs::exists(base + ".csv") && !fs::exists(base + ".txt");
    std::printf("%d samples x %d variables: finp %.2f s (err %d), kovatran %.2f s (%s), CSV %.0f MB\n", samples,
                variables, read, err, convert, ok ? "converted" : "FAILED",
                ok ? static_cast<double>(fs::file_size(base + ".csv")) / 1e6 : 0.0);
    // The folder goes only after the size of the CSV file has been printed.
    fs::remove_all(dir);
    return ok ? 0 : 1;
}
