// The rank correlations: Spearman's coefficient on mid-ranks with the
// correction for ties (S. Siegel, Nonparametric Statistics for the
// Behavioral Sciences, 1956, the Spearman rank correlation coefficient),
// Pearson's coefficient with Fisher's z interval, the t test of a
// coefficient, and the partial rank correlation of a pair given the other
// variables from the inverse of the rank correlation matrix (M. G. Kendall,
// Rank Correlation Methods, partial rank correlation).
#include "method.h"

#include "cross_products.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "number_text.h"
#include "p_values.h"
#include "runtime_error.h"
#include "symmetric_inverse.h"

#include <cmath>

namespace kovarank {

CompleteColumns drop_incomplete(int16_t n, const std::vector<float*>& columns)
{
    const int p = static_cast<int>(columns.size());
    CompleteColumns c;
    c.values = kova::Mat<float>(n, p);
    for (int j = 1; j <= p; ++j) kovasexi::move(n, columns[static_cast<size_t>(j - 1)], c.values.column(j));
    kova::Vec<float> flags(n);
    for (int j = 1; j <= p; ++j) kova_dll::sak1(n, c.values.column(j), flags.base());
    float d = 0;
    kova_dll::sak0(n, flags.base(), d);
    c.m = n;
    if (d == 0) return c;
    int16_t kept = 0;
    for (int j = 1; j <= p; ++j) kova_dll::sak2(n, c.values.column(j), flags.base(), kept);
    c.m = kova::checked16(n - static_cast<long>(d));
    return c;
}

void pair_statistics(CompleteColumns& c, Pair& p)
{
    const int16_t m = p.m = c.m;
    p.x = kova::Vec<float>(m);
    p.y = kova::Vec<float>(m);
    kovasexi::move(m, c.values.column(1), p.x.base());
    kovasexi::move(m, c.values.column(2), p.y.base());
    p.x_rank = kova::Vec<float>(m);
    p.y_rank = kova::Vec<float>(m);
    kova_dll::rank(m, p.x.base(), p.x_rank.base());
    kova_dll::rank(m, p.y.base(), p.y_rank.base());
    double tx = 0, ty = 0, d2 = 0;
    kova::Vec<float> done_x(m), done_y(m);
    kova_dll::hose(m, p.x_rank.base(), done_x.base(), tx);
    kova_dll::hose(m, p.y_rank.base(), done_y.base(), ty);
    kova_dll::scor(m, p.x_rank.base(), p.y_rank.base(), d2);
    kovasexi::kukr(static_cast<float>(m), tx, ty, d2, p.rs);
    p.ts = coefficient_t(p.rs, m - 2);
    float missing = 0;
    kova_dll::defo(m, p.x.base(), p.x_min, p.x_max, missing, 0);
    kova_dll::defo(m, p.y.base(), p.y_min, p.y_max, missing, 0);
    int16_t unpaired = 0;
    kova_dll::corr(m, p.x.base(), p.y.base(), p.r, unpaired);
    p.tr = coefficient_t(p.r, m - 2);
    p.interval = std::fabs(static_cast<float>(p.r)) <= 0.9994f;
    if (p.interval) kovasexi::kukn(static_cast<float>(p.r), static_cast<float>(m), p.upper, p.lower);
}

int constant_column(const CompleteColumns& c, int p)
{
    for (int j = 1; j <= p; ++j) {
        const float* v = c.values.column(j);
        const kova::Moments s = kova::centred_moments(c.m, [v](int32_t i) { return static_cast<double>(v[i]); });
        if (kova::no_spread(s.ss, s.count, s.mean)) return j;
    }
    return 0;
}

namespace {

// 99.999 with the sign of v.
double held(double v) { return v < 0 ? -99.999 : 99.999; }

}  // namespace

double coefficient_t(double c, int df)
{
    if (std::fabs(c) == 1) return held(c);
    const double t = c * kova::checked_sqrt(df / (1 - c * c));
    return std::fabs(t) > 100 ? held(t) : t;
}

double figure_t_rs(double rs, int m)
{
    if (std::fabs(rs) > 0.99999) return held(rs);
    return rs * kova::checked_sqrt((m - 2) / (1 - rs * rs));
}

std::optional<double> figure_t_r(double r, int m)
{
    if (std::fabs(r) < 0.999) return r * kova::checked_sqrt((m - 2) / (1 - r * r));
    return std::nullopt;
}

double figure_p(double t, int m)
{
    return analyses::t_test_p(kova::checked(static_cast<float>(t)), static_cast<float>(m - 2));
}

std::vector<MedianRange> medians_and_ranges(CompleteColumns& c, int p)
{
    std::vector<MedianRange> out;
    kova::Vec<float> sorted(c.m);
    for (int j = 1; j <= p; ++j) {
        MedianRange s;
        kova_dll::medx(c.m, c.values.column(j), sorted.base(), s.median, s.minimum, s.maximum);
        out.push_back(s);
    }
    return out;
}

kova::Mat<float> column_ranks(CompleteColumns& c, int p)
{
    kova::Mat<float> ranks(c.m, p);
    for (int j = 1; j <= p; ++j) kova_dll::rank(c.m, c.values.column(j), ranks.column(j));
    return ranks;
}

kova::Mat<double> rank_correlation_matrix(kova::Mat<float>& ranks, int16_t m, int p)
{
    kova::Vec<double> ties(p);
    for (int j = 1; j <= p; ++j) {
        kova::Vec<float> done(m);
        kova_dll::hose(m, ranks.column(j), done.base(), ties[j]);
    }
    kova::Mat<double> r(p, p);
    for (int j = 1; j <= p; ++j) r(j, j) = 1;
    for (int s = 1; s < p; ++s)
        for (int i = s + 1; i <= p; ++i) {
            double d2 = 0;
            kova_dll::scor(m, ranks.column(s), ranks.column(i), d2);
            kovasexi::kukr(static_cast<float>(m), ties[s], ties[i], d2, r(i, s));
            r(s, i) = coefficient_t(r(i, s), m - 2);
        }
    return r;
}

PartialRanks partial_rank_correlations(kova::Mat<double> r, int16_t m, int p)
{
    PartialRanks out;
    // The symmetric R, laid out column by column for the inverse.
    for (int s = 1; s < p; ++s)
        for (int i = s + 1; i <= p; ++i) r(s, i) = r(i, s);
    kova::Mat<double> q;
    if (!analyses::symmetric_inverse(r, q)) {
        out.singular = true;
        return out;
    }
    out.partial = kova::Mat<double>(p, p);
    const int df = m - p;
    for (int s = 1; s <= p; ++s)
        for (int i = s; i <= p; ++i) {
            const double pc = kova::checked_div(-q(s, i), kova::checked_sqrt(q(s, s) * q(i, i)));
            out.partial(s, i) = pc;
            if (i == s) continue;
            double t = kova::checked_div(pc * std::sqrt(static_cast<double>(df)), kova::checked_sqrt(1 - pc * pc));
            if (std::fabs(t) > 100) t = held(t);
            out.partial(i, s) = t;
        }
    return out;
}

}  // namespace kovarank
