// The hockey-stick report: the final subset's correlation matrix, the
// analysis of variance and the equation of the final model, the constant
// level, the threshold with its lower limit or the verdict that the model
// does not apply; the main figures beside the plot, the picture for the
// image viewer on request, the summary in the result box, and the question
// whether to go on with the same data file.
#include "kovahock.h"

#include "exact_fit_text.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "regression_masks.h"
#include "runtime_error.h"
#include "step_summary.h"
#include "value_print_text.h"
#include "work_files.h"

#include <algorithm>
#include <cmath>

namespace kovahock {

namespace {

struct Figures {
    float r2 = 0, r = 0, r2adj = 0;
    std::string f_p_text;
    std::string ss_mask, ms_mask;
    double p1 = 0;  // of the exposure's coefficient, compared with 5 %
};

int q() { return st.x.variables - 1; }
const std::string& column_name(int j) { return variable_name(st.list[static_cast<size_t>(j - 1)]); }

std::string coefficient(double b) { return kova::format_statistic(analyses::coefficient_mask(b), b); }

std::string coefficient_p(int j)
{
    return analyses::coefficient_p_text(analyses::t_test_p(static_cast<float>(st.fit.t[static_cast<size_t>(j)]), residual_df(st.x)));
}

// The heading, the table of regression, residual and total, the P of F
// and, for the logarithms of the effect, their note. F keeps a blank ahead
// of it: an F in the millions fills its field after the mean square.
std::vector<std::string> anova_block(const Figures& s, const std::string& rule)
{
    const RegressionFit& f = st.fit;
    const int n = st.x.samples;
    auto row = [&](const char* label, double ss, double df, double ms) {
        return std::string(8, ' ') + label + kova::format_statistic(s.ss_mask, ss) + kova::format_using("########", df) +
               kova::format_statistic(s.ms_mask, ms);
    };
    std::vector<std::string> lines{
        std::string(20, ' ') + "分散分析表  (曝露量の分割値" + analyses::value_print_text(st.model.split_value) + ")", rule,
        std::string(27, ' ') + "平方和    自由度    不偏分散       Ｆ値", rule,
        row("回帰   ", f.ssr, q(), f.msr) + (f.exact ? std::string() : kova::format_statistic(" ######.###", f.f)),
        row("残差   ", f.sse, residual_df(st.x), f.mse),
        row("全体   ", f.syy, n - 1, f.syy / (n - 1))};
    if (!f.exact) lines.push_back(s.f_p_text);
    lines.push_back(rule);
    if (st.log_scale) lines.push_back(std::string(8, ' ') + "影響量データは対数変換値");
    return lines;
}

std::vector<std::string> correlation_lines(const Figures& s)
{
    return {"",
            std::string(9, ' ') + "重　相　関　係　数　　  (R)  " + kova::format_statistic("#####.#####", s.r) +
                (st.fit.exact ? std::string() : std::string(10, ' ') + s.f_p_text),
            std::string(9, ' ') + "自由度調整済重相関係数  (R*) " +
                (s.r2adj >= 0 ? kova::format_statistic("#####.#####", std::sqrt(s.r2adj)) : " Not calculated !"),
            "",
            std::string(12, ' ') + "寄与率" + std::string(20, ' ') + kova::format_statistic("#####.#####", s.r2),
            ""};
}

// The equation one term a line, the intercept last: in the result text
// with each term's P in brackets and its variable's name, in the summary
// with wider gaps.
std::vector<std::string> equation_lines(bool summary)
{
    const RegressionFit& f = st.fit;
    const std::string pad(summary ? 4 : 0, ' ');
    std::vector<std::string> lines{summary ? std::string(14, ' ') + "回帰式" + std::string(16, ' ') + "標準回帰係数       ｔ 値 "
                                           : std::string(9, ' ') + "回帰式" + std::string(13, ' ') +
                                                 "標準回帰係数   ｔ  値            [ 変数名 ]"};
    for (int j = 1; j <= q(); ++j) {
        const size_t r = static_cast<size_t>(j);
        const std::string beta = kova::format_statistic("#####.#####", f.beta[r]);
        const std::string t = kova::format_statistic("#####.###", f.t[r]);
        std::string line = pad + (j == 1 ? "Y = " : "    ") + coefficient(f.b[r]) + kova::format_using(" * X(####) ", j);
        // An exact fit has no t and no P.
        if (summary) line += "    " + beta + (f.exact ? "" : "     " + t + "  " + coefficient_p(j));
        else line += beta + (f.exact ? std::string(25, ' ') : "  " + t + " (" + coefficient_p(j) + ")  ") + column_name(j);
        lines.push_back(line);
    }
    lines.push_back(pad + "    " + coefficient(f.b0));
    if (f.exact) lines.push_back(analyses::exact_fit_line(9));
    lines.push_back("");
    return lines;
}

// The level, the threshold, its limit or the verdict, and the note on an
// equation that is not significant.
std::vector<std::string> threshold_lines(const Figures& s)
{
    const std::string pad(10, ' ');
    std::vector<std::string> lines;
    if (st.estimate.found)
        lines.push_back(pad + "非影響量の平均値" +
                        kova::format_statistic("######.###",
                                             st.log_scale ? std::pow(10.0, st.model.level) : st.model.level) +
                        "  (n=" + kova::print_form(static_cast<int>(st.model.below_count)) + ")");
    lines.push_back(pad + "推定曝露閾値     " + kova::format_statistic("#####.###", st.estimate.threshold));
    if (st.estimate.limit_found)
        lines.push_back(pad + "  95％信頼下限値 " + kova::format_statistic("#####.###", st.estimate.lower_limit));
    else if (st.fit.exact && st.estimate.found)
        lines.push_back(pad + "  95％信頼下限値は計算できません（" + analyses::kExactFitReason + "）");
    else lines.push_back(pad + "  Hockey Stick回帰モデルの適用不可");
    if (!st.fit.exact && s.p1 > 5) lines.push_back(pad + "（回帰式は有意でありません）");
    return lines;
}

// The line of the split where the search ended because a confounder or
// the effect has no spread among the samples at or above it.
std::vector<std::string> ending_split_lines()
{
    const EndingSplit& e = st.model.constant_at;
    if (e.column == 0) return {};
    return {" 分割値" + analyses::value_print_text(e.value) + "以上では " + column_name(e.column) +
                " の値が一定のため、分割の探索はその手前で終えました",
            ""};
}

void show_form_figures(const Figures& s)
{
    kova::Form& f = frame::main_form();
    f.color(0, 15);
    f.locate(59, 11);
    if (!st.fit.exact)
        f.print(s.p1 < 0.01 ? std::string("確率Ｐ <  0.0001") : kova::format_using("確率Ｐ =  #.####", s.p1 / 100));
    f.color(5, 15);
    f.locate(58, 9);
    f.print(kova::format_statistic("回帰係数=####.######", st.fit.b[1]));
    f.color(0, 15);
    if (!st.estimate.found) return;
    f.locate(54, 13);
    f.print(kova::format_statistic("推定曝露閾値= #####.###", st.estimate.threshold));
    if (!st.estimate.limit_found) return;
    f.locate(52, 15);
    f.print(kova::format_statistic("95％信頼下限値= #####.###", st.estimate.lower_limit));
}

// "≫　上の図をペイント上に描きますか ?" with Yes and No, the plot left as
// it is until the answer; "y" saves it for the image viewer.
void ask_paint_copy()
{
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Normal);
    frame::show_buttons_2_1();
    f.control("BUTTON1").set_caption("No");
    f.control("BUTTON2").set_caption("Yes");
    frame::draw_message_strip();
    f.set_draw_font("ＭＳ ゴシック", 12);
    f.draw_text(frame::settings().message_x, frame::settings().message_y, "≫　上の図をペイント上に描きますか ?",
                frame::settings().message_color);
    for (;;) {
        frame::state.event_code = 0;
        const std::string key = frame::key_or_button({"n", "y"});
        const bool yes = key == "y" || key == "Y";
        const bool no = key == "n" || key == "N";
        if (!yes && !no) continue;
        frame::hide_buttons_2_1();
        if (yes) frame::save_graph_picture();
        break;
    }
    f.color(0, 14);
    f.cls(0);
}

[[noreturn]] void end_hockey_analysis()
{
    kova::delete_if_exists(kova::work::kGraphPicture);
    frame::draw_message_strip();
    frame::ask_yes_no("このデータファイルで分析を続けますか ?");
    analyses::hide_step_summary();
    kova::delete_if_exists(kova::work::kSummaryText);
    st.role.assign(st.role.size(), kUnused);
    if (frame::state.reply_text != "y") frame::end_program();
    frame::append_result({std::string(20, ' ') + std::string(40, '='), ""});
    frame::transfer(choose_exposure_and_effect);
}

}  // namespace

void report_hockey_stick()
{
    // The numbers of the basal statistics' list: the exposure is 1, the
    // effect k.
    const auto number_line = [](const char* title, int j) {
        return std::vector<std::string>{title + kova::format_using("###", j) + " --- " + column_name(j), ""};
    };
    frame::append_result(ending_split_lines());
    frame::append_result(number_line("曝露変数", 1));
    frame::append_result(correlation_block());
    frame::append_result(number_line("影響変数", st.x.variables));
    if (!fit_regression(st.x, st.moments, st.fit)) frame::ask_restart();
    const RegressionFit& f = st.fit;
    Figures s;
    const ModelFigures m = model_figures(f, st.x);
    s.r2 = m.r2;
    s.r = m.r;
    s.r2adj = m.r2adj;
    s.p1 = m.p1;
    s.ss_mask = analyses::sums_of_squares_mask(f.syy);
    s.ms_mask = analyses::mean_squares_mask(f.msr);
    s.f_p_text = analyses::f_test_p_text(f.f, static_cast<float>(q()), residual_df(st.x));
    std::vector<std::string> text = anova_block(s, std::string(6, ' ') + std::string(66, '-'));
    for (std::string& l : correlation_lines(s)) text.push_back(l);
    for (std::string& l : equation_lines(false)) text.push_back(l);
    frame::append_result(text);
    st.estimate = estimate_threshold(f, st.x, st.moments, st.model, st.exposure_max);
    draw_fitted_lines();
    text = threshold_lines(s);
    text.push_back("");
    frame::append_result(text);
    show_form_figures(s);
    ask_paint_copy();

    std::vector<std::string> summary{"曝露変数  " + variable_name(st.exposure), "影響変数  " + variable_name(st.effect),
                                     ""};
    for (std::string& l : anova_block(s, std::string(5, ' ') + std::string(72, '-'))) summary.push_back(l);
    for (std::string& l : correlation_lines(s)) summary.push_back(l);
    for (std::string& l : equation_lines(true)) summary.push_back(l);
    for (std::string& l : threshold_lines(s)) summary.push_back(l);
    summary.insert(summary.end(), {"", "　使用した変数"});
    for (int j = 1; j <= st.x.variables; ++j) summary.push_back(kova::format_using("###### ", j) + column_name(j));
    summary.push_back("");
    frame::append_summary(summary);
    analyses::show_step_summary();
    end_hockey_analysis();
}

}  // namespace kovahock
