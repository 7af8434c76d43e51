// The estimates report of a fitted model: the covariance matrix of the
// coefficients, each coefficient with its standard error, Wald chi-square,
// P and odds ratio, the summary of the estimates, and the variable that
// backward elimination would remove next.
#include "kovanmlf.h"
#include "report.h"

#include "frame.h"

#include <vector>

namespace kovanmlf {

void report_estimates()
{
    // A singular information matrix is a fit that cannot be made.
    if (!coefficient_covariance(st.fit, st.coefficient_count, st.covariance)) {
        st.fit.singular = true;
        report_no_convergence();
    }
    const int k = st.chosen_count;
    std::vector<Wald> walds(static_cast<size_t>(k) + 1);
    for (int i = 1; i <= k; ++i) walds[static_cast<size_t>(i)] = wald(st.fit.coefficients(i), st.covariance(i, i));
    const Candidate candidate = weakest_coefficient(walds, k);
    st.removal_candidate = candidate.index;
    st.candidate_significant = candidate.significant ? 1.0f : 0.0f;
    const Estimates e{st.chosen, k, st.fit.coefficients, st.covariance, walds};
    frame::append_result(estimates_result(e));
    frame::clear_screen();
    frame::append_summary(estimates_summary(e, frame::state.data.names));
    report_model_likelihood();
}

}  // namespace kovanmlf
