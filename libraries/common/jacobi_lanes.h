// Whether the processor has four lanes of doubles (AVX2) for the loops of
// the Jacobi eigen-analyses. The libraries are built for every x86-64
// processor, so the four-lane loops are compiled for AVX2 alone and chosen
// at run time; they take the same operations on each element as the loops
// of two lanes (no fused multiply-add), so the results are the same bit for
// bit on any processor.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KOVA_JACOBI_AVX2 1
#define KOVA_JACOBI_AVX2_TARGET __attribute__((target("avx2")))
#endif

namespace kova {

inline bool jacobi_four_lanes()
{
#ifdef KOVA_JACOBI_AVX2
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
#else
    return false;
#endif
}

}  // namespace kova
