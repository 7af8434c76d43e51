// Choice 3 with a table on the clipboard: the clipboard is emptied at once
// and, when its text is a table of numbers, the user may turn it into a
// data set, which goes on like a text file that was read.
#include "kovaedit.h"

#include "clipboard_table.h"
#include "dialogs.h"
#include "forms.h"
#include "mask.h"
#include "runtime_error.h"

#include <string_view>

namespace kovaedit {

namespace {

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The lines of the text, a last line without a line end included.
std::function<bool(std::string&)> text_lines(const std::string& text)
{
    return [&text, at = size_t{0}](std::string& line) mutable {
        if (at >= text.size()) return false;
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        at = end + 1;
        return true;
    };
}

}  // namespace

std::optional<Next> import_clipboard_text()
{
    kova::Form& f = main_form();
    std::string text;
    kova::data::TableShape shape;
    const bool table = kova::data::read_clipboard_table(text, shape);
    try {
        kova::clear_clipboard();
    } catch (const kova::RunTimeError&) {
        // The offer is made once in any case.
    }
    if (!table) return std::nullopt;
    f.fill_box(185, 170, 455, 220, 2, 15);
    f.color(7, 2);
    f.locate(24, 10);
    f.print("クリップボードにデータがあります");
    f.locate(24, 11);
    f.print(kova::format_using("＜ 変数 #### 、サンプル ##### ＞", {static_cast<double>(shape.columns), static_cast<double>(shape.rows)}));
    const std::string reply = ask_yes_no("このデータをKOVA用Datafileに変換しますか ?");
    print_import_title();
    if (reply != "y") return std::nullopt;
    const int16_t columns = static_cast<int16_t>(shape.columns);
    if (shape.blank_separated) return finish_reading(read_free_format(columns, text_lines(text), shape.rows));
    f.set_pointer(kova::Pointer::Hourglass);
    kova::data::parse_table_text(text, shape, state.data, kova::data::TabFields::number_characters);
    f.set_pointer(kova::Pointer::Normal);
    f.locate(29, 10);
    f.print(kova::format_using("現 サンプル数 ##### 個", shape.rows));
    return finish_text_import();
}

}  // namespace kovaedit
