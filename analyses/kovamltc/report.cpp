// The result lines of the comparison, from the result structs of
// method.cpp: the used variables' statistics, the covariance matrix, and
// the tables of the Glantz, Bonferroni and Morrison methods.
#include "kovamltc.h"

#include "frame.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "fitted_line.h"
#include "interval_text.h"
#include "matrix_block.h"
#include "matrix_cell.h"
#include "number_text.h"
#include "p_value_text.h"
#include "range_mask.h"
#include "text.h"
#include "triangle_listing.h"

#include <algorithm>
#include <cmath>

namespace kovamltc {

namespace {

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string dashes(int n) { return std::string(static_cast<size_t>(n), '-'); }
std::string p_text(double p) { return frame::p_value_in(p, frame::PForm::Text); }

const char* const kNoResidual = "残差平方和が０のため以下の解析ができません";
const std::string kIntervalTitle = "同時信頼区間 (Simultaneous confidence intervals)";
const std::string kIntervalHead = "変数間         ９５％信頼区間" + blanks(13) + "９９％信頼区間        有意性";
const std::string kNote = blanks(13) + "注）μは２変数間の平均値の差を表わす";

bool names_shown(const ComparisonData& c)
{
    const std::vector<std::string>& names = frame::state.data.names;
    for (int j = 1; j <= c.k; ++j)
        if (names[static_cast<size_t>(c.used[static_cast<size_t>(j)] - 1)].find("var") == std::string::npos)
            return true;
    return false;
}

// The pair's numbers: "  ### -### ".
std::string pair_label(const ComparisonData& c, int i, int j)
{
    return kova::format_using("  ### -", c.used[static_cast<size_t>(i)]) +
           kova::format_using("### ", c.used[static_cast<size_t>(j)]);
}

// The pair's numbers and its two intervals.
std::string interval_text(const ComparisonData& c, int i, int j, double d, double h95, double h99)
{
    return pair_label(c, i, j) + analyses::mean_difference_interval(d - h95, d + h95) +
           analyses::mean_difference_interval(d - h99, d + h99);
}

// The pair lines after `indent` blanks, with an empty line after the pairs
// of each first variable but the last; `line` gives the text of a pair. A
// pair whose values are wider than their fields takes the room from the
// blanks between the columns, within the viewer's 80.
template <class Pair, class PairLine>
Lines pair_lines(const std::vector<Pair>& pairs, int indent, PairLine line)
{
    Lines out;
    for (const Pair& p : pairs) {
        if (p.i > 1 && p.j == p.i + 1) out.push_back("");
        out.push_back(analyses::fitted_line(blanks(indent) + line(p)));
    }
    return out;
}

std::string bonferroni_line(const ComparisonData& c, const BonferroniPair& p)
{
    static const char* const kMarks[] = {"  n.s. ", " P<0.05", " P<0.01", " P<0.001"};
    // A constant difference: the limits would be the difference itself and
    // its level that of an infinite t; the difference and why instead.
    if (p.constant)
        return pair_label(c, p.i, p.j) + kova::format_statistic(" #####.###", p.d) + "   差が一定：区間と有意性なし";
    return interval_text(c, p.i, p.j, p.d, p.h95, p.h99) + "  " + kMarks[p.level];
}

}  // namespace

void append(Lines& to, Lines from)
{
    for (std::string& l : from) to.push_back(std::move(l));
}

Lines statistics_block(const ComparisonData& c)
{
    const bool named = names_shown(c);
    const std::string rule = blanks(7) + dashes(named ? 93 : 61);
    Lines out = {"【 多重比較に使用する変数 】", "", blanks(9) + "基   本   統   計", rule,
                 blanks(9) + "変数番号  　平　均     標準偏差 　 (最小値　-  最大値)" + (named ? "   変数名" : ""), rule};
    for (int j = 1; j <= c.k; ++j) {
        const size_t i = static_cast<size_t>(j);
        // A blank before the standard deviation: a mean that fills its
        // field (1234567.891) never runs into it.
        std::string line = blanks(9) + kova::format_using("#####   ", c.used[i]) +
                           kova::format_statistic("#######.###", c.mean[i]) + kova::format_statistic(" #######.###", c.sd[i]) +
                           analyses::range_text(c.min[i]) +
                           analyses::range_text(c.max[i]);
        // The name column makes the table wider than the viewer by its own
        // layout; without it, values wider than their fields take their
        // room from the blanks between the columns.
        if (named) line += blanks(4) + kova::sjis_left(frame::state.data.names[static_cast<size_t>(c.used[i] - 1)], 28);
        out.push_back(named ? line : analyses::fitted_line(line));
    }
    out.push_back(rule);
    out.push_back(blanks(24) + "サンプル数＝" + kova::print_form(static_cast<int>(c.n)));
    out.push_back("");
    return out;
}

Lines covariance_block(const ComparisonData& c)
{
    Lines out = {"  ○ 分散共分散行列 (自由度" + kova::print_form(c.n - 1) + ")", ""};
    const auto number = [&](int i) { return static_cast<int>(c.used[static_cast<size_t>(i)]); };
    append(out, analyses::triangle_listing(
                    {.size = c.k,
                     .block_columns = analyses::kMatrixBlockColumns,
                     .head = [&](int j) { return kova::format_using("     #####    ", number(j)); },
                     .label = [&](int i) { return kova::format_using("####", number(i)); },
                     .value = [&](int i, int j) { return c.c1[static_cast<size_t>(i + (c.k + 1) * (j - 1))]; },
                     .cell = analyses::matrix_cell,
                     .line_width = analyses::kViewerColumns}));
    return out;
}

Lines anova_table(const GlantzAnova& a, int indent)
{
    char mask[43] = {};
    kovatevi::izu6(std::max(a.ss_treat, a.ss_res), 42, mask);
    const std::string m(mask, 42);
    const std::string rule = blanks(indent - 1) + std::string(60, '-');
    // Sums of squares wider than their fields take their room from the
    // blanks between the columns.
    auto row = [&](const char* source, double ss, double df, double ms) {
        return analyses::fitted_line(blanks(indent) + source + kova::format_statistic(m, {ss, df, ms}));
    };
    Lines out = {blanks(indent + 3) + "Analysis of Variance Table for Repeated Measurements", rule,
                 blanks(indent) + "Source of variation            SS         df          MS", rule,
                 row("Treatments      ", a.ss_treat, a.df1, a.ms_treat), row("Residual        ", a.ss_res, a.df2, a.ms_res),
                 rule};
    if (a.residual_zero) {
        out.push_back(blanks(10) + kNoResidual);
    } else {
        out.push_back(blanks(indent + 10) + "F-value =" + kova::format_statistic("########.###      ", a.f) + p_text(a.p));
        out.push_back(rule);
    }
    out.push_back("");
    return out;
}

Lines glantz_pair_lines(const ComparisonData& c, const std::vector<GlantzPair>& pairs)
{
    const std::string rule = blanks(7) + std::string(70, '-');
    Lines out = {blanks(32) + "各変数間の有意差検定", rule,
                 blanks(9) + "変数間      平均値差μ        t-value         有意性*1    有意性*2", rule};
    append(out, pair_lines(pairs, 7, [&](const GlantzPair& p) {
               return kova::format_using("### - ###    ", {static_cast<double>(c.used[static_cast<size_t>(p.i)]),
                                                          static_cast<double>(c.used[static_cast<size_t>(p.j)])}) +
                      kova::format_statistic("######.###     ", p.d) + kova::format_statistic(" #####.###          ", p.t) +
                      frame::p_value_text(p.bonferroni) + blanks(4) + frame::p_value_text(p.sidak);
           }));
    out.push_back(rule);
    out.push_back(blanks(8) + "*1 Bonferroniの自由度調整済P値 (Bonferroni correction)");
    out.push_back(blanks(8) + "*2 Sidakの自由度調整済P値 (Sidak correction, 1967)");
    return out;
}

Lines bonferroni_result_lines(const ComparisonData& c, const Bonferroni& b)
{
    const std::string rule = blanks(7) + std::string(73, '-');
    Lines result = {"   ● 変数間の有意差検定 (Bonferroni Method)", "", blanks(19) + kIntervalTitle, rule,
                    blanks(9) + kIntervalHead, rule};
    append(result, pair_lines(b.pairs, 5, [&](const BonferroniPair& p) { return bonferroni_line(c, p); }));
    append(result, {rule, kNote, ""});
    return result;
}

Lines bonferroni_summary_lines(const ComparisonData& c, const Bonferroni& b)
{
    Lines summary = {"  ● 変数間の有意差検定 (Bonferroni Method)", "", blanks(11) + kIntervalTitle + "の解析結果", ""};
    const bool constant =
        std::any_of(b.pairs.begin(), b.pairs.end(), [](const BonferroniPair& p) { return p.constant; });
    if (b.significant == 0 && !constant) {
        summary.push_back(blanks(15) + "いずれの変数間にも有意差は認められない");
    } else {
        const std::string short_rule = blanks(2) + std::string(75, '-');
        append(summary, {blanks(4) + kIntervalHead, short_rule});
        append(summary, pair_lines(b.pairs, 0, [&](const BonferroniPair& p) { return bonferroni_line(c, p); }));
        append(summary, {short_rule, kNote});
    }
    summary.push_back("");
    return summary;
}

Lines morrison_summary_lines(const Morrison& r)
{
    const std::string f_line = blanks(10) + "Ｆ(" + kova::print_form(r.df1) + "," + kova::print_form(r.df2) + ") =" +
                               kova::format_statistic("#####.###", r.fv) + blanks(3) + p_text(r.p);
    const std::string verdict =
        blanks(15) + (std::fabs(r.p) < 5 ? "変数間には有意な変動が認められる" : "有意な変動は認められない");
    return {"  ● 変数間の有意性検定 (Morrison Method)", "", f_line, "", verdict, ""};
}

Lines morrison_result_lines(const ComparisonData& c, const Morrison& r)
{
    static const char* const kMarks[] = {" P>0.05", " P<0.05", " P<0.01"};
    Lines result = morrison_summary_lines(r);
    result[0] = "   ● 変数間の有意性検定 (Morrison Method)";
    const std::string rule = blanks(7) + std::string(73, '-');
    append(result, {blanks(19) + kIntervalTitle, rule, blanks(9) + kIntervalHead, rule});
    append(result, pair_lines(r.pairs, 5, [&](const MorrisonPair& p) {
               // One blank before the P text, which brings its own: the line keeps within 80 columns.
               return interval_text(c, p.i, p.j, p.d, p.h95, p.h99) + " " +
                      (p.s != 0 ? p_text(p.p) : std::string(kMarks[p.level]));
           }));
    append(result, {rule, kNote, ""});
    return result;
}

}  // namespace kovamltc
