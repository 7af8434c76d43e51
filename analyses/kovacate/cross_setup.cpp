// The crossing variables: typed by number (their distinct values or typed
// upper limits as categories), or marked on the selection screen and
// crossed in turn by their distinct values; then the counting of the cross
// table and its heading lines.
#include "kovacate.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "kovavill.h"
#include "mask.h"
#include "number_text.h"
#include "report.h"
#include "value_print_text.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kovacate {

namespace {

kova::Form& form() { return frame::main_form(); }

// The crossing variable's range over WorkData and whether it has missing
// values.
void find_column_range()
{
    float missing = 0;
    kova_dll::defo(st.samples, st.work.column(st.cross_variable), st.cross_minimum, st.cross_maximum, missing, 0);
    st.cross_has_missing = missing > 0;
}

// The distinct known values of the crossing variable, sorted, at most
// `most`; the count found (most + 1 when there are more, -1 when none).
int16_t distinct_cross_values(int16_t most, kova::Vec<float>& values)
{
    values = kova::Vec<float>(most + 1);
    int16_t count = 0, all_missing = 0;
    kova_dll::gory(st.samples, most, st.work.column(st.cross_variable), values.base(), count, all_missing);
    if (all_missing == 1) return -1;
    if (count <= most) kova_dll::sort(count, values.base());
    return count;
}

// The categories are the distinct values.
void take_values_as_categories(const kova::Vec<float>& values, int16_t count)
{
    st.cross_count = count;
    st.cross_table = kova::Mat<float>(st.class_count, kMaxCrossCategories);
    st.cross_limits = kova::Vec<float>(kMaxCrossCategories);
    st.cross_limits(0) = kBelowAll;
    for (int j = 1; j <= count; ++j) st.cross_limits(j) = values(j);
}

// The frequency of each distinct value as a bar over a base line.
void draw_frequency_bars()
{
    const int k = st.cross_count;
    kova::Vec<float> levels(k), frequencies(k);
    for (int j = 1; j <= k; ++j) levels(j) = st.cross_limits(j);
    float total = 0;
    kovavill::nors(st.samples, static_cast<int16_t>(k), st.work.column(st.cross_variable), levels.base(),
                   frequencies.base(), total);
    float most = 0;
    for (int j = 1; j <= k; ++j) most = std::max(most, frequencies(j));
    const int h = k / 2;
    const bool odd = k % 2 == 1;
    kova::Form& f = form();
    if (odd) f.line(308 - 24 * h, 300, 338 + 24 * h, 300, 15);
    else f.line(317 - 24 * h, 300, 323 + 24 * h, 300, 15);
    if (most <= 0) return;
    for (int j = 1; j <= k; ++j) {
        const int left = (odd ? 290 : 299) - 24 * h + 24 * j;
        const int top = static_cast<int>(std::lround(300 - 150 * frequencies(j) / most));
        f.fill_box(left, top, left + 18, 300, 15);
    }
}

[[noreturn]] void enter_column_limits();

// The range line, then the distinct values as categories when there are
// few enough and the user accepts their number.
[[noreturn]] void find_column_values()
{
    form().locate(40, 0);
    form().print(std::string(38, ' '));
    // Further left (not before the blanked part) when the values' digits
    // would run past the row's end.
    const std::string range =
        "(最小値" + analyses::value_print_text(st.cross_minimum) + "～ 最大値" + analyses::value_print_text(st.cross_maximum) + ")";
    form().locate(std::clamp(80 - kova::sjis_width(range), 40, 50), 0);
    form().print(range);
    const int16_t most = st.samples >= 20 ? int16_t{14} : static_cast<int16_t>(st.samples - 5);
    if (most < 2) enter_column_limits();
    kova::Vec<float> values;
    const int16_t count = distinct_cross_values(most, values);
    if (count < 0) frame::on_system_error();
    if (count > most) enter_column_limits();
    if (count != 2) {
        frame::ask_yes_no("区分（カテゴリー）は" + kova::text_form(static_cast<int>(count)) + "個で良いですか ?");
        if (frame::state.reply_text != "y") enter_column_limits();
    }
    take_values_as_categories(values, count);
    frame::transfer(build_cross_table);
}

void enter_column_limits()
{
    form().locate(4, 2);
    const double typed = std::floor(kova::val(form().line_input("区分(カテゴリ－)は何個ですか（但し、１４以下） ")));
    if (typed < 2 || typed > kMaxCrossCategories) frame::transfer(find_column_values);
    const int k = static_cast<int>(typed);
    st.cross_count = static_cast<int16_t>(k);
    st.cross_table = kova::Mat<float>(st.class_count, kMaxCrossCategories);
    st.cross_limits = kova::Vec<float>(kMaxCrossCategories);
    form().print_line();
    for (;;) {
        form().print_line("    区分の境界値は全部で" + kova::print_form(k - 1) + "です｡");
        form().print_line("    境界値は必ず小さい方から入力して下さい｡");
        form().print_line("    なお境界値は上限値として各区分に含まれます｡");
        form().print_line();
        st.cross_limits(0) = kBelowAll;
        for (int j = 1;; ++j) {
            form().print("    第" + kova::print_form(j));
            st.cross_limits(j) = static_cast<float>(kova::val(form().line_input("番目の境界値    ")));
            if (j >= 2 && st.cross_limits(j - 1) > st.cross_limits(j)) break;
            if (j == k - 1) {
                st.cross_limits(k) = st.cross_maximum;
                frame::transfer(build_cross_table);
            }
        }
        frame::clear_screen();
    }
}

}  // namespace

void start_cross_setup()
{
    st.cross_variable = 0;
    st.selection_mode = false;
    st.cross_has_missing = false;
    if (st.samples < 30) frame::transfer(choose_crossing_variable);
    frame::clear_screen();
    frame::ask_yes_no("選択したカテゴリー変数で行いますか ?");
    if (frame::state.reply_text != "y") frame::transfer(choose_crossing_variable);
    st.selection_mode = true;
    frame::select_variables();
}

void bar_class_variable()
{
    frame::state.selection.marks[static_cast<size_t>(st.class_variable)] = frame::kBarred;
    frame::state.data.names = st.names;
    frame::state.data.names[static_cast<size_t>(st.class_variable - 1)] = "使用できません";
}

void take_marked_variables()
{
    st.used_marks = frame::state.selection.marks;
    frame::state.data.names = st.names;
    st.cross_variable = 0;
    frame::transfer(cross_next_marked);
}

void cross_next_marked()
{
    for (++st.cross_variable; st.cross_variable <= st.variables; ++st.cross_variable) {
        if (st.used_marks[static_cast<size_t>(st.cross_variable)] != 1) continue;
        frame::clear_screen();
        form().locate(26, 5);
        form().print("現在、変数" + kova::print_form(static_cast<int>(st.cross_variable)) + "番を検討中です");
        find_column_range();
        kova::Vec<float> values;
        const int16_t count = distinct_cross_values(kMaxCrossCategories, values);
        if (count < 2 || count > kMaxCrossCategories) continue;
        take_values_as_categories(values, count);
        draw_frequency_bars();
        frame::transfer(build_cross_table);
    }
    frame::transfer(offer_split_files);
}

void choose_crossing_variable()
{
    for (;;) {
        frame::clear_screen();
        form().locate(4, 0);
        form().print(kova::format_using("変数###", st.class_variable) + "とクロスさせる変数番号");
        st.cross_variable = number_entry_screen(0);
        find_column_range();
        if (st.cross_variable != st.class_variable && st.cross_maximum > st.cross_minimum) break;
    }
    find_column_values();
}

void build_cross_table()
{
    const int n = st.samples;
    CrossCounts c = count_cross_table({st.work.column(st.cross_variable) + 1, static_cast<size_t>(n)},
                                      {st.category_codes.column(1) + 1, static_cast<size_t>(n)}, st.cross_has_missing,
                                      st.cross_limits, st.cross_count, st.class_count, kMaxCrossCategories);
    st.cross_table = std::move(c.table);
    st.missing_excluded = c.missing_excluded;
    for (int i = 1; i <= n; ++i) st.category_codes(i, 2) = c.columns[static_cast<size_t>(i - 1)];
    frame::clear_screen();
    frame::transfer(print_cross_table);
}

}  // namespace kovacate
