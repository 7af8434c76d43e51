// The box-and-whisker figure of the selected variables, with the values
// beyond the whiskers stacked by class, and the figure of every sample's
// profile across the variables.
#include "kovamltc.h"

#include "figure_canvas.h"
#include "frame.h"
#include "kovasexi.h"
#include "median_and_quartiles.h"
#include "value_axis.h"

#include <cmath>

namespace kovamltc {

namespace {

constexpr int kClasses = 41;

struct BoxLayout {
    float lo = 0, hi = 0;
    int width = 0, half_box = 0;  // column width, half the box width
    int right = 0;                // the frame's right side

    int x(int i) const { return 100 + (2 * i - 1) * width / 2; }
    // lo at 270, hi at 30.
    int y(double v) const { return 270 - static_cast<int>(std::round(240 * (v - lo) / (hi - lo))); }
};

std::vector<float> values_of(const ComparisonData& c, int j)
{
    std::vector<float> v(static_cast<size_t>(c.n));
    for (int s = 1; s <= c.n; ++s) v[static_cast<size_t>(s - 1)] = c.value(s, j);
    return v;
}

void draw_scale(const analyses::FigureCanvas& canvas, const BoxLayout& b)
{
    const analyses::AxisScale scale = analyses::value_axis_scale(b.lo, b.hi, true);
    for (int m = 0; m < 100000; ++m) {
        float t = scale.base + static_cast<float>(m) * scale.step;
        if (std::fabs(t) < 0.0001f) t = 0;
        const int ty = static_cast<int>(std::round(270 - 240 * (static_cast<double>(t) - b.lo) / (b.hi - b.lo)));
        if (ty < 30) break;
        canvas.line(100, ty, 105, ty);
        canvas.line(b.right - 5, ty, b.right, ty);
        const std::string label = analyses::axis_label(t, scale.decimals);
        const int n = static_cast<int>(label.size());
        for (int r = 0; r < n; ++r) {
            const std::string ch = label.substr(static_cast<size_t>(n - 1 - r), 1);
            canvas.form.draw_text(90 - 7 * r, ty - 8, ch, 0);
            if (canvas.printer) canvas.printer->draw_text(90 - 7 * r, ty - 8 + canvas.offset, ch);
        }
    }
}

void draw_frame(const analyses::FigureCanvas& canvas, const BoxLayout& b)
{
    const int r = b.right;
    if (b.lo <= 0) {
        canvas.line(100, 5, 100, 300);
        canvas.line(r, 5, r, 300);
    } else {
        // A broken axis: the scale does not start at 0.
        canvas.line(100, 5, 100, 287);
        canvas.line(100, 292, 100, 300);
        canvas.line(100, 287, 105, 287);
        canvas.line(100, 292, 105, 292);
        canvas.line(r, 5, r, 287);
        canvas.line(r, 292, r, 300);
        canvas.line(r, 287, r - 5, 287);
        canvas.line(r, 292, r - 5, 292);
    }
    canvas.line(100, 5, r, 5);
    canvas.line(100, 300, r, 300);
    if (canvas.printer) canvas.printer->set_pen(kova::PenStyle::Solid, 1);
}

// One variable's box; gives the rows of its whisker ends.
std::pair<int, int> draw_box(const analyses::FigureCanvas& canvas, const BoxLayout& b, const ComparisonData& c, int i)
{
    const int x = b.x(i);
    canvas.line(x, 295, x, 300);
    const int ym = b.y(c.mean[static_cast<size_t>(i)]);
    canvas.circle(x, ym, 3, false);
    canvas.line(x - 4, ym, x + 4, ym);

    canvas.form.set_pointer(kova::Pointer::Hourglass);
    const analyses::Quartiles q = analyses::median_and_quartiles(values_of(c, i));
    canvas.form.set_pointer(kova::Pointer::Normal);
    canvas.box(x - b.half_box, b.y(q.lower), x + b.half_box, b.y(q.upper));
    canvas.line(x - b.half_box, b.y(q.median), x + b.half_box, b.y(q.median));

    const float reach = 1.5f * (q.upper - q.lower);
    const int n = c.n;
    float upper = q.max;
    for (int s = 1; s <= n / 2; ++s)
        if (q.sorted[static_cast<size_t>(s)] <= q.upper + reach) {
            upper = q.sorted[static_cast<size_t>(s)];
            break;
        }
    float lower = q.min;
    for (int s = n; s >= n / 2 && s >= 1; --s)
        if (q.sorted[static_cast<size_t>(s)] >= q.lower - reach) {
            lower = q.sorted[static_cast<size_t>(s)];
            break;
        }
    const int yu = b.y(upper), yl = b.y(lower);
    canvas.line(x, yu, x, b.y(q.upper));
    canvas.line(x + 4, yu, x - 4, yu);
    canvas.line(x, yl, x, b.y(q.lower));
    canvas.line(x + 4, yl, x - 4, yl);
    return {yu, yl};
}

// The values of a class beyond the whiskers, side by side on the class's row.
void draw_class_dots(const analyses::FigureCanvas& canvas, int x, int y, int count)
{
    const double h = count % 2 == 0 ? (count - 1) / 2.0 : std::round(count / 2.0);
    for (int m = 0; m < count; ++m) {
        const int dx = count == 1 ? x : static_cast<int>(std::nearbyint(x + 4 * (m - h)));
        canvas.circle(dx, y, 2, true);
    }
}

void draw_profiles(const analyses::FigureCanvas& canvas, const BoxLayout& b, const ComparisonData& c)
{
    for (int s = 1; s <= c.n; ++s)
        for (int i = 1; i <= c.k; ++i) {
            const int y = b.y(c.value(s, i));
            canvas.circle(b.x(i), y, 2, true);
            if (i > 1) canvas.line(b.x(i - 1), b.y(c.value(s, i - 1)), b.x(i), y);
        }
    for (int i = 1; i <= c.k; ++i) canvas.line(b.x(i), 295, b.x(i), 300);
}

}  // namespace

void draw_box_figure()
{
    ComparisonData& c = st.c;
    BoxLayout b;
    b.lo = c.overall_min;
    b.hi = c.overall_max;
    b.hi = b.hi + (b.hi - b.lo) / 40;
    if (b.lo > 0 && b.lo < (b.hi - b.lo) / 10) b.lo = 0;
    if (b.hi == b.lo) refuse_flat_figure();
    b.width = c.k <= 6 ? 80 : c.k <= 9 ? 56 : 42;
    b.half_box = c.k <= 6 ? 30 : c.k <= 9 ? 18 : 14;
    b.right = 100 + c.k * b.width;

    kova::Form& f = frame::main_form();
    if (st.figure_kind == 1) {
        const analyses::FigureCanvas canvas{f};
        draw_scale(canvas, b);
        draw_frame(canvas, b);
        draw_profiles(canvas, b, c);
        hand_figure_over();
    }

    kova::PrintJob* p = st.print_flag == "y" ? &frame::printer() : nullptr;
    if (p) p->set_pen(kova::PenStyle::Solid, 2);
    const analyses::FigureCanvas canvas{f, p, p ? 14 * frame::state.print_job.line_counter + 7 : 0};
    draw_scale(canvas, b);
    draw_frame(canvas, b);
    for (int i = 1; i <= c.k; ++i) {
        std::vector<float> values = values_of(c, i);
        values.insert(values.begin(), 0.0f);
        int16_t counts[kClasses + 1] = {};
        kovasexi::paih(c.n, b.lo, b.hi, values.data(), counts);
        const auto [upper_y, lower_y] = draw_box(canvas, b, c, i);
        for (int j = 1; j <= kClasses; ++j) {
            const int y = 276 - 6 * j;
            if ((y >= upper_y - 3 && y <= lower_y + 3) || counts[j] == 0) continue;
            draw_class_dots(canvas, b.x(i), y, counts[j]);
        }
    }
    end_figure_printing(26);
    hand_figure_over();
}

}  // namespace kovamltc
