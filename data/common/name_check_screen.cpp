// The summary of a loaded data set, the check screen of a names row that
// looks like data, and the names row made the first sample.
#include "name_check_screen.h"

#include "forms.h"
#include "mask.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "text.h"

#include <cmath>
#include <string>
#include <vector>

namespace kova::data {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// State of the check screen. Pages, rows and variables count from 1, but names is indexed from 0.
// The two flags record which menu items the screen itself enabled, so that it later disables just
// those.
struct NameScreen {
    std::vector<std::string> names;  // display names, 34 bytes at most
    int variables = 0;
    int page = 1, row = 1;
    bool up_enabled = false, down_enabled = false;  // MENU12, MENU13 enabled by the screen
};

// A page advances by 15 variables although it can show 18 rows: page 1 row 16 and page 2 row 1 are
// both variable 16.
int variable_on(const NameScreen& s, int row) { return (s.page - 1) * 15 + row; }

// Row r of the list stands on text row r + 1, below the title. The caller picks the background: 1
// for the highlighted row, 14 for the others.
void print_name(NameScreen& s, int row, int background)
{
    kova::Form& f = main_form();
    f.color(7, background);
    f.locate(12, row + 1);
    f.print(s.names[static_cast<size_t>(variable_on(s, row) - 1)]);
}

// Moves the highlight from row previous to s.row. A previous of 0 means that there is no old row
// to restore, as after a page has been drawn.
void highlight(NameScreen& s, int previous)
{
    if (previous != 0 && previous != s.row) print_name(s, previous, 14);
    print_name(s, s.row, 1);
    main_form().color(7, 14);
}

void draw_page(NameScreen& s)
{
    kova::Form& f = main_form();
    // A page is full with 18 rows when variables remain beyond them; otherwise it ends at the last
    // variable. With 20 variables page 1 shows 18 and page 2 shows 20 - 15 = 5; with 18 variables
    // one page holds them all.
    int shown = s.variables > s.page * 15 + 3 ? 18 : s.variables - (s.page - 1) * 15;
    for (int r = 1; r <= shown; ++r) {
        f.color(0, 14);
        f.locate(1, r + 1);
        f.print(kova::format_using("ﾍﾝｽｳ  ###", static_cast<double>(variable_on(s, r))));
        f.color(7, 14);
        f.locate(11, r + 1);
        f.print(std::string(57, ' '));
        f.locate(12, r + 1);
        f.print(s.names[static_cast<size_t>(variable_on(s, r) - 1)]);
    }
    highlight(s, 0);
    s.up_enabled = s.page > 1;
    s.down_enabled = s.variables > s.page * 15 + 3;
    if (s.up_enabled) f.set_menu_enabled("MENU12", true);
    if (s.down_enabled) f.set_menu_enabled("MENU13", true);
}

// Only items whose flag is set are touched. Clearing the flags makes a second call do nothing.
void disable_page_items(NameScreen& s)
{
    kova::Form& f = main_form();
    if (s.down_enabled) f.set_menu_enabled("MENU13", false);
    if (s.up_enabled) f.set_menu_enabled("MENU12", false);
    s.up_enabled = s.down_enabled = false;
}

void redraw(NameScreen& s)
{
    kova::Form& f = main_form();
    // The menu items of the old page go first, since draw_page enables those that the new page
    // needs and never disables one.
    disable_page_items(s);
    f.color(7, 14);
    for (int r = 2; r <= 20; ++r) {
        f.locate(0, r);
        f.print(std::string(57, ' '));
    }
    draw_page(s);
}

void draw_screen(NameScreen& s, int samples)
{
    kova::Form& f = main_form();
    f.color(1, 14);
    f.cls();
    f.locate(0, 0);
    f.print("　変数名の確認");
    f.color(0, 14);
    f.print(std::string(30, ' ') + "Samples =" + kova::print_form(static_cast<int>(samples)));
    f.fill_box(50, 34, 452, 362, 0);
    f.fill_box(52, 36, 450, 360, 10);
    // Seventeen rules 18 pixels apart divide the box into the 18 rows of a full page; an
    // eighteenth would fall on its lower edge, 36 + 18 * 18 = 360.
    for (int k = 1; k <= 17; ++k) f.line(52, 36 + 18 * k, 450, 36 + 18 * k, 0);
    f.line(87, 36, 87, 360, 0);
    editor_show_button2();
    f.control("BUTTON2").set_caption("中止");
    f.control("BUTTON1").set_caption("実行");
    draw_page(s);
    f.color(3, 14);
    const char* hints[] = {"  CSV fileに変数名が", "含まれていない場合、", "サンプル数が１つ減り", "ます．",
                           "  サンプル数が予想と", "合わない場合は｢中止｣", "ボタンを押して下さい"};
    for (int i = 0; i < 7; ++i) {
        f.locate(58, 4 + i);
        f.print(hints[i]);
    }
    f.color(2, 14);
    f.locate(7, 21);
    f.print("矢印キーでチェック ≫ 中止／実行キー");
    f.color(0, 14);
}

// The key loop; true when the names are accepted, false when stopped.
bool name_check_loop(NameScreen& s, int16_t& arrow_command)
{
    const std::string esc(1, char(27));
    dialog.button_code = 0;
    arrow_command = 0;
    for (;;) {
        std::string k = kova::inkey();
        // Both codes are copied and cleared at once, so that one click or menu choice is acted on
        // once and not again on the next turn.
        int16_t button = dialog.button_code;
        int16_t arrow = arrow_command;
        dialog.button_code = 0;
        arrow_command = 0;
        if (button == 1 || k == esc) return true;
        if (button == 2) return false;
        int previous = s.row;
        // The same limit as in draw_page: there is a next page only when variables lie beyond the
        // 18 rows shown.
        if (arrow == 3 && s.variables > s.page * 15 + 3) {
            ++s.page;
            s.row = 1;
            redraw(s);
        } else if (arrow == 1 && s.page > 1) {
            --s.page;
            // Row 15 is the variable just before the first one of the page being left: from page
            // 2, which starts at 16, it is variable 15.
            s.row = 15;
            redraw(s);
        } else if (k == std::string(1, char(30))) {
            if (s.row > 1) {
                --s.row;
                highlight(s, previous);
            } else if (s.page > 1) {
                --s.page;
                s.row = 15;
                redraw(s);
            } else {
                kova::beep();
            }
        } else if (k == std::string(1, char(31))) {
            // Going down past the last variable wraps to the first one, while going up from the
            // first one only beeps.
            int next = variable_on(s, s.row) + 1;
            if (next > s.variables) {
                s.page = 1;
                s.row = 1;
                redraw(s);
            } else if (next <= s.page * 15 || s.variables < s.page * 15 + 4) {
                ++s.row;
                highlight(s, previous);
            } else {
                ++s.page;
                s.row = next - (s.page - 1) * 15;
                redraw(s);
            }
        } else if (k == std::string(1, char(28)) || k == std::string(1, char(29)) || k == "0" || k == "1" || k == "2") {
            highlight(s, 0);
        }
    }
}

// Takes back what the screen switched on: the mouse traps, the second button and the page menu
// items. It runs for both outcomes of the key loop.
void end_screen(NameScreen& s)
{
    kova::set_mouse_trap(kova::Mouse::Left, false);
    kova::set_mouse_trap(kova::Mouse::Right, false);
    editor_hide_button2();
    disable_page_items(s);
}

}  // namespace

void show_data_summary(const std::string& name, int variables, int samples)
{
    kova::Form& f = kova::form("MAINFORM");
    std::string label = "Filename :  " + name;
    int width = kova::sjis_width(label);
    if (width > 60) {
        int name_width = kova::sjis_width(name);
        // A long label keeps its first 16 columns, which are the 12 of the heading and 4 of the
        // name, and the last 40 columns of the name. A name 60 wide starts again at column 21.
        // Since the label is wider than 60 here, the name is wider than 48 and the start stays
        // positive.
        label = kova::sjis_left(label, 16, true) + " … " + kova::sjis_mid(name, name_width - 39, 40, true);
        width = kova::sjis_width(label);
    }
    // Half the box width in pixels, at 8 pixels a character plus a margin of 10 on each side. A
    // label 40 wide gives w = 170, a box from 149 to 491 and, further down, text starting at
    // column 40 - 20 = 20.
    int w = 4 * width + 10;
    f.fill_box(319 - w, 156, w + 321, 185, 2);
    f.box(319 - w, 156, w + 321, 185, 15);
    f.box(320 - w, 157, w + 320, 184, 1);
    f.color(7, 2);
    f.locate(40 - static_cast<int>(std::lround((w - 10) / 8.0)), 9);
    f.print(label);
    f.fill_box(200, 212, 440, 257, 2);
    f.locate(27, 12);
    f.print(kova::format_using("Variable number  :  ######", static_cast<double>(variables)));
    f.locate(27, 13);
    f.print(kova::format_using("Sample number    :  ######", static_cast<double>(samples)));
    f.box(200, 212, 440, 257, 15);
    f.box(201, 213, 439, 256, 1);
}

bool run_name_check_screen(const DataSet& d, int16_t& arrow_command)
{
    NameScreen s;
    s.variables = d.variables;
    // The names are cut to 34 bytes to fit their field. d.names must hold an entry for each
    // variable, because the drawing code indexes the list by variable number without a check.
    for (const auto& n : d.names) s.names.push_back(kova::sjis_left(n, 34));
    // A click only restarts the key loop.
    kova::on_mouse(kova::Mouse::Left, [](int, int) {});
    kova::on_mouse(kova::Mouse::Right, [](int, int) {});
    kova::set_mouse_trap(kova::Mouse::Left, true);
    kova::set_mouse_trap(kova::Mouse::Right, true);
    draw_screen(s, d.samples);
    bool accepted = name_check_loop(s, arrow_command);
    end_screen(s);
    return accepted;
}

// Builds the larger data set aside and moves it over d at the end, because the old names and
// values are read until the loop is done. A name "12.5" becomes the value 12.5 in sample 1, and
// old sample 1 becomes sample 2.
void names_to_first_sample(DataSet& d)
{
    DataSet grown;
    grown.variables = d.variables;
    grown.samples = static_cast<int16_t>(d.samples + 1);
    grown.allocate(0.0f);
    for (int c = 1; c <= d.variables; ++c) {
        grown.at(1, c) = static_cast<float>(kova::val(d.names[static_cast<size_t>(c - 1)]));
        for (int r = 1; r <= d.samples; ++r) grown.at(r + 1, c) = d.at(r, c);
        grown.names.push_back("var" + kova::text_form(c));
    }
    grown.path = d.path;
    d = std::move(grown);
}

}  // namespace kova::data
