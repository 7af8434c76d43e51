// The result lines of one pass, from its regression and its doses: the
// regression table, the cut-off point, the benchmark dose block and the
// likelihood ratio block, each in the result text's and the summary's form.
#include "kovabmdc.h"

#include "mask.h"
#include "number_text.h"
#include "statistic_mask.h"

#include <cmath>

namespace kovabmdc {

std::vector<std::string> regression_table(const Regression& r, float regression_p,
                                          const std::vector<std::string>& names, const std::string& heading,
                                          const std::string& columns, const std::string& indent)
{
    const int k = r.regressor_count;
    const std::string rule = indent + std::string(80, '-');
    std::vector<std::string> lines = {heading + kova::format_nonzero("#######.###", r.f_value) + " " +
                                          regression_p_text(regression_p) + ")",
                                      rule, columns, rule};
    for (int i = 1; i <= k; ++i) {
        const double b = r.coefficients(i), t = r.coefficient_t(i);
        const double se = b / t;
        const double p = coefficient_p_value(r, i);
        lines.push_back(indent + kova::format_nonzero(value_mask(b), b) + "  " +
                        kova::format_nonzero("#####.#####", r.std_coefficients(i)) + " " +
                        kova::format_nonzero(value_mask(se), se) + kova::format_nonzero("#####.###", t) + " (" +
                        coefficient_p_text(p) + ")  " + names[static_cast<size_t>(i - 1)]);
    }
    lines.push_back(indent + kova::format_nonzero(value_mask(r.intercept), r.intercept) + std::string(48, ' ') +
                    "定数項");
    lines.push_back(rule);
    return lines;
}

std::string cutoff_line(double cutoff, bool response_logged, const std::string& response_mask)
{
    std::string line = kova::format_nonzero("Cutoff point = ######.###", cutoff);
    if (response_logged)
        line += "  (変換前値" + kova::format_nonzero(response_mask, std::pow(10.0, cutoff)) + ") ";
    return line;
}

std::string dose_note(ExposureForm form, const std::string& power_text)
{
    if (form == kLog10) return "   [log(X+1)変換値から算出]";
    if (form == kSqrt) return "   [√X変換値から算出]";
    if (form == kPower) return "   [X^" + power_text + "変換値から算出]";
    return "";
}

const char* const kDoseRefusal = "    不適切なCutoff値のためＢＭＤの算出はできません";

std::vector<std::string> benchmark_dose_block(const BenchmarkDoses& d, const std::string& background_rate,
                                              const std::string& note, double exposure_p)
{
    const std::string po = "        Po=" + background_rate;
    const char* mask = "     BMD=#######.###       (BMDL= ######.###)";
    std::vector<std::string> block = {
        "○ Benchmark Dose Calculation" + note,
        "",
        po + "   BMR=0.02" + kova::format_nonzero(mask, {d.bmd_02, d.bmdl_02}),
        po + "   BMR=0.05" + kova::format_nonzero(mask, {d.bmd_05, d.bmdl_05}),
        po + "   BMR=0.10" + kova::format_nonzero(mask, {d.bmd_10, d.bmdl_10}),
    };
    if (exposure_p > 5)
        block.insert(block.end(),
                     {"", "        回帰係数が有意でない（P>0.05）のでＢＭＤは意味のある算出とは言えません", ""});
    block.push_back("");
    return block;
}

std::vector<std::string> likelihood_ratio_lines(const LikelihoodRatio& lr, int k, bool summary)
{
    const std::string p = chi2_p_text(lr.g, k);
    const std::string whole = kova::format_nonzero("        全尤値（定数項のみの対数尤度）#########.##", lr.whole);
    const std::string model = kova::format_nonzero("        偏尤値（回帰モデルの対数尤度）#########.##", lr.model);
    if (summary)
        return {whole, model,
                kova::format_nonzero("        モデルの尤度比検定(-2 LOG L)  #########.##            ", lr.g) + p, ""};
    return {whole, model,
            kova::format_nonzero("        モデルの尤度比検定(-2 LOG L)   ########.##    ", lr.g) + "(自由度 =" +
                kova::print_form(k) + ")   " + p,
            ""};
}

}  // namespace kovabmdc
