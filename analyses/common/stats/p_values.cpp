#include "p_values.h"

#include "kova_dll.h"

#include <algorithm>
#include <cmath>

namespace analyses {

double chi_square_p(float chi, float df)
{
    double p = 0;
    kova_dll::cval(chi, df, p);
    return p;
}

double f_test_p(float f, float df1, float df2)
{
    if (df1 == 1) return t_test_p(std::sqrt(f), df2);
    double p = 0;
    kova_dll::fval(f, df1, df2, p);
    return p;
}

double variance_ratio_p(float f, float df1, float df2)
{
    const double upper = f_test_p(f, df1, df2);
    return 2 * std::min(upper, 100 - upper);
}

double t_test_p(float t, float df)
{
    double p = 0;
    kova_dll::tval(t, df, p);
    return p;
}

double f_quantile(float probability, float df1, float df2)
{
    double f = 0;
    kova_dll::pval(probability, df1, df2, f);
    return f;
}

// 2 Phi(-|z|) = erfc(|z| / sqrt 2). The quotient is formed in long double:
// erfc magnifies the relative error of its argument x by about 2 x^2, which
// in double would cost three digits by z = 40.
double normal_two_sided_p(double z)
{
    const long double x = std::fabs(static_cast<long double>(z)) / std::sqrt(2.0L);
    return static_cast<double>(100 * std::erfc(x));
}

}  // namespace analyses
