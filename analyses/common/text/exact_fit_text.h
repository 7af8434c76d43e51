// What a regression's report says where its model fits the data exactly:
// no residual is left, so there is no residual variance and no t, F or P
// of the fit; the equation stands and this line says why the tests are
// missing.
#pragma once

#include <string>

namespace analyses {

inline constexpr const char* kExactFitReason = "残差がありません（完全に当てはまります）";

// The exact-fit line after `indent` blanks.
inline std::string exact_fit_line(int indent) { return std::string(static_cast<size_t>(indent), ' ') + kExactFitReason; }

}  // namespace analyses
