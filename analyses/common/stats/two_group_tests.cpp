#include "two_group_tests.h"

#include "cross_products.h"
#include "kovavill.h"
#include "p_values.h"
#include "runtime_error.h"

#include <cmath>

namespace analyses {

bool no_spread(const GroupSummary& g) { return kova::no_spread(g.sd * g.sd * (g.n - 1), g.n, g.mean); }

bool both_vary(const GroupSummary& g1, const GroupSummary& g2) { return !no_spread(g1) && !no_spread(g2); }

VarianceRatio variance_ratio(const GroupSummary& g1, const GroupSummary& g2)
{
    VarianceRatio v;
    v.ratio = (g1.sd / g2.sd) * (g1.sd / g2.sd);
    v.f = kova::checked(static_cast<float>(v.ratio));
    v.df1 = static_cast<float>(g1.n - 1);
    v.df2 = static_cast<float>(g2.n - 1);
    if (!(v.f > 1)) {
        v.ratio = 1 / v.ratio;
        v.f = kova::checked(1 / v.f);
        v.df1 = static_cast<float>(g2.n - 1);
        v.df2 = static_cast<float>(g1.n - 1);
    }
    v.p = variance_ratio_p(v.f, v.df1, v.df2);
    return v;
}

bool variances_differ(const VarianceRatio& v) { return v.p < 5; }

TwoGroupTest two_group_test(const GroupSummary& g1, const GroupSummary& g2)
{
    TwoGroupTest r;
    if (!both_vary(g1, g2)) return r;
    r.tested = true;
    r.variance = variance_ratio(g1, g2);
    r.unequal = variances_differ(r.variance);
    float t_student = 0, t_welch = 0;
    kovavill::welc(static_cast<float>(g1.n), static_cast<float>(g2.n), g1.mean, g2.mean, g1.sd, g2.sd, r.df_student,
                   r.df_welch, t_student, t_welch);
    // The routine gives the t values as singles; the same quotients in double
    // keep the digits that the result prints.
    const double q1 = g1.sd * g1.sd / g1.n, q2 = g2.sd * g2.sd / g2.n;
    const double pooled = ((g1.n - 1) * g1.sd * g1.sd + (g2.n - 1) * g2.sd * g2.sd) * (1 / g1.n + 1 / g2.n) /
                          (g1.n + g2.n - 2);
    r.t_student = kova::checked((g1.mean - g2.mean) / std::sqrt(pooled));
    r.t_welch = kova::checked((g1.mean - g2.mean) / std::sqrt(q1 + q2));
    r.p_student = t_test_p(t_student, r.df_student);
    r.p_welch = t_test_p(t_welch, r.df_welch);
    r.t = r.unequal ? r.t_welch : r.t_student;
    r.df = r.unequal ? r.df_welch : r.df_student;
    r.p = r.unequal ? r.p_welch : r.p_student;
    return r;
}

}  // namespace analyses
