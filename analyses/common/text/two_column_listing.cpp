#include "two_column_listing.h"

#include "kova_dll.h"
#include "mask.h"
#include "statistic_mask.h"

#include <algorithm>

namespace analyses {

std::string choose_listing_mask(int16_t n, float* column)
{
    float decimals = 0;
    kova_dll::keta(n, column, decimals);
    if (decimals == 0) return "###############";
    if (decimals == 1) return "#############.#";
    if (decimals == 2) return "############.##";
    return "###########.###";
}

std::vector<std::string> two_column_listing(float* first, int16_t n1, float* second, int16_t n2)
{
    const std::string mask1 = choose_listing_mask(n1, first);
    const std::string mask2 = choose_listing_mask(n2, second);
    const std::string indent(13, ' ');
    std::vector<std::string> listing{indent + "  No.            var 1          var 2", indent + std::string(38, '-')};
    for (int i = 1; i <= std::max(n1, n2); ++i) {
        std::string line = indent + kova::format_using(" ####  ", i);
        line += i > n1 ? std::string(15, ' ') : kova::format_statistic(mask1, first[i]);
        if (i <= n2) line += kova::format_statistic(mask2, second[i]);
        listing.push_back(line);
    }
    listing.push_back("");
    return listing;
}

}  // namespace analyses
