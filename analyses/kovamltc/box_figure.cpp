// The box-and-whisker figure of the selected variables, with the values
// beyond the whiskers stacked by class, and the figure of every sample's
// profile across the variables.
#include "kovamltc.h"

#include "figure_canvas.h"
#include "frame.h"
#include "group_box_figure.h"
#include "printer.h"
#include "value_axis.h"

#include <cmath>

namespace kovamltc {

namespace {

// Whiskers from their ends; an odd count of dots ends at the centre.
constexpr analyses::GroupBoxStyle kStyle{.whiskers_from_their_ends = true, .odd_dots_end_at_centre = true};

std::vector<float> values_of(const ComparisonData& c, int j)
{
    std::vector<float> v(static_cast<size_t>(c.n));
    for (int s = 1; s <= c.n; ++s) v[static_cast<size_t>(s - 1)] = c.value(s, j);
    return v;
}

// The quartiles, the whisker ends, the class counts and the mean's row of
// variable i.
analyses::GroupBox measure_box(const ComparisonData& c, const analyses::GroupFigure& b, int i)
{
    analyses::GroupBox v = analyses::measure_group_box(values_of(c, i), b);
    v.mean_row = static_cast<int>(270 - std::round(240 * (c.mean[static_cast<size_t>(i)] - b.lo) / (b.hi - b.lo)));
    return v;
}

// The scale on both sides and the frame.
void draw_scale_and_frame(analyses::FigureCanvas& canvas, const analyses::GroupFigure& b)
{
    canvas.set_pen(kova::PenStyle::Solid, 2);
    analyses::draw_axis_ticks(canvas, analyses::axis_scale(b.lo, b.hi), [&b](float v) { return b.row(v); },
                              {90, b.right()});
    analyses::draw_group_frame(canvas, b);
}

void draw_boxes_on(analyses::FigureCanvas& canvas, const analyses::GroupFigure& b,
                   const std::vector<analyses::GroupBox>& boxes)
{
    draw_scale_and_frame(canvas, b);
    for (int i = 1; i <= b.k; ++i) {
        analyses::draw_group_box(canvas, b, i, boxes[static_cast<size_t>(i)], kStyle);
        analyses::draw_class_dots(canvas, b, i, boxes[static_cast<size_t>(i)], kStyle);
    }
}

}  // namespace

void draw_box_figure()
{
    const ComparisonData& c = st.c;
    const analyses::GroupFigure b = analyses::group_figure(c.overall_min, c.overall_max, c.k);
    if (b.hi == b.lo) refuse_flat_figure();

    analyses::FigureCanvas form;
    if (st.figure_kind == 1) {
        draw_scale_and_frame(form, b);
        analyses::draw_sample_profiles(form, b, c.n, [&c](int s, int i) { return c.value(s, i); });
        hand_figure_over();
    }
    std::vector<analyses::GroupBox> boxes(static_cast<size_t>(c.k) + 1);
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
