// The skeleton of the scatter-type figures: the value ranges widened a
// little beyond the data, a tick step and first tick per axis, the axes (or
// a frame), ticks and tick labels, the mapping of values to pixels, the
// point circles, and the placing of the figure on the printed page. The
// pair plot of the rank correlation program is drawn with the default
// settings; the other scatter figures name where they differ.
#pragma once

#include "figure_canvas.h"
#include "value_axis.h"

#include <string>
#include <string_view>
#include <vector>

namespace analyses {

// How an axis's range grows beyond the data's minimum and maximum.
enum class ZeroRule {
    Near,      // a positive minimum within a tenth of the widened range becomes 0
    Positive,  // a minimum still above 0 after the widening becomes 0
    None,      // the minimum only widens
};

struct ScatterAxisRule {
    float widening = 40;  // each end moves out by the range divided by this
    ZeroRule zero = ZeroRule::Near;
};

struct ScatterSettings {
    ScatterAxisRule x{};
    ScatterAxisRule y{};
    int width = 400;         // the x axis's pixels from x 90; a tick beyond 90 + width is not drawn
    bool framed = false;     // a frame from (75, 15) to (105 + width, 285) in place of the two axis lines
    int tick_colour = 0;     // of the ticks and their labels
};

struct ScatterAxis {
    float minimum = 0, maximum = 0;  // widened
    AxisScale scale;
};

struct ScatterScale {
    ScatterAxis x, y;
    ScatterSettings settings;
};

// The widened ranges and the tick scales of data from (x_min, y_min) to
// (x_max, y_max). False, with nothing computed, when an axis would have no
// width (all its values equal): such data cannot be drawn.
bool scatter_scale(float x_min, float x_max, float y_min, float y_max, const ScatterSettings& settings,
                   ScatterScale& scale);

// The pixel of a value: x from 90 at the minimum to 90 + width at the
// maximum, y from 270 at the minimum up to 30 at the maximum, rounded half
// away from zero. An axis without width is the division error.
int scatter_x(const ScatterScale& scale, float x);
int scatter_y(const ScatterScale& scale, float y);

struct ScatterTick {
    int pixel = 0;      // x on the x axis, y on the y axis
    std::string label;  // the value completed to the axis's decimals
};

// The ticks of an axis from its first tick up to the axis's end (x 90 +
// width, y 30).
std::vector<ScatterTick> scatter_ticks(const ScatterScale& scale, bool x_axis);

// The axes (or the frame), the ticks and their labels, drawn one character
// at a time from the right, 7 pixels apart.
void draw_scatter_axes(FigureCanvas& canvas, const ScatterScale& scale);

// A filled circle of `radius` around the pixel of each pair x[j], y[j]
// (j = 1..count; element 0 unused).
void draw_scatter_points(FigureCanvas& canvas, const ScatterScale& scale, const float* x, const float* y, int count,
                         int radius, int colour);

// The printed figure's start below the lines counted on the page of the
// run's print job: the page in hundredths of an inch, the font at size 10.
// Gives the figure's offset on the page, 14 hundredths of an inch a line.
int begin_scatter_printing(std::string_view font_name);

}  // namespace analyses
