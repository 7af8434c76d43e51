// What the paired and the unpaired comparison share around their blocks.
#pragma once

#include "arrays.h"
#include "report.h"

#include <cstdint>
#include <vector>

namespace kovamlth {

// A comparison of the chosen variables with its arrays sized, nothing
// computed yet.
Comparison new_comparison();
void clear_text_screen();
// S⁻¹; a singular S ends the comparison with its message (naming the
// variables that are linear combinations of which) and the restart
// question.
kova::Mat<double> inverse_or_restart(const Comparison& c);
// The line that says why Hotelling's test and Morrison's intervals are left
// out: `samples` (pairs, or both groups together) are fewer than the k + 2
// that they need.
void write_hotelling_left_out(int samples, int k, bool paired);
void write_blocks(const Blocks& b);

}  // namespace kovamlth
