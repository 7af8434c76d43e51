// The rules of the matrix entry sheet that need no window: the text a cell
// shows for its value, the line editor's length and sign rules, the commit
// rule, the step sizes of a sheet, and the checks of a task.
#pragma once

#include <cstdint>
#include <string>

namespace kovarulo {

// The characters the line editor takes.
inline constexpr const char* kEntryCharacters = "0123456789.-";

// The text a cell shows for a value: the digits, point and minus sign of its
// standard text form, cut to 7 characters (6 when the point would be the
// seventh). A value whose standard form needs a negative exponent is shown
// rounded to four decimals; one that needs a positive exponent is shown
// whole when it fits the cell, else in an exponent form of 8 characters.
// Showing never changes the value itself.
std::string cell_text(float value);
// The 8 characters printed in the cell for its text (the mask chosen by the
// number of decimals).
std::string cell_print(float value);
// An entry as a cell takes it: cut to 7 characters (6 when the point would
// be the seventh).
std::string cut_cell_text(const std::string& text);

// One character of "0123456789.-" typed into the entry: appends it under the
// length and sign rules and gives the beeps (0 accepted; 1 refused or
// cleared; 2 kept beyond the field, which shows the first 7 characters).
int edit_entry(std::string& entry, char ch);
// True when the entry is a number that Enter or a move commits (none of "",
// "-", ".", "-.", "-0.", "0.", and no pending step).
bool committable(const std::string& entry);
// The value a committed entry gives its cell.
float entry_value(const std::string& entry);
// Clipboard text as the entry: the text without surrounding blanks and line
// ends when the line editor takes every one of its characters without a
// beep; false otherwise.
bool clipboard_entry(const std::string& text, std::string& entry);

// The step sizes of the label column's step zones for N samples (0: none).
int16_t smaller_step(int16_t samples);
int16_t larger_step(int16_t samples);

// A task the sheet can hold: 1 to 999 variables, 1 to 32000 samples, and
// as many samples as variables in mode 1.
bool task_fits(int variables, int samples, int mode);

}  // namespace kovarulo
