// The plots of an analysis: the category quantities of two solutions, on
// the form with a copy on the printer's page or for the image viewer, then
// the sample scores of two solutions, on the form and for the image viewer
// on request.
#include "kovasuut.h"

#include "figure_canvas.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "number_text.h"
#include "printed_figure.h"
#include "printer.h"
#include "score_plots.h"
#include "score_scatter.h"
#include "work_files.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kovasuut {

namespace {

// The category plot's ranges widened by a fortieth, down to 0 from a
// minimum close to it.
constexpr analyses::ScatterSettings kCategoryAxes{.widen = true};

// The solution a typed axis number names: rounded half to even or half away
// from zero; 0 for a number far out of range.
int solution_of(double typed, bool half_even)
{
    if (!(std::fabs(typed) < 1000)) return 0;
    return static_cast<int>(half_even ? std::nearbyint(typed) : std::round(typed));
}

int axis_bound() { return std::min(st.solution.solution_count, 9); }

// The dots of the category plot: smaller from 100 columns on.
int category_dot_radius() { return st.column_count < 100 ? 3 : 2; }

void print_at(int column, int row, const std::string& text)
{
    kova::Form& f = frame::main_form();
    f.locate(column, row);
    f.print(text);
}

// The two solutions of the category plot: with two solutions 1 and 2,
// otherwise typed below the category summary; a wrong X asks both again, a
// wrong Y (or Y equal to X) asks Y again.
void ask_category_axes(int& x, int& y)
{
    x = 1;
    y = 2;
    if (st.solution.solution_count == 2) return;
    kova::Form& f = frame::main_form();
    for (;;) {
        frame::clear_form();
        show_category_summary();
        f.color(0, 2);
        print_at(4, 18, "因子番号を入力して下さい ( 1 -" + kova::print_form(axis_bound()) + ")");
        print_at(10, 20, "X-軸  ---------  ");
        x = solution_of(kova::val(f.line_input("因 子 # ")), true);
        if (x >= 1 && x <= axis_bound()) break;
    }
    for (;;) {
        print_at(10, 21, "Y-軸  ---------  ");
        y = solution_of(kova::val(f.line_input("因 子 # ")), true);
        if (y >= 1 && y <= axis_bound() && y != x) break;
        print_at(0, 21, std::string(78, ' '));
    }
    frame::clear_summary_view();
}

void print_counted(const std::string& line = {})
{
    frame::printer().print_line(line);
    frame::count_print_line();
}

struct CategoryPlot {
    int x = 1, y = 2;
    bool printed = false;
    bool numbers = false;    // the column numbers beside the printed points
    std::vector<float> xs, ys;  // 1-based: each column's quantities
};

// The figure on the page, 14 hundredths of an inch a line already printed
// on it: the axes and ticks with a pen 2 wide, the rest 1 wide; the zero
// lines dashed, and only without the column numbers.
void print_category_figure(const CategoryPlot& p, const analyses::ScatterAxis& ax, const analyses::ScatterAxis& ay,
                           int offset)
{
    analyses::FigureCanvas page(frame::printer(), offset);
    page.set_pen(kova::PenStyle::Solid, 2);
    analyses::draw_scatter_axes(page, ax, ay, {.zero_lines = false});
    if (p.numbers) page.set_pen(kova::PenStyle::Solid, 1);
    else analyses::draw_scatter_zero_lines(page, ax, ay, kova::PenStyle::Dash);
    const std::string& font = frame::state.printer.font_name;
    for (int i = 1; i <= st.column_count; ++i) {
        const int px = analyses::scatter_x(ax, p.xs[static_cast<size_t>(i)]);
        const int py = analyses::scatter_y(ay, p.ys[static_cast<size_t>(i)]);
        page.circle(px, py, category_dot_radius(), 0, true);
        if (!p.numbers) continue;
        frame::printer().set_font(font, 8);
        page.text(px + 11, py - 12, std::to_string(i));
        frame::printer().set_font(font, frame::state.printer.font_size);
    }
}

// Below the printed figure: its title and the two solutions, 25 lines
// below its top.
void finish_category_printing(const CategoryPlot& p)
{
    analyses::end_printed_figure(5);
    const std::string margin(80, ' ');
    print_counted(margin + "カテゴリーの数量");
    print_counted();
    print_counted(margin + "横軸(X)―因子" + kova::format_using("####  ", p.x));
    print_counted(margin + "縦軸(Y)―因子" + kova::format_using("####  ", p.y));
    for (int i = 0; i < 17; ++i) print_counted();
}

// The plot on the form and, when printed, on the page of the print job.
void draw_category_plot(CategoryPlot& p)
{
    float x_min = 0, x_max = 0, y_min = 0, y_max = 0, missing = 0;
    kova_dll::defo(st.column_count, p.xs.data(), x_min, x_max, missing, 0);
    kova_dll::defo(st.column_count, p.ys.data(), y_min, y_max, missing, 0);
    frame::clear_form();
    int offset = 0;
    if (p.printed) {
        frame::open_print_job();
        offset = analyses::begin_printed_figure(54, false);
    }
    const analyses::ScatterAxis ax = analyses::scatter_axis(x_min, x_max, kCategoryAxes);
    const analyses::ScatterAxis ay = analyses::scatter_axis(y_min, y_max, kCategoryAxes);
    kova::Form& f = frame::main_form();
    f.fill_box(0, 394, 647, 395, 0);
    f.fill_box(0, 0, 647, 394, 15);
    f.color(0, 2);
    analyses::FigureCanvas form;
    analyses::draw_scatter_axes(form, ax, ay);
    analyses::plot_scatter_points(form, ax, ay, p.xs.data(), p.ys.data(), st.column_count, category_dot_radius());
    if (p.printed) print_category_figure(p, ax, ay, offset);
    analyses::write_scatter_captions(kova::print_form(p.x), kova::print_form(p.y));
    print_at(25, 19, "カテゴリーの数量");
    f.color(7, 2);
}

// The sample plot's two solutions: with two solutions 1 and 2, otherwise
// typed below the category summary as real numbers and rounded half away
// from zero, the captions showing them as typed. A number out of range
// leaves the plots; the same solution twice asks both again.
bool ask_sample_axes(analyses::ScoreAxes& a)
{
    frame::clear_form();
    if (st.solution.solution_count == 2) return true;
    kova::Form& f = frame::main_form();
    for (;;) {
        show_category_summary();
        f.color(0, 2);
        print_at(4, 18, "サンプル得点の表示 (1 -" + kova::print_form(axis_bound()) + ")");
        f.locate(10, 20);
        const float x = static_cast<float>(kova::val(f.line_input("横軸(X軸)は何番ですか   ")));
        if (x < 1 || x > axis_bound()) {
            frame::clear_summary_view();
            return false;
        }
        f.locate(10, 21);
        const float y = static_cast<float>(kova::val(f.line_input("縦軸(Y軸)は何番ですか   ")));
        frame::clear_summary_view();
        if (y < 1 || y > axis_bound()) return false;
        a = {solution_of(x, false), solution_of(y, false), kova::print_form(x), kova::print_form(y)};
        if (a.x != a.y) return true;
    }
}

}  // namespace

void plot_category_quantities()
{
    for (;;) {
        frame::clear_form();
        show_eigenvalue_summary();
        frame::ask_paint_no_yes("カテゴリー数量の散布図を印刷しますか ?");
        const std::string reply = frame::state.reply_text;
        frame::clear_summary_view();
        if (reply != "y" && reply != "p") return;
        kova::delete_if_exists(kova::work::kGraphPicture);
        CategoryPlot p;
        p.printed = reply == "y";
        ask_category_axes(p.x, p.y);
        if (p.printed) {
            frame::clear_form();
            frame::ask_yes_no("変数番号を記入(ﾌﾟﾘﾝﾄ出力)しますか ?");
            p.numbers = frame::state.reply_text == "y";
        }
        p.xs.assign(1, 0.0f);
        p.ys.assign(1, 0.0f);
        for (int i = 1; i <= st.column_count; ++i) {
            p.xs.push_back(static_cast<float>(st.solution.category_quantities(i, p.x)));
            p.ys.push_back(static_cast<float>(st.solution.category_quantities(i, p.y)));
        }
        draw_category_plot(p);
        if (p.printed) {
            finish_category_printing(p);
        } else {
            frame::save_graph_picture(300);
            frame::clear_form();
        }
    }
}

void plot_sample_scores()
{
    show_category_summary();
    frame::ask_yes_no("サンプル得点を図示しますか ?");
    frame::clear_summary_view();
    if (frame::state.reply_text != "y") return;
    frame::clear_form();
    kova::delete_if_exists(kova::work::kGraphPicture);
    frame::set_error_exit(frame::on_system_error);
    analyses::ScorePlotSettings s;
    s.write_text = [](int, int) {
        frame::main_form().color(0, 2);
        print_at(25, 19, "サンプル得点");
    };
    s.ask_axes = ask_sample_axes;
    s.paint_question = "数量化得点をペイント上に描きますか ?";
    s.next_question = "別のサンプル得点をプロットしますか ?";
    s.ticks_half_even = true;
    s.strip_kept = true;
    s.viewer_pause = 300;
    analyses::plot_score_pairs(st.sample_score_table, st.kept_sample_count, st.solution.root_count, s);
    frame::main_form().color(7, 2);
    frame::set_error_exit(frame::on_system_error);
}

}  // namespace kovasuut
