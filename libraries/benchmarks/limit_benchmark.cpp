// Times the routines that touch every value at the package's limit and
// prints them beside the reference figures of R (data.table's fread and
// fwrite with one thread, rank() and median()) when Rscript and data.table
// are installed:
// - finp and foup on a values file of 32000 x 999 numbers (two decimals,
//   one a line, CR LF), made here from a fixed seed; peak memory; foup on
//   the same values offset by 1e5 (seven to nine digits each);
// - rank, ranc, ramk, medi (and the other sorts) on 32000 values with ties
//   and missing values;
// - TextFile's read_line and read_field on a CSV of the same matrix.
// (idle_benchmark measures waiting programs.)
// Usage: limit_benchmark [samples variables]   (default 32000 999). It is
// not a test: it prints the figures and the targets.
#include "files.h"
#include "jacobi_team.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "kovatevi.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Median time of `runs` calls of f, each call repeated `inner` times.
double median_seconds(int runs, int inner, const std::function<void()>& f)
{
    std::vector<double> t;
    for (int r = 0; r < runs; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < inner; ++i) f();
        t.push_back(seconds_since(start) / inner);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// A data value: two decimals, as a data set holds them, about a tenth of
// them repeated often, a few missing.
float data_value(std::mt19937& gen, std::normal_distribution<float>& normal)
{
    const unsigned kind = gen() % 100;
    if (kind < 2) return -999.0f;
    if (kind < 12) return static_cast<float>(gen() % 20);
    return std::round(normal(gen) * 10000.0f) / 100.0f;
}

double peak_megabytes()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

struct Reference {
    double fread = -1, fwrite = -1, rank = -1, median = -1;
};

// R's figures on the same files, when R and data.table are installed.
Reference r_reference(const fs::path& dir, const fs::path& values, const fs::path& sample)
{
    Reference ref;
    if (std::system("command -v Rscript > /dev/null 2>&1") != 0) return ref;
    const fs::path script = dir / "reference.R", out = dir / "reference.txt";
    std::ofstream(script) << R"(args <- commandArgs(TRUE)
if (!requireNamespace("data.table", quietly = TRUE)) quit(status = 0)
library(data.table)
timed <- function(f, runs, inner = 1) median(sapply(seq_len(runs), function(r) {
  gc(); t <- proc.time()[["elapsed"]]; for (i in seq_len(inner)) f(); (proc.time()[["elapsed"]] - t) / inner }))
d <- NULL
t_fread <- timed(function() d <<- fread(args[1], nThread = 1, header = FALSE), 3)
t_fwrite <- timed(function() fwrite(d, args[3], nThread = 1, col.names = FALSE), 3)
x <- scan(args[2], quiet = TRUE)
t_rank <- timed(function() rank(x), 11, 20)
t_median <- timed(function() median(x), 11, 200)
cat(t_fread, t_fwrite, t_rank, t_median, "\n", file = args[4])
)";
    const std::string cmd = "Rscript '" + script.string() + "' '" + values.string() + "' '" + sample.string() + "' '" +
                            (dir / "fwrite.txt").string() + "' '" + out.string() + "' > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return ref;
    std::ifstream in(out);
    in >> ref.fread >> ref.fwrite >> ref.rank >> ref.median;
    return ref;
}

void print_ratio(const char* what, double ours, double theirs, const char* reference, double target)
{
    if (theirs <= 0) {
        std::printf("  %-28s %9.4f s   (no R reference)\n", what, ours);
        return;
    }
    std::printf("  %-28s %9.4f s   %s %9.4f s   %s / ours %6.2f   (target >= %.2f)\n", what, ours, reference, theirs,
                reference, theirs / ours, target);
}

// finp and foup on the values file; returns the file's name.
fs::path values_file(const fs::path& dir, int rows, int cols, double& finp_s, double& foup_s, double& peak_mb)
{
    const size_t stride = static_cast<size_t>(rows) + 1;
    std::vector<float> x(stride * cols, 0.0f);
    std::mt19937 gen(19);
    std::normal_distribution<float> normal;
    for (int c = 0; c < cols; ++c)
        for (int r = 1; r <= rows; ++r) x[stride * c + r] = data_value(gen, normal);
    const fs::path file = dir / "kovatemp.dat";
    foup_s = median_seconds(3, 1, [&] {
        if (kovasexi::foup_checked(static_cast<int16_t>(cols), static_cast<int16_t>(rows), x.data(), file.c_str()) != 0)
            std::fprintf(stderr, "foup failed\n");
    });
    std::printf("values file: %d x %d, %.1f MB\n", rows, cols, fs::file_size(file) / 1e6);
    int16_t err = 0;
    finp_s = median_seconds(3, 1, [&] {
        kovasexi::finp(static_cast<int16_t>(cols), static_cast<int16_t>(rows), x.data(), err, file.c_str());
    });
    if (err != 0) std::fprintf(stderr, "finp: err %d\n", err);
    peak_mb = peak_megabytes();
    // The same values offset by 1e5: seven to nine significant digits each,
    // which take the writer's longer way.
    for (int c = 0; c < cols; ++c)
        for (int r = 1; r <= rows; ++r) x[stride * c + r] += 100000.0f;
    const fs::path long_file = dir / "long.txt";
    const double long_s = median_seconds(1, 1, [&] {
        kovasexi::foup_checked(static_cast<int16_t>(cols), static_cast<int16_t>(rows), x.data(), long_file.c_str());
    });
    std::printf("  foup, values of 7 to 9 digits %7.4f s, %.1f MB\n", long_s, fs::file_size(long_file) / 1e6);
    fs::remove(long_file);
    return file;
}

// The rank and sort routines on n values; writes the values for R.
std::vector<std::pair<std::string, double>> ranks(const fs::path& sample, int n)
{
    std::mt19937 gen(143);
    std::normal_distribution<float> normal;
    std::vector<float> x(n + 1, 0.0f), r(n + 1), t(n + 1), w(n + 1), a(n + 1), b(n + 1), cat(n + 2);
    std::ofstream out(sample);
    for (int i = 1; i <= n; ++i) {
        x[i] = std::round(normal(gen) * 300.0f) / 10.0f;  // about 1500 distinct values
        if (gen() % 50 == 0) x[i] = -999.0f;
        out << x[i] << "\n";
    }
    const auto n16 = static_cast<int16_t>(n);
    float med, cnt, mn, mx;
    double tc;
    int16_t k, allmiss;
    std::vector<std::pair<std::string, double>> times;
    auto time = [&](const char* name, const std::function<void()>& f) { times.emplace_back(name, median_seconds(11, 5, f)); };
    time("rank", [&] { kova_dll::rank(n16, x.data(), r.data()); });
    time("ranc", [&] { kova_dll::ranc(n16, x.data(), r.data(), t.data()); });
    time("ramk", [&] { kova_dll::ramk(n16, x.data(), r.data()); });
    time("medi", [&] { kova_dll::medi(n16, x.data(), w.data(), med, cnt); });
    time("medx", [&] { kova_dll::medx(n16, x.data(), w.data(), med, mn, mx); });
    time("hose", [&] {
        std::fill(t.begin(), t.end(), 0.0f);
        kova_dll::hose(n16, x.data(), t.data(), tc);
    });
    time("sort", [&] {
        w = x;
        kova_dll::sort(n16, w.data());
    });
    time("junk", [&] {
        w = x;
        kova_dll::junk(n16, w.data(), a.data(), b.data());
    });
    time("life", [&] { kova_dll::life(n16, x.data(), w.data()); });
    time("gory", [&] { kova_dll::gory(n16, n16, x.data(), cat.data(), k, allmiss); });
    time("kenc", [&] {
        w = x;
        kovatevi::kenc(n, w.data(), a.data());
    });
    return times;
}

// read_line and read_field over a CSV of the matrix: MB/s of each.
void text_file(const fs::path& dir, int rows, int cols)
{
    const fs::path csv = dir / "limit.csv";
    {
        std::mt19937 gen(105);
        std::normal_distribution<float> normal;
        std::ofstream out(csv, std::ios::binary);
        std::string line;
        for (int c = 1; c <= cols; ++c) line += (c > 1 ? "," : "") + std::string("v") + std::to_string(c);
        out << line << "\r\n";
        char buf[32];
        for (int r = 0; r < rows; ++r) {
            line.clear();
            for (int c = 0; c < cols; ++c) {
                std::snprintf(buf, sizeof buf, c ? ",%g" : "%g", data_value(gen, normal));
                line += buf;
            }
            out << line << "\r\n";
        }
    }
    const double mb = fs::file_size(csv) / 1e6;
    size_t count = 0;
    const double by_line = median_seconds(3, 1, [&] {
        kova::TextFile f(csv.string(), kova::FileMode::Input);
        count = 0;
        while (!f.eof()) count += f.read_line().size();
    });
    const double by_field = median_seconds(3, 1, [&] {
        kova::TextFile f(csv.string(), kova::FileMode::Input);
        count = 0;
        while (!f.eof()) count += f.read_field().size();
    });
    std::printf("text file: CSV of %d x %d, %.1f MB\n", rows, cols, mb);
    std::printf("  read_line   %8.3f s  %7.0f MB/s   (target >= 250 MB/s)\n", by_line, mb / by_line);
    std::printf("  read_field  %8.3f s  %7.0f MB/s   (target >= 250 MB/s)\n", by_field, mb / by_field);
    fs::remove(csv);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 2 ? std::atoi(argv[1]) : 32000;
    const int cols = argc > 2 ? std::atoi(argv[2]) : 999;
    std::string tmpl = (fs::temp_directory_path() / "kova_limit.XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 1;
    const fs::path dir = tmpl;

    double finp_s = 0, foup_s = 0, peak_mb = 0;
    const fs::path values = values_file(dir, rows, cols, finp_s, foup_s, peak_mb);
    const fs::path sample = dir / "sample.txt";
    const auto times = ranks(sample, rows);
    const Reference ref = r_reference(dir, values, sample);
    fs::remove(dir / "fwrite.txt");

    std::printf("  (%s)\n", kova::jacobi_machine_text(cols).c_str());
    print_ratio("finp", finp_s, ref.fread, "fread", 3.5);
    print_ratio("foup", foup_s, ref.fwrite, "fwrite", 3.5);
    const double matrix_mb = 4.0 * (rows + 1.0) * cols / (1024 * 1024);
    std::printf("  peak memory %.1f MB = %.2f x the matrix of singles (%.1f MB; target <= 1.2)\n", peak_mb,
                peak_mb / matrix_mb, matrix_mb);
    std::printf("ranks and sorts of %d values with ties and missing values:\n", rows);
    for (const auto& [name, s] : times) {
        const double r = name == "medi" ? ref.median : ref.rank;
        if ((name == "rank" || name == "ranc" || name == "ramk" || name == "medi") && r > 0)
            std::printf("  %-5s %9.6f s   R %s() %9.6f s   ours / R %5.2f   (target <= 2)\n", name.c_str(), s,
                        name == "medi" ? "median" : "rank", r, s / r);
        else
            std::printf("  %-5s %9.6f s\n", name.c_str(), s);
    }
    fs::remove(values);
    text_file(dir, rows, cols);
    fs::remove_all(dir);
    return 0;
}
