#include "method.h"

#include "kova_dll.h"
#include "kovapask.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "p_value_texts.h"
#include "p_values.h"

#include <algorithm>
#include <cmath>

namespace kovanmlf {

namespace {

bool all_finite(const double* first, size_t count)
{
    return std::all_of(first, first + count, [](double v) { return std::isfinite(v); });
}

}  // namespace

bool fit_newton_raphson(kova::Mat<float>& design, int16_t coefficient_count, float cut, LogisticFit& fit)
{
    const int k1 = coefficient_count;
    const int16_t n = static_cast<int16_t>(design.rows());
    fit.coefficients.redim(k1, 0.0);
    fit.iterations = 0;
    fit.change = 1;
    fit.singular = false;
    kova::Vec<double> score(k1), step(k1);
    kova::Mat<double> information(k1, k1);
    const size_t cells = static_cast<size_t>(k1 + 1) * static_cast<size_t>(k1);
    while (fit.change > kTolerance) {
        ++fit.iterations;
        score.redim(k1, 0.0);
        fit.second_derivatives.redim(k1, k1, 0.0);
        kova_dll::nmlf(coefficient_count, n, design.base(), fit.coefficients.base(), score.base(),
                       fit.second_derivatives.base(), cut);
        if (!all_finite(score.base(), static_cast<size_t>(k1 + 1)) ||
            !all_finite(fit.second_derivatives.base(), cells))
            return false;
        fit.previous = fit.coefficients;
        kovapask::mpvv(coefficient_count, step.base(), score.base(), information.base(),
                       fit.second_derivatives.base(), fit.coefficients.base(), fit.change);
        // A singular matrix gives no step and a change of 1e30.
        fit.singular = fit.change >= 1e30;
        if (!std::isfinite(fit.change) || fit.change >= 1e30 ||
            !all_finite(fit.coefficients.base(), static_cast<size_t>(k1 + 1)))
            return false;
        if (fit.iterations > kMaxIterations) return false;
    }
    return true;
}

int constant_column(const kova::Mat<float>& design, int variables)
{
    for (int j = 1; j <= variables; ++j) {
        bool constant = true;
        for (int i = 2; i <= design.rows() && constant; ++i) constant = design(i, j) == design(1, j);
        if (constant) return j;
    }
    return 0;
}

bool separates(const kova::Mat<float>& design, int16_t coefficient_count, float cut, const kova::Vec<double>& b)
{
    const int k1 = coefficient_count;
    if (b.upper() < k1 || !all_finite(b.base() + 1, static_cast<size_t>(k1))) return false;
    for (int i = 1; i <= design.rows(); ++i) {
        double eta = b(k1);
        for (int j = 1; j < k1; ++j) eta += b(j) * design(i, j);
        const bool outcome = design(i, k1) > cut;
        if (outcome ? !(eta > 0) : !(eta < 0)) return false;
    }
    return true;
}

bool invert_information(const kova::Mat<double>& second_derivatives, int n, kova::Mat<double>& covariance)
{
    kova::Mat<double> information(n, n), inverse(n, n);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) information(r, c) = -second_derivatives(r, c);
    int16_t singular = 0;
    kovapask::invm(static_cast<int16_t>(n), inverse.base(), information.base(), singular);
    if (singular != 0) return false;
    covariance = inverse;
    return true;
}

std::string format_p_value(double percent) { return analyses::coefficient_p_text(percent); }

double wald_p(float chi) { return analyses::chi_square_p(chi, 1); }

std::string wald_p_text(double percent) { return "  " + format_p_value(percent); }

std::string pick_estimate_mask(double x)
{
    std::string mask(14, ' ');
    kovatevi::lud1(x, static_cast<int32_t>(mask.size()), mask.data());
    return mask;
}

std::string signed_estimate(double x) { return kova::format_using("+" + pick_estimate_mask(x), x); }

std::string odds_ratio_columns(double b, double se)
{
    if (std::fabs(b) > 7) return "";
    const double lower = std::exp(b - 1.96 * se), upper = std::exp(b + 1.96 * se);
    std::string text = kova::format_nonzero("######.### (", std::exp(b)) + kova::format_nonzero("####.###", lower) + "～";
    if (upper >= 100000000) return text + "    ∞    )";
    return text + kova::format_nonzero(upper > 9999 ? "##########" : "######.###", upper) + ")";
}

std::vector<std::string> build_value_masks(kova::data::DataSet& data)
{
    static const char* const kDecimalMasks[4] = {"#########", "#######.#", "######.##", "#####.###"};
    std::vector<std::string> masks(static_cast<size_t>(data.variables) + 1);
    for (int v = 1; v <= data.variables; ++v) {
        float decimals = 0;
        kova_dll::keta(data.samples, data.column(v), decimals);
        masks[static_cast<size_t>(v)] = kDecimalMasks[std::clamp(static_cast<int>(decimals), 0, 3)];
    }
    return masks;
}

}  // namespace kovanmlf
