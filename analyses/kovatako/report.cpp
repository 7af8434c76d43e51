// kovatako: the result lines. The correlation block, the STEP block of a
// model in the result text and the summary text, the contribution of the
// powers outside the model, why a model cannot be fitted, and the
// Durbin-Watson and normality lines of the final model.
#include "kovatako.h"

#include "files.h"
#include "frame.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "work_files.h"

namespace kovatako {

namespace {

const char* const kColumnHeadings[6] = {"   X^1    ", "   X^2    ", "   X^3    ", "   X^4    ", "   X^5    ", "    Y     "};
const char* const kRowHeadings[6] = {" X^1 ", " X^2 ", " X^3 ", " X^4 ", " X^5 ", "  Y  "};
const char* const kTermLabels[6] = {"", "１次の項", "２次の項", "３次の項", "４次の項", "５次の項"};

std::string coefficient_mask(double b)
{
    std::string mask(12, ' ');
    kovatevi::izu8(b, 12, mask.data());
    return mask;
}

// " (P=0.0123)  " of a P in percent.
std::string p_part(double p) { return " (" + analyses::p_value_form(p, analyses::PForm::Bare) + ")  "; }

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
            row("回帰    ", f.ssr, f.p, f.msr) + kova::format_nonzero("#######.###", f.f),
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
        pad + "重　相　関　係　数　　  (R)  " + kova::format_nonzero("#####.#####", s.r) + std::string(10, ' ') +
            analyses::f_test_p_text(f.f, static_cast<float>(f.p), static_cast<float>(st.poly.m - f.p - 1)),
        pad + "自由度調整済重相関係数  (R*) " +
            (s.adjusted_shown ? kova::format_nonzero("#####.#####", s.r_adjusted) : std::string(" Not calculated !")),
        "",
        std::string(12, ' ') + "寄与率" + std::string(20, ' ') + kova::format_nonzero("#####.#####", s.r2),
        "",
        pad + "回帰式" + std::string(14, ' ') + "ｔ  値",
    };
    std::string line = "Y = ";
    for (int k = 1; k <= f.p; ++k) {
        const size_t kk = static_cast<size_t>(k);
        const int power = f.powers[kk];
        line += kova::format_statistic(coefficient_mask(f.b[kk]), f.b[kk]) + " * X^" + kova::format_using("#", power) +
                "    " + kova::format_nonzero("#####.###", f.t[kk]) + p_part(s.p[kk]) + "    " + kTermLabels[power];
        lines.push_back(line);
        line = "    ";
    }
    lines.push_back(line + kova::format_statistic(coefficient_mask(f.b[0]), f.b[0]));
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
            else line += kova::format_nonzero("###.####  ", st.poly.corr(c, r));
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
    st.summary_b = f.b;
    st.summary_powers = f.powers;
}

void write_remaining_terms(const RemainingTerms& r)
{
    if (r.rows.empty()) return;
    const std::vector<std::string> head{"", " * * 残りの独立変数の回帰への寄与 * *", "",
                                        "    [次数]     [ ｔ 値 ]             [回帰式のＦ値]"};
    std::vector<std::string> result = head, summary{head.begin() + 1, head.end()};
    for (const TrialRow& row : r.rows) {
        const std::string line = kova::format_using("########", row.power) + kova::format_nonzero(st.ss_mask, row.t) +
                                 p_part(row.p) + kova::format_nonzero("#######.###", row.f);
        result.push_back(line);
        summary.push_back(line);
    }
    frame::append_result(result);
    frame::append_summary(summary);
}

std::string unfitted_line(Fit::Unfitted why)
{
    const char* reason = why == Fit::NoDegreesOfFreedom ? "残差の自由度がありません（データ数が項の数＋２未満）"
                         : why == Fit::Dependent        ? "項どうしが数値的に区別できません（一次従属）"
                                                        : "残差がありません（完全に当てはまります）";
    return std::string(14, ' ') + "この多項式は計算できません：" + reason;
}

std::vector<std::string> residual_test_lines(const analyses::NormalityTest& t)
{
    std::vector<std::string> lines{"", "   Durbin-Watson 比  = " + kova::format_nonzero("#####.#####", st.res.dw), ""};
    const std::string line = kova::format_nonzero("   残差の正規性の検定 χ２値 = #####.###  ", t.chi) +
                             analyses::p_value_form(t.p, analyses::PForm::Bare);
    if (static_cast<float>(t.p) < 5) {
        lines.push_back(line + "    (正規分布仮説は棄却)");
    } else {
        lines.push_back(line + "    (正規分布仮説は妥当)");
        lines.push_back("");
    }
    return lines;
}

}  // namespace kovatako
