#include "method.h"

#include "jaco_inverse.h"

#include "frame.h"
#include "kova_dll.h"

#include <algorithm>
#include <cmath>

namespace kovadisc {

std::string format_p_value(double percent)
{
    if (percent < 0.01f) return "P<0.0001";
    // From the single-precision bound up to 0.01 the four digits are 0001.
    return frame::p_value_text(std::max(percent, 0.01));
}

bool determinant_of_work(kova::Mat<double>& w, int n, double& determinant)
{
    double d = 1;
    for (int j = 1; j <= n - 1; ++j) {
        d *= w(j, j);
        if (w(j, j) == 0 || !std::isfinite(d)) return false;
        for (int i = j + 1; i <= n; ++i) {
            const double f = w(i, j) / w(j, j);
            if (!std::isfinite(f)) return false;
            for (int c = j; c <= n; ++c) {
                w(i, c) -= f * w(j, c);
                if (!std::isfinite(w(i, c))) return false;
            }
        }
    }
    determinant = d * w(n, n);
    return std::isfinite(determinant);
}

bool invert_model_matrix(const kova::Mat<double>& a, int n, kova::Mat<double>& inverse)
{
    kova::Mat<double> block(n, n);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) block(i, j) = a(i, j);
    return analyses::invert_by_jaco(block, inverse);
}

const char* coefficient_mask(double coefficient)
{
    const double a = std::fabs(coefficient);
    if (a > 10000) return "+#######.#";
    if (a > 1000) return "+######.##";
    if (a > 100) return "+#####.###";
    if (a > 10) return "+####.####";
    if (a > 1) return "+###.#####";
    return "+##.######";
}

const char* value_mask(double value)
{
    if (value > 9999) return "###########";
    if (value > 999) return "#########.#";
    if (value > static_cast<double>(99.9f)) return "########.##";
    if (value > static_cast<double>(9.99f)) return "#######.###";
    return "#####.####";
}

std::vector<std::string> make_value_masks(kova::data::DataSet& group, int samples)
{
    static const char* const kByDecimals[4] = {"#########", "#######.#", "######.##", "#####.###"};
    std::vector<std::string> masks(static_cast<size_t>(group.variables) + 1);
    for (int j = 1; j <= group.variables; ++j) {
        float decimals = 0;
        kova_dll::keta(static_cast<int16_t>(samples), group.column(j), decimals);
        masks[static_cast<size_t>(j)] = kByDecimals[std::clamp(static_cast<int>(decimals), 0, 3)];
    }
    return masks;
}

int calibrate_deciles(Decile (&deciles)[11], int size, double observed_total, double expected_total)
{
    int passes = 0;
    int capped = 2;
    while (capped > 1 && passes < kCalibrationPasses) {
        ++passes;
        const double ratio = observed_total / expected_total;
        expected_total = 0;
        capped = 0;
        for (int i = 1; i <= 10; ++i) {
            Decile& d = deciles[i];
            d.expected = static_cast<float>(ratio * d.expected);
            if (d.expected > size) {
                d.expected = (1 - 0.00003f * static_cast<float>(10 - i)) * static_cast<float>(size);
                ++capped;
            }
            expected_total += d.expected;
        }
    }
    for (int i = 1; i <= 10; ++i) deciles[i].mean = deciles[i].expected / static_cast<float>(size);
    return passes;
}

}  // namespace kovadisc
