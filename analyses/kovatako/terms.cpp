// kovatako: the powers x to x^5 and y of the complete pairs with their
// cross products and correlations, the correlation block of the result
// text, and the start of the model selection.
#include "kovatako.h"

#include "frame.h"

namespace kovatako {

void build_polynomial_terms()
{
    st.poly = polynomial_terms(st.n, st.x.column(st.independent), st.x.column(st.dependent));
    if (st.poly.m == 0) frame::ask_restart();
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
