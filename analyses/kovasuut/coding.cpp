// The chosen items as a 0/1 response table: the samples with a missing
// value in any item dropped, the categories of each item collected and
// sorted, one column per category (the smallest left out under option 2),
// the samples responding to no column removed, and the optional listing.
#include "kovasuut.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "mask.h"
#include "number_text.h"

#include <algorithm>

namespace kovasuut {

namespace {

constexpr int kCategorySlots = 16;
constexpr int kMaxCategories = 11;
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
    const int16_t r = st.kept_sample_count, c = st.column_count;
    st.row_totals = kova::Vec<int16_t>(r);
    st.column_totals = kova::Vec<int16_t>(c);
    int16_t rows = 0, cols = 0;
    kovatevi::suu0(r, c, st.response_matrix.base(), st.row_totals.base(), st.column_totals.base(), rows, cols);
    st.removed_samples = static_cast<int16_t>(r - rows);
    if (st.removed_samples == 0) return;
    kova::Mat<int16_t> kept(rows, c);
    for (int j = 1; j <= c; ++j)
        for (int i = 1; i <= rows; ++i) kept(i, j) = st.response_matrix(i, j);
    st.response_matrix = std::move(kept);
    st.row_totals.redim_preserve(rows);
    st.kept_sample_count = rows;
    kova::Form& f = frame::main_form();
    f.locate(15, 21);
    f.print("全てのカテゴリーに無反応のサンプル（" + kova::print_form(st.removed_samples) + "個 ）を削除");
}

// One column per category of each item, from the first category on.
[[noreturn]] void code_items()
{
    const int k = item_count();
    int total = 0;
    for (int i = 1; i <= k; ++i) total += st.category_counts[i];
    const int16_t first = static_cast<int16_t>(st.category_option == 1 ? 1 : 2);
    const int columns = st.category_option == 1 ? total : total - k;
    // The bound is checked before the table is made: at most 255 columns.
    if (columns >= 256) {
        kova::message_box("総項目数が256個以上のため解析続行が不能", kova::Buttons::Ok, kova::Icon::Exclamation,
                          frame::state.program_label);
        frame::ask_restart();
    }
    kova::Form& f = frame::main_form();
    st.response_matrix = kova::Mat<int16_t>(st.kept_sample_count, columns);
    f.set_pointer(kova::Pointer::Hourglass);
    int16_t made = 0;
    kovatevi::suu1(st.kept_sample_count, static_cast<int16_t>(k), first, st.item_values.base(),
                   st.item_categories.base(), st.category_counts.base(), st.response_matrix.base(), made);
    f.set_pointer(kova::Pointer::Normal);
    if (made != columns) frame::ask_restart();
    st.column_count = static_cast<int16_t>(columns);
    st.column_labels.clear();
    for (int i = 1; i <= k; ++i)
        for (int h = first; h <= st.category_counts[i]; ++h)
            st.column_labels.push_back(std::to_string(st.chosen_variables[static_cast<size_t>(i - 1)]) + "-" +
                                       kova::number_digits(st.item_categories(h, i)));
    st.item_values = {};
    st.item_categories = {};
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
    kova::data::DataSet& d = frame::state.data;
    const int16_t n = d.samples;
    const int k = item_count();
    kova::Mat<float> work(n, k);
    for (int i = 1; i <= k; ++i)
        kovasexi::move(n, d.column(st.chosen_variables[static_cast<size_t>(i - 1)]), work.column(i));
    kova::Vec<float> flags(n);
    for (int i = 1; i <= k; ++i) kova_dll::sak1(n, work.column(i), flags.base());
    float dropped = 0;
    kova_dll::sak0(n, flags.base(), dropped);
    int16_t kept = n;
    if (dropped > 0) {
        for (int i = 1; i <= k; ++i) kova_dll::sak2(n, work.column(i), flags.base(), kept);
        if (kept < 6) {
            kova::message_box("サンプル数が６個未満のため解析を続けることができません", kova::Buttons::Ok,
                              kova::Icon::Question, frame::state.program_label);
            frame::ask_restart();
        }
    }
    st.kept_sample_count = kept;
    st.item_values = kova::Mat<float>(kept, k);
    for (int i = 1; i <= k; ++i) kovasexi::move(kept, work.column(i), st.item_values.column(i));
    st.item_categories = kova::Mat<float>(kCategorySlots - 1, k);
    st.category_counts = kova::Vec<int16_t>(k);
    for (int i = 1; i <= k; ++i) {
        int16_t count = 0, all_missing = 0;
        kova_dll::gory(kept, kMaxCategories, st.item_values.column(i), st.item_categories.column(i), count,
                       all_missing);
        if (all_missing == 1) frame::on_system_error();
        st.category_counts[i] = std::min<int16_t>(count, kMaxCategories);
        kova_dll::sort(st.category_counts[i], st.item_categories.column(i));
    }
    code_items();
}

}  // namespace kovasuut
