// The figure of both groups: one value axis on the left and a panel per
// group beside it, drawn by the shared two-group figure in this program's
// style. The same steps draw on the main form and on the printer page.
#include "kovatest.h"

#include "frame.h"
#include "one_based.h"

#include <algorithm>

namespace kovatest {

namespace {

analyses::TwoGroupFigure& shape() { return st.figure.shape; }

// The figure's P value of the t test: Student's, Welch's when the F test
// finds the variances unequal, or the paired t.
double figure_p_percent()
{
    if (paired()) return st.paired.p_percent;
    return verdict_p_value(st.t, f_test_verdict(st.g1.sd, st.g2.sd, n1(), n2()));
}

std::string figure_p_text(double p_percent)
{
    // A paired t that does not exist has no P over the groups.
    if (paired() && !st.paired.computable) return "";
    const std::string p = frame::p_value_text(p_percent);
    return p_percent < 0.01 || p_percent >= 99.995 ? p : " " + p;
}

}  // namespace

void reset_box_statistics() { analyses::reset_box_statistics(shape()); }

void draw_two_group_figure()
{
    analyses::TwoGroupFigure& f = shape();
    f.maximum = std::max(st.g1.max, st.g2.max);
    f.minimum = std::min(st.g1.min, st.g2.min);
    draw_figure_from_classes();
}

// From the padding of the range on; a typed range comes back here.
void draw_figure_from_classes()
{
    analyses::TwoGroupFigure& f = shape();
    f.values1 = analyses::one_based(st.group1);
    f.values2 = analyses::one_based(st.group2);
    analyses::count_figure_classes(f);
    if (st.figure.range_request == 1) {
        st.figure.range_request = 0;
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
    analyses::set_figure_layout(f);
    draw_value_axis();
    plot_groups();
    finish_figure();
}

void draw_value_axis() { analyses::draw_figure_axis(shape()); }

void plot_groups()
{
    analyses::TwoGroupFigure& f = shape();
    f.mean1 = st.g1.mean;
    f.mean2 = st.g2.mean;
    f.dot_colour = st.figure.colour.colour;
    analyses::plot_figure_groups(f);
}

void finish_figure()
{
    analyses::draw_figure_p_label(shape());
    after_figure();
}

}  // namespace kovatest
