// Callers' declarations of the kovasexi routines: each call binds the routine
// by name on its first use (error 5 when it is missing).
#pragma once

#include "binding.h"

#include <cstdint>

namespace kovasexi {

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

}  // namespace kovasexi
