// The analysis of variance for repeated measurements, always in the
// summary, and the Glantz comparison of every pair on its residual mean
// square in the result text.
#include "kovamltc.h"

#include "frame.h"
#include "kova_dll.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "runtime_error.h"

#include <cmath>

namespace kovamltc {

namespace {

using Lines = std::vector<std::string>;

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

const char* const kNoResidual = "残差平方和が０のため以下の解析ができません";

struct Anova {
    double ss_treat = 0, ss_res = 0, ms_treat = 0, ms_res = 0;
    float df1 = 0, df2 = 0, f = 0;
    double p = 0;
    std::string p_text;
    bool residual_zero = false;
};

Anova compute_anova(ComparisonData& c)
{
    Anova a;
    kova_dll::mltd(c.n, c.k, c.x.data(), c.position.data(), c.mean.data(), a.ss_treat, a.ss_res, a.ms_treat,
                   a.ms_res);
    a.df1 = static_cast<float>(c.k - 1);
    a.df2 = static_cast<float>((c.k - 1) * (c.n - 1));
    // Parallel profiles (x = a_s + b_j) leave no residual but the rounding
    // of the sums; F would divide by it.
    const double within = a.ss_treat + a.ss_res;
    a.residual_zero = a.ss_res <= 1e-10 * within;
    if (a.residual_zero) return a;
    a.f = static_cast<float>(kova::checked_div(a.ms_treat, a.ms_res));
    a.p_text = f_test_p_text(a.f, a.df1, a.df2, a.p);
    return a;
}

// The table, each line after `indent` blanks (the result text's; the
// summary's one further).
Lines anova_table(const Anova& a, int indent)
{
    char mask[43] = {};
    kovatevi::izu6(std::max(a.ss_treat, a.ss_res), 42, mask);
    const std::string m(mask, 42);
    const std::string rule = blanks(indent - 1) + std::string(60, '-');
    Lines out = {blanks(indent + 3) + "Analysis of Variance Table for Repeated Measurements", rule,
                 blanks(indent) + "Source of variation            SS         df          MS", rule,
                 blanks(indent) + "Treatments      " + kova::format_nonzero(m, {a.ss_treat, a.df1, a.ms_treat}),
                 blanks(indent) + "Residual        " + kova::format_nonzero(m, {a.ss_res, a.df2, a.ms_res}), rule};
    if (a.residual_zero) {
        out.push_back(blanks(10) + kNoResidual);
    } else {
        out.push_back(blanks(indent + 10) + "F-value =" + kova::format_nonzero("########.###      ", a.f) + a.p_text);
        out.push_back(rule);
    }
    out.push_back("");
    return out;
}

Lines pair_comparisons(const ComparisonData& c, const Anova& a)
{
    const std::string rule = blanks(7) + std::string(70, '-');
    Lines out = {blanks(32) + "各変数間の有意差検定", rule,
                 blanks(9) + "変数間      平均値差μ        t-value         有意性*1    有意性*2", rule};
    const double pairs = c.k * (c.k - 1) / 2.0;
    const double se = kova::checked_sqrt(2 * a.ms_res / c.n);
    for (int i = 1; i < c.k; ++i) {
        for (int j = i + 1; j <= c.k; ++j) {
            const double d = c.mean[static_cast<size_t>(i)] - c.mean[static_cast<size_t>(j)];
            const float t = static_cast<float>(kova::checked_div(d, se));
            double p = 0;
            kova_dll::fval(t * t, 1, a.df2, p);
            if (p < 0) p = 0;
            const double bonferroni = p * pairs;
            const double sidak = 100 * (1 - std::pow(1 - p / 100, pairs));
            out.push_back(blanks(7) +
                          kova::format_using("### - ###    ", {static_cast<double>(c.used[static_cast<size_t>(i)]),
                                                              static_cast<double>(c.used[static_cast<size_t>(j)])}) +
                          kova::format_nonzero("######.###      ", d) + kova::format_nonzero("#####.###          ", t) +
                          frame::p_value_text(bonferroni) + blanks(4) + frame::p_value_text(sidak));
        }
        if (i < c.k - 1) out.push_back("");
    }
    out.push_back(rule);
    out.push_back(blanks(8) + "*1 Bonferroniの自由度調整済P値 (Bonferroni correction)");
    out.push_back(blanks(8) + "*2 Sidakの自由度調整済P値 (Sidak correction, 1967)");
    return out;
}

}  // namespace

void compare_by_glantz()
{
    ComparisonData& c = st.c;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const Anova a = compute_anova(c);
    Lines summary = {"  ● 多重比較 (Glantz Method)", ""};
    for (std::string& l : anova_table(a, 9)) summary.push_back(std::move(l));
    frame::append_summary(summary);
    st.anova_significant = !a.residual_zero && a.p < 5;
    if (st.use_glantz == 1) {
        Lines result = {"   ● 多重比較 (Glantz Method)", ""};
        for (std::string& l : anova_table(a, 8)) result.push_back(std::move(l));
        if (!a.residual_zero) {
            if (!st.anova_significant)
                result.push_back(blanks(10) + "変数間に有意な変動を認めないので、多重比較は実施しない");
            else
                for (std::string& l : pair_comparisons(c, a)) result.push_back(std::move(l));
        }
        result.push_back("");
        frame::append_result(result);
    }
    f.set_pointer(kova::Pointer::Normal);
    compare_by_bonferroni();
}

}  // namespace kovamltc
