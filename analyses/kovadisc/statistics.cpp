// The basic data of each group with a two-group test per variable, the
// covariance matrices of the groups and the pooled one (method.cpp), and the
// starting model of the selection method.
#include "kovadisc.h"
#include "report.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "number_text.h"
#include "two_group_tests.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovadisc {

namespace {

bool used(int v) { return frame::state.selection.marks[static_cast<size_t>(v)] == 1; }

// Whether variable v's test is more significant than variable w's: the
// smaller P, in double; P values that both underflow to 0 (or are equal)
// are ordered by |t|, so that no tie of rounded P chooses.
bool more_significant(int v, int w)
{
    if (st.test_p(v) != st.test_p(w)) return st.test_p(v) < st.test_p(w);
    return std::fabs(st.variable_t(v)) > std::fabs(st.variable_t(w));
}

[[noreturn]] void set_up_initial_model()
{
    kova::Form& f = frame::main_form();
    f.cls(0);
    // Method 1 tries to start from the single most significant variable. The others start from all
    // chosen variables: method 3 with step_mode 0, which leads straight to the scores, the rest
    // with step_mode 1, the decrease.
    const int method = frame::state.option[2];
    bool single = false;
    if (method == 1) {
        int best_variable = 0;
        for (int v = 1; v <= st.k; ++v)
            if (st.step_status(v) == 10 && st.not_tested(v) == 0 && st.test_p(v) < 5.1 &&
                (best_variable == 0 || more_significant(v, best_variable)))
                best_variable = v;
        // P is in percent. The search admits values up to 5.1, but only a best P below 5 starts
        // the single-variable model. With a best P of 5.05, method 1 falls through to the full
        // model and the decrease.
        if (best_variable > 0 && st.test_p(best_variable) < 5) {
            st.step_status(best_variable) = 11;
            st.step_mode = 2;
            single = true;
        }
    }
    if (!single) {
        st.entry_done = 0;
        st.step_mode = method == 3 ? 0 : 1;
        for (int v = 1; v <= st.k; ++v)
            if (st.step_status(v) == 10) st.step_status(v) = 11;
    }
    // Built from the statuses, so the model lists its variables in ascending order, with slot 0
    // unused.
    st.model.assign(1, 0);
    for (int v = 1; v <= st.k; ++v)
        if (st.step_status(v) == 11) st.model.push_back(static_cast<int16_t>(v));
    st.model_size = static_cast<int16_t>(st.model.size() - 1);
    f.cls(0);
    // start_step takes over for good, so the message below appears only when too few samples
    // remain: 15 samples allow 11 variables, but 12 leave a difference of 3 and are refused.
    if (st.n - st.model_size > 3) start_step();
    kova::message_box("サンプル数が少ないため解析ができません", kova::Buttons::Ok, kova::Icon::None,
                      frame::state.program_label);
    frame::ask_restart();
}

[[noreturn]] void compute_pooled_covariance()
{
    // The matrices cover all k variables, not just the chosen ones, so later steps can index them
    // by variable number whatever the model holds.
    covariance_matrices(st.group1, st.group2, st.k, st.n1, st.n2, st.n, st.cov1, st.cov2, st.pooled);
    frame::append_result(pooled_covariance_lines(st.pooled, st.chosen, st.n1, st.n2));
    st.mean_difference.redim(st.k);
    for (int v = 1; v <= st.k; ++v) st.mean_difference(v) = st.mean1(v) - st.mean2(v);
    set_up_initial_model();
}

}  // namespace

void compute_basic_statistics()
{
    const int k = st.k;
    kova::Vec<double> sd1(k), sd2(k);
    st.mean1.redim(k);
    st.mean2.redim(k);
    st.variable_t.redim(k);
    st.test_p.redim(k);
    st.not_tested.redim(k);
    int zero_sd_variable = 0;
    for (int v = 1; v <= k; ++v) {
        float low = 0, high = 0, count = 0;
        kova_dll::mean(static_cast<int16_t>(st.n1), st.group1.column(v), st.mean1(v), sd1(v), low, high, count);
        kova_dll::mean(static_cast<int16_t>(st.n2), st.group2.column(v), st.mean2(v), sd2(v), low, high, count);
        // Only chosen variables can stop the analysis here; an unused one may be constant. When
        // several fail, the message names the highest-numbered, as each overwrites the one before.
        if (used(v) && !analyses::both_vary({st.n1, st.mean1(v), sd1(v)}, {st.n2, st.mean2(v), sd2(v)}))
            zero_sd_variable = v;
    }
    if (zero_sd_variable != 0) {
        kova::message_box("標準偏差が０の変数(" + kova::text_form(zero_sd_variable) +
                              " )があるので、その変数を削除して下さい",
                          kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
        // Incomplete rows were already removed for this choice, so the groups are restored before
        // another is made.
        restore_split_data();
        frame::select_variables();
    }
    std::vector<BasicDataRow> rows;
    for (int v = 1; v <= k; ++v) {
        const VariableTest t = test_variable(st.n1, st.n2, st.mean1(v), st.mean2(v), sd1(v), sd2(v));
        st.test_p(v) = t.p;
        st.not_tested(v) = t.tested ? 0 : 1;
        // Without a test no t is stored; set_up_initial_model checks not_tested before it compares
        // variables, so that entry is never used to pick the best one.
        if (t.tested) st.variable_t(v) = t.t;
        if (used(v) && v != st.barred_variable)
            rows.push_back({v, frame::state.data.names[static_cast<size_t>(v - 1)], st.mean1(v), st.mean2(v), sd1(v),
                            sd2(v), t});
    }
    // The basic data must be appended before the next call, which writes the pooled matrix and
    // then passes on to the model without returning.
    frame::append_result(basic_data_lines(rows, st.n1, st.n2));
    compute_pooled_covariance();
}

}  // namespace kovadisc
