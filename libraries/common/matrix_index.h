// Where an element of a matrix lies in the arrays of the routine libraries:
// matrices are stored by columns from index 1, so element (i, j) of a matrix
// with column stride s lies at i + s (j - 1) from the address handed over.
// Index arithmetic is done in size_t, as a matrix may hold more elements than
// a 16-bit count.
#pragma once

#include <cstddef>

namespace kova {

inline size_t elem(int i, int j, int stride)
{
    return static_cast<size_t>(i) + static_cast<size_t>(stride) * static_cast<size_t>(j - 1);
}

// The largest number of Jacobi rotations an eigen-analysis of an n x n
// matrix makes before it gives up. Rotating on the largest element needs a
// small multiple of n^2 / 2 rotations; the bound leaves ample room for that
// and still ends a matrix that cannot meet its stop rule (one holding a nan,
// or entries so large that rounding alone stays above the threshold).
inline long jacobi_rotation_bound(int n)
{
    const long square = static_cast<long>(n) * n;
    return square * 32 > 10000 ? square * 32 : 10000;
}

}  // namespace kova
