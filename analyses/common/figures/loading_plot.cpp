#include "loading_plot.h"

#include "figure_canvas.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "printed_figure.h"
#include "printer.h"
#include "text.h"

#include <cmath>
#include <string>

namespace analyses {

namespace {

enum class Pass { Screen, Printer, Paint };

// The unit circle, the axes and the tick marks at 0.5.
void draw_circle_and_axes(FigureCanvas& c)
{
    c.circle(200, 200, 150, 0, false);
    c.line(50, 200, 350, 200);
    c.line(200, 50, 200, 350);
    c.line(200, 125, 205, 125);
    c.line(200, 275, 205, 275);
    c.line(125, 200, 125, 195);
    c.line(275, 200, 275, 195);
}

// The title, the axis captions (in `caption_colour`) and the tick texts.
void draw_texts(FigureCanvas& c, const LoadingPlot& plot, const LoadingPlotSettings& s, int caption_colour)
{
    const std::string title = "第" + std::to_string(plot.axis_x) + "因子と第" + std::to_string(plot.axis_y) + s.title_end;
    const std::string y_caption = std::string(s.caption) + " " + std::to_string(plot.axis_y);
    const std::string x_caption = std::string(s.caption) + " " + std::to_string(plot.axis_x);
    c.text(208 - 4 * kova::sjis_width(title), 5, title);
    c.text(208 - 4 * kova::sjis_width(y_caption), 32, y_caption, caption_colour);
    c.text(355, 192, x_caption, caption_colour);
    c.text(109, 202, "-0.5");
    c.text(267, 202, "0.5");
    c.text(174, 117, "0.5");
    c.text(166, 267, "-0.5");
}

// The dots on the form and, in a printer pass, on the page too, each with
// its variable number moved away from the origin when asked for.
void draw_dots(FigureCanvas& form, FigureCanvas* page, const LoadingPlot& plot, bool numbers)
{
    const int p = static_cast<int>(plot.x.size()) - 1;
    for (int i = 1; i <= p; ++i) {
        const double lx = plot.x[static_cast<size_t>(i)], ly = plot.y[static_cast<size_t>(i)];
        const int x = 200 + loading_pixels(lx), y = 200 - loading_pixels(ly);
        form.circle(x, y, 3, 0, true);
        if (!page) continue;
        page->circle(x, y, 3, 0, true);
        if (numbers)
            page->text(lx >= 0 ? x + 10 : x - 18, ly >= 0 ? y - 18 : y + 10,
                       std::to_string(plot.numbers[static_cast<size_t>(i)]));
    }
}

void print_counted(const std::string& line = {})
{
    frame::printer().print_line(line);
    frame::count_print_line();
}

// `count` empty lines that fill the figure's height, up to a new page when
// the settings say so.
void print_fillers(int count, const LoadingPlotSettings& s)
{
    for (int i = 0; i < count; ++i) {
        print_counted();
        if (s.fillers_stop_at_new_page && frame::state.print_job.page_full) return;
    }
}

// Below the figure: the lines beside it, then the table of the plotted
// loadings (none above 30 variables) and the empty lines that fill the
// figure's height.
void print_loading_table(const LoadingPlot& plot, const LoadingPlotSettings& s)
{
    end_printed_figure(3);
    const std::string& font = frame::state.printer.font_name;
    frame::printer().set_font(font, 10);
    const int p = static_cast<int>(plot.x.size()) - 1;
    const std::string margin(80, ' ');
    if (p > 30) {
        print_fillers(s.lines_without_table, s);
    } else {
        print_counted(margin + "変数番号 因子" + kova::format_using("##  ", plot.axis_x) + "因子" +
                      kova::format_using("##", plot.axis_y));
        for (int i = 1; i <= p; ++i)
            print_counted(margin + kova::format_using(s.number_mask, plot.numbers[static_cast<size_t>(i)]) +
                          kova::format_statistic("  ###.###", plot.x[static_cast<size_t>(i)]) +
                          kova::format_statistic(" ###.###", plot.y[static_cast<size_t>(i)]));
        if (p <= s.filled_up_to) print_fillers(26 - p, s);
    }
    print_counted();
    frame::printer().set_font(font, frame::state.printer.font_size);
}

// One drawing of the plot on the form, and on the page in a printer pass.
void draw_pass(Pass pass, bool numbers, const LoadingPlot& plot, const LoadingPlotSettings& s)
{
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    f.fill_box(0, 0, 647, 457, 15);
    FigureCanvas form;
    if (pass != Pass::Printer) {
        draw_dots(form, nullptr, plot, false);
    } else {
        frame::open_print_job();
        print_counted();
        FigureCanvas page(frame::printer(), begin_printed_figure(s.most_lines));
        draw_circle_and_axes(page);
        const std::string& font = frame::state.printer.font_name;
        if (numbers) frame::printer().set_font(font, 8);
        draw_dots(form, &page, plot, numbers);
        if (numbers) frame::printer().set_font(font, 10);
        draw_texts(page, plot, s, 0);
    }
    draw_circle_and_axes(form);
    draw_texts(form, plot, s, 3);
}

}  // namespace

int loading_pixels(double loading) { return static_cast<int>(std::floor(loading * 150 + 0.5)); }

LoadingPlot loading_columns(const kova::Mat<double>& loadings, const std::vector<int>& numbers, int x, int y)
{
    LoadingPlot plot;
    plot.axis_x = x;
    plot.axis_y = y;
    plot.x.assign(1, 0.0);
    plot.y.assign(1, 0.0);
    plot.numbers.assign(1, 0);
    for (size_t i = 1; i <= numbers.size(); ++i) {
        plot.x.push_back(loadings(static_cast<int>(i), x));
        plot.y.push_back(loadings(static_cast<int>(i), y));
        plot.numbers.push_back(numbers[i - 1]);
    }
    return plot;
}

void show_loading_plot(const LoadingPlot& plot, const LoadingPlotSettings& settings)
{
    const frame::Step exit = frame::state.error_exit;
    Pass pass = Pass::Screen;
    bool numbers = false;
    for (;;) {
        draw_pass(pass, numbers, plot, settings);
        if (pass == Pass::Paint) {
            frame::save_graph_picture(settings.viewer_pause);
            break;
        }
        if (pass == Pass::Printer) {
            print_loading_table(plot, settings);
            frame::set_error_exit(exit);
            break;
        }
        frame::ask_paint_no_yes("この図をプリント出力しますか ?");
        const std::string reply = frame::state.reply_text;
        if (reply == "y") {
            frame::ask_yes_no(settings.numbers_question);
            numbers = frame::state.reply_text == "y";
            pass = Pass::Printer;
        } else if (reply == "p") {
            pass = Pass::Paint;
        } else {
            break;
        }
    }
    frame::main_form().color(0, 2);
}

}  // namespace analyses
