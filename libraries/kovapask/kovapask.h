// Callers' declarations of the kovapask routines: each call binds the routine
// by name on its first use (error 5 when it is missing).
#pragma once

#include "binding.h"

#include <cstdint>

namespace kovapask {

// Gauss-Jordan inverse, linear equations and Newton steps
KOVA_ROUTINE("kovapask", invm, (int16_t n, double* b, double* a, int16_t& sing),
             (int16_t, double*, double*, int16_t*), (n, b, a, &sing))
KOVA_ROUTINE("kovapask", lequ, (int16_t lda, int16_t n, double* a, double* y, int16_t& sing),
             (int16_t, int16_t, double*, double*, int16_t*), (lda, n, a, y, &sing))
KOVA_ROUTINE("kovapask", mpvv, (int16_t n, double* x, double* g, double* w, double* h, double* p, double& crit),
             (int16_t, double*, double*, double*, double*, double*, double*), (n, x, g, w, h, p, &crit))
KOVA_ROUTINE("kovapask", rele, (int16_t n, double& crit, double* p, double* s),
             (int16_t, double*, double*, double*), (n, &crit, p, s))

// Split of rows into three tables by a group code
KOVA_ROUTINE("kovapask", ddda,
             (int16_t n, int16_t k, float* X, float* A, float* B, float* C, int16_t& nA, int16_t& nB, int16_t& nC),
             (int16_t, int16_t, float*, float*, float*, float*, int16_t*, int16_t*, int16_t*),
             (n, k, X, A, B, C, &nA, &nB, &nC))

}  // namespace kovapask
