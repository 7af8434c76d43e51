// Callers' declarations of the kova_dll routines: each call binds the routine
// by name on its first use (error 5 when it is missing).
#pragma once

#include "binding.h"

#include <cstdint>

namespace kova_dll {

// Distribution functions and p-values
KOVA_ROUTINE("kova_dll", tval, (float t, float df, double& p), (float, float, double*), (t, df, &p))
KOVA_ROUTINE("kova_dll", fval, (float f, float df1, float df2, double& p), (float, float, float, double*),
             (f, df1, df2, &p))
KOVA_ROUTINE("kova_dll", cval, (float chi, float df, double& p), (float, float, double*), (chi, df, &p))
KOVA_ROUTINE("kova_dll", pval, (float q, float df1, float df2, double& f), (float, float, float, double*),
             (q, df1, df2, &f))
KOVA_ROUTINE("kova_dll", lgam, (float x, double& g), (float, double*), (x, &g))
KOVA_ROUTINE("kova_dll", norm, (float z, double& p), (float, double*), (z, &p))
KOVA_ROUTINE("kova_dll", pelo, (int16_t n, float side, double* x, double* p, double& mean, double& sd),
             (int16_t, float, double*, double*, double*, double*), (n, side, x, p, &mean, &sd))
KOVA_ROUTINE("kova_dll", nor1, (float z, double& d), (float, double*), (z, &d))
KOVA_ROUTINE("kova_dll", mcor, (double q, int16_t n, double& r), (double, int16_t, double*), (q, n, &r))

// Descriptive statistics and transformations
KOVA_ROUTINE("kova_dll", mean, (int16_t n, float* x, double& mean, double& sd, float& min, float& max, float& cnt),
             (int16_t, float*, double*, double*, float*, float*, float*), (n, x, &mean, &sd, &min, &max, &cnt))
KOVA_ROUTINE("kova_dll", defo, (int16_t n, float* x, float& min, float& max, float& nmiss, int16_t all),
             (int16_t, float*, float*, float*, float*, int16_t), (n, x, &min, &max, &nmiss, all))
KOVA_ROUTINE("kova_dll", corr, (int16_t n, float* x, float* y, double& r, int16_t& nmiss),
             (int16_t, float*, float*, double*, int16_t*), (n, x, y, &r, &nmiss))
KOVA_ROUTINE("kova_dll", pair, (int16_t n, float* x, float* y, double& mean, double& sd),
             (int16_t, float*, float*, double*, double*), (n, x, y, &mean, &sd))
KOVA_ROUTINE("kova_dll", scor, (int16_t n, float* x, float* y, double& ss), (int16_t, float*, float*, double*),
             (n, x, y, &ss))
KOVA_ROUTINE("kova_dll", vari, (int16_t n, float* x, float* y, double& cov, double& sp),
             (int16_t, float*, float*, double*, double*), (n, x, y, &cov, &sp))
// mean and vari with a 32-bit count, for pooled samples past 32767.
KOVA_ROUTINE("kova_dll", meaL, (int32_t n, float* x, double& mean, double& sd, float& min, float& max, float& cnt),
             (int32_t, float*, double*, double*, float*, float*, float*), (n, x, &mean, &sd, &min, &max, &cnt))
KOVA_ROUTINE("kova_dll", varL, (int32_t n, float* x, float* y, double& cov, double& sp),
             (int32_t, float*, float*, double*, double*), (n, x, y, &cov, &sp))
KOVA_ROUTINE("kova_dll", deve, (int16_t n, float* x, double mx, float* y, double my, double& cov),
             (int16_t, float*, double, float*, double, double*), (n, x, mx, y, my, &cov))
KOVA_ROUTINE("kova_dll", deff, (int16_t n, float* x, float* y, float* d), (int16_t, float*, float*, float*),
             (n, x, y, d))
KOVA_ROUTINE("kova_dll", mltd,
             (int16_t n, int16_t k, float* x, int16_t* cols, double* cm, double& sscol, double& ssres, double& mscol,
              double& msres),
             (int16_t, int16_t, float*, int16_t*, double*, double*, double*, double*, double*),
             (n, k, x, cols, cm, &sscol, &ssres, &mscol, &msres))
KOVA_ROUTINE("kova_dll", paar, (int16_t n, int16_t k, float* x, double* s1, double* s2),
             (int16_t, int16_t, float*, double*, double*), (n, k, x, s1, s2))
KOVA_ROUTINE("kova_dll", henk, (int16_t n, float* x, int16_t kind), (int16_t, float*, int16_t), (n, x, kind))
KOVA_ROUTINE("kova_dll", yosh, (int16_t n, float v, float* x), (int16_t, float, float*), (n, v, x))
KOVA_ROUTINE("kova_dll", pel1, (int16_t n, float* x), (int16_t, float*), (n, x))
KOVA_ROUTINE("kova_dll", move, (int16_t n, float* x, float* y, float& m), (int16_t, float*, float*, float*),
             (n, x, y, &m))

// Ranks, medians and sorting
KOVA_ROUTINE("kova_dll", rank, (int16_t n, float* x, float* r), (int16_t, float*, float*), (n, x, r))
KOVA_ROUTINE("kova_dll", ranc, (int16_t n, float* x, float* r, float* t), (int16_t, float*, float*, float*),
             (n, x, r, t))
KOVA_ROUTINE("kova_dll", ramk, (int16_t n, float* x, float* r), (int16_t, float*, float*), (n, x, r))
KOVA_ROUTINE("kova_dll", hose, (int16_t n, float* x, float* done, double& tc), (int16_t, float*, float*, double*),
             (n, x, done, &tc))
KOVA_ROUTINE("kova_dll", medx, (int16_t n, float* x, float* w, float& med, float& min, float& max),
             (int16_t, float*, float*, float*, float*, float*), (n, x, w, &med, &min, &max))
KOVA_ROUTINE("kova_dll", medi, (int16_t n, float* x, float* w, float& med, float& cnt),
             (int16_t, float*, float*, float*, float*), (n, x, w, &med, &cnt))
// The same three with a 32-bit count, for pooled samples past 32767 (two
// groups from two data files): rank, hose and medx call them.
KOVA_ROUTINE("kova_dll", rnkL, (int32_t n, float* x, float* r), (int32_t, float*, float*), (n, x, r))
KOVA_ROUTINE("kova_dll", hosL, (int32_t n, float* x, float* done, double& tc), (int32_t, float*, float*, double*),
             (n, x, done, &tc))
KOVA_ROUTINE("kova_dll", mdxL, (int32_t n, float* x, float* w, float& med, float& min, float& max),
             (int32_t, float*, float*, float*, float*, float*), (n, x, w, &med, &min, &max))
KOVA_ROUTINE("kova_dll", sort, (int16_t n, float* x), (int16_t, float*), (n, x))
KOVA_ROUTINE("kova_dll", junk, (int16_t n, float* key, float* a, float* b), (int16_t, float*, float*, float*),
             (n, key, a, b))
// junk with a 32-bit count: the pooled scores of two data files.
KOVA_ROUTINE("kova_dll", jnkL, (int32_t n, float* key, float* a, float* b), (int32_t, float*, float*, float*),
             (n, key, a, b))
KOVA_ROUTINE("kova_dll", life, (int16_t n, float* t, float* u), (int16_t, float*, float*), (n, t, u))
KOVA_ROUTINE("kova_dll", gory, (int16_t n, int16_t maxk, float* x, float* cat, int16_t& k, int16_t& allmiss),
             (int16_t, int16_t, float*, float*, int16_t*, int16_t*), (n, maxk, x, cat, &k, &allmiss))

// Print widths
KOVA_ROUTINE("kova_dll", keta, (int16_t n, float* x, float& dec), (int16_t, float*, float*), (n, x, &dec))
KOVA_ROUTINE("kova_dll", ket1, (int16_t n, float* x, int16_t& width, int16_t& dec),
             (int16_t, float*, int16_t*, int16_t*), (n, x, &width, &dec))
KOVA_ROUTINE("kova_dll", spec,
             (int16_t n, float* x, int16_t& width, int16_t& dec, double& mean, float& min, float& max, int16_t& cnt),
             (int16_t, float*, int16_t*, int16_t*, double*, float*, float*, int16_t*),
             (n, x, &width, &dec, &mean, &min, &max, &cnt))

// Matrix inverse and eigen-analysis
KOVA_ROUTINE("kova_dll", jaco, (int16_t n, double* a, double* b, double* w, int16_t& sing),
             (int16_t, double*, double*, double*, int16_t*), (n, a, b, w, &sing))
KOVA_ROUTINE("kova_dll", comp, (int16_t n, double* a, double* v, double* lam, float& npos, int16_t& err),
             (int16_t, double*, double*, double*, float*, int16_t*), (n, a, v, lam, &npos, &err))
KOVA_ROUTINE("kova_dll", comk,
             (int16_t p, int16_t k, int16_t nobs, double* lam, double* chi, float* df, int16_t& err),
             (int16_t, int16_t, int16_t, double*, double*, float*, int16_t*), (p, k, nobs, lam, chi, df, &err))
KOVA_ROUTINE("kova_dll", rota, (int16_t p, int16_t k, double* l, int16_t& iter, int16_t& err),
             (int16_t, int16_t, double*, int16_t*, int16_t*), (p, k, l, &iter, &err))
KOVA_ROUTINE("kova_dll", rott, (int16_t p, int16_t k, double* l, double* v, double* w, float* order, double* ss),
             (int16_t, int16_t, double*, double*, double*, float*, double*), (p, k, l, v, w, order, ss))

// Contingency tables and exact tests (mcne and fish give proportions)
KOVA_ROUTINE("kova_dll", caau,
             (int16_t r, int16_t c, const float* t, float* rsum, float* csum, double& chi, int16_t& err),
             (int16_t, int16_t, const float*, float*, float*, double*, int16_t*), (r, c, t, rsum, csum, &chi, &err))
KOVA_ROUTINE("kova_dll", mcne, (float b, float c, double& p), (float, float, double*), (b, c, &p))
KOVA_ROUTINE("kova_dll", fish,
             (int16_t a, int16_t b, int16_t c, int16_t d, double* w, double& p1, double& p2),
             (int16_t, int16_t, int16_t, int16_t, double*, double*, double*), (a, b, c, d, w, &p1, &p2))

// ROC routines
KOVA_ROUTINE("kova_dll", rocs,
             (int16_t n, float c, const float* g, const float* x, int16_t& cnt0, double& mean0, double& ss0,
              float& min0, float& max0, int16_t& cnt1, double& mean1, double& ss1, float& min1, float& max1),
             (int16_t, float, const float*, const float*, int16_t*, double*, double*, float*, float*, int16_t*,
              double*, double*, float*, float*),
             (n, c, g, x, &cnt0, &mean0, &ss0, &min0, &max0, &cnt1, &mean1, &ss1, &min1, &max1))
KOVA_ROUTINE("kova_dll", rocc,
             (int16_t m, int16_t n, const float* status, const float* score, const float* cut, float* cutout,
              float* sens, float* fpr, float* chi),
             (int16_t, int16_t, const float*, const float*, const float*, float*, float*, float*, float*),
             (m, n, status, score, cut, cutout, sens, fpr, chi))
KOVA_ROUTINE("kova_dll", aroc,
             (int16_t n, int16_t m, float c, const float* status, const float* score, const float* lev, double& auc,
              double& se),
             (int16_t, int16_t, float, const float*, const float*, const float*, double*, double*),
             (n, m, c, status, score, lev, &auc, &se))

// Listwise deletion
KOVA_ROUTINE("kova_dll", sak1, (int16_t n, float* x, float* flag), (int16_t, float*, float*), (n, x, flag))
KOVA_ROUTINE("kova_dll", sak0, (int16_t n, float* flag, float& cnt), (int16_t, float*, float*), (n, flag, &cnt))
KOVA_ROUTINE("kova_dll", sak2, (int16_t n, float* x, float* flag, int16_t& m), (int16_t, float*, float*, int16_t*),
             (n, x, flag, &m))
KOVA_ROUTINE("kova_dll", sak3, (int16_t n, float* x, float* y, float* xo, float* yo, int16_t& m),
             (int16_t, float*, float*, float*, float*, int16_t*), (n, x, y, xo, yo, &m))
KOVA_ROUTINE("kova_dll", lire, (int16_t n, float* x, float* y, float* xo, float* yo, float* flag, int16_t& m),
             (int16_t, float*, float*, float*, float*, float*, int16_t*), (n, x, y, xo, yo, flag, &m))
KOVA_ROUTINE("kova_dll", caat, (int16_t n, int16_t k, int16_t col, int16_t ldo, float* x, float* y, int16_t& m),
             (int16_t, int16_t, int16_t, int16_t, float*, float*, int16_t*), (n, k, col, ldo, x, y, &m))
KOVA_ROUTINE("kova_dll", mine, (int16_t n, float* x, float* w, int16_t& first, int16_t& cnt),
             (int16_t, float*, float*, int16_t*, int16_t*), (n, x, w, &first, &cnt))

// Weibull curves and the logistic Newton step (nmlf's g and h accumulate)
KOVA_ROUTINE("kova_dll", yosi, (int16_t n, int16_t k, double* b, float* x, float* cv),
             (int16_t, int16_t, double*, float*, float*), (n, k, b, x, cv))
KOVA_ROUTINE("kova_dll", yosj, (int16_t n, int16_t k, int32_t unused, double* b, float* x, float* cv),
             (int16_t, int16_t, int32_t, double*, float*, float*), (n, k, unused, b, x, cv))
KOVA_ROUTINE("kova_dll", yosk, (int16_t n, int16_t k, double c, double* b, float* x, float* y),
             (int16_t, int16_t, double, double*, float*, float*), (n, k, c, b, x, y))
KOVA_ROUTINE("kova_dll", nmlf, (int16_t k, int16_t n, float* x, double* b, double* g, double* h, float thr),
             (int16_t, int16_t, float*, double*, double*, double*, float), (k, n, x, b, g, h, thr))

}  // namespace kova_dll
