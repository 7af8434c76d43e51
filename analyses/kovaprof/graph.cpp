// The end of one analysis: the profiles of both groups (means with bars of
// plus and minus one standard deviation) on the form, printed or saved for
// the image viewer; the summary; and the question whether to go on with
// other variables of the same data.
#include "kovaprof.h"

#include "figure_canvas.h"
#include "forms.h"
#include "frame.h"
#include "kovatevi.h"
#include "mask.h"
#include "printed_figure.h"
#include "printer.h"
#include "value_axis.h"

#include <cmath>

namespace kovaprof {

namespace {

struct GraphScale {
    float top = 0, bottom = 0;
    analyses::AxisScale axis;
    int x0 = 0, spacing = 0;

    // The top at y 30, the bottom at y 280.
    int y(double v) const { return static_cast<int>(std::floor(250 * (v - top) / (bottom - top) + 30)); }
};

GraphScale compute_graph_scale()
{
    GraphScale g;
    std::vector<float> positions(st.used_variables.begin(), st.used_variables.end());
    std::vector<float> means1(st.group1_means.begin(), st.group1_means.end());
    std::vector<float> means2(st.group2_means.begin(), st.group2_means.end());
    kovatevi::tev1(st.used_count, means1.data(), st.group1_sds.data(), means2.data(), st.group2_sds.data(),
                   positions.data(), g.top, g.bottom);
    g.axis = analyses::axis_scale(g.bottom, g.top);
    int16_t first[16] = {}, gap[16] = {};
    kovatevi::tev9(first, gap);
    g.x0 = first[st.used_count - 2];
    g.spacing = gap[st.used_count - 2];
    return g;
}

// One group's mean and its bar with caps at x.
void draw_bar(analyses::FigureCanvas& c, int x, double mean, double sd, const GraphScale& g, int color)
{
    const int top = g.y(mean + sd), bottom = g.y(mean - sd);
    c.line(x, top, x, bottom, color);
    c.line(x - 3, top, x + 3, top, color);
    c.line(x - 3, bottom, x + 3, bottom, color);
}

// The figure on the form or on the page: on paper every mark is black,
// the axes drawn with a wider pen and the links between the means dotted
// with the thinnest.
void draw_profiles_on(analyses::FigureCanvas& c, const GraphScale& g)
{
    const bool paper = c.printing();
    const int second = paper ? 0 : 3;
    if (!paper) c.fill_box(0, 0, 647, 457, 15);
    c.set_pen(kova::PenStyle::Solid, 2);
    c.line(100, 305, 580, 305, 0);
    c.line(80, 10, 80, 300, 0);
    const int k = st.used_count;
    for (int i = 1; i <= k; ++i) c.line(g.x0 + g.spacing * (i - 1), 305, g.x0 + g.spacing * (i - 1), 300, 0);
    analyses::AxisTicks ticks{.label_end_x = 69, .left_edge = 80, .tick_length = 6, .label_spacing = 8,
                              .first_step = -1, .top_row = 16, .skipped_from_row = 295};
    analyses::draw_axis_ticks(c, g.axis, [&g](float v) { return g.y(v); }, ticks);
    c.set_pen(kova::PenStyle::Solid, 1);
    for (int i = 1; i <= k; ++i) {
        const auto u = static_cast<size_t>(st.used_variables[static_cast<size_t>(i)]);
        const int x = g.x0 + g.spacing * (i - 1);
        const double m1 = st.group1_means[u], m2 = st.group2_means[u];
        c.circle(x - 3, g.y(m1), 3, 0, true);
        draw_bar(c, x - 3, m1, st.group1_sds[u], g, 0);
        c.fill_box(x + 1, g.y(m2) - 2, x + 5, g.y(m2) + 2, second);
        draw_bar(c, x + 3, m2, st.group2_sds[u], g, second);
        if (i == 1) continue;
        const auto before = static_cast<size_t>(st.used_variables[static_cast<size_t>(i - 1)]);
        c.set_pen(kova::PenStyle::Dot, 0);
        c.line(x + 3, g.y(m2), x + 3 - g.spacing, g.y(st.group2_means[before]), second);
        c.line(x - 3, g.y(m1), x - 3 - g.spacing, g.y(st.group1_means[before]), 0);
        c.set_pen(kova::PenStyle::Solid, 1);
    }
    if (paper) c.text(150, 370, "［●は第１群，■は第２群の平均値: 縦線は±１標準偏差］");
    else c.text(90, 350, "［●は第１群，■は第２群の平均値: 縦線は各々±１標準偏差］");
}

void draw_profile_graph()
{
    const GraphScale g = compute_graph_scale();
    frame::clear_form();
    analyses::FigureCanvas form;
    draw_profiles_on(form, g);
}

void print_counted(const std::string& line)
{
    frame::printer().print_line(line);
    frame::count_print_line();
}

void print_profile_graph()
{
    frame::open_print_job();
    print_counted("使用変数番号");
    for (int i = 1; i <= st.used_count; ++i) {
        const int v = st.used_variables[static_cast<size_t>(i)];
        print_counted(kova::format_using("   ####     ", v) + variable_names()[static_cast<size_t>(v - 1)]);
    }
    print_counted("");
    const GraphScale g = compute_graph_scale();
    const int offset = analyses::begin_printed_figure(51, false);
    analyses::FigureCanvas paper(frame::printer(), offset);
    draw_profiles_on(paper, g);
    analyses::end_printed_figure(30);
}

}  // namespace

void finish_profile_analysis()
{
    // A figure without a range of values (no spread at all) is not drawn.
    if (st.used_count <= 17 && compute_graph_scale().top > compute_graph_scale().bottom) {
        draw_profile_graph();
        frame::ask_paint_no_yes("この図をプリントしますか ?");
        if (frame::state.reply_text == "y") {
            print_profile_graph();
            frame::clear_form();
        } else if (frame::state.reply_text == "p") {
            draw_profile_graph();
            frame::save_graph_picture();
            frame::clear_form();
        }
    }
    frame::show_summary();
    if (st.use_all_variables == 1) {
        frame::wait_for_end_key("終了しますので、いずれかのキーを押して下さい");
        frame::delete_summary();
        frame::end_program();
    }
    frame::ask_yes_no("最初のデ－タで分析を続けますか ?");
    frame::delete_summary();
    if (frame::state.reply_text != "y") frame::end_program();
    frame::append_result({"", ""});
    frame::select_variables();
}

}  // namespace kovaprof
