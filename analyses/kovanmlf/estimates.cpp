// The estimates report of a fitted model: the covariance matrix of the
// coefficients, each coefficient with its standard error, Wald chi-square,
// P and odds ratio, the summary of the estimates, and the variable that
// backward elimination would remove next.
#include "kovanmlf.h"

#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "runtime_error.h"

#include <algorithm>
#include <string>

namespace kovanmlf {

namespace {

int16_t chosen_at(int i) { return st.chosen[static_cast<size_t>(i)]; }

std::string estimate(double x) { return kova::format_nonzero(pick_estimate_mask(x), x); }

void append_covariance_blocks(std::vector<std::string>& lines)
{
    const int k = st.chosen_count;
    for (int m = 0;; ++m) {
        const int first = 7 * m + 1, last = std::min(k, 7 * m + 7);
        std::string header(4, ' ');
        for (int j = first; j <= last; ++j) header += kova::format_using("     ####     ", chosen_at(j));
        lines.push_back(header);
        for (int r = first; r <= k; ++r) {
            std::string row = kova::format_using("####", chosen_at(r));
            for (int j = first; j <= std::min(last, r); ++j) row += estimate(st.covariance(j, r));
            lines.push_back(row);
        }
        lines.emplace_back();
        if (k <= 7 * (m + 1)) break;
    }
}

struct Wald {
    double se = 0;
    float chi = 0;
    double p = 0;
};

Wald wald_of(int i)
{
    Wald w;
    const double b = st.fit.coefficients(i);
    w.se = kova::checked_sqrt(st.covariance(i, i));
    w.chi = kova::checked(static_cast<float>(kova::checked_div(b * b, st.covariance(i, i))));
    w.p = wald_p(w.chi);
    return w;
}

void note_candidate(int i, const Wald& w, float& candidate_chi)
{
    if (i != 1 && !(w.chi < candidate_chi)) return;
    candidate_chi = w.chi;
    st.removal_candidate = static_cast<int16_t>(i);
    st.candidate_significant = static_cast<float>(w.p) < 5.0f ? 1.0f : 0.0f;
}

std::vector<std::string> result_block()
{
    const int k = st.chosen_count;
    std::vector<std::string> lines{"[ Newton-Raphson 法による結果 ]", "", "  分散共分散行列"};
    append_covariance_blocks(lines);
    lines.insert(lines.end(), {"  推定値、標準誤差およびその有意性 (Wald検定)    ＜exp(β)はOdds比＞", "",
                               std::string(14, ' ') + "推定値(β)" + std::string(15, ' ') +
                                   " 標準誤差      χ2値    有意性    exp(β)  exp(β)の95%信頼区間"});
    float candidate_chi = 0;
    for (int i = 1; i <= k; ++i) {
        const double b = st.fit.coefficients(i);
        const Wald w = wald_of(i);
        note_candidate(i, w, candidate_chi);
        lines.push_back((i == 1 ? "    Y =" : std::string(7, ' ')) + signed_estimate(b) +
                        kova::format_using(" * X(###)  ", chosen_at(i)) + estimate(w.se) + "   " +
                        kova::format_nonzero("####.### ", w.chi) + wald_p_text(w.p) + odds_ratio_columns(b, w.se));
    }
    const double se0 = kova::checked_sqrt(st.covariance(k + 1, k + 1));
    lines.push_back(std::string(7, ' ') + signed_estimate(st.fit.coefficients(k + 1)) + std::string(11, ' ') +
                    estimate(se0));
    lines.emplace_back();
    return lines;
}

std::vector<std::string> summary_block()
{
    const int k = st.chosen_count;
    std::vector<std::string> lines{"◆ 使用変数", ""};
    for (int i = 1; i <= k; ++i)
        lines.push_back(kova::format_using("   ### :   ", chosen_at(i)) +
                        frame::state.data.names[static_cast<size_t>(chosen_at(i) - 1)]);
    lines.insert(lines.end(), {"", "", "◆ 推定値、標準誤差およびその有意性 (Wald検定)", "",
                               std::string(17, ' ') + "推定値　" + std::string(16, ' ') + "標準誤差       χ2値     有意性"});
    for (int i = 1; i <= k; ++i) {
        const Wald w = wald_of(i);
        lines.push_back((i == 1 ? "     Y =" : std::string(8, ' ')) + signed_estimate(st.fit.coefficients(i)) +
                        kova::format_using(" * X(###)   ", chosen_at(i)) + estimate(w.se) + std::string(4, ' ') +
                        kova::format_nonzero("####.### ", w.chi) + wald_p_text(w.p));
    }
    lines.push_back(std::string(8, ' ') + signed_estimate(st.fit.coefficients(k + 1)) + std::string(12, ' ') +
                    estimate(kova::checked_sqrt(st.covariance(k + 1, k + 1))));
    lines.emplace_back();
    return lines;
}

}  // namespace

void report_estimates()
{
    // A singular information matrix is a fit that cannot be made.
    if (!invert_information(st.fit.second_derivatives, st.coefficient_count, st.covariance)) {
        st.fit.singular = true;
        report_no_convergence();
    }
    frame::append_result(result_block());
    frame::clear_screen();
    frame::append_summary(summary_block());
    report_model_likelihood();
}

}  // namespace kovanmlf
