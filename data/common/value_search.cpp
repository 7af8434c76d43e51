/*
 * Finds the samples of one variable that hold a typed number and reports them box by box.
 * search_value switches the mouse traps off and reads the number, samples_holding collects the
 * sample numbers, and show_hits walks through them until a Cancel. The hit list is counted from 1
 * between these steps, with entry 0 unused.
 */
#include "value_search.h"

#include "forms.h"
#include "kovapask.h"
#include "number_text.h"
#include "statistics_window.h"
#include "value_text.h"

#include <string>
#include <vector>

namespace kova::data {

namespace {

// The hits of `value` in the column, in increasing sample order, through
// kovapask's kens.
std::vector<int16_t> samples_holding(const DataSet& d, int16_t variable, float value)
{
    // One entry for each sample plus the unused entry 0, so there is room even when every sample
    // matches.
    std::vector<int16_t> found(static_cast<size_t>(d.samples) + 1);
    int16_t m = 0;
    kovapask::kens(d.samples, value, const_cast<float*>(d.column(variable)), found.data(), m);
    // Cut to the hits, so the size carries their count: two hits give three entries, and show_hits
    // gets 2 back as size() - 1.
    found.resize(static_cast<size_t>(m) + 1);
    return found;
}

void show_hits(const std::vector<int16_t>& found, float value, const SearchScreen& screen)
{
    const size_t m = found.size() - 1;
    if (m == 0) {
        kova::message_box("数値" + value_text(value) + "は当該変数の中にありません", kova::Buttons::Ok,
                          screen.not_found_icon, screen.title + " - 検索");
        return;
    }
    // The value with every digit of its single (1000146.75, not 1.00015E+06).
    const std::string shown = kova::value_digits(value);
    // Starts at 1 because entry 0 is no hit.
    for (size_t i = 1; i <= m; ++i) {
        const std::string caption = screen.title + " - 検索結果" + kova::text_form(static_cast<int>(i)) + "/" +
                                    std::to_string(m);
        const std::string text =
            "サンプル番号" + kova::text_form(static_cast<int>(found[i])) + "に<" + shown + ">が見つかりました";
        if (kova::message_box(text, kova::Buttons::OkCancel, screen.found_icon, caption) == kova::Answer::Cancel)
            break;
    }
}

}  // namespace

void search_value(const DataSet& d, int16_t variable, const SearchScreen& screen)
{
    kova::Form& f = kova::form("MAINFORM");
    if (screen.stop_mouse_traps) screen.stop_mouse_traps();
    close_statistics_window();
    const std::string question =
        "変数" + kova::text_form(static_cast<int>(variable)) + "番の検索する数値を入力して下さい";
    const std::string answer = kova::input_box(question, screen.title + " - 検索", "");
    f.set_pointer(kova::Pointer::Hourglass);
    // A cancel skips only the search. An early return here would leave the mouse traps off and the
    // hourglass showing.
    if (answer != kova::kCancelled) {
        const float value = static_cast<float>(kova::val(answer));
        show_hits(samples_holding(d, variable, value), value, screen);
    }
    if (screen.arm_mouse_traps) screen.arm_mouse_traps();
    f.set_pointer(kova::Pointer::Normal);
}

}  // namespace kova::data
