// Arithmetic of a variable with another variable or with a constant, in
// place and in single precision, keeping missing values missing; and the
// replacement of a code by the mean of the other values.
#include "kovavill.h"
#include "missing.h"
#include "routine_table.h"

#include <cstdint>

namespace kovavill {

namespace {

// x(i) = op(x(i), y(i)); -999 when either is missing.
template <typename Op>
void with_variable(int n, float* x, const float* y, Op op)
{
    for (int i = 1; i <= n; ++i)
        x[i] = (kova::is_missing(x[i]) || kova::is_missing(y[i])) ? kova::kMissing : op(x[i], y[i]);
}

// x(i) = op(x(i), c) for every x(i) that is not missing.
template <typename Op>
void with_constant(int n, float c, float* x, Op op)
{
    for (int i = 1; i <= n; ++i)
        if (!kova::is_missing(x[i])) x[i] = op(x[i], c);
}

float plus(float a, float b) { return a + b; }
float minus(float a, float b) { return a - b; }
float times(float a, float b) { return a * b; }
float divided(float a, float b) { return a / b; }

}  // namespace

int32_t edpv(int16_t n, float* x, float* y)
{
    with_variable(n, x, y, plus);
    return 1;
}
KOVA_EXPORT(edpv)

int32_t edmv(int16_t n, float* x, float* y)
{
    with_variable(n, x, y, minus);
    return 1;
}
KOVA_EXPORT(edmv)

int32_t edkv(int16_t n, float* x, float* y)
{
    with_variable(n, x, y, times);
    return 1;
}
KOVA_EXPORT(edkv)

// No test of y(i) for 0: the division gives what floating point gives.
int32_t edwv(int16_t n, float* x, float* y)
{
    with_variable(n, x, y, divided);
    return 1;
}
KOVA_EXPORT(edwv)

int32_t edpc(int16_t n, float c, float* x)
{
    with_constant(n, c, x, plus);
    return 1;
}
KOVA_EXPORT(edpc)

int32_t edmc(int16_t n, float c, float* x)
{
    with_constant(n, c, x, minus);
    return 1;
}
KOVA_EXPORT(edmc)

int32_t edkc(int16_t n, float c, float* x)
{
    with_constant(n, c, x, times);
    return 1;
}
KOVA_EXPORT(edkc)

// No test of c for 0.
int32_t edwc(int16_t n, float c, float* x)
{
    with_constant(n, c, x, divided);
    return 1;
}
KOVA_EXPORT(edwc)

// Replaces every value equal to the code c by the mean of the values that
// differ from it (missing codes included), and adds 1 to cnt; when every
// value equals c nothing changes.
int32_t edde(int16_t n, float c, float* x, int16_t* cnt)
{
    double sum = 0.0;
    long count = 0;
    for (int i = 1; i <= n; ++i) {
        if (x[i] == c) continue;
        sum += x[i];
        ++count;
    }
    if (count == 0) return 1;
    const float mean = static_cast<float>(sum / static_cast<double>(count));
    for (int i = 1; i <= n; ++i)
        if (x[i] == c) x[i] = mean;
    ++*cnt;
    return 1;
}
KOVA_EXPORT(edde)

}  // namespace kovavill
