#include "scatter_plot.h"

#include "frame.h"
#include "number_text.h"
#include "printer.h"
#include "runtime_error.h"

#include <cmath>
#include <string>

namespace analyses {

namespace {

constexpr int kLeft = 90;
constexpr int kBottom = 270;
constexpr int kHeight = 240;

// The range grown at both ends; false when it has no width.
bool widen(float minimum, float maximum, const ScatterAxisRule& rule, ScatterAxis& axis)
{
    float top = maximum + (maximum - minimum) / rule.widening;
    float bottom = minimum;
    if (rule.zero == ZeroRule::Near && bottom > 0 && bottom < (top - bottom) / 10) bottom = 0;
    else bottom = bottom - (top - bottom) / rule.widening;
    if (rule.zero == ZeroRule::Positive && bottom > 0) bottom = 0;
    if (!(top > bottom)) return false;
    axis.minimum = bottom;
    axis.maximum = top;
    return true;
}

// Tick values this close to 0 are 0.
float snapped(float v) { return std::fabs(v) < 0.0001f ? 0.0f : v; }

// A label drawn from its last character leftwards, 7 pixels apart.
void draw_label(FigureCanvas& canvas, const std::string& label, int last_x, int y, int colour)
{
    const int n = static_cast<int>(label.size());
    for (int c = 0; c < n; ++c)
        canvas.text(last_x - 7 * c, y, label.substr(static_cast<size_t>(n - 1 - c), 1), colour);
}

}  // namespace

bool scatter_scale(float x_min, float x_max, float y_min, float y_max, const ScatterSettings& settings,
                   ScatterScale& scale)
{
    ScatterScale s;
    s.settings = settings;
    if (!widen(x_min, x_max, settings.x, s.x) || !widen(y_min, y_max, settings.y, s.y)) return false;
    s.x.scale = axis_scale(s.x.minimum, s.x.maximum);
    s.y.scale = axis_scale(s.y.minimum, s.y.maximum);
    scale = s;
    return true;
}

int scatter_x(const ScatterScale& scale, float x)
{
    const float per = kova::checked_div(static_cast<float>(scale.settings.width), scale.x.maximum - scale.x.minimum);
    return kova::arg_int16(per * (x - scale.x.minimum) + kLeft);
}

int scatter_y(const ScatterScale& scale, float y)
{
    const float per = kova::checked_div(static_cast<float>(kHeight), scale.y.maximum - scale.y.minimum);
    return kova::arg_int16(kBottom - per * (y - scale.y.minimum));
}

std::vector<ScatterTick> scatter_ticks(const ScatterScale& scale, bool x_axis)
{
    const ScatterAxis& axis = x_axis ? scale.x : scale.y;
    std::vector<ScatterTick> ticks;
    float previous = 0;
    for (int k = 0;; ++k) {
        const float v = snapped(axis.scale.first_tick + static_cast<float>(k) * axis.scale.step);
        // A step lost in the precision of the values would never reach the end.
        if (k > 0 && !(v > previous)) break;
        previous = v;
        const int pixel = x_axis ? scatter_x(scale, v) : scatter_y(scale, v);
        if (x_axis ? pixel > kLeft + scale.settings.width : pixel < 30) break;
        ticks.push_back({pixel, axis_label(v, axis.scale.decimals)});
    }
    return ticks;
}

void draw_scatter_axes(FigureCanvas& canvas, const ScatterScale& scale)
{
    const ScatterSettings& s = scale.settings;
    const int right = kLeft + s.width;
    if (s.framed) {
        canvas.box(75, 15, right + 15, 285, 0);
    } else {
        canvas.line(75, 25, 75, 275, 0);
        canvas.line(85, 285, right + 5, 285, 0);
    }
    const int c = s.tick_colour;
    for (const ScatterTick& t : scatter_ticks(scale, true)) {
        canvas.line(t.pixel, 280, t.pixel, 285, c);
        draw_label(canvas, t.label, t.pixel - 2, 290, c);
    }
    for (const ScatterTick& t : scatter_ticks(scale, false)) {
        canvas.line(75, t.pixel, 80, t.pixel, c);
        draw_label(canvas, t.label, 65, t.pixel - 8, c);
    }
}

void draw_scatter_points(FigureCanvas& canvas, const ScatterScale& scale, const float* x, const float* y, int count,
                         int radius, int colour)
{
    for (int j = 1; j <= count; ++j) canvas.circle(scatter_x(scale, x[j]), scatter_y(scale, y[j]), radius, colour, true);
}

int begin_scatter_printing(std::string_view font_name)
{
    kova::PrintJob& p = frame::printer();
    p.set_units(kova::PrintUnits::HundredthInch);
    p.set_font(font_name, 10);
    return 14 * frame::state.print_job.line_counter;
}

}  // namespace analyses
