// Callers' declarations of the kovavill routines: each call binds the routine
// by name on its first use (error 5 when it is missing).
#pragma once

#include "binding.h"

#include <cstdint>

namespace kovavill {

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

}  // namespace kovavill
