// The scatter plot of two score columns on the main form: each axis scaled
// to its own range (the value axis's step, first tick and label decimals),
// the plot area from x 90 to 490 and from y 270 (minimum) up to 30
// (maximum), the frame lines beside it, the dotted zero lines, the ticks
// with their labels below and to the left, the points, and the axis
// captions. The programs differ where ScatterSettings says.
#pragma once

#include "figure_canvas.h"
#include "value_axis.h"

#include <string>

namespace analyses {

struct ScatterSettings {
    // Each range widened before it is scaled: the maximum by a fortieth of
    // the range, then the minimum to 0 when it is positive and below a tenth
    // of the new range, else down by a fortieth of it.
    bool widen = false;
    // Tick pixels rounded half to even (the points always half away from 0).
    bool ticks_half_even = false;
};

// One axis: its range as drawn and its scale.
struct ScatterAxis {
    float minimum = 0, maximum = 0;
    AxisScale scale;
};

ScatterAxis scatter_axis(float minimum, float maximum, const ScatterSettings& settings = {});

// The pixel of a value: 90 + 400 (v - minimum) / (maximum - minimum)
// across, 270 - 240 (v - minimum) / (maximum - minimum) down, rounded half
// away from zero (half to even when `half_even`). An axis without range is
// the run time's division by zero.
int scatter_x(const ScatterAxis& axis, float v, bool half_even = false);
int scatter_y(const ScatterAxis& axis, float v, bool half_even = false);

// The frame lines (75, 25)-(75, 275) and (85, 285)-(495, 285), the dotted
// zero lines across and down the plot area, and the ticks with their
// labels: across from the first tick while the tick's x is below 491, down
// while its y is 30 or more.
void draw_scatter_axes(FigureCanvas& canvas, const ScatterAxis& x, const ScatterAxis& y,
                       const ScatterSettings& settings = {});

// A filled dot of colour 0 and `radius` at each of the n points (1-based
// values).
void plot_scatter_points(FigureCanvas& canvas, const ScatterAxis& x, const ScatterAxis& y, const float* xs,
                         const float* ys, int n, int radius);

// In colour 1: "Ｙ（因子 " with the vertical column's number and "）" at row
// 0, column 4; "Ｘ（因子 " with the horizontal one at row 15, column 63;
// then colour 0 again. The numbers are given in their printed form.
void write_scatter_captions(const std::string& x_number, const std::string& y_number);

}  // namespace analyses
