#include "table_scan.h"

#include "text.h"

#include <algorithm>
#include <string>

namespace menu {

namespace {

bool allowed(char c) { return std::string_view("-0.123456789").find(c) != std::string_view::npos; }

bool refusing(char c)
{
    return std::string_view("ABCFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz?/*=)(&%#!").find(c) !=
           std::string_view::npos;
}

}  // namespace

TableShape scan_table_text(std::string_view text)
{
    TableShape s;
    // The scan looks at the bytes of the text as the package's files hold it.
    std::string bytes = kova::to_sjis(text);
    std::string line = bytes.substr(0, bytes.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The last character is only looked at as the one after a separator.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        char c = line[i];
        if (refusing(c)) {
            s.refused = true;
            return s;
        }
        if (c == '\t') {
            ++s.columns;
        } else if (!allowed(c) && allowed(line[i + 1])) {
            ++s.columns;
            s.blank_separated = true;
        }
    }
    // Tabs separate one column more than their number.
    if (!s.blank_separated) ++s.columns;
    // The text is read as a file that ends with one more line end, so a text
    // that ends with a line break has as many rows after the first line as
    // it has line breaks.
    s.rows = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
    return s;
}

bool is_data_table(const TableShape& s)
{
    if (s.refused) return false;
    if (s.columns < 3 && s.rows < 3) return false;
    return s.columns <= 999 && s.rows <= 32000;
}

}  // namespace menu
