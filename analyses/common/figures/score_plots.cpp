#include "score_plots.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "number_text.h"
#include "score_scatter.h"
#include "work_files.h"

#include <string>
#include <vector>

namespace analyses {

namespace {

// A score column typed at `row` (its whole part), 0 when out of 1..count.
int ask_score_column(const char* label, int row, int count)
{
    kova::Form& f = frame::main_form();
    f.locate(10, row);
    f.print(label + kova::print_form(count) + ")");
    f.locate(45, row);
    const double v = kova::val(f.line_input(" "));
    return v >= 1 && v <= count ? static_cast<int>(v) : 0;
}

struct Ranges {
    std::vector<float> minima, maxima;  // 1-based
};

// One drawing of the plot of the two columns.
void draw_score_plot(const kova::Mat<float>& scores, int n, const Ranges& r, const ScoreAxes& a,
                     const ScorePlotSettings& s)
{
    frame::clear_screen();
    kova::Form& f = frame::main_form();
    if (s.strip_kept) {
        f.fill_box(0, 394, 647, 395, 0);
        f.fill_box(0, 0, 647, 394, 15);
    } else {
        f.fill_box(0, 0, 647, 457, 15);
    }
    const size_t ix = static_cast<size_t>(a.x), iy = static_cast<size_t>(a.y);
    const ScatterAxis ax = scatter_axis(r.minima[ix], r.maxima[ix]);
    const ScatterAxis ay = scatter_axis(r.minima[iy], r.maxima[iy]);
    FigureCanvas canvas;
    draw_scatter_axes(canvas, ax, ay, {.ticks_half_even = s.ticks_half_even});
    f.color(0, 2);
    s.write_text(a.x, a.y);
    plot_scatter_points(canvas, ax, ay, scores.column(a.x), scores.column(a.y), n, 2);
    write_scatter_captions(a.x_caption.empty() ? kova::print_form(a.x) : a.x_caption,
                           a.y_caption.empty() ? kova::print_form(a.y) : a.y_caption);
}

// The two columns asked by number; false when one is out of 1..count.
bool ask_score_columns(int count, ScoreAxes& a)
{
    do {
        frame::clear_screen();
        a.x = ask_score_column("横軸は何番の因子ですか (1 -", 20, count);
        if (a.x == 0) return false;
        a.y = ask_score_column("縦軸は何番の因子ですか (1 -", 21, count);
        if (a.y == 0) return false;
    } while (a.x == a.y);
    return true;
}

}  // namespace

void plot_score_pairs(kova::Mat<float>& scores, int n, int count, const ScorePlotSettings& settings)
{
    Ranges r{std::vector<float>(static_cast<size_t>(count) + 1), std::vector<float>(static_cast<size_t>(count) + 1)};
    for (int j = 1; j <= count; ++j) {
        float missing = 0;
        kova_dll::defo(static_cast<int16_t>(n), scores.column(j), r.minima[static_cast<size_t>(j)],
                       r.maxima[static_cast<size_t>(j)], missing, 0);
    }
    for (;;) {
        ScoreAxes axes;
        if (settings.ask_axes ? !settings.ask_axes(axes) : count != 2 && !ask_score_columns(count, axes)) return;
        draw_score_plot(scores, n, r, axes, settings);
        frame::ask_yes_no(settings.paint_question);
        frame::clear_screen();
        if (frame::state.reply_text == "y") {
            draw_score_plot(scores, n, r, axes, settings);
            frame::save_graph_picture(settings.viewer_pause);
        }
        std::string again = "n";
        if (count != 2) {
            frame::clear_screen();
            if (settings.summary_before_next) frame::show_summary();
            frame::ask_yes_no(settings.next_question);
            again = frame::state.reply_text;
        }
        frame::clear_summary_view();
        kova::delete_if_exists(kova::work::kGraphPicture);
        if (again != "y") return;
    }
}

}  // namespace analyses
