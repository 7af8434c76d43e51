// The group statistics and the ROC table of each curve (method.cpp): for
// every distinct value taken as the cut-off, the sensitivity, the
// false-positive rate and the Yates chi-square of the two-by-two table.
// Then the direction check, the figure and the report.
#include "kovarocc.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "work_files.h"

#include <vector>

namespace kovarocc {

namespace {

// The statistics of the values in `column` of the test table.
void compute_statistics(GroupStatistics& s, int column)
{
    s = group_statistics(st.complete_count, st.cut_value, st.test_table.column(3), st.test_table.column(column + 1));
}

// The table of a curve whose values stand in `column` of the test table.
void compute_table(int curve, int column)
{
    st.roc_table[curve] = roc_table(st.complete_count, st.test_table.column(3), st.test_table.column(column + 1),
                                    st.cutoff_count[curve]);
    // The best cut-off, the first of the largest chi-square; the direction
    // check's flip changes no chi-square.
    st.chi_squares[curve] = yates_chi_squares(st.complete_count, st.test_table.column(3),
                                              st.test_table.column(column + 1), st.roc_table[curve], st.cutoff_count[curve]);
    st.best_row[curve] = best_row(st.chi_squares[curve], st.cutoff_count[curve]);
}

void compute_roc_tables_step()
{
    kova::Form& f = frame::main_form();
    frame::clear_screen();
    f.locate(30, 11);
    f.color(4, 14);
    f.print("基本統計を算出中です");
    f.color(0, 14);
    const bool two_curves = st.curve_mode == 2 || st.curve_mode == 3;
    compute_statistics(st.statistics[1], 1);
    if (two_curves) compute_statistics(st.statistics[2], 0);
    f.locate(26, 11);
    f.color(4, 14);
    f.print("感度および特異度を計算中です");
    f.color(0, 14);
    compute_table(1, 1);
    if (two_curves) compute_table(2, 0);

    // The direction check starts afresh in every analysis.
    st.flip_flag[1] = 0;
    st.flip_flag[2] = 0;
    st.correlation_r = 0;
    check_test_direction();
    draw_roc_figure();
    kova::delete_if_exists(kova::work::kSummaryText);
    write_test_report(1);
    write_roc_table(1);
    if (two_curves) {
        write_test_report(2);
        write_roc_table(2);
    }
    compare_roc_areas();
    finish_roc_analysis();
}

}  // namespace

void compute_roc_tables() { frame::transfer(compute_roc_tables_step); }

// The curve's table flipped (method.cpp), and marked so.
void flip_roc_table(int curve)
{
    flip_roc_table(st.roc_table[curve], st.cutoff_count[curve]);
    st.flip_flag[curve] = 1;
}

}  // namespace kovarocc
