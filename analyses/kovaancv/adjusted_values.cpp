#include "adjusted_values.h"

#include "kovasexi.h"

namespace kovaancv {

bool read_adjusted_values(const std::string& scratch, int16_t n, kova::Mat<float>& x)
{
    x = kova::Mat<float>(n, 2, 0.0f);
    int16_t short_file = 0;
    kovasexi::finp(2, n, x.base(), short_file, scratch.c_str());
    return short_file == 0;
}

}  // namespace kovaancv
