#include "score_scatter.h"

#include "frame.h"
#include "printer.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>

namespace analyses {

namespace {

int rounded(float v, bool half_even)
{
    return static_cast<int>(half_even ? std::nearbyint(v) : std::round(v));
}

// Tick values from the first tick until `draw` gives false, or a step is
// lost in the precision of the values (the next value would not grow). A
// value within a thousandth of a step of 0 is 0 (not 1.490116E-08).
template <typename Draw>
void each_tick(const AxisScale& scale, Draw draw)
{
    float previous = 0;
    for (int k = 0;; ++k) {
        const float v = snapped_tick(scale.step * static_cast<float>(k) + scale.first_tick, scale.step);
        if (k > 0 && !(v > previous)) return;
        previous = v;
        if (!draw(v)) return;
    }
}

}  // namespace

ScatterAxis scatter_axis(float minimum, float maximum, const ScatterSettings& settings)
{
    if (settings.widen) {
        maximum += (maximum - minimum) / settings.widening;
        const float range = maximum - minimum;
        if (settings.zero == ZeroRule::Near && minimum > 0 && minimum < range / 10) minimum = 0;
        else minimum -= range / settings.widening;
        // Positive data reach 0 unless they sit far from it: beyond four
        // times the axis's own range, 0 would leave the data less than a
        // fifth of the axis (at 1e5 every point in one pixel column).
        const bool far = maximum > minimum && minimum > 4 * (maximum - minimum);
        if (settings.zero == ZeroRule::Positive && minimum > 0 && !far) minimum = 0;
    }
    return {minimum, maximum, axis_scale(minimum, maximum), settings.width};
}

int scatter_x(const ScatterAxis& axis, float v, bool half_even)
{
    return rounded(90 + kova::checked_div(static_cast<float>(axis.pixels) * (v - axis.minimum), axis.maximum - axis.minimum),
                   half_even);
}

int scatter_y(const ScatterAxis& axis, float v, bool half_even)
{
    return rounded(270 - kova::checked_div(240 * (v - axis.minimum), axis.maximum - axis.minimum), half_even);
}

int line_x(const ScatterAxis& axis, double v)
{
    return static_cast<int>(
        std::round(90 + kova::checked_div(axis.pixels * (v - axis.minimum), static_cast<double>(axis.maximum) - axis.minimum)));
}

int line_y(const ScatterAxis& axis, double v)
{
    return static_cast<int>(
        std::round(270 - kova::checked_div(240 * (v - axis.minimum), static_cast<double>(axis.maximum) - axis.minimum)));
}

void draw_scatter_axes(FigureCanvas& canvas, const ScatterAxis& x, const ScatterAxis& y, const ScatterSettings& settings)
{
    const int right = 90 + x.pixels;
    if (settings.framed) {
        canvas.box(75, 15, right + 15, 285);
    } else {
        canvas.line(75, 25, 75, 275);
        canvas.line(85, 285, right + 5, 285);
    }
    if (settings.zero_lines) draw_scatter_zero_lines(canvas, x, y, kova::PenStyle::Dot);
    const int c = settings.tick_colour;
    // Ticks whose step is near the precision of a single lie unevenly (each
    // the single nearest its value): the labels' stride is taken over the
    // narrowest gap between two ticks.
    double gap = x.pixels * static_cast<double>(x.scale.step) / (static_cast<double>(x.maximum) - x.minimum);
    int last = 0, drawn = 0;
    each_tick(x.scale, [&](float v) {
        const int px = scatter_x(x, v, settings.ticks_half_even);
        if (px > right) return false;
        if (drawn++ > 0) gap = std::min(gap, static_cast<double>(px - last));
        last = px;
        return true;
    });
    const int stride = label_stride(x.scale, x.minimum, x.maximum, gap);
    int k = 0;
    each_tick(x.scale, [&](float v) {
        const int px = scatter_x(x, v, settings.ticks_half_even);
        if (px > right) return false;
        canvas.line(px, 280, px, 285, c);
        if (k++ % stride == 0) draw_axis_label(canvas, axis_label(v, x.scale.decimals), px - 2, 290, 7, c);
        return true;
    });
    each_tick(y.scale, [&](float v) {
        const int py = scatter_y(y, v, settings.ticks_half_even);
        if (py < 30) return false;
        canvas.line(75, py, 80, py, c);
        draw_axis_label(canvas, axis_label(v, y.scale.decimals), 65, py - 8, 7, c);
        return true;
    });
}

void draw_scatter_zero_lines(FigureCanvas& canvas, const ScatterAxis& x, const ScatterAxis& y, kova::PenStyle style)
{
    canvas.set_pen(style, 1);
    const int y0 = scatter_y(y, 0), x0 = scatter_x(x, 0);
    canvas.line(90, y0, 90 + x.pixels, y0);
    canvas.line(x0, 30, x0, 270);
    canvas.set_pen(kova::PenStyle::Solid, 1);
}

void plot_scatter_points(FigureCanvas& canvas, const ScatterAxis& x, const ScatterAxis& y, const float* xs,
                         const float* ys, int n, int radius, int colour)
{
    for (int s = 1; s <= n; ++s) canvas.circle(scatter_x(x, xs[s]), scatter_y(y, ys[s]), radius, colour, true);
}

int begin_scatter_printing(std::string_view font_name)
{
    kova::PrintJob& p = frame::printer();
    p.set_units(kova::PrintUnits::HundredthInch);
    p.set_font(font_name, 10);
    return 14 * frame::state.print_job.line_counter;
}

void write_scatter_captions(const std::string& x_number, const std::string& y_number, std::string_view word,
                            int background)
{
    kova::Form& f = frame::main_form();
    f.color(1, background);
    f.locate(4, 0);
    f.print("Ｙ（" + std::string(word) + " " + y_number + "）");
    f.locate(63, 15);
    f.print("Ｘ（" + std::string(word) + " " + x_number + "）");
    f.color(0, background);
}

}  // namespace analyses
