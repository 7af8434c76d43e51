// The survival curves of one analysis on the main form: the fitted Weibull
// survival at the covariate means (solid) and the observed Kaplan-Meier
// survival (dotted steps) over the survival time, with the question whether
// to open the figure in the image viewer.
#include "kovaweib.h"

#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "kova_dll.h"
#include "number_text.h"
#include "text.h"
#include "value_axis.h"
#include "viewer_question.h"

#include <cmath>
#include <string>

namespace kovaweib {

namespace {

kova::Form& form() { return frame::main_form(); }

int graph_x_pixel(float t)
{
    return static_cast<int>(std::round(300.0f / (st.time_upper - st.time_lower) * (t - st.time_lower) + 90.0f));
}

int graph_y_pixel(float v) { return analyses::value_row(v, st.survival_lower, st.survival_upper); }

// A label drawn one character at a time from its end backwards, 7 pixels
// apart, the last character at x.
void draw_label(const std::string& text, int x, int y)
{
    const int n = static_cast<int>(text.size());
    for (int j = 0; j < n; ++j) form().draw_text(x - 7 * j, y, text.substr(static_cast<size_t>(n - 1 - j), 1), 0);
}

void draw_ticks()
{
    const analyses::AxisScale time = analyses::axis_scale(st.time_lower, st.time_upper);
    const int stride = analyses::label_stride(time, st.time_lower, st.time_upper,
                                              300 * static_cast<double>(time.step) /
                                                  (static_cast<double>(st.time_upper) - st.time_lower));
    for (int i = 0;; ++i) {
        const float value = time.step * static_cast<float>(i) + time.first_tick;
        const int x = graph_x_pixel(value);
        if (x >= 391) break;
        form().line(x, 280, x, 285, 0);
        if (i % stride == 0) draw_label(analyses::axis_label(value, time.decimals), x - 2, 290);
    }
    const analyses::AxisScale rate = analyses::axis_scale(st.survival_lower, st.survival_upper);
    for (int i = 0;; ++i) {
        const float value = rate.step * static_cast<float>(i) + rate.first_tick;
        const int y = graph_y_pixel(value);
        if (y <= 29) break;
        form().line(75, y, 80, y, 0);
        draw_label(analyses::axis_label(value, rate.decimals), 65, y - 8);
    }
}

void draw_titles()
{
    form().color(4, 15);
    form().locate(54, 4);
    form().print("生存率と生存時間の関係");
    form().locate(60, 5);
    form().print("(βXを固定)");
    form().draw_text(20, 200, "生", 0, 1);
    form().draw_text(20, 150, "存", 0, 1);
    form().draw_text(20, 100, "率", 0, 1);
    form().color(1, 15);
    const std::string axis_title = "生 存 時 間";
    form().locate(30 - static_cast<int>(kova::int_floor(kova::sjis_width(axis_title) / 2.0 + 0.5)), 18);
    form().print(axis_title);
    form().color(0, 15);
}

void draw_fitted_curve()
{
    int x = graph_x_pixel(0), y = graph_y_pixel(1);
    for (int i = 1; i <= st.case_count; ++i) {
        const int x2 = graph_x_pixel(st.fitted_curve(i, 1));
        const int y2 = graph_y_pixel(1 - st.fitted_curve(i, 2));
        form().line(x, y, x2, y2, 0);
        x = x2;
        y = y2;
    }
}

void draw_observed_curve()
{
    const int k = st.covariate_count;
    const std::vector<SurvivalStep> steps =
        kaplan_meier_steps(st.case_count, st.model_data.column(k + 1), st.model_data.column(k + 2));
    form().set_pen(kova::PenStyle::Dot);
    int x = graph_x_pixel(0), y = graph_y_pixel(1);
    for (const SurvivalStep& s : steps) {
        const int x2 = graph_x_pixel(s.time), y2 = graph_y_pixel(s.level);
        form().line(x, y, x2, y, 5);
        form().line(x2, y, x2, y2, 5);
        x = x2;
        y = y2;
    }
    form().set_pen(kova::PenStyle::Solid);
}

// "Yes", P or Y saves the figure for the image viewer; "No", N or any
// other form event declines; other keys are ignored.
void ask_for_image_viewer()
{
    analyses::show_viewer_question();
    const int events = frame::state.form_events;
    for (;;) {
        std::string reply = frame::key_or_button({"n", "p"});
        if (frame::state.form_events != events && reply != "p") reply.assign(1, 'n');
        if (reply == "N" || reply == "n") break;
        if (reply == "P" || reply == "p" || reply == "Y" || reply == "y") {
            frame::hide_buttons_2_1();
            frame::save_graph_picture();
            return;
        }
    }
    frame::hide_buttons_2_1();
}

void draw_survival_graph()
{
    float width = st.time_upper - st.time_lower;
    st.time_upper += width / 30;
    st.time_lower -= (st.time_upper - st.time_lower) / 30;
    width = st.survival_upper - st.survival_lower;
    st.survival_upper += width / 50;
    st.survival_lower -= (st.survival_upper - st.survival_lower) / 50;
    form().set_pointer(kova::Pointer::Text);
    form().cls(0);
    form().fill_box(0, 0, 647, 457, 15, 15);
    form().box(75, 15, 405, 285, 0);
    draw_ticks();
    draw_titles();
    draw_fitted_curve();
    draw_observed_curve();
    ask_for_image_viewer();
    form().color(0, 14);
    form().cls(0);
}

}  // namespace

void show_survival_curves()
{
    float missing = 0;
    kova_dll::defo(st.case_count, st.fitted_curve.column(2), st.survival_lower, st.survival_upper, missing, 0);
    if (st.survival_lower > 0) st.survival_lower = 0;
    form().set_pointer(kova::Pointer::Normal);
    if (st.survival_upper < 1) st.survival_upper = 1;
    draw_survival_graph();
    st.fitted_curve = kova::Mat<float>();
    frame::show_summary();
    if (print_option() == 1) list_analysed_data();
    ask_continue_with_file();
}

}  // namespace kovaweib
