// The frame of every regression figure: the data ranges, the axis ends with
// their margins, the tick steps and labels, the axis lines, and the mapping
// of values to pixels. Each step is repeated on the printer while the
// analysis is printed, its rows moved down by the figure's offset.
#include "kovasimp.h"

#include "frame.h"
#include "kova_dll.h"
#include "number_text.h"
#include "printer.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kovasimp {

namespace {

bool printing() { return st.print_flag == "y"; }

// A value of the transformed X in its original units.
float original_x(float v)
{
    switch (static_cast<int>(st.transform_code)) {
    case 1: return std::pow(10.0f, v);
    case 2: return v * v;
    case 3: return std::exp(v);
    default: return v;
    }
}

void range_of(std::vector<float> values, float (*turn)(float), float& low, float& high)
{
    if (turn)
        for (size_t i = 1; i < values.size(); ++i) values[i] = turn(values[i]);
    float missing = 0;
    kova_dll::defo(static_cast<int16_t>(st.sample_count), values.data(), low, high, missing, 0);
}

float exp_of(float v) { return std::exp(v); }

// A fortieth of the range added at the top; at the bottom too, unless the
// low end lies within a tenth of the (widened) range above 0: then 0.
void add_margins(float& low, float& high)
{
    high = high + (high - low) / 40;
    if (low > 0 && low < (high - low) / 10) low = 0;
    else low = low - (high - low) / 40;
}

// A pixel from the figure's mapping of a value, in double: far from 0 a
// single would move a point or a line's end by pixels; a value that is not
// finite is the overflow error.
int pixel(double v)
{
    const double p = std::floor(kova::checked(v));
    return static_cast<int>(std::clamp(p, -32768.0, 32767.0));
}

// The label of an X tick: on a transformed X axis drawn in transformed
// values (its first tick not negative), the original value to one decimal.
float x_tick_label_value(float v, bool first_not_negative)
{
    const int code = static_cast<int>(st.transform_code);
    st.labels_turned_back = false;
    if (st.transformed_variable == 2 && st.x_axis_original == 0 && code >= 1 && code <= 3 && first_not_negative) {
        st.labels_turned_back = true;
        return static_cast<float>(kova::int_floor(10 * original_x(v) + 0.5) / 10);
    }
    return v;
}

// A label drawn one character at a time from its last, 7 pixels apart.
void draw_label(const std::string& label, int form_x, int printer_x, int y)
{
    kova::Form& f = frame::main_form();
    const int n = static_cast<int>(label.size());
    for (int j = 0; j < n; ++j) {
        const std::string c = label.substr(static_cast<size_t>(n - 1 - j), 1);
        f.draw_text(form_x - 7 * j, y, c, 0);
        if (printing()) frame::printer().draw_text(printer_x - 7 * j, y + st.print_offset, c);
    }
}

void draw_x_ticks()
{
    kova::Form& f = frame::main_form();
    // The ticks up to the axis's end with their labels first: labels turned
    // back into original values can be wider than the ticks' own texts, and
    // ticks whose step is near the precision of a single lie unevenly (each
    // tick the single nearest its value); the stride that keeps the labels
    // apart is taken from the widest label and the narrowest gap drawn.
    struct Tick {
        int column;
        std::string label;
    };
    std::vector<Tick> ticks;
    bool first_not_negative = false;
    float previous = 0;
    size_t longest = 0;
    for (int k = 0;; ++k) {
        const float v =
            analyses::snapped_tick(st.x_axis.first_tick + st.x_axis.step * static_cast<float>(k), st.x_axis.step);
        // A step lost in the precision of the values would never reach the end.
        if (k > 0 && !(v > previous)) break;
        previous = v;
        const int c = graph_x(v);
        if (k == 0 && v >= 0) first_not_negative = true;
        if (c >= 491) break;
        ticks.push_back({c, analyses::axis_label(x_tick_label_value(v, first_not_negative), st.x_axis.decimals)});
        const std::string& label = ticks.back().label;
        longest = std::max(longest, label.size() - std::min(label.size(), label.find_first_not_of(' ')));
    }
    double gap = 400 * static_cast<double>(st.x_axis.step) / (static_cast<double>(st.x_high) - st.x_low);
    for (size_t k = 1; k < ticks.size(); ++k) gap = std::min(gap, static_cast<double>(ticks[k].column - ticks[k - 1].column));
    const int stride = analyses::label_stride(longest, gap);
    for (size_t k = 0; k < ticks.size(); ++k) {
        const int c = ticks[k].column;
        f.line(c, 280, c, 285, 0);
        if (printing()) frame::printer().line(c, 280 + st.print_offset, c, 285 + st.print_offset);
        if (k % static_cast<size_t>(stride) == 0) draw_label(ticks[k].label, c - 2, c - 1, 290);
    }
}

void draw_y_ticks()
{
    kova::Form& f = frame::main_form();
    float previous = 0;
    for (int k = 0;; ++k) {
        const float v =
            analyses::snapped_tick(st.y_axis.first_tick + st.y_axis.step * static_cast<float>(k), st.y_axis.step);
        if (k > 0 && !(v > previous)) break;
        previous = v;
        const int r = graph_y(v);
        if (r <= 29) break;
        f.line(75, r, 80, r, 0);
        if (printing()) frame::printer().line(75, r + st.print_offset, 80, r + st.print_offset);
        draw_label(analyses::axis_label(v, st.y_axis.decimals), 65, 65, r - 8);
    }
}

}  // namespace

int graph_x(double v) { return pixel(400.0 / (static_cast<double>(st.x_high) - st.x_low) * (v - st.x_low) + 90.0); }

int graph_y(double v) { return pixel(-240.0 / (static_cast<double>(st.y_high) - st.y_low) * (v - st.y_low) + 270.0); }

bool set_regression_ranges()
{
    frame::main_form().cls(0);
    if (printing()) {
        frame::open_print_job();
        if (frame::state.print_job.line_counter > 52) {
            frame::set_print_font();
            frame::state.print_job.line_counter = 0;
            st.print_offset = 0;
        }
        set_graph_print_font();
    }
    const bool turn_x = st.analysis_mode == 1 && st.x_axis_original == 1;
    range_of(st.pair_x, turn_x ? original_x : nullptr, st.x_low, st.x_high);
    range_of(st.pair_y, st.y_axis_original == 1 ? exp_of : nullptr, st.y_low, st.y_high);
    return st.x_low != st.x_high && st.y_low != st.y_high;
}

void draw_graph_axes()
{
    add_margins(st.x_low, st.x_high);
    add_margins(st.y_low, st.y_high);
    st.x_axis = analyses::axis_scale(st.x_low, st.x_high);
    st.y_axis = analyses::axis_scale(st.y_low, st.y_high);
    kova::Form& f = frame::main_form();
    f.fill_box(0, 0, 647, 457, 15);
    f.line(75, 25, 75, 275, 0);
    f.line(85, 285, 495, 285, 0);
    if (printing()) {
        const int o = st.print_offset;
        frame::printer().line(75, 15 + o, 75, 275 + o);
        frame::printer().line(85, 285 + o, 505, 285 + o);
    }
    draw_x_ticks();
    draw_y_ticks();
}

}  // namespace kovasimp
