// The varimax rotation of the first k component loadings: the
// communalities before and after, the factor matrix, the factor scores
// (printed when the option says so), and the rotation again with another
// number of factors.
#include "kovacomp.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "method.h"
#include "number_text.h"
#include "report.h"
#include "work_files.h"

#include <algorithm>

namespace kovacomp {

namespace {

[[noreturn]] void ask_factor_loading_plot();

// The number of factors, 2 to `largest`; a fraction is checked as typed and
// its whole part used.
int ask_factor_count(int largest)
{
    kova::Form& f = frame::main_form();
    for (;;) {
        f.locate(10, 20);
        f.print("因子数を何個とりますか (# 2 -" + kova::print_form(largest));
        const double k = kova::val(f.line_input(")  "));
        f.locate(0, 20);
        f.print(std::string(78, ' '));
        if (k >= 2 && k <= largest) return static_cast<int>(k);
    }
}

[[noreturn]] void ask_rotate_again()
{
    frame::clear_screen();
    write_eigenvalue_summary();
    if (ask_over_summary("主成分数を変えて Varimax 回転を行ないますか ?") != "y") ask_new_variables();
    st.scores = {};
    run_varimax();
}

[[noreturn]] void print_or_save_factor_scores()
{
    if (st.print_scores == 1) {
        std::vector<std::string> lines{" [ 因子得点 ]  * *  Σ(因子負荷量)X(基準化観測値)  * *", ""};
        for (std::string& l : score_table(st.scores, static_cast<int>(st.n), st.factors, true))
            lines.push_back(std::move(l));
        frame::append_result(lines);
    }
    frame::clear_screen();
    if (st.save_scores == 1) save_scores(st.factors);
    ask_rotate_again();
}

// The rotated loadings applied to the standardised observations; none for
// a typed matrix or a variable without spread.
[[noreturn]] void compute_factor_scores()
{
    if (st.input_path == 2) ask_rotate_again();
    frame::clear_screen();
    if (!compute_scores(st.rotated, st.factors)) ask_rotate_again();
    st.score_kind = 2;
    if (ask_over_summary("因子得点を二次平面にプロットしますか ?") == "y") plot_scores(st.factors);
    print_or_save_factor_scores();
}

[[noreturn]] void ask_factor_loading_plot_step()
{
    frame::clear_screen();
    const std::string reply = ask_over_summary("X-Y 軸上に因子負荷量を表わしますか ?");
    kova::delete_if_exists(kova::work::kGraphPicture);
    if (reply != "y") {
        frame::clear_screen();
        compute_factor_scores();
    }
    int x = 1, y = 2;
    if (st.factors != 2) {
        kova::Form& f = frame::main_form();
        f.locate(4, 19);
        f.print("因子番号を入力して下さい");
        x = ask_axis("X-軸  ---------  ", "因 子 # ", 20, st.factors, 0);
        y = ask_axis("Y-軸  ---------  ", "因 子 # ", 21, st.factors, x);
    }
    plot_loadings(st.rotated, x, y, true);
    if (st.factors != 2) ask_factor_loading_plot();
    frame::clear_screen();
    kova::delete_if_exists(kova::work::kGraphPicture);
    compute_factor_scores();
}

// After each plot of more than two factors the question comes again.
void ask_factor_loading_plot() { frame::transfer(ask_factor_loading_plot_step); }

}  // namespace

void run_varimax()
{
    frame::clear_screen();
    frame::show_summary();
    const int largest = std::min(positive_count(), 14);
    // Fewer than two positive eigenvalues leave nothing to rotate.
    if (largest < 2) {
        frame::clear_summary_view();
        ask_loadings_axes();
    }
    const int k = ask_factor_count(largest);
    frame::clear_summary_view();
    st.eigenvectors = {};
    st.factors = k;
    Varimax v;
    if (!varimax(st.correlation, static_cast<int>(st.p), k, v)) frame::ask_restart();
    st.rotated = std::move(v.rotated);
    st.factor_sums = std::move(v.sums);
    frame::append_result(varimax_block(st.chosen, v.communalities, st.rotated, st.factor_sums, k, v.sweeps));
    kova::delete_if_exists(kova::work::kSummaryText);
    frame::append_summary(factor_summary(st.chosen, st.rotated, st.factor_sums, k));
    ask_factor_loading_plot();
}

}  // namespace kovacomp
