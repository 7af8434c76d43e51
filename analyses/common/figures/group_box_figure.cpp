#include "group_box_figure.h"

#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "value_axis.h"

#include <algorithm>
#include <cmath>

namespace analyses {

int GroupFigure::row(float v) const { return value_row(v, lo, hi); }

GroupFigure group_figure(float minimum, float maximum, int k)
{
    GroupFigure fig;
    fig.k = k;
    fig.lo = minimum;
    fig.hi = maximum + (maximum - minimum) / 40;
    if (fig.lo > 0 && fig.lo < (fig.hi - fig.lo) / 10) fig.lo = 0;
    fig.width = k <= 6 ? 80 : k <= 9 ? 56 : 42;
    fig.half_box = k <= 6 ? 30 : k <= 9 ? 18 : 14;
    return fig;
}

void draw_group_frame(FigureCanvas& canvas, const GroupFigure& fig)
{
    const int r = fig.right();
    if (fig.lo <= 0) {
        canvas.line(100, 5, 100, 300);
        canvas.line(r, 5, r, 300);
    } else {
        canvas.line(100, 5, 100, 287);
        canvas.line(100, 292, 100, 300);
        canvas.line(100, 287, 105, 287);
        canvas.line(100, 292, 105, 292);
        canvas.line(r, 5, r, 287);
        canvas.line(r, 292, r, 300);
        canvas.line(r - 5, 287, r, 287);
        canvas.line(r - 5, 292, r, 292);
    }
    canvas.line(100, 5, r, 5);
    canvas.line(100, 300, r, 300);
    canvas.set_pen(kova::PenStyle::Solid, 1);
}

GroupBox measure_group_box(const std::vector<float>& values, const GroupFigure& fig)
{
    GroupBox box;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    box.q = median_and_quartiles(values);
    f.set_pointer(kova::Pointer::Normal);
    const auto n = static_cast<int16_t>(values.size());
    std::vector<float> one_based(values.size() + 1);
    std::copy(values.begin(), values.end(), one_based.begin() + 1);
    kovasexi::paih(n, fig.lo, fig.hi, one_based.data(), box.counts);

    // The outermost values within 1.5 box lengths, searched from the
    // outside over half the values; else the extreme itself.
    const std::vector<float>& s = box.q.sorted;  // descending
    const float reach = 1.5f * (box.q.upper - box.q.lower);
    float upper = box.q.max;
    for (int i = 1; i <= n / 2; ++i)
        if (s[static_cast<size_t>(i)] <= box.q.upper + reach) {
            upper = s[static_cast<size_t>(i)];
            break;
        }
    float lower = box.q.min;
    for (int i = n; i >= n / 2 && i >= 1; --i)
        if (s[static_cast<size_t>(i)] >= box.q.lower - reach) {
            lower = s[static_cast<size_t>(i)];
            break;
        }
    box.upper_row = fig.row(upper);
    box.lower_row = fig.row(lower);
    return box;
}

namespace {

void draw_whisker(FigureCanvas& canvas, int x, int box_row, int end_row, GroupBoxStyle style)
{
    if (style.whiskers_from_their_ends) {
        canvas.line(x, end_row, x, box_row);
        canvas.line(x + 4, end_row, x - 4, end_row);
    } else {
        canvas.line(x, box_row, x, end_row);
        canvas.line(x - 4, end_row, x + 4, end_row);
    }
}

}  // namespace

void draw_group_box(FigureCanvas& canvas, const GroupFigure& fig, int i, const GroupBox& box, GroupBoxStyle style)
{
    const int x = fig.centre(i), h = fig.half_box;
    const Quartiles& q = box.q;
    canvas.line(x, 295, x, 300);
    canvas.circle(x, box.mean_row, 3, 0, false);
    canvas.line(x - 4, box.mean_row, x + 4, box.mean_row);
    canvas.box(x - h, fig.row(q.lower), x + h, fig.row(q.upper));
    canvas.line(x - h, fig.row(q.median), x + h, fig.row(q.median));
    draw_whisker(canvas, x, fig.row(q.upper), box.upper_row, style);
    draw_whisker(canvas, x, fig.row(q.lower), box.lower_row, style);
}

void draw_class_dots(FigureCanvas& canvas, const GroupFigure& fig, int i, const GroupBox& box, GroupBoxStyle style)
{
    const int x = fig.centre(i);
    for (int j = 1; j <= kGroupFigureClasses; ++j) {
        const int count = box.counts[j];
        const int y = 276 - 6 * j;
        if (count == 0 || (y >= box.upper_row - 3 && y <= box.lower_row + 3)) continue;
        const bool from_left = style.odd_dots_end_at_centre && count % 2 == 1 && count > 1;
        const double h = from_left ? std::round(count / 2.0) : (count - 1) / 2.0;
        for (int m = 0; m < count; ++m) canvas.circle(static_cast<int>(std::nearbyint(x + 4 * (m - h))), y, 2, 0, true);
    }
}

void draw_sample_profiles(FigureCanvas& canvas, const GroupFigure& fig, int n,
                          const std::function<float(int sample, int column)>& value)
{
    for (int s = 1; s <= n; ++s)
        for (int i = 1; i <= fig.k; ++i) {
            const int y = fig.row(value(s, i));
            canvas.circle(fig.centre(i), y, 2, 0, true);
            if (i > 1) canvas.line(fig.centre(i - 1), fig.row(value(s, i - 1)), fig.centre(i), y);
        }
    for (int i = 1; i <= fig.k; ++i) canvas.line(fig.centre(i), 295, fig.centre(i), 300);
}

}  // namespace analyses
