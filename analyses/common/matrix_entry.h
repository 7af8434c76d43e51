// The hand-over to the matrix entry program: an entry task for a new
// matrix of rows x columns, the program started and waited for while the
// main form is hidden, and the typed values read back.
#pragma once

#include "arrays.h"

#include <cstdint>

namespace analyses {

// The typed matrix, rows x columns (cells left empty hold -999). Leaving
// the entry without keeping the matrix, or a result file shorter than the
// matrix, ends in the restart question; run-time errors go to the system
// error stop. `mode` is the task's third line: " " a new matrix, "1" a
// correlation matrix.
kova::Mat<float> enter_matrix(int16_t columns, int16_t rows, const char* mode = " ");

}  // namespace analyses
