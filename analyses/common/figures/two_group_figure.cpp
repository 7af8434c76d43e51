#include "two_group_figure.h"

#include "frame.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>

namespace analyses {

namespace {

// A pixel from a value with halves: halves go to the even neighbour.
int pixel(double v) { return static_cast<int>(std::nearbyint(v)); }

int centre(const TwoGroupFigure& f, int group)
{
    return pixel(group == 1 ? f.width / 2.0 + 100 : 1.5 * f.width + 100);
}

FigureCanvas canvas(const TwoGroupFigure& f)
{
    if (f.printing) return FigureCanvas(frame::printer(), f.y_offset);
    return FigureCanvas();
}

// Pens on the printer: 2 for borders and the scale, 0 for the dots, 1 for
// the rest.
void pen(const TwoGroupFigure& f, FigureCanvas& c, int width)
{
    if (f.style.printer_pens) c.set_pen(kova::PenStyle::Solid, width);
}

// One group's box: the mean marker, the quartile box, the median line and
// both whiskers; the rows of the whisker ends are kept.
void draw_box(TwoGroupFigure& f, int group, const Quartiles& q, double mean, int16_t& upper_end, int16_t& lower_end)
{
    FigureCanvas c = canvas(f);
    pen(f, c, 1);
    const int x = centre(f, group);
    const int n = static_cast<int>(q.sorted.size()) - 1;
    const int ym = figure_row(f, static_cast<float>(mean));
    c.circle(x, ym, 3, 0, false);
    c.line(x - 4, ym, x + 4, ym);
    c.box(x - 30, figure_row(f, q.lower), x + 30, figure_row(f, q.upper));
    c.line(x - 30, figure_row(f, q.median), x + 30, figure_row(f, q.median));
    const float fence = 1.5f * (q.upper - q.lower);
    float top = q.max;
    for (int place = 1; place <= n / 2; ++place)
        if (q.sorted[static_cast<size_t>(place)] <= q.upper + fence) {
            top = q.sorted[static_cast<size_t>(place)];
            break;
        }
    upper_end = static_cast<int16_t>(figure_row(f, top));
    c.line(x, figure_row(f, q.upper), x, upper_end);
    c.line(x + 4, upper_end, x - 4, upper_end);
    float bottom = q.min;
    for (int place = n; place >= n / 2; --place)
        if (q.sorted[static_cast<size_t>(place)] >= q.lower - fence) {
            bottom = q.sorted[static_cast<size_t>(place)];
            break;
        }
    lower_end = static_cast<int16_t>(figure_row(f, bottom));
    c.line(x, figure_row(f, q.lower), x, lower_end);
    c.line(x + 4, lower_end, x - 4, lower_end);
}

// A class row beyond a group's whiskers (more than 3 pixels).
bool outside_whiskers(const TwoGroupFigure& f, int y, int group)
{
    return group == 1 ? y > f.lower_end1 + 3 || y < f.upper_end1 - 3 : y > f.lower_end2 + 3 || y < f.upper_end2 - 3;
}

void plus_mark(FigureCanvas& c, int x, int y)
{
    c.line(x - 2, y, x + 2, y);
    c.line(x, y - 2, x, y + 2);
}

// Each class's values as a row of dots across the group's centre; with box
// plots only the classes beyond the whiskers, with dots of radius 2 side by
// side.
void draw_class_dots(TwoGroupFigure& f)
{
    FigureCanvas c = canvas(f);
    pen(f, c, 0);
    const bool boxes = f.largest > 30;
    const int radius = boxes ? 2 : f.radius;
    const int spacing = 2 * radius + (boxes ? 0 : f.gap);
    for (int i = 1; i <= 41; ++i) {
        const int y = 276 - 6 * i;
        for (int group = 1; group <= 2; ++group) {
            const int count = (group == 1 ? f.counts1 : f.counts2)[static_cast<size_t>(i)];
            if (count <= 0 || (boxes && !outside_whiskers(f, y, group))) continue;
            for (int k = 0; k < count; ++k)
                c.circle(pixel(centre(f, group) + (k - (count - 1) / 2.0) * spacing), y, radius, f.dot_colour, true);
        }
    }
}

void draw_mean_bars(TwoGroupFigure& f)
{
    FigureCanvas c = canvas(f);
    pen(f, c, 1);
    const int y1 = figure_row(f, static_cast<float>(f.mean1));
    const int y2 = figure_row(f, static_cast<float>(f.mean2));
    c.line(centre(f, 1) - f.half_bar, y1, centre(f, 1) + f.half_bar, y1);
    c.line(centre(f, 2) - f.half_bar, y2, centre(f, 2) + f.half_bar, y2);
}

void prepare_box_statistics(TwoGroupFigure& f)
{
    for (int group = 1; group <= 2; ++group) {
        std::vector<float>& values = group == 1 ? f.values1 : f.values2;
        const auto n = static_cast<int16_t>(values.size() - 1);
        std::vector<float> work(values.size(), 0.0f);
        kovasexi::move(n, values.data(), work.data());
        (group == 1 ? f.box1 : f.box2) = median_and_quartiles({work.begin() + 1, work.end()});
    }
}

// The classes beyond the whiskers as dots; when one holds 16 values or
// more, plus marks at each group's minimum and maximum with their note.
void mark_outside_values(TwoGroupFigure& f)
{
    int16_t most = 0;
    kovatevi::izu5(f.lower_end1, f.upper_end1, f.lower_end2, f.upper_end2, f.counts1.data(), f.counts2.data(), most);
    if (most <= 15) {
        draw_class_dots(f);
        return;
    }
    FigureCanvas c = canvas(f);
    pen(f, c, 1);
    plus_mark(c, centre(f, 1), figure_row(f, f.box1.min));
    plus_mark(c, centre(f, 1), figure_row(f, f.box1.max));
    plus_mark(c, centre(f, 2), figure_row(f, f.box2.min));
    plus_mark(c, centre(f, 2), figure_row(f, f.box2.max));
    const char* const note = "< ＋は最大・最小値　途中データは省略 >";
    if (f.style.note_on_printer) c.text(10, 360, note, 0);
    else frame::main_form().draw_text(10, 360, note, 0);
}

}  // namespace

void count_figure_classes(TwoGroupFigure& f)
{
    f.counts1.assign(42, 0);
    f.counts2.assign(42, 0);
    f.maximum += (f.maximum - f.minimum) / 40;
    if (f.minimum > 0 && f.minimum < (f.maximum - f.minimum) / 10) f.minimum = 0;
    else f.minimum -= (f.maximum - f.minimum) / 40;
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    kovasexi::tesh(static_cast<int16_t>(f.values1.size() - 1), static_cast<int16_t>(f.values2.size() - 1), f.minimum,
                   f.maximum, f.values1.data(), f.values2.data(), f.counts1.data(), f.counts2.data(), f.largest);
    frame::main_form().set_pointer(kova::Pointer::Normal);
}

void set_figure_layout(TwoGroupFigure& f)
{
    const int m = f.largest;
    if (m < 10) {
        std::vector<int16_t> table(60, 0);
        kovasexi::kand(table.data());
        const int i = std::max(m, 1);
        f.radius = table[static_cast<size_t>(10 + i)];
        f.gap = table[static_cast<size_t>(30 + i)];
        f.width = table[static_cast<size_t>(40 + i)];
        f.half_bar = table[static_cast<size_t>(50 + i)];
        return;
    }
    f.radius = m <= 30 ? 3 : 2;
    f.gap = 0;
    f.width = static_cast<int16_t>(6 * m + 16);
    f.half_bar = static_cast<int16_t>(3 * m + 2);
}

int figure_row(const TwoGroupFigure& f, float v)
{
    if (f.style.rows_half_away) return value_row(v, f.minimum, f.maximum);
    return static_cast<int>(std::floor(270 + 0.5 - 240.0 * (v - f.minimum) / (f.maximum - f.minimum)));
}

void draw_figure_axis(TwoGroupFigure& f)
{
    f.axis = axis_scale(f.minimum, f.maximum);
    FigureCanvas c = canvas(f);
    pen(f, c, 2);
    if (!c.printing()) frame::main_form().set_draw_font("FixedSys", 10);
    if (f.largest <= 30) {
        c.line(100, 1, 100, 300);
        c.line(100 + f.width, 25, 100 + f.width, 300);
        c.line(100 + 2 * f.width, 1, 100 + 2 * f.width, 300);
    }
    draw_axis_ticks(c, f.axis, [&f](float v) { return figure_row(f, v); }, {.label_end_x = c.printing() ? 90 : f.style.label_end_x});
}

void plot_figure_groups(TwoGroupFigure& f)
{
    if (f.largest <= 30) {
        draw_class_dots(f);
        draw_mean_bars(f);
        return;
    }
    f.width = 80;
    FigureCanvas c = canvas(f);
    pen(f, c, 2);
    c.line(100, 1, 100, 280);
    c.line(260, 1, 260, 280);
    if (f.box1.median == -999) prepare_box_statistics(f);
    draw_box(f, 1, f.box1, f.mean1, f.upper_end1, f.lower_end1);
    draw_box(f, 2, f.box2, f.mean2, f.upper_end2, f.lower_end2);
    mark_outside_values(f);
}

void draw_figure_p_label(TwoGroupFigure& f)
{
    FigureCanvas c = canvas(f);
    pen(f, c, 1);
    const double half_text = 3.5 * static_cast<double>(f.p_text.size());
    c.text(pixel((c.printing() ? f.width + 100 : f.width + f.style.p_text_x) - half_text), 2, f.p_text);
    if (f.largest <= 30) return;
    c.line(centre(f, 1), 8, centre(f, 1), 14);
    c.line(centre(f, 2), 8, centre(f, 2), 14);
    c.line(centre(f, 1), 8, pixel(f.width + 94 - half_text), 8);
    c.line(pixel(f.width + 106 + half_text), 8, centre(f, 2), 8);
}

void reset_box_statistics(TwoGroupFigure& f)
{
    f.box1 = {};
    f.box2 = {};
    f.box1.median = f.box2.median = -999;
}

void release_figure(TwoGroupFigure& f)
{
    f.counts1.clear();
    f.counts2.clear();
    f.box1.sorted.clear();
    f.box2.sorted.clear();
    f.printing = false;
}

namespace {

// A typed number on row 22 after its prompt; the row is blanked again.
std::string ask_on_row_22(const std::string& question, const char* prompt)
{
    kova::Form& form = frame::main_form();
    form.locate(4, 22);
    form.print(question);
    const std::string typed = form.line_input(prompt);
    form.locate(4, 22);
    form.print(std::string(73, ' '));
    return typed;
}

bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// The current ends are shown with every digit of their singles, so that a
// range far from 0 (1000561.8, not 1.00056E+06) can be typed beyond them.
bool ask_figure_range(TwoGroupFigure& f, bool empty_keeps_maximum)
{
    const std::string top_text = ask_on_row_22(">> 図の最大値は (現在" + kova::value_print_form(f.maximum), ")   ");
    const auto top = static_cast<float>(kova::val(top_text));
    const bool typed_top = !(empty_keeps_maximum && blank(top_text));
    const float maximum = typed_top && top > f.maximum && top < 2 * f.maximum - f.minimum ? top : f.maximum;
    const std::string bottom = ask_on_row_22(">> 図の最小値は (現在" + kova::value_print_form(f.minimum), ")    ");
    const auto typed = static_cast<float>(kova::val(bottom));
    if (blank(bottom) || typed >= f.minimum || typed < 2 * f.minimum - f.maximum) return false;
    f.maximum = maximum;
    f.minimum = typed;
    return true;
}

}  // namespace analyses
