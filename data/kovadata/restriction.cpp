// The restriction of the samples: by a range of the current variable (the
// samples in it kept, or dropped) or to a run of sample numbers.
#include "kovadata.h"

#include "data_set.h"
#include "forms.h"
#include "kovasexi.h"
#include "mask.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "restriction.h"
#include "sheet.h"
#include "statistics_window.h"

#include <string>

namespace kovadata {

namespace {

namespace data = kova::data;
using kova::data::print_at;

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The sheet's menus and prompt back, the data set unchanged.
Outcome end_unchanged()
{
    data::cancel_restriction(state.sheet);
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

Outcome restrict_samples()
{
    if (!data::restrict_by_range(state.data, state.sheet.current_variable)) return end_unchanged();
    data::return_to_sheet_home(state.sheet);
    return std::nullopt;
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
