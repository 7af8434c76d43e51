// kovafact on 200 and on 999 variables of 32000 samples (or on the numbers
// of variables given as arguments), run by hand: the statistics,
// the correlation matrix and the principal factor extraction of the default
// 10 factors with its iterated communalities, the rotation and the scores,
// timed beyond a run that ends after the hand-over.
// The passes of that iteration are then made again on the same data with the
// same library routines (the correlation matrix, the squared multiple
// correlations from its inverse, then the eigen-analysis of the matrix with
// the communalities on its diagonal and the new loadings until no
// communality moves), which counts them and times one pass.
#include "arrays.h"
#include "common/jacobi_team.h"
#include "installation.h"
#include "kovapask.h"
#include "kovavill.h"
#include "large_task.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSamples = 32000;
constexpr int kFactors = 10;

// Ten common factors and a noise of each variable, whole numbers from
// (s a + c) mod 32003 with prime multipliers a: variable j (from 0) is
// 2 F(j mod 10) + F((j / 10) mod 10) + 2 E(j).
constexpr long kFactorMultipliers[10] = {4003, 4007, 4013, 4019, 4021, 4027, 4049, 4051, 4057, 4073};

long common(long s, long k) { return (s * kFactorMultipliers[k] + 17 * k) % 32003; }

double value(long i)
{
    const long j = i / kSamples, s = i % kSamples + 1;
    const long noise = (s * (1009 + 10 * j) + j * j) % 32003;
    return static_cast<double>(2 * common(s, j % 10) + common(s, (j / 10) % 10) + 2 * noise);
}

struct Passes {
    int count = 0;
    double seconds = 0;
};

// The iteration of the communalities on the benchmark's data of p
// variables: its passes and the time they took.
Passes iterate_communalities(int16_t p)
{
    kova::Mat<float> x(kSamples, p);
    for (int j = 1; j <= p; ++j)
        for (int s = 1; s <= kSamples; ++s)
            x(s, j) = static_cast<float>(value(static_cast<long>(j - 1) * kSamples + s - 1));
    const size_t count = static_cast<size_t>(p) + 1;
    std::vector<double> mean(count), sd(count), var(count), ev(count);
    std::vector<double> h(count), u(count);
    std::vector<float> max(count), min(count);
    kova::Mat<double> r(p, p), work(p, p), inverse(p, p), vectors(p, p), loadings(p, kFactors);
    int16_t err = 0;
    kovavill::shok(kSamples, p, x.base(), mean.data(), max.data(), min.data(), sd.data(), var.data(), r.base(), err);
    kovavill::shon(p, r.base(), work.base());
    kovapask::invm(p, inverse.base(), work.base(), err);
    for (int i = 1; i <= p; ++i) {
        h[static_cast<size_t>(i)] = 1 - 1 / inverse(i, i);
        u[static_cast<size_t>(i)] = 1 - h[static_cast<size_t>(i)];
    }
    Passes passes;
    const auto t0 = Clock::now();
    for (int16_t settled = 0; settled != p && passes.count < 10 * p;) {
        kovavill::shon(p, r.base(), work.base());
        for (int i = 1; i <= p; ++i) work(i, i) = h[static_cast<size_t>(i)];
        kovavill::shop(p, ev.data(), work.base(), vectors.base(), err);
        kovavill::vari(p, kFactors, loadings.base(), ev.data(), vectors.base(), h.data(), u.data(), settled);
        ++passes.count;
    }
    passes.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return passes;
}

// The whole analysis of p variables and its iteration again; false when the
// analysis did not reach its result.
bool run(int p)
{
    kova_test::Installation inst("kovafact_benchmark_" + std::to_string(p));
    inst.program("kovafact");
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kovabrek.kmp",
               "kova_dll.so", "kovaakim.so", "kovapask.so", "kovasexi.so", "kovatevi.so", "kovavill.so"});
    inst.stand_in({"kova", "kovaprin", "kovadatc", "kovadore", "kovacomp"});
    kova_test::hand_over_large_task(inst, p, kSamples, value);
    const std::filesystem::path acts = inst.inst / "kovadatc.act";
    std::filesystem::copy(acts / "1", acts / "2");
    // Two variables chosen: the restart question, after the hand-over alone.
    const double handover =
        kova_test::seconds_of_run(inst, "kovafact", "key ENTER\nkey 1\nkey DOWN\nkey 1\nkey ESC\nanswer NO\n");
    // All variables, the default number of factors, no plots.
    const double full =
        kova_test::seconds_of_run(inst, "kovafact", "key ENTER\nkey A\nkey ESC\nline 0\nkey n\nkey n\nkey n\nkey n\n");
    const std::string result = inst.work("kovatemp.tmp");
    const bool analysed = result.find("[ Varimax") != std::string::npos;
    // The result text kept for a comparison by hand, when asked.
    if (const char* keep = std::getenv("KOVA_BENCHMARK_RESULTS"))
        std::ofstream(std::filesystem::path(keep) / ("kovafact_" + std::to_string(p) + ".txt"), std::ios::binary)
            << result;
    std::printf("32000 x %d: statistics, correlation matrix, extraction of 10 factors, rotation and scores %.2f s%s "
                "(hand-over and program alone: %.2f s)%s [%s]\n",
                p, full - handover, p == 999 ? " (target <= 30 s)" : "", handover, analysed ? "" : " -- not analysed",
                kova::jacobi_machine_text(p).c_str());
    std::fflush(stdout);
    const Passes passes = iterate_communalities(static_cast<int16_t>(p));
    std::printf("the same iteration again (shop each pass): %d passes, %.3f s a pass (%.2f s in all)\n", passes.count,
                passes.seconds / passes.count, passes.seconds);
    std::fflush(stdout);
    return analysed;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {200, 999};
    bool all = true;
    for (int p : sizes) all = run(p) && all;
    return all ? 0 : 1;
}
