// kovatako: the powers x to x^5 and y of the complete pairs with their
// cross products and correlations, the correlation block of the result
// text, and the start of the model selection.
#include "kovatako.h"

#include "frame.h"
#include "refusal.h"

namespace kovatako {

void build_polynomial_terms()
{
    st.poly = polynomial_terms(st.n, st.x.column(st.independent), st.x.column(st.dependent));
    // Fewer than 3 complete pairs leave no degree of freedom to the
    // correlations; a variable without spread has none.
    if (st.poly.m < 3) analyses::refuse_and_restart(analyses::too_few_reason(st.poly.m, 3, "組"));
    const char* const what = "解析を続けることができません";
    if (st.poly.sd(1) == 0)
        analyses::refuse_and_restart(analyses::constant_variable_reason(st.names[static_cast<size_t>(st.independent - 1)], what));
    if (st.poly.sd(6) == 0)
        analyses::refuse_and_restart(analyses::constant_variable_reason(st.names[static_cast<size_t>(st.dependent - 1)], what));
}

void start_model_selection()
{
    frame::append_result(correlation_block());
    for (int& code : st.model_code) code = 0;
    frame::clear_screen();
    if (degree_mode() == 1) {
        st.fit_degree = 4;
        frame::transfer(start_degree_fit);
    }
    frame::transfer(start_single_selection);
}

}  // namespace kovatako
