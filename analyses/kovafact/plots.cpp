// The loading plot of two rotated factors and the score plots of two
// factors with the correlation of their scores.
#include "kovafact.h"

#include "correlation_test.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "method.h"
#include "loading_plot.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "score_plots.h"
#include "work_files.h"

#include <cmath>

namespace kovafact {

namespace {

// A factor number typed at column 10 of `row`, rounded; one outside 1..m
// or equal to `other` is erased and asked again.
int ask_axis(const char* label, int row, int other)
{
    kova::Form& f = frame::main_form();
    for (;;) {
        f.locate(10, row);
        f.print(label);
        const double v = kova::val(f.line_input("因 子 # "));
        const int axis = std::fabs(v) < 1e9 ? kova::to_int32(v) : 0;
        if (axis >= 1 && axis <= st.m && axis != other) return axis;
        frame::erase_previous_line();
    }
}

void plot_factor_loadings()
{
    int x = 1, y = 2;
    if (st.m != 2) {
        frame::clear_screen();
        kova::Form& f = frame::main_form();
        f.color(0, 2);
        f.locate(4, 19);
        f.print("因子番号を入力して下さい");
        x = ask_axis("X-軸  ---------  ", 20, 0);
        y = ask_axis("Y-軸  ---------  ", 21, x);
    }
    analyses::LoadingPlot plot = analyses::loading_columns(st.loadings, st.chosen, x, y);
    for (size_t i = 1; i < plot.x.size(); ++i) {
        plot.x[i] = plotted_loading(plot.x[i]);
        plot.y[i] = plotted_loading(plot.y[i]);
    }
    analyses::LoadingPlotSettings settings;
    settings.title_end = "因子の因子負荷量";
    settings.caption = "Factor";
    settings.numbers_question = "変数番号を(ﾌﾟﾘﾝﾄ出力時)記入しますか ?";
    settings.most_lines = 53;
    settings.number_mask = "##### ";
    settings.lines_without_table = 23;
    settings.filled_up_to = 21;
    settings.fillers_stop_at_new_page = true;
    settings.viewer_pause = 300;
    analyses::show_loading_plot(plot, settings);
}

void write_score_correlation(int x, int y)
{
    const double r = column_correlation(st.n, st.factor_scores.column(x), st.factor_scores.column(y));
    kova::Form& f = frame::main_form();
    f.locate(12, 20);
    f.print(" 因子得点 " + kova::format_statistic("   r = #####.###   (df=", r) + kova::print_form(st.n - 2) + ")    " +
            analyses::mark_correlation(r, static_cast<float>(st.n)).text);
}

}  // namespace

void offer_loading_plots()
{
    if (st.m == 1) close_factor_analysis();
    for (;;) {
        frame::clear_screen();
        frame::show_summary();
        frame::ask_yes_no("X-Y 軸上に因子負荷量(因子数" + kova::text_form(st.m) + "個)を表わしますか ?");
        const std::string reply = frame::state.reply_text;
        kova::delete_if_exists(kova::work::kGraphPicture);
        frame::clear_summary_view();
        if (reply != "y") break;
        plot_factor_loadings();
        if (st.m == 2) {
            frame::clear_screen();
            break;
        }
    }
    factor_scores_step();
}

void plot_factor_scores()
{
    analyses::ScorePlotSettings settings;
    settings.write_text = write_score_correlation;
    settings.viewer_pause = 300;
    analyses::plot_score_pairs(st.factor_scores, st.n, st.m, settings);
    frame::set_error_exit(frame::on_system_error);
}

}  // namespace kovafact
