// The result text and summary of each analysis of the groups, from the
// result structs of method.cpp.
#include "kovapair.h"

#include "f_field.h"
#include "fitted_line.h"
#include "forms.h"
#include "frame.h"
#include "interval_text.h"
#include "kovavill.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "range_mask.h"
#include "tables.h"

#include <string>

namespace kovapair {

namespace {

// " (P=0.0321)", " (P<0.0001)", " (P=1.0000)".
std::string bracketed_p(float p) { return " (P" + frame::p_value_digits(p) + ")"; }

void append(Lines& lines, Lines more)
{
    for (std::string& l : more) lines.push_back(std::move(l));
}

// The line of Dunnett's criteria for this design, none when it has none.
Lines dunnett_lines(int k, int n)
{
    double c5 = 0, c1 = 0;
    if (!dunnett_criteria(k, n, c5, c1)) return {};
    return {std::string(8, ' ') + "⇒ 多重比較(Dunnett's multiple comparison)の場合の基準値",
            std::string(12, ' ') + "[組合せ数" + kova::format_using("##", k - 1) + "個]    t(p<0.05)=" +
                kova::format_statistic("##.##       t(p<0.01)=", c5) + kova::format_statistic("##.##", c1),
            ""};
}

// The pairs of rank sums against their critical differences.
Lines rank_sum_comparisons(const Friedman& f)
{
    const char* const levels[3] = {"P<0.001", "P<0.01", "P<0.05"};
    const std::string rule = std::string(8, ' ') + std::string(54, '-');
    Lines lines = {std::string(8, ' ') + "有意差検定(Difference between sums for Friedman test)", rule,
                   std::string(13, ' ') + "Group 間               差             有意性", rule};
    for (const RankSumPair& p : f.pairs) {
        if (p.i > 1 && p.j == p.i + 1) lines.push_back("");
        lines.push_back(analyses::fitted_line(std::string(12, ' ') + kova::format_using("### -", p.i) +
                                              kova::format_using("###          ", p.j) +
                                              kova::format_statistic("#######.#            ", p.difference) +
                                              (p.level < 0 ? " n.s." : levels[p.level])));
    }
    lines.insert(lines.end(), {rule, std::string(10, ' ') + "注) 有意性はχ2分布近似による検定"});
    return lines;
}

}  // namespace

void basic_statistics_table()
{
    const BasicStatistics b = compute_basic_statistics(st.matrix, st.n, st.group_count);
    st.value_min = b.value_min;
    st.value_max = b.value_max;
    const std::string title = std::string(20, ' ') + "基本統計  (サンプル数＝" + kova::print_form(static_cast<int>(st.n)) + ")";
    const std::string rule = std::string(8, ' ') + std::string(50, '-');
    const std::string heading = "ｸﾞﾙｰﾌﾟ    平  均  標準偏差   (最小値 ～ 最大値)";
    Lines groups;
    int g = 1;
    for (const GroupStatistics& s : b.groups) {
        groups.push_back(analyses::fitted_line(
            std::string(10, ' ') + kova::format_statistic(frame::state.print_mask[3], g++) +
            kova::format_statistic(frame::state.print_mask[4], s.mean) + kova::format_statistic(frame::state.print_mask[4], s.sd) +
            analyses::digits_kept(kova::format_statistic(min_max_mask(s.min), s.min), s.min) +
            analyses::digits_kept(kova::format_statistic(min_max_mask(s.max), s.max), s.max)));
    }

    Lines result{title, rule, std::string(10, ' ') + " " + heading, rule};
    result.insert(result.end(), groups.begin(), groups.end());
    result.insert(result.end(), {rule, ""});
    frame::append_result(result);
    if (st.continuous != 0) return;
    Lines summary{"  ○ 基本統計量", "", title, rule, std::string(11, ' ') + heading, rule};
    summary.insert(summary.end(), groups.begin(), groups.end());
    summary.insert(summary.end(), {rule, ""});
    frame::append_summary(summary);
}

bool two_way_anova()
{
    const Anova a = compute_anova(st.matrix, st.n, st.group_count);
    if (!a.has_residual) {
        frame::append_result({std::string(10, ' ') + "残差平方和が０のため以下の解析ができません", ""});
        return false;
    }
    st.anova = a;

    char mask[15] = {};
    kovavill::sssi(a.ss_total, 14, mask);
    const std::string ss_mask(mask, 14);
    auto sums = [&](double ss, float df) {
        return kova::format_statistic(ss_mask, ss) + kova::format_using("########", df);
    };
    // F keeps a blank before it: in the millions it fills its field right
    // after the mean square.
    auto sums_and_f = [&](double ss, float df, double ms, double f, float p) {
        return sums(ss, df) + kova::format_statistic(ss_mask, ms) + analyses::f_field(f) + bracketed_p(p);
    };
    const std::string nine(9, ' ');
    // Sums of squares wider than their fields take their room from the
    // blanks between the columns.
    auto row = [&](const char* source, const std::string& values) { return analyses::fitted_line(nine + source + values); };
    const Lines rows = {
        row("ｸﾞﾙｰﾌﾟ間", sums_and_f(a.ss_groups, a.df_groups, a.ms_groups, a.f_groups, a.p_groups)),
        row("ｻﾝﾌﾟﾙ間 ", sums_and_f(a.ss_samples, a.df_samples, a.ms_samples, a.f_samples, a.p_samples)),
        row("残差    ", sums(a.ss_residual, a.df_residual) + kova::format_statistic(ss_mask, a.ms_residual)),
        row("全体    ", sums(a.ss_total, a.df_total)),
    };
    const std::string heading = std::string(25, ' ') + "平方和    自由度    不偏分散      Ｆ値";
    auto table = [&](Lines lines, const std::string& rule) {
        lines.insert(lines.end(), {rule, heading, rule});
        lines.insert(lines.end(), rows.begin(), rows.end());
        lines.insert(lines.end(), {rule, ""});
        return lines;
    };
    if (st.continuous == 0)
        frame::append_summary(table({"  ● 二元配置分散分析", std::string(34, ' ') + "分散分析表"},
                                    std::string(6, ' ') + std::string(69, '-')));
    frame::append_result(table({std::string(33, ' ') + "二元配置分散分析表"}, std::string(8, ' ') + std::string(68, '-')));
    return true;
}

void scheffe_comparison()
{
    const Scheffe s = compute_scheffe(st.n, st.group_count, st.anova);
    const std::string rule = "  " + std::string(72, '-');
    Lines lines = {
        "○ Scheffe の多重比較",
        "",
        "        ⇒ 変数間の比較 (処理数=" + kova::print_form(st.anova.df_groups + 1) + ", ｻﾝﾌﾟﾙ数=" +
            kova::print_form(st.anova.df_samples + 1) + ")",
        std::string(11, ' ') + "＜5%水準差 =" + kova::format_statistic("#####.###    1%水準差 =", s.d5) +
            kova::format_statistic("#####.###", s.d1) + "＞",
        "",
        rule,
        "   ｸﾞﾙ-ﾌﾟ間　    95%信頼区間                  99%信頼区間           有意性",
        rule,
    };
    for (const ScheffePair& p : s.pairs) {
        if (p.i > 1 && p.j == p.i + 1) lines.push_back("");
        const double d = p.difference;
        // Limits too wide for their fields take their room from the blanks
        // between the columns, so that the row keeps within the viewer.
        lines.push_back(analyses::fitted_line(kova::format_using(" ### -", p.i) + kova::format_using("###", p.j) +
                                              analyses::mean_difference_interval(d - s.d5, d + s.d5) + "  " +
                                              analyses::mean_difference_interval(d - s.d1, d + s.d1) + "  P" +
                                              frame::p_value_digits(p.p)));
    }
    lines.insert(lines.end(), {rule, "   μ：２変数間の平均値の差", ""});
    frame::append_result(lines);
}

void paired_t_tests()
{
    const int n = st.n;
    const int k = st.group_count;
    const PairedTests r = compute_paired_t_tests(st.matrix, n, k);
    Lines lines = {"● 単純比較の結果 (Paired-sample t test)"};
    append(lines, t_matrix_lines(r.t, k));
    lines.push_back("");
    append(lines, dunnett_lines(k, n));
    lines.push_back("   上のｔ値の検定 (確率Ｐ値)");
    append(lines, p_matrix_lines(r.p, k));
    if (r.blank) lines.push_back("   空欄は差の標準偏差が０のため計算不能");
    lines.push_back("");
    frame::append_result(lines);
}

void friedman_test()
{
    kova::Form& form = frame::main_form();
    form.set_pointer(kova::Pointer::Hourglass);
    const Friedman f = compute_friedman(st.matrix, st.n, st.group_count);
    form.set_pointer(kova::Pointer::Normal);
    const std::string statistic = "(自由度 " + kova::print_form(f.df) + ")    " + frame::p_value_text(f.p);

    if (st.continuous == 0)
        frame::append_summary({"  ◆ グループ間変動の有意性検定 (Friedman検定)", "",
                               kova::format_statistic("    　　検定統計量　Ｑ = #####.##  ", f.q) + statistic, "", "",
                               "        ⇒ 多重比較の結果はこの解析プログラム終了後に表示"});
    Lines lines = {"◇ グループ間変動の有意性検定 (Friedman検定)", "",
                   kova::format_statistic("   検定統計量　Ｑ = #####.## ", f.q) + statistic};
    if (f.compared) {
        lines.push_back("");
        append(lines, rank_sum_comparisons(f));
    }
    frame::append_result(lines);
}

}  // namespace kovapair
