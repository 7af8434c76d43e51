// kovatako: the result lines. The correlation block, the STEP block of a
// model in the result text and the summary text, the contribution of the
// powers outside the model, why a model cannot be fitted, and the
// Durbin-Watson and normality lines of the final model.
#include "kovatako.h"

#include "exact_fit_text.h"
#include "files.h"
#include "frame.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "text.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "work_files.h"

#include <cmath>
#include <cstdio>

namespace kovatako {

namespace {

const char* const kColumnHeadings[6] = {"   X^1    ", "   X^2    ", "   X^3    ", "   X^4    ", "   X^5    ", "    Y     "};
const char* const kRowHeadings[6] = {" X^1 ", " X^2 ", " X^3 ", " X^4 ", " X^5 ", "  Y  "};
const char* const kTermLabels[6] = {"", "１次の項", "２次の項", "３次の項", "４次の項", "５次の項"};

// A coefficient in the 12 places of the mask that izu8 chooses by |b|.
std::string masked_coefficient(double b)
{
    std::string mask(12, ' ');
    kovatevi::izu8(b, 12, mask.data());
    return kova::format_statistic(mask, b);
}

// A coefficient of a power of X: from 1e5 up, where the mask would show 8
// digits and more (beyond what a fit of single data holds), the exponent
// form with 6 digits.
std::string coefficient_text(double b)
{
    if (std::fabs(b) >= 1e5) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%+.5E", b);
        return buf;
    }
    return masked_coefficient(b);
}

// The sum of |b(k) x^k| at the end of the x range farther from 0: the
// size of the terms that the raw equation adds up to a fitted value.
double raw_term_size(const Fit& f)
{
    const double x = std::max(std::fabs(static_cast<double>(st.poly.x_min)), std::fabs(static_cast<double>(st.poly.x_max)));
    double size = std::fabs(f.b[0]);
    for (size_t k = 1; k < f.powers.size(); ++k) size += std::fabs(f.b[k]) * std::pow(x, f.powers[k]);
    return size;
}

// The power of ten below the SD of x: the unit of the equation's origin.
int origin_exponent() { return static_cast<int>(std::floor(std::log10(st.poly.scale))); }

// The origin of the equation about the data: the mean of x rounded to that
// unit.
double equation_origin()
{
    const double unit = std::pow(10.0, origin_exponent());
    return std::round(st.poly.centre / unit) * unit;
}

// The origin written whole to its unit (" 1000300", " 0.000123").
std::string origin_text(double origin)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, " %.*f", std::max(0, -origin_exponent()), origin);
    return buf;
}

// The same polynomial in powers of (X - X0): a(j) for j = 0..degree. From
// the model's form about the mean c of x, z = (X - c) / s =
// ((X - X0) + (X0 - c)) / s, expanded by the binomial theorem; |X0 - c|
// is below s, so no sum cancels.
std::vector<double> coefficients_about(const Fit& f, double origin, int degree)
{
    const double s = st.poly.scale, delta = origin - st.poly.centre;
    std::vector<double> a(static_cast<size_t>(degree) + 1, 0.0);
    a[0] = st.poly.mean(6);
    for (int i = 1; i <= degree; ++i) {
        const double g = f.z_coefficients[static_cast<size_t>(i)];
        a[0] -= g * st.poly.zmean[static_cast<size_t>(i)];
        double binomial = 1;
        for (int j = 0; j <= i; ++j) {
            a[static_cast<size_t>(j)] += g * binomial * std::pow(delta, i - j) / std::pow(s, i);
            binomial = binomial * (i - j) / (j + 1);
        }
    }
    return a;
}

// Where the raw equation's terms are so large that its printed 6 digits
// would not give the fitted values (x far from 0 beside its spread), the
// equation follows again in powers of (X - X0), X0 a round number near
// the mean of x.
std::vector<std::string> equation_about_origin(const Fit& f)
{
    if (!(1e-6 * raw_term_size(f) > 1e-3 * st.poly.sd(6))) return {};
    const double origin = equation_origin();
    const int degree = f.powers.back();
    const std::vector<double> a = coefficients_about(f, origin, degree);
    std::vector<std::string> lines{"", std::string(9, ' ') + "回帰式 (X0 =" + origin_text(origin) + " を原点として)"};
    std::string line = "Y = ";
    for (int j = 1; j <= degree; ++j) {
        lines.push_back(line + coefficient_text(a[static_cast<size_t>(j)]) + " * (X-X0)^" + kova::format_using("#", j));
        line = "    ";
    }
    // The value at X0 in the mask's fixed form: near 1e6 its digits are
    // those of the data.
    lines.push_back(line + masked_coefficient(a[0]));
    return lines;
}

// " (P=0.0123)  " of a P in percent.
std::string p_part(double p) { return " (" + analyses::p_value_form(p, analyses::PForm::Bare) + ")  "; }

// F keeps a blank ahead of it: an F in the millions fills its field after
// the mean square.
std::vector<std::string> anova_lines(const Fit& f)
{
    const std::string rule = std::string(6, ' ') + std::string(64, '-');
    const double sst = st.poly.cross(6, 6);
    const int16_t m = st.poly.m;
    const auto row = [&](const char* name, double ss, int df, double ms) {
        return std::string(11, ' ') + name + kova::format_statistic(st.ss_mask, ss) +
               kova::format_using("########", df) + kova::format_statistic(st.ss_mask, ms);
    };
    return {std::string(32, ' ') + "分散分析表",
            rule,
            std::string(26, ' ') + "平方和     自由度    不偏分散      Ｆ値",
            rule,
            row("回帰    ", f.ssr, f.p, f.msr) + kova::format_statistic(" ######.###", f.f),
            row("残差    ", f.sse, m - f.p - 1, f.mse),
            row("全体    ", sst, m - 1, sst / (m - 1)),
            rule,
            ""};
}

// The lines of R, R*, R² and the equation with t and P of each term.
std::vector<std::string> result_lines(const Fit& f, const StepStatistics& s)
{
    const std::string pad(9, ' ');
    std::vector<std::string> lines{
        pad + "重　相　関　係　数　　  (R)  " + kova::format_statistic("#####.#####", s.r) + std::string(10, ' ') +
            analyses::f_test_p_text(f.f, static_cast<float>(f.p), static_cast<float>(st.poly.m - f.p - 1)),
        pad + "自由度調整済重相関係数  (R*) " +
            (s.adjusted_shown ? kova::format_statistic("#####.#####", s.r_adjusted) : std::string(" Not calculated !")),
        "",
        std::string(12, ' ') + "寄与率" + std::string(20, ' ') + kova::format_statistic("#####.#####", s.r2),
        "",
        pad + "回帰式" + std::string(14, ' ') + "ｔ  値",
    };
    std::string line = "Y = ";
    for (int k = 1; k <= f.p; ++k) {
        const size_t kk = static_cast<size_t>(k);
        const int power = f.powers[kk];
        line += coefficient_text(f.b[kk]) + " * X^" + kova::format_using("#", power) +
                kova::format_statistic("    #####.###", f.t[kk]) + p_part(s.p[kk]) + "    " + kTermLabels[power];
        lines.push_back(line);
        line = "    ";
    }
    lines.push_back(line + coefficient_text(f.b[0]));
    const std::vector<std::string> about = equation_about_origin(f);
    lines.insert(lines.end(), about.begin(), about.end());
    return lines;
}

}  // namespace

std::vector<std::string> correlation_block()
{
    std::vector<std::string> lines = variable_lines();
    lines.push_back("");
    lines.push_back("    相関行列    [△: 有意性(P)      ▽: 相関係数]");
    std::string heading(5, ' ');
    for (const char* h : kColumnHeadings) heading += h;
    lines.push_back(heading);
    const float df = static_cast<float>(st.poly.m - 2);
    for (int r = 1; r <= 6; ++r) {
        std::string line = kRowHeadings[r - 1];
        for (int c = 1; c <= 6; ++c) {
            if (c < r) line += analyses::t_p_cell_text(static_cast<float>(st.poly.corr(c, r)), df, analyses::PForm::WideCell);
            else if (c == r) line += std::string(10, ' ');
            else {
                // The cell before ends in two blanks (the diagonal or an r):
                // the r takes them, so that a small one keeps three digits
                // in exponent form ("-2.80E-04") with a blank before it,
                // and any other stands where "###.####  " puts it.
                line.resize(line.size() - 2);
                line += kova::format_statistic(" ####.####", st.poly.corr(c, r)) + "  ";
            }
        }
        lines.push_back(line);
    }
    lines.push_back("");
    return lines;
}

void write_step_report()
{
    const Fit& f = st.fit;
    ++st.step;
    std::vector<std::string> lines{"", "  【 STEP" + kova::print_form(st.step) + "】" + std::string(4, ' ') + std::string(15, '-'), ""};
    st.ss_mask.assign(14, ' ');
    kovatevi::lud9(st.poly.cross(6, 6), 14, st.ss_mask.data());
    frame::clear_screen();
    kova::delete_if_exists(kova::work::kSummaryText);
    const std::vector<std::string> anova = anova_lines(f);
    const StepStatistics s = step_statistics(st.poly, f);
    st.removal = s.removal;
    const std::vector<std::string> results = result_lines(f, s);
    lines.insert(lines.end(), anova.begin(), anova.end());
    lines.insert(lines.end(), results.begin(), results.end());
    frame::append_result(lines);
    std::vector<std::string> summary = variable_lines();
    summary.push_back("");
    summary.insert(summary.end(), anova.begin(), anova.end());
    summary.insert(summary.end(), results.begin(), results.end());
    summary.push_back("");
    frame::append_summary(summary);
    st.summary = f;
}

void write_remaining_terms(const RemainingTerms& r)
{
    if (r.rows.empty()) return;
    const std::vector<std::string> head{"", " * * 残りの独立変数の回帰への寄与 * *", "",
                                        "    [次数]     [ ｔ 値 ]             [回帰式のＦ値]"};
    std::vector<std::string> result = head, summary{head.begin() + 1, head.end()};
    for (const TrialRow& row : r.rows) {
        const std::string line = kova::format_using("########", row.power) + kova::format_statistic(st.ss_mask, row.t) +
                                 p_part(row.p) + kova::format_statistic(" ######.###", row.f);
        result.push_back(line);
        summary.push_back(line);
    }
    frame::append_result(result);
    frame::append_summary(summary);
}

std::vector<std::string> unfitted_lines(Fit::Unfitted why)
{
    const char* reason = why == Fit::NoDegreesOfFreedom ? "残差の自由度がありません（データ数が項の数＋２未満）"
                         : why == Fit::Dependent        ? "項どうしが数値的に区別できません（一次従属）"
                                                        : analyses::kExactFitReason;
    // The reason on a line of its own where the sentence would be wider than
    // the result viewer's 80 columns.
    const std::string indent(14, ' ');
    const std::string head = indent + "この多項式は計算できません：";
    if (kova::sjis_width(head + reason) <= 80) return {head + reason};
    return {head, indent + "  " + reason};
}

std::vector<std::string> residual_test_lines(const analyses::NormalityTest& t)
{
    std::vector<std::string> lines{"", "   Durbin-Watson 比  = " + kova::format_statistic("#####.#####", st.res.dw), ""};
    const std::string line = kova::format_statistic("   残差の正規性の検定 χ２値 = #####.###  ", t.chi) +
                             analyses::p_value_form(t.p, analyses::PForm::Bare);
    if (t.p < 5) {
        lines.push_back(line + "    (正規分布仮説は棄却)");
    } else {
        lines.push_back(line + "    (正規分布仮説は妥当)");
        lines.push_back("");
    }
    return lines;
}

}  // namespace kovatako
