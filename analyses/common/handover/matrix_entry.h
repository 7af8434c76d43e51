// The hand-over to the matrix entry program: an entry task for a new
// matrix of rows x columns, the program started and waited for while the
// main form is hidden, and the typed values read back.
#pragma once

#include "arrays.h"
#include "frame.h"

#include <cstdint>

namespace analyses {

// The typed matrix, rows x columns (cells left empty hold -999). Leaving
// the entry without keeping the matrix ends in the restart question, a
// result file shorter than the matrix in `on_short` (the restart question
// unless the caller names another step); run-time errors go to the system
// error stop. `mode` is the task's third line: " " a new matrix, "1" a
// correlation matrix.
kova::Mat<float> enter_matrix(int16_t columns, int16_t rows, const char* mode = " ",
                              frame::Step on_short = frame::ask_restart);

}  // namespace analyses
