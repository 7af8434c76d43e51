// Normal quantiles: the upper point for a one-tailed probability (nval) and
// the signed quantile for a lower-tail probability (inpp), both the normal
// distribution's own points to the precision of a double.
#include "kovasexi.h"
#include "normal_deviate.h"
#include "routine_table.h"

#include <cstdint>

namespace kovasexi {

// z = the point the standard normal distribution exceeds with probability p
// (or 1 - p): always zero or positive.
int32_t nval(double p, double* z)
{
    *z = kova::normal_deviate(p);
    return 1;
}
KOVA_EXPORT(nval)

// z = the quantile at the lower-tail probability p, negative below 0.5.
int32_t inpp(double p, double* z)
{
    if (p == 0.5) {
        *z = 0;
        return 1;
    }
    const double point = kova::normal_deviate(p);
    *z = p < 0.5 ? -point : point;
    return 1;
}
KOVA_EXPORT(inpp)

}  // namespace kovasexi
