// The value search and the value replacement in the current variable.
#include "kovadata.h"

#include "dialogs.h"
#include "forms.h"
#include "kovapask.h"
#include "mask.h"
#include "number_text.h"
#include "sheet.h"

#include <string>
#include <vector>

namespace kovadata {

namespace {

namespace data = kova::data;
using kova::data::print_at;

kova::Form& main_form() { return kova::form("MAINFORM"); }

// A line typed at a place of the prompt lines, as a single.
float read_value_at(int column, int row)
{
    kova::Form& f = main_form();
    f.locate(column, row);
    return static_cast<float>(kova::val(f.line_input(" ")));
}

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
    data::Sheet& s = state.sheet;
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    f.color(0, 14, 4);
    print_at(29, 22, std::string(34, ' '));
    print_at(8, 21, "置換変数No＝                (解除は数値に-9999を入力)");
    print_at(21, 21, kova::format_using(" #####", s.current_variable));
    f.color(2, 14, 4);
    print_at(29, 22, "元の数値＝                        ");
    f.set_pointer(kova::Pointer::Normal);
    const float a = read_value_at(39, 22);
    if (a != -9999) {
        f.color(1, 14, 4);
        print_at(29, 22, "置換後の値＝          ");
        f.color(2, 14, 4);
        f.print(kova::format_using("(######.###)", a));
        f.color(1, 14, 4);
        const float b = read_value_at(41, 22);
        f.color(0, 14, 4);
        f.set_pointer(kova::Pointer::Hourglass);
        if (b != -9999) kovapask::kent(state.data.samples, a, b, state.data.column(s.current_variable));
    }
    data::return_to_sheet_home(s);
    return std::nullopt;
}

}  // namespace kovadata
