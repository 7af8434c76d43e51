#include "correlation_test.h"

#include "p_values.h"

#include <cmath>

namespace analyses {

CorrelationMark mark_correlation(double r, float n)
{
    const float df = n - 2;
    const double t = std::fabs(r) > static_cast<double>(0.99999f) ? 99.999 : r * std::sqrt(df / (1 - r * r));
    const double p = t_test_p(static_cast<float>(t), df);
    if (p > 5) return {"  ", "P>0.05"};
    if (p > 1) return {"* ", "P<0.05"};
    if (p > static_cast<double>(0.1f)) return {"**", "P<0.01"};
    return {"\\\\", "P<0.001"};
}

}  // namespace analyses
