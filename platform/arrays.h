// Arrays as the package's programs and routine libraries use them: indexed
// from 1 with an unused element 0, and matrices stored by columns, each
// column preceded by its element 0 (column stride rows + 1). Every access is
// checked: an index out of range raises error 9.
#pragma once

#include "runtime_error.h"

#include <cstddef>
#include <vector>

namespace kova {

template <typename T>
class Vec {
public:
    Vec() = default;
    // Elements 0 to n, all `fill`.
    explicit Vec(int n, T fill = T()) { redim(n, fill); }

    void redim(int n, T fill = T()) { v_.assign(static_cast<size_t>(n < 0 ? 1 : n + 1), fill); }
    // Keeps the elements that both sizes share.
    void redim_preserve(int n, T fill = T()) { v_.resize(static_cast<size_t>(n < 0 ? 1 : n + 1), fill); }

    int upper() const { return static_cast<int>(v_.size()) - 1; }
    T& operator()(int i) { return v_[check(i)]; }
    const T& operator()(int i) const { return v_[check(i)]; }
    T& operator[](int i) { return v_[check(i)]; }
    const T& operator[](int i) const { return v_[check(i)]; }

    // The address of element 0, as a routine of the libraries takes it.
    T* base() { return v_.data(); }
    const T* base() const { return v_.data(); }

private:
    size_t check(int i) const
    {
        if (i < 0 || static_cast<size_t>(i) >= v_.size()) raise_error(kSubscriptOutOfRange);
        return static_cast<size_t>(i);
    }
    std::vector<T> v_ = std::vector<T>(1);
};

template <typename T>
class Mat {
public:
    Mat() = default;
    // rows x cols, plus element 0 of every column.
    Mat(int rows, int cols, T fill = T()) { redim(rows, cols, fill); }

    void redim(int rows, int cols, T fill = T())
    {
        rows_ = rows < 0 ? 0 : rows;
        cols_ = cols < 0 ? 0 : cols;
        v_.assign(static_cast<size_t>(rows_ + 1) * static_cast<size_t>(cols_ > 0 ? cols_ : 1), fill);
    }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int stride() const { return rows_ + 1; }

    T& operator()(int r, int c) { return v_[check(r, c)]; }
    const T& operator()(int r, int c) const { return v_[check(r, c)]; }

    // The address of element (0, c): column c as a 1-based vector; (0, 1) is
    // the address a routine takes for the whole matrix.
    T* column(int c) { return v_.data() + check(0, c); }
    const T* column(int c) const { return v_.data() + check(0, c); }
    T* base() { return v_.data(); }
    const T* base() const { return v_.data(); }

private:
    size_t check(int r, int c) const
    {
        if (r < 0 || r > rows_ || c < 1 || c > cols_) raise_error(kSubscriptOutOfRange);
        return static_cast<size_t>(r) + static_cast<size_t>(rows_ + 1) * static_cast<size_t>(c - 1);
    }
    int rows_ = 0, cols_ = 0;
    std::vector<T> v_ = std::vector<T>(1);
};

}  // namespace kova
