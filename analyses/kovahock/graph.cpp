// The scatter plot of the effect against the exposure (both untransformed)
// on the shared scatter skeleton: the x axis widened by a thirtieth and
// reaching 0 (unless the exposures sit far from 0), the y axis by a fiftieth, 300 pixels across in a frame; and
// the fitted hockey stick drawn over it after the report's equation.
#include "kovahock.h"

#include "figure_canvas.h"
#include "forms.h"
#include "frame.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>

namespace kovahock {

namespace {

constexpr analyses::ScatterSettings kExposureAxis{.widen = true,
                                              .widening = 30,
                                              .zero = analyses::ZeroRule::Positive,
                                              .width = 300,
                                              .zero_lines = false,
                                              .framed = true,
                                              .tick_colour = 4};
constexpr analyses::ScatterSettings effect_axis()
{
    analyses::ScatterSettings s = kExposureAxis;
    s.widening = 50;
    s.zero = analyses::ZeroRule::None;
    return s;
}

constexpr int kLineColour = 11;

int point_radius(int n) { return n < 100 ? 3 : n < 400 ? 2 : 1; }

int map_x_to_pixel(float x) { return analyses::scatter_x(st.x_axis, x); }

// The row of a fitted effect, mapped in double as the points' rows are (a
// single would move it by rows far from 0); a row beyond 16 bits is the run
// time's overflow.
int map_y_to_pixel(double y)
{
    const analyses::ScatterAxis& a = st.y_axis;
    const double row = 270 - kova::checked_div(240 * (kova::checked(y) - a.minimum), static_cast<double>(a.maximum) - a.minimum);
    if (!(row > -32768.5 && row < 32767.5)) throw kova::RunTimeError(kova::kOverflow);
    return analyses::line_y(a, y);
}

double map_pixel_to_y(int row)
{
    const analyses::ScatterAxis& a = st.y_axis;
    return (270 - row) * (static_cast<double>(a.maximum) - a.minimum) / 240 + a.minimum;
}

// The fitted effect at exposure x on the plot's scale.
double fitted(double x)
{
    const double y = st.fit.b[1] * x + st.fit.b0;
    return kova::checked(st.log_scale ? std::pow(10.0, y) : y);
}

void draw_line(int x1, int y1, int x2, int y2) { frame::main_form().line(x1, y1, x2, y2, kLineColour); }

void draw_straight_line(float start)
{
    const float m = st.exposure_max;
    int end_x = map_x_to_pixel(m);
    int end_y = map_y_to_pixel(fitted(m));
    if (!(end_y > 15 && end_y < 285)) {
        const double edge = map_pixel_to_y(st.fit.b[1] > 0 ? 17 : 283);
        const float xe = static_cast<float>(kova::checked_div(edge - st.fit.b0, st.fit.b[1]));
        end_x = map_x_to_pixel(xe);
        end_y = map_y_to_pixel(fitted(xe));
    }
    draw_line(map_x_to_pixel(start), map_y_to_pixel(fitted(start)), end_x, end_y);
}

// A hundred dashed segments of the curve; a point outside rows 15 to 285
// ends no segment.
void draw_curve(float start)
{
    kova::Form& f = frame::main_form();
    f.set_pen(kova::PenStyle::Dash, 1);
    const double step = (static_cast<double>(st.exposure_max) - start) / 100;
    int px = map_x_to_pixel(start), py = map_y_to_pixel(fitted(start));
    for (int k = 1; k <= 100; ++k) {
        const float x = static_cast<float>(start + k * step);
        const int nx = map_x_to_pixel(x), ny = map_y_to_pixel(fitted(x));
        if (ny <= 285 && ny >= 15) draw_line(px, py, nx, ny);
        px = nx;
        py = ny;
    }
    f.set_pen(kova::PenStyle::Solid, 1);
}

}  // namespace

void draw_exposure_effect_graph()
{
    const int k = st.x.variables, n = st.x.samples;
    st.x_axis = analyses::scatter_axis(st.stats.min[1], st.stats.max[1], kExposureAxis);
    st.y_axis = analyses::scatter_axis(st.stats.min[k], st.stats.max[k], effect_axis());
    // All exposures 0: no axis to draw on, and no plot.
    st.plotted = analyses::has_range(st.x_axis);
    if (!st.plotted) return;
    kova::Form& f = frame::main_form();
    f.cls(0);
    f.fill_box(0, 0, 647, 457, 15);
    analyses::FigureCanvas canvas;
    analyses::draw_scatter_axes(canvas, st.x_axis, st.y_axis, kExposureAxis);
    f.color(4, 15);
    f.locate(53, 3);
    f.print("曝露量－影響(反応)関係");
    canvas.text(20, 175, "影", 4);
    canvas.text(20, 125, "響", 4);
    f.color(0, 15);
    f.locate(26, 18);
    f.print("曝 露 量");
    analyses::plot_scatter_points(canvas, st.x_axis, st.y_axis, st.x.column(1), st.x.column(k), n, point_radius(n));
}

void draw_fitted_lines()
{
    if (!st.plotted) return;
    // The lines begin at exposure 0, or at the axis's left end where the
    // axis does not reach 0 (data far from 0, whose fit at 0 lies far
    // outside the plot).
    const float left = std::max(0.0f, st.x_axis.minimum);
    const float start = st.estimate.found ? static_cast<float>(st.estimate.threshold) : left;
    if (st.estimate.found) {
        const int level = map_y_to_pixel(fitted(st.estimate.threshold));
        draw_line(map_x_to_pixel(left), level, map_x_to_pixel(st.estimate.threshold), level);
    }
    if (st.log_scale) draw_curve(start);
    else draw_straight_line(start);
}

}  // namespace kovahock
