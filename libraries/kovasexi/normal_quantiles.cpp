// Normal quantiles: the upper point for a one-tailed probability (nval) and
// the signed quantile for a lower-tail probability (inpp), both the normal
// distribution's own points to the precision of a double; inpp gives the
// tabled points of the four probabilities the package uses most.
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
// Only p itself is compared with the table of the four much-used points:
// 1 - 0.95 is not 0.05 in double precision, so 0.95 takes the computed one.
int32_t inpp(double p, double* z)
{
    if (p == 0.5) {
        *z = 0;
        return 1;
    }
    const double q = p > 0.5 ? 1 - p : p;
    double point;
    if (!kova::tabled_normal_deviate(q, point)) point = kova::normal_deviate(q);
    *z = p < 0.5 ? -point : point;
    return 1;
}
KOVA_EXPORT(inpp)

}  // namespace kovasexi
