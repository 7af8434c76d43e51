// The benchmark dose statistics against R (Debian's r-base-core). The fit
// keeps its columns in single precision, so the comparisons allow for it;
// the normal quantiles come from the library's polynomial, within 1e-4 of
// qnorm().
#include "method.h"

#include "kovabmdc_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kovabmdc {
namespace {

void expect_near_rel(double actual, double expected, double tolerance = 2e-5)
{
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::abs(expected))) << "expected " << expected;
}

// The scripted tests' fixtures (kovabmdc_data.h) as the data set's singles.
std::vector<float> singles(const std::vector<double>& values) { return {values.begin(), values.end()}; }

const std::vector<float> kDose = singles(kovabmdc_test::kDose);
const std::vector<float> kResponse = singles(kovabmdc_test::kResponse);
const std::vector<float> kConfounder = singles(kovabmdc_test::kConfounder);
const std::vector<float> kCurvedResponse = singles(kovabmdc_test::kCurvedResponse);

// The data set's layout: (sample, variable) from 1 with stride samples + 1.
std::vector<float> data_matrix(const std::vector<std::vector<float>>& columns)
{
    const size_t n = columns[0].size();
    std::vector<float> m((n + 1) * columns.size(), 0);
    for (size_t c = 0; c < columns.size(); ++c)
        for (size_t r = 0; r < n; ++r) m[1 + r + (n + 1) * c] = columns[c][r];
    return m;
}

// The fit of the response on the exposure (scaled by `unit`) and the
// standardised confounder, as the program runs it.
Regression fit_with_confounder(float unit)
{
    std::vector<float> dose = kDose;
    for (float& v : dose) v *= unit;
    std::vector<float> data = data_matrix({dose, kResponse, kConfounder});
    kova::Vec<int16_t> columns(4);
    columns(1) = 1;  // the exposure
    columns(2) = 3;  // the confounder
    columns(3) = columns(4) = 2;  // the response
    Regression r;
    EXPECT_TRUE(build_work_matrix(data.data(), 40, 2, columns, false, kPlain, 0, r));
    describe_columns(r);
    EXPECT_TRUE(fit_coefficients(r));
    finish_fit(r);
    return r;
}

// With x, y, z the fixture's columns (dose, response, confounder) without
// sample 7 (n = 39), in R:
//   s <- summary(lm(y ~ x + scale(z))); coef(s), s$fstatistic, s$r.squared;
//   cor(cbind(x, z, y)); beta1 = b1 sqrt(Sxx / Syy) = 0.6791208075.
// The same dose in thousandths (lm(y ~ I(x / 1000) + scale(z))): the
// exposure's coefficient and SE 1000 times as large, t and P as they were.
TEST(KovabmdcMethod, FitWithAConfounderAgainstR)
{
    struct Case {
        float unit;
        double b1, se1;
    } cases[] = {{1, 0.1581580037, 0.02565870098}, {0.001f, 158.1580036887, 25.6587009750}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const Regression r = fit_with_confounder(c.unit);
        ASSERT_EQ(r.case_count, 39);
        expect_near_rel(r.coefficients(1), c.b1);
        expect_near_rel(r.coefficients(1) / r.coefficient_t(1), c.se1);
        expect_near_rel(r.coefficients(2), 0.8011211438);
        expect_near_rel(r.coefficients(2) / r.coefficient_t(2), 0.38230371010);
        expect_near_rel(r.coefficient_t(1), 6.163913124);
        expect_near_rel(r.coefficient_t(2), 2.095509729);
        expect_near_rel(r.intercept, 11.0784460876);
        expect_near_rel(r.f_value, 25.39585796);
        expect_near_rel(r.regression_ss / r.response_ss, 0.5852138695);
        expect_near_rel(r.std_coefficients(1), 0.6791208075);
        // r above the diagonal: exposure-confounder, exposure-response, confounder-response.
        expect_near_rel(r.correlations(1, 2), 0.2254712535);
        expect_near_rel(r.correlations(1, 3), 0.7311768789);
        expect_near_rel(r.correlations(2, 3), 0.3839989746);
        // P in percent: coef(s)[, 4] * 100; pf(F, 2, 36, lower.tail = FALSE) * 100 = 1.32e-05.
        EXPECT_NEAR(coefficient_p_value(r, 1), 4.199383669e-05, 1e-6);
        EXPECT_NEAR(coefficient_p_value(r, 2), 4.322133982, 1e-3);
        EXPECT_NEAR(regression_p_value(r), 1.32e-05, 1e-6);
    }
}

// sd(y - b1 x) = 2.374011192; z0 = -qnorm(0.05), zr = -qnorm(0.05 + BMR):
//   BMD = sd (z0 - zr) / b1;
//   BMDL = |d| sd (1 - 2.706025 / 72) / (|b1| + 1.645 SE1 sqrt(1 + (t1^2 - 2.706025) / 72));
//   cut-off = mean(y) - b1 mean(x) + sd z0.
// In thousandths of the dose the doses are a thousandth as large.
TEST(KovabmdcMethod, BenchmarkDosesAgainstR)
{
    for (const float unit : {1.0f, 0.001f}) {
        SCOPED_TRACE(unit);
        const Regression r = fit_with_confounder(unit);
        const BenchmarkDoses d = benchmark_doses(r, 0.05, r.std_coefficients(1));
        const double scale = 1 / static_cast<double>(unit);
        expect_near_rel(d.adjusted_sd, 2.374011192);
        expect_near_rel(d.bmd_02, 2.537693271 / scale, 1e-4);
        expect_near_rel(d.bmd_05, 5.453300748 / scale, 1e-4);
        expect_near_rel(d.bmd_10, 9.132616874 / scale, 1e-4);
        expect_near_rel(d.bmdl_02, 1.842180341 / scale, 1e-4);
        expect_near_rel(d.bmdl_05, 3.958698850 / scale, 1e-4);
        expect_near_rel(d.bmdl_10, 6.629614170 / scale, 1e-4);
        expect_near_rel(d.cutoff_point, 14.98334701, 1e-4);
    }
}

// The exposure-response test over the 40 pairs: cor.test(dose, y)$statistic
// 6.374658010 (P 2 * pt(-t, 38) * 100 = 1.745642045e-05 %) and
// cor.test(dose, log10(y))$statistic 5.739659052; the response in twentieths
// has negative logarithms and the same t (log10(y / 20) is log10(y) shifted),
// as it has with the doses shifted by 1e6 or in units of 2^-30 (both exact).
// The logarithms of responses far from 0 or in small units keep their
// spread: with f32 <- function(x) readBin(writeBin(x, raw(), size = 4),
// "double", size = 4, n = length(x)), cor.test(dose, log10(f32(y + 1e5)))
// 6.375630290 (the single logarithms f32(log10(f32(y + 1e5))) give
// 6.390423979) and cor.test(dose, log10(f32(y * 1e-7))) 5.739659131.
TEST(KovabmdcMethod, ExposureResponseTestAgainstR)
{
    struct Case {
        float unit;
        bool logged;
        double t;
        double dose_scale = 1, dose_shift = 0, response_shift = 0;
    } cases[] = {{1, false, 6.374658010},
                 {1, true, 5.739659052},
                 {0.05f, true, 5.739659052},
                 {0.05f, true, 5.739659052, 1, 1e6},
                 {0.05f, true, 5.739659052, 0x1p-30, 0},
                 {1, true, 6.375630290, 1, 0, 1e5},
                 {1e-7f, true, 5.739659131}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.dose_scale << " " << c.response_shift);
        std::vector<float> dose = {0}, response = {0};  // [0] unused: 1-based
        for (const float v : kDose) dose.push_back(static_cast<float>(v * c.dose_scale + c.dose_shift));
        for (const float v : kResponse) response.push_back(static_cast<float>(v * c.unit + c.response_shift));
        const PairTest p = exposure_response_test(40, dose.data(), response.data(), c.logged);
        EXPECT_EQ(p.m, 40);
        expect_near_rel(p.t, c.t);
        const float smallest = static_cast<float>(6.54f * c.unit + c.response_shift);
        EXPECT_FLOAT_EQ(p.response_minimum, c.logged ? std::log10(smallest) : smallest);
    }
    // Pairs left out of the logged test: a response of 0, a missing one, a
    // missing dose, a negative response (samples 1, 2, 3 and 5); in R, with
    // k <- c(4, 6:40), cor.test(dose[k], log10(f32(y[k] + 1e5)))$statistic
    // 6.105848093 on 36 pairs.
    {
        std::vector<float> dose = {0}, response = {0};
        dose.insert(dose.end(), kDose.begin(), kDose.end());
        for (const float v : kResponse) response.push_back(static_cast<float>(v + 1e5));
        response[1] = 0;
        response[2] = -999;
        dose[3] = -999;
        response[5] = -2;
        const PairTest p = exposure_response_test(40, dose.data(), response.data(), true);
        EXPECT_EQ(p.m, 36);
        expect_near_rel(p.t, 6.105848093);
    }
    std::vector<float> dose = {0}, response = {0};
    dose.insert(dose.end(), kDose.begin(), kDose.end());
    response.insert(response.end(), kResponse.begin(), kResponse.end());
    EXPECT_NEAR(t_p_value(exposure_response_test(40, dose.data(), response.data(), false).t, 38), 1.745642045e-05, 1e-7);
}

// L0 = 39 log(2 * 3.14159265) + 39 + 4, L1 = L0 + 39 log(1 - R2), G = L0 - L1,
// with R2 = 0.5852138695.
TEST(KovabmdcMethod, LikelihoodRatioAgainstR)
{
    const LikelihoodRatio lr = likelihood_ratio(39, 0.5852138695);
    expect_near_rel(lr.whole, 114.67720555, 1e-9);
    expect_near_rel(lr.model, 80.35750819, 1e-9);
    expect_near_rel(lr.g, 34.31969735, 1e-9);
}

// The power k with the largest |t| of lm(y ~ I(dose^k)) in [1, 6]:
//   optimize(function(k) abs(summary(lm(y ~ I(dose^k)))$coefficients[2, 3]), c(1, 6),
//            maximum = TRUE, tol = 1e-10)$maximum
// y2 (the curved response): 1.624452028 (|t| 10.66707272); y: 0.7677530786 on c(0.1, 6), below the
// range, so the search gives k = 1; y2 at k = 1 and 2.5: |t| 9.959973738, 10.324472933.
TEST(KovabmdcMethod, PowerSearchAgainstR)
{
    const auto rows = [](const std::vector<float>& response) {
        kova::Mat<double> m(static_cast<int>(kDose.size()), 2);
        for (int i = 1; i <= m.rows(); ++i) {
            m(i, 1) = kDose[static_cast<size_t>(i - 1)];
            m(i, 2) = response[static_cast<size_t>(i - 1)];
        }
        return m;
    };
    const kova::Mat<double> curved = rows(kCurvedResponse);
    expect_near_rel(abs_t_at(curved, 1), 9.959973738);
    expect_near_rel(abs_t_at(curved, 2.5), 10.324472933);
    expect_near_rel(abs_t_at(curved, 1.624452028), 10.66707272);
    int steps = 0;
    EXPECT_NEAR(search_power(curved, [&steps] { ++steps; }), 1.624452028, 1e-6);
    EXPECT_GT(steps, 51);  // the scan's 51 points, then the golden-section steps
    EXPECT_EQ(search_power(rows(kResponse), [] {}), kLowestPower);
}

// The doses back on the untransformed exposure: R's 10^v - 1, v^2 and
// v^(1 / 1.624452) for v = 0.5, 2 and -0.3 (a power of a dose of 0 or less
// is 0).
TEST(KovabmdcMethod, DosesBackTransformed)
{
    struct Case {
        ExposureForm form;
        double power;
        double v, expected;
    } cases[] = {
        {kPlain, 0, 2, 2},
        {kLog10, 0, 0.5, 2.16227766},          // 10^0.5 - 1
        {kLog10, 0, -0.3, -0.4988127664},      // 10^-0.3 - 1
        {kSqrt, 0, 2, 4},                      // 2^2
        {kSqrt, 0, -0.3, 0},
        {kPower, 1.624452, 2, 1.5321868155},    // 2^(1 / 1.624452)
        {kPower, 1.624452, 0.5, 0.6526619273}, // 0.5^(1 / 1.624452)
    };
    for (const Case& c : cases) {
        BenchmarkDoses d;
        d.bmd_02 = d.bmd_05 = d.bmd_10 = d.bmdl_02 = d.bmdl_05 = d.bmdl_10 = c.v;
        back_transform_doses(d, c.form, c.power);
        for (const double v : {d.bmd_02, d.bmd_05, d.bmd_10, d.bmdl_02, d.bmdl_05, d.bmdl_10})
            EXPECT_NEAR(v, c.expected, 1e-9) << c.form << " " << c.v;
    }
}

// The range 10..20 widened by a fiftieth at each end: top 20.2, bottom
// 10 - 10.2 / 50 = 9.796.
TEST(KovabmdcMethod, CutoffWithinTheWidenedRange)
{
    std::vector<float> responses = {0, 12, 10, 20, 15};  // [0] unused: 1-based
    struct Case {
        double cutoff;
        bool within;
    } cases[] = {{15, true}, {20.19, true}, {20.21, false}, {9.8, true}, {9.79, false}};
    for (const Case& c : cases)
        EXPECT_EQ(cutoff_within_range(responses.data(), 4, c.cutoff), c.within) << c.cutoff;
}

// 1e-4 of the exposures' range, whatever their unit and offset.
TEST(KovabmdcMethod, LeastDoseSumFollowsTheExposures)
{
    const struct {
        double scale, shift, least;
    } cases[] = {{1, 0, 0.004}, {1, 1e5, 0.004}, {1e-7, 0, 4e-10}};
    for (const auto& c : cases) {
        std::vector<float> exposures = {0};  // [0] unused: 1-based
        for (float d : {0.0f, 10.0f, 40.0f, 20.0f}) exposures.push_back(static_cast<float>(d * c.scale + c.shift));
        EXPECT_NEAR(least_dose_sum(exposures.data(), 4), c.least, 1e-6 * c.least) << c.scale << " " << c.shift;
    }
}

}  // namespace
}  // namespace kovabmdc
