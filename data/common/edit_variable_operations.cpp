// The first items of the data editing menu, which both data programs offer:
// copying another variable into the current one, reverse ranks, adding or
// subtracting another variable, serial numbers 1 to n.
#include "edit_menu_operations.h"

#include "kovasexi.h"
#include "kovatevi.h"
#include "kovavill.h"
#include "missing.h"
#include "number_text.h"

#include <algorithm>
#include <string>

namespace kova::data {

namespace {

const std::string kReversed = "(逆順)";

// The rows that return_to_edit_menu blanks before the menu is shown again.
void blank_message_rows()
{
    blank_rows(20, 20);
    blank_rows(13, 13);
}

}  // namespace

std::string reversed_name(const std::string& name)
{
    // The mark of an earlier reversal is taken out wherever it stands, so
    // that a label after it (" [Root]") stays.
    const size_t at = name.rfind(kReversed);
    if (at == std::string::npos) return name + kReversed;
    return name.substr(0, at) + name.substr(at + kReversed.size());
}

void copy_variable(EditMenu& m)
{
    print_in_colour(14, 20, 11, "既存データは新しいデータをコピーした時点で消失します");
    const int16_t from = choose_variable(m, "    コピーする変数番号は             ");
    draw_edit_menu_header(m);
    draw_edit_menu_items(m);
    // No variable chosen: nothing is copied.
    if (from >= 1 && from <= m.data().variables && from != m.current()) {
        kovasexi::move(m.data().samples, m.data().column(from), m.column());
        m.data().names[static_cast<size_t>(m.current() - 1)] = m.data().names[static_cast<size_t>(from - 1)];
    }
    blank_message_rows();
}

void reverse_ranks(EditMenu& m)
{
    float low = 999999.0f, high = -999999.0f;
    int16_t fractions = 0;
    print_in_colour(33, 20, 11, "逆順位に変換中");
    kovavill::tccc(m.data().samples, m.column(), fractions, low, high);
    // Whether any value is present is asked of the values themselves: a
    // smallest value of 999999 leaves the starting bound as it was and is
    // still a value to refuse.
    const float* x = m.column();
    if (std::none_of(x + 1, x + 1 + m.data().samples, [](float v) { return !kova::is_missing(v); }))
        return blank_message_rows();
    const kova::Icon icon = m.host->transform_program ? kova::Icon::Information : kova::Icon::Stop;
    const char* refusal = nullptr;
    if (low < 0) refusal = "最小値が負の数であるため変換できません";
    else if (fractions > 0) refusal = "小数が含まれているため変換できません";
    else if (high > 20) refusal = "最大値が20を超えているため変換できません";
    if (refusal) {
        edit_message(m, refusal, icon);
        return blank_message_rows();
    }
    if (low > 1) {
        const std::string caption = "変数内の値は最小値" + kova::text_form(low) + "～最大値" + kova::text_form(high) + "です";
        if (kova::message_box("変更後の最小値を１に変更しますか", kova::Buttons::YesNo, kova::Icon::Question, caption) ==
            kova::Answer::Yes)
            low = 1;
    }
    kovavill::tccd(m.data().samples, m.column(), low, high);
    std::string& name = m.data().names[static_cast<size_t>(m.current() - 1)];
    name = reversed_name(name);
    blank_message_rows();
}

const char* operation_word(int16_t op)
{
    const char* const words[] = {"加算", "減算", "乗算", "除算"};
    return op >= 1 && op <= 4 ? words[op - 1] : "";
}

int16_t choose_other_variable(EditMenu& m, int16_t op)
{
    const std::string word = operation_word(op);
    if (op % 2 == 1) print_in_colour(21, 20, 11, "既存データに特定変数データを" + word + "します");
    else print_in_colour(20, 20, 11, "既存データから特定変数データを" + word + "します");
    return choose_variable(m, "    " + word + "する変数番号は             ");
}

void add_or_subtract_variable(EditMenu& m)
{
    // The data transform program cancels with Esc, the data editor with
    // Enter.
    const std::string cancel_key(1, m.host->transform_program ? char(27) : char(13));
    const std::string answer = ask_on_row_20("特定変数を①加算しますか、②減算しますか ?", {"取消", "２", "１"}, {"0", "2", "1"},
                                             {{"0", "0"}, {"1", "1"}, {"2", "2"}, {cancel_key, "0"}});
    if (answer == "0") return;
    const int16_t op = answer == "1" ? 1 : 2;
    combine_with_variable(m, op, choose_other_variable(m, op));
}

void combine_with_variable(EditMenu& m, int16_t op, int16_t other)
{
    draw_edit_menu_header(m);
    draw_edit_menu_items(m);
    // No variable chosen: nothing to combine with.
    if (other < 1 || other > m.data().variables) return;
    kovatevi::kage(m.data().samples, op, m.data().column(other), m.column());
}

void enter_serial_numbers(EditMenu& m)
{
    float* x = m.column();
    for (int k = 1; k <= m.data().samples; ++k) x[k] = static_cast<float>(k);
    m.item = 5;
}

}  // namespace kova::data
