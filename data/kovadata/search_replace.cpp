// The value search and the value replacement in the current variable.
#include "kovadata.h"

#include "dialogs.h"
#include "forms.h"
#include "kovapask.h"
#include "mask.h"
#include "number_text.h"
#include "sheet.h"
#include "value_replacement.h"

#include <string>
#include <vector>

namespace kovadata {

namespace {

namespace data = kova::data;

kova::Form& main_form() { return kova::form("MAINFORM"); }

}  // namespace

Outcome search_value()
{
    data::Sheet& s = state.sheet;
    kova::Form& f = main_form();
    s.entry_buffer.clear();
    stop_mouse_traps();
    const std::string question =
        "変数" + kova::text_form(static_cast<int>(s.current_variable)) + "番の検索する数値を入力して下さい";
    const std::string title = state.label + " - 検索";
    const std::string answer = kova::input_box(question, title, "");
    const float v = static_cast<float>(kova::val(answer));
    f.set_pointer(kova::Pointer::Hourglass);
    if (answer != kova::kCancelled) {
        const int16_t n = state.data.samples;
        std::vector<int16_t> found(static_cast<size_t>(n) + 1);
        int16_t m = 0;
        kovapask::kens(n, v, state.data.column(s.current_variable), found.data(), m);
        if (m == 0) {
            kova::message_box("数値" + kova::text_form(v) + "は当該変数の中にありません", kova::Buttons::Ok,
                              kova::Icon::Question, title);
        }
        std::string shown = kova::text_form(v);
        if (!shown.empty() && shown[0] == ' ') shown.erase(0, 1);
        for (int i = 1; i <= m; ++i) {
            const std::string caption = state.label + " - 検索結果" + kova::text_form(i) + "/" + std::to_string(m);
            const std::string text = "サンプル番号" + kova::text_form(static_cast<int>(found[static_cast<size_t>(i)])) +
                                     "に<" + shown + ">が見つかりました";
            if (kova::message_box(text, kova::Buttons::OkCancel, kova::Icon::Question, caption) == kova::Answer::Cancel)
                break;
        }
    }
    rearm_mouse_traps();
    f.set_pointer(kova::Pointer::Normal);
    return std::nullopt;
}

Outcome replace_value()
{
    data::replace_value_in_variable(state.data, state.sheet.current_variable);
    data::return_to_sheet_home(state.sheet);
    return std::nullopt;
}

}  // namespace kovadata
