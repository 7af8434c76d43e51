// A sentence of a result text in one line, or, when that would be wider than
// the result viewer's 80 columns, its head in one line and the rest in the
// next after two blanks.
#pragma once

#include "text.h"

#include <string>
#include <vector>

namespace analyses {

inline std::vector<std::string> sentence_lines(const std::string& head, const std::string& rest)
{
    if (kova::sjis_width(head + rest) <= 80) return {head + rest};
    return {head, "  " + rest};
}

}  // namespace analyses
