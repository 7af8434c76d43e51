// A value of the data (a cut value, a smallest or largest value) written in
// a result line as the print statement shapes it.
#pragma once

#include "number_text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace analyses {

// The print statement's shape with every digit that the single holds
// (100007.5, 1000008, not 100008 or 1.00001E+06). A value of one or two
// significant digits that the shape shows after a run of zeros or in
// exponent form takes the exponent form with three ("8.00E-06", not
// ".000008" or "8E-06"; "1.00E+38"), as every small value of a result text.
inline std::string value_print_text(float v)
{
    const std::string text = kova::value_print_form(v);
    char digits[10] = {};
    int exp10 = 0;
    if (v == 0 || kova::shortest_digits(v, digits, exp10) >= 3) return text;
    if (std::fabs(v) >= 0.001f && text.find('E') == std::string::npos) return text;
    char mantissa[32];
    std::snprintf(mantissa, sizeof mantissa, "%.2E", std::fabs(static_cast<double>(v)));
    return (v < 0 ? "-" : " ") + std::string(mantissa) + " ";
}

}  // namespace analyses
