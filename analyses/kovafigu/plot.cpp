// kovafigu: the line and band questions and the scale of an analysis's
// drawings; the scatter plot on the shared skeleton (axes, ticks, labels),
// a marker for each pair by its group code, the axis titles, the legend of
// the active groups, the regression line and its 95 % band; the same
// drawing on the printer's page when the figure is printed.
#include "kovafigu.h"

#include "correlation_cell.h"
#include "figure_canvas.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "printer.h"


namespace kovafigu {

namespace {

kova::Form& form() { return frame::main_form(); }

const analyses::ScatterSettings kPlot{.widen = true, .zero_lines = false};
const char* const kMarkers[6] = {"●", "△", "■", "○", "□", "×"};

// The marker of a group code, 2 pixels around the point.
void draw_marker(analyses::FigureCanvas& c, int px, int py, float code)
{
    switch (group_row(code)) {
    case 0: c.circle(px, py, 2, 0, true); break;
    case 1:
        c.line(px - 2, py + 2, px + 2, py + 2);
        c.line(px - 2, py + 2, px, py - 2);
        c.line(px + 2, py + 2, px, py - 2);
        break;
    case 2: c.fill_box(px - 2, py - 2, px + 2, py + 2); break;
    case 3: c.circle(px, py, 2, 0, false); break;
    case 4: c.box(px - 2, py - 2, px + 2, py + 2); break;
    default:
        c.line(px - 2, py - 2, px + 2, py + 2);
        c.line(px + 2, py - 2, px - 2, py + 2);
        break;
    }
}

void draw_figure(analyses::FigureCanvas& c)
{
    analyses::draw_scatter_axes(c, st.x_axis, st.y_axis, kPlot);
    for (int i = 1; i <= st.n; ++i)
        draw_marker(c, analyses::scatter_x(st.x_axis, st.x[i]), analyses::scatter_y(st.y_axis, st.y[i]), st.code[i]);
    if (st.line_choice == 'y') {
        const LineEnds e = regression_line_ends();
        c.line(e.x1, e.y1, e.x2, e.y2);
    }
}

// The band on the form: one short segment of each limit every 6 pixels,
// where both of its ends lie inside the plot.
void draw_confidence_band()
{
    kova::Form& f = form();
    auto inside = [](int a, int b) { return a >= 30 && a <= 270 && b >= 30 && b <= 270; };
    BandRows previous = band_limits_at(90);
    for (int px = 91; px <= 490; ++px) {
        const BandRows now = band_limits_at(px);
        if ((px - 2) % 6 == 0) {
            if (inside(previous.upper, now.upper)) f.line(px - 1, previous.upper, px, now.upper, 0);
            if (inside(previous.lower, now.lower)) f.line(px - 1, previous.lower, px, now.lower, 0);
        }
        previous = now;
    }
}

void draw_legend()
{
    kova::Form& f = form();
    f.color(0, 15);
    for (const auto& [row, g] : legend_rows()) {
        const GroupRow& group = st.groups[g];
        f.locate(62, row);
        f.print(kMarkers[g] + kova::format_using("  ######", group.count));
        f.locate(62, row + 1);
        // At most 7 characters for r: the line from column 62 ends within 80.
        f.print("r=" + (group.constant ? std::string("値が一定") : analyses::narrow_correlation(group.r, 7)) + " " +
                group_p_text(group));
    }
}

}  // namespace

void ask_plot_options()
{
    kova::Form& f = frame::main_form();
    f.locate(0, 11);
    f.print(std::string(78, ' '));
    frame::ask_yes_no("回帰直線を入れますか ?");
    st.line_choice = frame::state.reply_text == "y" ? 'y' : 'n';
    if (st.line_choice == 'y') {
        frame::ask_yes_no("95％信頼区間を表示しますか ？");
        st.band_choice = frame::state.reply_text == "y" ? 'y' : 'n';
    }
    write_analysis_heading();
    // All Y values equal leave no span to scale: the axis runs from the
    // value - 1 to the value + 1. Every drawing of the analysis keeps this
    // scale.
    float y_min = st.fit.y_min, y_max = st.fit.y_max;
    if (y_max == y_min) {
        y_min -= 1;
        y_max += 1;
    }
    const analyses::ScatterSettings widened{.widen = true, .zero_lines = false};
    st.x_axis = analyses::scatter_axis(st.fit.x_min, st.fit.x_max, widened);
    st.y_axis = analyses::scatter_axis(y_min, y_max, widened);
    st.plot_mode = 1;
    st.paint_flag = 'n';
    draw_scatter_plot();
}

void show_correlation()
{
    kova::Form& f = form();
    f.color(0, 15);
    f.locate(18, 19);
    f.print(correlation_text());
}

void draw_scatter_plot()
{
    frame::set_error_exit(frame::on_system_error);
    const bool printing = st.plot_mode == 2;
    int y_offset = 0;
    if (printing) {
        print_plot_results();
        y_offset = analyses::begin_scatter_printing(frame::state.printer.font_name);
    }
    kova::Form& f = form();
    f.cls(0);
    f.fill_box(0, 0, 647, 457, 15);
    analyses::FigureCanvas screen;
    draw_figure(screen);
    if (printing) {
        analyses::FigureCanvas page(frame::printer(), y_offset);
        draw_figure(page);
    }
    analyses::write_scatter_captions(kova::print_form(static_cast<int>(st.x_number)),
                                     kova::print_form(static_cast<int>(st.y_number)), "変数", 15);
    if (st.paint_flag == 'y') show_correlation();
    draw_legend();
    if (st.line_choice == 'y' && st.band_choice == 'y') draw_confidence_band();
    finish_plot_output();
}

}  // namespace kovafigu
