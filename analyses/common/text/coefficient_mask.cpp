#include "coefficient_mask.h"

#include "kovavill.h"

namespace analyses {

std::string choose_coefficient_mask(double coefficient)
{
    char mask[13] = {};
    kovavill::simq(coefficient, 12, mask);
    return std::string(mask, 12);
}

}  // namespace analyses
