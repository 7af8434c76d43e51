// The decile check of the final model: the samples ordered by their linear
// predictor in ten groups of equal size, the observed events against the
// sums of the fitted probabilities with a chart, and a chi-square over the
// groups.
#include "kovanmlf.h"
#include "report.h"

#include "frame.h"

namespace kovanmlf {

void decile_check()
{
    const DecileTable t = decile_table(st.design, st.coefficient_count, st.cut_value, st.fitted);
    frame::append_result(decile_lines("  ", t));
    frame::append_summary(decile_lines("◇ ", t));
    const Lines closing = decile_closing(t);
    frame::append_result(closing);
    frame::append_summary(closing);
    ask_continue_with_file();
}

}  // namespace kovanmlf
