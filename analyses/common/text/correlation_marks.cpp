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

MarkThresholds compute_mark_thresholds(float f, const MarkTable& table)
{
    MarkThresholds m;
    m.table = &table;
    if (f <= 0) return m;
    for (int i = 0; i < table.count; ++i) m.t[i] = critical_correlation(table.levels[i], f);
    return m;
}

std::string significance_mark(double x, const MarkThresholds& thresholds)
{
    const MarkTable& table = *thresholds.table;
    const double a = std::fabs(x);
    for (int i = 0; i < table.count; ++i)
        if (a > thresholds.t[i] || (table.mark_at_critical_value && a == thresholds.t[i])) return table.marks[i];
    return "  ";
}

}  // namespace analyses
