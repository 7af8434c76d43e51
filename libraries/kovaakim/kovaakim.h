// Callers' declarations of the kovaakim routines: each call binds the routine
// by name on its first use (error 5 when it is missing).
#pragma once

#include "binding.h"

#include <cstdint>

namespace kovaakim {

// Array clearing, filling, copying and summing; print mask; rounding unit; group correlation
KOVA_ROUTINE("kovaakim", aki1, (int16_t n, float* x), (int16_t, float*), (n, x))
KOVA_ROUTINE("kovaakim", zero, (int16_t n, float* x), (int16_t, float*), (n, x))
KOVA_ROUTINE("kovaakim", aki6, (int16_t n, float* x), (int16_t, float*), (n, x))
KOVA_ROUTINE("kovaakim", aki2, (int16_t n, int16_t off, float* dst, float* src), (int16_t, int16_t, float*, float*),
             (n, off, dst, src))
KOVA_ROUTINE("kovaakim", aki3, (int16_t n, int16_t end, float* dst, float* src), (int16_t, int16_t, float*, float*),
             (n, end, dst, src))
KOVA_ROUTINE("kovaakim", aki5, (int16_t n, float* x, float& sum), (int16_t, float*, float*), (n, x, &sum))
KOVA_ROUTINE("kovaakim", move, (int16_t n, float* src, float* dst), (int16_t, float*, float*), (n, src, dst))
KOVA_ROUTINE("kovaakim", mo99, (int16_t rows, int16_t cols, float* x), (int16_t, int16_t, float*), (rows, cols, x))
KOVA_ROUTINE("kovaakim", aki4, (float x, int32_t len, char* buf), (float, int32_t, char*), (x, len, buf))
KOVA_ROUTINE("kovaakim", tttx, (float x, double& p), (float, double*), (x, &p))
KOVA_ROUTINE("kovaakim", corl, (int16_t n, int16_t grp, float m, float* x, float* y, float* g, double& r),
             (int16_t, int16_t, float, float*, float*, float*, double*), (n, grp, m, x, y, g, &r))

// SMR significance test (k: 0, 1 at 5 %, 2 at 1 %; an observed count of 0 gives 0)
KOVA_ROUTINE("kovaakim", smrr, (float x, double f, int16_t& k, double& p, double& q),
             (float, double, int16_t*, double*, double*), (x, f, &k, &p, &q))

}  // namespace kovaakim
