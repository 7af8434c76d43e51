// The "Correlation Matrix" block of the regression programs: the chosen
// columns in blocks of at most 6, r with its mark above the diagonal, the
// P cell of its t below it, one rule above and below the column numbers.
#pragma once

#include "regression_statistics.h"
#include "p_value_texts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace analyses {

// `columns` are the indices into cp, and the numbers printed for them. An
// r beyond `r_crit` (held in double) in magnitude gets "*" (equal does not); the P cells are
// those of t with n - 2 degrees of freedom in `cell_form`. A variable
// marked in `without_spread` (by its index; none when empty) has no
// correlation: its cells show "-", and a line under the block says why.
std::vector<std::string> correlation_matrix_block(const CrossProducts& cp, const std::vector<int16_t>& columns,
                                                  int16_t n, double r_crit, PForm cell_form,
                                                  const std::vector<bool>& without_spread = {});

}  // namespace analyses
