// The loading plot of two components or factors, the scatter plot of two
// score columns, and the scores saved as a CSV data set.
#include "kovacomp.h"

#include "csv_save.h"
#include "dialogs.h"
#include "figure_canvas.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "loading_plot.h"
#include "mask.h"
#include "number_text.h"
#include "report.h"
#include "score_scatter.h"

#include <string>

namespace kovacomp {

namespace {

// Column j of the score matrix as a 1-based vector.
float* score_column(int j) { return st.scores.column(j); }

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

// The correlation of two factor score columns with its significance level.
void print_score_correlation(int x, int y)
{
    const int n = static_cast<int>(st.n);
    double r = 0;
    int16_t missing = 0;
    kova_dll::corr(static_cast<int16_t>(n), score_column(x), score_column(y), r, missing);
    kova::Form& f = frame::main_form();
    f.locate(12, 19);
    f.print(kova::format_using("因子得点       r = ##.###   (df=", r) + kova::print_form(n - 2) + ")    " +
            mark_correlation(r, st.n).text);
}

// One drawing of the score plot of columns x and y.
void draw_score_plot(const std::vector<float>& minima, const std::vector<float>& maxima, int x, int y)
{
    frame::clear_screen();
    kova::Form& f = frame::main_form();
    f.fill_box(0, 0, 647, 457, 15);
    const size_t ix = static_cast<size_t>(x), iy = static_cast<size_t>(y);
    const analyses::ScatterAxis ax = analyses::scatter_axis(minima[ix], maxima[ix]);
    const analyses::ScatterAxis ay = analyses::scatter_axis(minima[iy], maxima[iy]);
    analyses::FigureCanvas canvas;
    analyses::draw_scatter_axes(canvas, ax, ay);
    f.color(0, 2);
    if (st.score_kind == 1) {
        f.locate(30, 19);
        f.print("主成分得点");
    } else {
        print_score_correlation(x, y);
    }
    analyses::plot_scatter_points(canvas, ax, ay, score_column(x), score_column(y), static_cast<int>(st.n), 2);
    analyses::write_scatter_captions(kova::print_form(x), kova::print_form(y));
}

}  // namespace

void plot_loadings(const kova::Mat<double>& loadings, int x, int y, bool factors)
{
    analyses::LoadingPlot plot;
    plot.axis_x = x;
    plot.axis_y = y;
    plot.x.assign(1, 0.0);
    plot.y.assign(1, 0.0);
    plot.numbers.assign(1, 0);
    for (int j = 1; j <= static_cast<int>(st.p); ++j) {
        plot.x.push_back(loadings(j, x));
        plot.y.push_back(loadings(j, y));
        plot.numbers.push_back(st.chosen[static_cast<size_t>(j - 1)]);
    }
    analyses::LoadingPlotSettings settings;
    if (factors) {
        settings.title_end = "因子の因子負荷量";
        settings.caption = "Factor";
    }
    analyses::show_loading_plot(plot, settings);
}

void plot_scores(int count)
{
    const int n = static_cast<int>(st.n);
    std::vector<float> minima(static_cast<size_t>(count) + 1), maxima(static_cast<size_t>(count) + 1);
    for (int j = 1; j <= count; ++j) {
        float missing = 0;
        kova_dll::defo(static_cast<int16_t>(n), score_column(j), minima[static_cast<size_t>(j)],
                       maxima[static_cast<size_t>(j)], missing, 0);
    }
    for (;;) {
        int x = 1, y = 2;
        if (count != 2) {
            do {
                frame::clear_screen();
                x = ask_score_column("横軸は何番の因子ですか (1 -", 20, count);
                if (x == 0) return;
                y = ask_score_column("縦軸は何番の因子ですか (1 -", 21, count);
                if (y == 0) return;
            } while (x == y);
        }
        draw_score_plot(minima, maxima, x, y);
        frame::ask_yes_no("因子得点をペイント上に描きますか ?");
        frame::clear_screen();
        if (frame::state.reply_text == "y") {
            draw_score_plot(minima, maxima, x, y);
            frame::save_graph_picture(400);
        }
        std::string again = "n";
        if (count != 2) {
            frame::clear_screen();
            if (st.varimax_option != 1) frame::show_summary();
            frame::ask_yes_no("別の因子得点を二次平面にプロットしますか ?");
            again = frame::state.reply_text;
        }
        frame::clear_summary_view();
        kova::delete_if_exists("kovatemp.bmp");
        if (again != "y") return;
    }
}

void save_scores(int columns)
{
    std::vector<std::string> names;
    for (int j = 1; j <= columns; ++j) names.push_back("第" + kova::text_form(j) + "因子（主成分）得点");
    const analyses::CsvSave saved =
        analyses::save_csv_data(names, static_cast<int>(st.n), [columns](int s, std::string& line) {
            for (int j = 1; j <= columns; ++j) {
                if (j > 1) line += ',';
                line += kova::csv_form(st.scores(s, j));
            }
        });
    if (saved == analyses::CsvSave::Failed)
        kova::message_box("データファイルの作成に失敗しました", kova::Buttons::Ok, kova::Icon::None, std::string(9, ' '));
    if (saved == analyses::CsvSave::Written && !frame::state.wait_picture.empty())
        frame::main_form().draw_picture(frame::state.wait_picture, 0, 0);
    frame::clear_screen();
}

}  // namespace kovacomp
