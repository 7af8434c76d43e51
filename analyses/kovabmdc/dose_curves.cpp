// The curves of the dose-response graph with their legends, and the
// distribution view: the band of abnormal responses and the normal
// distributions of the response at exposure 0 and at the benchmark dose.
#include "dose_graph.h"

#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace kovabmdc {

namespace {

kova::Form& form() { return frame::main_form(); }

// The response of a curve at exposure x.
using Curve = std::function<double(double x)>;
// Whether segment i (the first is 2) of a curve is drawn.
using Pattern = bool (*)(int i);

bool dashed(int i) { return i % 5 != 0 && i % 5 != 3; }
bool every_other(int i) { return i % 2 == 0; }
bool every(int) { return true; }

// S + 1 points evenly over the exposures of the data; a segment whose ends
// both lie strictly between y 15 and 285 is drawn when its pattern says so.
void draw_curve(const GraphState& g, const Curve& curve, int segments, int colour, Pattern pattern)
{
    const double low = g.exposure_data_min, high = g.exposure_data_max;
    int px = 0, py = 0;
    for (int j = 0; j <= segments; ++j) {
        const double x = low + j * (high - low) / segments;
        const int nx = to_plot_x(g, x);
        const int ny = to_plot_y(g, curve(x));
        const bool inside = py > 15 && py < 285 && ny > 15 && ny < 285;
        if (j > 0 && inside && pattern(j + 1)) form().line(px, py, nx, ny, colour);
        px = nx;
        py = ny;
    }
}

// x^k of the run time: a negative x under a fractional power is an
// illegal function call.
double power(double x, double k)
{
    if (x < 0 && k != std::floor(k)) kova::raise_error(kova::kIllegalFunctionCall, "power of a negative exposure");
    return kova::checked(std::pow(x, k));
}

// a + b x^k over the data: dashed in colour 5 for k = 1, solid in colour 7
// for the square root and the fitted power.
void draw_power_curve(const GraphState& g, Fit fit, double k)
{
    const Curve curve = [fit, k](double x) { return fit.intercept + fit.slope * power(x, k); };
    if (k == 1) draw_curve(g, curve, 49, 5, dashed);
    else draw_curve(g, curve, 49, 7, every);
}

void draw_log_curve(const GraphState& g, Fit fit)
{
    // An exposure of -1 or less has no logarithm: an illegal function call.
    const Curve curve = [fit](double x) { return fit.intercept + fit.slope * kova::checked_log(x + 1) / std::log(10.0); };
    draw_curve(g, curve, 99, 3, every_other);
}

void legend(int x1, int y, kova::PenStyle pen, int line_colour, int column, int row, int text_colour,
            const std::string& text)
{
    form().set_pen(pen, 1);
    form().line(x1, y, x1 + 30, y, line_colour);
    form().set_pen(kova::PenStyle::Solid, 1);
    form().color(text_colour, 15);
    form().locate(column, row);
    form().print(text);
}

void draw_linear_legend() { legend(440, 278, kova::PenStyle::Dash, 5, 60, 15, 2, "α＋βX"); }

void draw_log_legend()
{
    legend(440, 294, kova::PenStyle::Dot, 3, 60, 16, 1, "α＋βlog(X+1)");
    draw_linear_legend();
}

void draw_sqrt_legend() { legend(440, 310, kova::PenStyle::Solid, 7, 60, 17, 3, "α＋β√X"); }

void draw_power_legend(const GraphInput& input)
{
    legend(440, 294, kova::PenStyle::Solid, 7, 60, 16, 3, "α＋βX^" + input.power_text);
}

Fit current_fit(const GraphInput& input) { return {input.intercept, input.exposure_slope}; }

// The single model's curve with its legend at column 63; in the sequence
// also the record of form 0 for the overlays.
void draw_linear_model(const GraphInput& input, GraphState& g)
{
    draw_power_curve(g, current_fit(input), 1);
    legend(460, 278, kova::PenStyle::Dash, 5, 63, 15, 2, "α＋βX");
    if (input.try_transforms) g.linear_fit = current_fit(input);
}

void draw_form1_curves(const GraphInput& input, GraphState& g)
{
    g.log_fit = current_fit(input);
    draw_power_curve(g, g.linear_fit, 1);
    draw_linear_legend();
    draw_log_curve(g, g.log_fit);
    draw_log_legend();
}

void draw_form2_curves(const GraphInput& input, const GraphState& g)
{
    draw_power_curve(g, g.linear_fit, 1);
    draw_log_curve(g, g.log_fit);
    draw_power_curve(g, current_fit(input), 0.5);
    draw_log_legend();
    draw_linear_legend();
    draw_sqrt_legend();
}

// A fitted exponent within 0.002 of 1 is the linear model again: its curve
// alone, and the graph asks like a single model's.
void draw_form3_curves(GraphInput& input, const GraphState& g)
{
    if (std::fabs(input.exposure_power - 1) < 0.002) {
        draw_power_curve(g, g.linear_fit, 1);
        draw_linear_legend();
        input.try_transforms = false;
    } else {
        draw_power_curve(g, current_fit(input), input.exposure_power);
        draw_power_legend(input);
    }
}

double density(double z)
{
    double d = 0;
    kova_dll::nor1(static_cast<float>(z), d);
    return d;
}

// The column and row of a value on the current axes in double, unrounded:
// in the view a response at exposure 0 may lie far off the plotted ones
// (exposures far from 0 put the intercept there), beyond 16 bits.
double plot_column(const GraphState& g, double v)
{
    return 90 + kova::checked_div((v - g.x.low) * 300, static_cast<double>(g.x.high) - g.x.low);
}

double plot_row(const GraphState& g, double v)
{
    return 270 + kova::checked_div((v - g.y.low) * -240, static_cast<double>(g.y.high) - g.y.low);
}

// A pixel rounded half away from zero, as to_plot_x and to_plot_y round;
// only for a value on the form.
int pixel(double p) { return static_cast<int>(std::round(p)); }

// Whether a pixel rounds to a whole number strictly between low and high.
bool rounds_between(double p, int low, int high) { return p >= low + 0.5 && p < high - 0.5; }

// The normal distribution of the response about `centre`, on its side,
// growing to the right of x0, over ±3 SD; segments leaving the plot are
// left out.
void draw_distribution(const GraphState& g, double centre, double x0, double sd, int colour)
{
    const double dy = 0.06 * sd;
    double x = x0 + 150 * density(0);
    double upper = plot_row(g, centre), lower = upper;
    auto inside = [](double xa, double xb, double ya, double yb) {
        return rounds_between(ya, 20, 280) && rounds_between(yb, 20, 280) && xa > 80 && xa < 400 && xb > 80 && xb < 400;
    };
    for (int i = 1; i <= 50; ++i) {
        const double nx = x0 + 150 * density(0.06 * i);
        const double nu = plot_row(g, centre + i * dy), nl = plot_row(g, centre - i * dy);
        if (inside(x, nx, upper, nu)) form().line(pixel(x), pixel(upper), pixel(nx), pixel(nu), colour);
        if (inside(x, nx, lower, nl)) form().line(pixel(x), pixel(lower), pixel(nx), pixel(nl), colour);
        x = nx;
        upper = nu;
        lower = nl;
    }
}

}  // namespace

void draw_model_curves(GraphInput& input, GraphState& g)
{
    if (!input.try_transforms || input.exposure_form == 0) draw_linear_model(input, g);
    else if (input.exposure_form == 1) draw_form1_curves(input, g);
    else if (input.exposure_form == 2) draw_form2_curves(input, g);
    else draw_form3_curves(input, g);
    form().color(0, 15);
}

void draw_distribution_view(const GraphInput& input, const GraphState& g)
{
    const double a = input.intercept, b = input.exposure_slope;
    // The band's edge at the cut-off, held to the drawing area: a cut-off
    // beyond it fills the area or leaves it empty.
    const int yc = pixel(std::clamp(plot_row(g, input.cutoff_point), 23.0, 277.0));
    if (input.cutoff_point > a) form().fill_box(83, 23, 397, yc, 14, 14);
    else form().fill_box(83, yc, 397, 277, 14, 14);
    draw_distribution(g, a, std::round(plot_column(g, 0)), input.adjusted_sd, 3);
    draw_distribution(g, a + b * input.bmd_05, std::round(plot_column(g, input.bmd_05)),
                      input.adjusted_sd, 1);
}

}  // namespace kovabmdc
