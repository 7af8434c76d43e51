// The result text of the tests: one header per run, a block per test, the
// number masks by magnitude, and the texts of each test's results (in the
// result block and, where the screen shows the same, on the screen), from
// the result structs of method.cpp.
#include "kovajobs.h"

#include "clock.h"
#include "files.h"
#include "frame.h"
#include "mask.h"
#include "matrix_block.h"
#include "statistic_mask.h"
#include "narrow_field.h"
#include "number_text.h"
#include "p_values.h"
#include "text.h"
#include "work_files.h"

#include <algorithm>
#include <cmath>

namespace kovajobs {

namespace {

const std::string kIndent(20, ' ');

std::string masked(double x) { return kova::format_statistic(choose_value_mask(x), x); }
std::string upper_limit(double upper) { return kova::format_statistic(choose_value_mask_short(upper), upper); }

// "P = 0.0123456    (side)"; a probability that would show as 0.0000000
// is "P<0.0000001" in the same width.
std::string exact_p_text(double p, const char* side)
{
    if (p < 0.00000005) return std::string("P<0.0000001      ") + side;
    return kova::format_statistic(std::string("P = #.#######    ") + side, p);
}

void exposure_lines(const Cells& x, Lines& block)
{
    const OddsRatio o = odds_ratio(x);
    block.push_back(std::string(10, ' ') + "☆ Case-control studyの場合");
    block.push_back("");
    std::string line = kIndent + "Odds比        =";
    if (x[1] * x[4] == 0) {
        line += "    0";
    } else {
        line += kova::format_statistic("######.##     ", o.odds) + analyses::narrow_field_statistic("[ 95%信頼区間 #####.## ～", o.lo);
        if (o.hi > 999999)
            line += " ∞ ]       (近似計算)";
        else
            line += upper_limit(o.hi) + (o.zero == 1 ? " ]       (近似計算)" : " ]");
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
        const analyses::RelativeRisk rr = analyses::relative_risk(r.a, r.b, r.c, r.d);
        block.push_back(kIndent + r.label + kova::format_statistic("######.##     ", rr.rr) +
                        analyses::narrow_field_statistic("[ 95%信頼区間 #####.## ～", rr.lower) + upper_limit(rr.upper) + " ]");
    }
    block.push_back("");
}

// The lines of block from `from` on that start at the 20 blanks of the
// margin move left together by what the widest of them passes the viewer's
// 80 columns (fields widened for three significant digits of a small
// proportion and its limits), so that their labels stay in one column.
void fit_to_viewer(Lines& block, size_t from)
{
    int widest = 0;
    for (size_t i = from; i < block.size(); ++i) widest = std::max(widest, kova::sjis_width(block[i]));
    const size_t excess = static_cast<size_t>(std::clamp(widest - analyses::kViewerColumns, 0, static_cast<int>(kIndent.size())));
    for (size_t i = from; i < block.size(); ++i)
        if (block[i].compare(0, kIndent.size(), kIndent) == 0) block[i].erase(0, excess);
}

void proportion_lines(const TestEstimates& e, Lines& block)
{
    const char* const labels[4] = {"Sensitivity   =", "Specificity   =", "陽性適中率(PV)=", "陰性適中率(PV)="};
    for (int i = 0; i < 4; ++i) {
        const Proportion& p = e.rows[i];
        if (p.written) {
            std::string line = kIndent + labels[i] + analyses::narrow_field_statistic("##.####   ", p.value);
            if (p.limited)
                line += analyses::narrow_field_statistic("[ 95%信頼区間 ##.#### ～", p.limits.lower) +
                        analyses::narrow_field_statistic("##.#### ]", p.limits.upper);
            block.push_back(line);
        }
        // After the specificity and the negative predictive value: a blank
        // line in place of one not written, or after one with its limits.
        if (i % 2 == 1 && (!p.written || p.limited)) block.push_back("");
    }
    if (!e.ratios) return;
    const std::string positive =
        e.positive_infinite ? std::string(9, ' ') + "∞" : kova::format_statistic("#####.####", e.positive_ratio);
    block.push_back(kIndent + "陽性尢度比(LR)=" + positive);
    block.push_back(kIndent + "陰性尢度比(LR)=" + kova::format_statistic("#####.####", e.negative_ratio));
}

void test_reading_lines(const Cells& x, Lines& block)
{
    const TestEstimates e = test_estimates(x);
    if (!e.computed) return;
    block.push_back(std::string(10, ' ') + "★ Sensitivity & Specificityの検討");
    block.push_back("");
    const size_t table = block.size();
    proportion_lines(e, block);
    fit_to_viewer(block, table);
}

}  // namespace

void write_result_block(const std::vector<std::string>& lines)
{
    kova::TextFile out(kova::work::kResultText, kova::FileMode::Append);
    if (!st.header_written) {
        out.write_line(frame::state.program_label + "  " + kova::date_text() + "  " + kova::time_text());
        st.header_written = true;
        out.write_line("Test of proportions");
    }
    out.write_line();
    for (const std::string& l : lines) out.write_line(l);
    out.close();
}

const char* choose_value_mask(double x)
{
    if (std::fabs(x) > 9999) return "############.#";
    if (std::fabs(x) > 999) return "###########.##";
    return "##########.###";
}

const char* choose_value_mask_short(double x)
{
    return std::fabs(x) > 9999 ? "############.#" : "###########.##";
}

std::string chi_square_text(double chi)
{
    return kova::format_statistic(choose_value_mask(chi), chi) + "    " +
           frame::p_value_text(analyses::chi_square_p(static_cast<float>(chi), 1));
}

std::string fisher_two_sided_text(const Fisher& f) { return "直接確率 " + exact_p_text(f.two_sided, "(両側検定)"); }

Lines fisher_lines(const Fisher& f)
{
    if (!f.computed) return {};
    return {"   直接確率 " + exact_p_text(f.one_sided, "(片側検定)"), "   " + fisher_two_sided_text(f), ""};
}

void two_by_two_estimates(Lines& block)
{
    if (st.sensitivity_mode == 1)
        test_reading_lines(st.cells, block);
    else
        exposure_lines(st.cells, block);
}

Lines mcnemar_odds_lines(const McNemar& r)
{
    if (r.limits == OddsLimits::None) return {};
    std::string ratio = std::string(10, ' ') + "∞";
    if (r.limits != OddsLimits::LowerOnly) ratio = kova::format_statistic(choose_value_mask(r.odds), r.odds);
    std::string interval;
    if (r.limits == OddsLimits::LowerOnly)
        interval = analyses::narrow_field_statistic("       ［ 95% 信頼区間  ####.## ～ ∞ ]", r.lower);
    else if (r.limits == OddsLimits::UpperOnly)
        interval = analyses::narrow_field_statistic("       ［ 95% 信頼区間  0 ～######.## ]", r.upper);
    else
        interval = analyses::narrow_field_statistic("       ［ 95% 信頼区間  ####.## ～", r.lower) +
                   analyses::narrow_field_statistic("#####.## ］", r.upper);
    return {"", std::string(8, ' ') + "Odds比 =" + ratio, "", interval};
}

ProportionTexts proportion_texts(double x, double n, const ProportionEstimate& e)
{
    ProportionTexts t;
    t.numerator = kova::format_using("割合算出のための分子の値   ############", x);
    t.denominator = kova::format_using("割合算出のための分母の値   ############", n);
    // Proportions of 0.001 and below are shown per 10,000.
    const bool per_10000 = !(e.p > 0.001 || e.p == 0);
    const double scale = per_10000 ? 10000 : 1;
    const char* value_mask = per_10000 ? "###.#### (/10,000)" : "##.#####";
    t.estimate = analyses::narrow_field_statistic(std::string("母集団割合　　＝ ") + value_mask, e.p * scale);
    t.error = analyses::narrow_field_statistic(std::string("　標本偏差　　＝ ") + value_mask, e.se * scale);
    // A limit below 0.001 fills the wider field in exponent form ("6.20E-04")
    // and so keeps three significant digits.
    const char* limits_mask = per_10000 ? "#####.#### ～#####.#### (/10,000)" : "###.##### ～ ###.#####";
    const Limits* levels[2] = {&e.at95, &e.at99};
    const char* const labels[2] = {"95％信頼区間 ", "99％信頼区間 "};
    for (int i = 0; i < 2; ++i)
        t.limits[i] = kova::format_statistic(std::string(labels[i]) + limits_mask,
                                           {levels[i]->lower * scale, levels[i]->upper * scale});
    return t;
}

Lines proportion_lines(const char* title, const ProportionTexts& t)
{
    return {title,
            "",
            "       " + t.numerator,
            "       " + t.denominator,
            "",
            "           " + t.estimate,
            "　           " + t.error.substr(std::string("　").size()),
            "",
            "         " + t.limits[0],
            "         " + t.limits[1],
            ""};
}

std::string rate_chi_text(double chi)
{
    return kova::format_statistic("######.##  ", chi) + frame::p_value_text(analyses::chi_square_p(static_cast<float>(chi), 1));
}

SmrTexts smr_texts(double observed, double expected, const Smr& r)
{
    auto interval_line = [](const char* label, double lower, double upper) {
        return analyses::narrow_field_statistic(std::string(label) + "     ###.## ～", lower) +
               analyses::narrow_field_statistic(" #####.##", upper);
    };
    return {kova::format_using("SMR 算出のための観察度数     #####", observed),
            kova::format_statistic("SMR 算出のための期待度数     #####.###", expected),
            r.flag == 2 ? "P<0.01" : r.flag == 1 ? "P<0.05" : " n.s. ",
            kova::format_statistic("[基準SMR値   ###.### (P=0.05)   ###.### (P=0.01) ]", {r.at5, r.at1}),
            interval_line("95%信頼区間", r.limits.lower95, r.limits.upper95),
            interval_line("99%信頼区間", r.limits.lower99, r.limits.upper99)};
}

Lines smr_lines(const char* title, double observed, double expected, const Smr& r, const SmrTexts& t)
{
    Lines block = {title, "", kova::format_using("       SMR 算出のための観察度数    #####", observed),
                   kova::format_statistic("       SMR 算出のための期待度数    #####.###", expected), ""};
    const std::string ratio = kova::format_statistic("             ＳＭＲ =  ######.###  ", r.smr);
    if (!r.tabled) {
        block.push_back(ratio + " ");
    } else {
        block.push_back(ratio + t.judgement);
        block.push_back("             " + t.reference + "   (Poisson分布からの算出)");
    }
    block.insert(block.end(), {" ", "            ○Rothman法によるSMR区間推定 (Single Study Group)",
                               "               　" + t.interval95, "                 " + t.interval99,
                               kova::format_statistic("                ＜χ2値 = ######.##   ", r.chi) +
                                   frame::p_value_text(analyses::chi_square_p(static_cast<float>(r.chi), 1)) + " (両側検定)＞",
                               ""});
    return block;
}

RateTexts rate_texts(const TwoRates& r)
{
    return {kova::format_statistic("曝露群の発症率    ######.###### (人口千人当たり)", r.i1 * 1000),
            kova::format_statistic("非曝露群の発症率  ######.###### (人口千人当たり)", r.i0 * 1000),
            kova::format_statistic("相対リスク          ######.###", r.ratio),
            kova::format_statistic("95％Wald信頼区間 ######.## ～ ######.##", {r.limits.lower95, r.limits.upper95}),
            kova::format_statistic("99％Wald信頼区間 ######.## ～ ######.##", {r.limits.lower99, r.limits.upper99}),
            "χ2値=" + rate_chi_text(r.chi)};
}

Lines two_rates_lines(const char* title, const char* groups, double a1, double t1, double a0, double t0,
                      const RateTexts& t)
{
    return {title,
            "",
            "            " + std::string(groups),
            kova::format_using("                  Case            ##########          ##########", {a1, a0}),
            kova::format_statistic("                  Person-time     ##########          ##########", {t1, t0}),
            "",
            "               " + t.rate1,
            "               " + t.rate0,
            "",
            "               " + t.ratio,
            "                  " + t.wald95,
            "                  " + t.wald99,
            "",
            "                   " + t.chi,
            ""};
}

Lines mxn_statistic_lines(const TableChiSquare& r, int level_gap)
{
    if (!r.computed) return {std::string(15, ' ') + "計算ができません！！"};
    return {"      χ2値    =" + kova::format_statistic(choose_value_mask(r.chi), r.chi),
            kova::format_using("      自由度    =      ########", r.df),
            "      危険率" + std::string(static_cast<size_t>(level_gap), ' ') + frame::p_value_text(r.p)};
}

std::string mantel_haenszel_chi_line(const MantelHaenszel& r)
{
    const std::string p_text = "  " + frame::p_value_text(analyses::chi_square_p(r.chi, 1));
    return "Mantel-Haenszel法によるχ2値     =" + masked(r.chi) + "   " + p_text;
}

std::string mantel_haenszel_odds_line(const MantelHaenszel& r)
{
    return "Mantel-Haenszel法によるOdds ratio =" + masked(r.odds);
}

Lines mantel_haenszel_lines(const MantelHaenszel& r)
{
    return {std::string(10, ' ') + mantel_haenszel_chi_line(r) + "  (df=１)",
            std::string(10, ' ') + mantel_haenszel_odds_line(r),
            std::string(22, ' ') + "Odds ratioの95%信頼区間" + masked(r.lower) + " ～" + masked(r.upper)};
}

}  // namespace kovajobs
