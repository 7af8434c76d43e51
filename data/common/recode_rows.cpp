/*
 * Edits the typed new values of the recoding table and keeps the current row's text on screen in
 * step. take_recode_key is the entry point for a key; the other functions change or print the row
 * that `t.j` points to, so the table must hold at least one row beyond the unused rows[0].
 */
#include "recode_rows.h"

#include "value_text.h"

#include <cstring>

namespace kova::data {

void default_recode_entry(kova::Form& form, RecodeTable& t)
{
    if (t.current().text.empty()) t.current().text = value_text(t.current().old_value);
    show_recode_entry(form, t);
}

void show_recode_entry(kova::Form& form, RecodeTable& t)
{
    std::string& text = t.current().text;
    // `text` is a reference, so the blank is removed from the stored text as well as from the
    // screen.
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    form.locate(42, t.j + 5);
    form.print(std::string(36, ' '));
    form.locate(44, t.j + 5);
    form.print(text);
}

void reset_recode_entry(kova::Form& form, RecodeTable& t)
{
    t.current().text = value_text(t.current().old_value);
    show_recode_entry(form, t);
}

bool take_recode_key(kova::Form& form, RecodeTable& t, const std::string& key)
{
    if (key.empty()) return true;
    const int code = static_cast<unsigned char>(key[0]);
    if (code == 27) return false;
    std::string& text = t.current().text;
    if (code == 31 || code == 28 || code == 30 || code == 29 || code == 13) {
        // Runs before `j` changes, because it fills and prints the row being left.
        default_recode_entry(form, t);
        t.j += code == 30 || code == 29 ? -1 : 1;
    } else if (code == 8 || code == 127) {
        if (text.empty()) return true;
        text.pop_back();
        show_recode_entry(form, t);
    } else if (key.size() == 1 && std::strchr("-.0123456789", code) != nullptr) {
        if (code == '.' && text.find('.') != std::string::npos) return true;
        if (code == '-' && !text.empty()) return true;
        text += static_cast<char>(code);
        show_recode_entry(form, t);
    }
    const int rows = static_cast<int>(t.rows.size()) - 1;
    // With 3 rows, going down from row 3 gives 4 and wraps to 1; going up from row 1 gives 0 and
    // wraps to 3.
    if (t.j > rows) t.j = 1;
    if (t.j < 1) t.j = rows;
    return true;
}

}  // namespace kova::data
