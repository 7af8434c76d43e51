// The data editing menu's screen: the header, the page of items, the value
// preview of the current variable, the keys, buttons and mouse picks that
// select and run an item, and the helpers its operations share.
#include "edit_menu.h"

#include "edit_menu_operations.h"
#include "forms.h"
#include "kova_dll.h"
#include "kovavill.h"
#include "mask.h"
#include "question_dialogs.h"
#include "statistics_window.h"
#include "text.h"
#include "value_transforms.h"
#include "sheet_undo.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

constexpr int kBackground = 14;
const char* const kTransformItems[] = {"１．特定変数データのコピー", "２．順位データの逆順位変換",
                                       "３．他変数データ値の加減算", "４．１～ｎの通し番号の入力",
                                       "５．データ編集の終了"};
// Indexed by the number of decimals; build_value_mask checks for 0 to 3 first and adds no decimal
// part for any other number.
const char* const kDecimalMasks[] = {"", ".#", ".##", ".###"};

// A mouse pick waiting for the menu's key loop: the mouse traps only
// record it (0 none, 1 select, 2 select and run).
struct Pick {
    // The order of the codes matters, because record_pick keeps the larger one.
    int16_t action = 0;
    int y = 0;
};
Pick pending_pick;

// A single click that arrives after a double click must not turn its 2 back into 1, hence the
// maximum. The row is that of the latest click.
void record_pick(int16_t action, int y)
{
    pending_pick.action = std::max(pending_pick.action, action);
    pending_pick.y = y;
}

// The labels of the reversible transformations (found without their
// leading blank, anywhere in the name); the load name loses a label's
// bytes with its blank. Tested in the order of the kinds on the unchanged
// name, so the last one found decides.
void update_load_name(EditMenu& m)
{
    const std::string& name = m.data().names[static_cast<size_t>(m.current() - 1)];
    std::string load;
    bool found = false;
    for (int16_t kind = kLog10; kind <= kNaturalLog; ++kind) {
        const std::string label = transform_label(kind);
        if (name.find(label.substr(1)) == std::string::npos) continue;
        // The cut is counted from the right end of the name, wherever the label was found: with a
        // label of 7 bytes, a name 10 wide keeps its left 3. A name narrower than the label gives
        // width 0, not a negative one.
        load = kova::sjis_left(name, std::max(0, kova::sjis_width(name) - static_cast<int>(label.size())));
        found = true;
    }
    if (found) m.host->set_load_name(m.current(), load);
}

// The print mask of the current variable's values from kova_dll's spec.
std::string build_value_mask(EditMenu& m)
{
    const int16_t n = m.data().samples;
    int16_t width = 0, decimals = 0, count = 0;
    double mean = 0;
    float lo = 0, hi = 0;
    kova_dll::spec(n, m.column(), width, decimals, mean, lo, hi, count);
    m.host->set_decimal_places(m.current(), decimals);
    // One more than the number of digits of n: for 100 samples, 2 + 2 = 4. It is the least width
    // of the mask.
    const int g = static_cast<int>(std::floor(std::log10(static_cast<double>(n)))) + 2;
    const std::string dec = decimals >= 0 && decimals <= 3 ? kDecimalMasks[decimals] : "";
    int hashes;
    if (count == 0) return "#####";
    // Widens a narrow mask to g characters, counting the point and the decimals. With g = 4, width
    // 1 and one decimal, 1 + 1 + 1 = 3 is too narrow, so hashes becomes 4 - 1 - 1 = 2 and the mask
    // "##.#".
    if (decimals == 0 && width < g) hashes = g;
    else if (decimals >= 1 && width + decimals + 1 < g) hashes = g - decimals - 1;
    else hashes = width;
    // The lower bound keeps a negative count from becoming a huge size_t.
    std::string mask = std::string(static_cast<size_t>(std::clamp(hashes, 0, 20)), '#') + dec;
    // Masks of two or three characters grow to four. The length is also the column step of the
    // preview, so this keeps neighbouring values apart.
    if (mask.size() == 3) mask = "#" + mask;
    else if (mask.size() == 2) mask = "##" + mask;
    return mask;
}

// Up to four rows of the current variable's values under the items.
void draw_value_preview(EditMenu& m)
{
    kova::Form& f = main_form();
    f.fill_box(47, 251, 596, 324, 0);
    const int w = static_cast<int>(m.value_mask.size());
    // A mask of 4 characters gives 65 / 4 = 16 columns, so at most 64 values are shown; later
    // samples are left out.
    const int columns = std::max(1, 65 / std::max(1, w));
    const int shown = std::min<int>(4 * columns, m.data().samples);
    const float* x = m.column();
    for (int k = 1; k <= shown; ++k) {
        // Sample numbers start at 1, and the half keeps the last value of a row on that row: with
        // 16 columns, k = 16 gives row 0 and k = 17 gives row 1.
        const int r = static_cast<int>((k - 0.5) / columns);
        f.locate(7 + (k - r * columns - 1) * w, 14 + r);
        f.print(kova::format_using(m.value_mask, static_cast<double>(x[k])));
    }
}

void set_menu_traps(bool on)
{
    for (kova::Mouse b : {kova::Mouse::Right, kova::Mouse::DoubleLeft, kova::Mouse::Left}) kova::set_mouse_trap(b, on);
}

// Runs before each wait, because the item just run may have changed the values and has blanked the
// preview. The mask must be built before the preview that prints with it. Item 5 is selected
// again, so Enter at once closes the menu.
void show_edit_menu(EditMenu& m)
{
    kova::Form& f = main_form();
    m.value_mask = build_value_mask(m);
    f.color(7, kBackground);
    editor_show_button3();
    f.control("BUTTON1").set_caption("実 行");
    f.control("BUTTON3").set_caption("↑");
    f.control("BUTTON2").set_caption("↓");
    m.item = 5;
    // Drops a pick left over from the last round, which would otherwise select an item without a
    // new click.
    pending_pick = Pick{};
    kova::set_mouse_trap(kova::Mouse::Left, true);
    kova::set_mouse_trap(kova::Mouse::DoubleLeft, true);
    draw_value_preview(m);
    f.color(0, kBackground);
    kova::set_mouse_trap(kova::Mouse::Right, true);
    draw_edit_menu_items(m);
    f.set_pointer(kova::Pointer::Normal);
}

int16_t item_count(const EditMenu& m) { return m.host->all_items ? 15 : 5; }

void step_item(EditMenu& m, int by)
{
    const int16_t last = item_count(m);
    m.item = static_cast<int16_t>(m.item + by);
    // The editor's pages: down from the last item goes to the first end item.
    if (m.item > last) m.item = m.host->all_items ? 5 : 1;
    // Up from item 1 goes to the very last item, 15 or 5, while down from 15 goes to 5, so the two
    // directions do not mirror each other.
    if (m.item < 1) m.item = last;
    draw_edit_menu_items(m);
}

// A pick at pixel row y: the item of its row on the visible page; false
// when y lies on no row.
bool hit_edit_menu_item(EditMenu& m, int y)
{
    const int page = m.item > 10 ? 2 : m.item > 5 ? 1 : 0;
    // Rows are 18 pixels high from y = 55, and the last pixel line of each is a gap that hits
    // nothing. For y = 80, 25 / 18 + 1 gives row 2, which is item 7 on the second page.
    if (y < 55 || y > 143 || (y - 55) % 18 == 17) return false;
    const int row = (y - 55) / 18 + 1;
    m.item = static_cast<int16_t>(5 * (m.host->all_items ? page : 0) + row);
    draw_edit_menu_items(m);
    return true;
}

// Waits for the item to run.
void edit_menu_key_loop(EditMenu& m)
{
    for (;;) {
        // Cleared before and after the read, so that a press left from an earlier screen is
        // ignored and a new one counts once.
        dialog.button_code = 0;
        const std::string key = kova::inkey();
        const int16_t button = dialog.button_code;
        dialog.button_code = 0;
        // A pick goes before a button or key of the same pass, which is then dropped. It is
        // cleared before it is handled, so it acts only once; a pick outside the rows changes
        // nothing.
        if (pending_pick.action != 0) {
            const Pick p = pending_pick;
            pending_pick = Pick{};
            if (hit_edit_menu_item(m, p.y) && p.action == 2) return;
            continue;
        }
        char k = 0;
        if (button == 1) return;
        // The arrow buttons are turned into the codes of the arrow keys, so both take the same
        // path below.
        if (button == 2) k = 31;
        else if (button == 3) k = 30;
        else if (key.size() == 1) k = key[0];
        if (k == 31) step_item(m, 1);
        else if (k == 30) step_item(m, -1);
        else if (k == 13) return;
    }
}

// Runs the selected item; true when it closes the menu.
bool run_edit_menu_item(EditMenu& m)
{
    kova::Form& f = main_form();
    blank_rows(14, 17);
    f.fill_box(47, 251, 598, 324, 14);
    // Clicks while an item runs must not be recorded as menu picks; show_edit_menu turns the traps
    // on again.
    set_menu_traps(false);
    editor_hide_button3();
    // Items 5, 10 and 15 are the ends of the three pages. They return here, before the undo calls,
    // so closing the menu leaves the undo alone.
    if (m.item % 5 == 0) {
        f.color(0, kBackground);
        return true;
    }
    clear_prompt_rows();
    Sheet* sheet = m.host->sheet;
    const bool whole_data_set = m.item == 6 || m.item == 9;
    // Both undo calls must come before the switch, since the items overwrite the values in place.
    if (sheet && whole_data_set) forget_changes(*sheet);
    if (sheet && !whole_data_set) remember_change(*sheet, m.host->current_variable);
    switch (m.item) {
    case 1: copy_variable(m); break;
    case 2: reverse_ranks(m); break;
    case 3: add_or_subtract_variable(m); break;
    case 4: enter_serial_numbers(m); break;
    case 6: sort_data_set(m); break;
    case 7: round_decimals(m); break;
    case 8: multiply_divide_by_variable(m); break;
    case 9: make_dummy_variables(m); break;
    // Items 11 to 14 become op 1 to 4: item 13 multiplies by the constant.
    default: arithmetic_with_constant(m, static_cast<int16_t>(m.item - 10)); break;
    }
    // Reached after a cancelled item too, because the operations simply return.
    if (sheet) settle_change(*sheet);
    return false;
}

}  // namespace

// Returns only when an end item is run. The host must outlive the call and have its menu, mouse
// and decimal place callbacks set, as they are called without a check; the sheet may be null.
void edit_variable_data(EditMenuHost& host)
{
    close_statistics_window();
    host.disable_sheet_menus();
    EditMenu m;
    // Must precede item_count, which reads the host.
    m.host = &host;
    for (int16_t i = 1; i <= item_count(m); ++i) {
        if (!host.all_items) {
            m.item_texts.emplace_back(kTransformItems[i - 1]);
            continue;
        }
        std::string text(26, ' ');
        kovavill::kvb2(i, 26, text.data());
        m.item_texts.push_back(kova::from_sjis(text));
    }
    host.stop_sheet_mouse_traps();
    m.chooser.texts = host.data->names;
    m.chooser.count = host.data->variables;
    m.chooser.row = 13;
    m.chooser.background = kBackground;
    update_load_name(m);
    // The handlers only record the pick and capture nothing; the key loop does the work, so no
    // item ever runs inside a mouse handler.
    kova::on_mouse(kova::Mouse::Left, [](int, int y) { record_pick(1, y); });
    kova::on_mouse(kova::Mouse::DoubleLeft, [](int, int y) { record_pick(2, y); });
    kova::on_mouse(kova::Mouse::Right, [](int, int y) { record_pick(2, y); });
    draw_edit_menu_header(m);
    for (;;) {
        show_edit_menu(m);
        edit_menu_key_loop(m);
        if (run_edit_menu_item(m)) break;
    }
    host.bind_sheet_mouse();
}

// Clears the whole form, so the items have to be drawn again after it.
void draw_edit_menu_header(EditMenu& m)
{
    kova::Form& f = main_form();
    f.color(0, kBackground);
    f.cls();
    if (m.host->transform_program) f.fill_box(0, 0, 646, 457, 14);
    f.fill_box(0, 36, 646, 41, 1);
    f.fill_box(0, 157, 646, 162, 1);
    print_in_colour(0, 0, 2, std::string(29, ' ') + "データの編集 (Editing)");
    print_in_colour(67, 1, 1, kova::format_using("変数番号 ###", static_cast<double>(m.current())));
}

void draw_edit_menu_items(EditMenu& m)
{
    kova::Form& f = main_form();
    // The first item of the selected item's page: item 7 gives 6 / 5 * 5 + 1 = 6.
    const int first = m.host->all_items ? (m.item - 1) / 5 * 5 + 1 : 1;
    for (int i = first; i < first + 5; ++i) {
        f.color(i == m.item ? 3 : 0, kBackground);
        f.locate(27, 3 + i - first);
        f.print(m.item_texts[static_cast<size_t>(i - 1)]);
    }
    f.color(0, kBackground);
    m.chooser.current = 0;
}

void blank_rows(int first, int last)
{
    kova::Form& f = main_form();
    for (int r = first; r <= last; ++r) {
        f.locate(0, r);
        f.print(std::string(78, ' '));
    }
}

// These rows include 14 to 17, so the value preview goes as well until the menu is shown again.
void clear_prompt_rows() { blank_rows(13, 20); }

void print_in_colour(int column, int row, int colour, const std::string& text)
{
    kova::Form& f = main_form();
    f.color(colour, kBackground);
    f.locate(column, row);
    f.print(text);
    f.color(0, kBackground);
}

kova::Answer edit_message(const EditMenu& m, const std::string& text, kova::Icon icon)
{
    return kova::message_box(text, kova::Buttons::Ok, icon, m.host->label);
}

std::string wait_for_answer(const std::vector<std::string>& buttons,
                            std::initializer_list<std::pair<std::string, std::string>> keys)
{
    for (;;) {
        dialog.button_code = 0;
        const std::string key = kova::inkey();
        const int16_t b = dialog.button_code;
        dialog.button_code = 0;
        // A button without an answer falls through to the key test, and the loop goes on until
        // something listed is given.
        if (b >= 1 && b <= 3 && static_cast<size_t>(b) <= buttons.size() && !buttons[b - 1].empty())
            return buttons[b - 1];
        if (key.empty()) continue;
        for (const auto& [k, answer] : keys)
            if (key == k) return answer;
    }
}

std::string ask_on_row_20(const std::string& question, const std::vector<std::string>& captions,
                          const std::vector<std::string>& answers,
                          std::initializer_list<std::pair<std::string, std::string>> keys)
{
    kova::Form& f = main_form();
    print_in_colour(19, 20, 2, question);
    editor_show_button3();
    // Captions and answers are matched by position and must be in the same order: the third
    // caption belongs to BUTTON3 and to answers[2].
    for (size_t i = 0; i < captions.size() && i < 3; ++i)
        f.control("BUTTON" + std::to_string(i + 1)).set_caption(captions[i]);
    f.set_pointer(kova::Pointer::Normal);
    const std::string answer = wait_for_answer(answers, keys);
    editor_hide_button3();
    clear_prompt_rows();
    return answer;
}

int16_t choose_variable(EditMenu& m, const std::string& prompt)
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Normal);
    // Row 13 is also the row given to the chooser when the menu opens; the two must stay the same.
    f.locate(0, 13);
    f.print(prompt);
    return choose_option(m.chooser);
}

}  // namespace kova::data
