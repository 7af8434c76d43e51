// Numbers written as the package's print statement writes them, and read
// back as its VAL reads them.
//
//   print form: a blank or "-", the digits with no 0 before the point, and
//               one trailing blank (" 12 ", " .5 ", "-3.25 ");
//   text form:  the print form without its trailing blank (" 12");
//   CSV form:   no blanks at all ("12", ".5", "-3.25").
//
// A single shows at most 6 significant digits and a double at most 15 (a
// single written to a file shows the digits that keep it: see value_digits);
// the exponent form ("1.5E+07", "1D+016") is used when the fixed form would need
// more digits before the point than that, or more of them after it. A single
// writes its exponent with "E" and at least two digits, a double with "D"
// and three. A value that is not finite (NaN, infinity) raises the overflow
// error (6): it is never printed as a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kova {

std::string print_form(float v);
std::string print_form(double v);
std::string print_form(int v);
std::string print_form(long v);

std::string text_form(float v);
std::string text_form(double v);
std::string text_form(int v);
std::string text_form(long v);

// The CSV form of a single holds the digits that keep it (value_digits).
std::string csv_form(float v);
std::string csv_form(double v);

// The digits of a single as the print statement gives them, with no blanks
// (a leading "-" for a negative value).
std::string number_digits(float v);
std::string number_digits(double v);

// A single as a file keeps it: the print statement's digits when its six
// significant digits read back as the same single, otherwise the fewest that
// do (seven to nine), laid out by the same rules with that many digits in
// place of six ("1.23457E+06" is written "1234567", ".1234567" stays
// fixed). So every value of at most six significant digits keeps the text
// that the print statement gives it.
std::string value_digits(float v);
// value_digits with the print form's blanks (" 1234567 "), for hand-over
// files written in the print statement's form.
std::string value_print_form(float v);

// The fewest significant digits that read back as |v| (v finite, not 0):
// their count (1 to 9), the digits at `digits` (room for 9) and the decimal
// exponent of the first.
int shortest_digits(float v, char* digits, int& exp10);

// A single in the form of the values file: C's "%lg" of the single widened
// to double, with an exponent of at least three digits ("1.23457e+006"),
// when those six digits read back as the single; otherwise the fewest digits
// that do, as "%.<n>lg" shows n digits ("1234567", "1.2345679e+008").
std::string data_value_form(float v);
// The same form written at out (at most 16 bytes; out must have room for
// 24, which may all be written); returns its end.
char* data_value_chars(float v, char* out);

// VAL: the number that the leading numeric part of a text gives (blanks and
// tabs are skipped, as the run time does); 0 when there is none.
double val(std::string_view text);

// Assigning a real to a 16-bit integer: rounds half to even; outside
// -32768..32767 raises error 6.
int16_t to_int16(double v);
// A 32-bit integer the same way.
int32_t to_int32(double v);
// A 16-bit integer argument of a routine call: rounds half away from zero;
// out of range raises error 6.
int16_t arg_int16(double v);
// INT: the largest integer not above v.
double int_floor(double v);
// FIX: v with its fraction dropped.
double int_fix(double v);
// 16-bit integer arithmetic with the run time's overflow check (error 6).
int16_t checked16(long v);

}  // namespace kova
