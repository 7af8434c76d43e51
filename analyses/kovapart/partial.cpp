// Partial correlations with the confounders the user chooses: the question
// of how many and which, the tables in the result and summary texts, the
// P values, and the repeat questions.
#include "kovapart.h"

#include "correlation_marks.h"
#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_values.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>

namespace kovapart {

namespace {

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
        if (m <= k) break;
        frame::erase_previous_line();
    }
    frame::main_form().print_line();
    std::vector<int> chosen;
    if (m < 1) return chosen;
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

// The inverse of the d by d submatrix of S on `places`.
std::vector<double> invert_submatrix(const std::vector<int>& places)
{
    const int d = static_cast<int>(places.size());
    std::vector<double> a(static_cast<size_t>(d * d) + 1), b(static_cast<size_t>((d + 1) * (d + 1)) + 1),
        w(static_cast<size_t>((d + 1) * (d + 1)) + 1);
    for (int col = 1; col <= d; ++col)
        for (int row = 1; row <= d; ++row)
            a[static_cast<size_t>(row + d * (col - 1))] =
                st.used(places[static_cast<size_t>(row - 1)], places[static_cast<size_t>(col - 1)]);
    int16_t singular = 0;
    kova_dll::jaco(static_cast<int16_t>(d), a.data(), b.data(), w.data(), singular);
    if (singular != 0) {
        kova::message_box("逆行列の計算途中で致命的なエラーが生じました", kova::Buttons::Ok, kova::Icon::None,
                          frame::state.program_label);
        frame::ask_restart();
    }
    return b;
}

// -B(1, 2) / sqrt(B(1, 1) B(2, 2)) of the inverse (column stride d + 1).
double partial_correlation(const std::vector<double>& b, int d)
{
    auto at = [&](int i, int j) { return b[static_cast<size_t>(i + (d + 1) * (j - 1))]; };
    return kova::checked(-at(1, 2) / kova::checked_sqrt(at(1, 1) * at(2, 2)));
}

// The two-sided P (a fraction) of a partial correlation with f degrees of
// freedom.
double partial_p_value(double x, float f)
{
    float q = static_cast<float>(x * x);
    float t = q == 1 ? 999.0f : kova::checked_sqrt(kova::checked_div(q * f, 1 - q));
    double p = analyses::t_test_p(t, f) / 100;
    return p < 0 ? 0 : p;
}

[[noreturn]] void show_summary_and_ask_repeat()
{
    kova::Form& f = frame::main_form();
    frame::show_summary();
    f.fill_box(0, 392, 646, 457, 14);
    frame::ask_yes_no("繰り返しますか ?");
    frame::clear_summary_view();
    frame::clear_form();
    if (frame::state.reply_text == "y") report_partial_correlations();
    ask_new_combination();
}

}  // namespace

void report_partial_correlations()
{
    frame::set_error_exit(frame::on_system_error);
    if (st.roles.confounders.empty()) ask_new_combination();
    const std::vector<int> chosen = choose_confounders();
    if (chosen.empty()) ask_new_combination();

    const RoleSelection& r = st.roles;
    const int rows = static_cast<int>(r.rows.size());
    const int columns = static_cast<int>(r.columns.size());
    const int d = static_cast<int>(chosen.size()) + 2;
    const float f = st.n - static_cast<float>(d);
    std::vector<std::string> confounder_lines;
    for (int t : chosen) confounder_lines.push_back("      交絡変数 : " + r.confounder_names[static_cast<size_t>(t - 1)]);
    frame::append_result(confounder_lines);
    frame::clear_screen();

    std::vector<std::string> summary = simple_correlation_table();
    summary.insert(summary.end(), confounder_lines.begin(), confounder_lines.end());
    summary.insert(summary.end(), {"", ""});
    summary.push_back("● 偏相関係数  [ * P<0.05   ** P<0.01   \\ P<0.001   \\\\ P<0.0001   (自由度＝" +
                      kova::print_form(f) + ") ]");
    summary.push_back("");
    std::vector<std::string> result{"", "● 偏相関係数    (自由度＝" + kova::print_form(f) + ")", ""};
    const std::string heads = correlation_table_heads()[0];
    summary.push_back(heads);
    result.push_back(heads);

    const analyses::MarkThresholds marks = analyses::compute_mark_thresholds(f);
    kova::Mat<double> partial(columns, rows);
    for (int j = 1; j <= columns; ++j) {
        const std::string label = kova::format_using("&       &", r.column_labels[static_cast<size_t>(j - 1)]);
        std::string s_line = label, r_line = label;
        for (int i = 1; i <= rows; ++i) {
            std::vector<int> places{i, rows + j};
            for (int t : chosen) places.push_back(rows + columns + t);
            const double x = partial_correlation(invert_submatrix(places), d);
            partial(j, i) = x;
            s_line += kova::format_nonzero(" ##.###", x) + analyses::significance_mark(x, marks);
            r_line += kova::format_nonzero(" ##.###  ", x);
        }
        summary.push_back(s_line);
        result.push_back(r_line);
    }
    summary.insert(summary.end(), {"", ""});
    frame::append_summary(summary);
    frame::main_form().print_line();

    result.insert(result.end(), {"", "   偏相関係数の確率値（Ｐ）", "", heads});
    for (int j = 1; j <= columns; ++j) {
        std::string line = kova::format_using("&       &", r.column_labels[static_cast<size_t>(j - 1)]);
        // Without a degree of freedom there is no test: the cell stays blank.
        for (int i = 1; i <= rows; ++i)
            line += f <= 0 ? std::string(9, ' ') : kova::format_using("###.#### ", partial_p_value(partial(j, i), f));
        result.push_back(line);
    }
    result.insert(result.end(), {"", ""});
    frame::append_result(result);
    show_summary_and_ask_repeat();
}

void ask_new_combination()
{
    frame::clear_screen();
    frame::ask_yes_no("最初のデータで組合せを変えて行いますか ?");
    if (frame::state.reply_text != "y") frame::end_program();
    if (st.method == 2) {
        frame::append_result({"", ""});
        st.correlation = st.saved_typed;
    }
    draw_role_screen();
}

}  // namespace kovapart
