// The ruler over the first lines of a fixed-width file, and the columns of
// each variable asked on it, with the code of missing values.
#include "kovaedit.h"

#include "forms.h"
#include "mask.h"
#include "number_text.h"
#include "text.h"

#include <algorithm>

namespace kovaedit {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

std::string trimmed(const std::string& s)
{
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// One variable's entry on its row: its number and start, and with the
// length the end column.
void print_entry(int row, int v, const FixedColumn& c, bool with_length)
{
    kova::Form& f = main_form();
    f.locate(0, row);
    f.print(kova::format_using("        変数番号 ### : ", v) + kova::format_using("開始カラム番号 ###", c.start));
    if (!with_length) return;
    f.locate(45, row);
    f.print(kova::format_using("カラム長 ###", c.length));
    f.locate(63, row);
    f.print(kova::format_using("(終了ｶﾗﾑ ### )", c.start + c.length - 1));
}

// The start column of variable v, asked on the cursor's row; 0 to ask
// variable v - 1 again ("-"), -1 for a start outside the line. `row` is set
// to the entry's row.
int ask_start(int v, int& row)
{
    kova::Form& f = main_form();
    std::vector<FixedColumn>& cols = state.import.columns;
    f.print(kova::format_using("        変数番号 ### : ", v) + "開始カラム番号");
    const std::string s = f.line_input("");
    row = f.row() - 1;
    double start = kova::val(s);
    if (trimmed(s).empty()) {
        const FixedColumn& before = cols[static_cast<size_t>(std::max(v - 2, 0))];
        start = v == 1 ? 1 : before.start + before.length;
    }
    const bool back = s.find('-') != std::string::npos;
    if (back && v == 1) ask_restart();
    blank_row(row);
    f.locate(0, row);
    if (back) return 0;
    if (!(start > -32768.5 && start < 32767.5)) return -1;
    FixedColumn& c = cols[static_cast<size_t>(v - 1)];
    c.start = kova::to_int16(start);
    print_entry(row, v, c, false);
    if (c.start < 1 || c.start > state.import.width) return -1;
    return 1;
}

// The length of variable v on its row, asked again while the field would
// be longer than 15 or end past the line; false for a length below 1.
bool ask_length(int v, int row)
{
    kova::Form& f = main_form();
    FixedColumn& c = state.import.columns[static_cast<size_t>(v - 1)];
    for (;;) {
        f.locate(45, row);
        f.print("カラム長");
        const double length = kova::val(f.line_input(""));
        if (length < 0.5) return false;
        c.length = kova::to_int16(std::min(length, 32767.0));
        print_entry(row, v, c, true);
        if (c.length <= 15 && c.start + c.length - 1 <= state.import.width) return true;
        f.locate(45, row);
        f.print(std::string(33, ' '));
    }
}

}  // namespace

// The column table: start and length of each variable, "-" going back.
void ask_column_table()
{
    kova::Form& f = main_form();
    TextImport& t = state.import;
    const int n = static_cast<int>(t.columns.size());
    f.locate(0, 14);
    f.print("      開始カラム番号とカラム長を指定して下さい");
    f.color(3, 2);
    f.print(" (｢-｣付でﾊﾞｯｸします)");
    f.color(7, 2);
    f.locate(0, 16);
    int v = 1;
    while (v <= n) {
        int row = 16;
        const int start = ask_start(v, row);
        if (start == 0) {
            --v;
            continue;
        }
        if (start < 0) {
            blank_row(row);
            f.locate(0, row);
            continue;
        }
        // The page that holds the start, drawn again.
        t.page = (t.columns[static_cast<size_t>(v - 1)].start - 1) / 50;
        draw_preview_page();
        if (!ask_length(v, row)) {
            blank_row(row);
            f.locate(0, row);
            continue;
        }
        f.locate(0, row + 1);
        if (v > 3 && v < n) {
            blank_row(16);
            for (int k = v - 2; k <= v; ++k) print_entry(16 + k - (v - 2), k, t.columns[static_cast<size_t>(k - 1)], true);
            blank_row(19);
            f.locate(0, 19);
        }
        ++v;
    }
}

void ask_missing_code()
{
    kova::Form& f = main_form();
    state.import.missing = kMissingValue;
    if (ask_yes_no("欠損値に特定の数値を入れますか (｢y｣ or ｢n｣=-999) ?") != "y") return;
    f.locate(0, 21);
    state.import.missing = single_value(f.line_input("      欠損値に入れる数値は  "));
}

Next define_fixed_columns()
{
    kova::Form& f = main_form();
    TextImport& t = state.import;
    draw_preview_page();
    for (;;) {
        if (t.width > t.page * 50 + 10) {
            if (ask_yes_no("更に右側を表示しますか ?") == "y") {
                draw_preview_page();
                continue;
            }
        } else if (t.width > 60) {
            if (ask_yes_no("最初の位置に戻しますか ?") == "y") {
                t.page = 0;
                draw_preview_page();
                continue;
            }
        }
        f.locate(6, 15);
        const std::string answer = f.line_input("変数を何個設定しますか (一括変換の時は｢*｣入力)   ");
        if (answer.empty()) ask_restart();
        blank_row(15);
        if (trimmed(answer) == "*") return free_format_mode();
        const double n = kova::val(answer);
        if (n < 1 || n > 150) continue;
        t.columns.assign(static_cast<size_t>(kova::to_int16(n)), FixedColumn{});
        ask_column_table();
        ask_missing_code();
        return read_fixed_columns();
    }
}

void draw_preview_page()
{
    kova::Form& f = main_form();
    TextImport& t = state.import;
    f.fill_box(70, 126, 555, 217, 10);
    for (int row = 5; row <= 12; ++row) blank_row(row);
    const int p = ++t.page;
    const int first = (p - 1) * 50;
    f.locate(0, 5);
    f.print(kova::format_using("       ###", first + 1) + kova::format_using("      ###", first + 10));
    for (int k = 1; k <= 5; ++k) f.print(kova::format_using("       ###", (k + 1) * 10 + first));
    f.print_line();
    f.color(6, 2);
    std::string ruler = std::string(9, ' ') + "|---+----";
    for (int k = 0; k < 5; ++k) ruler += "|----+----";
    f.print_line(ruler + "|");
    f.color(7, 2);
    const int visible = t.width > p * 50 + 10 ? 60 : t.width - first;
    for (const std::string& line : t.preview) {
        const std::string part = static_cast<int>(line.size()) > first ? line.substr(static_cast<size_t>(first)) : "";
        f.print_line(std::string(9, ' ') + kova::from_sjis(kova::sjis_bytes_left(part, std::max(visible, 0), true)));
    }
}

}  // namespace kovaedit
