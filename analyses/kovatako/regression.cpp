// kovatako: the degree loop (the full polynomials of degree 5 to 2, each
// reduced stepwise), the single selection among the five powers, and the
// decision after each STEP: a removal, an entry or the end of the selection.
#include "kovatako.h"

#include "forms.h"
#include "frame.h"
#include "number_text.h"

namespace kovatako {

namespace {

void set_states(float value)
{
    for (int i = 1; i <= 5; ++i) st.term_state[i] = value;
    st.term_state[6] = kResponse;
}

// A model matrix with a term of no spread among several: its message and
// the restart question.
[[noreturn]] void singular_model_matrix()
{
    frame::clear_screen();
    kova::Form& f = frame::main_form();
    f.locate(24, 11);
    f.print("逆行列の算出でエラーが生じました");
    frame::ask_restart();
}

[[noreturn]] void no_significant_correlation()
{
    frame::append_result({"", std::string(14, ' ') + "有意な相関がありません", "", ""});
    st.fit.p = 0;
    for (int i = 1; i <= 5; ++i)
        if (st.term_state[i] == kInModel) st.term_state[i] = kCandidate;
    st.term_state[6] = 0;
    finish_polynomial_fit();
}

}  // namespace

void start_degree_fit()
{
    if (st.fit_degree < 1) ask_continue_with_file();
    const int d = st.fit_degree + 1;
    set_states(kUnused);
    for (int i = 1; i <= d; ++i) st.term_state[i] = kInModel;
    st.step = 0;
    st.print_answer = st.paint_answer = 'n';
    frame::append_result({"◆◆◆ " + kova::text_form(d) + "次の項　◆◆◆", ""});
    run_regression_step();
}

void next_degree()
{
    frame::append_result({""});
    --st.fit_degree;
    frame::transfer(start_degree_fit);
}

void start_single_selection()
{
    frame::clear_screen();
    set_states(kCandidate);
    st.fit = Fit{};
    st.fit_degree = 0;
    st.step = 0;
    frame::set_error_exit(frame::on_system_error);
    const FirstTerm first = first_term(st.poly);
    if (first.best < 1.91) no_significant_correlation();
    frame::main_form().print_line();
    if (first.p > 5) no_significant_correlation();
    st.term_state[first.power] = kInModel;
    run_regression_step();
}

void run_regression_step()
{
    Fit f;
    const FitOutcome outcome = fit_model(st.poly, st.term_state, f);
    if (outcome == FitOutcome::Singular) singular_model_matrix();
    if (outcome == FitOutcome::NotInvertible) {
        // A model matrix that cannot be inverted (a term without spread).
        if (st.fit_degree > 0) next_degree();
        frame::clear_screen();
        ask_continue_with_file();
    }
    frame::set_error_exit(frame::on_system_error);
    if (!f.reportable()) {
        // The model cannot be fitted: a line under its heading says why.
        std::vector<std::string> lines{""};
        for (std::string& l : unfitted_lines(f.unfitted)) lines.push_back(std::move(l));
        frame::append_result(lines);
        if (st.fit_degree > 0) next_degree();
        end_without_terms();
    }
    st.fit = f;
    write_step_report();
    compute_residuals();
    int candidates = 0;
    for (int i = 1; i <= 5; ++i)
        if (st.term_state[i] == kCandidate) ++candidates;
    if (candidates == 0 && st.removal == 0) write_residual_tests();
    if (candidates > 0) evaluate_remaining_terms();
    decide_next_step();
}

void evaluate_remaining_terms()
{
    const RemainingTerms r = remaining_terms(st.poly, st.term_state);
    write_remaining_terms(r);
    if (r.singular) singular_model_matrix();
    st.entry_candidate = r.entry;
}

void decide_next_step()
{
    for (int i = 1; i <= 5; ++i)
        if (st.term_state[i] == kJustRemoved) st.term_state[i] = kCandidate;
    if (st.removal != 0) {
        st.term_state[st.removal] = kJustRemoved;
        st.removal = 0;
        for (int i = 1; i <= 5; ++i)
            if (st.term_state[i] == kInModel) frame::transfer(run_regression_step);
        end_without_terms();
    }
    const int entry = st.entry_candidate;
    st.entry_candidate = 0;
    if (entry != 0) {
        st.term_state[entry] = kInModel;
        frame::transfer(run_regression_step);
    }
    write_residual_tests();
}

void end_without_terms()
{
    const std::string message = std::string(14, ' ') + "有意な多項式が算出されません";
    frame::append_result({"", message, ""});
    frame::append_summary({"", "", message, ""});
    st.fit.p = 0;
    finish_polynomial_fit();
}

}  // namespace kovatako
