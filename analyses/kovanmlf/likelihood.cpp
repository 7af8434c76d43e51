// The likelihood of the fitted model against the constant-only model, the
// elimination decision, and the fitted linear predictors and probabilities
// with their table.
#include "kovanmlf.h"
#include "report.h"

#include "frame.h"

namespace kovanmlf {

void report_model_likelihood()
{
    LikelihoodRatio lr;
    if (likelihood_ratio(st.design, st.coefficient_count, st.cut_value, st.event_count, st.log_likelihood,
                         st.chosen_count, lr)) {
        const TextBlocks texts = likelihood_texts(lr, st.chosen_count);
        frame::append_result(texts.result);
        frame::append_summary(texts.summary);
    }
    if (st.candidate_significant == 0 && st.elimination_active == 1) remove_weakest_variable();
    const int16_t n = static_cast<int16_t>(st.design.rows());
    st.fitted = fitted_values(st.design, st.coefficient_count, st.fit.coefficients);
    if (st.coefficient_count <= 11 && print_option() != 2)
        frame::append_result(fitted_table(st.design, st.fitted, st.chosen, st.chosen_count, st.coefficient_count,
                                          st.cut_value, st.value_masks));
    if (n >= 70) decile_check();
    ask_continue_with_file();
}

}  // namespace kovanmlf
