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

// What came back from kovamove.
enum class MoveResult {
    unchanged,  // no kovamove, no file back, or a fault of the exchange
    read_back,  // all n values read back into the column
    refused,    // the file came back short or unreadable: the column kept
};

// Hands samples 1..n of `column` (1-based, element 0 unused) to kovamove,
// waits for it, and reads the values back when kovamove has written
// kovastop.tmp. The column changes only when the file holds all n values.
// kovastop.tmp is gone afterwards.
MoveResult move_column(kova::Form& form, int16_t samples, int16_t variable, float* column);

}  // namespace kova::data
