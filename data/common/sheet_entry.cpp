// The sheet's entry: the entry buffer and its key rules, the entry text
// between a cell and its stored value, the step commands and the prompt
// lines of the value and of the jump.
#include "sheet.h"
#include "sheet_undo.h"

#include "forms.h"
#include "mask.h"
#include "number_text.h"
#include "question_dialogs.h"

#include <cmath>
#include <string>

namespace kova::data {

namespace {

const std::string kAllowed = "0123456789.-";

kova::Form& main_form() { return kova::form("MAINFORM"); }

bool holds(const std::string& text, char c) { return text.find(c) != std::string::npos; }

// A step command without a usable count: the cell as it was, the value
// prompt again and a single step.
void drop_step_command(Sheet& s)
{
    load_entry_text(s);
    draw_current_cell_value(s);
    prompt_value();
    s.entry_buffer.clear();
    s.step_count = 1;
}

void empty_with_beep(Sheet& s)
{
    s.entry_buffer.clear();
    kova::beep();
    show_entry_buffer(s);
}

}  // namespace

void prompt_value()
{
    kova::Form& f = main_form();
    f.color(7, 14, 4);
    print_at(0, 21, std::string(78, ' '));
    print_at(0, 22, std::string(78, ' '));
    ui_helpers();
    f.color(0, 14, 4);
    print_at(8, 21, "入力データ＝           （整数部５桁・小数部３桁以内）");
    f.color(0, 14, 4);
}

void show_entry_buffer(const Sheet& s)
{
    kova::Form& f = main_form();
    f.color(0, 15, 4);
    print_at(21, 21, kova::format_using("&     &", s.entry_buffer));
    f.color(0, 15, 4);
}

void load_entry_text(Sheet& s)
{
    s.entry_text.clear();
    s.typed_committed = false;
    float x = s.data->at(s.current_sample, s.current_variable);
    std::string text = kova::print_form(x);
    if (kova::val(text) == 0) return;
    if (text.find("E-") != std::string::npos)
        text = kova::print_form(static_cast<float>(std::floor(static_cast<double>(x) * 10000 + 0.5) / 10000));
    for (char c : text)
        if (holds(kAllowed, c)) s.entry_text += c;
    if (s.entry_text.size() > 7) s.entry_text.resize(s.entry_text[6] == '.' ? 6 : 7);
}

void store_entry_text(Sheet& s)
{
    static const char* const masks[] = {"########", "######.#", "#####.##", "####.###"};
    size_t p = s.entry_text.find('.');
    size_t decimals = p == std::string::npos ? 0 : s.entry_text.size() - 1 - p;
    s.cell_mask = masks[decimals > 3 ? 3 : decimals];
    if (s.typed_committed) {
        remember_change(s, s.current_variable, s.current_sample, 1);
        s.data->at(s.current_sample, s.current_variable) = static_cast<float>(kova::val(s.entry_text));
        settle_change(s);
        s.typed_committed = false;
    }
}

void commit_typed_number(Sheet& s)
{
    const std::string& b = s.entry_buffer;
    if (b.empty() || holds(b, 'S') || b == "-" || b == "." || b == "-." || b == "-0." || b == "0.") return;
    s.entry_text = b;
    s.typed_committed = true;
}

void read_step_count(Sheet& s)
{
    const std::string& b = s.entry_buffer;
    if (b == "STEP") {
        drop_step_command(s);
        return;
    }
    if (!b.empty() && b[0] == 'S' && b.size() > 4) {
        int16_t count = kova::to_int16(kova::val(b.substr(4)));
        if (count > 1) {
            s.step_count = count;
            return;
        }
        drop_step_command(s);
        return;
    }
    s.step_count = 1;
}

void enter_typed_key(Sheet& s, const std::string& key)
{
    std::string& b = s.entry_buffer;
    const size_t length = b.size();
    const char k = key.empty() ? '\0' : key[0];
    if (holds(b, 'S')) {
        s.step_count = 1;
        prompt_value();
        b.clear();
        show_entry_buffer(s);
    } else if (k == 13) {
        commit_typed_number(s);
        draw_current_cell_value(s);
        b.clear();
        show_entry_buffer(s);
    } else if ((k == 8 || k == 127) && length > 0) {
        b.pop_back();
        show_entry_buffer(s);
    } else if (key.size() != 1 || !holds(kAllowed, k)) {
        kova::beep();
    } else if (length > 0 && k == '.' && holds(b, '.')) {
        kova::beep();
    } else {
        b += k;
        if (k == '-' && length > 1) {
            empty_with_beep(s);
        } else if (length == 6 && !holds(b, '.') && !holds(b, '-')) {
            empty_with_beep(s);
        } else if (length == 7 && holds(b, '-') && !holds(b, '.')) {
            empty_with_beep(s);
        } else if (length < 7) {
            show_entry_buffer(s);
        } else {
            if (b[6] == '.') b.resize(6);
            kova::beep();
            show_entry_buffer(s);
            kova::beep();
        }
    }
    refresh_current_cell(s);
}

void enter_step_digit(Sheet& s, const std::string& digit)
{
    s.entry_buffer += digit;
    if (kova::val(s.entry_buffer.substr(4)) >= 1000) s.entry_buffer.clear();
    show_entry_buffer(s);
    refresh_current_cell(s);
}

void prompt_jump(const Sheet& s)
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    f.color(0, 14, 4);
    print_at(8, 21, "移動位置指定             現在位置[step数指定後、");
    f.color(2, 14, 4);
    f.print("矢印");
    f.color(0, 14, 4);
    f.print("]");
    f.color(3, 14, 4);
    print_at(29, 22, "   (ｻﾝﾌﾟﾙ =       , ﾍﾝｽｳ =     )  ");
    print_at(42, 22, kova::format_using("#####", s.current_sample));
    print_at(56, 22, kova::format_using("###", s.current_variable));
    f.color(0, 14, 4);
    f.set_pointer(kova::Pointer::Normal);
}

void start_jump(Sheet& s)
{
    main_form().set_pointer(kova::Pointer::Hourglass);
    commit_typed_number(s);
    draw_current_cell_value(s);
    s.entry_buffer = "STEP";
    prompt_jump(s);
    show_entry_buffer(s);
    refresh_current_cell(s);
}

}  // namespace kova::data
