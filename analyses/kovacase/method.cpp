/*
 * Computes the case-control statistics from counts and columns, handing the older numeric routines
 * their arguments and turning their output parameters into small result structs. No state is kept
 * between calls; a result that cannot be formed is reported by a flag, a kind or a false return,
 * which the caller must read before the numbers. The mean's functions build on each other:
 * t_quantiles supplies the multipliers that both descriptions take, and logarithms_more_normal
 * tells which description suits the data.
 */
#include "method.h"

#include "exact_binomial.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "mean_rules.h"
#include "p_values.h"
#include "missing.h"
#include "rounding_only.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kovacase {

ColumnRange column_range(std::vector<float> column)
{
    ColumnRange r;
    float missing = 0;
    // Slot 0 is not a value, so the column must hold at least that slot, and the count must fit 16
    // bits.
    auto n = static_cast<int16_t>(column.size() - 1);
    kova_dll::defo(n, column.data(), r.minimum, r.maximum, missing, 0);
    return r;
}

OddsRatio odds_ratio_interval(float a, float b, float c, float d)
{
    OddsRatio r;
    float zero = 0;
    kovasexi::metu(a, b, c, d, zero, r.odds, r.upper, r.lower);
    r.zero_cell = zero == 1;
    return r;
}

CategoryMargins category_margins(const CategoryTable& t, int low, int top)
{
    CategoryMargins m;
    for (int k = low; k <= top; ++k) {
        m.row_total[k] = static_cast<float>(t[k][1] + t[k][2]);
        m.column_total[1] += t[k][1];
        m.column_total[2] += t[k][2];
        m.n += m.row_total[k];
        // An empty row makes its expected counts 0, and category_chi_square would then divide 0 by
        // 0; the flag lets the caller leave the test out.
        if (m.row_total[k] == 0) m.empty_row = true;
    }
    return m;
}

double category_chi_square(const CategoryTable& t, int low, int top, const CategoryMargins& m)
{
    double chi = 0;
    for (int k = low; k <= top; ++k)
        for (int j = 1; j <= 2; ++j) {
            // The product is formed in double because large tables exceed the whole numbers a
            // float holds exactly. With row total 14, column total 26 and n = 48, e = 7.583; an
            // observed 5 adds 2.583² / 7.583 = 0.88.
            const double e = static_cast<double>(m.row_total[k]) * m.column_total[j] / m.n;
            const double dev = std::fabs(t[k][j] - e);
            chi += dev * dev / e;
        }
    return chi;
}

double yates_chi_square(float a, float b, float c, float d, double& product)
{
    double yates = 0;
    kovasexi::mets(a, b, c, d, product, yates);
    return yates;
}

double plain_chi_square(float a, float b, float c, float d)
{
    double plain = 0;
    kovasexi::mett(a, b, c, d, plain);
    return plain;
}

McNemar mcnemar_test(int b, int c)
{
    McNemar m;
    const int discordant = b + c;
    if (discordant == 0) return m;
    m.computable = true;
    // For b = 3 and c = 9, d = 5 and chi = 25 / 12 = 2.083. Equal counts give d = -1, whose square
    // still adds 1 / (b + c).
    const double d = std::abs(c - b) - 1;
    m.chi = d * d / discordant;
    if (std::abs(c - b) >= 2 && m.chi <= 16.423 && discordant <= 148) {
        m.exact = analyses::mcnemar_exact_p(static_cast<float>(b), static_cast<float>(c));
        // A P outside these bounds stays in m.exact but is not marked for showing.
        m.exact_shown = m.exact >= 0.0001 && m.exact <= 1;
    }
    return m;
}

MatchedOddsRatio matched_odds_ratio(int b, int c)
{
    MatchedOddsRatio m;
    using Kind = MatchedOddsRatio::Kind;
    // c goes first because the ratio is c / b; swapping the arguments would give the limits of b /
    // c. Each tail takes 0.025, which makes the interval 95%.
    const analyses::OddsRatioLimits l = analyses::conditional_odds_ratio_limits(c, b, 0.025f);
    if (l.has_lower && l.has_upper)
        m.kind = Kind::Finite;
    else if (l.has_upper)
        m.kind = Kind::Zero;  // no pair with only the case exposed
    else if (l.has_lower)
        m.kind = Kind::Infinite;  // no pair with only the control exposed
    else
        return m;
    // Only the finite kind divides, since b = 0 leaves no upper limit and is classed as infinite.
    if (m.kind == Kind::Finite) m.odds = static_cast<float>(c) / b;
    m.lower = l.lower;
    m.upper = l.upper;
    return m;
}

Pooled pool_strata(const std::vector<StratumCells>& strata)
{
    std::vector<float> pooling(5);  // column 0 unused, stride 5: X1 to X4 in rows 1 to 4
    bool variance = false, r_sum = false, s_sum = false;
    for (const StratumCells& x : strata) {
        // A stratum with fewer than two samples is dropped before the flags are updated, so it can
        // neither enter the sums nor make an estimate count as known.
        if (x[1] + x[2] + x[3] + x[4] < 2) continue;
        pooling.insert(pooling.end(), x.begin(), x.end());
        // One stratum with all four margins above 0 is enough for the chi-square. The two flags
        // below may be set by different strata.
        variance = variance || ((x[1] + x[2]) * (x[3] + x[4]) * (x[2] + x[4]) * (x[1] + x[3]) > 0);
        r_sum = r_sum || x[1] * x[4] > 0;
        s_sum = s_sum || x[2] * x[3] > 0;
    }
    Pooled p;
    // The placeholder row 0 is taken off the count. With no stratum kept the routine is not called
    // and both estimates stay unknown.
    const auto kept = static_cast<int16_t>(pooling.size() / 5 - 1);
    float chi = 0, odds = 0, var = 0;
    if (kept > 0) kovatevi::mmhh(kept, pooling.data() + 5, chi, odds, var);
    if (variance) {
        p.chi_known = true;
        p.chi = chi;
    }
    if (r_sum && s_sum) {
        p.odds_known = true;
        p.odds = odds;
        // Formed in double, kept as singles.
        const double spread = 1.96 * std::sqrt(static_cast<double>(var));
        // The limits lie symmetrically about the odds ratio on the logarithmic scale: for 1.4286
        // they are 0.728 and 2.803, whose product is 1.4286².
        p.lower = static_cast<float>(std::exp(std::log(static_cast<double>(odds)) - spread));
        p.upper = static_cast<float>(std::exp(std::log(static_cast<double>(odds)) + spread));
    }
    return p;
}

CrudeEstimates crude_estimates(const StratumCells& t)
{
    CrudeEstimates e;
    const float a = t[1], b = t[2], c = t[3], d = t[4];
    // This also catches a table of four zeros, before anything is computed from it.
    if (a == b && b == c && c == d) return e;
    e.shown = true;
    double product = 0;
    e.chi = yates_chi_square(a, b, c, d, product);
    e.zero_odds = a * d == 0;
    if (!e.zero_odds) e.odds = odds_ratio_interval(a, b, c, d);
    return e;
}

SynergyIndex synergy_index(const float (&cases)[5], const float (&controls)[5])
{
    SynergyIndex s;
    double x[5], y[5];
    std::copy(cases, cases + 5, x);
    std::copy(controls, controls + 5, y);
    double product = 1;
    for (int i = 1; i <= 4; ++i) product *= x[i] * y[i];
    // One empty cell among the eight is enough, and then all eight are raised, so that no division
    // or reciprocal below meets a 0.
    if (product == 0) {
        s.approximate = true;
        for (int i = 1; i <= 4; ++i) {
            x[i] += 0.5;
            y[i] += 0.5;
        }
    }
    const double x1 = x[1], y1 = y[1];
    // Cases 10, 20, 20, 80 against controls of 10 each give ratios 2, 2 and 8, hence an index of 7
    // / 2 = 3.5.
    s.or10 = x[2] * y1 / x1 / y[2];
    s.or01 = x[3] * y1 / x1 / y[3];
    s.or11 = x[4] * y1 / x1 / y[4];
    // Without joint excess (the two odds ratios add to 2 but for rounding)
    // the index has no denominator.
    if (kova::rounding_only(s.or10 + s.or01 - 2, s.or10 + s.or01 + 2, kova::double_unit)) return s;
    s.computable = true;
    s.index = (s.or11 - 1) / (s.or10 + s.or01 - 2);
    // The interval is built on the logarithm of the index, which needs a positive value; the index
    // itself is still returned.
    if (s.or11 <= 1 || s.index <= 0) return s;
    s.interval = true;
    // All three odds ratios share the cell without either factor, so its variance a enters each of
    // them and also makes their covariances.
    const double a = 1 / x1 + 1 / y1;
    const double v11 = s.or11 * s.or11 * (a + 1 / x[4] + 1 / y[4]);
    const double v10 = s.or10 * s.or10 * (a + 1 / y[2] + 1 / x[2]);
    const double v01 = s.or01 * s.or01 * (a + 1 / y[3] + 1 / x[3]);
    const double cov = s.or10 * s.or01 * a, dov = s.or11 * (s.or10 + s.or01) * a;
    const double e11 = s.or11 - 1, e = s.or10 + s.or01 - 2;
    // In the same example the variance is 20 / 49 + 4.4 / 4 - 12.8 / 14 = 0.594, so se = 0.771 and
    // the 95% limits are 0.773 and 15.85.
    const double se = std::sqrt(v11 / (e11 * e11) + (v01 + v10 + 2 * cov) / (e * e) - 2 * dov / e11 / e);
    const double ls = std::log(s.index);
    s.lower90 = std::exp(ls - 1.645 * se);
    s.upper90 = std::exp(ls + 1.645 * se);
    s.lower95 = std::exp(ls - 1.96 * se);
    s.upper95 = std::exp(ls + 1.96 * se);
    return s;
}

void t_quantiles(float n, double t[3])
{
    const float p[] = {0.1f, 0.05f, 0.01f};
    // The square of Student's t with n - 1 degrees of freedom follows F(1, n - 1), so the upper
    // tail of F holds both tails of t. n must exceed 1; n = 5 gives 2.132, 2.776 and 4.604.
    for (int i = 0; i < 3; ++i) t[i] = std::sqrt(analyses::f_quantile(p[i], 1, n - 1));
}

Description arithmetic_description(double mean, double sd, float n, const double t[3])
{
    Description a{mean, sd, {}};
    // Only the mean's interval shrinks with the root of n. Mean 6.2, SD 6.099 and n = 5 give -1.37
    // to 13.77 at 95% for the mean, but -10.73 to 23.13 for the data.
    for (int i = 0; i < 3; ++i)
        a.level[i] = {mean - t[i] * sd / std::sqrt(n), mean + t[i] * sd / std::sqrt(n), mean - t[i] * sd, mean + t[i] * sd};
    return a;
}

bool geometric_description(int16_t n16, const float* column, bool negative, const double t[3], Description& g)
{
    // The common logarithms of the known values' sizes, their mean m and SD d
    // (divisor n - 1), all in double: near 1e6 the logarithms differ only in
    // their sixth digit, where a single has no room left.
    std::vector<double> logs;
    // The missing test comes before the absolute value, which would turn the negative codes into
    // ordinary data.
    for (int i = 1; i <= n16; ++i)
        if (!kova::is_missing(column[i])) logs.push_back(std::log10(std::fabs(static_cast<double>(column[i]))));
    const auto n = static_cast<double>(logs.size());
    double m = 0;
    for (double l : logs) m += l;
    m /= n;
    double squares = 0;
    for (double l : logs) squares += (l - m) * (l - m);
    // With fewer than two known values this is 0 / 0, and a value of 0 has an infinite logarithm;
    // either way the spread is not finite and the function returns false.
    const double d = std::sqrt(squares / (n - 1));
    const double sign = negative ? -1 : 1;
    auto power = [&](double e) { return sign * std::pow(10.0, e); };
    g.centre = power(m);
    g.spread = std::pow(10.0, d);
    bool finite = std::isfinite(g.centre) && std::isfinite(g.spread);
    for (int i = 0; i < 3; ++i) {
        const double half = t[i] * d / std::sqrt(n), whole = t[i] * d;
        Bounds& b = g.level[i];
        // Turning the sign reverses the order, so for negative data the larger power becomes the
        // lower bound: 1.03 to 15.60 turns into -15.60 to -1.03.
        b.mean_lower = power(negative ? m + half : m - half);
        b.mean_upper = power(negative ? m - half : m + half);
        b.range_lower = power(negative ? m + whole : m - whole);
        b.range_upper = power(negative ? m - whole : m + whole);
        for (double v : {b.mean_lower, b.mean_upper, b.range_lower, b.range_upper}) finite = finite && std::isfinite(v);
    }
    return finite;
}

bool logarithms_more_normal(int16_t n, const float* column)
{
    std::vector<float> table(2 * (static_cast<size_t>(n) + 1), 0.0f);
    std::vector<float> x(column, column + n + 1);
    // Measures left at their starting 1 make geometric_by_normality answer false, so the
    // arithmetic mean is the default.
    float q1 = 1, q2 = 1, q3 = 1;
    int16_t stage = 0;
    kovatevi::nor1(n, x.data(), table.data(), q1, q2, q3, stage);
    return geometric_by_normality(q1, q3);
}

}  // namespace kovacase
