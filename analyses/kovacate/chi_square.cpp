// The cross table written out with its chi-square test of independence,
// and the end of the work on one crossing variable.
#include "kovacate.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kovavill.h"
#include "number_text.h"
#include "report.h"
#include "work_files.h"

#include <string>
#include <vector>

namespace kovacate {

namespace {

constexpr const char* kSummaryText = kova::work::kSummaryText;

}  // namespace

void print_cross_table()
{
    const std::string chi_line =
        chi_square_line(chi_square_statistic(st.cross_table, st.class_count, st.cross_count),
                        chi_square_df(st.class_count, st.cross_count));
    // The heading, a table and the test with two empty lines.
    auto block = [&chi_line](std::vector<std::string> table) {
        std::vector<std::string> lines = cross_heading_lines(st.missing_excluded);
        lines.insert(lines.end(), table.begin(), table.end());
        lines.insert(lines.end(), {chi_line, "", ""});
        return lines;
    };
    if (!st.selection_mode) {
        kova::delete_if_exists(kSummaryText);
        frame::append_summary(block(summary_table_lines(st)));
    }
    frame::append_result(block(result_table_lines(st)));
    kovavill::cgry(st.class_count, st.cross_count, st.cross_table.base(), st.sparse_cell_count);
    frame::transfer(st.selection_mode ? end_cross_tabulation : offer_stratification);
}

void end_cross_tabulation()
{
    st.cross_table = {};
    st.cross_limits = {};
    if (st.selection_mode) frame::transfer(cross_next_marked);
    frame::show_summary();
    // Also a summary over the box's limit goes: the next table writes anew.
    kova::delete_if_exists(kSummaryText);
    frame::ask_yes_no("変数" + kova::text_form(static_cast<int>(st.class_variable)) + "で再びクロス集計を行いますか ?");
    frame::clear_summary_view();
    if (frame::state.reply_text == "y") frame::transfer(choose_crossing_variable);
    frame::transfer(offer_split_files);
}

}  // namespace kovacate
