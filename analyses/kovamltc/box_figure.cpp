// The box-and-whisker figure of the selected variables, with the values
// beyond the whiskers stacked by class, and the figure of every sample's
// profile across the variables.
#include "kovamltc.h"

#include "figure_canvas.h"
#include "frame.h"
#include "kovasexi.h"
#include "median_and_quartiles.h"
#include "printer.h"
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
    int y(float v) const { return analyses::value_row(v, lo, hi); }
};

// One variable's box, whiskers and the classes of values beyond them.
struct VariableBox {
    analyses::Quartiles q;
    int upper_y = 0, lower_y = 0;  // the whisker ends
    int16_t counts[kClasses + 1] = {};
};

std::vector<float> values_of(const ComparisonData& c, int j)
{
    std::vector<float> v(static_cast<size_t>(c.n));
    for (int s = 1; s <= c.n; ++s) v[static_cast<size_t>(s - 1)] = c.value(s, j);
    return v;
}

// The quartiles, the whisker ends (the most extreme values within 1.5
// interquartile ranges) and the class counts of variable i.
VariableBox measure_box(const ComparisonData& c, const BoxLayout& b, int i)
{
    VariableBox v;
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    std::vector<float> values = values_of(c, i);
    v.q = analyses::median_and_quartiles(values);
    f.set_pointer(kova::Pointer::Normal);
    values.insert(values.begin(), 0.0f);
    kovasexi::paih(c.n, b.lo, b.hi, values.data(), v.counts);
    const float reach = 1.5f * (v.q.upper - v.q.lower);
    const int n = c.n;
    float upper = v.q.max;
    for (int s = 1; s <= n / 2; ++s)
        if (v.q.sorted[static_cast<size_t>(s)] <= v.q.upper + reach) {
            upper = v.q.sorted[static_cast<size_t>(s)];
            break;
        }
    float lower = v.q.min;
    for (int s = n; s >= n / 2 && s >= 1; --s)
        if (v.q.sorted[static_cast<size_t>(s)] >= v.q.lower - reach) {
            lower = v.q.sorted[static_cast<size_t>(s)];
            break;
        }
    v.upper_y = b.y(upper);
    v.lower_y = b.y(lower);
    return v;
}

// The scale on both sides and the frame, broken at the bottom when the
// scale does not start at 0.
void draw_scale_and_frame(analyses::FigureCanvas& canvas, const BoxLayout& b)
{
    canvas.set_pen(kova::PenStyle::Solid, 2);
    analyses::draw_axis_ticks(canvas, analyses::axis_scale(b.lo, b.hi), [&b](float v) { return b.y(v); },
                              {90, b.right});
    const int r = b.right;
    if (b.lo <= 0) {
        canvas.line(100, 5, 100, 300);
        canvas.line(r, 5, r, 300);
    } else {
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
    canvas.set_pen(kova::PenStyle::Solid, 1);
}

// The values of a class beyond the whiskers, side by side on the class's row.
void draw_class_dots(analyses::FigureCanvas& canvas, int x, int y, int count)
{
    const double h = count % 2 == 0 ? (count - 1) / 2.0 : std::round(count / 2.0);
    for (int m = 0; m < count; ++m) {
        const int dx = count == 1 ? x : static_cast<int>(std::nearbyint(x + 4 * (m - h)));
        canvas.circle(dx, y, 2, 0, true);
    }
}

void draw_boxes_on(analyses::FigureCanvas& canvas, const BoxLayout& b, const std::vector<VariableBox>& boxes)
{
    const ComparisonData& c = st.c;
    draw_scale_and_frame(canvas, b);
    for (int i = 1; i <= c.k; ++i) {
        const VariableBox& v = boxes[static_cast<size_t>(i)];
        const int x = b.x(i), h = b.half_box;
        canvas.line(x, 295, x, 300);
        const int ym = static_cast<int>(270 - std::round(240 * (c.mean[static_cast<size_t>(i)] - b.lo) / (b.hi - b.lo)));
        canvas.circle(x, ym, 3, 0, false);
        canvas.line(x - 4, ym, x + 4, ym);
        canvas.box(x - h, b.y(v.q.lower), x + h, b.y(v.q.upper));
        canvas.line(x - h, b.y(v.q.median), x + h, b.y(v.q.median));
        canvas.line(x, v.upper_y, x, b.y(v.q.upper));
        canvas.line(x + 4, v.upper_y, x - 4, v.upper_y);
        canvas.line(x, v.lower_y, x, b.y(v.q.lower));
        canvas.line(x + 4, v.lower_y, x - 4, v.lower_y);
        for (int j = 1; j <= kClasses; ++j) {
            const int y = 276 - 6 * j;
            if ((y >= v.upper_y - 3 && y <= v.lower_y + 3) || v.counts[j] == 0) continue;
            draw_class_dots(canvas, x, y, v.counts[j]);
        }
    }
}

void draw_profiles(analyses::FigureCanvas& canvas, const BoxLayout& b, const ComparisonData& c)
{
    draw_scale_and_frame(canvas, b);
    for (int s = 1; s <= c.n; ++s)
        for (int i = 1; i <= c.k; ++i) {
            const int y = b.y(c.value(s, i));
            canvas.circle(b.x(i), y, 2, 0, true);
            if (i > 1) canvas.line(b.x(i - 1), b.y(c.value(s, i - 1)), b.x(i), y);
        }
    for (int i = 1; i <= c.k; ++i) canvas.line(b.x(i), 295, b.x(i), 300);
}

}  // namespace

void draw_box_figure()
{
    const ComparisonData& c = st.c;
    BoxLayout b;
    b.lo = c.overall_min;
    b.hi = c.overall_max;
    b.hi = b.hi + (b.hi - b.lo) / 40;
    if (b.lo > 0 && b.lo < (b.hi - b.lo) / 10) b.lo = 0;
    if (b.hi == b.lo) refuse_flat_figure();
    b.width = c.k <= 6 ? 80 : c.k <= 9 ? 56 : 42;
    b.half_box = c.k <= 6 ? 30 : c.k <= 9 ? 18 : 14;
    b.right = 100 + c.k * b.width;

    analyses::FigureCanvas form;
    if (st.figure_kind == 1) {
        draw_profiles(form, b, c);
        hand_figure_over();
    }
    std::vector<VariableBox> boxes(static_cast<size_t>(c.k) + 1);
    for (int i = 1; i <= c.k; ++i) boxes[static_cast<size_t>(i)] = measure_box(c, b, i);
    draw_boxes_on(form, b, boxes);
    if (st.print_flag == "y") {
        analyses::FigureCanvas paper(frame::printer(), 14 * frame::state.print_job.line_counter + 7);
        draw_boxes_on(paper, b, boxes);
    }
    end_figure_printing(26);
    hand_figure_over();
}

}  // namespace kovamltc
