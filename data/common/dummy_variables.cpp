// Dummy variables (an item of the data editor's editing menu): K - 1 new
// 0/1 variables for K categories of the current variable, appended after
// the last variable. Category 1 is the reference group, coded by zeros; the
// categories are the variable's distinct values (2 to 6 of them, when the
// user agrees) or intervals whose upper limits the user types.
#include "edit_menu_operations.h"

#include "forms.h"
#include "kova_dll.h"
#include "kovapask.h"
#include "kovavill.h"
#include "number_text.h"
#include "question_dialogs.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

using Limits = std::vector<float>;  // cut(0) .. cut(K)

void leave_quietly()
{
    blank_rows(10, 20);
    main_form().set_pointer(kova::Pointer::Normal);
}

void explain(float lo, float hi)
{
    kova::Form& f = main_form();
    f.locate(0, 10);
    f.print_line("    このプログラムは、指定した変数の数値を(最大６)カテゴリーに割振り、０または");
    f.print_line("  １の数値のみからなる(新たな)変数を作成します［例: １～４のカテゴリーデータは");
    f.print_line("  新たな３個の変数で表示され、1=(0,0,0)、2=(1,0,0)、3=(0,1,0)、4=(0,0,1)と表わ");
    f.print_line("  します]。この場合、カテゴリー番号１は全て０値であり、対照群として扱われます。");
    f.locate(21, 16);
    f.print("最小値 " + kova::print_form(lo) + " ～ 最大値 " + kova::print_form(hi));
}

// The distinct values as categories when the user agrees; nothing when
// there are not 2 to 6 of them or the user declines; `all_missing` when no
// value is usable.
std::optional<Limits> distinct_categories(EditMenu& m, bool& all_missing)
{
    const int16_t n = m.data().samples;
    std::vector<float> cat(static_cast<size_t>(n) + 2);
    int16_t k = 0, allmiss = 0;
    kova_dll::gory(n, 6, m.column(), cat.data(), k, allmiss);
    all_missing = allmiss == 1;
    if (all_missing || k > 6 || k < 2) return std::nullopt;
    kova_dll::sort(k, cat.data());
    kova::Form& f = main_form();
    print_in_colour(19, 20, 2, "区分（カテゴリー）は" + kova::text_form(static_cast<int>(k)) + "個で良いですか ?");
    editor_show_button2();
    f.control("BUTTON2").set_caption("Yes");
    f.control("BUTTON1").set_caption("No");
    f.set_pointer(kova::Pointer::Normal);
    const std::string a = wait_for_answer({"n", "y"}, {{"Y", "y"}, {"y", "y"}, {"N", "n"}, {"n", "n"}});
    editor_hide_button2();
    blank_rows(20, 20);
    if (a != "y") return std::nullopt;
    Limits cut(static_cast<size_t>(k) + 1);
    for (int j = 1; j < k; ++j) cut[static_cast<size_t>(j)] = cat[static_cast<size_t>(j)];
    return cut;
}

// The typed count of categories and their upper limits; nothing when the
// count is left empty or three limits in all leave their category empty.
std::optional<Limits> typed_categories(EditMenu& m, float lo, float hi)
{
    kova::Form& f = main_form();
    int16_t k = 0;
    for (;;) {
        f.locate(19, 20);
        const std::string typed = f.line_input("カテゴリー数(２≦Ｘ≦６)は   ");
        if (typed.empty()) return std::nullopt;
        // Rounded as a 16-bit integer is (halves to even); a number far out
        // of range is asked again like any other.
        const double v = kova::val(typed);
        k = v >= 1.5 && v <= 6.5 ? kova::to_int16(v) : 0;
        if (k >= 2 && k <= 6) break;
        blank_rows(20, 20);
    }
    Limits cut(static_cast<size_t>(k) + 1);
    cut[static_cast<size_t>(k)] = hi;
    // Just below the smallest value, at any scale (lo - 0.001 is lo itself
    // near a million), so that a first category may hold the smallest alone.
    cut[0] = std::nextafter(lo, -std::numeric_limits<float>::infinity());
    blank_rows(10, 20);
    f.locate(6, 10);
    f.print_line("小さい方から順に各カテゴリーの上限値を入力 (範囲 " + kova::print_form(lo) + "～" + kova::print_form(hi) +
                 ")");
    int failures = 0;
    for (int i = 1; i < k; ++i) {
        const int row = f.row();
        for (;;) {
            if (failures > 2) return std::nullopt;
            f.locate(0, row);
            f.print(std::string(10, ' ') + "カテゴリー" + kova::print_form(i) + "-" + kova::print_form(i + 1) +
                    " を分ける " + kova::print_form(i));
            float& c = cut[static_cast<size_t>(i)];
            c = static_cast<float>(kova::val(f.line_input("の上限値は   ")));
            int16_t count = 0;
            if (!(c <= cut[static_cast<size_t>(i - 1)] || c >= hi)) {
                kovapask::damm(m.data().samples, cut[static_cast<size_t>(i - 1)], c, m.column(), count);
                if (count > 0) break;
                kova::beep();
                ++failures;
            }
            blank_rows(row, row);
        }
    }
    return cut;
}

}  // namespace

void append_dummy_variables(DataSet& d, int16_t source, std::vector<float> cut)
{
    const int16_t k = static_cast<int16_t>(cut.size() - 1);
    const int16_t first = static_cast<int16_t>(d.variables + 1);
    const std::string name = d.names[static_cast<size_t>(source - 1)];
    // The outer limits take in every value a single holds, so that values
    // beyond a million still fall into the first and the last category.
    cut[static_cast<size_t>(k)] = std::numeric_limits<float>::max();
    cut[0] = std::numeric_limits<float>::lowest();
    grow_data_set(d, static_cast<int16_t>(d.variables + k - 1), d.samples);
    for (int j = 1; j < k; ++j)
        d.names[static_cast<size_t>(first + j - 2)] = "ダミー" + kova::text_form(j) + " (" + name + ")";
    kovavill::dada(d.samples, k, cut.data(), d.column(source), d.column(first));
}

void make_dummy_variables(EditMenu& m)
{
    kova::Form& f = main_form();
    if (m.data().variables > 993) {
        edit_message(m, "変数が993個を超えるため、このプログラムを実行できません", kova::Icon::Stop);
        return;
    }
    f.set_pointer(kova::Pointer::Hourglass);
    double mean = 0, sd = 0;
    float lo = 0, hi = 0, count = 0;
    kova_dll::mean(m.data().samples, m.column(), mean, sd, lo, hi, count);
    explain(lo, hi);
    std::optional<Limits> cut;
    if (m.data().samples > 6) {
        bool all_missing = false;
        cut = distinct_categories(m, all_missing);
        if (all_missing) return leave_quietly();
    } else {
        f.set_pointer(kova::Pointer::Normal);
    }
    if (!cut) cut = typed_categories(m, lo, hi);
    if (!cut) return leave_quietly();
    f.set_pointer(kova::Pointer::Hourglass);
    const int16_t first = static_cast<int16_t>(m.data().variables + 1);
    append_dummy_variables(m.data(), m.current(), *cut);
    m.host->variables_appended(first);
    leave_quietly();
}

}  // namespace kova::data
