// The least-squares line of Y on X: the output questions, the figure, the
// equation with its t test, the printout, the prediction of Y for typed X
// values with its 95% interval, then the analysis-of-variance table and the
// 95% intervals of the slope and the intercept (report.cpp).
#include "kovasimp.h"

#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "printer.h"

#include <cmath>
#include <string>

namespace kovasimp {

namespace {

kova::Form& form() { return frame::main_form(); }

double n_of() { return st.sample_count; }

// The line of the pairs into the state.
void fit_line_of_pairs()
{
    st.line = fit_line(static_cast<int16_t>(st.sample_count), st.pair_x, st.pair_y, st.pairs);
}

// The t test of the slope; an exact line is beyond every level.
void slope_probability()
{
    if (st.line.exact) st.p_value = 0;
    else t_probability(st.line.t_value, n_of() - 2);
}

void ask_output_questions()
{
    ask_paint_no_yes_colour("図をプリント出力しますか ?");
    const std::string reply = frame::state.reply_text;
    st.paint_flag = reply == "p" ? "y" : "n";
    st.print_flag = reply == "y" ? "y" : "n";
    st.interval_kind = 0;
    st.interval_label = "回帰直線";
    if (std::fabs(st.line.correlation_r) > 0.99f) {
        st.regression_line_flag = "n";
        return;
    }
    frame::ask_yes_no("回帰直線を入れますか ?");
    st.regression_line_flag = frame::state.reply_text == "y" ? "y" : "n";
    if (st.regression_line_flag != "y" || st.transform_code != 0) return;
    slope_probability();
    if (st.p_value > 5) return;
    ask_one_or_two_or_escape("95%信頼区間は< 1:回帰直線 2:観察データ >のどちら ?");
    if (frame::state.choice_reply != "1") {
        st.interval_kind = 1;
        st.interval_label = "観察データ";
    }
}

// The figure on the form, and on the printer while the analysis is printed.
void draw_figure()
{
    on_graph_error();
    draw_regression_figure();
    graph_error_exit_off();
}

// The equation; `sign_gap` blanks stand before the sign of the intercept.
std::string equation(int sign_gap)
{
    std::string y_prefix, y_suffix, x_prefix, x_suffix;
    const char* const prefixes[4] = {"", "log[", "√[", "ln["};
    const int code = static_cast<int>(st.transform_code);
    if (code >= 1 && code <= 3) {
        (st.transformed_variable == 1 ? y_prefix : x_prefix) = prefixes[code];
        (st.transformed_variable == 1 ? y_suffix : x_suffix) = "]";
    }
    const double a = st.line.intercept;
    const std::string sign = a < 0 ? "-" : a > 0 ? "+" : " ";
    return y_prefix + "Y(" + kova::print_form(st.dependent_number) + ")" + y_suffix + " = " +
           kova::format_statistic(choose_coefficient_mask(st.line.slope), st.line.slope) + " x " + x_prefix + "X(" +
           kova::print_form(static_cast<int>(st.independent_number)) + ")" + x_suffix +
           std::string(static_cast<size_t>(sign_gap), ' ') + sign +
           kova::format_statistic(choose_coefficient_mask(a), std::fabs(a));
}

std::string axis_note()
{
    const int code = static_cast<int>(st.transform_code);
    if (code < 1 || code > 3) return "";
    if (st.transformed_variable == 2 && st.x_axis_original == 0)
        return std::string("         [ 横軸は変換") + (st.labels_turned_back ? "尺度 ]" : "後値 ]");
    if (st.transformed_variable == 1 && st.y_axis_original == 0) return "         [ 縦軸は変換後値 ]";
    return "";
}

void show_equation()
{
    kova::Form& f = form();
    f.locate(6, 19);
    slope_probability();
    p_value_text();
    f.print("回帰式  (有意性  " + st.p_text + ")" + axis_note());
    f.locate(8, 20);
    f.print(equation(4));
}

bool band_wanted() { return st.transform_code == 0 && st.regression_line_flag == "y" && st.p_value < 5; }

void print_and_write_equation()
{
    const std::string line = std::string(8, ' ') + equation(3);
    if (st.print_flag == "y") {
        restart_print_below_graph();
        print_variable_numbers();
        const std::string r_line = std::string(12, ' ') + "r =" + apart_statistic("#####.###", st.line.correlation_r) +
                                   "  (df=" + kova::print_form(static_cast<int>(n_of() - 2)) + ")　      " + st.p_text;
        for (const std::string& l : {std::string("  回帰式および相関係数"), line, r_line, std::string()}) {
            frame::printer().print_line(l);
            frame::count_print_line();
        }
    }
    frame::append_result({"  回帰式", line, ""});
}

// One predicted Y at a typed X, with the interval of the band chosen.
void predict_one_value()
{
    kova::Form& f = form();
    f.locate(10, 21);
    const auto x = static_cast<float>(kova::val(f.line_input("Ｘの値は    ")));
    // Y and its limits stay in double up to the result text: data far from
    // 0 lose the digits of their spread in a single.
    const double y = st.line.slope * x + st.line.intercept;
    f.locate(45, 21);
    f.print("Ｙ =" + kova::print_form(static_cast<float>(y)));
    const Limits l = confidence_limits_at(x);
    frame::append_result({"    Ｘ =" + kova::format_statistic("######.###   ", x) + kova::format_statistic("Ｙ =######.###", y) + "  (" +
                         kova::format_statistic("#######.### ～ #######.### )", {l.lower, l.upper})});
}

// The figure again (without the band), then the question; each yes reads
// one X value.
void offer_prediction()
{
    st.prediction_header = false;
    kova::Form& f = form();
    for (;;) {
        st.print_flag = "n";
        draw_figure();
        show_equation();
        f.locate(62, 8);
        f.print(std::string(18, ' '));
        f.locate(66, 9);
        f.print(std::string(14, ' '));
        frame::ask_yes_no("この回帰式にＸ値を入れてＹ値を予測しますか ?");
        for (int row = 19; row <= 22; ++row) {
            f.locate(0, row);
            f.print(std::string(78, ' '));
        }
        if (frame::state.reply_text != "y") {
            frame::append_result({""});
            return;
        }
        if (!st.prediction_header) {
            frame::append_result({"  回帰式による推定" + std::string(26, ' ') + "(Yの95%信頼区間)" + std::string(5, ' ') + "≪" +
                                 st.interval_label});
            st.prediction_header = true;
        }
        draw_figure();
        predict_one_value();
    }
}

}  // namespace

void run_regression()
{
    fit_line_of_pairs();
    if (st.transform_code == 4) run_quadratic();
    ask_output_questions();
    write_variable_numbers();
    write_means_block();
    if (st.print_flag == "y") begin_printed_graph(55);
    draw_figure();
    show_equation();
    if (band_wanted()) {
        on_graph_error();
        draw_confidence_band();
        graph_error_exit_off();
    }
    print_and_write_equation();
    if (st.paint_flag == "y") save_figure_for_paint();
    if (!(st.transform_code == 0 && st.print_flag == "y")) frame::wait_for_end_key("");
    if (band_wanted()) {
        // The redrawn figures are not printed; the analysis stays a printed one.
        const std::string printed = st.print_flag;
        offer_prediction();
        st.print_flag = printed;
    }
    write_anova_table();
    write_coefficient_intervals();
    end_or_continue();
}

void end_or_continue()
{
    frame::clear_screen();
    ask_continue_analysis();
    if (frame::state.reply_text != "y") frame::end_program();
    if (st.print_flag != "y") write_analysis_separator();
    frame::transfer(choose_y_and_x);
}

}  // namespace kovasimp
