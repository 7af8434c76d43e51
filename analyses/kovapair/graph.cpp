// The graph of the groups after the analysis of variance: the k groups side
// by side over one value axis, as box plots (quartile box, median, mean mark,
// whiskers and the outlying values as dots) or as one line per sample, on
// the screen, into the print job, or saved for the image viewer.
#include "kovapair.h"

#include "figure_canvas.h"
#include "forms.h"
#include "frame.h"
#include "group_box_figure.h"
#include "mask.h"
#include "printed_figure.h"
#include "printer.h"
#include "value_axis.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovapair {

namespace {

void print_line(const std::string& text = {})
{
    frame::printer().print_line(text);
    frame::count_print_line();
}

// Which variables the printed graph shows, for data from files.
void print_heading_lines()
{
    if (st.keyboard) return;
    if (st.mode == 0) {
        print_line(kova::format_using("   ● 変数番号 ### :  ", st.current_variable) +
                   st.variable_names[static_cast<size_t>(st.current_variable - 1)]);
        print_line();
    } else if (st.mode == 2) {
        for (int v = 1, j = 0; v < static_cast<int>(st.chosen_marks.size()); ++v) {
            if (st.chosen_marks[static_cast<size_t>(v)] != 1) continue;
            ++j;
            print_line("    新しい変数番号" + kova::format_using("###", j) + kova::format_using(" (##)  ", v) +
                       st.variable_names[static_cast<size_t>(v - 1)]);
        }
        print_line(std::string(8, ' ') + "( )内は元の変数番号");
        print_line();
    }
}

// The page of the print job where the graph goes; its offset below the top.
int start_printed_graph()
{
    print_heading_lines();
    frame::PrintJob& job = frame::state.print_job;
    if (job.line_counter > 53) {
        frame::set_print_font();
        job.line_counter = 0;
    }
    kova::PrintJob& p = frame::printer();
    p.set_units(kova::PrintUnits::HundredthInch);
    p.set_font(frame::state.printer.font_name, 10);
    p.set_pen(kova::PenStyle::Solid, 2);
    return job.line_counter * 14 + 7;
}

// Each whisker from the box outwards; the dots centred on the column.
constexpr analyses::GroupBoxStyle kStyle{};

// One group's quartiles, whisker ends, class counts and mean row.
analyses::GroupBox measure_group(const analyses::GroupFigure& gr, int g)
{
    const int n = st.n;
    std::vector<float> values(static_cast<size_t>(n));
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        values[static_cast<size_t>(i - 1)] = st.matrix(i, g);
        sum += st.matrix(i, g);
    }
    analyses::GroupBox box = analyses::measure_group_box(values, gr);
    box.mean_row = gr.row(static_cast<float>(sum / n));
    return box;
}

void draw_group_graph(float print_flag, const std::string& paint_flag, int point_connected)
{
    kova::Form& f = frame::main_form();
    const bool printing = print_flag == 1;
    f.cls(0);
    if (!printing) f.fill_box(0, 0, 647, 457, 15);
    const int offset = printing ? start_printed_graph() : 0;
    analyses::FigureCanvas canvas = printing ? analyses::FigureCanvas(frame::printer(), offset) : analyses::FigureCanvas();

    const analyses::GroupFigure gr = analyses::group_figure(st.value_min, st.value_max, st.group_count);

    // The axis rounds its rows as a whole.
    const float lo = gr.lo, hi = gr.hi;
    analyses::draw_axis_ticks(
        canvas, analyses::axis_scale(lo, hi),
        [lo, hi](float v) { return static_cast<int>(std::round(270.0f - 240.0f * (v - lo) / (hi - lo))); },
        {.label_end_x = 90, .right_edge = gr.right()});
    analyses::draw_group_frame(canvas, gr);
    if (point_connected == 1) {
        analyses::draw_sample_profiles(canvas, gr, st.n, [](int s, int g) { return st.matrix(s, g); });
    } else {
        std::vector<analyses::GroupBox> boxes(static_cast<size_t>(gr.k + 1));
        for (int g = 1; g <= gr.k; ++g) {
            boxes[static_cast<size_t>(g)] = measure_group(gr, g);
            analyses::draw_group_box(canvas, gr, g, boxes[static_cast<size_t>(g)], kStyle);
        }
        canvas.set_pen(kova::PenStyle::Solid, 1);
        for (int g = 1; g <= gr.k; ++g) analyses::draw_class_dots(canvas, gr, g, boxes[static_cast<size_t>(g)], kStyle);
    }

    if (printing) analyses::end_printed_figure(26);
    if (paint_flag == "y" && !printing) frame::save_graph_picture();
}

}  // namespace

void figure_question()
{
    frame::show_summary();
    frame::ask_paint_no_yes("図をプリント出力しますか ?");
    const std::string reply = frame::state.reply_text;
    float print_flag = 0;
    std::string paint_flag = "n";
    int point_connected = 0;
    if (reply == "p") {
        paint_flag = "y";
        std::string style = "1";
        if (st.n <= 59) {
            frame::ask_one_or_two("図は 1: 箱ヒゲ図　2: 点連結図 のどちらですか？");
            style = frame::state.choice_reply;
        }
        frame::clear_summary_view();
        point_connected = style == "2" ? 1 : 0;
    } else {
        frame::clear_summary_view();
        if (reply == "y") {
            frame::open_print_job();
            print_flag = 1;
        }
    }
    draw_group_graph(print_flag, paint_flag, point_connected);
}

}  // namespace kovapair
