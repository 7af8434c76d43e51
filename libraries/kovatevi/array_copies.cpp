// Block copies of single, double and 16-bit matrices, a transposition, cell
// arithmetic between variables or with a constant, a count of zeros, and an
// exchange sort that keeps the starting positions.
#include "exchange_sort.h"
#include "kovatevi.h"
#include "missing.h"
#include "routine_table.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace kovatevi {

using kova::is_missing;

namespace {

// Y(i, j) = X(i, j) for the n x k block, both with column stride n + 1.
template <typename From, typename To>
void copy_block(int n, int k, const From* X, To* Y)
{
    const long stride = n + 1;
    for (int j = 0; j < k; ++j)
        for (int i = 1; i <= n; ++i) Y[i + stride * j] = static_cast<To>(X[i + stride * j]);
}

}  // namespace

// Copies the n x k matrix of singles.
int32_t aki2(int16_t n, int16_t k, float* X, float* Y)
{
    copy_block(n, k, X, Y);
    return 1;
}
KOVA_EXPORT(aki2)

// Copies the n x k matrix of doubles into singles.
int32_t suu2(int16_t n, int16_t k, double* X, float* Y)
{
    copy_block(n, k, X, Y);
    return 1;
}
KOVA_EXPORT(suu2)

// Copies the n x k matrix of 16-bit integers.
int32_t suu4(int16_t n, int16_t k, int16_t* X, int16_t* Y)
{
    copy_block(n, k, X, Y);
    return 1;
}
KOVA_EXPORT(suu4)

// y(1..n) = x(1..n), 16-bit integers.
int32_t suu3(int16_t n, int16_t* x, int16_t* y)
{
    copy_block(n, 1, x, y);
    return 1;
}
KOVA_EXPORT(suu3)

// Copies the p x p matrix of doubles.
int32_t tev4(int16_t p, double* A, double* B)
{
    copy_block(p, p, A, B);
    return 1;
}
KOVA_EXPORT(tev4)

// Y (k x n, stride k + 1) = the transpose of X (n x k, stride n + 1).
int32_t aki1(int16_t n, int16_t k, float* X, float* Y)
{
    const long sx = n + 1, sy = k + 1;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= k; ++j) Y[j + sy * (i - 1)] = X[i + sx * (j - 1)];
    return 1;
}
KOVA_EXPORT(aki1)

// y(i) op= x(i): 1 adds, 2 subtracts x from y, 3 multiplies, 4 divides y by
// x (-999 when x is 0); -999 when either value is missing, whatever op.
int32_t kage(int16_t n, int16_t op, float* x, float* y)
{
    for (int i = 1; i <= n; ++i) {
        const float a = x[i], b = y[i];
        if (is_missing(a) || is_missing(b)) {
            y[i] = kova::kMissing;
            continue;
        }
        switch (op) {
        case 1: y[i] = a + b; break;
        case 2: y[i] = b - a; break;
        case 3: y[i] = a * b; break;
        case 4: y[i] = a == 0.0f ? kova::kMissing : b / a; break;
        default: break;
        }
    }
    return 1;
}
KOVA_EXPORT(kage)

// x(i) op= c for the values that are not missing: 1 adds, 2 subtracts, 3
// multiplies, 4 divides (nothing changes when c is 0).
int32_t zora(int16_t n, int16_t op, float c, float* x)
{
    for (int i = 1; i <= n; ++i) {
        if (is_missing(x[i])) continue;
        switch (op) {
        case 1: x[i] += c; break;
        case 2: x[i] -= c; break;
        case 3: x[i] *= c; break;
        case 4:
            if (c != 0.0f) x[i] /= c;
            break;
        default: break;
        }
    }
    return 1;
}
KOVA_EXPORT(zora)

// cnt = the number of elements equal to 0.
int32_t zoro(int16_t n, float* x, int16_t* cnt)
{
    int count = 0;
    for (int i = 1; i <= n; ++i)
        if (x[i] == 0.0f) ++count;
    *cnt = static_cast<int16_t>(count);
    return 1;
}
KOVA_EXPORT(zoro)

// Sorts x ascending by exchanges; pos(i) gives the starting position of the
// value that ends at i. Equal values end in the order the exchanges leave
// them in (computed in n log n; a NaN takes the exchanges themselves).
int32_t kenc(int32_t n, float* x, float* pos)
{
    for (int32_t i = 1; i <= n; ++i) pos[i] = static_cast<float>(i);
    if (kova::has_nan(n, x)) {
        kova::sort_by_exchanges(n, x, false, {pos});
        return 1;
    }
    const std::vector<int32_t> order = kova::exchange_sort_order(n, x, false);
    std::vector<float> sorted(order.size());
    for (size_t p = 0; p < order.size(); ++p) sorted[p] = x[order[p]];
    for (size_t p = 0; p < order.size(); ++p) {
        x[p + 1] = sorted[p];
        pos[p + 1] = static_cast<float>(order[p]);
    }
    return 1;
}
KOVA_EXPORT(kenc)

}  // namespace kovatevi
