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

// Selection, recoding and reordering
KOVA_ROUTINE("kovapask", optn, (int16_t n, float a, float b, float* x, float* y, int16_t& m),
             (int16_t, float, float, float*, float*, int16_t*), (n, a, b, x, y, &m))
KOVA_ROUTINE("kovapask", damm, (int16_t n, float a, float b, float* x, int16_t& cnt),
             (int16_t, float, float, float*, int16_t*), (n, a, b, x, &cnt))
KOVA_ROUTINE("kovapask", lifs, (int16_t n, int16_t dir, float c, float* x, float* y),
             (int16_t, int16_t, float, float*, float*), (n, dir, c, x, y))
KOVA_ROUTINE("kovapask", cutv, (int16_t n, int16_t dir, float c, float* x, float* y),
             (int16_t, int16_t, float, float*, float*), (n, dir, c, x, y))
KOVA_ROUTINE("kovapask", plus, (int16_t n, float* x, float* y), (int16_t, float*, float*), (n, x, y))
KOVA_ROUTINE("kovapask", plut, (int16_t n, float* x, float& c), (int16_t, float*, float*), (n, x, &c))
KOVA_ROUTINE("kovapask", mlti, (int16_t n, int16_t k, float* flag, float* x, float* y, int16_t& m),
             (int16_t, int16_t, float*, float*, float*, int16_t*), (n, k, flag, x, y, &m))
KOVA_ROUTINE("kovapask", sory, (int16_t n, int16_t k, float rev, float* r, float* x, float* y),
             (int16_t, int16_t, float, float*, float*, float*), (n, k, rev, r, x, y))
KOVA_ROUTINE("kovapask", numb,
             (int16_t n, float* a0, float* b0, float* a1, float* b1, float* a, float* b, float* g, int16_t& cnt0,
              int16_t& cnt1),
             (int16_t, float*, float*, float*, float*, float*, float*, float*, int16_t*, int16_t*),
             (n, a0, b0, a1, b1, a, b, g, &cnt0, &cnt1))
KOVA_ROUTINE("kovapask", kens, (int16_t n, float v, float* x, int16_t* idx, int16_t& m),
             (int16_t, float, float*, int16_t*, int16_t*), (n, v, x, idx, &m))
KOVA_ROUTINE("kovapask", kent, (int16_t n, float a, float b, float* x), (int16_t, float, float, float*),
             (n, a, b, x))
KOVA_ROUTINE("kovapask", adfp, (int16_t n, double* a, double* b, double* cm, double* dm),
             (int16_t, double*, double*, double*, double*), (n, a, b, cm, dm))

// Sums for covariate adjustment and two-group comparison (comt's ssx and
// sp, comv, comw, comx, stdm, disw and dfpr accumulate)
KOVA_ROUTINE("kovapask", cunt, (int16_t n, float c, float* x, float& ngt, float& nlt),
             (int16_t, float, float*, float*, float*), (n, c, x, &ngt, &nlt))
KOVA_ROUTINE("kovapask", cott, (int16_t n, float* x, float* y, double& sumy, float& meany, double& meanx),
             (int16_t, float*, float*, double*, float*, double*), (n, x, y, &sumy, &meany, &meanx))
KOVA_ROUTINE("kovapask", comr, (int16_t cnt1, int16_t cnt2, float m1, float m2, float* x1, float* x2, double& ss),
             (int16_t, int16_t, float, float, float*, float*, double*), (cnt1, cnt2, m1, m2, x1, x2, &ss))
KOVA_ROUTINE("kovapask", coms,
             (int16_t n, float my, double mx, float* x, float* y, double& sp, double& ssx, double& ssy),
             (int16_t, float, double, float*, float*, double*, double*, double*), (n, my, mx, x, y, &sp, &ssx, &ssy))
KOVA_ROUTINE("kovapask", comt,
             (int16_t n, double mx, float my, float* x, float* y, float* ycopy, float* xcopy, double& ssx,
              double& sp),
             (int16_t, double, float, float*, float*, float*, float*, double*, double*),
             (n, mx, my, x, y, ycopy, xcopy, &ssx, &sp))
KOVA_ROUTINE("kovapask", comv, (int16_t n, float* x, double& s), (int16_t, float*, double*), (n, x, &s))
KOVA_ROUTINE("kovapask", comw, (int16_t n, float* x, float* y, double& sx, double& sy),
             (int16_t, float*, float*, double*, double*), (n, x, y, &sx, &sy))
// comw with a 32-bit count, for pooled samples past 32767.
KOVA_ROUTINE("kovapask", cmwL, (int32_t n, float* x, float* y, double& sx, double& sy),
             (int32_t, float*, float*, double*, double*), (n, x, y, &sx, &sy))
KOVA_ROUTINE("kovapask", comx, (int16_t n, double m, float* x, double& ss), (int16_t, double, float*, double*),
             (n, m, x, &ss))
KOVA_ROUTINE("kovapask", stdm,
             (int16_t n, float c, float* x, float* g, double& s1, double& ss1, double& s2, double& ss2,
              int16_t& nmiss, int16_t& cnt1, int16_t& cnt2),
             (int16_t, float, float*, float*, double*, double*, double*, double*, int16_t*, int16_t*, int16_t*),
             (n, c, x, g, &s1, &ss1, &s2, &ss2, &nmiss, &cnt1, &cnt2))
KOVA_ROUTINE("kovapask", diss, (int16_t cnt1, int16_t cnt2, float* x1, float* x2, double& s, double& ss),
             (int16_t, int16_t, float*, float*, double*, double*), (cnt1, cnt2, x1, x2, &s, &ss))
// disw: cnt is indexed from 0 (2k + 2 class counts).
KOVA_ROUTINE("kovapask", disw, (int16_t n, int16_t k, double a, double b, float* x, float* cnt),
             (int16_t, int16_t, double, double, float*, float*), (n, k, a, b, x, cnt))
KOVA_ROUTINE("kovapask", dfpr, (int16_t first, int16_t last, float c, float* x, float* w, double& s),
             (int16_t, int16_t, float, float*, float*, double*), (first, last, c, x, w, &s))

// Survival routines (tables by columns with the stride stated; allm adds to
// its eight sums)
KOVA_ROUTINE("kovapask", meir,
             (int16_t n, int16_t& next, float c, float* t, float* st, float* ut, int16_t* ev, int16_t* ce, float* r,
              float* q),
             (int16_t, int16_t*, float, float*, float*, float*, int16_t*, int16_t*, float*, float*),
             (n, &next, c, t, st, ut, ev, ce, r, q))
KOVA_ROUTINE("kovapask", kpln,
             (int16_t n, double& g, int16_t* ce, int16_t* ev, double* s, double* se, float* q, float* r),
             (int16_t, double*, int16_t*, int16_t*, double*, double*, float*, float*), (n, &g, ce, ev, s, se, q, r))
KOVA_ROUTINE("kovapask", shzd, (int16_t n, int16_t k, int16_t& start, float* x, float* row),
             (int16_t, int16_t, int16_t*, float*, float*), (n, k, &start, x, row))
KOVA_ROUTINE("kovapask", prph,
             (int16_t nr, int16_t k, int16_t first, int16_t nb, int16_t last, float c, double* b, float* x, double* s1,
              double* s2, double* u, double* e, double* h, double& s0),
             (int16_t, int16_t, int16_t, int16_t, int16_t, float, double*, float*, double*, double*, double*, double*,
              double*, double*),
             (nr, k, first, nb, last, c, b, x, s1, s2, u, e, h, &s0))
KOVA_ROUTINE("kovapask", surv,
             (int16_t n, int16_t k, int16_t m, float c, float* x, double* mean, int16_t* idx, double* b,
              double* alpha, float* tt, double* s, float* d),
             (int16_t, int16_t, int16_t, float, float*, double*, int16_t*, double*, double*, float*, double*, float*),
             (n, k, m, c, x, mean, idx, b, alpha, tt, s, d))
KOVA_ROUTINE("kovapask", alml,
             (int16_t m, int16_t n, int16_t size0, double* w, float* ut, float* t, float* dlt, float* grp,
              int16_t& kept),
             (int16_t, int16_t, int16_t, double*, float*, float*, float*, float*, int16_t*),
             (m, n, size0, w, ut, t, dlt, grp, &kept))
KOVA_ROUTINE("kovapask", allm,
             (int16_t m, int16_t cnt, double* w, double& var, double& obs0, double& exp0, double& obs1,
              double& exp1, double& wvar, double& wobs0, double& wexp0),
             (int16_t, int16_t, double*, double*, double*, double*, double*, double*, double*, double*, double*),
             (m, cnt, w, &var, &obs0, &exp0, &obs1, &exp1, &wvar, &wobs0, &wexp0))

// Canonical correlation matrix steps (an r-row matrix has stride r + 1)
KOVA_ROUTINE("kovapask", ccca, (int16_t n, int16_t m, double* r, double* a, double* bm, double* p),
             (int16_t, int16_t, double*, double*, double*, double*), (n, m, r, a, bm, p))
KOVA_ROUTINE("kovapask", cccb,
             (int16_t n, int16_t m, double* x, double* y, double* s1, double* s2, double* s3, double* s4),
             (int16_t, int16_t, double*, double*, double*, double*, double*, double*), (n, m, x, y, s1, s2, s3, s4))
KOVA_ROUTINE("kovapask", cccc, (int16_t n, int16_t m, double* x, double* y, double* a, double* bm, double* d),
             (int16_t, int16_t, double*, double*, double*, double*, double*), (n, m, x, y, a, bm, d))
KOVA_ROUTINE("kovapask", cccd, (int16_t n, double* w, double* v, double* t, double* s, double* c),
             (int16_t, double*, double*, double*, double*, double*), (n, w, v, t, s, c))
KOVA_ROUTINE("kovapask", ccce, (int16_t n, double* w, double* v, double* u), (int16_t, double*, double*, double*),
             (n, w, v, u))

// Dunnett-type critical values (a: 5 %, b: 1 %; 22 x 8 each, stride 23)
KOVA_ROUTINE("kovapask", kvss, (float* a, float* b), (float*, float*), (a, b))

// Smirnov-Grubbs outlier test (W: two columns, stride n + 1). crit = 0 means
// the test could not be made (fewer than 3 valid values or no spread); cnt is
// then m and share 1, which must not be read as "every value an outlier".
KOVA_ROUTINE("kovapask", nor2, (int16_t n, float* x, float* W, int16_t& cnt, float& share, float& crit),
             (int16_t, float*, float*, int16_t*, float*, float*), (n, x, W, &cnt, &share, &crit))

// The start-up splash's text picture: 279 run lengths into a(1) .. a(279)
// (a(0) untouched). The picture is our own: the word KOVA between two dotted
// rows, 19 lines of at most 76 columns (rows 1 to 19 of the splash screen,
// above its loading line); the last entry is the 0 that ends the last line.
KOVA_ROUTINE("kovapask", kova, (int16_t* a), (int16_t*), (a))

}  // namespace kovapask
