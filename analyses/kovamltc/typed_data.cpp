// The listing of typed data in the result text: blocks of ten variables,
// each value in its variable's mask.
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
        for (int j = first; j <= last; ++j) head += kova::format_using("     ####", j);
        lines.push_back(head);
        lines.push_back(std::string(static_cast<size_t>(5 + 9 * (last - first + 1)), '-'));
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
