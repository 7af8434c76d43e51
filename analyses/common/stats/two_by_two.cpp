#include "two_by_two.h"

#include "kova_dll.h"
#include "kovasexi.h"

namespace analyses {

RelativeRisk relative_risk(float a, float b, float c, float d)
{
    RelativeRisk r;
    kovasexi::metv(a, b, c, d, r.rr, r.lower, r.upper);
    return r;
}

double mcnemar_exact_p(float x, float y)
{
    double p = 0;
    kova_dll::mcne(x, y, p);
    // The routine's sum of a far tail may round below 0.
    return p < 0 ? 0 : p;
}

}  // namespace analyses
