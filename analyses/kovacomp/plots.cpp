// The loading plot of two components or factors, the scatter plot of two
// score columns, and the scores saved as a CSV data set.
#include "kovacomp.h"

#include "csv_save.h"
#include "data_set_save.h"
#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "loading_plot.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "report.h"
#include "score_plots.h"

#include <string>

namespace kovacomp {

namespace {

// The correlation of two factor score columns with its significance level,
// or the heading of the component scores.
void write_score_text(int x, int y)
{
    kova::Form& f = frame::main_form();
    if (st.score_kind == 1) {
        f.locate(30, 19);
        f.print("主成分得点");
        return;
    }
    const int n = static_cast<int>(st.n);
    double r = 0;
    int16_t missing = 0;
    kova_dll::corr(static_cast<int16_t>(n), st.scores.column(x), st.scores.column(y), r, missing);
    f.locate(12, 19);
    // Nine places after the blank: a small r keeps three significant digits
    // ("-8.34E-04").
    f.print(kova::format_statistic("因子得点       r = #####.###   (df=", r) + kova::print_form(n - 2) + ")    " +
            mark_correlation(r, st.n).text);
}

}  // namespace

void plot_loadings(const kova::Mat<double>& loadings, int x, int y, bool factors)
{
    const analyses::LoadingPlot plot = analyses::loading_columns(loadings, st.chosen, x, y);
    analyses::LoadingPlotSettings settings;
    if (factors) {
        settings.title_end = "因子の因子負荷量";
        settings.caption = "Factor";
    }
    analyses::show_loading_plot(plot, settings);
}

void plot_scores(int count)
{
    analyses::ScorePlotSettings settings;
    settings.write_text = write_score_text;
    settings.summary_before_next = st.varimax_option != 1;
    analyses::plot_score_pairs(st.scores, static_cast<int>(st.n), count, settings);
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
        kova::message_box("データファイルの作成に失敗しました" + analyses::last_write_failure(), kova::Buttons::Ok,
                          kova::Icon::None, std::string(9, ' '));
    if (saved == analyses::CsvSave::Written && !frame::state.wait_picture.empty())
        frame::main_form().draw_picture(frame::state.wait_picture, 0, 0);
    frame::clear_screen();
}

}  // namespace kovacomp
