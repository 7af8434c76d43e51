// The figure of both groups: one value axis on the left and a panel per
// group beside it. Dot histograms (a row of dots per class of values and a
// bar at the group mean) while no class holds more than 30 values of a
// group, else box plots with the values outside the whiskers as dots. The
// same steps draw on the main form and on the printer page.
#include "kovatest.h"

#include "frame.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "one_based.h"

#include <algorithm>
#include <cmath>

namespace kovatest {

namespace {

Figure& fig() { return st.figure; }

// A pixel from a value with halves: halves go to the even neighbour.
int pixel(double v) { return static_cast<int>(std::nearbyint(v)); }

int row(float v) { return analyses::value_row(v, fig().minimum, fig().maximum); }

// The panel centres of the two groups.
int centre(int group) { return pixel(group == 1 ? fig().width / 2.0 + 100 : 1.5 * fig().width + 100); }

// The form, or the printer page while the figure is printed.
analyses::FigureCanvas canvas()
{
    if (fig().printing == 1) return analyses::FigureCanvas(frame::printer(), fig().y_offset);
    return analyses::FigureCanvas();
}

// The figure's P value of the t test: Student's, Welch's when the F test
// finds the variances unequal, or the paired t.
double figure_p_percent()
{
    if (paired()) return st.paired.p_percent;
    return verdict_p_value(st.t, f_test_verdict(st.g1.sd, st.g2.sd, n1(), n2()));
}

std::string figure_p_text(double p_percent)
{
    const std::string p = frame::p_value_text(p_percent);
    return p_percent < 0.01 || p_percent >= 99.995 ? p : " " + p;
}

// The range padded by a fortieth (from 0 when the minimum lies close above
// it); the values of both groups counted into the 41 classes by `tesh`.
void count_classes()
{
    Figure& f = fig();
    f.counts1.assign(42, 0);
    f.counts2.assign(42, 0);
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    f.maximum += (f.maximum - f.minimum) / 40;
    if (f.minimum > 0 && f.minimum < (f.maximum - f.minimum) / 10) f.minimum = 0;
    else f.minimum -= (f.maximum - f.minimum) / 40;
    std::vector<float> x1 = analyses::one_based(st.group1);
    std::vector<float> x2 = analyses::one_based(st.group2);
    kovasexi::tesh(static_cast<int16_t>(st.group1.size()), static_cast<int16_t>(st.group2.size()), f.minimum,
                   f.maximum, x1.data(), x2.data(), f.counts1.data(), f.counts2.data(), f.largest);
    frame::main_form().set_pointer(kova::Pointer::Normal);
}

// One group's box: the mean marker, the quartile box, the median line and
// both whiskers; the rows of the whisker ends are kept.
void draw_box(int group, const analyses::Quartiles& q, double mean, int16_t& upper_end, int16_t& lower_end)
{
    analyses::FigureCanvas c = canvas();
    const int x = centre(group);
    const int n = static_cast<int>(q.sorted.size()) - 1;
    const int ym = row(static_cast<float>(mean));
    c.circle(x, ym, 3, 0, false);
    c.line(x - 4, ym, x + 4, ym);
    c.box(x - 30, row(q.lower), x + 30, row(q.upper));
    c.line(x - 30, row(q.median), x + 30, row(q.median));
    const float fence = 1.5f * (q.upper - q.lower);
    float top = q.max;
    for (int place = 1; place <= n / 2; ++place)
        if (q.sorted[static_cast<size_t>(place)] <= q.upper + fence) {
            top = q.sorted[static_cast<size_t>(place)];
            break;
        }
    upper_end = static_cast<int16_t>(row(top));
    c.line(x, row(q.upper), x, upper_end);
    c.line(x + 4, upper_end, x - 4, upper_end);
    float bottom = q.min;
    for (int place = n; place >= n / 2; --place)
        if (q.sorted[static_cast<size_t>(place)] >= q.lower - fence) {
            bottom = q.sorted[static_cast<size_t>(place)];
            break;
        }
    lower_end = static_cast<int16_t>(row(bottom));
    c.line(x, row(q.lower), x, lower_end);
    c.line(x + 4, lower_end, x - 4, lower_end);
}

// A class row beyond a group's whiskers (more than 3 pixels).
bool outside_whiskers(int y, int group)
{
    const Figure& f = fig();
    return group == 1 ? y > f.lower_end1 + 3 || y < f.upper_end1 - 3 : y > f.lower_end2 + 3 || y < f.upper_end2 - 3;
}

// A plus mark of 2 pixels each way.
void plus_mark(analyses::FigureCanvas& c, int x, int y)
{
    c.line(x - 2, y, x + 2, y);
    c.line(x, y - 2, x, y + 2);
}

}  // namespace

void reset_box_statistics()
{
    fig().box1 = {};
    fig().box2 = {};
    fig().box1.median = fig().box2.median = -999;
}

void draw_two_group_figure()
{
    Figure& f = fig();
    f.maximum = std::max(st.g1.max, st.g2.max);
    f.minimum = std::min(st.g1.min, st.g2.min);
    draw_figure_from_classes();
}

// From the padding of the range on; a typed range comes back here.
void draw_figure_from_classes()
{
    Figure& f = fig();
    count_classes();
    if (f.range_request == 1) {
        f.range_request = 0;
        redraw_figure();
        finish_figure();
        return;
    }
    if (n1() < 5 || n2() < 5) {
        hand_figure_to_paint();
        return;
    }
    f.p_text = figure_p_text(figure_p_percent());
    kova::Form& form = frame::main_form();
    form.cls(0);
    if (!in_series()) form.fill_box(0, 0, 647, 457, 15);
    set_figure_layout();
    draw_value_axis();
    plot_groups();
    finish_figure();
}

// Dots, panels and mean bars sized by the largest class count.
void set_figure_layout()
{
    Figure& f = fig();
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

void draw_value_axis()
{
    Figure& f = fig();
    f.axis = analyses::axis_scale(f.minimum, f.maximum);
    analyses::FigureCanvas c = canvas();
    if (!c.printing()) frame::main_form().set_draw_font("FixedSys", 10);
    if (f.largest <= 30) {
        c.line(100, 1, 100, 300);
        c.line(100 + f.width, 25, 100 + f.width, 300);
        c.line(100 + 2 * f.width, 1, 100 + 2 * f.width, 300);
    }
    analyses::draw_axis_ticks(c, f.axis, row, {.label_end_x = c.printing() ? 90 : 92});
}

void plot_groups()
{
    if (fig().largest <= 30) {
        draw_dot_histograms();
        return;
    }
    if (fig().box1.median == -999) prepare_box_statistics();
    draw_box_plots();
    mark_outside_values();
}

// The quartiles of each group and its values in descending order, once per
// comparison.
void prepare_box_statistics()
{
    Figure& f = fig();
    for (int group = 1; group <= 2; ++group) {
        const Column& values = group == 1 ? st.group1 : st.group2;
        std::vector<float> source = analyses::one_based(values);
        std::vector<float> work(source.size(), 0.0f);
        kovasexi::move(static_cast<int16_t>(values.size()), source.data(), work.data());
        (group == 1 ? f.box1 : f.box2) = analyses::median_and_quartiles({work.begin() + 1, work.end()});
    }
}

void draw_box_plots()
{
    Figure& f = fig();
    f.width = 80;
    f.half_bar = 30;
    analyses::FigureCanvas c = canvas();
    c.line(100, 1, 100, 280);
    c.line(260, 1, 260, 280);
    draw_box(1, f.box1, st.g1.mean, f.upper_end1, f.lower_end1);
    draw_box(2, f.box2, st.g2.mean, f.upper_end2, f.lower_end2);
}

// The classes beyond the whiskers as dots; when one holds 16 values or
// more, plus marks at each group's minimum and maximum instead.
void mark_outside_values()
{
    Figure& f = fig();
    int16_t most = 0;
    kovatevi::izu5(f.lower_end1, f.upper_end1, f.lower_end2, f.upper_end2, f.counts1.data(), f.counts2.data(), most);
    if (most <= 15) {
        draw_dot_histograms();
        return;
    }
    analyses::FigureCanvas c = canvas();
    plus_mark(c, centre(1), row(f.box1.min));
    plus_mark(c, centre(1), row(f.box1.max));
    plus_mark(c, centre(2), row(f.box2.min));
    plus_mark(c, centre(2), row(f.box2.max));
    frame::main_form().draw_text(10, 360, "< ＋は最大・最小値　途中データは省略 >", 0);
}

// Each class's values as a row of dots across the group's centre; with box
// plots only the classes beyond the whiskers.
void draw_dot_histograms()
{
    const Figure& f = fig();
    analyses::FigureCanvas c = canvas();
    const int spacing = 2 * f.radius + f.gap;
    for (int i = 1; i <= 41; ++i) {
        const int y = 276 - 6 * i;
        for (int group = 1; group <= 2; ++group) {
            const int count = (group == 1 ? f.counts1 : f.counts2)[static_cast<size_t>(i)];
            if (count <= 0 || (f.largest > 30 && !outside_whiskers(y, group))) continue;
            for (int k = 0; k < count; ++k)
                c.circle(pixel(centre(group) + (k - (count - 1) / 2.0) * spacing), y, f.radius, f.dot_colour, true);
        }
    }
}

// Over the two box plots, with a gap for the P text.
void draw_figure_bracket()
{
    const Figure& f = fig();
    analyses::FigureCanvas c = canvas();
    const double half_text = 3.5 * static_cast<double>(f.p_text.size());
    c.line(centre(1), 8, centre(1), 14);
    c.line(centre(1), 8, pixel(f.width + 94 - half_text), 8);
    c.line(centre(2), 8, centre(2), 14);
    c.line(pixel(f.width + 106 + half_text), 8, centre(2), 8);
}

void finish_figure()
{
    Figure& f = fig();
    analyses::FigureCanvas c = canvas();
    const double half_text = 3.5 * static_cast<double>(f.p_text.size());
    if (f.largest > 30 && !c.printing()) draw_figure_bracket();
    c.text(pixel((c.printing() ? f.width + 100 : f.width + 92) - half_text), 2, f.p_text);
    if (f.largest <= 30) {
        const int y1 = row(static_cast<float>(st.g1.mean));
        const int y2 = row(static_cast<float>(st.g2.mean));
        c.line(centre(1) - f.half_bar, y1, centre(1) + f.half_bar, y1);
        c.line(centre(2) - f.half_bar, y2, centre(2) + f.half_bar, y2);
    }
    after_figure();
}

}  // namespace kovatest
