// The hockey-stick search on the complete samples (the effect's logarithms
// on request), then its report; a regression without a solution asks for a
// restart.
#include "kovahock.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "step_summary.h"
#include "work_files.h"

namespace kovahock {

void search_hockey_stick()
{
    analyses::hide_step_summary();
    kova::delete_if_exists(kova::work::kSummaryText);
    if (st.log_scale) log10_effect(st.x);
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    st.model = fit_hockey_stick(st.x, st.moments);
    f.set_pointer(kova::Pointer::Normal);
    if (st.model.singular) frame::ask_restart();
    // The correlations of the final subset for its matrix block.
    st.cp = analyses::compute_cross_products(st.x, {}, true);
    report_hockey_stick();
}

}  // namespace kovahock
