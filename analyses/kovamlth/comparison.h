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
// S⁻¹; a singular S ends the comparison with its message and the restart
// question.
kova::Mat<double> inverse_or_restart(const kova::Mat<double>& s);
void write_blocks(const Blocks& b);

}  // namespace kovamlth
