// A correlation coefficient (or a loading) in a cell of a result table.
#pragma once

#include "sentence_value.h"
#include "statistic_mask.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace analyses {

// r in ten characters, a blank first: every r in [-1, 1] other than 0 keeps
// three significant digits ("-0.00882", "-0.0255", "-2.55E-04"), and a cell
// never runs into the mark or the text before it.
inline std::string correlation_cell(double r) { return kova::format_statistic(" #####.###", r); }

// r inside a sentence: the cell's digits without its padding ("r=0.794").
inline std::string correlation_value(double r) { return unpadded(correlation_cell(r)); }

// r in a narrow place beside a figure, in at most `width` characters (6 at
// least): through "##.###", but an r from 0.001 to 0.1 in size with the
// decimals that show three significant digits ("-0.00437", not "-0.004"),
// the 0 before the point left out where the text would be wider than
// `width` ("-.00437", as the print statement writes it); right-aligned in
// six characters.
inline std::string narrow_correlation(double r, size_t width)
{
    if (!(std::fabs(r) >= 0.001 && std::fabs(r) < 0.1)) return kova::format_statistic("##.###", r);
    const int decimals = 2 - static_cast<int>(std::floor(std::log10(std::fabs(r))));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    std::string text = buf;
    if (text.size() > width) text.erase(text.find('.') - 1, 1);
    return std::string(text.size() < 6 ? 6 - text.size() : 0, ' ') + text;
}

}  // namespace analyses
