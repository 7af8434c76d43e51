// Callers' declarations of the kovatevi routines: each call binds the routine
// by name on its first use (error 5 when it is missing).
#pragma once

#include "binding.h"

#include <cstdint>

namespace kovatevi {

// Mantel-Haenszel analysis of stratified two-by-two tables
KOVA_ROUTINE("kovatevi", mmhh, (int16_t k, const float* t, float& chi, float& odds, float& var),
             (int16_t, const float*, float*, float*, float*), (k, t, &chi, &odds, &var))
KOVA_ROUTINE("kovatevi", mmh2,
             (int16_t n, int16_t s, float c, const float* x, const float* z, const float* cut, float* cells),
             (int16_t, int16_t, float, const float*, const float*, const float*, float*), (n, s, c, x, z, cut, cells))
KOVA_ROUTINE("kovatevi", mmh1,
             (int16_t n, int16_t s, float c, const float* x, const float* z, const float* cut, float* cells),
             (int16_t, int16_t, float, const float*, const float*, const float*, float*), (n, s, c, x, z, cut, cells))

// Merging two data sets by an ID variable
KOVA_ROUTINE("kovatevi", idgo, (int16_t N1, int16_t N2, float* V, int16_t& m), (int16_t, int16_t, float*, int16_t*),
             (N1, N2, V, &m))
KOVA_ROUTINE("kovatevi", idpl,
             (int16_t N1, int16_t N2, int16_t k1, int16_t k2, int16_t col, int16_t key, int16_t rows, float* O,
              float* A, float* B, float* C),
             (int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, float*, float*, float*, float*),
             (N1, N2, k1, k2, col, key, rows, O, A, B, C))

// Normal probability plots and normality check (W: two columns, stride n + 1)
KOVA_ROUTINE("kovatevi", norm,
             (int16_t n, float* x, float* W, float& lo, float& hi, float& zlo, float& zhi, float& m, float& q),
             (int16_t, float*, float*, float*, float*, float*, float*, float*, float*),
             (n, x, W, &lo, &hi, &zlo, &zhi, &m, &q))
KOVA_ROUTINE("kovatevi", nor1, (int16_t n, float* x, float* W, float& q1, float& q2, float& q3, int16_t& stage),
             (int16_t, float*, float*, float*, float*, float*, int16_t*), (n, x, W, &q1, &q2, &q3, &stage))

// Goodness of fit by deciles and misclassification probability
KOVA_ROUTINE("kovatevi", izu2, (int16_t g, float c, float* nobs, float* nexp, float* mexp, float* p, float* y),
             (int16_t, float, float*, float*, float*, float*, float*), (g, c, nobs, nexp, mexp, p, y))
KOVA_ROUTINE("kovatevi", izu3, (float* nobs, float* nexp, float& groups, double& chi),
             (float*, float*, float*, double*), (nobs, nexp, &groups, &chi))
KOVA_ROUTINE("kovatevi", izu4, (int16_t k, double* b, double* w, float* idx, double& p),
             (int16_t, double*, double*, float*, double*), (k, b, w, idx, &p))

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

// Array copies, transposition and elementwise arithmetic
KOVA_ROUTINE("kovatevi", aki2, (int16_t n, int16_t k, float* X, float* Y), (int16_t, int16_t, float*, float*),
             (n, k, X, Y))
KOVA_ROUTINE("kovatevi", suu2, (int16_t n, int16_t k, double* X, float* Y), (int16_t, int16_t, double*, float*),
             (n, k, X, Y))
KOVA_ROUTINE("kovatevi", suu4, (int16_t n, int16_t k, int16_t* X, int16_t* Y),
             (int16_t, int16_t, int16_t*, int16_t*), (n, k, X, Y))
KOVA_ROUTINE("kovatevi", suu3, (int16_t n, int16_t* x, int16_t* y), (int16_t, int16_t*, int16_t*), (n, x, y))
KOVA_ROUTINE("kovatevi", tev4, (int16_t p, double* A, double* B), (int16_t, double*, double*), (p, A, B))
KOVA_ROUTINE("kovatevi", aki1, (int16_t n, int16_t k, float* X, float* Y), (int16_t, int16_t, float*, float*),
             (n, k, X, Y))
KOVA_ROUTINE("kovatevi", kage, (int16_t n, int16_t op, float* x, float* y), (int16_t, int16_t, float*, float*),
             (n, op, x, y))
KOVA_ROUTINE("kovatevi", zora, (int16_t n, int16_t op, float c, float* x), (int16_t, int16_t, float, float*),
             (n, op, c, x))
KOVA_ROUTINE("kovatevi", zoro, (int16_t n, float* x, int16_t& cnt), (int16_t, float*, int16_t*), (n, x, &cnt))
KOVA_ROUTINE("kovatevi", kenc, (int32_t n, float* x, float* pos), (int32_t, float*, float*), (n, x, pos))

// Variable checks and row compaction
KOVA_ROUTINE("kovatevi", sikc, (int16_t n, int16_t k, float* X, float* bad), (int16_t, int16_t, float*, float*),
             (n, k, X, bad))
KOVA_ROUTINE("kovatevi", siki, (int16_t n, int16_t k, float c, float* X, float* g, float* bad),
             (int16_t, int16_t, float, float*, float*, float*), (n, k, c, X, g, bad))
KOVA_ROUTINE("kovatevi", siku, (int16_t n, float c, float* x, int16_t& cnt), (int16_t, float, float*, int16_t*),
             (n, c, x, &cnt))
KOVA_ROUTINE("kovatevi", hhyo, (int16_t n, int16_t k, int16_t col, float* X, int16_t& m),
             (int16_t, int16_t, int16_t, float*, int16_t*), (n, k, col, X, &m))
KOVA_ROUTINE("kovatevi", scri, (int16_t n, float* x, float* y, float* z, float* V, int16_t& m),
             (int16_t, float*, float*, float*, float*, int16_t*), (n, x, y, z, V, &m))

// Print masks by magnitude (text results: len bytes of the chosen mask)
KOVA_ROUTINE("kovatevi", lud1, (double x, int32_t len, char* dst), (double, int32_t, char*), (x, len, dst))
KOVA_ROUTINE("kovatevi", lud2, (double x, int32_t len, char* dst), (double, int32_t, char*), (x, len, dst))
KOVA_ROUTINE("kovatevi", lud5, (double x, int32_t len, char* dst), (double, int32_t, char*), (x, len, dst))
KOVA_ROUTINE("kovatevi", lud6, (double x, int32_t len, char* dst), (double, int32_t, char*), (x, len, dst))
KOVA_ROUTINE("kovatevi", lud9, (double x, int32_t len, char* dst), (double, int32_t, char*), (x, len, dst))
KOVA_ROUTINE("kovatevi", izu0, (double x, int32_t len, char* dst), (double, int32_t, char*), (x, len, dst))
KOVA_ROUTINE("kovatevi", izu6, (double x, int32_t len, char* dst), (double, int32_t, char*), (x, len, dst))
KOVA_ROUTINE("kovatevi", izu8, (double x, int32_t len, char* dst), (double, int32_t, char*), (x, len, dst))
KOVA_ROUTINE("kovatevi", be13, (double x, int32_t len, char* dst), (double, int32_t, char*), (x, len, dst))

// Graph steps, ranges and profile positions
KOVA_ROUTINE("kovatevi", logh, (int16_t n, float& step), (int16_t, float*), (n, &step))
KOVA_ROUTINE("kovatevi", logz, (int16_t k, float& lo, float& hi, double* mean, double* sd, int16_t* idx),
             (int16_t, float*, float*, double*, double*, int16_t*), (k, &lo, &hi, mean, sd, idx))
KOVA_ROUTINE("kovatevi", tev1,
             (int16_t k, float* m1, float* s1, float* m2, float* s2, float* idx, float& hi, float& lo),
             (int16_t, float*, float*, float*, float*, float*, float*, float*), (k, m1, s1, m2, s2, idx, &hi, &lo))
KOVA_ROUTINE("kovatevi", izu7,
             (int16_t n, double* x, double* y, float& minx, float& maxx, float& miny, float& maxy),
             (int16_t, double*, double*, float*, float*, float*, float*), (n, x, y, &minx, &maxx, &miny, &maxy))
KOVA_ROUTINE("kovatevi", tev9, (int16_t* a, int16_t* b), (int16_t*, int16_t*), (a, b))
KOVA_ROUTINE("kovatevi", izu5, (int16_t a, int16_t b, int16_t c, int16_t d, int16_t* x, int16_t* y, int16_t& m),
             (int16_t, int16_t, int16_t, int16_t, int16_t*, int16_t*, int16_t*), (a, b, c, d, x, y, &m))

// Prefecture map tables
KOVA_ROUTINE("kovatevi", jmap, (int16_t code, float& x, float& y), (int16_t, float*, float*), (code, &x, &y))
KOVA_ROUTINE("kovatevi", kenm, (int32_t code, int32_t len, char* dst), (int32_t, int32_t, char*), (code, len, dst))

// Quantification theory III (response table T: r x c, stride r + 1; cats of
// suu1: 16 slots per item from index 0)
KOVA_ROUTINE("kovatevi", suu1,
             (int16_t n, int16_t k, int16_t start, float* X, float* cats, int16_t* ncat, int16_t* D, int16_t& m),
             (int16_t, int16_t, int16_t, float*, float*, int16_t*, int16_t*, int16_t*), (n, k, start, X, cats, ncat, D, &m))
KOVA_ROUTINE("kovatevi", suu0,
             (int16_t r, int16_t c, int16_t* T, int16_t* rs, int16_t* cs, int16_t& r2, int16_t& c2),
             (int16_t, int16_t, int16_t*, int16_t*, int16_t*, int16_t*, int16_t*), (r, c, T, rs, cs, &r2, &c2))
KOVA_ROUTINE("kovatevi", suu5, (int16_t r, int16_t c, int16_t* T, int16_t* rs, int16_t* cs, double* M),
             (int16_t, int16_t, int16_t*, int16_t*, int16_t*, double*), (r, c, T, rs, cs, M))
KOVA_ROUTINE("kovatevi", suu7, (int16_t r, int16_t c, int16_t* T, int16_t* rs, int16_t* cs, double* M),
             (int16_t, int16_t, int16_t*, int16_t*, int16_t*, double*), (r, c, T, rs, cs, M))
KOVA_ROUTINE("kovatevi", suu9, (int16_t n, int16_t k, int16_t* w, double* ss, double* ev, double* V),
             (int16_t, int16_t, int16_t*, double*, double*, double*), (n, k, w, ss, ev, V))
KOVA_ROUTINE("kovatevi", suu6,
             (int16_t r, int16_t c, int16_t q, int16_t* T, int16_t* cs, int16_t* rs, double* ev, double* V, double* S,
              double* C),
             (int16_t, int16_t, int16_t, int16_t*, int16_t*, int16_t*, double*, double*, double*, double*),
             (r, c, q, T, cs, rs, ev, V, S, C))
KOVA_ROUTINE("kovatevi", suu8,
             (int16_t r, int16_t c, int16_t q, int16_t* T, int16_t* cs, int16_t* rs, double* ev, double* V, double* S,
              double* C),
             (int16_t, int16_t, int16_t, int16_t*, int16_t*, int16_t*, double*, double*, double*, double*),
             (r, c, q, T, cs, rs, ev, V, S, C))

}  // namespace kovatevi
