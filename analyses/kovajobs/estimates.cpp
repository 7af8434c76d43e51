// The estimates after the two-by-two test, in the result text only: the
// odds ratio and relative risks of the exposure reading, or sensitivity,
// specificity, predictive values and likelihood ratios of the test reading.
#include "kovajobs.h"

#include "kova_dll.h"
#include "kovasexi.h"
#include "mask.h"
#include "statistic_mask.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovajobs {

namespace {

const std::string kIndent(20, ' ');

std::string upper_limit(double upper) { return kova::format_nonzero(choose_value_mask_short(upper), upper); }

void exposure_estimates(std::vector<std::string>& block)
{
    const float* x = st.cells;
    float zero = 0, odds = 0, hi = 0, lo = 0;
    kovasexi::metu(x[1], x[2], x[3], x[4], zero, odds, hi, lo);
    block.push_back(std::string(10, ' ') + "☆ Case-control studyの場合");
    block.push_back("");
    std::string line = kIndent + "Odds比        =";
    if (x[1] * x[4] == 0) {
        line += "    0";
    } else {
        line += kova::format_nonzero("######.##     ", odds) + kova::format_nonzero("[ 95%信頼区間 #####.## ～", lo);
        if (hi > 999999)
            line += " ∞ ]       (近似計算)";
        else
            line += upper_limit(hi) + (zero == 1 ? " ]       (近似計算)" : " ]");
    }
    block.push_back(line);
    block.push_back("");
    if (x[1] == 0 || x[2] == 0 || x[3] == 0 || x[4] == 0) return;
    block.push_back(std::string(10, ' ') + "☆ Cohort studyの場合");
    block.push_back("");
    const struct {
        const char* label;
        float a, b, c, d;
    } risks[] = {{"相対危険(D+/-)=", x[1], x[2], x[3], x[4]}, {"相対危険(E+/-)=", x[1], x[3], x[2], x[4]}};
    for (const auto& r : risks) {
        float rr = 0, low = 0, high = 0;
        kovasexi::metv(r.a, r.b, r.c, r.d, rr, low, high);
        block.push_back(kIndent + r.label + kova::format_nonzero("######.##     ", rr) +
                        kova::format_nonzero("[ 95%信頼区間 #####.## ～", low) + upper_limit(high) + " ]");
    }
    block.push_back("");
}

struct Limits {
    double lower = 0, upper = 1;
};

// The exact 95 % interval of x / (x + y); with y = 0 the upper limit is 1.
Limits exact_binomial_limits(float x, float y)
{
    Limits r;
    double f = 0;
    float k1 = std::floor(2 * (y + 1) + 0.1f), k2 = std::floor(2 * x + 0.1f);
    kova_dll::pval(0.025f, k1, k2, f);
    r.lower = k2 / (k2 + k1 * f);
    if (y == 0) return r;
    k1 = std::floor(2 * (x + 1) + 0.1f);
    k2 = std::floor(2 * y + 0.1f);
    kova_dll::pval(0.025f, k1, k2, f);
    r.upper = k1 * f / (k2 + k1 * f);
    return r;
}

void test_estimates(std::vector<std::string>& block)
{
    const float* x = st.cells;
    if (x[1] + x[2] + x[3] + x[4] < 10) return;
    block.push_back(std::string(10, ' ') + "★ Sensitivity & Specificityの検討");
    block.push_back("");
    const struct {
        const char* label;
        float x, y;
    } rows[] = {{"Sensitivity   =", x[4], x[2]},
                {"Specificity   =", x[1], x[3]},
                {"陽性適中率(PV)=", x[4], x[3]},
                {"陰性適中率(PV)=", x[1], x[2]}};
    double value[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto& r = rows[i];
        const bool written = r.x + r.y >= 2;
        if (written) {
            value[i] = r.x / (r.x + r.y);
            std::string line = kIndent + r.label + kova::format_using("##.####   ", value[i]);
            if (r.x != 0) {
                const Limits l = exact_binomial_limits(r.x, r.y);
                line += kova::format_nonzero("[ 95%信頼区間 ##.#### ～", l.lower) + kova::format_nonzero("##.#### ]", l.upper);
            }
            block.push_back(line);
        }
        // After the specificity and the negative predictive value: a blank
        // line in place of one not written, or after one with its limits.
        if (i % 2 == 1 && (!written || r.x != 0)) block.push_back("");
    }
    if (value[0] == 0 || value[1] == 0 || value[2] == 0 || value[3] == 0) return;
    const std::string positive =
        value[1] == 1 ? std::string(9, ' ') + "∞" : kova::format_nonzero("#####.####", value[0] / (1 - value[1]));
    block.push_back(kIndent + "陽性尢度比(LR)=" + positive);
    block.push_back(kIndent + "陰性尢度比(LR)=" + kova::format_nonzero("#####.####", (1 - value[0]) / value[1]));
}

}  // namespace

void two_by_two_estimates(std::vector<std::string>& block)
{
    if (st.sensitivity_mode == 1)
        test_estimates(block);
    else
        exposure_estimates(block);
}

}  // namespace kovajobs
