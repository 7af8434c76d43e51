// How the complete pairs enter the analysis: as they are, as logarithms or
// square roots of Y or of X, or unchanged for the quadratic regression; the
// values a transformation cannot take are refused; then the means, standard
// deviations and sums of squares of the pairs.
#include "kovasimp.h"

#include "dialogs.h"
#include "cross_products.h"
#include "frame.h"
#include "main_input.h"
#include "kova_dll.h"
#include "number_text.h"

#include <string>

namespace kovasimp {

namespace {

// Lets the user pick how the pairs enter the analysis, applies the choice and starts the
// regression. The radio choice 0..4 becomes st.transform_code and indexes the tables below; codes
// 1 to 3 change Y or X, while 0 and 4 leave the pairs alone. The chosen values are checked, then
// overwritten in st, and the statistics are computed from the result, so later code works in
// transformed units. A constant variable ends in report_zero_sd instead of run_regression.
const char* const kTransformNames[5] = {"そのままの値", "対数変換(底10)", "ル－ト変換", "対数変換(底ｅ)", "２次回帰式"};
// There is no entry for code 4; choose_transformation must test the code before indexing.
const char* const kTransformLabels[4] = {" ", "  ⇔対数変換値(底10)", "  ⇔ル－ト変換値", "  ⇔対数変換値(底ｅ)"};
const char* const kRadios[5] = {"RADIO1", "RADIO2", "RADIO3", "RADIO4", "RADIO5"};

kova::Form& form() { return frame::main_form(); }

// The radio choice 0..4, held in the frame's option 3 as 1..5.
int16_t& transform_option() { return frame::state.option[3]; }

void draw_transformation_panel()
{
    kova::Form& f = form();
    f.fill_box(230, 110, 390, 320, 14);
    f.line(230, 110, 390, 110, 15);
    f.line(230, 110, 230, 320, 15);
    f.line(390, 110, 390, 320, 1);
    f.line(230, 320, 390, 320, 1);
    f.line(228, 108, 392, 108, 14);
    f.line(228, 108, 228, 322, 14);
    f.line(392, 108, 392, 322, 0);
    f.line(228, 322, 392, 322, 0);
    frame::draw_message_strip();
    f.draw_text(40, 406, "≫ 数値の変換方法を指定して下さい", 5);
    frame::show_button1();
    f.control("BUTTON1").set_caption("実行");
    for (const char* r : kRadios) {
        kova::Control c = f.control(r);
        c.set_visible(true);
        c.set_font("ＭＳ Ｐゴシック", 12);
    }
}

// The radios follow the choice until Enter or the execute button.
int16_t wait_for_transformation()
{
    kova::Form& f = form();
    int16_t choice = 0;
    transform_option() = 1;
    for (;;) {
        // The choice wraps round: down from 4 gives 5 and so 0, up from 0 gives -1 and so 4.
        if (choice > 4) choice = 0;
        if (choice < 0) choice = 4;
        for (int i = 0; i < 5; ++i) f.control(kRadios[i]).set_value(i == choice);
        // Counted after the radios are set, so that setting them is not taken for a new choice by
        // the user.
        const int events = frame::state.form_events;
        for (;;) {
            frame::state.event_code = 0;
            // The option is brought in line with the choice before waiting; if a form event then
            // changes it, its value is the new choice plus 1. An option of 3 gives choice 2, the
            // square root.
            transform_option() = static_cast<int16_t>(choice + 1);
            const std::string key = frame::key_or_button({frame::keys::kEnter});
            if (key == frame::keys::kEnter) return choice;
            if (frame::state.form_events != events) {
                choice = static_cast<int16_t>(transform_option() - 1);
                break;
            }
            if (key == "\x1f") {
                ++choice;
                break;
            }
            if (key == "\x1e") {
                --choice;
                break;
            }
        }
    }
}

// False when the minimum of the values forbids the transformation: a
// negative value under the square root, zero or below under a logarithm.
bool values_fit(std::vector<float>& values, int code)
{
    float low = 0, high = 0, missing = 0;
    kova_dll::defo(static_cast<int16_t>(st.sample_count), values.data(), low, high, missing, 0);
    // Zero has a square root but no logarithm: the values 0, 4, 9 pass with code 2 and fail with
    // codes 1 and 3.
    if (code == 2) return low >= 0;
    return low > 0;
}

void compute_statistics()
{
    st.pairs = pair_statistics(static_cast<int16_t>(st.sample_count), st.pair_x, st.pair_y);
}

}  // namespace

void choose_transformation()
{
    kova::Form& f = form();
    draw_transformation_panel();
    st.transform_code = wait_for_transformation();
    frame::hide_buttons_3_2_1();
    for (const char* r : kRadios) f.control(r).set_visible(false);
    f.cls(5);
    f.locate(6, 6);
    f.color(5, 14);
    f.print(std::string("数値の変換方法") + std::string(10, ' '));
    f.color(0, 14);
    f.print_line(kTransformNames[static_cast<int>(st.transform_code)]);
    st.transformed_variable = 0;
    const int code = static_cast<int>(st.transform_code);
    if (code >= 1 && code <= 3) {
        // Any reply other than 1 or 2 repeats the question, so transformed_variable is 1 (Y) or 2
        // (X) from here on.
        do {
            frame::ask_one_or_two("1:従属変数  2:独立変数 のどちらを変換しますか ?");
            st.transformed_variable = static_cast<float>(kova::val(frame::state.choice_reply));
        } while (st.transformed_variable != 1 && st.transformed_variable != 2);
        // A reference, not a copy: henk must change the pairs in st that the fit reads.
        std::vector<float>& values = st.transformed_variable == 1 ? st.pair_y : st.pair_x;
        // The check has to come before henk. On refusal the pairs are still untransformed, so the
        // panel can be shown again without gathering them anew.
        if (!values_fit(values, code)) {
            kova::message_box("負の数値が含まれています！！", kova::Buttons::Ok, kova::Icon::Stop,
                              frame::state.program_label);
            frame::transfer(choose_transformation);
        }
        kova_dll::henk(static_cast<int16_t>(st.sample_count), values.data(), static_cast<int16_t>(code));
        // X is offered its original scale on the axis for codes 1 to 3, Y for code 3 alone.
        if (st.transformed_variable == 2) {
            frame::ask_yes_no("横軸を元の数値で表しますか ?");
            if (frame::state.reply_text == "y") st.x_axis_original = 1;
        } else if (code == 3) {
            frame::ask_yes_no("縦軸を元の数値で表しますか ?");
            if (frame::state.reply_text == "y") st.y_axis_original = 1;
        }
    }
    st.transform_label = code < 4 ? kTransformLabels[code] : "";
    // Must follow henk, so that means and sums of squares belong to the transformed values.
    compute_statistics();
    const PairStatistics& p = st.pairs;
    const double n = st.sample_count;
    // A variable without spread has a sum of squares of zero, which leaves the correlation
    // undefined. Y is tested first, so it is the one named when both are constant.
    if (kova::no_spread(p.syy, n, p.mean_y)) report_zero_sd(pair_variable_label(true));
    if (kova::no_spread(p.sxx, n, p.mean_x)) report_zero_sd(pair_variable_label(false));
    // Code 4 goes this way too: run_regression fits the straight line first, which the curvature
    // test needs, and then calls run_quadratic.
    run_regression();
}

// Does not come back to the caller: Retry returns to the variable choice of the current analysis
// mode, and any other answer goes to ask_restart. An empty name gives the general wording.
void report_zero_sd(const std::string& variable)
{
    kova::Form& f = form();
    frame::clear_screen();
    f.locate(20, 11);
    f.color(2, 14);
    f.print(variable.empty() ? std::string("変数の中に標準偏差(SD)が０のものがあります")
                             : variable + "の標準偏差(SD)が０です（値が一定）");
    f.color(0, 14);
    const kova::Answer a = kova::message_box("相関係数が計算できません", kova::Buttons::RetryCancel,
                                             kova::Icon::Exclamation, frame::state.program_label);
    if (a == kova::Answer::Retry) frame::transfer(st.analysis_mode == 2 ? choose_comparison_variables : choose_y_and_x);
    frame::ask_restart();
}

}  // namespace kovasimp
