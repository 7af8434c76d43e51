// The figure of the selected variables: its printed list of variables, the
// choice between the box figure and the mean plot, and the mean +- 1 SD
// plot with its value axis.
#include "kovamltc.h"

#include "dialogs.h"
#include "figure_canvas.h"
#include "frame.h"
#include "kovatevi.h"
#include "mask.h"
#include "printer.h"
#include "value_axis.h"

#include <cmath>

namespace kovamltc {

namespace {

void print_counted(const std::string& line)
{
    frame::printer().print_line(line);
    frame::count_print_line();
}

// The printed list of the compared variables above the figure, then the
// printer set for drawing below it.
void print_variable_list()
{
    frame::open_print_job();
    print_counted("【 多重比較する変数の番号 】");
    print_counted("");
    const std::vector<std::string>& names = frame::state.data.names;
    for (int j = 1; j <= st.c.k; ++j) {
        const int v = st.c.used[static_cast<size_t>(j)];
        print_counted(kova::format_using("       変数番号  ###    ", v) + names[static_cast<size_t>(v - 1)]);
    }
    print_counted("");
    if (frame::state.print_job.line_counter > 50) {
        frame::set_print_font();
        frame::state.print_job.line_counter = 0;
    }
    kova::PrintJob& p = frame::printer();
    p.set_units(kova::PrintUnits::HundredthInch);
    p.set_font(frame::state.printer.font_name, 10);
    p.set_pen(kova::PenStyle::Solid, 1);
    st.printer_offset = 14 * frame::state.print_job.line_counter;
}

}  // namespace

// Back to printing text below the figure: `lines` empty lines past the
// lines printed before it.
void end_figure_printing(int lines)
{
    if (st.print_flag != "y") return;
    kova::PrintJob& p = frame::printer();
    p.set_units(kova::PrintUnits::TenthMm);
    p.set_font(frame::state.printer.font_name, frame::state.printer.font_size);
    p.set_position(0, 0);
    const int printed = frame::state.print_job.line_counter;
    frame::state.print_job.line_counter = 0;
    for (int i = 0; i < printed + lines; ++i) print_counted("");
}

void draw_figure()
{
    kova::Form& f = frame::main_form();
    f.cls(0);
    if (st.print_flag == "y") print_variable_list();
    f.fill_box(0, 0, 647, 457, 15);
    if (st.glantz_chosen == 1 && st.c.k > 2 && st.c.k < 13 && st.c.n > 8) draw_box_figure();
    draw_mean_sd_plot();
}

void refuse_flat_figure()
{
    kova::message_box("データに異常があるため、解析を続けることができません", kova::Buttons::Ok, kova::Icon::Exclamation,
                      frame::state.program_label);
    frame::ask_restart();
}

namespace {

struct MeanPlot {
    float lo = 0, hi = 0;
    analyses::AxisScale scale;
    int x1 = 0, dx = 0;  // the first variable's x, the distance between variables

    // hi at 30, lo at 280.
    int y(double v) const { return static_cast<int>(std::floor(250 * (v - hi) / (lo - hi) + 30)); }
};

// The mean plot on the form or the printer: the axes, the scale, each
// variable's mean with its bar of +- 1 SD, the links between the means and
// the legend.
void draw_mean_plot_on(analyses::FigureCanvas& canvas, const MeanPlot& m)
{
    const ComparisonData& c = st.c;
    const bool paper = canvas.printing();
    canvas.set_pen(kova::PenStyle::Solid, 2);
    canvas.line(100, 305, 580, 305);
    canvas.line(80, 10, 80, 300);
    for (int j = 1; j <= c.k; ++j) canvas.line(m.x1 + (j - 1) * m.dx, 305, m.x1 + (j - 1) * m.dx, 300);
    for (int k = -1; k < 100000; ++k) {
        const float t = m.scale.first_tick + static_cast<float>(k) * m.scale.step;
        const int ty = m.y(t);
        if (ty <= 15) break;
        if (ty >= 295) continue;
        canvas.line(80, ty, 86, ty);
        const std::string label = analyses::axis_label(t, m.scale.decimals);
        const int n = static_cast<int>(label.size());
        for (int r = 0; r < n; ++r)
            canvas.text((paper ? 69 : 70) - 8 * r, ty - 8, label.substr(static_cast<size_t>(n - 1 - r), 1));
    }
    canvas.set_pen(kova::PenStyle::Solid, 1);
    for (int j = 1; j <= c.k; ++j) {
        const int x = m.x1 + (j - 1) * m.dx;
        const double mu = c.mean[static_cast<size_t>(j)], s = c.sd[static_cast<size_t>(j)];
        const int y = m.y(mu), top = m.y(mu + s), bottom = m.y(mu - s);
        canvas.circle(x, y, 3, 0, true);
        canvas.line(x, top, x, bottom);
        canvas.line(x + 3, top, x - 3, top);
        canvas.line(x + 3, bottom, x - 3, bottom);
        if (j > 1) {
            canvas.set_pen(kova::PenStyle::Dot, 0);
            canvas.line(x, y, x - m.dx, m.y(c.mean[static_cast<size_t>(j - 1)]));
            canvas.set_pen(kova::PenStyle::Solid, 1);
        }
    }
    const char* const legend = "［注：● は平均値，縦線は±１標準偏差］";
    if (paper) canvas.text(200, 350, legend);
    else canvas.text(170, 330, legend);
}

}  // namespace

void draw_mean_sd_plot()
{
    const ComparisonData& c = st.c;
    MeanPlot m;
    std::vector<int16_t> positions = c.position;
    std::vector<double> mean = c.mean, sd = c.sd;
    kovatevi::logz(c.k, m.lo, m.hi, mean.data(), sd.data(), positions.data());
    if (m.hi == m.lo) refuse_flat_figure();
    m.scale = analyses::axis_scale(m.lo, m.hi);
    int16_t first[16] = {}, gap[16] = {};
    kovatevi::tev9(first, gap);
    m.x1 = first[c.k - 2];
    m.dx = gap[c.k - 2];
    analyses::FigureCanvas form;
    draw_mean_plot_on(form, m);
    if (st.print_flag == "y") {
        analyses::FigureCanvas paper(frame::printer(), st.printer_offset);
        draw_mean_plot_on(paper, m);
    }
    end_figure_printing(28);
    hand_figure_over();
}

}  // namespace kovamltc
