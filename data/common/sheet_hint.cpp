#include "sheet_hint.h"

#include "forms.h"
#include "number_text.h"
#include "text.h"

#include <string>

namespace kova::data {

namespace {

// The number of a page-step label ("STEP20" -> "20").
std::string step_number(const std::string& label) { return label.size() > 4 ? label.substr(4) : ""; }

std::string step_hint(const std::string& label, const char* direction)
{
    return label.empty() ? "" : "カーソルを" + step_number(label) + direction;
}

std::string row_hint(const Sheet& s, int row)
{
    switch (row) {
    case 1: return "サンプル番号１を最上部に移動";
    case 2: return "カーソルを４上移動";
    case 3: return "カーソルを10上移動";
    case 4: return step_hint(s.step_a, "上移動");
    case 5: return step_hint(s.step_b, "上移動");
    case 15: return step_hint(s.step_b, "下移動");
    case 16: return step_hint(s.step_a, "下移動");
    case 17: return "カーソルを10下移動";
    case 18: return "カーソルを４下移動";
    case 19: return "最後部サンプルを最下部に移動";
    }
    if (row < 8 || row > 12) return "";
    const std::string& name = s.data->names[static_cast<size_t>(s.current_variable - 1)];
    if (name.find("var") != std::string::npos) return "";
    const std::string shown = kova::sjis_width(name) > 28 ? kova::sjis_left(name, 26) + "･･" : name;
    return "変数" + kova::text_form(static_cast<int>(s.current_variable)) + "番：  " + shown;
}

void set_text1(const std::string& text) { kova::form("MAINFORM").control("TEXT1").set_caption(text); }

}  // namespace

std::string file_name_hint(const std::string& name)
{
    const int width = kova::sjis_width(name);
    return "ファイル名：　" + (width > 28 ? "･･" + kova::sjis_mid(name, width - 25, 26) : name);
}

std::string sheet_edge_hint(const Sheet& s, int row, int column, const std::string& file_hint)
{
    if (row != 0) return row_hint(s, row);
    switch (column) {
    case 0: return "（サンプル１、変数１）を左上端に移動";
    case 1: return "変数番号１を左端に移動";
    case 2: return "カーソルを２左移動";
    case 3: return "カーソルを５左移動";
    case 4: return step_hint(s.step_c, "左移動");
    case 5: return file_hint;
    case 6: return step_hint(s.step_c, "右移動");
    case 7: return "カーソルを５右移動";
    case 8: return "カーソルを２右移動";
    case 9: return "最後の変数を右端に移動";
    }
    return "";
}

void show_hover_hint(const Sheet& s, const std::string& file_hint, int16_t& shown_row, int16_t& shown_column)
{
    const int x = kova::mouse_x(), y = kova::mouse_y();
    const int row = y / 18, column = (x + 9) / 64;
    if (x < 2 || y < 1 || (row != 0 && column != 0)) {
        set_text1("");
        shown_row = 20;
        shown_column = 10;
        return;
    }
    if (row == shown_row && column == shown_column) return;
    set_text1(sheet_edge_hint(s, row, column, file_hint));
    shown_row = static_cast<int16_t>(row);
    shown_column = static_cast<int16_t>(column);
}

}  // namespace kova::data
