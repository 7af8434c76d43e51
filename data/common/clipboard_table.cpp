#include "clipboard_table.h"

#include "dialogs.h"
#include "files.h"
#include "missing.h"
#include "runtime_error.h"
#include "number_text.h"
#include "text.h"
#include "work_files.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kova::data {

namespace {

bool allowed(char c) { return std::string_view("-0.123456789").find(c) != std::string_view::npos; }

bool refusing(char c)
{
    return std::string_view("ABCFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz?/*=)(&%#!").find(c) !=
           std::string_view::npos;
}

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The exponent letter of a number ("1E+03", "2.5D-1") or the sign after it:
// part of the number, never a separator.
bool exponent_part(const std::string& line, size_t i)
{
    char c = line[i];
    if ((c == 'E' || c == 'D') && i > 0 && (digit(line[i - 1]) || line[i - 1] == '.')) return true;
    return c == '+' && i > 0 && (line[i - 1] == 'E' || line[i - 1] == 'D') && exponent_part(line, i - 1);
}

bool number_char(const std::string& line, size_t i) { return allowed(line[i]) || exponent_part(line, i); }

// The lines of the text as Shift-JIS bytes, without their line ends; a last
// line without a line break is a line too.
std::vector<std::string> text_lines(std::string_view text)
{
    std::string bytes = kova::to_sjis(text);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The number a field holds, or -999 when it holds none. A number beyond the
// range of a single ("55D573", "1E+39") holds none either: it could be neither
// stored nor written back to a values file.
float field_value(const std::string& field)
{
    size_t i = field.find_first_not_of(' ');
    if (i == std::string::npos) return kova::kMissing;
    if (field[i] == '-' || field[i] == '+') ++i;
    if (i < field.size() && field[i] == '.') ++i;
    if (i >= field.size() || !digit(field[i])) return kova::kMissing;
    double v;
    try {
        v = kova::val(field);
    } catch (const kova::RunTimeError&) {
        return kova::kMissing;
    }
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return kova::kMissing;
    return static_cast<float>(v);
}

std::string number_characters(const std::string& field)
{
    std::string kept;
    for (size_t i = 0; i < field.size(); ++i)
        if (number_char(field, i)) kept += field[i];
    return kept;
}

// A tab, or the escape character that some programs put between the
// cells of a copied table in its place.
bool is_tab(char c) { return c == '\t' || c == '\x1b'; }

std::vector<std::string> split_fields(const std::string& line, bool blank_separated)
{
    std::vector<std::string> fields;
    std::string field;
    if (!blank_separated) {
        for (char c : line) {
            if (is_tab(c)) {
                fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        fields.push_back(field);
        return fields;
    }
    // Blanks end a field; a comma ends one too, and two commas in a row
    // (or a comma at the start) stand around an empty field.
    bool closed_by_blank = false;
    for (char c : line) {
        if (c == ',') {
            if (!field.empty() || !closed_by_blank) fields.push_back(field);
            field.clear();
            closed_by_blank = false;
        } else if (c == ' ' || is_tab(c)) {
            if (!field.empty()) {
                fields.push_back(field);
                field.clear();
                closed_by_blank = true;
            }
        } else {
            field += c;
            closed_by_blank = false;
        }
    }
    if (!field.empty()) fields.push_back(field);
    return fields;
}

}  // namespace

TableShape scan_table_text(std::string_view text)
{
    TableShape s;
    std::vector<std::string> lines = text_lines(text);
    s.rows = static_cast<int>(lines.size());
    std::string line = lines.empty() ? std::string() : lines.front();
    int tabs = 0, numbers = 0;
    // The last character is only looked at as the one after a separator.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        char c = line[i];
        if (refusing(c)) {
            s.refused = true;
            return s;
        }
        if (is_tab(c)) {
            ++tabs;
        } else if (!number_char(line, i) && allowed(line[i + 1])) {
            s.blank_separated = true;
        }
    }
    for (size_t i = 0; i < line.size(); ++i)
        if (number_char(line, i) && (i == 0 || !number_char(line, i - 1))) ++numbers;
    // Tabs separate one column more than their number (an empty cell is a
    // column); blanks and commas separate the numbers they stand between.
    s.columns = s.blank_separated ? numbers : tabs + 1;
    return s;
}

bool is_data_table(const TableShape& s)
{
    if (s.refused) return false;
    if (s.columns < 3 && s.rows < 3) return false;
    return s.columns <= 999 && s.rows <= 32000;
}

void parse_table_text(std::string_view text, const TableShape& shape, DataSet& d, TabFields tab_fields)
{
    d.variables = static_cast<int16_t>(shape.columns);
    d.samples = static_cast<int16_t>(shape.rows);
    d.allocate(kova::kMissing);
    d.names.clear();
    for (int c = 1; c <= d.variables; ++c) d.names.push_back("var" + kova::text_form(c));
    std::vector<std::string> lines = text_lines(text);
    for (int j = 1; j <= shape.rows && j <= static_cast<int>(lines.size()); ++j) {
        std::vector<std::string> fields = split_fields(lines[static_cast<size_t>(j - 1)], shape.blank_separated);
        const bool numbers_only = !shape.blank_separated && tab_fields == TabFields::number_characters;
        for (int c = 1; c <= shape.columns && c <= static_cast<int>(fields.size()); ++c) {
            const std::string& field = fields[static_cast<size_t>(c - 1)];
            d.at(j, c) = field_value(numbers_only ? number_characters(field) : field);
        }
    }
}

bool read_clipboard_table(std::string& text, TableShape& shape)
{
    try {
        kova::delete_if_exists(kova::work::kScratchText);
        text = kova::clipboard_text();
        shape = scan_table_text(text);
    } catch (const kova::RunTimeError&) {
        return false;
    }
    return is_data_table(shape);
}

}  // namespace kova::data
