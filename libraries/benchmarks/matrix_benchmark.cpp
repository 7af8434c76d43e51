// Times the matrix inverses (jaco of kova_dll, invm of kovapask) and the
// Jacobi eigen-analysis (comp of kova_dll) on correlation matrices of random
// data, called through the binder as the analysis programs call them.
// Usage: matrix_benchmark [sizes...]   (default 100 300 999)
#include "jacobi_team.h"
#include "kova_dll.h"
#include "kovapask.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The correlation matrix of 2p + 10 samples of p variables, each variable a
// common factor plus noise, stored by columns with the stride p + 1.
std::vector<double> correlation_matrix(int p, unsigned seed)
{
    const int n = 2 * p + 10;
    std::mt19937_64 gen(seed);
    std::normal_distribution<double> normal;
    std::vector<double> x(static_cast<size_t>(n) * p);
    for (int i = 0; i < n; ++i) {
        const double common = normal(gen);
        for (int j = 0; j < p; ++j) x[static_cast<size_t>(j) * n + i] = 0.5 * common + normal(gen);
    }
    for (int j = 0; j < p; ++j) {
        double* col = &x[static_cast<size_t>(j) * n];
        double mean = 0, ss = 0;
        for (int i = 0; i < n; ++i) mean += col[i];
        mean /= n;
        for (int i = 0; i < n; ++i) ss += (col[i] - mean) * (col[i] - mean);
        const double sd = std::sqrt(ss);
        for (int i = 0; i < n; ++i) col[i] = (col[i] - mean) / sd;
    }
    const int stride = p + 1;
    std::vector<double> r(static_cast<size_t>(stride) * p + 1, 0.0);
    for (int j = 0; j < p; ++j)
        for (int k = 0; k <= j; ++k) {
            double s = 0;
            for (int i = 0; i < n; ++i) s += x[static_cast<size_t>(j) * n + i] * x[static_cast<size_t>(k) * n + i];
            r[static_cast<size_t>(j + 1) + static_cast<size_t>(stride) * k] = s;
            r[static_cast<size_t>(k + 1) + static_cast<size_t>(stride) * j] = s;
        }
    return r;
}

// The same matrix with the column stride p.
std::vector<double> with_stride_p(const std::vector<double>& r, int p)
{
    std::vector<double> a(static_cast<size_t>(p) * p + 1, 0.0);
    for (int j = 1; j <= p; ++j)
        for (int i = 1; i <= p; ++i)
            a[i + static_cast<size_t>(p) * (j - 1)] = r[i + static_cast<size_t>(p + 1) * (j - 1)];
    return a;
}

// The largest absolute element of r b - I, with r of stride sr and b of stride sb.
double inverse_residual(const std::vector<double>& r, int sr, const std::vector<double>& b, int sb, int p)
{
    double worst = 0;
    for (int j = 1; j <= p; ++j)
        for (int i = 1; i <= p; ++i) {
            double s = 0;
            for (int k = 1; k <= p; ++k) s += r[i + static_cast<size_t>(sr) * (k - 1)] * b[k + static_cast<size_t>(sb) * (j - 1)];
            worst = std::fmax(worst, std::fabs(s - (i == j ? 1.0 : 0.0)));
        }
    return worst;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {100, 300, 999};

    std::printf("%6s %10s %10s %10s %12s %12s %10s\n", "p", "jaco s", "invm s", "comp s", "jaco resid", "invm resid",
                "comp err");
    for (int p : sizes) {
        const int16_t n = static_cast<int16_t>(p);
        const std::vector<double> r = correlation_matrix(p, 1);

        // jaco: a with stride p, b with stride p + 1.
        std::vector<double> a = with_stride_p(r, p);
        std::vector<double> b(static_cast<size_t>(p + 1) * p + 1);
        std::vector<double> w(static_cast<size_t>(p + 1) * (p + 1) + 1);
        int16_t sing = 0;
        auto start = Clock::now();
        kova_dll::jaco(n, a.data(), b.data(), w.data(), sing);
        const double jaco_time = seconds_since(start);
        const double jaco_resid = sing ? -1 : inverse_residual(a, p, b, p + 1, p);

        // invm: a and b with stride p + 1; a is destroyed.
        std::vector<double> a2 = r;
        std::vector<double> b2(r.size());
        int16_t sing2 = 0;
        start = Clock::now();
        kovapask::invm(n, b2.data(), a2.data(), sing2);
        const double invm_time = seconds_since(start);
        const double invm_resid = sing2 ? -1 : inverse_residual(r, p + 1, b2, p + 1, p);

        // comp: a and v with stride p.
        std::vector<double> c = with_stride_p(r, p);
        std::vector<double> v(c.size()), lam(static_cast<size_t>(p) + 1);
        float npos = 0;
        int16_t err = 0;
        start = Clock::now();
        kova_dll::comp(n, c.data(), v.data(), lam.data(), npos, err);
        const double comp_time = seconds_since(start);

        std::printf("%6d %10.3f %10.3f %10.3f %12.3g %12.3g %10d%s   [%s]\n", p, jaco_time, invm_time, comp_time,
                    jaco_resid, invm_resid, err, p == 999 ? "   (target: comp <= 5 s)" : "",
                    kova::jacobi_machine_text(p).c_str());
        std::fflush(stdout);
    }
    return 0;
}
