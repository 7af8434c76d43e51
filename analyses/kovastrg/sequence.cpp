// The analysis of one pass over the chosen variables: each dependent
// variable in turn, its first independent variables, the regression steps
// (stepwise at P = 0.05, or changed on the user's request), and the
// closing question.
#include "kovastrg.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "number_text.h"
#include "p_values.h"
#include "regression_screens.h"
#include "step_summary.h"
#include "text.h"
#include "work_files.h"

#include <algorithm>
#include <cmath>

namespace kovastrg {

namespace {

// Slot 0 of st.role holds no variable: roles are looked up by the variable's own number, counted
// from 1.
int16_t& role(int v) { return st.role[static_cast<size_t>(v)]; }

int count_role(int16_t r) { return static_cast<int>(std::count(st.role.begin() + 1, st.role.end(), r)); }

bool dependent_asked() { return frame::state.option[2] == 2; }

// The range test comes first, so a number outside 1 to st.p does not reach the role lookup. Adding
// (mode 1) needs a variable still kIndependent, removing needs one that is kInModel.
bool eligible_for_entry(int v)
{
    return v >= 1 && v <= st.p && role(v) == (st.entry_mode == 1 ? kIndependent : kInModel);
}

// Why a variable cannot be entered or removed.
const char* entry_refusal(int)
{
    return st.entry_mode == 1 ? "投入できる独立変数でない" : "モデルに含まれる変数でない";
}

// Both callbacks read st.entry_mode at the time they are called, so this one constant object
// serves adding and removing alike; enter_variable must set the mode before the entry starts.
const analyses::NumberEntrySettings kNumberEntry = [] {
    analyses::NumberEntrySettings s = analyses::list_entry_settings("≫ 矢印で変更 ≫実行");
    s.eligible = eligible_for_entry;
    s.ineligible_reason = entry_refusal;
    return s;
}();

// A variable of the mode's role, by its number.
int16_t enter_variable(int16_t mode, const char* prompt)
{
    st.entry_mode = mode;
    kova::Form& f = frame::main_form();
    kova::beep();
    f.locate(8, 22);
    f.color(2, 14);
    f.print(prompt);
    const int16_t v = analyses::enter_variable_number(st.number_entry, kNumberEntry, 22, st.p, frame::state.data.names);
    f.color(0, 14);
    f.locate(0, 22);
    f.print(std::string(78, ' '));
    return v;
}

[[noreturn]] void step_proper();

// The independent variable with the strongest significant simple
// correlation enters first; none: the next dependent variable.
[[noreturn]] void first_stepwise_variable()
{
    // If nothing exceeds 1.9, chosen stays 0, but best is then below 1.95 and the function leaves
    // before role(chosen) is used. A best value of 1.92 does set chosen and is still refused.
    double best = 1.9;
    int16_t chosen = 0;
    for (int16_t i = 1; i <= st.p; ++i) {
        if (role(i) != kIndependent) continue;
        // The larger of the two mirrored cells is the value tested below as t with n - 2 degrees
        // of freedom; a pair of equal size is passed over.
        const double a = std::fabs(st.cp.r(i, st.d)), b = std::fabs(st.cp.r(st.d, i));
        if (a == b) continue;
        const double value = std::max(a, b);
        if (value > best) {
            best = value;
            chosen = i;
        }
    }
    // The probability is in percent, so 5 is the P = 0.05 limit. Values under 1.95 are refused
    // without calling the test.
    if (best < 1.95 || analyses::t_test_p(static_cast<float>(best), static_cast<float>(st.n - 2)) > 5) {
        frame::append_result({std::string(14, ' ') + "有意な相関を示す独立変数がありません", ""});
        // next_dependent reads this flag and then leaves out the separator line.
        st.no_significant = true;
        st.refit = false;
        next_dependent();
    }
    role(chosen) = kInModel;
    st.k = 1;
    prepare_model_matrix();
    step_proper();
}

// Fits and reports the model made of the variables now marked kInModel; the model matrix must be
// prepared before the call. In a stepwise analysis, the part after the entry and removal block is
// reached only when the model stays as it is.
void step_proper()
{
    if (st.stepwise) {
        st.step_counter += 1;
        frame::append_result({"  【 STEP" + kova::print_form(st.step_counter) + "】", ""});
    }
    report_regression_step();
    compute_residuals();
    report_remaining_variables();
    if (st.stepwise && st.candidate_count > 0) {
        // Removal is tried before entry and ends the step, so at most one variable changes between
        // two fits. The test on st.k keeps the last variable in the model.
        if (st.removal != 0 && st.k != 1) {
            role(st.removal) = kIndependent;
            --st.k;
            // Makes run_regression_step keep the current dependent variable instead of choosing
            // one.
            st.refit = true;
            frame::transfer(run_regression_step);
        }
        if (st.entry != 0) {
            role(st.entry) = kInModel;
            ++st.k;
            st.refit = true;
            frame::transfer(run_regression_step);
        }
    }
    analyses::show_step_summary();
    // An exact fit leaves no residuals to list; the Durbin-Watson block
    // says so.
    if (!st.automatic && !st.fit.exact) {
        frame::ask_yes_no("観測値,予測値,残差が必要ですか ?");
        if (frame::state.reply_text == "y") {
            frame::append_result({"観測値,予測値および残差"});
            frame::transfer(write_residual_listing);
        }
    }
    frame::transfer(report_durbin_watson);
}

}  // namespace

void begin_regression_analysis()
{
    if (st.stepwise) {
        st.scan = 0;
        frame::transfer(choose_dependent);
    }
    int16_t first = 0;
    for (int16_t v = 1; v <= st.p && first == 0; ++v)
        if (role(v) == kDependent) first = v;
    if (first == 0) ask_continue_with_file();
    frame::VariableSelection& sel = frame::state.selection;
    sel.numbers.clear();
    for (int16_t v = 1; v <= st.p; ++v)
        if (role(v) == kIndependent) sel.numbers.push_back(v);
    if (sel.numbers.empty()) {
        st.k = 0;
        frame::clear_screen();
        ask_continue_with_file();
    }
    if (frame::state.option[3] == 1) {
        // Marks are counted from 1 but numbers from 0, hence the extra element: with independents
        // 2, 5 and 7, marks[3] belongs to numbers[2], variable 7.
        sel.marks.assign(sel.numbers.size() + 1, 1);
        frame::transfer(take_first_independents);
    }
    sel.note = "従属変数 ― " + kova::sjis_left(frame::state.data.names[static_cast<size_t>(first - 1)], 12);
    sel.note_column = 53;
    sel.note_color = 13;
    frame::select_variables();
}

void take_first_independents()
{
    frame::VariableSelection& sel = frame::state.selection;
    st.k = 0;
    for (size_t j = 1; j <= sel.numbers.size(); ++j) {
        if (sel.marks[j] != 1) continue;
        role(sel.numbers[j - 1]) = kInModel;
        ++st.k;
    }
    sel.numbers.clear();
    sel.note.clear();
    frame::clear_screen();
    if (st.k == 0) ask_continue_with_file();
    frame::transfer(run_regression_step);
}

void run_regression_step()
{
    frame::clear_screen();
    kova::delete_if_exists(kova::work::kSummaryText);
    analyses::hide_step_summary();
    prepare_model_matrix();
    st.scan = 0;
    // choose_dependent goes on to step_proper itself and does not come back, so the call after
    // this line serves refits only.
    if (!st.refit) choose_dependent();
    step_proper();
}

// The search resumes after st.scan, so callers set it to 0 to start from the first variable. A
// declined variable keeps kDependent and can be offered again in a later search.
void choose_dependent()
{
    frame::state.reply_text.clear();
    while (st.scan < st.p) {
        ++st.scan;
        if (role(st.scan) != kDependent) continue;
        if (st.automatic || !dependent_asked()) {
            frame::state.reply_text = "y";
        } else {
            frame::draw_message_strip();
            frame::ask_yes_no("変数" + kova::text_form(static_cast<int>(st.scan)) + "を従属変数として使用しますか ?");
        }
        if (frame::state.reply_text != "y") continue;
        role(st.scan) = kCurrentDependent;
        st.d = st.scan;
        st.step_counter = 0;
        st.no_significant = false;
        frame::append_result({kova::format_using("従属変数の番号 ###  --- ", st.d) +
                                  frame::state.data.names[static_cast<size_t>(st.d - 1)],
                              ""});
        st.syy = st.cp.s(st.d, st.d);
        // The stepwise route prepares its matrix after picking the first variable; for the other
        // route run_regression_step has already done so.
        if (st.stepwise) first_stepwise_variable();
        step_proper();
    }
    ask_continue_with_file();
}

void ask_change_independents()
{
    frame::append_result({""});
    if (!st.stepwise) {
        if (st.candidate_count != 0) {
            frame::ask_yes_no("独立変数を増やしますか ?");
            if (frame::state.reply_text == "y") {
                const int16_t v = enter_variable(1, "加える独立変数は");
                ++st.k;
                st.refit = true;
                role(v) = kInModel;
                analyses::hide_step_summary();
                frame::transfer(run_regression_step);
            }
        }
        frame::ask_yes_no("独立変数を除去しますか ?");
        // With a single variable in the model a yes removes nothing, and the work on this
        // dependent variable closes as after a no.
        if (frame::state.reply_text == "y" && count_role(kInModel) > 1) {
            const int16_t v = enter_variable(2, "減らす独立変数は");
            --st.k;
            // A stepwise removal gives kIndependent back; this role instead makes
            // eligible_for_entry refuse the variable when its number is entered for adding.
            role(v) = kRemovedByUser;
            st.refit = true;
            analyses::hide_step_summary();
            frame::transfer(run_regression_step);
        }
    }
    // Done before the count below, so that only the dependent variables still to be analysed keep
    // the program going.
    role(st.d) = kUnused;
    analyses::hide_step_summary();
    kova::delete_if_exists(kova::work::kSummaryText);
    if (count_role(kDependent) == 0) ask_continue_with_file();
    if (st.automatic) {
        st.refit = false;
        next_dependent();
    }
    frame::state.reply_text = "y";
    if (dependent_asked()) {
        frame::clear_screen();
        analyses::hide_step_summary();
        frame::draw_message_strip();
        frame::ask_yes_no("選択された独立・従属変数で分析を続行しますか ?");
    }
    frame::clear_screen();
    if (frame::state.reply_text != "y") ask_continue_with_file();
    st.refit = false;
    next_dependent();
}

void next_dependent()
{
    for (int16_t& r : st.role) {
        if (r == kInModel) r = kIndependent;
        // first_stepwise_variable comes here without passing ask_change_independents, so its
        // dependent variable still has the current role and is given up here.
        if (st.stepwise && r == kCurrentDependent) r = kUnused;
    }
    if (!st.no_significant) write_dependent_separator();
    frame::append_result({""});
    // Without steps the independent variables are collected anew for the next dependent variable;
    // a stepwise analysis only restarts the search.
    if (!st.stepwise) frame::transfer(begin_regression_analysis);
    st.scan = 0;
    st.k = 0;
    frame::transfer(choose_dependent);
}

// Does not return: a yes leads to a new role list on the same data set, while another reply or a
// fully automatic run ends the program.
void ask_continue_with_file()
{
    if (!full_automatic()) {
        frame::draw_message_strip();
        frame::ask_yes_no("このデータファイルで分析を続けますか ?");
        if (frame::state.reply_text == "y") {
            write_dependent_separator();
            frame::transfer(enter_role_list);
        }
    }
    frame::end_program();
}

void write_dependent_separator() { frame::append_result({std::string(20, ' ') + std::string(40, '='), ""}); }

}  // namespace kovastrg
