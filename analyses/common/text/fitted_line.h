// A row of a result table laid out by masks, fitted to the result viewer's
// 80 columns. A value too wide for its field is written whole, wider than
// the field, and pushes the rest of its row along; such a row takes the
// room back from its blanks: one blank at a time from the widest run of
// blanks between two columns (the rightmost of equal runs), every run kept
// at one blank at least, then from the blanks in front of the row. The
// digits stay as they are; a row that fits is left as it stands.
#pragma once

#include "matrix_block.h"
#include "text.h"

#include <algorithm>
#include <string>

namespace analyses {

inline std::string fitted_line(std::string line, int width = kViewerColumns)
{
    int excess = kova::sjis_width(line) - width;
    if (excess <= 0) return line;
    // Blanks after the last column show nothing.
    while (excess > 0 && !line.empty() && line.back() == ' ') {
        line.pop_back();
        --excess;
    }
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return line;
    while (excess > 0) {
        size_t widest_at = std::string::npos, widest = 2;
        for (size_t i = first; i < line.size();) {
            if (line[i] != ' ') {
                ++i;
                continue;
            }
            const size_t end = line.find_first_not_of(' ', i);
            if (end - i >= widest) {
                widest = end - i;
                widest_at = i;
            }
            i = end;
        }
        if (widest_at == std::string::npos) break;
        line.erase(widest_at, 1);
        --excess;
    }
    const size_t lead = line.find_first_not_of(' ');
    line.erase(0, std::min(lead, static_cast<size_t>(excess > 0 ? excess : 0)));
    return line;
}

}  // namespace analyses
