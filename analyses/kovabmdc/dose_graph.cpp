#include "dose_graph.h"

#include "arrays.h"
#include "figure_canvas.h"
#include "forms.h"
#include "frame.h"
#include "main_input.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "runtime_error.h"
#include "viewer_question.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace kovabmdc {

namespace {

kova::Form& form() { return frame::main_form(); }

// The smallest and largest of the values, -99 and -999 left out.
void value_range(const std::vector<float>& values, float& low, float& high)
{
    const auto n = static_cast<int16_t>(values.size());
    kova::Vec<float> v(n);
    for (int i = 1; i <= n; ++i) v(i) = values[static_cast<size_t>(i - 1)];
    float skipped = 0;
    kova_dll::defo(n, v.base(), low, high, skipped, 0);
}

void print_at(int column, int row, int colour, const std::string& text)
{
    form().color(colour, 15);
    form().locate(column, row);
    form().print(text);
}

// Ticks from the first tick on, the x ones under the frame while their x
// stays below 391, the y ones left of it while their y stays above 29.
void draw_ticks(const GraphInput& input, const GraphState& g)
{
    analyses::FigureCanvas canvas;
    const int stride = analyses::label_stride(
        g.x.scale, g.x.low, g.x.high, 300 * static_cast<double>(g.x.scale.step) / (static_cast<double>(g.x.high) - g.x.low));
    for (int k = 0;; ++k) {
        const float t =
            analyses::snapped_tick(g.x.scale.first_tick + static_cast<float>(k) * g.x.scale.step, g.x.scale.step);
        const int x = to_plot_x(g, t);
        if (x >= 391) break;
        canvas.line(x, 280, x, 285, 0);
        if (k % stride == 0)
            analyses::draw_axis_label(canvas, tick_label(t, g.x.scale.decimals, false), x - 2, 290, 7, 0);
    }
    const int y_decimals = input.response_logged ? logged_label_decimals(g.y.scale) : g.y.scale.decimals;
    for (int k = 0;; ++k) {
        const float t =
            analyses::snapped_tick(g.y.scale.first_tick + static_cast<float>(k) * g.y.scale.step, g.y.scale.step);
        const int y = to_plot_y(g, t);
        if (y <= 29) break;
        canvas.line(75, y, 80, y, 0);
        analyses::draw_axis_label(canvas, tick_label(t, y_decimals, input.response_logged), 65, y - 8, 7, 0);
    }
}

void draw_texts(const GraphInput& input)
{
    print_at(53, 3, 4, "曝露量－影響(反応)関係");
    print_at(53, 9, 5, kova::format_statistic("回帰係数=####.######", input.exposure_slope));
    print_at(55, 11, 0, p_line(input.exposure_p));
    // The response title reads upwards, further left when its labels are
    // the wider untransformed values.
    const int x = input.response_logged ? 10 : 20;
    form().draw_text(x, 175, "影", 0, 1);
    form().draw_text(x, 125, "響", 0, 1);
    print_at(26, 18, 0, "曝 露 量");
}

void draw_dots(const GraphInput& input, const GraphState& g)
{
    const int radius = dot_radius(input.exposures.size());
    for (size_t i = 0; i < input.exposures.size(); ++i)
        form().circle(to_plot_x(g, input.exposures[i]), to_plot_y(g, input.responses[i]), radius, 0, true);
}

// The question after the graph: "S" (offered on BUTTON4 when the view is
// allowed and exposure 0 lies on the plot), "p"/"y" (Yes) to save the
// picture for the image viewer, "n" (No). Gives true when "S" asks for the
// distribution view.
bool ask_about_graph(const GraphInput& input, GraphState& g)
{
    g.s_button_shown = false;
    const bool view_allowed = !input.try_transforms && !g.distribution_view && input.exposure_p <= 5;
    if (view_allowed) {
        // Where exposure 0 would be drawn: with exposures far from 0 (years,
        // say) it lies off the plot, which is no overflow of a pixel.
        const double x0 = std::round(90 + (0 - g.x.low) * 300.0 / (g.x.high - g.x.low));
        if (x0 > 74 && x0 < 405) {
            frame::show_button4();
            form().control("BUTTON4").set_caption("S");
            g.s_button_shown = true;
        }
    }
    analyses::show_viewer_question();
    for (;;) {
        // "No", "Yes" and "S".
        const std::string key = frame::key_or_button({"n", "p", nullptr, "s"});
        if (key == "S" || key == "s") {
            if (view_allowed) {
                if (g.s_button_shown) frame::hide_button4();
                g.s_button_shown = false;
                frame::hide_buttons_2_1();
                return true;
            }
        } else if (key == "N" || key == "n") {
            frame::hide_buttons_2_1();
            return false;
        } else if (key == "P" || key == "p" || key == "Y" || key == "y") {
            frame::hide_buttons_2_1();
            frame::save_graph_picture();
            return false;
        }
    }
}

// Whether the graph of this pass stays with the question: always for a
// single model; in the sequence after form 1 without the square root, and
// after forms 2 and 3.
bool graph_asks(const GraphInput& input)
{
    if (!input.try_transforms) return true;
    if (input.exposure_form == 1) return !input.try_sqrt;
    return input.exposure_form >= 2;
}

void end_graph(GraphState& g)
{
    if (g.s_button_shown) frame::hide_button4();
    g.s_button_shown = false;
    form().set_pen(kova::PenStyle::Solid, 1);
    form().set_pointer(kova::Pointer::Normal);
    form().color(0, 14);
    form().cls(0);
}

}  // namespace

bool set_graph_axes(const GraphInput& input, GraphState& g)
{
    float xm = 0, xM = 0, ym = 0, yM = 0;
    value_range(input.exposures, xm, xM);
    value_range(input.responses, ym, yM);
    g.exposure_data_min = xm;
    g.exposure_data_max = xM;
    xM = xM + (xM - xm) / 30;
    yM = yM + (yM - ym) / 50;
    ym = ym - (yM - ym) / 50;
    xm = xm - (xM - xm) / 30;
    if (g.distribution_view && xm > 0) xm = 0;
    if (xM == xm) return false;
    g.x = {xm, xM, analyses::axis_scale(xm, xM)};
    g.y = {ym, yM, analyses::axis_scale(ym, yM)};
    return true;
}

int to_plot_x(const GraphState& g, double v)
{
    return kova::arg_int16(90 + kova::checked_div((v - g.x.low) * 300, static_cast<double>(g.x.high - g.x.low)));
}

int to_plot_y(const GraphState& g, double v)
{
    return kova::arg_int16(270 + kova::checked_div((v - g.y.low) * -240, static_cast<double>(g.y.high - g.y.low)));
}

std::string tick_label(float tick, int decimals, bool logged_response)
{
    if (!logged_response) return analyses::axis_label(tick, decimals);
    // 10^tick rounded to the decimals in double, written in full with the
    // blank of a positive number (" 15.8", " 0.000126").
    const double unit = std::pow(10.0, decimals);
    const double value = std::floor(std::pow(10.0, static_cast<double>(tick)) * unit + 0.5) / unit;
    char text[48];
    std::snprintf(text, sizeof text, " %.*f", decimals, value);
    return text;
}

int logged_label_decimals(const analyses::AxisScale& scale)
{
    const double lowest = std::pow(10.0, static_cast<double>(scale.first_tick));
    const double gap = lowest * (std::pow(10.0, static_cast<double>(scale.step)) - 1);
    int decimals = std::max(1, static_cast<int>(std::ceil(-std::log10(gap))));
    if (lowest < 1) decimals = std::max(decimals, 2 - static_cast<int>(std::floor(std::log10(lowest))));
    return decimals;
}

int dot_radius(size_t pairs) { return pairs < 100 ? 3 : pairs < 400 ? 2 : 1; }

std::string p_line(double exposure_p)
{
    if (exposure_p > 0.01) return kova::format_using("確率Ｐ =  #.####", exposure_p / 100);
    return "確率Ｐ <  0.0001";
}

void draw_graph_picture(GraphInput& input, GraphState& g)
{
    kova::Form& f = form();
    f.cls(0);
    f.fill_box(0, 0, 647, 457, 15, 15);
    f.color(0, 15);
    if (g.distribution_view) draw_distribution_view(input, g);
    f.box(75, 15, 405, 285, 0);
    draw_ticks(input, g);
    draw_texts(input);
    draw_model_curves(input, g);
    draw_dots(input, g);
    f.color(0, 15);
}

void draw_dose_response_graph(GraphInput input, GraphState& g)
{
    g.distribution_view = false;
    for (;;) {
        if (!set_graph_axes(input, g)) return;
        form().set_pointer(kova::Pointer::Text);
        draw_graph_picture(input, g);
        // The curves of form 3 may have cleared try_transforms: the graph
        // then asks like a single model.
        if (graph_asks(input) && ask_about_graph(input, g)) {
            g.distribution_view = true;
            form().set_pen(kova::PenStyle::Solid, 1);
            continue;
        }
        end_graph(g);
        return;
    }
}

}  // namespace kovabmdc
