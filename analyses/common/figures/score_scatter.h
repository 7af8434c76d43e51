// The skeleton of the scatter-type figures on the main form (score plots,
// the pair plot of the rank correlation program, fitted curves, exposure
// and effect): each axis scaled to its own range (the value axis's step,
// first tick and label decimals), the plot area from x 90 to 90 + width
// and from y 270 (minimum) up to 30 (maximum), the axis lines (or a frame)
// beside it, the dotted zero lines, the ticks with their labels below and
// to the left, the points, the axis captions, and the printed figure's
// place on the page. The programs differ where ScatterSettings says.
#pragma once

#include "figure_canvas.h"
#include "value_axis.h"

#include <string>
#include <string_view>

namespace analyses {

// How a widened range's minimum is placed.
enum class ZeroRule {
    Near,      // 0 when it is positive and below a tenth of the new range, else down by the share
    Positive,  // down by the share, then 0 when still above 0, unless above 4 times the range
    None,      // down by the share
};

struct ScatterSettings {
    // Each range widened before it is scaled: the maximum by the range
    // divided by `widening`, then the minimum by the same share of the new
    // range as `zero` says.
    bool widen = false;
    float widening = 40;
    ZeroRule zero = ZeroRule::Near;
    // Tick pixels rounded half to even (the points always half away from 0).
    bool ticks_half_even = false;
    // The x axis's pixels from x 90; a tick beyond 90 + width is not drawn.
    int width = 400;
    // Dotted lines through 0 across and down the plot area.
    bool zero_lines = true;
    // A frame from (75, 15) to (105 + width, 285) in place of the two axis lines.
    bool framed = false;
    int tick_colour = 0;  // of the ticks and their labels
};

// One axis: its range as drawn, its scale and its length in pixels.
struct ScatterAxis {
    float minimum = 0, maximum = 0;
    AxisScale scale;
    int pixels = 400;
};

ScatterAxis scatter_axis(float minimum, float maximum, const ScatterSettings& settings = {});

// An axis that has a range to draw on (its values not all equal).
inline bool has_range(const ScatterAxis& axis) { return axis.maximum > axis.minimum; }

// The pixel of a value: 90 + width (v - minimum) / (maximum - minimum)
// across, 270 - 240 (v - minimum) / (maximum - minimum) down, rounded half
// away from zero (half to even when `half_even`). An axis without range is
// the run time's division by zero.
int scatter_x(const ScatterAxis& axis, float v, bool half_even = false);
int scatter_y(const ScatterAxis& axis, float v, bool half_even = false);
// The same pixels of a value of a fitted line or band, mapped in double:
// far from 0 a single would move them by pixels (at 1e6 the singles lie
// 0.0625 apart).
int line_x(const ScatterAxis& axis, double v);
int line_y(const ScatterAxis& axis, double v);

// The axis lines (75, 25)-(75, 275) and (85, 285)-(95 + width, 285) or the
// frame, the dotted zero lines across and down the plot area, and the
// ticks with their labels: across from the first tick while the tick's x
// is at most 90 + width, down while its y is 30 or more.
void draw_scatter_axes(FigureCanvas& canvas, const ScatterAxis& x, const ScatterAxis& y,
                       const ScatterSettings& settings = {});

// The lines through 0 across and down the plot area, wherever 0 falls, in
// `style` (the printer's pen 1 wide); the solid pen again after them.
void draw_scatter_zero_lines(FigureCanvas& canvas, const ScatterAxis& x, const ScatterAxis& y,
                             kova::PenStyle style);

// A filled dot of `colour` and `radius` at each of the n points (1-based
// values).
void plot_scatter_points(FigureCanvas& canvas, const ScatterAxis& x, const ScatterAxis& y, const float* xs,
                         const float* ys, int n, int radius, int colour = 0);

// The printed figure's start below the lines counted on the page of the
// run's print job: the page in hundredths of an inch, `font_name` at size
// 10. Gives the figure's offset on the page, 14 hundredths of an inch a
// counted line. (The text goes on below it with end_printed_figure.)
int begin_scatter_printing(std::string_view font_name);

// In colour 1: "Ｙ（因子 " with the vertical column's number and "）" at row
// 0, column 4; "Ｘ（因子 " with the horizontal one at row 15, column 63;
// then colour 0 again, on `background`. The numbers are given in their
// printed form; `word` may stand in place of "因子".
void write_scatter_captions(const std::string& x_number, const std::string& y_number, std::string_view word = "因子",
                            int background = 2);

}  // namespace analyses
