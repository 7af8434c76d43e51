// Partial correlations with the confounders the user chooses: the question
// of how many and which, the tables in the result and summary texts, and
// the repeat questions.
#include "kovapart.h"

#include "dependent_variables_text.h"
#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "number_text.h"

#include <algorithm>

namespace kovapart {

namespace {

// Numbers the confounders from 1 by their place in st.roles.confounder_names. The number shown is
// the one choose_confounders returns and partial_correlations adds to rows + columns; it is not
// the variable's number in the data.
void show_confounder_list()
{
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    f.color(2, 14);
    f.print_line("  交絡変数の番号が変ります");
    f.print_line();
    f.color(1, 14);
    const std::vector<std::string>& names = st.roles.confounder_names;
    for (size_t t = 0; t < names.size(); ++t) f.print_line(kova::format_using("       ##   ", static_cast<double>(t + 1)) + names[t]);
    f.print_line();
    f.print_line();
    f.color(0, 14);
}

// A whole number typed after the prompt (halves to even).
int ask_whole_number(const char* prompt)
{
    return kova::to_int16(kova::val(frame::main_form().line_input(prompt)));
}

// The chosen confounders (numbers 1..k in the order chosen); empty when the
// user chose none. Every number is taken once.
std::vector<int> choose_confounders()
{
    const int k = static_cast<int>(st.roles.confounders.size());
    int m = 0;
    for (;;) {
        show_confounder_list();
        m = ask_whole_number("  交絡変数の数は       ");
        // Zero and negative counts pass too and end as an empty choice below; a count above k
        // brings the list and the question again.
        if (m <= k) break;
        frame::erase_previous_line();
    }
    frame::main_form().print_line();
    std::vector<int> chosen;
    if (m < 1) return chosen;
    // With m equal to k nothing is left to choose, so no numbers are asked. Past this branch m is
    // below k, so an unused number remains at every turn of the loop.
    if (m == k) {
        for (int t = 1; t <= m; ++t) chosen.push_back(t);
        return chosen;
    }
    kova::Form& f = frame::main_form();
    bool noted = false;
    while (static_cast<int>(chosen.size()) < m) {
        int t = ask_whole_number("    その変数番号は 　　");
        bool taken = std::find(chosen.begin(), chosen.end(), t) != chosen.end();
        if (t < 1 || t > k || taken) {
            // Asked again on the same row, with the reason beside it.
            frame::erase_previous_line();
            const int row = f.row();
            f.locate(36, row);
            // Blanks go first because the two reasons differ in length and the longer one would
            // show behind the shorter.
            f.print(std::string(42, ' '));
            f.locate(36, row);
            f.color(2, 14);
            f.print(taken ? "その変数は既に選択されています"
                          : "1 から" + kova::print_form(k) + "までの番号を入力して下さい");
            f.color(0, 14);
            f.locate(0, row);
            noted = true;
            continue;
        }
        // After an accepted number the cursor stands one row below it, so the old reason is wiped
        // at row() - 1 and the cursor put back.
        if (noted) {
            const int row = f.row() - 1;
            f.locate(36, row);
            f.print(std::string(42, ' '));
            f.locate(0, row + 1);
            noted = false;
        }
        chosen.push_back(t);
    }
    return chosen;
}

[[noreturn]] void show_summary_and_ask_repeat()
{
    kova::Form& f = frame::main_form();
    frame::show_summary();
    f.fill_box(0, 392, 646, 457, 14);
    frame::ask_yes_no("繰り返しますか ?");
    frame::clear_summary_view();
    frame::clear_form();
    // A "y" keeps the roles and st.used and asks for confounders again; any other reply leads to
    // the question about new roles. Neither call may return, since this function is noreturn.
    if (frame::state.reply_text == "y") report_partial_correlations();
    ask_new_combination();
}

// A row, a column and the confounders whose correlations cannot be inverted:
// the message names those that are linear combinations of which.
[[noreturn]] void refuse_singular(const std::vector<int>& places)
{
    const RoleSelection& r = st.roles;
    const int rows = static_cast<int>(r.rows.size()), columns = static_cast<int>(r.columns.size());
    const int d = static_cast<int>(places.size());
    kova::Mat<double> a(d, d);
    std::vector<int> numbers;
    for (int i = 1; i <= d; ++i) {
        const int place = places[static_cast<size_t>(i - 1)];
        for (int j = 1; j <= d; ++j) a(i, j) = st.used(place, places[static_cast<size_t>(j - 1)]);
        // Turns a place in st.used back into a variable number, parallel to the rows of a. With 2
        // rows and 3 columns, place 2 gives rows[1], place 4 gives columns[1] and place 6 gives
        // confounders[0].
        numbers.push_back(place <= rows             ? r.rows[static_cast<size_t>(place - 1)]
                          : place <= rows + columns ? r.columns[static_cast<size_t>(place - rows - 1)]
                                                    : r.confounders[static_cast<size_t>(place - rows - columns - 1)]);
    }
    kova::message_box(analyses::singular_matrix_reason(a, numbers, st.names), kova::Buttons::Ok, kova::Icon::None,
                      frame::state.program_label);
    frame::ask_restart();
}

}  // namespace

// Needs st.used as build_used_matrix left it for the current roles, so a repeat with other
// confounders can come straight here. Having no confounders, or choosing none, leads to the
// question about a new combination.
void report_partial_correlations()
{
    frame::set_error_exit(frame::on_system_error);
    if (st.roles.confounders.empty()) ask_new_combination();
    const std::vector<int> chosen = choose_confounders();
    if (chosen.empty()) ask_new_combination();

    const RoleSelection& r = st.roles;
    const int rows = static_cast<int>(r.rows.size());
    const int columns = static_cast<int>(r.columns.size());
    // With 11 samples and one confounder, f is 11 - 3 = 8. Many confounders on few samples can
    // bring it to zero or below, which partial_result_lines allows for.
    const float f = st.n - static_cast<float>(chosen.size() + 2);
    std::vector<std::string> confounder_lines;
    for (int t : chosen) confounder_lines.push_back("      交絡変数 : " + r.confounder_names[static_cast<size_t>(t - 1)]);
    frame::append_result(confounder_lines);
    frame::clear_screen();

    const PartialCorrelations partial = partial_correlations(st.used, rows, columns, chosen);
    // Has to come before the tables: on a singular submatrix partial_correlations stops at once,
    // and the cells after it are not filled.
    if (partial.singular) refuse_singular(partial.failed_places);
    frame::append_summary(partial_summary_lines(partial.r, confounder_lines, f));
    frame::main_form().print_line();
    frame::append_result(partial_result_lines(partial.r, f));
    show_summary_and_ask_repeat();
}

void ask_new_combination()
{
    frame::clear_screen();
    frame::ask_yes_no("最初のデータで組合せを変えて行いますか ?");
    if (frame::state.reply_text != "y") frame::end_program();
    // prepare_analysis_arrays saved this copy for method 2; putting it back lets each new role
    // choice start from the same matrix.
    if (st.method == 2) {
        frame::append_result({"", ""});
        st.correlation = st.saved_typed;
    }
    draw_role_screen();
}

}  // namespace kovapart
