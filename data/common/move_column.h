// The caller's side of the single-variable hand-over: one column goes to
// kovamove through kovastop.tmp with the sample count and the variable
// number on its command line, and comes back when kovamove leaves the file.
// The data editor and the matrix entry program hand their current column
// this way.
#pragma once

#include "forms.h"

#include <cstdint>
#include <string>

namespace kova::data {

// The command line of kovamove: the count and the variable number, each in
// the number form without its trailing blank, joined by "=" (" 25= 3").
std::string move_command_line(int16_t samples, int16_t variable);

// Hands samples 1..n of `column` (1-based, element 0 unused) to kovamove,
// waits for it, and reads the values back when kovamove has written
// kovastop.tmp (a short file fills the column as far as it goes). Without
// kovamove, or when it ends without the file, or on any fault of the
// exchange, the column stays as it was. kovastop.tmp is gone afterwards.
// True when values were read back.
bool move_column(kova::Form& form, int16_t samples, int16_t variable, float* column);

}  // namespace kova::data
