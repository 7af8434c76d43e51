// The restriction of the samples: by a range of the current variable (the
// samples in it kept, or dropped) or to a run of sample numbers.
#include "kovadata.h"

#include "data_set.h"
#include "forms.h"
#include "kova_dll.h"
#include "kovapask.h"
#include "kovasexi.h"
#include "kovavill.h"
#include "mask.h"
#include "missing.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "sheet.h"
#include "statistics_window.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kovadata {

namespace {

namespace data = kova::data;
using kova::data::print_at;

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The sheet's menus and prompt back, the data set unchanged.
Outcome end_unchanged()
{
    data::prompt_value();
    enable_sheet_menus();
    return std::nullopt;
}

// The data set keeps its first `samples` samples (the kept ones were moved
// up in every column).
Outcome keep_first_samples(int16_t samples)
{
    state.data.shrink(state.data.variables, samples);
    data::return_to_sheet_home(state.sheet);
    return std::nullopt;
}

// "1" (or BUTTON2) to use the range, "2" (or BUTTON1) to exclude it.
char ask_use_or_exclude()
{
    kova::Form& f = main_form();
    data::editor_show_button2();
    f.control("BUTTON2").set_caption("使用");
    f.control("BUTTON1").set_caption("除外");
    data::dialog.button_code = 0;
    f.set_pointer(kova::Pointer::Normal);
    char reply = 0;
    while (reply == 0) {
        const std::string key = kova::inkey();
        const int16_t button = data::dialog.button_code;
        data::dialog.button_code = 0;
        if (button == 2 || key == "1") reply = '1';
        else if (button == 1 || key == "2") reply = '2';
    }
    data::editor_hide_button2();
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

Outcome restrict_samples()
{
    kova::Form& f = main_form();
    data::DataSet& d = state.data;
    const int16_t c = state.sheet.current_variable;
    float min = 0, max = 0, others = 0;
    kova_dll::defo(d.samples, d.column(c), min, max, others, 0);
    f.color(0, 14);
    print_at(8, 21, std::string(70, ' '));
    print_at(8, 21, "制限変数No＝             (使用可能範囲" + kova::print_form(min) + " ～" + kova::print_form(max) + ")");
    print_at(21, 21, kova::format_using(" #####", c));
    print_at(8, 22, "指定範囲のサンプルを<①使用  ②除外>しますか ?");
    const char reply = ask_use_or_exclude();
    // Without a usable value there is no range to keep.
    if (min > max) return end_unchanged();
    float lower = 0, upper = 0;
    if (reply == '1') {
        for (;;) {
            std::string a = ask_bound("使用する最小値(この値を含む)は");
            if (a.empty()) a = kova::text_form(min);
            show_lower_bound(a);
            std::string b = ask_bound("使用する最大値(この値を含む)は");
            if (b.empty()) b = kova::text_form(max);
            lower = std::max(static_cast<float>(kova::val(a)), min);
            upper = std::min(static_cast<float>(kova::val(b)), max);
            if (upper >= lower) break;
        }
        if (lower == min && upper == max) return end_unchanged();
        f.set_pointer(kova::Pointer::Hourglass);
        // The count of kept samples first: a range that keeps none changes nothing.
        std::vector<float> key(d.column(c), d.column(c) + d.samples + 1);
        int16_t kept = 0;
        for (int r = 1; r <= d.samples; ++r) {
            const float x = key[static_cast<size_t>(r)];
            if (!kova::is_missing(x) && x >= lower && x <= upper) ++kept;
        }
        if (kept == 0) return end_unchanged();
        for (int j = 1; j <= d.variables; ++j)
            if (j != c) kovapask::optn(d.samples, lower, upper, key.data(), d.column(j), kept);
        kovapask::optn(d.samples, lower, upper, key.data(), d.column(c), kept);
        return keep_first_samples(kept);
    }
    const std::string a = ask_bound("除外する最小値(この値を含む)は");
    if (a.empty()) return end_unchanged();
    show_lower_bound(a);
    const std::string b = ask_bound("除外する最大値(この値を含む)は");
    if (b.empty()) return end_unchanged();
    lower = static_cast<float>(kova::val(a));
    upper = static_cast<float>(kova::val(b));
    if (upper > max || lower < min || upper < lower) return end_unchanged();
    f.set_pointer(kova::Pointer::Hourglass);
    std::vector<int16_t> flags(static_cast<size_t>(d.samples) + 1);
    int16_t flagged = 0, kept = 0;
    kovavill::joga(d.samples, lower, upper, d.column(c), flags.data(), flagged);
    if (flagged > d.samples - 2) {
        f.set_pointer(kova::Pointer::Normal);
        return end_unchanged();
    }
    kovavill::jogi(d.samples, d.variables, d.matrix(), flags.data(), kept);
    return keep_first_samples(kept);
}

// A sample number typed at row 21, rounded half to even; 0 when out of
// first..last.
int16_t ask_sample_number(const std::string& label, int first, int last)
{
    kova::Form& f = main_form();
    print_at(8, 21, std::string(70, ' '));
    print_at(8, 21, label + "              (指定可能範囲" + kova::print_form(first) + " ～" + kova::print_form(last) + ")");
    f.locate(21, 21);
    const double typed = kova::val(f.line_input(" "));
    if (typed < first - 0.5 || typed >= last + 0.5) return 0;
    const int16_t n = kova::to_int16(typed);
    return n >= first && n <= last ? n : 0;
}

Outcome extract_sample_range()
{
    kova::Form& f = main_form();
    data::DataSet& d = state.data;
    if (d.samples < 15) {
        f.set_pointer(kova::Pointer::Normal);
        return end_unchanged();
    }
    kova::Control hint = f.control("TEXT1");
    hint.set_visible(true);
    hint.set_font("ＭＳ Ｐゴシック", 12);
    hint.set_caption("サンプルの範囲を指定⇒新しいファイルの作成");
    f.color(0, 14);
    const int16_t start = ask_sample_number("ｻﾝﾌﾟﾙ始点No=", 1, d.samples - 3);
    const int16_t end = start == 0 ? 0 : ask_sample_number("ｻﾝﾌﾟﾙ終点No=", start + 3, d.samples);
    key_help_text();
    if (end == 0) return end_unchanged();
    const int16_t count = static_cast<int16_t>(end - start + 1);
    for (int j = 1; j <= d.variables; ++j) kovasexi::move(count, d.column(j) + (start - 1), d.column(j));
    print_at(0, 21, std::string(78, ' '));
    return keep_first_samples(count);
}

}  // namespace

Outcome restrict_data(char letter)
{
    kova::Form& f = main_form();
    data::close_statistics_window();
    f.set_pointer(kova::Pointer::Normal);
    stop_mouse_traps();
    f.set_pointer(kova::Pointer::Hourglass);
    disable_sheet_menus();
    f.color(0, 14);
    print_at(29, 22, std::string(49, ' '));
    if (letter == 'Y' || letter == 'y') return extract_sample_range();
    return restrict_samples();
}

}  // namespace kovadata
