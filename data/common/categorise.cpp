// The categorisation of a variable into 2 to 9 areas: the count of areas,
// the upper limits typed or, for four areas, taken from the quartiles, the
// counts of the areas, and the area numbers appended as a new variable.
#include "splits.h"

#include "forms.h"
#include "kova_dll.h"
#include "kovasexi.h"
#include "mask.h"
#include "missing.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "sheet.h"

#include <limits>
#include <string>
#include <vector>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

void blank_row(int row) { print_at(0, row, std::string(78, ' ')); }

// "第 i 域" and the rest of a limit or count line.
std::string area_text(int i, const std::string& rest) { return "第" + kova::print_form(i) + rest; }

// The count of areas as typed: a fraction goes to the even neighbour at a
// half; anything outside 2..9 (an empty line, text) gives 0.
int16_t read_area_count()
{
    kova::Form& f = main_form();
    f.locate(10, 2);
    const double typed = kova::val(f.line_input("分割する域数（最大９）は   "));
    if (!(typed > 1 && typed < 10)) return 0;
    const int16_t n = kova::to_int16(typed);
    return n >= 2 && n <= 9 ? n : 0;
}

// Limits 1 to count - 1 typed, each at least the one before and below the
// maximum.
std::vector<float> typed_limits(int16_t count, float max)
{
    kova::Form& f = main_form();
    print_at(10, 2, "分割する境界値（各域の上限値）を入力して下さい");
    // Below every single: a first limit under -999999 is taken too.
    std::vector<float> limits{std::numeric_limits<float>::lowest()};
    for (int i = 1; i < count; ++i) {
        for (;;) {
            f.locate(40, 3 + i);
            const float b = static_cast<float>(kova::val(f.line_input(area_text(i, "域の上限値は  "))));
            if (b >= limits.back() && b < max) {
                limits.push_back(b);
                break;
            }
            blank_row(3 + i);
        }
    }
    return limits;
}

std::vector<float> valid_values(const DataSet& d, int16_t variable)
{
    std::vector<float> v{0.0f};
    const float* x = d.column(variable);
    for (int i = 1; i <= d.samples; ++i)
        if (!kova::is_missing(x[i])) v.push_back(x[i]);
    return v;
}

// The quartile limits shown on the N-way diagram, 0.4 seconds apart.
std::vector<float> quartile_area_limits(std::vector<float> values)
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    const QuartileLimits q = quartile_limits(std::move(values));
    f.set_pointer(kova::Pointer::Normal);
    const std::vector<float> limits{std::numeric_limits<float>::lowest(), q.lower, q.median, q.upper};
    f.color(0, 14);
    f.cls();
    draw_split_diagram(SplitKind::areas);
    for (int i = 1; i <= 3; ++i) {
        print_at(40, 3 + i, area_text(i, "域の上限値は   ") + kova::value_print_form(limits[static_cast<size_t>(i)]));
        kova::pause(40);
    }
    return limits;
}

}  // namespace

QuartileLimits quartile_limits(std::vector<float> values)
{
    // values[1..m]; medx sorts them from largest to smallest into S.
    const int16_t m = static_cast<int16_t>(values.size() - 1);
    std::vector<float> s(values.size());
    QuartileLimits q;
    float min = 0, max = 0;
    kova_dll::medx(m, values.data(), s.data(), q.median, min, max);
    auto at_place = [&](int times, int j) {
        if ((times * (m + 1)) % 4 == 0) return s[static_cast<size_t>(times * (m + 1) / 4)];
        return (s[static_cast<size_t>(j)] + s[static_cast<size_t>(j + 1)]) / 2.0f;
    };
    q.lower = at_place(3, 3 * m / 4);
    q.upper = at_place(1, m / 4);
    return q;
}

SplitOutcome categorise_variable(DataSet& d, int16_t current)
{
    kova::Form& f = main_form();
    blank_row(0);
    f.color(0, 14);
    print_at(0, 0, kova::format_using("    当該変数番号：     ###", current));
    const ValueRange range = show_value_range(d, current, 0);
    const int16_t count = read_area_count();
    // A variable without a valid value has no limit to type below its
    // maximum: the command ends as at an unusable count.
    if (count == 0 || range.min > range.max) return SplitOutcome::unchanged;
    blank_row(2);

    // The quartiles are taken over the valid values only: the missing codes
    // would pull them down.
    std::vector<float> values = valid_values(d, current);
    bool quartiles = false;
    if (count == 4 && values.size() - 1 > 44) {
        dialog.question_text = "四分位（Quartile）法で４分割しますか";
        editor_ask_yes_no();
        quartiles = dialog.editor_reply == "y";
    }
    const std::vector<float> limits = quartiles ? quartile_area_limits(std::move(values)) : typed_limits(count, range.max);

    // The first limit at position 0 for the classification.
    const int16_t n = d.samples;
    std::vector<float> cut(15, 0.0f), counts(15, 0.0f);
    for (int i = 1; i < count; ++i) cut[static_cast<size_t>(i - 1)] = limits[static_cast<size_t>(i)];
    std::vector<float> w(d.column(current), d.column(current) + n + 1);
    kovasexi::cals(n, count, w.data(), counts.data(), cut.data());

    blank_row(2);
    for (int i = 1; i < count; ++i) blank_row(3 + i);
    f.color(0, 14);
    for (int i = 1; i <= count; ++i)
        print_at(40, 3 + i, area_text(i, kova::format_using("域に含まれる数　   #######", counts[static_cast<size_t>(i - 1)])));

    kovasexi::calt(n, w.data());
    float* column = append_variable(d, "変数" + kova::text_form(static_cast<int>(current)) + " のカテゴリー化変数");
    kovasexi::move(n, w.data(), column);
    kova::pause(500);
    return SplitOutcome::appended;
}

}  // namespace kova::data
