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

}  // namespace kova
