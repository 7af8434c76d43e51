// The Mantel-Haenszel analysis, first half: the stratifying variable, its
// strata and their sizes, the stratification header, then the exposure
// factor and the boundary that splits it into (-) and (+).
#include "kovacase.h"

#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kovapask.h"
#include "mask.h"
#include "missing.h"
#include "number_text.h"
#include "value_print_text.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The outer bounds of the strata: the first stratum takes every value up to
// the first typed bound and the last every value above the last, whatever
// the data's scale.
constexpr float kBelowEveryStratum = std::numeric_limits<float>::lowest();
constexpr float kAboveEveryStratum = std::numeric_limits<float>::max();

void print_method_title()
{
    frame::clear_screen();
    form().color(4, 0);
    form().print_line(st.menu_titles[5]);
    form().color(7, 0);
    form().print_line();
    form().print_line();
}

// The smallest and largest known value of a variable over both groups; no
// known value at all leaves the minimum above the maximum.
void range_over_groups(int16_t v, float& minimum, float& maximum)
{
    float min1 = 0, max1 = 0, min2 = 0, max2 = 0;
    known_range(st.control_count, st.control_group.column(v), min1, max1);
    known_range(st.case_count, st.case_group.column(v), min2, max2);
    minimum = std::min(min1, min2);
    maximum = std::max(max1, max2);
}

void blank_row(int row)
{
    form().locate(0, row);
    form().print(blanks(78));
    form().locate(0, row);
}

// The number of strata, 2 to 9; 0 or an unreadable reply gives the restart
// question.
int16_t ask_stratum_count(int row)
{
    for (;;) {
        form().locate(35, row);
        form().print(blanks(15) + "[最大９個まで]");
        form().locate(6, row);
        const double k = std::floor(kova::val(form().line_input("何個のグループに層別化しますか  ")));
        if (k == 0) frame::ask_restart();
        if (k >= 2 && k <= 9) return static_cast<int16_t>(k);
        blank_row(row);
    }
}

// The upper bounds of strata 1 to k - 1, each above the one before.
void ask_stratum_bounds(int row)
{
    const int16_t k = st.stratum_count;
    std::fill(st.stratum_bounds, st.stratum_bounds + 10, kBelowEveryStratum);
    st.stratum_bounds[k] = kAboveEveryStratum;
    blank_row(row);
    form().print_line(blanks(6) + "境界値の数は" + kova::print_form(k - 1) + "です｡");
    form().print_line(blanks(6) + "境界値(区分の上限値)は必ず小さい方から入力して下さい｡");
    form().print_line();
    for (int i = 1; i < k; ++i) {
        for (;;) {
            form().print(blanks(8) + "第" + kova::format_using("##", i));
            const auto bound = static_cast<float>(kova::val(form().line_input("番目の上限値   ")));
            if (i == 1 || bound > st.stratum_bounds[i - 1]) {
                st.stratum_bounds[i] = bound;
                break;
            }
            frame::erase_previous_line();
        }
    }
}

// The fewest known stratifying values of a stratum in either group.
int smallest_stratum()
{
    int smallest = 33333;  // above any group's sample count
    for (int s = 1; s <= st.stratum_count; ++s) {
        for (kova::data::DataSet* g : {&st.control_group, &st.case_group}) {
            int16_t count = 0;
            kovapask::damm(g->samples, st.stratum_bounds[s - 1], st.stratum_bounds[s],
                           g->column(st.stratifying_variable), count);
            smallest = std::min<int>(smallest, count);
        }
    }
    return smallest;
}

void write_stratification_header()
{
    const std::string marks = blanks(20) + "※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※ ※";
    frame::append_result({"", marks,
                          blanks(23) + "層別化変数は " + kova::print_form(st.stratifying_variable) + blanks(4) +
                              st.group_variable_names[st.stratifying_variable - 1],
                          marks, "", ""});
}

// Samples of a group whose factor value is known and neither the group's
// smallest nor its largest.
int middle_values(kova::data::DataSet& g, int16_t samples)
{
    float minimum = 0, maximum = 0;
    float* x = g.column(st.exposure_variable);
    known_range(samples, x, minimum, maximum);
    int n = 0;
    for (int i = 1; i <= samples; ++i)
        if (x[i] != minimum && x[i] != maximum && !kova::is_missing(x[i])) ++n;
    return n;
}

// The boundary of the factor: 0.5 for codes 0 and 1, 1.5 for 1 and 2 when
// no group holds a third value; otherwise typed, in [minimum, maximum).
float exposure_boundary(int row, float minimum, float maximum)
{
    const int third_values = middle_values(st.control_group, st.control_count) +
                             middle_values(st.case_group, st.case_count);
    if (third_values == 0 && minimum == 0 && maximum == 1) return 0.5f;
    if (third_values == 0 && minimum == 1 && maximum == 2) return 1.5f;
    form().locate(40, row);
    form().print(blanks(38));
    // Further left when the values' digits would run past the row's end.
    const std::string range =
        "(最小値=" + analyses::value_print_text(minimum) + "～ 最大値=" + analyses::value_print_text(maximum) + ")";
    form().locate(std::min(40, 80 - kova::sjis_width(range)), row);
    form().print(range);
    for (;;) {
        blank_row(row + 2);
        form().locate(7, row + 2);
        const auto c = static_cast<float>(kova::val(form().line_input("(+)、(-)に分ける境界値(上限値)は  ")));
        if (c >= minimum && c < maximum) return c;
    }
}

}  // namespace

void release_groups_and_end()
{
    st.group_variable_names.clear();
    st.control_group = st.case_group = kova::data::DataSet{};
    frame::end_program();
}

void mantel_haenszel_method()
{
    print_method_title();
    form().print(blanks(6) + "層別化する変数は       ");
    st.entry_row = form().row();
    const int r = st.entry_row;
    st.stratifying_variable = number_entry_screen();
    const int16_t v = st.stratifying_variable;
    float minimum = 0, maximum = 0;
    range_over_groups(v, minimum, maximum);
    form().locate(6, r);
    form().print(kova::format_using("層別変数 ### ：", v));
    form().color(2, 0);
    form().locate(21, r);
    const std::string range = "最小値" + analyses::value_print_text(minimum) + "～ 最大値" + analyses::value_print_text(maximum);
    form().print(range + blanks(25));
    form().color(7, 0);
    // The name after the range when its values' digits reach column 55.
    form().locate(std::max(55, 21 + kova::sjis_width(range)), r);
    form().print("》 " + kova::format_using("&              &", st.group_variable_names[v - 1]));

    st.stratum_count = ask_stratum_count(r + 2);
    ask_stratum_bounds(r + 2);
    if (smallest_stratum() <= 1) {
        kova::message_box("層別化したグループで個数が１以下のものがあります", kova::Buttons::Ok, kova::Icon::None,
                          frame::state.program_label);
        frame::ask_yes_no("再度、層別化を行ないますか ?");
        if (frame::state.reply_text == "y") frame::transfer(mantel_haenszel_method);
        release_groups_and_end();
    }
    write_stratification_header();
    choose_exposure_factor();
}

void choose_exposure_factor()
{
    print_method_title();
    static const char* const kPicture[][2] = {
        {"        対照群   患者群 ", "交絡因子の影響を取り除くために"},
        {" 発                     ", "左の形式の層別化したデータ（例"},
        {" 症 (-)   X1   |   X2   ", "えば年齢階級別データ）を複数個"},
        {" 因    --------+--------", "作成し、全体として有意な因果関"},
        {" 子 (+)   X3   |   X4   ", "係があるかどうか推定する　　　"},
    };
    for (const auto& line : kPicture) {
        form().color(7, 0);
        form().print(std::string(line[0]) + blanks(18));
        form().color(14, 0);
        form().print_line(line[1]);
    }
    form().color(7, 0);
    form().print_line();
    form().print_line();
    form().color(6, 0);
    form().print("   発症因子の変数番号は        ");
    form().color(7, 0);
    st.entry_row = form().row();
    const int r = st.entry_row;
    st.exposure_variable = number_entry_screen();
    if (st.exposure_variable == st.stratifying_variable) frame::transfer(choose_exposure_factor);
    float minimum = 0, maximum = 0;
    range_over_groups(st.exposure_variable, minimum, maximum);
    if (maximum <= minimum) {
        kova::message_box("最小値と最大値が同一のため解析不能です", kova::Buttons::Ok, kova::Icon::None,
                          frame::state.program_label);
        frame::transfer(choose_exposure_factor);
    }
    st.exposure_boundary = exposure_boundary(r, minimum, maximum);
    stratified_tables();
}

}  // namespace kovacase
