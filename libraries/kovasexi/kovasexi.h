// Callers' declarations of the kovasexi routines: each call binds the routine
// by name on its first use (error 5 when it is missing).
#pragma once

#include "binding.h"
#include "files.h"

#include <cerrno>
#include <cstdint>

namespace kovasexi {

// Value file reader and writer (`DataValues`: one value a
// line, CR LF, C columns of R values each, column after column). x is the
// address of element 0 of a matrix stored by columns with stride R + 1
// (a DataSet's matrix as its element (0, 1), one variable as its element
// (0, i) with C = 1).
//
// finp: reads R x C values into x; err = 0, or 1 when the file cannot be
// opened, ends too soon or holds a text that is not a number (the elements
// not read keep what they held).
KOVA_ROUTINE("kovasexi", finp, (int16_t c, int16_t r, float* x, int16_t& err, const char* file),
             (int16_t, int16_t, float*, int16_t*, const char*), (c, r, x, &err, file))
// foup: writes R x C values of x to the file. It replaces an existing file
// only when the new one is complete; errno tells the outcome (0: written).
// Callers that must know whether the data were saved call foup_checked.
KOVA_ROUTINE("kovasexi", foup, (int16_t c, int16_t r, const float* x, const char* file),
             (int16_t, int16_t, const float*, const char*), (c, r, x, file))

// foup, then the outcome as a run-time error number: 0 when the file was
// written whole, otherwise the error (61 disk full, 70 permission denied,
// 76 path not found, 57 device I/O error, ...); an existing file then keeps
// its old contents and no temporary file remains. A caller that wants the
// run time's behaviour raises it: `if (int e = foup_checked(...)) kova::raise_error(e);`
#ifndef KOVA_ROUTINE_DEFINITIONS
inline int foup_checked(int16_t c, int16_t r, const float* x, const char* file)
{
    errno = 0;
    foup(c, r, x, file);
    int e = errno;
    return e == 0 ? 0 : kova::errno_error(e);
}
#endif

// Counting, classifying, recoding and copying
KOVA_ROUTINE("kovasexi", chan, (int16_t n, float a, float b, float* x, int16_t& na, int16_t& nb, int16_t& nother),
             (int16_t, float, float, float*, int16_t*, int16_t*, int16_t*), (n, a, b, x, &na, &nb, &nother))
KOVA_ROUTINE("kovasexi", sepa, (int16_t n, float c, float* x, int16_t& nle, int16_t& ngt),
             (int16_t, float, float*, int16_t*, int16_t*), (n, c, x, &nle, &ngt))
KOVA_ROUTINE("kovasexi", zero, (int16_t n, float* x, int16_t& nmiss, int16_t& nzero),
             (int16_t, float*, int16_t*, int16_t*), (n, x, &nmiss, &nzero))
KOVA_ROUTINE("kovasexi", sibu,
             (int16_t n, float a, float b, float* x, float* y, float* code, int16_t& count1, int16_t& count2,
              int16_t& count3, int16_t& count4),
             (int16_t, float, float, float*, float*, float*, int16_t*, int16_t*, int16_t*, int16_t*),
             (n, a, b, x, y, code, &count1, &count2, &count3, &count4))
KOVA_ROUTINE("kovasexi", sabu,
             (int16_t n, float a, float b, float c, float d, float* x, float* y, float* code, int16_t& count1,
              int16_t& count2, int16_t& count3),
             (int16_t, float, float, float, float, float*, float*, float*, int16_t*, int16_t*, int16_t*),
             (n, a, b, c, d, x, y, code, &count1, &count2, &count3))
KOVA_ROUTINE("kovasexi", tabl,
             (int16_t n, float c, float* x, float* y, int16_t& t11, int16_t& t21, int16_t& t12, int16_t& t22,
              int16_t& err),
             (int16_t, float, float*, float*, int16_t*, int16_t*, int16_t*, int16_t*, int16_t*),
             (n, c, x, y, &t11, &t21, &t12, &t22, &err))
KOVA_ROUTINE("kovasexi", cals, (int16_t n, int16_t k, float* x, float* cnt, float* cut),
             (int16_t, int16_t, float*, float*, float*), (n, k, x, cnt, cut))
KOVA_ROUTINE("kovasexi", calt, (int16_t n, float* x), (int16_t, float*), (n, x))
KOVA_ROUTINE("kovasexi", ben8, (int16_t n, int16_t below, float c, float* x), (int16_t, int16_t, float, float*),
             (n, below, c, x))
KOVA_ROUTINE("kovasexi", logj, (int16_t n, float c, float* x, int16_t& nle, int16_t& ngt),
             (int16_t, float, float*, int16_t*, int16_t*), (n, c, x, &nle, &ngt))
KOVA_ROUTINE("kovasexi", logm, (int16_t n, float* x, float& npos, float& nneg), (int16_t, float*, float*, float*),
             (n, x, &npos, &nneg))
KOVA_ROUTINE("kovasexi", rec1, (int16_t last, int16_t first, int16_t& cnt, float* x, float* values),
             (int16_t, int16_t, int16_t*, float*, float*), (last, first, &cnt, x, values))
KOVA_ROUTINE("kovasexi", rec2, (int16_t n, int16_t k, float* x, float* from, float* to),
             (int16_t, int16_t, float*, float*, float*), (n, k, x, from, to))
KOVA_ROUTINE("kovasexi", move, (int16_t n, float* src, float* dst), (int16_t, float*, float*), (n, src, dst))
KOVA_ROUTINE("kovasexi", kurt, (int16_t n, float k, float* x), (int16_t, float, float*), (n, k, x))

// Two-by-two and r x c tables
KOVA_ROUTINE("kovasexi", mets, (float a, float b, float c, float d, double& den, double& chi2),
             (float, float, float, float, double*, double*), (a, b, c, d, &den, &chi2))
KOVA_ROUTINE("kovasexi", mett, (float a, float b, float c, float d, double& chi2),
             (float, float, float, float, double*), (a, b, c, d, &chi2))
KOVA_ROUTINE("kovasexi", metu, (float a, float b, float c, float d, float& zero, float& odds, float& hi, float& lo),
             (float, float, float, float, float*, float*, float*, float*), (a, b, c, d, &zero, &odds, &hi, &lo))
KOVA_ROUTINE("kovasexi", metv, (float a, float b, float c, float d, float& rr, float& lo, float& hi),
             (float, float, float, float, float*, float*, float*), (a, b, c, d, &rr, &lo, &hi))
KOVA_ROUTINE("kovasexi", mcat, (int16_t r, int16_t c, const float* t, float& cnt),
             (int16_t, int16_t, const float*, float*), (r, c, t, &cnt))
KOVA_ROUTINE("kovasexi", mcas,
             (int16_t r, int16_t c, double& mean, double& ss, const float* t, double* w1, double* w2, double* w3,
              double* w4),
             (int16_t, int16_t, double*, double*, const float*, double*, double*, double*, double*),
             (r, c, &mean, &ss, t, w1, w2, w3, w4))
KOVA_ROUTINE("kovasexi", mcau, (int16_t r, int16_t c, const float* t, double* row, double* col),
             (int16_t, int16_t, const float*, double*, double*), (r, c, t, row, col))

// Histograms and descriptive statistics
KOVA_ROUTINE("kovasexi", tesh,
             (int16_t count1, int16_t count2, float lo, float hi, float* x1, float* x2, int16_t* h1, int16_t* h2,
              int16_t& hmax),
             (int16_t, int16_t, float, float, float*, float*, int16_t*, int16_t*, int16_t*),
             (count1, count2, lo, hi, x1, x2, h1, h2, &hmax))
KOVA_ROUTINE("kovasexi", nonh, (int16_t off, int16_t n, float lo, float hi, float* x, int16_t* h),
             (int16_t, int16_t, float, float, float*, int16_t*), (off, n, lo, hi, x, h))
KOVA_ROUTINE("kovasexi", paih, (int16_t n, float lo, float hi, float* x, int16_t* h),
             (int16_t, float, float, float*, int16_t*), (n, lo, hi, x, h))
KOVA_ROUTINE("kovasexi", defo, (int16_t count1, int16_t count2, float* x1, float* x2, float& min, float& max),
             (int16_t, int16_t, float*, float*, float*, float*), (count1, count2, x1, x2, &min, &max))
KOVA_ROUTINE("kovasexi", henk, (int16_t n, float* dst, float* src, float& min, float& max, float& nzero),
             (int16_t, float*, float*, float*, float*, float*), (n, dst, src, &min, &max, &nzero))
KOVA_ROUTINE("kovasexi", mean,
             (int16_t n, float skip, float* x, double& mean, double& sd, float& min, float& max, int16_t& cnt),
             (int16_t, float, float*, double*, double*, float*, float*, int16_t*),
             (n, skip, x, &mean, &sd, &min, &max, &cnt))
KOVA_ROUTINE("kovasexi", skew, (int16_t n, double m, float* x, double& g1, double& z1, double& g2, double& z2),
             (int16_t, double, float*, double*, double*, double*, double*), (n, m, x, &g1, &z1, &g2, &z2))
KOVA_ROUTINE("kovasexi", ben5, (int16_t rows, int16_t cols, float* X, double* sd, float* cnt),
             (int16_t, int16_t, float*, double*, float*), (rows, cols, X, sd, cnt))

// ID matching
KOVA_ROUTINE("kovasexi", idch, (int16_t count1, int16_t count2, float* id1, float* id2, int16_t* idx, int16_t& cnt),
             (int16_t, int16_t, float*, float*, int16_t*, int16_t*), (count1, count2, id1, id2, idx, &cnt))
KOVA_ROUTINE("kovasexi", idci,
             (int16_t n, int16_t ldb, int16_t k1, int16_t k2, int16_t ldo, int16_t skip, int16_t* idx, float* A,
              float* B, float* O),
             (int16_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t*, float*, float*, float*),
             (n, ldb, k1, k2, ldo, skip, idx, A, B, O))

// Normal quantiles
KOVA_ROUTINE("kovasexi", nval, (double p, double& z), (double, double*), (p, &z))
KOVA_ROUTINE("kovasexi", inpp, (double p, double& z), (double, double*), (p, &z))

// Correlation and polynomial regression (moment matrices 6 x 6, stride 7;
// the polynomial matrix m x 6, column length m)
KOVA_ROUTINE("kovasexi", logi, (int16_t n, double sx, double sy, float& r, float* x, float* y),
             (int16_t, double, double, float*, float*, float*), (n, sx, sy, &r, x, y))
// logi with a 32-bit count, for pooled samples past 32767.
KOVA_ROUTINE("kovasexi", lgiL, (int32_t n, double sx, double sy, float& r, float* x, float* y),
             (int32_t, double, double, float*, float*, float*), (n, sx, sy, &r, x, y))
KOVA_ROUTINE("kovasexi", kukn, (float r, float n, float& hi, float& lo), (float, float, float*, float*),
             (r, n, &hi, &lo))
KOVA_ROUTINE("kovasexi", kukr, (float n, double tx, double ty, double d2, double& rs),
             (float, double, double, double, double*), (n, tx, ty, d2, &rs))
KOVA_ROUTINE("kovasexi", logd, (int16_t n, float m, double b, float* x, float* y),
             (int16_t, float, double, float*, float*), (n, m, b, x, y))
// logd with a 32-bit count, for pooled samples past 32767.
KOVA_ROUTINE("kovasexi", lgdL, (int32_t n, float m, double b, float* x, float* y),
             (int32_t, float, double, float*, float*), (n, m, b, x, y))
KOVA_ROUTINE("kovasexi", tako,
             (int16_t n, float* x, float* y, double* X1, double* X2, double* X3, double* X4, double* X5,
              double* Y, double* mom, float& m),
             (int16_t, float*, float*, double*, double*, double*, double*, double*, double*, double*, float*),
             (n, x, y, X1, X2, X3, X4, X5, Y, mom, &m))
KOVA_ROUTINE("kovasexi", logc, (int16_t m, double* X, double* mean, double* S, double* sd),
             (int16_t, double*, double*, double*, double*), (m, X, mean, S, sd))
KOVA_ROUTINE("kovasexi", logf, (int16_t m, double* R, double* S, double* sd), (int16_t, double*, double*, double*),
             (m, R, S, sd))
// logg: b is read from element 0 (the intercept); ss and dw accumulate.
KOVA_ROUTINE("kovasexi", logg,
             (int16_t m, float* sel, double* b, double* X, double* obs, double* pred, double* res, double& ss,
              double& dw),
             (int16_t, float*, double*, double*, double*, double*, double*, double*, double*),
             (m, sel, b, X, obs, pred, res, &ss, &dw))
KOVA_ROUTINE("kovasexi", loge, (int16_t n, double* src, double* dst), (int16_t, double*, double*), (n, src, dst))
KOVA_ROUTINE("kovasexi", invq, (int16_t n, int16_t k, float* X, double* mean, double* sd),
             (int16_t, int16_t, float*, double*, double*), (n, k, X, mean, sd))

// Weibull regression (g and H accumulate; H is k x k, stride k + 1)
KOVA_ROUTINE("kovasexi", ben1, (int16_t lda, int16_t n, double* A, double* B, double& det, int16_t& sing),
             (int16_t, int16_t, double*, double*, double*, int16_t*), (lda, n, A, B, &det, &sing))
KOVA_ROUTINE("kovasexi", ben2,
             (int16_t n, int16_t k, float thr, double* b, double* g, double* H, double* lnt, float* X,
              int16_t& sing),
             (int16_t, int16_t, float, double*, double*, double*, double*, float*, int16_t*),
             (n, k, thr, b, g, H, lnt, X, &sing))
KOVA_ROUTINE("kovasexi", be22,
             (int16_t n, int16_t k, double* b, double* g, double* H, double* lnt, double* X, int16_t& sing),
             (int16_t, int16_t, double*, double*, double*, double*, double*, int16_t*),
             (n, k, b, g, H, lnt, X, &sing))
KOVA_ROUTINE("kovasexi", ben4, (int16_t n, int16_t k, float thr, double* b, double* lnt, float* X, double& ll),
             (int16_t, int16_t, float, double*, double*, float*, double*), (n, k, thr, b, lnt, X, &ll))
KOVA_ROUTINE("kovasexi", be44, (int16_t n, int16_t k, double* b, double* lnt, double* X, double& ll),
             (int16_t, int16_t, double*, double*, double*, double*), (n, k, b, lnt, X, &ll))
KOVA_ROUTINE("kovasexi", ben3, (int16_t n, double* a, double* b, double* C, double* D),
             (int16_t, double*, double*, double*, double*), (n, a, b, C, D))
KOVA_ROUTINE("kovasexi", ben9, (int16_t n, double eps, double* next, double* old, double& crit),
             (int16_t, double, double*, double*, double*), (n, eps, next, old, &crit))
KOVA_ROUTINE("kovasexi", tlco, (int16_t n, float* x, double* lnx, int16_t& err),
             (int16_t, float*, double*, int16_t*), (n, x, lnx, &err))

// Dose-response and survival data, Weibull and probit-type curves
KOVA_ROUTINE("kovasexi", ben6,
             (int16_t n, float* XY, int16_t& m, float& t, float& sign, int16_t& err, float& ymin),
             (int16_t, float*, int16_t*, float*, float*, int16_t*, float*), (n, XY, &m, &t, &sign, &err, &ymin))
KOVA_ROUTINE("kovasexi", ben7, (int16_t n, int16_t k, float* X, float* Y, int16_t* cols, int16_t& m),
             (int16_t, int16_t, float*, float*, int16_t*, int16_t*), (n, k, X, Y, cols, &m))
KOVA_ROUTINE("kovasexi", life,
             (int16_t n, float& m, float* t, float* tall, float* status, float* tout, float* atrisk, float* events),
             (int16_t, float*, float*, float*, float*, float*, float*, float*),
             (n, &m, t, tall, status, tout, atrisk, events))
KOVA_ROUTINE("kovasexi", invp,
             (float sign, float a, float b, double mu, double kappa, double se, double unused, float& t1, float& t2),
             (float, float, float, double, double, double, double, float*, float*),
             (sign, a, b, mu, kappa, se, unused, &t1, &t2))
KOVA_ROUTINE("kovasexi", yosj, (int16_t n, float sign, double lnlam, double kappa, float* V),
             (int16_t, float, double, double, float*), (n, sign, lnlam, kappa, V))
KOVA_ROUTINE("kovasexi", yosh, (int16_t idx, float a, float b, float c, double d, double* beta, double& t),
             (int16_t, float, float, float, double, double*, double*), (idx, a, b, c, d, beta, &t))

// Logistic and rank routines (logk's ll accumulates)
KOVA_ROUTINE("kovasexi", logk, (int16_t n, float c, double& p, float* x, double& ll),
             (int16_t, float, double*, float*, double*), (n, c, &p, x, &ll))
KOVA_ROUTINE("kovasexi", logl, (int16_t n, int16_t k, double* b, float* X, float* eta, float* prob),
             (int16_t, int16_t, double*, float*, float*, float*), (n, k, b, X, eta, prob))
KOVA_ROUTINE("kovasexi", loga, (int16_t n, float* acc, float* idx, float* rank, float* w),
             (int16_t, float*, float*, float*, float*), (n, acc, idx, rank, w))
KOVA_ROUTINE("kovasexi", logb, (int16_t n, float* acc, float* flag, float* idx),
             (int16_t, float*, float*, float*), (n, acc, flag, idx))

// Fixed tables, menu texts and hit tests (inid: 20 x 2, stride 21, -1 where
// no rank sum is significant; kand: 9 x 6, stride 10)
KOVA_ROUTINE("kovasexi", inid, (int16_t* t), (int16_t*), (t))
KOVA_ROUTINE("kovasexi", kand, (int16_t* t), (int16_t*), (t))
KOVA_ROUTINE("kovasexi", kvps, (int16_t item, int32_t len, char* dst), (int16_t, int32_t, char*), (item, len, dst))
KOVA_ROUTINE("kovasexi", jobu, (int16_t item, int32_t len, char* dst), (int16_t, int32_t, char*), (item, len, dst))
KOVA_ROUTINE("kovasexi", cass, (int16_t& y), (int16_t*), (&y))
KOVA_ROUTINE("kovasexi", jobt, (int16_t& y), (int16_t*), (&y))

}  // namespace kovasexi
