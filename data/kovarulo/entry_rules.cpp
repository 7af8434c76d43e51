/*
 * Turns cell values into the text a grid cell shows, and typed or pasted characters into an entry
 * and its value. Plain digits and committed entries both pass through cut_cell_text, so an entry
 * longer than the field is worth what the field shows. clipboard_entry replays its text through
 * edit_entry, so pasting obeys the typing rules. Nothing is kept between calls; edit_entry changes
 * the string its caller owns.
 */
#include "entry_rules.h"

#include "mask.h"
#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace kovarulo {

namespace {

const char* const kMasks[] = {"########", "######.#", "#####.##", "####.###"};

bool holds(const std::string& text, char c) { return text.find(c) != std::string::npos; }

// The standard text form without its blanks.
std::string standard_form(float value)
{
    std::string t = kova::text_form(value);
    return t.substr(t.find_first_not_of(' '));
}

// Whole values of 8 characters at most print in the cell as they are.
bool fits_whole(float value) { return value < 99999999.5f && value > -9999999.5f; }

}  // namespace

std::string cut_cell_text(const std::string& text)
{
    if (text.size() < 8) return text;
    std::string t = text.substr(0, 7);
    if (t[6] == '.') t.resize(6);
    return t;
}

std::string cell_text(float value)
{
    if (value == 0) return "";
    std::string form = standard_form(value);
    if (form.find("E-") != std::string::npos) {
        // Rounds in double, halves upward: 3e-7 gives floor(0.003 + 0.5) = 0, and that zero
        // becomes an empty text.
        value = static_cast<float>(std::floor(value * 10000.0 + 0.5) / 10000.0);
        if (value == 0) return "";
        form = standard_form(value);
    }
    if (form.find("E+") != std::string::npos) {
        char buf[32];
        // Returns before cut_cell_text, which would take the eighth character. A minus sign costs
        // one decimal, so 1.00E+09 and -2.5E+09 are both 8 long.
        std::snprintf(buf, sizeof buf, fits_whole(value) ? "%.0f" : value < 0 ? "%.1E" : "%.2E",
                      static_cast<double>(value));
        return buf;
    }
    std::string text;
    for (char c : form)
        if (std::strchr(kEntryCharacters, c)) text += c;
    return cut_cell_text(text);
}

std::string cell_print(float value)
{
    std::string text = cell_text(value);
    if (holds(text, 'E')) return text;
    size_t point = text.find('.');
    int mask = 1;
    if (point != std::string::npos) {
        size_t d = text.size() - point - 1;
        // No decimals select mask 1, one selects 2, two select 3, and three or more share mask 4.
        mask = d >= 3 ? 4 : static_cast<int>(d) + 1;
    }
    return kova::format_using(kMasks[mask - 1], kova::val(text));
}

int edit_entry(std::string& entry, char ch)
{
    if (ch == '.' && !entry.empty() && holds(entry, '.')) return 1;
    size_t length = entry.size();
    entry += ch;
    bool point = holds(entry, '.'), minus = holds(entry, '-');
    // length is the size before ch, so a seventh digit clears "123456"; a leading minus sign moves
    // that limit to the eighth character.
    if ((ch == '-' && length >= 2) || (length == 6 && !point && !minus) || (length == 7 && minus && !point)) {
        entry.clear();
        return 1;
    }
    if (length < 7) return 0;
    if (entry.size() >= 7 && entry[6] == '.') entry.resize(6);
    return 2;
}

bool committable(const std::string& entry)
{
    for (const char* no : {"", "-", ".", "-.", "-0.", "0."})
        if (entry == no) return false;
    return entry[0] != 'S';
}

float entry_value(const std::string& entry) { return static_cast<float>(kova::val(cut_cell_text(entry))); }

bool clipboard_entry(const std::string& text, std::string& entry)
{
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return false;
    std::string number = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    std::string typed;
    // One beep refuses the whole text, and the caller's entry is written only after the last
    // character passes.
    for (char c : number)
        if (!std::strchr(kEntryCharacters, c) || edit_entry(typed, c) != 0) return false;
    if (typed != number) return false;
    entry = typed;
    return true;
}

int16_t smaller_step(int16_t samples)
{
    int16_t s10 = samples / 10, s20 = samples / 20;
    // s20 exceeds 10 from 220 samples on; from 110 to 219 the tenth serves as the smaller step and
    // larger_step gives 0.
    if (s20 > 10) return s20;
    return s10 > 10 ? s10 : 0;
}

int16_t larger_step(int16_t samples)
{
    int16_t s10 = samples / 10, s20 = samples / 20;
    return s20 > 10 && s10 > 10 ? s10 : 0;
}

bool task_fits(int variables, int samples, int mode)
{
    if (variables < 1 || variables > 999 || samples < 1 || samples > 32000) return false;
    return mode != 1 || variables == samples;
}

}  // namespace kovarulo
