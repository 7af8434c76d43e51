#include "correlation_marks.h"

#include "p_values.h"
#include "runtime_error.h"

#include <cmath>

namespace analyses {

double critical_correlation(float level, float f)
{
    double F = f_quantile(level, 1, f);
    return kova::checked_sqrt(kova::checked_div(F, F + f));
}

MarkThresholds compute_mark_thresholds(float f)
{
    MarkThresholds m;
    if (f <= 0) return m;
    for (int i = 0; i < 4; ++i) m.t[i] = static_cast<float>(critical_correlation(kMarkLevels[i], f));
    return m;
}

std::string significance_mark(double x, const MarkThresholds& thresholds)
{
    static const char* const kMarks[4] = {"\\\\", "\\ ", "**", "* "};
    double a = std::fabs(x);
    for (int i = 0; i < 4; ++i)
        if (a > thresholds.t[i]) return kMarks[i];
    return "  ";
}

}  // namespace analyses
