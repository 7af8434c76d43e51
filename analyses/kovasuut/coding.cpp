// The chosen items as a 0/1 response table: the samples with a missing
// value in any item dropped, the categories of each item collected and
// sorted, one column per category (the smallest left out under option 2),
// the samples responding to no column removed, and the optional listing.
#include "kovasuut.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "number_text.h"

#include <algorithm>

namespace kovasuut {

namespace {

constexpr int kListingColumns = 22;

int item_count() { return static_cast<int>(st.chosen_variables.size()); }

// The listing of the response matrix in blocks of 22 columns.
void write_analysis_data()
{
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    std::vector<std::string> lines{" [ 解析データ ]" + std::string(20, ' ') +
                                   (st.category_option == 1 ? "<全項目数>" : "<全項目数－１（ダミー変数)>")};
    for (int first = 1; first <= st.column_count; first += kListingColumns) {
        const int last = std::min<int>(st.column_count, first + kListingColumns - 1);
        std::string head = "  No.";
        for (int j = first; j <= last; ++j) head += kova::format_using("####", j);
        lines.push_back(head);
        lines.push_back(std::string(static_cast<size_t>(4 * (last - first + 1) + 6), '-'));
        for (int i = 1; i <= st.kept_sample_count; ++i) {
            std::string row = kova::format_using("#####", i);
            for (int j = first; j <= last; ++j) row += kova::format_using("####", st.response_matrix(i, j));
            lines.push_back(row);
        }
        lines.push_back("");
    }
    if (st.removed_samples > 0) {
        lines.push_back(std::string(6, ' ') + "全てのカテゴリーに無反応のサンプル（" + kova::print_form(st.removed_samples) +
                        "個 ）を削除.");
        lines.push_back("");
    }
    frame::append_result(lines);
    f.set_pointer(kova::Pointer::Normal);
}

// The response table's margins; the samples that respond to no column are
// removed and the table is kept at the remaining size.
void remove_empty_rows()
{
    Margins m = kovasuut::remove_empty_rows(st.response_matrix);
    st.row_totals = std::move(m.row_totals);
    st.column_totals = std::move(m.column_totals);
    st.removed_samples = m.removed;
    if (st.removed_samples == 0) return;
    st.kept_sample_count = static_cast<int16_t>(st.response_matrix.rows());
    kova::Form& f = frame::main_form();
    f.locate(15, 21);
    f.print("全てのカテゴリーに無反応のサンプル（" + kova::print_form(st.removed_samples) + "個 ）を削除");
}

// One column per category of each item, from the first category on.
[[noreturn]] void code_items()
{
    const int k = item_count();
    const int16_t first = first_category(st.category_option);
    const int columns = response_column_count(st.items, st.category_option);
    // The bound is checked before the table is made: at most 255 columns.
    if (columns >= 256) {
        kova::message_box("総項目数が256個以上のため解析続行が不能", kova::Buttons::Ok, kova::Icon::Exclamation,
                          frame::state.program_label);
        frame::ask_restart();
    }
    kova::Form& f = frame::main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const bool made = code_responses(st.items, st.category_option, columns, st.response_matrix);
    f.set_pointer(kova::Pointer::Normal);
    if (!made) frame::ask_restart();
    st.column_count = static_cast<int16_t>(columns);
    st.column_labels.clear();
    for (int i = 1; i <= k; ++i)
        for (int h = first; h <= st.items.counts[i]; ++h)
            st.column_labels.push_back(std::to_string(st.chosen_variables[static_cast<size_t>(i - 1)]) + "-" +
                                       kova::number_digits(st.items.categories(h, i)));
    st.items = {};
    f.locate(30, 10);
    f.color(0, 14);
    f.print(kova::format_using("総項目数は####個です", columns));
    remove_empty_rows();
    if (st.show_analysis_data == 1) write_analysis_data();
    solve_quantification();
}

}  // namespace

void prepare_items()
{
    st.items = complete_items(frame::state.data, st.chosen_variables);
    if (st.items.dropped && st.items.kept < 6) {
        kova::message_box("サンプル数が６個未満のため解析を続けることができません", kova::Buttons::Ok,
                          kova::Icon::Question, frame::state.program_label);
        frame::ask_restart();
    }
    if (st.items.all_missing) frame::on_system_error();
    st.kept_sample_count = st.items.kept;
    code_items();
}

}  // namespace kovasuut
