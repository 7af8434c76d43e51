// For tests of the routine libraries: a matrix of doubles stored by columns
// from index 1 with a given column stride, as the routines take it, filled
// from a list of its elements column after column.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace kova::test {

struct ColumnMatrix {
    int stride;
    std::vector<double> v;

    ColumnMatrix(int rows, int cols, int stride_, std::initializer_list<double> by_columns = {}, double fill = 0)
        : stride(stride_), v(static_cast<size_t>(stride_) * static_cast<size_t>(cols) + 1, fill)
    {
        auto it = by_columns.begin();
        for (int c = 1; c <= cols && it != by_columns.end(); ++c)
            for (int r = 1; r <= rows && it != by_columns.end(); ++r) (*this)(r, c) = *it++;
    }
    double& operator()(int r, int c)
    {
        return v[static_cast<size_t>(r) + static_cast<size_t>(stride) * static_cast<size_t>(c - 1)];
    }
    // The address of element 0, as the routines take it.
    double* data() { return v.data(); }
};

}  // namespace kova::test
