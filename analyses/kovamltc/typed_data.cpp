// The listing of typed data in the result text: blocks of ten variables,
// each value in its variable's mask, each column as wide as its mask.
#include "kovamltc.h"

#include "frame.h"
#include "data_set.h"
#include "mask.h"
#include "statistic_mask.h"

#include <algorithm>

namespace kovamltc {

std::vector<std::string> typed_data_listing(const std::vector<std::string>& masks)
{
    const kova::data::DataSet& d = frame::state.data;
    std::vector<std::string> lines;
    for (int first = 1; first <= d.variables; first += 10) {
        const int last = std::min<int>(first + 9, d.variables);
        std::string head = " No.";
        size_t width = 5;
        for (int j = first; j <= last; ++j) {
            // Each variable's number over the right end of its column.
            const size_t column = masks[static_cast<size_t>(j - 1)].size();
            head += kova::format_using(std::string(column - 4, ' ') + "####", j);
            width += column;
        }
        lines.push_back(head);
        lines.push_back(std::string(width, '-'));
        for (int s = 1; s <= d.samples; ++s) {
            std::string row = kova::format_using("####", s);
            for (int j = first; j <= last; ++j)
                row += kova::format_statistic(masks[static_cast<size_t>(j - 1)], d.at(s, j));
            lines.push_back(row);
        }
        lines.push_back("");
    }
    lines.push_back("");
    return lines;
}

}  // namespace kovamltc
