#include "value_axis.h"

#include "kovatevi.h"
#include "number_text.h"
#include "runtime_error.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace analyses {

namespace {

// The decimals of a printed form; none for an exponent form.
int decimals_of(const std::string& text)
{
    if (text.find_first_of("ED") != std::string::npos) return -1;
    const size_t point = text.find('.');
    return point == std::string::npos ? -1 : static_cast<int>(text.size() - point - 1);
}

int digit_count(double whole)
{
    int digits = 1;
    for (double ten = 10; whole >= ten && digits < 38; ten *= 10) ++digits;
    return digits;
}

// base × 10^exponent in single precision; a negative exponent divides, so
// that the step is the single nearest to its exact value (0.2, not 0.2000001).
float scaled(float base, int exponent)
{
    float power = 1;
    for (int i = 0; i < std::abs(exponent); ++i) power *= 10;
    return exponent >= 0 ? base * power : base / power;
}

}  // namespace

float snapped_tick(float value, float step) { return std::fabs(value) < std::fabs(step) / 1000 ? 0.0f : value; }

AxisScale axis_scale(float minimum, float maximum)
{
    // A range beyond the singles is the overflow error, not an axis.
    const float range = kova::checked(maximum - minimum);
    double r = kova::int_floor(range + 0.5f);
    bool small = false;
    // A range below a tenth is counted in thousandths of itself raised by
    // powers of ten until it has three digits there, and the step lowered
    // as much: values in millionths get ticks in millionths.
    int raised = 0;
    if (r < 1000) {
        r = kova::int_floor(range * 1000.0f + 1.0f);
        small = true;
        while (r < 100 && range > 0 && raised < 40) {
            ++raised;
            r = std::floor(static_cast<double>(range) * std::pow(10.0, raised + 3) + 1);
        }
    }
    // The digits of the rounded range (also beyond the 7 digits that its
    // printed form would show).
    const int digits = digit_count(r);
    const auto lead = static_cast<int16_t>(kova::int_floor(r / std::pow(10.0, digits - 2) + 1));
    float base = 0;
    kovatevi::logh(lead, base);

    AxisScale scale;
    scale.step = scaled(base, (small ? digits - 5 : digits - 2) - raised);
    // The smallest whole multiple of the step not below the minimum, counted
    // up from a few multiples below it.
    double k = std::floor(static_cast<double>(minimum) / scale.step) - 2;
    while (scale.step * static_cast<float>(k) < minimum) ++k;
    scale.first_tick = snapped_tick(scale.step * static_cast<float>(k), scale.step);
    const int d1 = decimals_of(kova::text_form(scale.first_tick));
    const int d2 = decimals_of(kova::text_form(snapped_tick(scale.first_tick + scale.step, scale.step)));
    // The step's own decimals too: far from 0 the printed form of a tick
    // (6 digits) can drop them.
    const int d3 = decimals_of(kova::text_form(scale.step));
    scale.decimals = std::max({0, d1, d2, d3});
    return scale;
}

namespace {

// value with exactly `decimals` decimals, a blank or "-" first.
std::string fixed_label(float value, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, decimals), static_cast<double>(value));
    return value < 0 ? std::string(buf) : " " + std::string(buf);
}

}  // namespace

std::string axis_label(float value, int decimals)
{
    std::string t = kova::text_form(value);
    // Where the printed form (6 digits) holds fewer digits than the step
    // needs, as from 1e5 up beside steps of 1 or below, neighbouring ticks
    // would print alike: the label is written in full to the decimals.
    const std::string fixed = fixed_label(value, decimals);
    const bool exponent = t.find_first_of("ED") != std::string::npos;
    if (std::fabs(value) >= 1 && (exponent || std::strtod(t.c_str(), nullptr) != std::strtod(fixed.c_str(), nullptr)))
        return fixed;
    if (exponent) return t;
    const int q = decimals_of(t);
    if (decimals != 0 && q != decimals) {
        if (q >= 0 && decimals - q == 1) t += "0";
        else if (q < 0) t += "." + std::string(static_cast<size_t>(decimals), '0');
        else t += "00";
    }
    const size_t point = t.find('.');
    if (point != std::string::npos && point > 0 && (t[point - 1] == ' ' || t[point - 1] == '-')) t.insert(point, "0");
    return t;
}

int value_row(float value, float minimum, float maximum)
{
    const float part = 240.0f * (value - minimum) / (maximum - minimum);
    return 270 - static_cast<int>(std::round(part));
}

void draw_axis_ticks(FigureCanvas& canvas, const AxisScale& scale, const std::function<int(float)>& row,
                     const AxisTicks& ticks)
{
    float previous = 0;
    for (int k = ticks.first_step;; ++k) {
        const float v = snapped_tick(scale.step * static_cast<float>(k) + scale.first_tick, scale.step);
        // A step lost in the precision of the values would never reach the top.
        if (k > ticks.first_step && !(v > previous)) break;
        previous = v;
        const int y = row(v);
        if (y < ticks.top_row) break;
        if (y >= ticks.skipped_from_row) continue;
        canvas.line(ticks.left_edge, y, ticks.left_edge + ticks.tick_length, y);
        if (ticks.right_edge != 0) canvas.line(ticks.right_edge - ticks.tick_length, y, ticks.right_edge, y);
        draw_axis_label(canvas, axis_label(v, scale.decimals), ticks.label_end_x, y - 8, ticks.label_spacing);
    }
}

int label_stride(const AxisScale& scale, float minimum, float maximum, double step_pixels, int spacing)
{
    size_t longest = 0;
    for (int k = 0; k < 1000; ++k) {
        const float v = snapped_tick(scale.first_tick + scale.step * static_cast<float>(k), scale.step);
        if (v > maximum || (k > 0 && !(v > minimum - scale.step))) break;
        const std::string label = axis_label(v, scale.decimals);
        longest = std::max(longest, label.size() - label.find_first_not_of(' '));
    }
    return label_stride(longest, step_pixels, spacing);
}

int label_stride(size_t longest, double step_pixels, int spacing)
{
    // A label's characters stand `spacing` apart and are 8 pixels wide (its
    // leading blank shows nothing); 4 pixels at least between two labels.
    const double width = spacing * (static_cast<double>(longest) - 1) + 8 + 4;
    int stride = 1;
    while (stride < 1000 && stride * step_pixels < width) ++stride;
    return stride;
}

void draw_axis_label(FigureCanvas& canvas, const std::string& label, int last_x, int y, int spacing, int colour)
{
    const int n = static_cast<int>(label.size());
    for (int i = 0; i < n; ++i)
        canvas.text(last_x - spacing * i, y, label.substr(static_cast<size_t>(n - 1 - i), 1), colour);
}

}  // namespace analyses
