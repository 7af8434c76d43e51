// The rows of the recoding screen: for each row an old value (a distinct
// value of the column) and the text typed for its new value; the current
// row j is shown on text row j + 5, the text from column 44.
#pragma once

#include "forms.h"

#include <string>
#include <vector>

namespace kova::data {

struct RecodeRow {
    float old_value = 0;
    std::string text;     // the new value as typed
    float new_value = 0;
};

struct RecodeTable {
    std::vector<RecodeRow> rows;  // rows[0] unused: rows 1..count
    int j = 1;                    // the current row
    RecodeRow& current() { return rows[static_cast<size_t>(j)]; }
};

// An empty text takes the old value's number form; then shown.
void default_recode_entry(kova::Form& form, RecodeTable& t);
// The text without a leading blank, shown over 36 blanks from column 42.
void show_recode_entry(kova::Form& form, RecodeTable& t);
// The text set back to the old value's number form and shown.
void reset_recode_entry(kova::Form& form, RecodeTable& t);
// One key of the recoding screen: the arrows and Enter move to the next or
// the previous row (an empty text taking the old value's form), Backspace
// and Delete take the last character off, and the characters of
// "-.0123456789" are typed (a second point, or a minus sign after the first
// character, ignored); the rows wrap round. False for Esc.
bool take_recode_key(kova::Form& form, RecodeTable& t, const std::string& key);

}  // namespace kova::data
