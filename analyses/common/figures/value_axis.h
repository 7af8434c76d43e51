// The value axis of the group figures: a tick step of 2, 4, 5, 10, 15 or 20
// times a power of ten chosen from the value range, the first tick at the
// smallest multiple of the step not below the minimum, short tick marks,
// and each tick's value written to the left of the frame with a common
// number of decimals, one character at a time 7 pixels apart.
#pragma once

#include "figure_canvas.h"

#include <functional>
#include <string>

namespace analyses {

struct AxisScale {
    float step = 0;
    float first_tick = 0;
    int decimals = 0;  // of every label
};

// The step (by `logh`), the first tick and the label decimals of the range
// from `minimum` to `maximum` (maximum above minimum).
AxisScale axis_scale(float minimum, float maximum);

// A tick value within a thousandth of a step of 0 is 0 (the rounding left
// by adding steps in singles).
float snapped_tick(float value, float step);

// The label of a tick value: its printed form completed to `decimals`
// decimals, with a 0 before a leading point (" 0.5", "-0.5"). A printed
// form with an exponent ("1E-05") stays as it is below 1. From 1 up, where
// the printed form (6 digits) would drop digits that the decimals keep
// (" 1000062" for 1.00006E+06, " 100006.05" for 100006), the value is
// written in full with `decimals` decimals.
std::string axis_label(float value, int decimals);

// On a horizontal axis whose ticks stand `step_pixels` apart, every how
// many ticks a label is written (counted from the first tick) so that no
// label reaches its neighbour: 1 where all fit, 2 for every other tick, and
// so on. The ticks run from the first tick to `maximum`; `spacing` is the
// pixels between a label's characters.
int label_stride(const AxisScale& scale, float minimum, float maximum, double step_pixels, int spacing = 7);

// The same for labels whose longest text shows `longest` characters past
// its leading blank (labels that are not the ticks' own values).
int label_stride(size_t longest, double step_pixels, int spacing = 7);

// A label drawn one character at a time from its last, `spacing` pixels
// apart, in `colour`, the last character's top-left corner at (last_x, y).
void draw_axis_label(FigureCanvas& canvas, const std::string& label, int last_x, int y, int spacing = 7,
                     int colour = 0);

// The figure's row of a value: the minimum at y 270, the maximum at y 30;
// 240 (v - minimum) / (maximum - minimum) rounded half away from zero.
int value_row(float value, float minimum, float maximum);

// Where the ticks and labels go: ticks of `tick_length` pixels rightwards
// from the left edge (x `left_edge`) and, when `right_edge` is not 0, on the
// right edge too; labels ending at `label_end_x`, their characters
// `label_spacing` pixels apart, their top 8 pixels above the tick.
struct AxisTicks {
    int label_end_x = 90;
    int right_edge = 0;
    int left_edge = 100;
    int tick_length = 5;
    int label_spacing = 7;
    // The ticks start at the first tick plus this many steps.
    int first_step = 0;
    // A tick whose row lies above `top_row` ends the ticks; ticks at or
    // below `skipped_from_row` are passed over.
    int top_row = 30;
    int skipped_from_row = 1 << 30;
};

// Ticks and labels from the first tick upwards (rows given by `row`), as
// the settings say.
void draw_axis_ticks(FigureCanvas& canvas, const AxisScale& scale, const std::function<int(float)>& row,
                     const AxisTicks& ticks);

}  // namespace analyses
