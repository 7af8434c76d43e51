// kovatako: the STEP block of a model in the result text and the summary
// text, the contribution of the powers outside the model, and the decision
// that follows: a removal, an entry or the end of the selection.
#include "kovatako.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "runtime_error.h"
#include "work_files.h"

#include <cmath>

namespace kovatako {

namespace {

const char* const kTermLabels[6] = {"", "１次の項", "２次の項", "３次の項", "４次の項", "５次の項"};

std::string coefficient_mask(double b)
{
    std::string mask(12, ' ');
    kovatevi::izu8(b, 12, mask.data());
    return mask;
}

// " (P=0.0123)  " of a t with df degrees of freedom.
std::string t_p_part(float t, int df)
{
    return " (" + analyses::p_value_form(analyses::t_test_p(t, static_cast<float>(df)), analyses::PForm::Bare) + ")  ";
}

// The lines of R, R*, R² and the equation with t and P of each term; the
// removal candidate found on the way.
std::vector<std::string> result_lines(const Fit& f)
{
    const double sst = st.cross(6, 6);
    const float r2 = static_cast<float>(f.ssr / sst);
    const float r = kova::checked_sqrt(r2);
    const float r2adj = static_cast<float>(1 - f.mse / (sst / (st.m - 1)));
    const std::string pad(9, ' ');
    std::vector<std::string> lines{
        pad + "重　相　関　係　数　　  (R)  " + kova::format_nonzero("#####.#####", r) + std::string(10, ' ') +
            analyses::f_test_p_text(f.f, static_cast<float>(f.p), static_cast<float>(st.m - f.p - 1)),
        pad + "自由度調整済重相関係数  (R*) " +
            (r2adj >= 0 ? kova::format_nonzero("#####.#####", std::sqrt(r2adj)) : std::string(" Not calculated !")),
        "",
        std::string(12, ' ') + "寄与率" + std::string(20, ' ') + kova::format_nonzero("#####.#####", r2),
        "",
        pad + "回帰式" + std::string(14, ' ') + "ｔ  値",
    };
    st.removal = 0;
    float highest = 5;
    std::string line = "Y = ";
    const int df = st.m - f.p - 1;
    for (int k = 1; k <= f.p; ++k) {
        const size_t kk = static_cast<size_t>(k);
        const int power = f.powers[kk];
        const float p = static_cast<float>(analyses::t_test_p(f.t[kk], static_cast<float>(df)));
        line += kova::format_statistic(coefficient_mask(f.b[kk]), f.b[kk]) + " * X^" + kova::format_using("#", power) +
                "    " + kova::format_nonzero("#####.###", f.t[kk]) + t_p_part(f.t[kk], df) + "    " +
                kTermLabels[power];
        lines.push_back(line);
        line = "    ";
        if (p > 5 && p > highest) {
            highest = p;
            st.removal = power;
        }
    }
    lines.push_back(line + kova::format_statistic(coefficient_mask(f.b[0]), f.b[0]));
    return lines;
}

}  // namespace

void write_step_report()
{
    const Fit& f = st.fit;
    ++st.step;
    std::vector<std::string> lines{"", "  【 STEP" + kova::print_form(st.step) + "】" + std::string(4, ' ') + std::string(15, '-'), ""};
    st.ss_mask.assign(14, ' ');
    kovatevi::lud9(st.cross(6, 6), 14, st.ss_mask.data());
    frame::clear_screen();
    kova::delete_if_exists(kova::work::kSummaryText);
    const std::vector<std::string> anova = anova_lines(f);
    const std::vector<std::string> results = result_lines(f);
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

void evaluate_remaining_terms()
{
    int entry = 0, best_f = 0;
    float lowest = 5, highest_f = 1;
    bool first = true;
    for (int j = 1; j <= 5; ++j) {
        if (st.term_state[j] != kCandidate) continue;
        st.term_state[j] = kInModel;
        Fit trial;
        bool formed = false;
        try {
            formed = fit_model(trial) && trial.reportable;
        } catch (const kova::RunTimeError&) {
            formed = false;
        }
        st.term_state[j] = kCandidate;
        // A trial model that cannot be formed gets no row; its power stays a
        // candidate.
        if (!formed) continue;
        size_t at = 1;
        while (trial.powers[at] != j) ++at;
        const float t = trial.t[at];
        if (first) {
            first = false;
            const std::vector<std::string> head{"", " * * 残りの独立変数の回帰への寄与 * *", "",
                                                "    [次数]     [ ｔ 値 ]             [回帰式のＦ値]"};
            frame::append_result(head);
            frame::append_summary({head.begin() + 1, head.end()});
        }
        // The term's t is tested on the trial model's residual degrees of
        // freedom, as the model with the term would test it.
        const int df = st.m - trial.p - 1;
        const float p = static_cast<float>(analyses::t_test_p(t, static_cast<float>(df)));
        const std::string row = kova::format_using("########", j) + kova::format_nonzero(st.ss_mask, t) + t_p_part(t, df) +
                                kova::format_nonzero("#######.###", trial.f);
        frame::append_result({row});
        frame::append_summary({row});
        if (trial.f > highest_f) {
            highest_f = trial.f;
            best_f = j;
        }
        if (p < 5 && p < lowest) {
            lowest = p;
            entry = j;
        }
    }
    st.entry_candidate = entry == best_f ? entry : 0;
}

void decide_next_step()
{
    for (int i = 1; i <= 5; ++i)
        if (st.term_state[i] == kJustRemoved) st.term_state[i] = kCandidate;
    if (st.removal != 0) {
        st.term_state[st.removal] = kJustRemoved;
        st.removal = 0;
        for (int i = 1; i <= 5; ++i)
            if (st.term_state[i] == kInModel) frame::transfer(run_regression_step);
        end_without_terms();
    }
    const int entry = st.entry_candidate;
    st.entry_candidate = 0;
    if (entry != 0) {
        st.term_state[entry] = kInModel;
        frame::transfer(run_regression_step);
    }
    write_residual_tests();
}

void end_without_terms()
{
    const std::string message = std::string(14, ' ') + "有意な多項式が算出されません";
    frame::append_result({"", message, ""});
    frame::append_summary({"", "", message, ""});
    st.fit.p = 0;
    finish_polynomial_fit();
}

}  // namespace kovatako
