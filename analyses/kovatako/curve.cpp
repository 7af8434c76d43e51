// kovatako: the fitted curve over the scatter plot of the complete pairs,
// with the question whether to print it or save it for the image viewer.
#include "kovatako.h"

#include "figure_canvas.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "printed_figure.h"
#include "printer.h"
#include "score_scatter.h"
#include "text.h"

#include <cmath>

namespace kovatako {

namespace {

const char* const kCurveNames[6] = {"", "１次回帰", "２次曲線", "３次曲線", "４次曲線", "５次曲線"};

// Both ranges widened by a fortieth, a positive minimum near 0 taken to 0;
// no zero lines.
const analyses::ScatterSettings kCurvePlot{.widen = true, .zero_lines = false};

struct Axes {
    analyses::ScatterAxis x, y;
};

bool printing() { return st.print_answer == 'y'; }

// The two variable lines and two empty lines above the printed figure.
int begin_printed_curve()
{
    frame::open_print_job();
    for (const std::string& line : variable_lines()) {
        frame::printer().print_line(line);
        frame::count_print_line();
    }
    for (int i = 0; i < 2; ++i) {
        frame::printer().print_line();
        frame::count_print_line();
    }
    frame::PrintJob& job = frame::state.print_job;
    if (job.line_counter > 55) {
        frame::set_print_font();
        job.line_counter = 0;
    }
    return analyses::begin_scatter_printing("ＭＳ ゴシック");
}

// The axis names on the form; the default names ("var") give the two roles
// instead, on the printed figure too.
void draw_names(analyses::FigureCanvas& canvas, int highest_degree)
{
    const std::string y_name = kova::sjis_left(st.names[static_cast<size_t>(st.dependent - 1)], 60);
    const std::string x_name = kova::sjis_left(st.names[static_cast<size_t>(st.independent - 1)], 57);
    const bool default_names = y_name.find("var") != std::string::npos || x_name.find("var") != std::string::npos;
    if (default_names) {
        canvas.text(40, 8, "従属変数Ｙ", 3);
        canvas.text(510, 280, "独立変数Ｘ", 3);
    } else if (!canvas.printing()) {
        canvas.text(kova::sjis_width(y_name) < 14 ? 38 : 22, 6, y_name, 3);
        canvas.text(296 - 8 * (kova::sjis_width(x_name) / 2), 312, x_name, 3);
    }
    if (default_names || !canvas.printing()) canvas.text(510, 64, kCurveNames[highest_degree], 0);
}

// The row of the fitted value at x.
double curve_row(const Axes& a, double x)
{
    const double y = fitted_value(st.poly, st.summary, x);
    return std::round((y - a.y.minimum) * 240 / (a.y.minimum - a.y.maximum) + 270);
}

// The curve from column 91 to 490; a segment is drawn only when both its
// ends lie within the rows 30 to 270.
void draw_curve(analyses::FigureCanvas& canvas, const Axes& a)
{
    const auto inside = [](double row) { return row >= 30 && row <= 270; };
    double previous = curve_row(a, a.x.minimum);
    for (int px = 91; px <= 490; ++px) {
        const double x = (px - 90) * (static_cast<double>(a.x.maximum) - a.x.minimum) / 400 + a.x.minimum;
        const double row = curve_row(a, x);
        if (inside(previous) && inside(row))
            canvas.line(px - 1, static_cast<int>(previous), px, static_cast<int>(row), 0);
        previous = row;
    }
}

void draw_figure(analyses::FigureCanvas& canvas, const Axes& a, const kova::Vec<float>& xs,
                 const kova::Vec<float>& ys, int highest_degree)
{
    analyses::draw_scatter_axes(canvas, a.x, a.y, kCurvePlot);
    analyses::plot_scatter_points(canvas, a.x, a.y, xs.base(), ys.base(), st.poly.m, 2, st.colour.colour);
    draw_names(canvas, highest_degree);
    draw_curve(canvas, a);
}

// The figure question, unless the same model was drawn before in this
// analysis or a straight line ends a degree of the degree loop.
void ask_figure_question(int highest_degree)
{
    const int code = st.model_code[st.fit_degree];
    int same = 0;
    for (int s = 0; s <= 4; ++s)
        if (st.model_code[s] == code) ++same;
    st.print_answer = st.paint_answer = 'n';
    if (same != 1 || (highest_degree == 1 && st.fit_degree > 0)) return;
    frame::show_summary();
    frame::ask_paint_no_yes("図をプリント出力しますか ?");
    frame::delete_summary();
    const std::string reply = frame::state.reply_text;
    if (reply == "p") st.paint_answer = 'y';
    else st.print_answer = reply == "y" ? 'y' : 'n';
}

}  // namespace

void paint_colour(bool advance)
{
    if (advance) analyses::next_colour(st.colour);
    else analyses::show_colour_name(st.colour);
}

void draw_fitted_curve_graph()
{
    // A constant X or Y gives no axis to scale: no figure.
    if (st.poly.sd(1) * st.poly.sd(6) == 0) return;
    int code = 0, highest_degree = 0;
    for (size_t k = 1; k < st.summary.powers.size(); ++k) {
        highest_degree = st.summary.powers[k];
        code += static_cast<int>(std::pow(10, highest_degree - 1));
    }
    st.model_code[st.fit_degree] += code;
    ask_figure_question(highest_degree);
    const int offset = printing() ? begin_printed_curve() : 0;
    const Axes axes{analyses::scatter_axis(st.poly.x_min, st.poly.x_max, kCurvePlot),
                    analyses::scatter_axis(st.poly.y_min, st.poly.y_max, kCurvePlot)};
    kova::Vec<float> xs(st.poly.m), ys(st.poly.m);
    for (int i = 1; i <= st.poly.m; ++i) {
        xs(i) = static_cast<float>(st.poly.terms(i, 1));
        ys(i) = static_cast<float>(st.poly.terms(i, 6));
    }
    kova::Form& f = frame::main_form();
    f.cls(0);
    f.fill_box(0, 0, 647, 457, 15);
    analyses::FigureCanvas screen;
    draw_figure(screen, axes, xs, ys, highest_degree);
    if (printing()) {
        analyses::FigureCanvas page(frame::printer(), offset);
        draw_figure(page, axes, xs, ys, highest_degree);
        analyses::end_printed_figure(26);
    }
    if (st.paint_answer == 'y') frame::save_graph_picture();
    f.color(0, 15);
    frame::set_error_exit(frame::on_system_error);
}

}  // namespace kovatako
