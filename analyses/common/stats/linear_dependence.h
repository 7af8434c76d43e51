// Which variables of a model are linearly dependent, from their sums of
// squares and cross products: for a refusal that names them.
#pragma once

#include "arrays.h"

#include <vector>

namespace analyses {

// The first variable (in order, 1-based) that is a linear combination of
// the variables before it, preceded by those of them that the combination
// uses; empty when the variables are independent. A variable counts as a
// combination when what the earlier ones leave of its sum of squares is at
// most 1e-10 of it (or the sum itself is 0).
std::vector<int> linearly_dependent_variables(const kova::Mat<double>& cross_products);

}  // namespace analyses
