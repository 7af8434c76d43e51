#include "range_mask.h"

#include "kovaakim.h"

namespace analyses {

std::string range_mask(float value)
{
    char mask[9] = {};
    kovaakim::aki4(value, 8, mask);
    return " ##" + std::string(mask, 8);
}

}  // namespace analyses
