// A value inside a sentence of a result text: the number as its field shows
// it (three significant digits, exponent form where needed), without the
// blanks that pad it to the field's width ("r=0.794, df= 56", never
// "r=     0.794").
#pragma once

#include "statistic_mask.h"

#include <string>
#include <string_view>

namespace analyses {

// The text without the blanks in front of it.
inline std::string unpadded(std::string text)
{
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
    return text;
}

// A value through a mask of one number field, as kova::format_statistic
// writes it, without the field's padding.
inline std::string sentence_statistic(std::string_view field, double value)
{
    return unpadded(kova::format_statistic(field, value));
}

}  // namespace analyses
