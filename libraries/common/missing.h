// Missing values: -999 marks a missing cell everywhere; -99 is missing too
// for the analysis programs and most library routines. Both are tested for
// exact equality as singles.
#pragma once

namespace kova {

constexpr float kMissing = -999.0f;
constexpr float kMissing99 = -99.0f;

inline bool is_missing(float v) { return v == kMissing || v == kMissing99; }

}  // namespace kova
