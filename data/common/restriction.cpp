#include "restriction.h"

#include "forms.h"
#include "kova_dll.h"
#include "kovapask.h"
#include "mask.h"
#include "missing.h"
#include "number_text.h"
#include "value_text.h"
#include "question_dialogs.h"
#include "sheet.h"
#include "value_transforms.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The data set keeps its first `samples` samples (the kept ones were moved
// up in every column).
bool keep_first_samples(DataSet& d, int16_t samples)
{
    d.shrink(d.variables, samples);
    return true;
}

// "1" (or BUTTON2) to use the range, "2" (or BUTTON1) to exclude it.
char ask_use_or_exclude()
{
    kova::Form& f = main_form();
    editor_show_button2();
    f.control("BUTTON2").set_caption("使用");
    f.control("BUTTON1").set_caption("除外");
    dialog.button_code = 0;
    f.set_pointer(kova::Pointer::Normal);
    char reply = 0;
    while (reply == 0) {
        const std::string key = kova::inkey();
        const int16_t button = dialog.button_code;
        dialog.button_code = 0;
        if (button == 2 || key == "1") reply = '1';
        else if (button == 1 || key == "2") reply = '2';
    }
    editor_hide_button2();
    print_at(8, 22, std::string(70, ' '));
    return reply;
}

// One bound on row 22; the answer as typed.
std::string ask_bound(const std::string& question)
{
    kova::Form& f = main_form();
    print_at(8, 22, std::string(70, ' '));
    f.locate(8, 22);
    return f.line_input(question + "     ");
}

void show_lower_bound(const std::string& answer)
{
    print_at(8, 22, std::string(70, ' '));
    print_at(60, 22, "(最小値 " + answer + ")");
}

}  // namespace

bool restrict_by_range(DataSet& d, int16_t c)
{
    kova::Form& f = main_form();
    float min = 0, max = 0, others = 0;
    kova_dll::defo(d.samples, d.column(c), min, max, others, 0);
    f.color(0, 14);
    print_at(8, 21, std::string(70, ' '));
    print_at(8, 21, "制限変数No＝             " + range_text("使用可能範囲", min, max, 47));
    print_at(21, 21, kova::format_using(" #####", c));
    print_at(8, 22, "指定範囲のサンプルを<①使用  ②除外>しますか ?");
    const char reply = ask_use_or_exclude();
    if (reply == '1') {
        // Without a usable value there is no range to keep.
        if (min > max) return false;
        float lower = 0, upper = 0;
        for (;;) {
            std::string a = ask_bound("使用する最小値(この値を含む)は");
            // No answer takes the smallest and largest value whole: six
            // digits would drop the samples between them and the rounded
            // bound (1000146.75 read as 1000150).
            if (a.empty()) a = value_text(min);
            show_lower_bound(a);
            std::string b = ask_bound("使用する最大値(この値を含む)は");
            if (b.empty()) b = value_text(max);
            lower = std::max(static_cast<float>(kova::val(a)), min);
            upper = std::min(static_cast<float>(kova::val(b)), max);
            if (upper >= lower) break;
        }
        if (lower == min && upper == max) return false;
        f.set_pointer(kova::Pointer::Hourglass);
        // The count of kept samples first: a range that keeps none changes nothing.
        std::vector<float> key(d.column(c), d.column(c) + d.samples + 1);
        int16_t kept = 0;
        for (int r = 1; r <= d.samples; ++r) {
            const float x = key[static_cast<size_t>(r)];
            if (!kova::is_missing(x) && x >= lower && x <= upper) ++kept;
        }
        if (kept == 0) return false;
        for (int j = 1; j <= d.variables; ++j)
            if (j != c) kovapask::optn(d.samples, lower, upper, key.data(), d.column(j), kept);
        kovapask::optn(d.samples, lower, upper, key.data(), d.column(c), kept);
        return keep_first_samples(d, kept);
    }
    return exclude_value_range(d, c, min, max);
}

bool exclude_value_range(DataSet& d, int16_t c, float min, float max)
{
    kova::Form& f = main_form();
    const std::string a = ask_bound("除外する最小値(この値を含む)は");
    if (a.empty()) return false;
    show_lower_bound(a);
    const std::string b = ask_bound("除外する最大値(この値を含む)は");
    if (b.empty()) return false;
    const float lower = static_cast<float>(kova::val(a));
    const float upper = static_cast<float>(kova::val(b));
    if (upper > max || lower < min || upper < lower) return false;
    f.set_pointer(kova::Pointer::Hourglass);
    int16_t kept = 0;
    if (!exclude_samples(d, c, lower, upper, kept)) {
        f.set_pointer(kova::Pointer::Normal);
        return false;
    }
    return keep_first_samples(d, kept);
}

void cancel_restriction(Sheet& s)
{
    prompt_value();
    if (s.enable_menus) s.enable_menus();
}

}  // namespace kova::data
