#include "method.h"

#include "jaco_inverse.h"
#include "runtime_error.h"

#include <cmath>

namespace kovaprof {

namespace {

double s_at(const ProfileInput& in, int i, int j)
{
    return in.S(in.used[static_cast<size_t>(i)], in.used[static_cast<size_t>(j)]);
}

float mean_at(const std::vector<float>& m, const ProfileInput& in, int i)
{
    return m[static_cast<size_t>(in.used[static_cast<size_t>(i)])];
}

// The profile that the test looks at, by position: group 1 minus group 2.
double difference_at(const ProfileInput& in, int i) { return mean_at(in.m1, in, i) - mean_at(in.m2, in, i); }

// a' inverse a over a[1..n].
double quadratic_form(const kova::Mat<double>& inverse, const std::vector<double>& a)
{
    const int n = inverse.rows();
    double q = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) q += inverse(i, j) * a[static_cast<size_t>(i)] * a[static_cast<size_t>(j)];
    return q;
}

FTest f_of(double t2, float factor, int k, float df2)
{
    FTest r;
    r.t2 = t2;
    r.df1 = static_cast<float>(k - 1);
    r.df2 = df2;
    r.f = static_cast<float>(kova::checked(factor / r.df1 * t2));
    return r;
}

}  // namespace

kova::Mat<double> successive_difference_covariance(const ProfileInput& in)
{
    const int n = in.k - 1;
    kova::Mat<double> c(n, n, 0.0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            c(i, j) = s_at(in, i, j) - s_at(in, i + 1, j) - s_at(in, i, j + 1) + s_at(in, i + 1, j + 1);
    return c;
}

bool invert_difference_covariance(const kova::Mat<double>& c, kova::Mat<double>& inverse)
{
    return analyses::invert_by_jaco(c, inverse);
}

FTest parallelism_test(const ProfileInput& in, const kova::Mat<double>& inverse)
{
    std::vector<double> a(static_cast<size_t>(in.k), 0.0);
    for (int i = 1; i < in.k; ++i) a[static_cast<size_t>(i)] = difference_at(in, i) - difference_at(in, i + 1);
    const double q = quadratic_form(inverse, a);
    if (in.paired) return f_of(in.n1 * q, (in.n1 - in.k + 1) / (in.n1 - 1), in.k, in.n1 - in.k + 1);
    const float n = in.n1 + in.n2;
    return f_of(in.n1 * in.n2 / n * q, (n - in.k) / (n - 2), in.k, n - in.k);
}

TTest coincidence_test(const ProfileInput& in)
{
    double s = 0, v = 0;
    for (int j = 1; j <= in.k; ++j) {
        s += difference_at(in, j);
        for (int i = 1; i <= in.k; ++i) v += s_at(in, i, j);
    }
    TTest r;
    r.df = in.paired ? in.n1 - 1 : in.n1 + in.n2 - 2;
    if (v <= 0) return r;
    r.computable = true;
    const double scale = in.paired ? v / in.n1 : v * (1 / in.n1 + 1 / in.n2);
    r.t = static_cast<float>(kova::checked(s / std::sqrt(scale)));
    return r;
}

std::vector<float> weighted_means(const ProfileInput& in)
{
    std::vector<float> w(static_cast<size_t>(in.k) + 1, 0.0f);
    const float n = in.n1 + in.n2;
    for (int i = 1; i <= in.k; ++i)
        w[static_cast<size_t>(i)] = (in.n1 * mean_at(in.m1, in, i) + in.n2 * mean_at(in.m2, in, i)) / n;
    return w;
}

FTest flatness_test(const ProfileInput& in, const kova::Mat<double>& inverse, const std::vector<float>& w)
{
    std::vector<double> b(static_cast<size_t>(in.k), 0.0);
    for (int i = 1; i < in.k; ++i)
        b[static_cast<size_t>(i)] = static_cast<double>(w[static_cast<size_t>(i)]) - w[static_cast<size_t>(i + 1)];
    const float n = in.n1 + in.n2;
    return f_of(n * quadratic_form(inverse, b), (n - in.k) / (n - 2), in.k, n - in.k);
}

std::vector<PairInterval> flatness_intervals(const ProfileInput& in, const std::vector<float>& w, float f95,
                                             float f99)
{
    std::vector<PairInterval> out;
    const double n = in.n1 + in.n2;
    for (int i = 1; i < in.k; ++i)
        for (int j = i + 1; j <= in.k; ++j) {
            PairInterval p;
            p.ui = in.used[static_cast<size_t>(i)];
            p.uj = in.used[static_cast<size_t>(j)];
            p.d = static_cast<double>(w[static_cast<size_t>(i)]) - w[static_cast<size_t>(j)];
            const double v = (s_at(in, i, i) + s_at(in, j, j) - 2 * s_at(in, i, j)) / n;
            const double h95 = kova::checked_sqrt(f95 * (in.k - 1) * v);
            const double h99 = kova::checked_sqrt(f99 * (in.k - 1) * v);
            p.lower = p.d - h95;
            p.upper = p.d + h95;
            if ((p.d - h95) * (p.d + h95) <= 0) p.mark = "P>0.05";
            else if ((p.d - h99) * (p.d + h99) > 0) p.mark = "P<0.01";
            else p.mark = "P<0.05";
            out.push_back(p);
        }
    return out;
}

bool standardise_rows(kova::data::DataSet& g)
{
    const int p = g.variables;
    std::vector<double> mean(static_cast<size_t>(g.samples) + 1), sd(static_cast<size_t>(g.samples) + 1);
    for (int i = 1; i <= g.samples; ++i) {
        double sum = 0, squares = 0;
        for (int j = 1; j <= p; ++j) {
            const double x = g.at(i, j);
            sum += x;
            squares += x * x;
        }
        const double ss = squares - sum * sum / p;
        if (ss <= 0) return false;
        mean[static_cast<size_t>(i)] = sum / p;
        sd[static_cast<size_t>(i)] = std::sqrt(ss / (p - 1));
    }
    for (int j = 1; j <= p; ++j)
        for (int i = 1; i <= g.samples; ++i) {
            float& x = g.at(i, j);
            x = static_cast<float>(std::floor(1000 * (x - mean[static_cast<size_t>(i)]) / sd[static_cast<size_t>(i)] + 0.5) /
                                   1000);
        }
    return true;
}

}  // namespace kovaprof
