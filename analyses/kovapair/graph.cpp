// The graph of the groups after the analysis of variance: the k groups side
// by side over one value axis, as box plots (quartile box, median, mean mark,
// whiskers and the outlying values as dots) or as one line per sample, on
// the screen, into the print job, or saved for the image viewer.
#include "kovapair.h"

#include "figure_canvas.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "mask.h"
#include "median_and_quartiles.h"
#include "printed_figure.h"
#include "printer.h"
#include "value_axis.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovapair {

namespace {

struct Graph {
    float minimum = 0, maximum = 0;
    int width = 0;      // of one group's column
    int half_box = 0;   // half the box's width
    int k = 0;
    int row(float v) const { return analyses::value_row(v, minimum, maximum); }
    int centre(int g) const { return (2 * g - 1) * width / 2 + 100; }
    int right() const { return 100 + k * width; }
};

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

void set_pen_width(analyses::FigureCanvas& canvas, int width)
{
    if (canvas.printing()) frame::printer().set_pen(kova::PenStyle::Solid, width);
}

// The frame, broken between rows 287 and 292 when the axis does not start
// at 0.
void draw_frame(analyses::FigureCanvas& c, const Graph& gr)
{
    const int r = gr.right();
    if (gr.minimum <= 0) {
        c.line(100, 5, 100, 300);
        c.line(r, 5, r, 300);
    } else {
        c.line(100, 5, 100, 287);
        c.line(100, 292, 100, 300);
        c.line(100, 287, 105, 287);
        c.line(100, 292, 105, 292);
        c.line(r, 5, r, 287);
        c.line(r, 292, r, 300);
        c.line(r - 5, 287, r, 287);
        c.line(r - 5, 292, r, 292);
    }
    c.line(100, 5, r, 5);
    c.line(100, 300, r, 300);
    set_pen_width(c, 1);
}

void draw_sample_lines(analyses::FigureCanvas& c, const Graph& gr)
{
    for (int s = 1; s <= st.n; ++s) {
        int x0 = gr.centre(1), y0 = gr.row(st.matrix(s, 1));
        c.circle(x0, y0, 2, 0, true);
        for (int g = 2; g <= gr.k; ++g) {
            const int x = gr.centre(g), y = gr.row(st.matrix(s, g));
            c.circle(x, y, 2, 0, true);
            c.line(x0, y0, x, y);
            x0 = x;
            y0 = y;
        }
    }
    for (int g = 1; g <= gr.k; ++g) c.line(gr.centre(g), 295, gr.centre(g), 300);
}

// One group's box plot; gives the rows of its whisker ends.
std::pair<int, int> draw_box_plot(analyses::FigureCanvas& c, const Graph& gr, int g)
{
    const int n = st.n;
    const int x = gr.centre(g);
    c.line(x, 295, x, 300);
    std::vector<float> values(static_cast<size_t>(n));
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        values[static_cast<size_t>(i - 1)] = st.matrix(i, g);
        sum += st.matrix(i, g);
    }
    const auto mean = static_cast<float>(sum / n);
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    const analyses::Quartiles q = analyses::median_and_quartiles(values);
    frame::main_form().set_pointer(kova::Pointer::Normal);
    const int mean_row = gr.row(mean);
    c.circle(x, mean_row, 3, 0, false);
    c.line(x - 4, mean_row, x + 4, mean_row);
    c.box(x - gr.half_box, gr.row(q.lower), x + gr.half_box, gr.row(q.upper));
    c.line(x - gr.half_box, gr.row(q.median), x + gr.half_box, gr.row(q.median));

    // Whisker ends: the outermost values within 1.5 box lengths, searched
    // from the outside over half the values; else the extreme itself.
    const std::vector<float>& w = q.sorted;  // descending
    const float reach = 1.5f * (q.upper - q.lower);
    float top = q.max;
    for (int i = 1; i <= n / 2; ++i) {
        if (w[static_cast<size_t>(i)] <= q.upper + reach) {
            top = w[static_cast<size_t>(i)];
            break;
        }
    }
    float bottom = q.min;
    for (int i = n; i >= n / 2 && i >= 1; --i) {
        if (w[static_cast<size_t>(i)] >= q.lower - reach) {
            bottom = w[static_cast<size_t>(i)];
            break;
        }
    }
    const int top_row = gr.row(top), bottom_row = gr.row(bottom);
    c.line(x, gr.row(q.upper), x, top_row);
    c.line(x - 4, top_row, x + 4, top_row);
    c.line(x, gr.row(q.lower), x, bottom_row);
    c.line(x - 4, bottom_row, x + 4, bottom_row);
    return {top_row, bottom_row};
}

// The values beyond the whiskers: the dots of each histogram bin, 4 pixels
// apart across the group's centre.
void draw_outlying_values(analyses::FigureCanvas& c, const Graph& gr, int g, const std::vector<int16_t>& bins,
                          std::pair<int, int> whiskers)
{
    for (int i = 1; i <= 41; ++i) {
        const int count = bins[static_cast<size_t>(i)];
        const int y = 276 - 6 * i;
        if (count == 0 || !(y < whiskers.first - 3 || y > whiskers.second + 3)) continue;
        for (int d = 0; d < count; ++d) c.circle(gr.centre(g) + 4 * d - 2 * (count - 1), y, 2, 0, true);
    }
}

void draw_group_graph(float print_flag, const std::string& paint_flag, int point_connected)
{
    kova::Form& f = frame::main_form();
    const bool printing = print_flag == 1;
    f.cls(0);
    if (!printing) f.fill_box(0, 0, 647, 457, 15);
    const int offset = printing ? start_printed_graph() : 0;
    analyses::FigureCanvas canvas = printing ? analyses::FigureCanvas(frame::printer(), offset) : analyses::FigureCanvas();

    Graph gr;
    gr.k = st.group_count;
    gr.minimum = st.value_min;
    gr.maximum = st.value_max + (st.value_max - st.value_min) / 40;
    if (gr.minimum > 0 && gr.minimum < (gr.maximum - gr.minimum) / 10) gr.minimum = 0;
    std::vector<std::vector<int16_t>> bins(static_cast<size_t>(gr.k + 1), std::vector<int16_t>(42));
    for (int g = 1; g <= gr.k; ++g)
        kovasexi::paih(st.n, gr.minimum, gr.maximum, st.matrix.column(g), bins[static_cast<size_t>(g)].data());
    gr.width = gr.k <= 6 ? 80 : gr.k <= 9 ? 56 : 42;
    gr.half_box = gr.k <= 6 ? 30 : gr.k <= 9 ? 18 : 14;

    // The axis rounds its rows as a whole.
    const float lo = gr.minimum, hi = gr.maximum;
    analyses::draw_axis_ticks(
        canvas, analyses::axis_scale(lo, hi),
        [lo, hi](float v) { return static_cast<int>(std::round(270.0f - 240.0f * (v - lo) / (hi - lo))); },
        {.label_end_x = 90, .right_edge = gr.right()});
    draw_frame(canvas, gr);
    if (point_connected == 1) {
        draw_sample_lines(canvas, gr);
    } else {
        std::vector<std::pair<int, int>> whiskers(static_cast<size_t>(gr.k + 1));
        for (int g = 1; g <= gr.k; ++g) whiskers[static_cast<size_t>(g)] = draw_box_plot(canvas, gr, g);
        set_pen_width(canvas, 1);
        for (int g = 1; g <= gr.k; ++g)
            draw_outlying_values(canvas, gr, g, bins[static_cast<size_t>(g)], whiskers[static_cast<size_t>(g)]);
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
