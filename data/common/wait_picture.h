// The wait picture that the data programs draw after each screen clear,
// chosen by the hour of the local time.
#pragma once

#include <string>

namespace kova::data {

// kovawaik.kvb from 19 to 24 o'clock, kovawaic.kvb from 0 to 10,
// kovachok.kvb from 11 to 14, kovawait.kvb from 15 to 18; "" when one of
// the first three is not installed (the program then ends).
std::string wait_picture_by_hour();

}  // namespace kova::data
