// Array clearing, filling, copying, negating and summing; the print mask of a
// value by its magnitude and decimals; the rounding unit of a value; the
// correlation within one group. None of these test for missing values.
#include "cross_products.h"
#include "kovaakim.h"
#include "routine_table.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kovaakim {

namespace {

void fill(int n, float* x, float value)
{
    for (int i = 1; i <= n; ++i) x[i] = value;
}

// Fractional part of a non-negative double.
double frac(double v) { return v - std::floor(v); }

}  // namespace

// x[1..n] = 0.
int32_t aki1(int16_t n, float* x)
{
    fill(n, x, 0.0f);
    return 1;
}
KOVA_EXPORT(aki1)

// x[1..n] = 0, as aki1 (the buffer clear of the menu and the data list).
int32_t zero(int16_t n, float* x)
{
    fill(n, x, 0.0f);
    return 1;
}
KOVA_EXPORT(zero)

// x[1..n] = 1.
int32_t aki6(int16_t n, float* x)
{
    fill(n, x, 1.0f);
    return 1;
}
KOVA_EXPORT(aki6)

// src[1..n] copied to dst[off..off+n-1].
int32_t aki2(int16_t n, int16_t off, float* dst, float* src)
{
    for (int i = 1; i <= n; ++i) dst[off + i - 1] = src[i];
    return 1;
}
KOVA_EXPORT(aki2)

// src[1..n] copied to dst[end-n..end-1].
int32_t aki3(int16_t n, int16_t end, float* dst, float* src)
{
    for (int i = 1; i <= n; ++i) dst[end - n + i - 1] = src[i];
    return 1;
}
KOVA_EXPORT(aki3)

// The sum of x[1..n], added up in single precision.
int32_t aki5(int16_t n, float* x, float* sum)
{
    float s = 0.0f;
    for (int i = 1; i <= n; ++i) s += x[i];
    *sum = s;
    return 1;
}
KOVA_EXPORT(aki5)

// dst[i] = -src[i]: a negated copy.
int32_t move(int16_t n, float* src, float* dst)
{
    for (int i = 1; i <= n; ++i) dst[i] = -src[i];
    return 1;
}
KOVA_EXPORT(move)

// Every element of the R x C matrix (column stride R + 1) becomes -999.
int32_t mo99(int16_t rows, int16_t cols, float* x)
{
    for (int j = 1; j <= cols; ++j) fill(rows, x + static_cast<long>(rows + 1) * (j - 1), -999.0f);
    return 1;
}
KOVA_EXPORT(mo99)

// An 8-character print mask for x: no decimals for large or whole values,
// else as few decimals (1 to 3) as show the value to within the display.
int32_t aki4(float x, int32_t len, char* buf)
{
    const double a = std::fabs(static_cast<double>(x));
    const char* mask;
    if (a > 99999.9 || std::fabs(frac(a + 0.0004)) < 0.001)
        mask = "########";
    else if (a > 9999.99 || std::fabs(frac(10.0 * a + 0.004)) < 0.01)
        mask = "######.#";
    else if (a > 999.999 || std::fabs(frac(100.0 * a + 0.04)) < 0.1)
        mask = "#####.##";
    else
        mask = "####.###";
    if (len > 0) std::memcpy(buf, mask, static_cast<size_t>(len < 8 ? len : 8));
    return 1;
}
KOVA_EXPORT(aki4)

// Multiplies p by the rounding unit of x: 1e-6 below 1e-6, 1e-5 below 1e-5,
// ... 0.01 below 0.01, else 0.1.
int32_t tttx(float x, double* p)
{
    const long double v = x;
    double unit;
    if (v < 1e-6L)
        unit = 1e-6;
    else if (v < 1e-5L)
        unit = 1e-5;
    else if (v < 1e-4L)
        unit = 1e-4;
    else if (v < 1e-3L)
        unit = 0.001;
    else if (v < 1e-2L)
        unit = 0.01;
    else
        unit = 0.1;
    *p *= unit;
    return 1;
}
KOVA_EXPORT(tttx)

// Pearson r over the rows whose group value g[i] equals grp, from the sums
// of products of deviations about their means; m, the caller's count of
// those rows, is not needed.
int32_t corl(int16_t n, int16_t grp, float /*m*/, float* x, float* y, float* g, double* r)
{
    const float key = grp;
    const kova::PairMoments p = kova::centred_pair(
        n, [x](int32_t i) { return static_cast<double>(x[i]); }, [y](int32_t i) { return static_cast<double>(y[i]); },
        [g, key](int32_t i) { return g[i] == key; });
    *r = p.sp / std::sqrt(p.x.ss * p.y.ss);
    return 1;
}
KOVA_EXPORT(corl)

}  // namespace kovaakim
