// Callers' declarations of the kovatevi routines: each call binds the routine
// by name on its first use (error 5 when it is missing).
#pragma once

#include "binding.h"

#include <cstdint>

namespace kovatevi {

// Covariance matrices and Hotelling T-squared
KOVA_ROUTINE("kovatevi", logw,
             (int16_t n, int16_t k, float* X, float* Y, double* mean, double* sd, float* min, float* max, double* C1,
              double* C2),
             (int16_t, int16_t, float*, float*, double*, double*, float*, float*, double*, double*),
             (n, k, X, Y, mean, sd, min, max, C1, C2))
KOVA_ROUTINE("kovatevi", izu1, (int16_t n, int16_t k, float* X, float* mean, double* SP, double* SP2),
             (int16_t, int16_t, float*, float*, double*, double*), (n, k, X, mean, SP, SP2))
KOVA_ROUTINE("kovatevi", tev5, (int16_t na, int16_t nb, int16_t p, double* S, double* S1, double* S2),
             (int16_t, int16_t, int16_t, double*, double*, double*), (na, nb, p, S, S1, S2))
KOVA_ROUTINE("kovatevi", tev6, (int16_t p, double* A, double& det), (int16_t, double*, double*), (p, A, &det))
KOVA_ROUTINE("kovatevi", tev2, (int16_t n, int16_t p, double* Sinv, double* d, double& T2, double& F),
             (int16_t, int16_t, double*, double*, double*, double*), (n, p, Sinv, d, &T2, &F))
KOVA_ROUTINE("kovatevi", tev3,
             (int16_t na, int16_t nb, int16_t p, double* Sinv, double* d, double& T2, double& F),
             (int16_t, int16_t, int16_t, double*, double*, double*, double*), (na, nb, p, Sinv, d, &T2, &F))
KOVA_ROUTINE("kovatevi", logv, (int16_t k, int16_t m, double* S, double* C, int16_t* idx),
             (int16_t, int16_t, double*, double*, int16_t*), (k, m, S, C, idx))
KOVA_ROUTINE("kovatevi", tev8,
             (int16_t n, int16_t p, double* Sinv, double* mean, int16_t* idx, double& T2, double& F),
             (int16_t, int16_t, double*, double*, int16_t*, double*, double*), (n, p, Sinv, mean, idx, &T2, &F))
KOVA_ROUTINE("kovatevi", tev7, (int16_t n, int16_t* flag, int16_t* idx, float& m),
             (int16_t, int16_t*, int16_t*, float*), (n, flag, idx, &m))

// Sub-matrices and correlation-matrix routines
KOVA_ROUTINE("kovatevi", lud3,
             (int16_t n, int16_t ld, float* sel, double* P, double* S, double* Q, int16_t& m),
             (int16_t, int16_t, float*, double*, double*, double*, int16_t*), (n, ld, sel, P, S, Q, &m))
KOVA_ROUTINE("kovatevi", izu9, (float* sel, double* T, double* S), (float*, double*, double*), (sel, T, S))
KOVA_ROUTINE("kovatevi", lud4, (int16_t n, int16_t p, int16_t& err, double* Rinv, double* R, double* F),
             (int16_t, int16_t, int16_t*, double*, double*, double*), (n, p, &err, Rinv, R, F))
KOVA_ROUTINE("kovatevi", lud7, (int16_t p, double* R, int16_t& cnt), (int16_t, double*, int16_t*), (p, R, &cnt))
KOVA_ROUTINE("kovatevi", lud8, (int16_t n, int16_t p, double* a, double* b, double* c, double* d),
             (int16_t, int16_t, double*, double*, double*, double*), (n, p, a, b, c, d))

}  // namespace kovatevi
