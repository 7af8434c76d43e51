// The decisions after each STEP of the decrease and the increase-decrease
// methods: the removal of the weakest variable, the trial of every
// candidate with the table of the contribution of the remaining variables,
// and the model for the next STEP. Each next STEP goes through the frame's
// dispatcher, so a long run never deepens the stack.
#include "kovadisc.h"

#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"

#include <cmath>
#include <string>

namespace kovadisc {

namespace {

int16_t& p() { return st.model_size; }

[[noreturn]] void stop_stepping()
{
    st.step_mode = 0;
    compute_scores();
}

[[noreturn]] void rebuild_model()
{
    st.model.assign(1, 0);
    for (int v = 1; v <= st.k; ++v)
        if (st.step_status(v) == 11) st.model.push_back(static_cast<int16_t>(v));
    p() = static_cast<int16_t>(st.model.size() - 1);
    frame::transfer(start_step);
}

// The position of the smallest |t|, the first of equal ones.
int weakest_position()
{
    int w = 1;
    for (int i = 2; i <= p(); ++i)
        if (std::fabs(st.coef_t(i)) < std::fabs(st.coef_t(w))) w = i;
    return w;
}

void write_remainder_head()
{
    const std::string columns = std::string(7, ' ') + "変数番号      ｔ値     変数名";
    frame::append_result({"[ 残りの変数の寄与 ]", "", columns});
    frame::append_summary({"● 残りの変数の寄与", "", columns});
    st.remainder_header_shown = 1;
    st.best_candidate = 0;
    st.best_t = 1.96;
}

// Variable v tried at the end of the model: the t and P of its coefficient,
// its row in the table, and the best candidate so far.
void try_candidate(int v)
{
    st.model.push_back(static_cast<int16_t>(v));
    ++p();
    st.step_mode += 10;
    invert_pooled_model_matrix();
    compute_discriminant_function(p());
    // In double: the candidates of one STEP share their degrees of freedom,
    // so the largest |t| is the smallest P, however far P underflows.
    const double t = std::fabs(st.coef_t(p()));
    const double last_p = st.coef_p(p());
    st.step_mode -= 10;
    --p();
    st.model.pop_back();
    if (st.remainder_header_shown == 0) write_remainder_head();
    const std::string row = kova::format_using("       ####     ", v) + kova::format_statistic("#####.###", t) +
                            (last_p < 5 ? "    P<0.05" : " ") + "    " +
                            frame::state.data.names[static_cast<size_t>(v - 1)];
    frame::append_result({row});
    frame::append_summary({row});
    if (t > st.best_t) {
        st.best_t = t;
        if (last_p < 5) st.best_candidate = static_cast<int16_t>(v);
    }
}

void evaluate_candidates()
{
    st.remainder_header_shown = 0;
    st.best_candidate = 0;
    for (int v = 1; v <= st.k; ++v)
        if (st.step_status(v) == 10) try_candidate(v);
    if (st.remainder_header_shown == 1) {
        frame::append_result({""});
        frame::append_summary({""});
    }
}

[[noreturn]] void decide_increase_decrease()
{
    if (st.step_number > 3 * st.k) stop_stepping();
    if (p() > 2) {
        bool all_significant = true;
        for (int i = 1; i <= p(); ++i)
            if (!(std::fabs(st.coef_t(i)) > 1.96)) all_significant = false;
        const int w = weakest_position();
        if (!all_significant && st.coef_p(w) > 5) {
            st.step_status(st.model[static_cast<size_t>(w)]) = 21;
            rebuild_model();
        }
        bool candidates = false;
        for (int v = 1; v <= st.k; ++v)
            if (st.step_status(v) == 10) candidates = true;
        if (!candidates) stop_stepping();
    }
    evaluate_candidates();
    for (int v = 1; v <= st.k; ++v)
        if (st.step_status(v) > 20) st.step_status(v) = 10;
    if (st.best_candidate == 0) stop_stepping();
    st.step_status(st.best_candidate) = 11;
    rebuild_model();
}

[[noreturn]] void remove_weakest()
{
    const int w = weakest_position();
    if (!(st.coef_p(w) > 5)) stop_stepping();
    st.entry_done = 0;
    st.step_status(st.model[static_cast<size_t>(w)]) = 10;
    rebuild_model();
}

[[noreturn]] void decide_decrease()
{
    if (st.step_number > st.step_limit) stop_stepping();
    if (p() > 2 && st.entry_done == 0) remove_weakest();
    if (p() <= 2) st.entry_done = 0;
    // The trials overwrite the statistics of the model's positions.
    const kova::Vec<double> kept_t = st.coef_t, kept_p = st.coef_p;
    evaluate_candidates();
    if (st.best_candidate > 0) {
        st.step_status(st.best_candidate) = 11;
        st.entry_done = 1;
        rebuild_model();
    }
    if (st.entry_done == 0) stop_stepping();
    st.coef_t = kept_t;
    st.coef_p = kept_p;
    remove_weakest();
}

}  // namespace

void decide_next_step()
{
    if (st.step_mode == 1) decide_decrease();
    if (st.step_mode == 2) decide_increase_decrease();
    compute_scores();
}

}  // namespace kovadisc
