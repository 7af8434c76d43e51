// The report of an alpha computation: the header with the weights, the
// basic statistics, the correlation blocks with their significance marks,
// and alpha.
#include "kovatcro.h"

#include "clock.h"
#include "correlation_marks.h"
#include "frame.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "range_mask.h"
#include "text.h"
#include "triangle_listing.h"

#include <cmath>

namespace kovatcro {

namespace {

const std::string kRule = std::string(3, ' ') + std::string(90, '-');
const std::string kWeightRule = std::string(19, ' ') + std::string(51, '-');

// The count must not be negative: converted to size_t it would become a huge length.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The shared formatter takes a single, so the value is narrowed only for printing; the statistics
// themselves stay in double.
std::string range_text(double value)
{
    return analyses::range_text(static_cast<float>(value));
}

// Rows and columns count from 1 and the sum is number k + 1. With k = 3 the stride is 5, so row 4,
// column 2 is element 9. The stride must agree with the size item_statistics() gives the matrix.
double correlation(int r, int c)
{
    const size_t stride = static_cast<size_t>(st.chosen_count) + 2;
    return st.stats.correlation[static_cast<size_t>(r) + stride * static_cast<size_t>(c - 1)];
}

}  // namespace

void write_result_header()
{
    std::vector<std::string> lines;
    // The label, time and file name open the results once; header_written stays set, so later
    // analyses of the run get only the short heading.
    if (st.header_written == 0) {
        st.header_written = 1;
        lines = {frame::state.program_label + "  " + kova::date_text() + "  " + kova::time_text(),
                 "Cronbach's α coefficient", "File - " + frame::state.data.path};
    } else {
        lines = {"● Cronback's α coefficient の算出"};
    }
    lines.push_back("");
    const kova::data::DataSet& d = frame::state.data;
    // The weight table is left out when every used item has weight 1. Marks and weights are read
    // as they stand now, so they must still be those of the reported analysis.
    bool all_one = true;
    for (int j = 1; j <= d.variables; ++j)
        if (frame::state.selection.marks[static_cast<size_t>(j)] == 1 && st.item_weight[static_cast<size_t>(j)] != 1)
            all_one = false;
    if (!all_one) {
        lines.push_back(kWeightRule);
        lines.push_back(blanks(21) + "変数名                             重み付け係数");
        lines.push_back(kWeightRule);
        for (int j = 1; j <= d.variables; ++j) {
            if (frame::state.selection.marks[static_cast<size_t>(j)] != 1) continue;
            std::string w = kova::text_form(st.item_weight[static_cast<size_t>(j)]);
            // Right-aligns the weight in 10 places: three characters get 7 blanks. A longer text
            // is kept whole, and the test keeps the subtraction from wrapping below zero.
            if (w.size() < 10) w = blanks(static_cast<int>(10 - w.size())) + w;
            lines.push_back(blanks(21) + kova::format_using("&                                 &", d.names[static_cast<size_t>(j - 1)]) + w);
        }
        lines.push_back(kWeightRule);
        lines.push_back("");
    }
    frame::append_result(lines);
}

void write_basic_statistics()
{
    const int k = st.chosen_count;
    std::vector<std::string> lines{blanks(36) + "基   本   統   計", kRule,
                                   blanks(5) + "変数番号 　平　均   標準偏差 　 (最小値　-  最大値)      変数名", kRule};
    // The last pass, k + 1, is the weighted sum. It prints Σ in place of a number but still takes
    // its name from item_name, which therefore needs an entry there.
    for (int c = 1; c <= k + 1; ++c) {
        const size_t i = static_cast<size_t>(c);
        std::string line = blanks(5) + (c == k + 1 ? "   Σ " : kova::format_using("##### ", st.item_number[i]));
        line += kova::format_statistic("#######.###", st.stats.mean[i]) +
                kova::format_statistic("#######.###", st.stats.sd[i]);
        line += range_text(st.stats.min[i]) + range_text(st.stats.max[i]);
        line += blanks(7) + kova::sjis_left(st.item_name[i], 26);
        lines.push_back(line);
    }
    lines.push_back(kRule);
    std::string count = blanks(35) + "サンプル数 =" + kova::print_form(static_cast<int>(frame::state.data.samples));
    if (st.missing_flag == "y") count += blanks(10) + "欠損値を除外しています";
    lines.push_back(count);
    lines.push_back("");
    frame::append_result(lines);
}

std::string mark_significance(double r, int n)
{
    // One block asks for the same n in every cell: its thresholds are kept.
    static int thresholds_n = -1;
    static analyses::MarkThresholds thresholds;
    // The thresholds depend only on n, through n - 2 degrees of freedom: 8 samples give 6. They
    // are computed again when n changes, and the starting -1 matches no sample count, so the first
    // call always computes them.
    if (n != thresholds_n) {
        thresholds = analyses::compute_mark_thresholds(static_cast<float>(n - 2), analyses::kThreeLevelMarks);
        thresholds_n = n;
    }
    return analyses::significance_mark(r, thresholds);
}

// Builds the lines for either the result text or a second, narrower form with 8 columns to a block
// instead of 10, and appends them to out without writing anything itself.
void write_correlation_block(bool result_text, std::vector<std::string>& out)
{
    const int k1 = st.chosen_count + 1;
    const int w = result_text ? 10 : 8;
    // The sum's entry gets a number too, so item_number must reach k + 1. The 999 is not printed
    // by this listing, as the head and the label both test for k1 first.
    st.item_number[static_cast<size_t>(k1)] = 999;
    out.push_back("≫ 変数間の単相関係数 (* P<0.05  ** P<0.01  \\\\ P<0.001)");
    out.push_back("");
    // The functions passed here refer to local variables, which is sound because the listing comes
    // back as finished strings before this method ends.
    const std::vector<std::string> blocks = analyses::triangle_listing(
        {.size = k1,
         .block_columns = w,
         .head =
             [&](int j) {
                 return j == k1 ? "     Σ     "
                                : kova::format_statistic(result_text ? "   ####     " : "    ###     ",
                                                         st.item_number[static_cast<size_t>(j)]);
             },
         .label = [&](int i) { return i == k1 ? "  Σ" : kova::format_using("####", st.item_number[static_cast<size_t>(i)]); },
         .value = correlation,
         .cell = [](double r) {
             // The mark is judged on the full correlation, not on the rounded figure printed
             // beside it.
             return analyses::correlation_cell(r) + mark_significance(r, frame::state.data.samples);
         }});
    out.insert(out.end(), blocks.begin(), blocks.end());
    out.push_back("");
    if (!result_text) out.push_back("");
}

void write_alpha()
{
    // Needs computable statistics and at least two items. For three items with variances adding up
    // to 4.7143 and a sum variance of 12.2857, alpha is (1 - 0.38372) x 3 / 2 = 0.92442.
    const double alpha = cronbach_alpha(st.stats, st.chosen_count);
    std::string title = "≫ 内的整合性の検討";
    if (st.missing_flag == "y") title += blanks(20) + "(欠損値を除外)";
    std::vector<std::string> lines{title, "",
                                   "   Cronbach's α coefficient =" + kova::format_statistic("##.#####", alpha) + blanks(15) +
                                       "(通常は 0.8 以上)",
                                   ""};
    // The summary is given the lines before the two closing blank lines are added, so those go to
    // the results alone.
    frame::append_summary(lines);
    lines.insert(lines.end(), {"", ""});
    frame::append_result(lines);
}

}  // namespace kovatcro
