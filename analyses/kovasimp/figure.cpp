// What goes inside the axes: the points and the names of the variables, the
// fitted line (or, on an axis in original units, the fitted curve), the
// quadratic curve, the 95% band, and the two-group figure of the slope
// comparison. Lines and points are repeated on the printer while the
// analysis is printed; texts stay on the form.
#include "kovasimp.h"

#include "frame.h"
#include "number_text.h"
#include "printer.h"
#include "text.h"

#include <cmath>
#include <string>

namespace kovasimp {

namespace {

bool printing() { return st.print_flag == "y"; }
kova::Form& form() { return frame::main_form(); }

void circle(int x, int y, int printer_radius, bool filled)
{
    form().circle(x, y, 2, st.colour.colour, filled);
    if (!printing()) return;
    kova::PrintJob& p = frame::printer();
    p.set_pen(kova::PenStyle::Solid, 1);
    p.circle(x, y + st.print_offset, printer_radius, st.colour.colour, filled);
    p.set_pen(kova::PenStyle::Solid, 2);
}

// A solid line (pen 1 on the printer) or a dotted one (pen 0, dotted).
void line(int x1, int y1, int x2, int y2, int colour, bool dotted)
{
    kova::Form& f = form();
    if (dotted) f.set_pen(kova::PenStyle::Dot, 1);
    f.line(x1, y1, x2, y2, colour);
    if (dotted) f.set_pen(kova::PenStyle::Solid, 1);
    if (!printing()) return;
    kova::PrintJob& p = frame::printer();
    p.set_pen(dotted ? kova::PenStyle::Dot : kova::PenStyle::Solid, dotted ? 0 : 1);
    p.line(x1, y1 + st.print_offset, x2, y2 + st.print_offset);
    p.set_pen(kova::PenStyle::Solid, 2);
}

void text_at(int column, int row, const std::string& text, int colour)
{
    kova::Form& f = form();
    f.color(colour, 15);
    f.locate(column, row);
    f.print(text);
}

// A row from a single (or a double) rounded half away from zero; false when
// it does not fit a 16-bit integer (the point lies outside the plot area).
bool row_of(double v, int& row)
{
    const double r = std::round(v);
    if (!(r >= -32768 && r <= 32767)) return false;
    row = static_cast<int>(r);
    return true;
}

bool inside(int row) { return row > 29 && row < 271; }

// The X value of a pixel column, in double: in single the columns far from
// 0 would share values and the curves and the band run in steps.
double column_value(int c) { return (c - 90) * ((static_cast<double>(st.x_high) - st.x_low) / 400) + st.x_low; }

void draw_points_and_names()
{
    const auto n = static_cast<int>(st.sample_count);
    const int code = static_cast<int>(st.transform_code);
    for (int i = 1; i <= n; ++i) {
        float x = st.pair_x[static_cast<size_t>(i)];
        float y = st.pair_y[static_cast<size_t>(i)];
        if (st.x_axis_original == 1) x = code == 1 ? std::pow(10.0f, x) : code == 2 ? x * x : std::exp(x);
        if (st.y_axis_original == 1) y = std::exp(y);
        circle(graph_x(x), graph_y(y), 2, true);
    }
    const std::string& y_name = st.data.names[static_cast<size_t>(st.dependent_number) - 1];
    const std::string& x_name = st.data.names[static_cast<size_t>(st.independent_number) - 1];
    if (y_name.find("var") != std::string::npos || x_name.find("var") != std::string::npos) {
        text_at(4, 0, "Ｙ（変数 " + kova::print_form(st.dependent_number) + "）", 1);
        text_at(63, 16, "Ｘ（変数 " + kova::print_form(static_cast<int>(st.independent_number)) + "）", 1);
    } else {
        const std::string y_text = kova::sjis_left(y_name, 60);
        const std::string x_text = kova::sjis_left(x_name, 57);
        text_at(kova::sjis_width(y_text) < 14 ? 7 : 4, 0, y_text, 1);
        text_at(38 - kova::sjis_width(x_text) / 2, 17, x_text, 1);
    }
    form().color(0, 15);
}

// The line y = b x + a across the X range, each end clipped to rows 30
// and 270 where it leaves the plot area.
void draw_clipped_line(double a, double b, bool dotted)
{
    int x1 = graph_x(st.x_low), x2 = graph_x(st.x_high);
    int y1 = graph_y(b * st.x_low + a), y2 = graph_y(b * st.x_high + a);
    if (b != 0) {
        auto clip = [&](int& x, int& y) {
            if (y > 270) {
                x = graph_x((st.y_low - a) / b);
                y = 270;
            } else if (y < 30) {
                x = graph_x((st.y_high - a) / b);
                y = 30;
            }
        };
        clip(x1, y1);
        clip(x2, y2);
    }
    line(x1, y1, x2, y2, 0, dotted);
}

// The fitted curve on an axis in original units: one-pixel pieces at every
// other column where the curve has a value.
void draw_regression_curve()
{
    const int code = static_cast<int>(st.transform_code);
    int counted = 0, previous = 0;
    for (int c = 90; c <= 490; ++c) {
        const double x = column_value(c);
        double y = 0;
        if (st.y_axis_original == 1) {
            y = std::exp(st.line.intercept + st.line.slope * x);
        } else {
            if (x <= 0) continue;
            const double fx = code == 1 ? std::log10(x) : code == 2 ? std::sqrt(x) : std::log(x);
            y = st.line.intercept + st.line.slope * fx;
        }
        const double g = -240.0 / (static_cast<double>(st.y_high) - st.y_low) * (y - st.y_low) + 270.0;
        int row = 32767;
        if (!row_of(std::floor(g), row)) row = 32767;
        ++counted;
        if (counted % 2 == 0 && previous >= 30 && previous <= 270 && row >= 30 && row <= 270)
            line(c - 1, previous, c, row, 8, false);
        previous = row;
    }
}

// The line, or the curve when an axis shows original units; neither when
// the line was not wanted.
void draw_regression_line()
{
    if (st.regression_line_flag != "y") return;
    if (st.x_axis_original == 1 || st.y_axis_original == 1) draw_regression_curve();
    else draw_clipped_line(st.line.intercept, st.line.slope, false);
}

double slope_of_rows() { return 240.0 / (st.y_low - st.y_high); }

void draw_quadratic_curve()
{
    const double g = slope_of_rows();
    int previous = 0;
    bool previous_fits = false;
    for (int c = 90; c <= 490; ++c) {
        const double x = column_value(c);
        const double q = st.quad.quad_coef * x * x + st.quad.linear_coef * x + st.quad.intercept;
        int row = 0;
        const bool fits = row_of(g * (q - st.y_low) + 270, row);
        if (c > 90 && fits && previous_fits && inside(previous) && inside(row)) line(c - 1, previous, c, row, 0, true);
        previous = row;
        previous_fits = fits;
    }
}

}  // namespace

void draw_regression_figure()
{
    if (!set_regression_ranges()) frame::ask_restart();
    draw_graph_axes();
    draw_points_and_names();
    if (st.transform_code != 4) {
        draw_regression_line();
        return;
    }
    graph_error_exit_off();
    if (!fit_quadratic()) report_zero_sd();
    draw_quadratic_curve();
}

Limits confidence_limits_at(double x)
{
    const Band band{st.band_k, st.band_a, st.band_b, st.band_p};
    const BandLimits limits = band_limits_at(band, st.line.intercept, st.line.slope, st.pairs.mean_x, x);
    Limits l;
    l.upper = limits.upper;
    l.lower = limits.lower;
    const double g = slope_of_rows();
    int row = 0;
    l.upper_row = static_cast<int16_t>(row_of(g * (l.upper - st.y_low) + 270, row) ? row : -32768);
    l.lower_row = static_cast<int16_t>(row_of(g * (l.lower - st.y_low) + 270, row) ? row : -32768);
    return l;
}

void draw_confidence_band()
{
    const double n = st.sample_count;
    const double f_point = f_critical_value(0.05, 1, n - 2);
    const Band band = interval_band(n, st.line.residual_ms, st.pairs.sd_x, f_point, st.interval_kind);
    st.band_k = band.k;
    st.band_a = band.a;
    st.band_b = band.b;
    st.band_p = band.p;
    text_at(62, 8, "破線:95％信頼区間", 4);
    Limits previous = confidence_limits_at(column_value(90));
    for (int c = 91; c <= 490; ++c) {
        const Limits l = confidence_limits_at(column_value(c));
        if ((c - 2) % 6 == 0) {
            if (inside(previous.upper_row) && inside(l.upper_row)) line(c - 1, previous.upper_row, c, l.upper_row, 0, true);
            if (inside(previous.lower_row) && inside(l.lower_row)) line(c - 1, previous.lower_row, c, l.lower_row, 0, true);
        }
        previous = l;
    }
    text_at(66, 9, st.interval_kind == 1 ? "(for 観察値)" : "(for 回帰直線)", 4);
    form().color(0, 15);
}

void draw_two_group_figure()
{
    const auto n1 = static_cast<int>(st.n1), n2 = static_cast<int>(st.n2);
    for (int i = 1; i <= n1 + n2; ++i) {
        const int x = graph_x(st.groups(i, 1)), y = graph_y(st.groups(i, 2));
        if (i <= n1) circle(x, y, 2, true);
        else circle(x, y, 3, false);
    }
    const bool lines = st.delete_lines_reply != "y";
    text_at(64, 8, "第１群（●）", 0);
    if (lines) text_at(65, 9, "実線表示", 0);
    text_at(64, 11, "第２群（○）", 0);
    if (lines) text_at(65, 12, "破線表示", 0);
    text_at(63, 16, "独立変数　Ｘ", 1);
    text_at(2, 0, "従属変数　Ｙ", 1);
    form().color(0, 15);
    if (!lines) return;
    draw_clipped_line(st.a1, st.b1, false);
    draw_clipped_line(st.a2, st.b2, true);
}

}  // namespace kovasimp
