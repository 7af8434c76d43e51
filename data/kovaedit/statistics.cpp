// The basic statistics table after a save: the statistics of every
// variable with a progress bar, the screen that selects the variables, and
// the table in the result box, printed on request.
#include "kovaedit.h"

#include "forms.h"
#include "kovavill.h"
#include "mask.h"
#include "number_text.h"
#include "question_dialogs.h"
#include "statistics.h"
#include "text.h"

#include <cmath>

namespace kovaedit {

namespace {

// Takes the data set in state.data from its values to a table that the user can read and print.
// basic_statistics_table has the variables computed under a progress bar, gives the results to
// select_variables, and passes the chosen numbers to show_table; an empty choice skips the table.
// The vector of results lives for one run, and the selection screen changes its marks and names in
// place, while the names in state.data stay as they were. Variable numbers count from 1, places in
// the vector from 0.
kova::Form& main_form() { return kova::form("MAINFORM"); }

// Takes the place of an unusable variable's name. draw_page and select_variables search names for
// its first part, SDが算出, so this text cannot be changed here alone.
const char* const kUnusable = "SDが算出できない";

// A page moves on by 15 variables but shows up to 18, so the last three rows of a full page return
// as the first three of the next. With 40 variables, page 1 shows 1 to 18, page 2 shows 16 to 33
// and page 3 shows 31 to 40.
struct Selection {
    std::vector<VariableStatistics>& stats;
    int page = 1;
    int row = 1;

    int count() const { return static_cast<int>(stats.size()); }
    int first() const { return (page - 1) * 15 + 1; }
    // The 3 lets the last page use all 18 rows: 18 variables fit on one page, while 19 make a
    // second page that shows 16 to 19.
    bool has_next() const { return count() > page * 15 + 3; }
    int rows() const { return has_next() ? 18 : count() - first() + 1; }
    // The variable's number is first() + row - 1 and its place is one less, hence the 2: row 3 of
    // page 2 is variable 18 at place 17.
    VariableStatistics& current() { return stats[static_cast<size_t>(first() + row - 2)]; }
};

void draw_progress_frame()
{
    kova::Form& f = main_form();
    f.fill_box(155, 375, 365, 400, 14);
    f.fill_box(160, 380, 360, 395, 1);
}

void draw_page(const Selection& s)
{
    kova::Form& f = main_form();
    // All 18 rows are blanked before the test of rows(), so a short last page keeps no lines of a
    // fuller one.
    for (int r = 1; r <= 18; ++r) {
        f.color(7, 2);
        f.locate(0, r + 1);
        f.print(std::string(78, ' '));
        if (r > s.rows()) continue;
        const int i = s.first() + r - 1;
        const VariableStatistics& v = s.stats[static_cast<size_t>(i - 1)];
        f.locate(1, r + 1);
        f.print("ﾍﾝｽｳ  " + kova::format_using("###", i));
        f.color(7, 2, r == s.row ? 5 : 4);
        f.locate(11, r + 1);
        f.print(v.mark == 1 ? "  算出  " : " 未算出 ");
        f.color(v.name.find("SDが算出") != std::string::npos ? 2 : 7, 2);
        f.locate(21, r + 1);
        f.print(kova::sjis_left(v.name, 34));
    }
    f.color(7, 2);
    kova::data::editor_hide_button4();
    kova::data::editor_hide_button5();
    if (s.has_next()) {
        kova::data::editor_show_button4();
        f.control("BUTTON4").set_caption("↓");
    }
    if (s.page > 1) {
        kova::data::editor_show_button5();
        f.control("BUTTON5").set_caption("↑");
    }
}

// An unusable variable stays at 0 whatever is asked, so the command for all variables cannot mark
// it.
void set_mark(VariableStatistics& v, int16_t mark) { v.mark = v.usable ? mark : 0; }

void move_up(Selection& s)
{
    // Going up from row 1 of page 2, variable 16, leads to row 15 of page 1, variable 15, and not
    // to row 18, which would be a later variable.
    if (--s.row >= 1) return;
    if (s.page > 1) {
        --s.page;
        s.row = 15;
    } else {
        kova::beep();
        s.row = 1;
    }
}

void move_down(Selection& s)
{
    ++s.row;
    // The end of the list is tested first and wraps to the very first variable. Otherwise a page
    // with a successor is left after row 15: with 40 variables, row 16 of page 1 is variable 16,
    // the same as row 1 of page 2. The last page has no successor, so its rows run on to the end.
    if (s.first() + s.row - 1 > s.count()) {
        s.page = 1;
        s.row = 1;
    } else if (s.row > 15 && s.has_next()) {
        ++s.page;
        s.row = 1;
    }
}

// The selection screen: the numbers of the variables marked for the table
// (none when the user ran it without a mark).
std::vector<int> select_variables(std::vector<VariableStatistics>& stats)
{
    kova::Form& f = main_form();
    f.color(7, 2);
    f.cls();
    f.locate(0, 0);
    f.color(1, 2);
    f.print(std::string(6, ' ') + "算出する変数の確認 <0:未算出 1:算出 A:全変数>");
    for (size_t i = 0; i < stats.size(); ++i) {
        if (stats[i].name.empty()) stats[i].name = "var " + std::to_string(i + 1);
        if (!stats[i].usable) stats[i].name = kUnusable;
    }
    f.color(7, 2);
    f.locate(7, 21);
    f.print("矢印・数字キーで変更≫ 実行 (Esc)");
    for (int r = 1; r <= 17; ++r) f.line(52, 36 + 18 * r, 450, 36 + 18 * r, 0);
    kova::data::editor_show_button2();
    f.control("BUTTON2").set_caption("全変数");
    f.control("BUTTON1").set_caption("実行");
    // A click left from an earlier screen would toggle a row here, so the flag is cleared before
    // the left button is trapped.
    state.pick_pending = false;
    kova::set_mouse_trap(kova::Mouse::Left, true);
    Selection s{stats};
    draw_page(s);
    for (;;) {
        int16_t button = 0;
        std::string key = poll_key(button);
        if (key.empty() && button == 0 && !state.pick_pending) continue;
        if (state.pick_pending) {
            state.pick_pending = false;
            int16_t row = 0;
            kovavill::shol(static_cast<int16_t>(s.rows()), state.pick_x, state.pick_y, row);
            // A click that gives row 0, or that comes while run_flag is set, is dropped. Another
            // one moves the cursor and then acts as the key \x1c, which toggles the mark.
            if (row == 0 || state.run_flag != 0) continue;
            s.row = row;
            key = "\x1c";
        }
        if (button == 1 || key == "\x1b") break;
        if (button == 2 || key == "A" || key == "a") {
            for (VariableStatistics& v : stats) set_mark(v, 1);
            s.row = 1;
        } else if (button == 4 && s.has_next()) {
            ++s.page;
            s.row = 1;
        } else if (button == 5 && s.page > 1) {
            --s.page;
            s.row = 15;
        } else if (key == "\x1c" || key == "\x1d") {
            set_mark(s.current(), s.current().mark == 1 ? 0 : 1);
        } else if (key == "0" || key == "1") {
            s.current().mark = key == "1" ? 1 : 0;
        } else if (key == "\x1e") {
            move_up(s);
        } else if (key == "\x1f") {
            move_down(s);
        }
        draw_page(s);
    }
    kova::set_mouse_trap(kova::Mouse::Left, false);
    kova::data::editor_hide_button4();
    kova::data::editor_hide_button5();
    kova::data::editor_hide_button2();
    std::vector<int> selected;
    // The key 1 sets a mark without going through set_mark, so the test of the name is what keeps
    // an unusable variable out of the table.
    for (size_t i = 0; i < stats.size(); ++i)
        if (stats[i].mark == 1 && stats[i].name.find("SDが算出") == std::string::npos)
            selected.push_back(static_cast<int>(i + 1));
    return selected;
}

// The table in the result box until 終了 or a key; 印刷 prints it.
void show_table(const std::vector<VariableStatistics>& stats, const std::vector<int>& selected)
{
    kova::Form& f = main_form();
    const kova::data::DataSet& d = state.data;
    f.locate(18, 0);
    f.print(std::string(60, ' '));
    f.locate(0, 21);
    f.print(std::string(78, ' '));
    f.fill_box(0, 392, 646, 457, 14);
    kova::Control box = f.control("EDIT1");
    box.set_text(statistics_table_text(d.path, d.samples, stats, selected));
    box.set_font("ＭＳ ゴシック", 12);
    box.set_visible(true);
    kova::data::editor_show_button2();
    f.control("BUTTON2").set_caption("印刷");
    f.control("BUTTON1").set_caption("終了");
    for (;;) {
        int16_t button = 0;
        std::string key = poll_key(button);
        if (button == 2) {
            // A cancelled print dialog returns to waiting with the table still open. The printout
            // is built from the statistics again, not from the text in the box, because its lines
            // are wider.
            if (!kova::print_dialog()) continue;
            f.set_pointer(kova::Pointer::Hourglass);
            print_statistics_lines(d.path, statistics_print_lines(d.path, d.samples, stats, selected));
            f.set_pointer(kova::Pointer::Normal);
            continue;
        }
        if (button == 1 || !key.empty()) break;
    }
    kova::data::editor_hide_button2();
    box.set_text("");
    box.set_visible(false);
}

}  // namespace

void basic_statistics_table()
{
    kova::Form& f = main_form();
    const kova::data::DataSet& d = state.data;
    // A single variable gets no statistics and no table.
    if (d.variables < 2) return;
    f.set_pointer(kova::Pointer::Hourglass);
    draw_progress_frame();
    int edge = 160;
    std::vector<VariableStatistics> stats;
    bool same_counts = compute_statistics(d, stats, [&](int i) {
        // The bar runs from 160 to 360. With 8 variables, the third moves the edge from 210 to 235
        // and only that strip is filled; the last variable ends exactly at 360.
        const int x = static_cast<int>(std::nearbyint(160.0 + 200.0 * i / d.variables));
        f.fill_box(edge, 382, x, 393, 5);
        edge = x;
    });
    // Without matching counts the results are not shown, and ask_restart does not come back here.
    if (!same_counts) ask_restart();
    f.cls(5);
    f.set_pointer(kova::Pointer::Normal);
    std::vector<int> selected = select_variables(stats);
    if (!selected.empty()) show_table(stats, selected);
}

}  // namespace kovaedit
