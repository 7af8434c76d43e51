// The statistics of the tests of proportions. See method.h for the sources.
#include "method.h"

#include "kova_dll.h"
#include "kovaakim.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "p_values.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kovajobs {

namespace {

// Applies to the largest single cell, not to the total, and 5000 itself is still computed. The
// bound also keeps each cell within int16_t.
constexpr float kFisherLargestCell = 5000;
constexpr float kLargestExactPairs = 10000;
constexpr double kLargestTabledSmr = 10000;
constexpr double kZ95 = 1.96, kZ99 = 2.576;

// exp(ln ratio -+ z se) at 95 % and 99 %; a ratio of 0 or below raises the
// run time's error.
RatioLimits log_limits(double ratio, double se)
{
    // Taken first, so that a ratio without a logarithm stops here before any limit is formed.
    const double ln = kova::checked_log(ratio);
    // The order follows the fields of RatioLimits. For a ratio of 2.5 with se 0.2, ln is 0.916 and
    // 1.96 se is 0.392, giving 1.689 to 3.700 at 95 %.
    return {std::exp(ln - kZ95 * se), std::exp(ln + kZ95 * se), std::exp(ln - kZ99 * se), std::exp(ln + kZ99 * se)};
}

}  // namespace

Fisher fisher_exact(const Cells& cells)
{
    Fisher r;
    // Skips the unused element 0, so the indices in order run from 0 to 3.
    const float* x = cells + 1;
    if (*std::max_element(x, x + 4) > kFisherLargestCell) return r;
    const int smallest = static_cast<int>(std::min_element(x, x + 4) - x);
    // Each row, chosen by the position of the smallest cell, only swaps or transposes rows and
    // columns, so the margins stay together. The table 5 3 0 4 has its smallest cell at index 2
    // and is passed on as 0 4 5 3.
    const int order[4][4] = {{0, 1, 2, 3}, {1, 3, 0, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
    const auto cell = [&](int i) { return static_cast<int16_t>(x[order[smallest][i]]); };
    const int16_t a = cell(0), b = cell(1), c = cell(2), d = cell(3);
    // One element for each count from 0 to the larger of the two margins that hold a; for 0 4 5 3
    // that is max(4, 5) + 1 = 6.
    std::vector<double> work(static_cast<size_t>(std::max(a + b, a + c)) + 1);
    kova_dll::fish(a, b, c, d, work.data(), r.one_sided, r.two_sided);
    // The probabilities are already filled in here, so a caller must look at computed before using
    // them.
    if (r.two_sided < r.one_sided) return r;
    r.computed = true;
    if (r.one_sided < 0) r.one_sided = 0;
    return r;
}

ChiSquares two_by_two_chi_squares(const Cells& x)
{
    ChiSquares r;
    double denominator = 0;
    kovasexi::mett(x[1], x[2], x[3], x[4], r.plain);
    kovasexi::mets(x[1], x[2], x[3], x[4], denominator, r.yates);
    return r;
}

OddsRatio odds_ratio(const Cells& x)
{
    OddsRatio r;
    kovasexi::metu(x[1], x[2], x[3], x[4], r.zero, r.odds, r.hi, r.lo);
    return r;
}

TestEstimates test_estimates(const Cells& x)
{
    TestEstimates r;
    if (x[1] + x[2] + x[3] + x[4] < 10) return r;
    r.computed = true;
    // Each pair is the count of interest and the rest of its denominator. For the table 10 2 3 15
    // the rows are 15 of 17, 10 of 13, 15 of 18 and 10 of 12.
    const float pairs[4][2] = {{x[4], x[2]}, {x[1], x[3]}, {x[4], x[3]}, {x[1], x[2]}};
    double value[4] = {};
    for (int i = 0; i < 4; ++i) {
        Proportion& p = r.rows[i];
        p.x = pairs[i][0];
        p.y = pairs[i][1];
        p.written = p.x + p.y >= 2;
        // value[i] stays 0 for a row passed over, which also holds back the likelihood ratios
        // below.
        if (!p.written) continue;
        value[i] = p.value = p.x / (p.x + p.y);
        p.limited = p.x != 0;
        if (p.limited) p.limits = analyses::clopper_pearson(p.x, p.x + p.y, 0.025f);
    }
    if (value[0] == 0 || value[1] == 0 || value[2] == 0 || value[3] == 0) return r;
    r.ratios = true;
    // A specificity of 1 would make the divisor 1 - value[1] zero, so it is flagged instead; the
    // negative ratio can still be formed.
    r.positive_infinite = value[1] == 1;
    if (!r.positive_infinite) r.positive_ratio = value[0] / (1 - value[1]);
    r.negative_ratio = (1 - value[0]) / value[1];
    return r;
}

McNemar mcnemar(float x12, float x21)
{
    McNemar r;
    const double d = std::fabs(x21 - x12) - 1;
    // The caller must make sure that the sum is not 0. For 10 and 3 this is (7 - 1)^2 / 13 =
    // 2.769.
    r.chi = d * d / (x12 + x21);
    if (x12 + x21 <= kLargestExactPairs) {
        r.exact_computed = true;
        r.exact_p = analyses::mcnemar_exact_p(x12, x21);
    }
    const analyses::OddsRatioLimits l = analyses::conditional_odds_ratio_limits(x12, x21, 0.025f);
    r.lower = l.lower;
    r.upper = l.upper;
    if (!l.has_lower && !l.has_upper) {
        r.limits = OddsLimits::None;
        return r;
    }
    if (!l.has_upper) r.limits = OddsLimits::LowerOnly;
    if (!l.has_lower) r.limits = OddsLimits::UpperOnly;
    // Without an upper limit, as for 10 and 0, the division by x21 is left out and odds stays 0.
    // For 0 and 4 it is made and gives a true 0.
    if (r.limits != OddsLimits::LowerOnly) r.odds = static_cast<double>(x12) / x21;
    return r;
}

// The Wilson interval keeps 0 and 1 as its limits at x = 0 and x = n,
// where the formula would leave out the estimate itself.
Limits proportion_limits(double x, double n, float a)
{
    // The switch is on n alone: 999 still gets the exact limits, 1000 the formula below.
    if (n < 1000) return analyses::clopper_pearson(x, n, a);
    Limits r;
    double z = 0;
    // a is the tail on one side, so 0.025 asks for the normal point at 0.975.
    kovasexi::inpp(1 - static_cast<double>(a), z);
    const double p = x / n, q = 1 - p, z2 = z * z;
    r.lower = (2 * n * p + z2 - 1 - z * kova::checked_sqrt(z2 - 2 - 1 / n + 4 * p * (n * q + 1))) / (2 * (n + z2));
    r.upper = (2 * n * p + z2 + 1 + z * kova::checked_sqrt(z2 + 2 - 1 / n + 4 * p * (n * q - 1))) / (2 * (n + z2));
    if (x == 0) r.lower = 0;
    if (x == n) r.upper = 1;
    return r;
}

ProportionEstimate estimate_proportion(double x, double n)
{
    ProportionEstimate r;
    // n passes through the checked division before the plain division by n in the standard error.
    r.p = kova::checked_div(x, n);
    const double q = 1 - r.p;
    r.se = kova::checked_sqrt(r.p * q / n);
    r.at95 = proportion_limits(x, n, 0.025f);
    r.at99 = proportion_limits(x, n, 0.005f);
    return r;
}

TableChiSquare table_chi_square(const kova::Mat<float>& t)
{
    TableChiSquare r;
    // The whole table is searched for a negative cell before the routine sees it.
    for (int j = 1; j <= t.cols(); ++j)
        for (int i = 1; i <= t.rows(); ++i)
            if (t(i, j) < 0) return r;
    // One element more than the rows and columns, as the table counts from 1.
    std::vector<float> row_sums(static_cast<size_t>(t.rows()) + 1), column_sums(static_cast<size_t>(t.cols()) + 1);
    int16_t error = 0;
    kova_dll::caau(static_cast<int16_t>(t.rows()), static_cast<int16_t>(t.cols()), t.base(), row_sums.data(),
                   column_sums.data(), r.chi, error);
    r.computed = error == 0;
    if (!r.computed) return r;
    // A table of 3 x 4 has 2 * 3 = 6.
    r.df = static_cast<float>((t.rows() - 1) * (t.cols() - 1));
    r.p = analyses::chi_square_p(static_cast<float>(r.chi), r.df);
    return r;
}

MantelHaenszel mantel_haenszel(const kova::Mat<float>& table)
{
    MantelHaenszel r;
    kovatevi::mmhh(static_cast<int16_t>(table.cols()), table.base(), r.chi, r.odds, r.variance);
    // Sums of zero in the strata can leave infinities or NaN, and the logarithm below needs an
    // odds ratio above 0. The limits stay 0 when this fails.
    r.computed = std::isfinite(r.chi) && std::isfinite(r.odds) && std::isfinite(r.variance) && r.odds > 0;
    if (!r.computed) return r;
    // Formed in double, kept as singles.
    const double spread = 1.96 * std::sqrt(static_cast<double>(r.variance));
    r.lower = static_cast<float>(std::exp(std::log(static_cast<double>(r.odds)) - spread));
    r.upper = static_cast<float>(std::exp(std::log(static_cast<double>(r.odds)) + spread));
    return r;
}

Smr compute_smr(double observed, double expected)
{
    Smr r;
    r.smr = observed / expected;
    // The standard error of the logarithm is 1 / sqrt(observed), 0.2 for 25 cases. With none
    // observed the zero divisor reaches checked_div before log_limits() is entered.
    r.limits = log_limits(r.smr, kova::checked_div(1.0, kova::checked_sqrt(observed)));
    r.tabled = observed <= kLargestTabledSmr;
    // The table is entered with a whole count, while the ratio keeps the value as given. Past the
    // limit flag, at5 and at1 stay 0, so tabled must be read first.
    if (r.tabled) kovaakim::smrr(static_cast<float>(std::floor(observed)), r.smr, r.flag, r.at5, r.at1);
    r.chi = (observed - expected) * (observed - expected) / expected;
    return r;
}

TwoRates compare_rates(double a1, double t1, double a0, double t0)
{
    TwoRates r;
    r.i1 = a1 / t1;
    r.i0 = a0 / t0;
    r.ratio = r.i1 / r.i0;
    const double cases = a1 + a0, time = t1 + t0;
    // Shares all cases out by person-time. With 30 cases in 1000 and 20 in 2000, 16.67 are
    // expected and the variance is 11.11, so chi is 13.33^2 / 11.11 = 16.
    const double expected = cases * t1 / time, variance = cases * t1 * t0 / (time * time);
    r.chi = (a1 - expected) * (a1 - expected) / variance;
    // These are plain divisions: both case counts and both times must be above 0 for finite
    // limits.
    r.limits = log_limits(r.ratio, std::sqrt(1 / a1 + 1 / a0));
    return r;
}

}  // namespace kovajobs
