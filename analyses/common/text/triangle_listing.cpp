#include "triangle_listing.h"

#include "text.h"

#include <algorithm>

namespace analyses {

namespace {

// The columns of a block: t.block_columns, or fewer where the widest cell
// and the row label leave room for fewer in t.width.
int block_columns(const TriangleListing& t)
{
    if (t.width <= 0 || t.size < 1) return t.block_columns;
    int widest = 1;
    for (int row = 1; row <= t.size; ++row)
        for (int column = 1; column <= row; ++column)
            widest = std::max(widest, kova::sjis_width(t.cell(t.value(row, column))));
    const int room = (t.width - kova::sjis_width(t.label(1))) / widest;
    return std::clamp(room, 1, std::max(1, t.block_columns));
}

}  // namespace

std::vector<std::string> triangle_listing(const TriangleListing& t)
{
    std::vector<std::string> lines;
    const int columns = block_columns(t);
    for (int first = 1; first <= t.size; first += columns) {
        const int last = std::min(t.size, first + columns - 1);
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
