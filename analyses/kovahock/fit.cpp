// The hockey-stick search on the complete samples (the effect's logarithms
// on request), then its report; a regression without a solution asks for a
// restart.
#include "kovahock.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "linear_dependence.h"
#include "refusal.h"
#include "step_summary.h"
#include "work_files.h"

namespace kovahock {

namespace {

// The exposure and the confounders of the subset that the search could not
// fit are linearly dependent: the box names those that the sums of
// products show to be, then the restart question.
[[noreturn]] void refuse_dependent_predictors()
{
    const int q = st.x.variables - 1;
    kova::Mat<double> a(q, q);
    for (int i = 1; i <= q; ++i)
        for (int j = 1; j <= q; ++j) a(i, j) = st.moments.s(i, j);
    analyses::refuse_and_restart(analyses::dependent_variables_reason(
        "曝露変数と交絡変数が一次従属（線形従属）のため回帰係数を計算できません", analyses::linearly_dependent_variables(a),
        [](int j) { return j; }, [](int j) { return st.x.names[static_cast<size_t>(j - 1)]; }));
}

}  // namespace

void search_hockey_stick()
{
    analyses::hide_step_summary();
    kova::delete_if_exists(kova::work::kSummaryText);
    if (st.log_scale) {
        // The logarithm of an effect that is not positive does not exist.
        const int k = st.x.variables;
        for (int i = 1; i <= st.x.samples; ++i)
            if (!(st.x.at(i, k) > 0))
                analyses::refuse_and_restart(st.x.names[static_cast<size_t>(k - 1)] +
                                             " に 0 以下の値があるため対数変換できません");
        log10_effect(st.x);
    }
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    st.model = fit_hockey_stick(st.x, st.moments);
    f.set_pointer(kova::Pointer::Normal);
    if (st.model.singular) refuse_dependent_predictors();
    // The correlations of the final subset for its matrix block.
    st.cp = analyses::compute_cross_products(st.x, {}, true);
    report_hockey_stick();
}

}  // namespace kovahock
