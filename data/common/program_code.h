// The program code in kova.kvb and the window caption that the data programs
// take from it.
#pragma once

#include <cstdint>
#include <string>

namespace kova::data {

// The first field of kova.kvb as a number (the file must exist).
double read_program_code();

// The English title of a program code up to and including the first blank
// of its first pair of blanks ("" when it holds no pair).
std::string program_caption(int16_t code);

}  // namespace kova::data
