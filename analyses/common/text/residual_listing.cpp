#include "residual_listing.h"

#include "mask.h"
#include "statistic_mask.h"
#include "p_values.h"
#include "runtime_error.h"

#include <cmath>

namespace analyses {

namespace {

std::string blanks(int n) { return std::string(static_cast<size_t>(n < 0 ? 0 : n), ' '); }

float sign_of(float e) { return e > 0 ? 1.0f : (e < 0 ? -1.0f : 0.0f); }

}  // namespace

std::string residual_plot_field(int d, int base)
{
    if (std::abs(d) > 20) return "\\\\" + blanks(base - 2) + "|";
    if (d < -1) return blanks(base + d) + "*" + blanks(-d - 1) + "|";
    if (d == -1) return blanks(base - 1) + "*|";
    if (d == 0) return blanks(base) + "*";
    if (d == 1) return blanks(base) + "|*";
    return blanks(base) + "|" + blanks(d - 1) + "*";
}

RunsTest runs_test(const std::vector<float>& residuals)
{
    RunsTest t;
    t.runs = 1;
    for (size_t i = 0; i < residuals.size(); ++i) {
        if (residuals[i] > 0) ++t.above;
        if (residuals[i] < 0) ++t.below;
        if (i + 1 < residuals.size() && sign_of(residuals[i]) != sign_of(residuals[i + 1])) ++t.runs;
    }
    const float a = t.above, b = t.below;
    t.mu = kova::checked_div(2 * a * b, a + b);
    t.s2 = kova::checked_div(kova::checked_div((2 * a * b - a - b) * t.mu, a + b), a + b - 1);
    t.mu += 1;
    if (t.s2 != 0) t.u = kova::checked_div(std::fabs(t.runs - t.mu) - 0.5f, kova::checked_sqrt(t.s2));
    return t;
}

std::vector<std::string> residual_listing_lines(const std::vector<float>& observed, const std::vector<float>& predicted,
                                                const std::vector<float>& residuals, float mean, float sd,
                                                const ResidualListingTexts& texts)
{
    return residual_listing_lines(std::vector<double>(observed.begin(), observed.end()),
                                  std::vector<double>(predicted.begin(), predicted.end()),
                                  std::vector<double>(residuals.begin(), residuals.end()), mean, sd, texts);
}

std::vector<std::string> residual_listing_lines(const std::vector<double>& observed, const std::vector<double>& predicted,
                                                const std::vector<double>& residuals, float mean, float sd,
                                                const ResidualListingTexts& texts)
{
    const std::string axis = blanks(texts.axis_indent) + "I---------+---------+---------+---------I";
    std::vector<std::string> lines{texts.heading, axis};
    const int base = texts.axis_indent + 20 - 37;
    for (size_t i = 0; i < residuals.size(); ++i) {
        const float z = static_cast<float>(kova::checked_div((residuals[i] - mean) * 10.0, static_cast<double>(sd)));
        const int d = static_cast<int>(std::floor(kova::checked(z + 0.5f)));
        lines.push_back(kova::format_using("####", static_cast<double>(i + 1)) +
                        kova::format_statistic("  #####.###", observed[i]) +
                        kova::format_statistic("  #####.###", predicted[i]) +
                        kova::format_statistic("  #####.###", residuals[i]) + residual_plot_field(d, base));
    }
    lines.push_back(axis);
    lines.push_back(texts.legend);
    lines.push_back("");
    // The runs count signs only: a residual as a single keeps its sign.
    const RunsTest t = runs_test(std::vector<float>(residuals.begin(), residuals.end()));
    if (t.s2 == 0 && texts.omit_runs_line_without_variance) return lines;
    if (t.s2 == 0) kova::raise_error(kova::kDivisionByZero, "runs test");
    const double p = normal_two_sided_p(t.u);
    lines.push_back("    残差の検討： 連(run)の数による標準正規分布近似 Ｕ ＝" +
                    kova::format_statistic("####.###     ", t.u) + texts.runs_p_gap + p_value_form(p, texts.runs_p_form));
    lines.push_back("");
    return lines;
}

}  // namespace analyses
