// Numbers written as the package's print statement writes them, and read
// back as its VAL reads them.
//
//   print form: a blank or "-", the digits with no 0 before the point, and
//               one trailing blank (" 12 ", " .5 ", "-3.25 ");
//   text form:  the print form without its trailing blank (" 12");
//   CSV form:   no blanks at all ("12", ".5", "-3.25").
//
// A single shows at most 6 significant digits and a double at most 15; the
// exponent form ("1.5E+07", "1D+016") is used when the fixed form would need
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

std::string csv_form(float v);
std::string csv_form(double v);

// The digits of a single as the print statement gives them, with no blanks
// (a leading "-" for a negative value).
std::string number_digits(float v);
std::string number_digits(double v);

// A single in the form of the values file: C's "%lg" of the single widened
// to double, with an exponent of at least three digits ("1.23457e+006").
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
