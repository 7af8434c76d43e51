// The residuals of each fit with their Durbin-Watson ratio; once the steps
// have settled, the optional residual listing with its runs test, then the
// ratio and the normality test of the residuals.
#include "kovastrg.h"

#include "frame.h"
#include "kova_dll.h"
#include "kovavill.h"
#include "mask.h"
#include "statistic_mask.h"
#include "normality_test.h"
#include "p_value_texts.h"
#include "residual_listing.h"
#include "runtime_error.h"

namespace kovastrg {

void compute_residuals()
{
    const size_t n = static_cast<size_t>(st.n);
    std::vector<float> y(n + 1), yhat(n + 1), e(n + 1);
    std::vector<float> roles(static_cast<size_t>(st.p) + 1, 0.0f);
    for (size_t v = 1; v < roles.size(); ++v) roles[v] = st.role[v];
    double sse = 0, dw = 0, sum = 0;
    kovavill::duwr(st.n, st.p, st.b0, frame::state.data.matrix(), y.data(), yhat.data(), e.data(), st.b.data(),
                   roles.data(), sse, dw, sum);
    st.observed.assign(y.begin() + 1, y.end());
    st.predicted.assign(yhat.begin() + 1, yhat.end());
    st.residual.assign(e.begin() + 1, e.end());
    st.dw = kova::checked_div(dw, sse);
    st.mean_residual = static_cast<float>(sum / st.n);
}

void write_residual_listing()
{
    std::vector<float> e{0.0f};
    e.insert(e.end(), st.residual.begin(), st.residual.end());
    double mean = 0, sd = 0;
    float min = 0, max = 0, count = 0;
    kova_dll::mean(st.n, e.data(), mean, sd, min, max, count);
    frame::append_result(analyses::residual_listing_lines(st.observed, st.predicted, st.residual,
                                                          static_cast<float>(mean), static_cast<float>(sd),
                                                          analyses::ResidualListingTexts{}));
    frame::transfer(report_durbin_watson);
}

void report_durbin_watson()
{
    std::vector<std::string> lines{"   Durbin-Watson 比  = " + kova::format_nonzero("#####.#####", st.dw)};
    double q = 0;
    for (float e : st.residual)
        q += (static_cast<double>(e) - st.mean_residual) * (static_cast<double>(e) - st.mean_residual);
    lines.push_back("");
    if (q != 0) {
        std::vector<float> e{0.0f};
        e.insert(e.end(), st.residual.begin(), st.residual.end());
        const analyses::NormalityTest t = analyses::residual_normality_test(st.n, st.mean_residual, q, e.data());
        lines.push_back(kova::format_nonzero("   残差の正規性の検定 χ2値 = #####.###      ", t.chi) +
                        analyses::coefficient_p_text(t.p) +
                        (static_cast<float>(t.p) < 5 ? "  (正規分布仮説は棄却)" : "  (正規分布仮説は妥当)"));
    }
    frame::append_result(lines);
    frame::transfer(ask_change_independents);
}

}  // namespace kovastrg
