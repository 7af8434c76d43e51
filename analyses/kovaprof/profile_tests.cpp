// The option questions of two-file runs and the standardisation of each
// sample's profile; the covariance matrix in blocks of eight columns; the
// three profile tests with their blocks in the result and summary texts.
#include "kovaprof.h"

#include "dialogs.h"
#include "files.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "method.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "work_files.h"

#include <algorithm>
#include <string>

namespace kovaprof {

namespace {

using Lines = std::vector<std::string>;

[[noreturn]] void refuse_flat_sample()
{
    kova::message_box("標準偏差が０のものがあり、以後の解析は無効です", kova::Buttons::Ok, kova::Icon::None,
                      frame::state.program_label);
    frame::ask_restart();
}

void standardise_profiles()
{
    // Per pair when the groups will be compared paired, so that the k-th
    // samples of both groups still belong together.
    std::vector<int16_t> every(1, 0);
    for (int v = 1; v <= st.variable_count; ++v) every.push_back(static_cast<int16_t>(v));
    remove_incomplete_samples(every, frame::state.option[2] == 2 && group1_count() == group2_count());
    if (!standardise_rows(st.group1)) refuse_flat_sample();
    if (st.variable_count < 3) st.use_all_variables = 0;
    if (!standardise_rows(st.group2)) refuse_flat_sample();
}

// The P text of the last test, without its leading blank.
std::string p_text(double percent) { return analyses::p_value_form(static_cast<float>(percent), analyses::PForm::Bare); }

std::string f_line(const FTest& f, const char* mask, const std::string& text)
{
    return "     Ｆ (" + kova::print_form(f.df1) + "," + kova::print_form(f.df2) + ") ＝" +
           kova::format_nonzero(mask, f.f) + std::string(8, ' ') + text;
}

std::string rule_line() { return std::string(6, ' ') + std::string(59, '-'); }

void write_interval_table(const ProfileInput& in, const std::vector<float>& w, const FTest& f)
{
    const auto f99 = static_cast<float>(analyses::f_quantile(0.01f, f.df1, f.df2));
    const auto f95 = static_cast<float>(analyses::f_quantile(0.05f, f.df1, f.df2));
    Lines out{std::string(6, ' ') + "≫ 各変数間の平均値の差における95%信頼区間とその有意性", rule_line(),
              std::string(7, ' ') + "変数間  荷重平均の差  　その９５％信頼区間" + std::string(9, ' ') + "有意性",
              rule_line()};
    int16_t previous = 0;
    for (const PairInterval& p : flatness_intervals(in, w, f95, f99)) {
        if (previous != 0 && p.ui != previous) out.emplace_back();
        previous = p.ui;
        out.push_back(kova::format_using("      ## ", p.ui) + kova::format_using("- ##", p.uj) +
                      kova::format_nonzero("  #####.### ", p.d) + kova::format_nonzero("#####.###", p.lower) + "≦ μ ≦" +
                      kova::format_nonzero("#####.###", p.upper) + std::string(7, ' ') + p.mark);
    }
    out.insert(out.end(), {rule_line(), std::string(14, ' ') + "μ:荷重平均の変数間の差(Ｍi－Ｍj)", "", ""});
    frame::append_result(out);
}

// Test 2's lines after its title, in the result text or the summary.
Lines coincidence_lines(const TTest& t, double p, bool summary)
{
    if (!t.computable) return {std::string(9, ' ') + "計算できません。"};
    Lines out{"     ｔ ( df=" + kova::print_form(t.df) + ") ＝" + kova::format_nonzero("#####.###", t.t) +
                  std::string(9, ' ') + p_text(p),
              ""};
    if (p > 5) {
        out.push_back("      両プロフィ－ルの同一性が支持されました。");
        return out;
    }
    const bool first = t.t > 0;
    const std::string direction = summary ? (first ? " 第１群 > 第２群" : " 第２群 > 第１群")
                                          : (first ? " 第１群のProfile > 第２群のProfile"
                                                   : " 第２群のProfile > 第１群のProfile");
    out.push_back("      両プロフィ－ルの同一性が否定されました:   " + direction);
    return out;
}

}  // namespace

void ask_profile_options()
{
    frame::ask_yes_no("全変数を用いて計算しますか ?");
    if (frame::state.reply_text != "y") {
        st.use_all_variables = 0;
        return;
    }
    st.use_all_variables = 1;
    frame::ask_yes_no("データを基準化して解析を実行しますか ?");
    if (frame::state.reply_text == "y") standardise_profiles();
}

void write_covariance_blocks()
{
    const int k = st.used_count;
    const std::vector<int16_t>& u = st.used_variables;
    Lines out;
    for (int b = 0;; ++b) {
        const int first = 8 * b + 1, last = std::min(8 * b + 8, k);
        std::string head(4, ' ');
        for (int c = first; c <= last; ++c) head += kova::format_using("##########  ", u[static_cast<size_t>(c)]);
        out.push_back(head);
        out.push_back(std::string(static_cast<size_t>(5 + 12 * (last - first + 1)), '-'));
        for (int r = first; r <= k; ++r) {
            std::string row = kova::format_using("####", u[static_cast<size_t>(r)]);
            for (int c = first; c <= std::min(r, last); ++c) {
                const double v = st.covariance_matrix(u[static_cast<size_t>(r)], u[static_cast<size_t>(c)]);
                char mask[13] = {};
                kovatevi::lud2(v, 12, mask);
                row += kova::format_nonzero(std::string(mask, 12), v);
            }
            out.push_back(row);
        }
        out.emplace_back();
        if (8 * b + 8 >= k) break;
    }
    out.emplace_back();
    frame::append_result(out);
}

void run_profile_tests()
{
    const ProfileInput in{st.used_variables, st.used_count, st.group1_means, st.group2_means, st.covariance_matrix,
                          static_cast<float>(group1_count()), static_cast<float>(group2_count()), paired()};
    kova::Mat<double> inverse;
    if (!invert_difference_covariance(successive_difference_covariance(in), inverse)) {
        kova::message_box("逆行列の計算途中で致命的なエラーが生じました", kova::Buttons::Ok, kova::Icon::None,
                          frame::state.program_label);
        frame::ask_restart();
    }
    const std::string label = paired() ? "（対応あり）" : "（対応なし）";

    const FTest t1 = parallelism_test(in, inverse);
    const double p1 = analyses::f_test_p(t1.f, t1.df1, t1.df2);
    const bool parallelism_rejected = p1 < 5;
    const std::string line1 = f_line(t1, "#####.###", p_text(p1));
    frame::main_form().cls(0);
    const char* const verdict = parallelism_rejected ? "      両群の平均値プロフィ－ルの並行性(Parallelism)は否定されました。"
                                                     : "      両群の平均値プロフィ－ルの並行性(Parallelism)が支持されました。";
    const char* const advice = parallelism_rejected ? "×  以下の検討は意味を持ちません。" : "◎  以下の結果を検討して下さい。";
    frame::append_result(
        {"１．両プロフィ－ルの並行性の検討" + label, "", line1, "", verdict, std::string("        ") + advice, ""});
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::append_summary({"Profile analysis", "", " １．両プロフィ－ルの並行性の検討" + label, "", line1, "", verdict,
                           "", std::string("      ") + advice, ""});

    const TTest t2 = coincidence_test(in);
    const double p2 = t2.computable ? analyses::t_test_p(t2.t, t2.df) : 20;
    Lines result{"２．両プロフィ－ルの同一性（有意差）の検討", ""};
    Lines summary{" ２．両プロフィ－ルの同一性（有意差）の検討", ""};
    for (const std::string& l : coincidence_lines(t2, p2, false)) result.push_back(l);
    for (const std::string& l : coincidence_lines(t2, p2, true)) summary.push_back(l);
    result.emplace_back();
    summary.insert(summary.end(), {"", ""});
    frame::append_result(result);
    frame::append_summary(summary);
    if (paired()) finish_profile_analysis();

    const std::vector<float> w = weighted_means(in);
    const FTest t3 = flatness_test(in, inverse, w);
    const double p3 = analyses::f_test_p(t3.f, t3.df1, t3.df2);
    const std::string line3 = f_line(t3, t3.f > 9999 ? "#########" : "#####.###", p_text(p3));
    const bool varies = p3 < 5;
    const std::string finding = varies ? "プロフィ－ルの変数間には有意な変動があります。"
                                       : "プロフィ－ルの変数間の変動は有意でありません。";
    const std::string title = "３．荷重平均値を用いたプロフィ－ルの変数間の変動の検討";
    frame::append_summary({" " + title, "", line3, "", "      " + finding, "", ""});
    if (!varies || parallelism_rejected) {
        frame::append_result({title, "", line3, "", "      " + finding, "", ""});
        finish_profile_analysis();
    }
    frame::append_result({title, "", line3, "", "      " + finding, ""});
    write_interval_table(in, w, t3);
    finish_profile_analysis();
}

}  // namespace kovaprof
