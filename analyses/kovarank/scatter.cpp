// kovarank: the complete pairs as a scatter plot of Y against X with the
// coefficients beside it, the question whether to print it, the printout
// below a block of the results, and the picture for the image viewer.
#include "kovarank.h"

#include "correlation_cell.h"
#include "figure_canvas.h"
#include "forms.h"
#include "frame.h"
#include "interval_text.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "p_value_texts.h"
#include "p_values.h"
#include "printed_figure.h"
#include "printer.h"
#include "runtime_error.h"
#include "score_scatter.h"
#include "text.h"

#include <cmath>
#include <string>

namespace kovarank {

namespace {

kova::Form& form() { return frame::main_form(); }

// Both ranges widened by a fortieth, a positive minimum near 0 taken to 0;
// no zero lines.
const analyses::ScatterSettings kPairPlot{.widen = true, .zero_lines = false};

struct Axes {
    analyses::ScatterAxis x, y;
};

const std::string& name_of(int16_t v) { return frame::state.data.names[static_cast<size_t>(v - 1)]; }

bool printing() { return st.plot_state == 2 && st.paint_answer != 'y'; }

// "   P=0.0123" of a t with m - 2 degrees of freedom, without the cap of
// the result block: at the screen's text position, or ending the printer's
// line.
void show_pair_p_text(double t)
{
    const double p = figure_p(t, st.pair.m);
    const std::string text = "   " + analyses::p_value_form(p, analyses::PForm::Bare);
    if (st.plot_state != 2) {
        form().print(text);
    } else if (st.paint_answer != 'y') {
        frame::printer().print_line(text);
        frame::count_print_line();
    }
}

// The r line's P: from its t below 0.999, else "   P<0.0001".
void show_r_p_text()
{
    if (const std::optional<double> t = figure_t_r(st.pair.r, st.pair.m)) {
        show_pair_p_text(*t);
        return;
    }
    if (st.plot_state != 2) {
        form().print("   P<0.0001");
    } else {
        frame::printer().print_line("   P<0.0001");
        frame::count_print_line();
    }
}

void print_counted(const std::string& line)
{
    frame::printer().print_line(line);
    frame::count_print_line();
}

// The results above the printed figure. The interval line only when the
// interval was computed, as in the result text.
void print_pair_block()
{
    frame::PrintJob& job = frame::state.print_job;
    if (job.line_counter > 55) {
        frame::set_print_font();
        job.line_counter = 0;
    }
    const Pair& p = st.pair;
    const std::string pad(14, ' ');
    frame::printer().print(pad + "順位相関係数 (rs)   " + analyses::correlation_cell(p.rs));
    show_pair_p_text(figure_t_rs(st.pair.rs, st.pair.m));
    frame::printer().print(pad + "単相関係数 (r)　    " + analyses::correlation_cell(p.r));
    show_r_p_text();
    print_counted("");
    if (p.interval) {
        print_counted(std::string(16, ' ') + "--> 単相関係数ｒの95％信頼区間 :" +
                      analyses::correlation_interval(p.lower, p.upper, false));
        print_counted("");
    }
}

// The names of the axes on the text screen, or the variable numbers when a
// name is one of the default names.
void draw_variable_titles()
{
    kova::Form& f = form();
    const Pair& p = st.pair;
    const std::string x_name = kova::sjis_left(name_of(p.x_number), 57);
    const std::string y_name = kova::sjis_left(name_of(p.y_number), 60);
    f.color(1, 15);
    if (x_name.find("var") != std::string::npos || y_name.find("var") != std::string::npos) {
        f.locate(4, 0);
        f.print("Ｙ（変数 " + kova::print_form(static_cast<float>(p.y_number)) + "）");
        f.locate(63, 16);
        f.print("Ｘ（変数 " + kova::print_form(static_cast<float>(p.x_number)) + "）");
    } else {
        f.locate(kova::sjis_width(y_name) >= 14 ? 4 : 7, 0);
        f.print(y_name);
        f.locate(38 - kova::sjis_width(x_name) / 2, 18);
        f.print(x_name);
    }
    f.color(0, 15);
}

// The coefficients and their P texts beside the plot.
void draw_panel()
{
    kova::Form& f = form();
    f.color(0, 15);
    f.locate(66, 4);
    f.print("順位相関係数");
    f.locate(68, 5);
    // From column 71 the coefficients have 9 characters up to column 80.
    f.print("rs=" + analyses::narrow_correlation(st.pair.rs, 9));
    f.locate(65, 6);
    show_pair_p_text(figure_t_rs(st.pair.rs, st.pair.m));
    f.locate(66, 8);
    f.print("単相関係数");
    f.locate(68, 9);
    f.print("r =" + analyses::narrow_correlation(st.pair.r, 9));
    f.locate(65, 10);
    show_r_p_text();
}

// The figure on the form, and on the printer's page when printing.
void draw_pair_figure(const Axes& axes)
{
    int y_offset = 0;
    if (printing()) {
        print_pair_block();
        y_offset = analyses::begin_scatter_printing(frame::state.printer.font_name);
    }
    kova::Form& f = form();
    f.cls(0);
    f.fill_box(0, 0, 647, 457, 15);
    const Pair& p = st.pair;
    analyses::FigureCanvas screen;
    analyses::draw_scatter_axes(screen, axes.x, axes.y, kPairPlot);
    analyses::plot_scatter_points(screen, axes.x, axes.y, p.x.base(), p.y.base(), p.m, 2, st.colour.colour);
    if (printing()) {
        analyses::FigureCanvas page(frame::printer(), y_offset);
        analyses::draw_scatter_axes(page, axes.x, axes.y, kPairPlot);
        analyses::plot_scatter_points(page, axes.x, axes.y, p.x.base(), p.y.base(), p.m, 2, st.colour.colour);
    }
    draw_variable_titles();
}

// Below the printed figure: the text goes on 25 lines below its top with
// the names of the two axes.
void finish_printing()
{
    analyses::end_printed_figure(25);
    print_counted(std::string(19, ' ') + "Ｘ(横)軸 －" + name_of(st.pair.x_number));
    print_counted(std::string(19, ' ') + "Ｙ(縦)軸 －" + name_of(st.pair.y_number));
    for (int i = 0; i < 3; ++i) print_counted("");
}

}  // namespace

void paint_colour(bool advance)
{
    if (advance) analyses::next_colour(st.colour);
    else analyses::show_colour_name(st.colour);
}

void draw_rank_scatter()
{
    frame::set_error_exit(frame::on_system_error);
    const Pair& p = st.pair;
    const Axes axes{analyses::scatter_axis(p.x_min, p.x_max, kPairPlot),
                    analyses::scatter_axis(p.y_min, p.y_max, kPairPlot)};
    // All x or all y values equal: there is nothing to scale the axis by,
    // and the figure is left out.
    if (!analyses::has_range(axes.x) || !analyses::has_range(axes.y)) {
        form().cls(0);
        ask_continue_rank();
    }
    draw_pair_figure(axes);
    st.plot_state = 0;
    draw_panel();
    frame::draw_message_strip();
    frame::ask_paint_no_yes("上の図をプリントしますか ?");
    const std::string reply = frame::state.reply_text;
    if (reply == "p") {
        st.paint_answer = 'y';
        st.plot_state = 0;
        draw_pair_figure(axes);
        draw_panel();
        frame::save_graph_picture();
    } else if (reply == "y") {
        frame::open_print_job();
        st.plot_state = 2;
        st.paint_answer = 'n';
        draw_pair_figure(axes);
        finish_printing();
    } else {
        form().cls(0);
    }
    ask_continue_rank();
}

}  // namespace kovarank
