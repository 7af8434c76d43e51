#include "triangle_listing.h"

#include <algorithm>

namespace analyses {

std::vector<std::string> triangle_listing(const TriangleListing& t)
{
    std::vector<std::string> lines;
    for (int first = 1; first <= t.size; first += t.block_columns) {
        const int last = std::min(t.size, first + t.block_columns - 1);
        std::string head(4, ' ');
        for (int column = first; column <= last; ++column) head += t.head(column);
        lines.push_back(head);
        for (int row = first; row <= t.size; ++row) {
            std::string line = t.label(row);
            for (int column = first; column <= std::min(last, row); ++column) line += t.cell(t.value(row, column));
            lines.push_back(line);
        }
        lines.emplace_back();
    }
    return lines;
}

}  // namespace analyses
