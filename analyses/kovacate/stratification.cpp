// The cross table split by a third variable: its strata are its distinct
// values or ranges below typed upper limits; each stratum's table goes to
// the result text with its totals and chi-square line, and to the summary
// text without the test. The offer comes again after each stratification.
#include "kovacate.h"

#include "anova_report.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"
#include "value_print_text.h"
#include "report.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kovacate {

namespace {

kova::Form& form() { return frame::main_form(); }

std::string range_text()
{
    return "(最小値" + analyses::value_print_text(st.stratum_minimum) + "～ 最大値" +
           analyses::value_print_text(st.stratum_maximum) + ")";
}

// Column 40, further left when the values' digits would run past the row's end.
int range_column() { return std::min(40, 80 - kova::sjis_width(range_text())); }

void allocate_strata(int count)
{
    st.stratum_count = static_cast<int16_t>(count);
    st.stratum_tables.assign(static_cast<size_t>(count), kova::Mat<float>(st.class_count, st.cross_count));
}

// The prompt line and the range line of a typed count or limits.
void print_stratum_heading()
{
    form().color(1, 2);
    form().print_line(std::string(6, ' ') + "層別化する変数番号は    " + kova::print_form(static_cast<int>(st.stratum_variable)));
    st.prompt_row = form().row() - 1;
    form().color(2, 2);
    form().locate(range_column(), st.prompt_row);
    form().print(range_text());
    form().color(0, 2);
}

[[noreturn]] void print_stratified_tables();
[[noreturn]] void choose_stratum_variable();

// The number of strata and their upper limits typed; 0 gives up.
[[noreturn]] void enter_stratum_limits()
{
    const int bound = st.samples - 2 > 20 ? 20 : st.samples - 2;
    double typed = 0;
    for (;;) {
        frame::clear_screen();
        print_stratum_heading();
        form().locate(6, st.prompt_row + 2);
        typed = std::floor(kova::val(form().line_input("区分（カテゴリ－）は何個ですか  ")));
        if (typed == 0) frame::transfer(two_way_anova_with_replication);
        if (typed >= 2 && typed < bound) break;
    }
    const int s = static_cast<int>(typed);
    st.stratum_limits = kova::Vec<float>(s);
    allocate_strata(s);
    st.stratum_limits(0) = kBelowAll;
    const std::string indent(6, ' ');
    for (bool ascending = false; !ascending;) {
        frame::clear_screen();
        print_stratum_heading();
        form().locate(0, st.prompt_row + 1);
        form().print_line();
        form().print_line();
        form().print_line(indent + "境界値の数は" + kova::print_form(s - 1) + "です｡");
        form().print_line();
        form().print_line(indent + "境界値は必ず小さい方から入力して下さい｡");
        form().print_line(indent + "なお、境界値は各区分の上限値になります｡");
        form().print_line();
        ascending = true;
        for (int j = 1; j <= s - 1 && ascending; ++j) {
            form().print(std::string(8, ' ') + "第" + kova::format_using("##", j));
            st.stratum_limits(j) = static_cast<float>(kova::val(form().line_input("番目の境界値   ")));
            ascending = j == 1 || st.stratum_limits(j) >= st.stratum_limits(j - 1);
        }
    }
    st.stratum_limits(s) = st.stratum_maximum;
    st.strata_by_values = false;
    print_stratified_tables();
}

// The distinct values as strata, when there are few enough and the user
// accepts their number.
[[noreturn]] void find_stratum_values()
{
    const int16_t most = st.samples > 20 ? int16_t{15} : static_cast<int16_t>(st.samples - 5);
    if (most < 2) enter_stratum_limits();
    kova::Vec<float> values(most + 1);
    int16_t count = 0, all_missing = 0;
    kova_dll::gory(st.samples, most, st.work.column(st.stratum_variable), values.base(), count, all_missing);
    if (all_missing == 1) frame::on_system_error();
    if (count > most) enter_stratum_limits();
    if (count == 1) {
        frame::clear_screen();
        form().print_line();
        frame::transfer(choose_stratum_variable);
    }
    kova_dll::sort(count, values.base());
    if (count > 2) {
        frame::ask_yes_no("区分（カテゴリー）は" + kova::text_form(static_cast<int>(count)) + "個で良いですか ?");
        if (frame::state.reply_text != "y") enter_stratum_limits();
    }
    frame::clear_screen();
    st.stratum_limits = kova::Vec<float>(count);
    for (int j = 1; j <= count; ++j) st.stratum_limits(j) = values(j);
    st.stratum_limits(0) = kBelowAll;
    st.strata_by_values = true;
    allocate_strata(count);
    print_stratified_tables();
}

// The stratifying variable by number: neither the row nor the column
// variable.
[[noreturn]] void choose_stratum_variable()
{
    for (;;) {
        form().color(0, 2);
        form().print(std::string(6, ' ') + "層別化する変数番号は    ");
        st.prompt_row = form().row();
        st.stratum_variable = number_entry_screen(st.prompt_row);
        if (st.stratum_variable != st.class_variable && st.stratum_variable != st.cross_variable) break;
        form().locate(0, st.prompt_row);
    }
    float missing = 0;
    kova_dll::defo(st.samples, st.work.column(st.stratum_variable), st.stratum_minimum, st.stratum_maximum, missing, 0);
    form().locate(40, st.prompt_row);
    form().print(std::string(38, ' '));
    form().locate(range_column(), st.prompt_row);
    form().print(range_text());
    find_stratum_values();
}

// One stratum's table, 5.1 to 5.6: heading, counts with row and column
// totals between closed rules.
std::vector<std::string> stratum_table_lines(int s, const char* mask)
{
    const kova::Mat<float>& t = st.stratum_tables[static_cast<size_t>(s - 1)];
    const int k = st.class_count, k2 = st.cross_count;
    std::vector<std::string> out;
    if (st.strata_by_values) {
        out.push_back(kova::format_statistic(std::string("< 層別化する区分値") + mask + ">", st.stratum_limits(s)));
    } else {
        out.push_back(kova::format_statistic(std::string("< 範囲") + mask, st.stratum_limits(s - 1)) +
                      (s == 1 ? " ≦Ｘ≦" : " ＜Ｘ≦") + kova::format_statistic(std::string(mask) + ">", st.stratum_limits(s)));
    }
    const std::string rule = table_rule(k2, true);
    out.push_back(rule);
    std::string header(13, ' ');
    for (int j = 1; j <= k2; ++j) header += kova::format_using("| 変数### -", st.cross_variable) + kova::format_using("#", j);
    out.push_back(header + "| 横列の総計");
    out.push_back(rule);
    std::vector<float> column_totals(static_cast<size_t>(k2) + 1, 0.0f);
    float grand = 0;
    for (int i = 1; i <= k; ++i) {
        std::string line = kova::format_using("変数### -", st.class_variable) + kova::format_using(" ## ", i);
        float row_total = 0;
        for (int j = 1; j <= k2; ++j) {
            line += kova::format_using("|    ###### ", t(i, j));
            row_total += t(i, j);
            column_totals[static_cast<size_t>(j)] += t(i, j);
        }
        grand += row_total;
        out.push_back(line + kova::format_using("|  ######", row_total));
        out.push_back(rule);
    }
    std::string totals = "  縦列の総計 ";
    for (int j = 1; j <= k2; ++j) totals += kova::format_using("     ###### ", column_totals[static_cast<size_t>(j)]);
    out.push_back(totals + kova::format_using("   ######", grand));
    out.push_back("");
    return out;
}

void print_stratified_tables()
{
    frame::clear_screen();
    const size_t n = static_cast<size_t>(st.samples);
    StrataCounts counts =
        count_strata({st.work.column(st.stratum_variable) + 1, n}, {st.category_codes.column(1) + 1, n},
                     {st.category_codes.column(2) + 1, n}, st.stratum_limits, st.stratum_count, st.class_count,
                     st.cross_count);
    st.stratum_tables = std::move(counts.tables);
    const bool missing = counts.missing;
    st.stratum_limits(0) = st.stratum_minimum;
    std::vector<std::string> heading{"  〇 ３個目の変数による層別化:　　  変数" +
                                         kova::print_form(static_cast<int>(st.stratum_variable)) + "- " +
                                         variable_name(st.stratum_variable),
                                     ""};
    if (missing) heading.insert(heading.end(), {std::string(40, ' ') + "欠損値処理のため、クロス集計表の数と異なっています", ""});
    const char* mask = limit_mask(st.stratum_limits, st.stratum_count);
    std::vector<std::string> result = heading, summary = heading;
    const float df = chi_square_df(st.class_count, st.cross_count);
    for (int s = 1; s <= st.stratum_count; ++s) {
        const std::vector<std::string> table = stratum_table_lines(s, mask);
        result.insert(result.end(), table.begin(), table.end());
        result.push_back(chi_square_line(
            chi_square_statistic(st.stratum_tables[static_cast<size_t>(s - 1)], st.class_count, st.cross_count), df));
        result.push_back("");
        summary.insert(summary.end(), table.begin(), table.end());
        summary.push_back("");
    }
    result.push_back("");
    summary.push_back("");
    frame::append_result(result);
    frame::append_summary(summary);
    st.stratum_limits = {};
    st.stratum_tables.clear();
    frame::transfer(offer_stratification);
}

}  // namespace

void offer_stratification()
{
    if (st.variables < 3 || st.cross_count > 8) frame::transfer(end_cross_tabulation);
    if (stratify_option() != 1) frame::transfer(two_way_anova_with_replication);
    frame::show_summary();
    frame::ask_yes_no("３個目の変数で層別化しますか ?");
    frame::clear_summary_view();
    if (frame::state.reply_text != "y") frame::transfer(two_way_anova_with_replication);
    frame::clear_screen();
    form().print_line();
    choose_stratum_variable();
}

}  // namespace kovacate
