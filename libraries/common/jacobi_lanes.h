// Whether the processor has four lanes of doubles (AVX2) or eight
// (AVX-512) for the loops of the Jacobi eigen-analyses. The libraries are
// built for every x86-64 processor, so the wider loops are compiled for
// those processors alone and chosen at run time; they take the same
// operations on each element as the loops of two lanes (no fused
// multiply-add: the files that use them are built without contraction),
// so the results are the same bit for bit on any processor.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KOVA_JACOBI_AVX2 1
#define KOVA_JACOBI_AVX2_TARGET __attribute__((target("avx2")))
#define KOVA_JACOBI_AVX512 1
#define KOVA_JACOBI_AVX512_TARGET __attribute__((target("avx512f")))
#endif

#include <cstdlib>

namespace kova {

// The most lanes the loops may use: eight, or two or four when the
// environment's KOVA_JACOBI_LANES says so, so that the narrower loops can be
// checked on a processor that has the wider ones.
inline int jacobi_lanes_allowed()
{
    static const int most = [] {
        const char* text = std::getenv("KOVA_JACOBI_LANES");
        const int asked = text ? std::atoi(text) : 8;
        return asked == 2 || asked == 4 ? asked : 8;
    }();
    return most;
}

inline bool jacobi_four_lanes()
{
#ifdef KOVA_JACOBI_AVX2
    static const bool yes = __builtin_cpu_supports("avx2") && jacobi_lanes_allowed() >= 4;
    return yes;
#else
    return false;
#endif
}

inline bool jacobi_eight_lanes()
{
#ifdef KOVA_JACOBI_AVX512
    static const bool yes = __builtin_cpu_supports("avx512f") && jacobi_lanes_allowed() >= 8;
    return yes;
#else
    return false;
#endif
}

#ifdef KOVA_JACOBI_AVX2
// Two pairs from two places in one register of four lanes, and back.
KOVA_JACOBI_AVX2_TARGET inline __m256d jacobi_load_two(const double* a, const double* b)
{
    return _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(a)), _mm_loadu_pd(b), 1);
}

KOVA_JACOBI_AVX2_TARGET inline void jacobi_store_two(double* a, double* b, __m256d x)
{
    _mm_storeu_pd(a, _mm256_castpd256_pd128(x));
    _mm_storeu_pd(b, _mm256_extractf128_pd(x, 1));
}

// The first elements of the two pairs in x (lanes 0 and 2), stored at
// out[0] and out[1].
KOVA_JACOBI_AVX2_TARGET inline void jacobi_store_firsts(double* out, __m256d x)
{
    _mm_storeu_pd(out, _mm256_castpd256_pd128(_mm256_permute4x64_pd(x, 0x08)));
}
#endif

}  // namespace kova
