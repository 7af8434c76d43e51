#include "triangle_listing.h"

#include <algorithm>

namespace analyses {

namespace {

std::string widened(const std::string& text, size_t width)
{
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

}  // namespace

std::vector<std::string> triangle_listing(const TriangleListing& t)
{
    // The cells of row i in cells[i - 1][0..i - 1]; heads and cells are
    // plain ASCII, one column a character.
    std::vector<std::vector<std::string>> cells(static_cast<size_t>(std::max(t.size, 0)));
    std::vector<std::string> heads;
    size_t width = 0;
    for (int row = 1; row <= t.size; ++row) {
        heads.push_back(t.head(row));
        width = std::max(width, heads.back().size());
        for (int column = 1; column <= row; ++column) {
            cells[static_cast<size_t>(row - 1)].push_back(t.cell(t.value(row, column)));
            width = std::max(width, cells[static_cast<size_t>(row - 1)].back().size());
        }
    }
    int block_columns = t.block_columns;
    if (t.line_width > 0) {
        const int fitting = (t.line_width - 4) / static_cast<int>(std::max<size_t>(width, 1));
        block_columns = std::clamp(fitting, 1, std::max(t.block_columns, 1));
    } else {
        width = 0;
    }
    std::vector<std::string> lines;
    for (int first = 1; first <= t.size; first += block_columns) {
        const int last = std::min(t.size, first + block_columns - 1);
        std::string head(4, ' ');
        for (int column = first; column <= last; ++column) head += widened(heads[static_cast<size_t>(column - 1)], width);
        lines.push_back(head);
        for (int row = first; row <= t.size; ++row) {
            std::string line = t.label(row);
            for (int column = first; column <= std::min(last, row); ++column)
                line += widened(cells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)], width);
            lines.push_back(line);
        }
        lines.emplace_back();
    }
    return lines;
}

}  // namespace analyses
