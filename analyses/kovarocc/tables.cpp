// The group statistics and the ROC table of each curve: for every distinct
// value taken as the cut-off, the sensitivity, the false-positive rate and
// the Yates chi-square of the two-by-two table. Then the direction check,
// the figure and the report.
#include "kovarocc.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "work_files.h"

#include <vector>

namespace kovarocc {

namespace {

// Values at or above this mark the repeats in the sorted copy.
constexpr float kRepeatMark = 9999998.0f;

// The statistics of the values in `column` of the test table.
void compute_statistics(GroupStatistics& s, int column)
{
    s = GroupStatistics{};
    kova_dll::rocs(st.complete_count, st.cut_value, st.test_table.column(3), st.test_table.column(column + 1),
                   s.count[0], s.mean[0], s.squares[0], s.min[0], s.max[0], s.count[1], s.mean[1], s.squares[1],
                   s.min[1], s.max[1]);
}

// The table of a curve whose values stand in `column` of the test table.
void compute_table(int curve, int column)
{
    const int16_t n = st.complete_count;
    std::vector<float> distinct_values(static_cast<size_t>(n) + 1, 0.0f);
    const float* values = st.test_table.column(column + 1);
    kova_dll::life(n, const_cast<float*>(values), distinct_values.data());
    int16_t m = 0;
    for (int i = 1; i <= n; ++i)
        if (distinct_values[static_cast<size_t>(i)] < kRepeatMark) ++m;
    st.cutoff_count[curve] = m;
    kova::Mat<float>& t = st.roc_table[curve];
    t = kova::Mat<float>(m, 4);
    kova_dll::rocc(m, n, st.test_table.column(3), values, distinct_values.data(), t.column(kCutOff + 1),
                   t.column(kSensitivity + 1), t.column(kFalsePositive + 1), t.column(kChiSquare + 1));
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

// Each row's sensitivity and false-positive rate become the shares of each
// group below its cut-off; the cut-off and the chi-square stay.
void flip_roc_table(int curve)
{
    for (int i = 1; i <= st.cutoff_count[curve]; ++i) {
        roc_cell(curve, i, kSensitivity) = 1.0f - roc_cell(curve, i, kSensitivity);
        roc_cell(curve, i, kFalsePositive) = 1.0f - roc_cell(curve, i, kFalsePositive);
    }
    st.flip_flag[curve] = 1;
}

}  // namespace kovarocc
