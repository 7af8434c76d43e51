// Callers' declarations of the kovavill routines: each call binds the routine
// by name on its first use (error 5 when it is missing).
//
// Text routines copy exactly `len` bytes of their fixed-width, blank-padded
// Shift-JIS text into `dst` and write no NUL within that width; bytes beyond
// the width are blanks (`shoo`: zero bytes at 49 and 50, then blanks). A
// code outside a table leaves `dst` as it was.
#pragma once

#include "binding.h"

#include <cstdint>

namespace kovavill {

// Product label, program titles and program table
// labl: the 9-character product label "KOVA V9.6".
KOVA_ROUTINE("kovavill", labl, (int32_t len, char* dst), (int32_t, char*), (len, dst))
// shoo: the 48-character English title of a ProgramCode (0 to 42); callers
// cut it at its first pair of blanks.
KOVA_ROUTINE("kovavill", shoo, (int16_t code, int32_t len, char* dst), (int16_t, int32_t, char*),
             (code, len, dst))
// varj: the 8-character file base name of a ProgramCode (1 to 42).
KOVA_ROUTINE("kovavill", varj, (int16_t code, int32_t len, char* dst), (int16_t, int32_t, char*),
             (code, len, dst))

// Menu texts and mouse hit tests
// kvb4: the 16-byte category name `code` (1 to 16) of the program menu.
KOVA_ROUTINE("kovavill", kvb4, (int16_t code, int32_t len, char* dst), (int16_t, int32_t, char*),
             (code, len, dst))
// kvb2: the 26-byte item `code` (1 to 15) of the data editor's editing menu.
KOVA_ROUTINE("kovavill", kvb2, (int16_t code, int32_t len, char* dst), (int16_t, int32_t, char*),
             (code, len, dst))
// edi0: the 38-byte text of utility menu item `item` (1 to 9); `item`
// becomes its command code, or 99 for any other item (nothing written).
KOVA_ROUTINE("kovavill", edi0, (int16_t& item, int32_t len, char* dst), (int16_t*, int32_t, char*),
             (&item, len, dst))
// edi1: `item` holds the mouse's y and becomes the command code of the hit
// utility menu row, or 99.
KOVA_ROUTINE("kovavill", edi1, (int16_t& item), (int16_t*), (&item))
// shol, shom: the hit row (1 to the smaller of k and 18) of the left and
// right variable lists at pixel (x, y), or 0.
KOVA_ROUTINE("kovavill", shol, (int16_t k, int16_t x, int16_t y, int16_t& row),
             (int16_t, int16_t, int16_t, int16_t*), (k, x, y, &row))
KOVA_ROUTINE("kovavill", shom, (int16_t k, int16_t x, int16_t y, int16_t& row),
             (int16_t, int16_t, int16_t, int16_t*), (k, x, y, &row))
// kvb3: the hit row of a twelve-row menu (row 12 gives 0), or 15.
KOVA_ROUTINE("kovavill", kvb3, (int16_t y, int16_t& item), (int16_t, int16_t*), (y, &item))

// Print masks chosen by a number's size
// sssi: a 14-character mask for x; simq: a 12-character mask for |x|.
KOVA_ROUTINE("kovavill", sssi, (double x, int32_t len, char* dst), (double, int32_t, char*), (x, len, dst))
KOVA_ROUTINE("kovavill", simq, (double x, int32_t len, char* dst), (double, int32_t, char*), (x, len, dst))

// Normality classes and chi-square sums
KOVA_ROUTINE("kovavill", chi5, (int16_t n, float m, double ss, const float* x, float* c, float* cnt),
             (int16_t, float, double, const float*, float*, float*), (n, m, ss, x, c, cnt))
KOVA_ROUTINE("kovavill", chit, (int16_t n, const double* r, float* c, float* cnt),
             (int16_t, const double*, float*, float*), (n, r, c, cnt))
KOVA_ROUTINE("kovavill", norr, (int16_t n, const float* x, float* cnt, const float* c),
             (int16_t, const float*, float*, const float*), (n, x, cnt, c))
KOVA_ROUTINE("kovavill", chi1, (const float* o, const float* e, double& chi), (const float*, const float*, double*),
             (o, e, &chi))
KOVA_ROUTINE("kovavill", chi2, (const float* o, const float* e, double& chi), (const float*, const float*, double*),
             (o, e, &chi))
KOVA_ROUTINE("kovavill", chi3, (const float* o, const float* e, double& chi), (const float*, const float*, double*),
             (o, e, &chi))
KOVA_ROUTINE("kovavill", chi4, (const float* o, const float* e, double& chi), (const float*, const float*, double*),
             (o, e, &chi))

// Two-sample and rank test routines
KOVA_ROUTINE("kovavill", tess,
             (int16_t n, int16_t paired, const float* x, const float* y, float* xo, float* yo, float& m),
             (int16_t, int16_t, const float*, const float*, float*, float*, float*), (n, paired, x, y, xo, yo, &m))
KOVA_ROUTINE("kovavill", tesr, (int16_t n, const float* x, const float* y, float* sg, float* ad, float& m),
             (int16_t, const float*, const float*, float*, float*, float*), (n, x, y, sg, ad, &m))
KOVA_ROUTINE("kovavill", tesq,
             (int16_t m, int16_t& np, int16_t& nn, const float* sg, const float* r, double& rp, double& rn),
             (int16_t, int16_t*, int16_t*, const float*, const float*, double*, double*),
             (m, &np, &nn, sg, r, &rp, &rn))
KOVA_ROUTINE("kovavill", welc,
             (float n1, float n2, double m1, double m2, double s1, double s2, float& df, float& dfw, float& t,
              float& tw),
             (float, float, double, double, double, double, float*, float*, float*, float*),
             (n1, n2, m1, m2, s1, s2, &df, &dfw, &t, &tw))
KOVA_ROUTINE("kovavill", nonm,
             (int16_t N, int16_t c, int16_t g, const float* X, const float* z, const float* b, float* Y, float* cum,
              int16_t* cnt),
             (int16_t, int16_t, int16_t, const float*, const float*, const float*, float*, float*, int16_t*),
             (N, c, g, X, z, b, Y, cum, cnt))
KOVA_ROUTINE("kovavill", nonn, (int16_t k, int16_t& m, const int16_t* ng, const float* X, float* Y, float* nv),
             (int16_t, int16_t*, const int16_t*, const float*, float*, float*), (k, &m, ng, X, Y, nv))
KOVA_ROUTINE("kovavill", nons,
             (int16_t k, float N, double T, const float* cnt, const float* r, double* mr, double& H, double& S2),
             (int16_t, float, double, const float*, const float*, double*, double*, double*),
             (k, N, T, cnt, r, mr, &H, &S2))

// Data preparation and category routines
KOVA_ROUTINE("kovavill", datx, (int16_t n, float* x, int16_t& cnt), (int16_t, float*, int16_t*), (n, x, &cnt))
KOVA_ROUTINE("kovavill", tccc, (int16_t n, float* x, int16_t& nf, float& lo, float& hi),
             (int16_t, float*, int16_t*, float*, float*), (n, x, &nf, &lo, &hi))
KOVA_ROUTINE("kovavill", tccd, (int16_t n, float* x, float& lo, float& hi), (int16_t, float*, float*, float*),
             (n, x, &lo, &hi))
KOVA_ROUTINE("kovavill", cass, (int16_t n, float* x, float& mx, float& mn, float& nf, float& nb),
             (int16_t, float*, float*, float*, float*, float*), (n, x, &mx, &mn, &nf, &nb))
KOVA_ROUTINE("kovavill", joga, (int16_t n, float a, float b, float* x, int16_t* sel, int16_t& m),
             (int16_t, float, float, float*, int16_t*, int16_t*), (n, a, b, x, sel, &m))
KOVA_ROUTINE("kovavill", jogi, (int16_t n, int16_t k, float* X, int16_t* sel, int16_t& m),
             (int16_t, int16_t, float*, int16_t*, int16_t*), (n, k, X, sel, &m))
KOVA_ROUTINE("kovavill", idch, (int16_t n, float* x, int16_t* first, int16_t* mark, int16_t& m),
             (int16_t, float*, int16_t*, int16_t*, int16_t*), (n, x, first, mark, &m))
KOVA_ROUTINE("kovavill", nors, (int16_t n, int16_t k, float* x, float* lev, float* cnt, float& tot),
             (int16_t, int16_t, float*, float*, float*, float*), (n, k, x, lev, cnt, &tot))
KOVA_ROUTINE("kovavill", caky,
             (int16_t rows, int16_t c, int16_t g, int16_t col, float* X, float* Y, int16_t* cls, float* b,
              float* cum),
             (int16_t, int16_t, int16_t, int16_t, float*, float*, int16_t*, float*, float*),
             (rows, c, g, col, X, Y, cls, b, cum))
KOVA_ROUTINE("kovavill", cgry, (int16_t r, int16_t c, float* E, int16_t& cnt), (int16_t, int16_t, float*, int16_t*),
             (r, c, E, &cnt))
KOVA_ROUTINE("kovavill", capp, (int16_t n, double p, float* x), (int16_t, double, float*), (n, p, x))
KOVA_ROUTINE("kovavill", dada, (int16_t n, int16_t k, float* b, float* x, float* D),
             (int16_t, int16_t, float*, float*, float*), (n, k, b, x, D))
KOVA_ROUTINE("kovavill", daty, (int16_t last, int16_t first, int16_t& m, float* x, float* mark, float* pos),
             (int16_t, int16_t, int16_t*, float*, float*, float*), (last, first, &m, x, mark, pos))
KOVA_ROUTINE("kovavill", datz, (int16_t last, int16_t start, int16_t& m, float* x, float* pos),
             (int16_t, int16_t, int16_t*, float*, float*), (last, start, &m, x, pos))

// Column arithmetic with missing values
KOVA_ROUTINE("kovavill", edpv, (int16_t n, float* x, float* y), (int16_t, float*, float*), (n, x, y))
KOVA_ROUTINE("kovavill", edmv, (int16_t n, float* x, float* y), (int16_t, float*, float*), (n, x, y))
KOVA_ROUTINE("kovavill", edkv, (int16_t n, float* x, float* y), (int16_t, float*, float*), (n, x, y))
KOVA_ROUTINE("kovavill", edwv, (int16_t n, float* x, float* y), (int16_t, float*, float*), (n, x, y))
KOVA_ROUTINE("kovavill", edpc, (int16_t n, float c, float* x), (int16_t, float, float*), (n, c, x))
KOVA_ROUTINE("kovavill", edmc, (int16_t n, float c, float* x), (int16_t, float, float*), (n, c, x))
KOVA_ROUTINE("kovavill", edkc, (int16_t n, float c, float* x), (int16_t, float, float*), (n, c, x))
KOVA_ROUTINE("kovavill", edwc, (int16_t n, float c, float* x), (int16_t, float, float*), (n, c, x))
KOVA_ROUTINE("kovavill", edde, (int16_t n, float c, float* x, int16_t& cnt), (int16_t, float, float*, int16_t*),
             (n, c, x, &cnt))

// Correlation, eigen-analysis and factor routines (matrices by columns,
// stride rows + 1). shop: err = 1 when the Jacobi rotations did not settle
// within their bound or could not be formed (ev and V then hold the last
// state, sorted).
KOVA_ROUTINE("kovavill", shok,
             (int16_t n, int16_t p, float* X, double* mean, float* max, float* min, double* sd, double* var,
              double* R, int16_t& err),
             (int16_t, int16_t, float*, double*, float*, float*, double*, double*, double*, int16_t*),
             (n, p, X, mean, max, min, sd, var, R, &err))
KOVA_ROUTINE("kovavill", shon, (int16_t p, double* A, double* B), (int16_t, double*, double*), (p, A, B))
KOVA_ROUTINE("kovavill", shop, (int16_t n, double* ev, double* A, double* V, int16_t& err),
             (int16_t, double*, double*, double*, int16_t*), (n, ev, A, V, &err))
KOVA_ROUTINE("kovavill", shoq, (int16_t p, int16_t k, double* ss, double* L), (int16_t, int16_t, double*, double*),
             (p, k, ss, L))
KOVA_ROUTINE("kovavill", vari,
             (int16_t p, int16_t k, double* L, double* ev, double* V, double* h, double* u, int16_t& cnt),
             (int16_t, int16_t, double*, double*, double*, double*, double*, int16_t*), (p, k, L, ev, V, h, u, &cnt))
KOVA_ROUTINE("kovavill", vark, (int16_t m, int16_t p, int16_t k, double* h, double* L, int16_t& err),
             (int16_t, int16_t, int16_t, double*, double*, int16_t*), (m, p, k, h, L, &err))
KOVA_ROUTINE("kovavill", varl, (int16_t p, int16_t k, double* L, float& flag), (int16_t, int16_t, double*, float*),
             (p, k, L, &flag))
KOVA_ROUTINE("kovavill", varm, (int16_t p, int16_t k, double* L, double* A, double* h, int16_t& cnt),
             (int16_t, int16_t, double*, double*, double*, int16_t*), (p, k, L, A, h, &cnt))
KOVA_ROUTINE("kovavill", scor,
             (int16_t n, int16_t p, int16_t k, double* L, double* Ri, double* W, float* X, double* mean, double* var,
              float* S),
             (int16_t, int16_t, int16_t, double*, double*, double*, float*, double*, double*, float*),
             (n, p, k, L, Ri, W, X, mean, var, S))

// Group split, regression sums and residuals (simm's Sqq, Sxq, Syy, Sqy and
// Sxy, and mlra's ll, accumulate)
KOVA_ROUTINE("kovavill", siml,
             (int16_t N, int16_t c, int16_t la, int16_t lb, float thr, float* g, float* X, float* A, float* B,
              int16_t& na, int16_t& nb),
             (int16_t, int16_t, int16_t, int16_t, float, float*, float*, float*, float*, int16_t*, int16_t*),
             (N, c, la, lb, thr, g, X, A, B, &na, &nb))
KOVA_ROUTINE("kovavill", simk,
             (int16_t N, int16_t c, int16_t la, int16_t lb, float thr, float* g, float* X, float* A, float* B,
              int16_t& na, int16_t& nb),
             (int16_t, int16_t, int16_t, int16_t, float, float*, float*, float*, float*, int16_t*, int16_t*),
             (N, c, la, lb, thr, g, X, A, B, &na, &nb))
KOVA_ROUTINE("kovavill", simm,
             (int16_t n, double& mq, double& mx, double& my, double& Sqq, double& Sxq, double& Syy, double& Sqy,
              double& Sxy, double& Sxx, float* x, float* y),
             (int16_t, double*, double*, double*, double*, double*, double*, double*, double*, double*, float*,
              float*),
             (n, &mq, &mx, &my, &Sqq, &Sxq, &Syy, &Sqy, &Sxy, &Sxx, x, y))
KOVA_ROUTINE("kovavill", duwr,
             (int16_t n, int16_t k, double b0, float* X, float* y, float* yh, float* e, double* b, float* role,
              double& sse, double& dwn, double& se),
             (int16_t, int16_t, double, float*, float*, float*, float*, double*, float*, double*, double*, double*),
             (n, k, b0, X, y, yh, e, b, role, &sse, &dwn, &se))
KOVA_ROUTINE("kovavill", mlra, (int16_t n, int16_t k, int16_t col, float c, double* b, float* X, double& ll),
             (int16_t, int16_t, int16_t, float, double*, float*, double*), (n, k, col, c, b, X, &ll))

}  // namespace kovavill
