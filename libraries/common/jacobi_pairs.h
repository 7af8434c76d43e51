// A square n x n matrix held for Jacobi rotations. A rotation on (p, q)
// changes rows p and q and columns p and q; in a matrix stored by columns
// the rows are a walk with the stride of a column, one cache line (and, with
// small pages, one page) per element. Here the elements a(i, j) and a(j, i),
// i < j, are kept side by side, and the pairs of each column j of the upper
// triangle follow one another: column p and row p of the matrix are then the
// pairs (r, p), r < p, one after the other, and the pairs (p, r), r > p, one
// in each later column. The diagonal is kept apart. Every element keeps its
// own value, so a matrix that is not symmetric (or that rounding has made
// slightly unsymmetric) is held exactly.
//
// The storage is a fresh mapping offered to the system for large pages, as
// the walk along the later columns still meets one column per element.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kova {

class JacobiPairs {
public:
    // How many columns ahead a walk along a row asks for its pairs.
    static constexpr int kAhead = 64;

    explicit JacobiPairs(int n) : n_(n), diag_(static_cast<size_t>(n) + 1)
    {
        // Two more, so that a walk by pairs may read one element past the last.
        const size_t count = (n > 1 ? static_cast<size_t>(n) * static_cast<size_t>(n - 1) : 0) + 2;
        constexpr size_t kAlign = size_t{2} << 20;
        const size_t bytes = (count * sizeof(double) + kAlign - 1) / kAlign * kAlign;
        length_ = bytes + kAlign;
        mapping_ = mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping_ == MAP_FAILED) {
            mapping_ = nullptr;
            heap_.resize(count);
            pairs_ = heap_.data();
            return;
        }
        const auto start = (reinterpret_cast<uintptr_t>(mapping_) + kAlign - 1) / kAlign * kAlign;
        pairs_ = reinterpret_cast<double*>(start);
        madvise(pairs_, bytes, MADV_HUGEPAGE);
    }
    ~JacobiPairs()
    {
        if (mapping_) munmap(mapping_, length_);
    }
    JacobiPairs(const JacobiPairs&) = delete;
    JacobiPairs& operator=(const JacobiPairs&) = delete;

    // The pairs of column j: element 2 (i - 1) is a(i, j) and element
    // 2 (i - 1) + 1 is a(j, i), i = 1..j - 1.
    double* column(int j) { return pairs_ + static_cast<size_t>(j - 1) * static_cast<size_t>(j - 2); }
    const double* column(int j) const
    {
        return pairs_ + static_cast<size_t>(j - 1) * static_cast<size_t>(j - 2);
    }
    double& diag(int i) { return diag_[static_cast<size_t>(i)]; }

    // Columns r, r + 1, ... one after another, for a walk along rows:
    // column j + 1 starts 2 (j - 1) elements after column j, so the walk
    // adds instead of multiplying. It asks the processor to fetch the
    // pairs it will need kAhead columns on, as a walk meets one column
    // after another at growing distances that the processor cannot foresee.
    class Columns {
    public:
        Columns(JacobiPairs& m, int r)
            : column_(m.column(r)),
              step_(2 * static_cast<size_t>(r - 1)),
              ahead_(reinterpret_cast<uintptr_t>(m.pairs_) +
                     sizeof(double) * static_cast<size_t>(r + kAhead - 1) * static_cast<size_t>(r + kAhead - 2)),
              ahead_step_(2 * static_cast<size_t>(r + kAhead - 1))
        {
        }
        // The column now reached.
        double* here() const { return column_; }
        // Asks for the pair (i, j) of the column j kAhead on. A column past
        // the matrix is only a hint, never read.
        void ask(int i) const
        {
#if defined(__x86_64__) || defined(__i386__)
            const uintptr_t pair = ahead_ + 2 * sizeof(double) * static_cast<size_t>(i - 1);
            asm volatile("prefetcht0 (%0)" : : "r"(pair));
#else
            (void)i;
#endif
        }
        void next()
        {
            column_ += step_;
            step_ += 2;
            ahead_ += sizeof(double) * ahead_step_;
            ahead_step_ += 2;
        }
        // The column now reached, having asked for its pair i (and pair j
        // when j is not 0) kAhead columns on, and the walk moved to the next.
        double* take(int i, int j = 0)
        {
            ask(i);
            if (j) ask(j);
            double* here = column_;
            next();
            return here;
        }

    private:
        double* column_;
        size_t step_;
        uintptr_t ahead_;
        size_t ahead_step_;
    };

    // a(r, c) of the matrix.
    double& at(int r, int c)
    {
        if (r == c) return diag(r);
        return r < c ? column(c)[2 * (r - 1)] : column(r)[2 * (c - 1) + 1];
    }

    // From and to a matrix given as an accessor a(r, c).
    template <typename Element>
    void load(Element a)
    {
        for (int c = 1; c <= n_; ++c)
            for (int r = 1; r <= n_; ++r) at(r, c) = a(r, c);
    }
    template <typename Element>
    void store(Element a)
    {
        for (int c = 1; c <= n_; ++c)
            for (int r = 1; r <= n_; ++r) a(r, c) = at(r, c);
    }

private:
    int n_;
    std::vector<double> diag_;
    std::vector<double> heap_;
    void* mapping_ = nullptr;
    size_t length_ = 0;
    double* pairs_ = nullptr;
};

}  // namespace kova
