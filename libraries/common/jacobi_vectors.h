// The eigenvectors of a Jacobi eigen-analysis, accumulated in batches. Each
// rotation mixes two columns of the vectors, x <- cs x + sn y and
// y <- -sn x + cs y; applied one by one, every rotation walks two whole
// columns of a matrix far larger than the cache. The rotations are noted
// instead and applied a batch at a time to blocks of rows that stay in the
// cache: each element still takes the same rotations, by the same
// operations, in the same order. For a large matrix a thread of its own
// applies each batch while the rotations of the next are found: only it
// touches the vectors until all are applied.
#pragma once

#include "jacobi_lanes.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kova {

class JacobiVectors {
public:
    // The vectors: v(r, c) at v[r + stride (c - 1)], r, c = 1..n.
    JacobiVectors(double* v, int n, int stride) : v_(v), n_(n), stride_(static_cast<size_t>(stride))
    {
        batch_.reserve(kBatch);
        if (n < kApartFrom) return;
        try {
            worker_ = std::thread([this] { work(); });
        } catch (const std::system_error&) {
            // No thread to spare: the batches are applied here.
        }
    }
    ~JacobiVectors()
    {
        apply();
        if (worker_.joinable()) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                stop_ = true;
            }
            changed_.notify_all();
            worker_.join();
        }
    }
    JacobiVectors(const JacobiVectors&) = delete;
    JacobiVectors& operator=(const JacobiVectors&) = delete;

    // Columns x and y: x <- cs x + sn y, y <- -sn x + cs y.
    void rotate(int x, int y, double cs, double sn)
    {
        batch_.push_back({x, y, cs, sn});
        if (batch_.size() == kBatch) hand_over();
    }

    // Every noted rotation applied, on return.
    void apply()
    {
        hand_over();
        if (!worker_.joinable()) return;
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
    }

    // x <- cs x + sn y and y <- -sn x + cs y elementwise over count elements
    // (two at a time where the processor has lanes for two: each lane takes
    // the same operations).
    static void mix(double* __restrict x, double* __restrict y, size_t count, double cs, double sn)
    {
        size_t k = 0;
#ifdef __SSE2__
        const __m128d c2 = _mm_set1_pd(cs), s2 = _mm_set1_pd(sn), ms2 = _mm_set1_pd(-sn);
        for (; k + 2 <= count; k += 2) {
            const __m128d a = _mm_loadu_pd(x + k), b = _mm_loadu_pd(y + k);
            _mm_storeu_pd(x + k, _mm_add_pd(_mm_mul_pd(c2, a), _mm_mul_pd(s2, b)));
            _mm_storeu_pd(y + k, _mm_add_pd(_mm_mul_pd(ms2, a), _mm_mul_pd(c2, b)));
        }
#endif
        for (; k < count; ++k) {
            const double a = x[k], b = y[k];
            x[k] = cs * a + sn * b;
            y[k] = -sn * a + cs * b;
        }
    }

    // mix, eight or four at a time where the processor has the lanes.
    static void mix_many(double* __restrict x, double* __restrict y, size_t count, double cs, double sn)
    {
#ifdef KOVA_JACOBI_AVX512
        if (jacobi_eight_lanes()) {
            mix_eight(x, y, count, cs, sn);
            return;
        }
#endif
#ifdef KOVA_JACOBI_AVX2
        if (jacobi_four_lanes()) {
            mix_four(x, y, count, cs, sn);
            return;
        }
#endif
        mix(x, y, count, cs, sn);
    }

#ifdef KOVA_JACOBI_AVX2
    // mix four at a time, by the same operations in each lane.
    KOVA_JACOBI_AVX2_TARGET static void mix_four(double* __restrict x, double* __restrict y, size_t count,
                                                 double cs, double sn)
    {
        size_t k = 0;
        const __m256d c4 = _mm256_set1_pd(cs), s4 = _mm256_set1_pd(sn), ms4 = _mm256_set1_pd(-sn);
        for (; k + 4 <= count; k += 4) {
            const __m256d a = _mm256_loadu_pd(x + k), b = _mm256_loadu_pd(y + k);
            _mm256_storeu_pd(x + k, _mm256_add_pd(_mm256_mul_pd(c4, a), _mm256_mul_pd(s4, b)));
            _mm256_storeu_pd(y + k, _mm256_add_pd(_mm256_mul_pd(ms4, a), _mm256_mul_pd(c4, b)));
        }
        mix(x + k, y + k, count - k, cs, sn);
    }
#endif

#ifdef KOVA_JACOBI_AVX512
    // mix eight at a time, by the same operations in each lane.
    KOVA_JACOBI_AVX512_TARGET static void mix_eight(double* __restrict x, double* __restrict y, size_t count,
                                                   double cs, double sn)
    {
        size_t k = 0;
        const __m512d c8 = _mm512_set1_pd(cs), s8 = _mm512_set1_pd(sn), ms8 = _mm512_set1_pd(-sn);
        for (; k + 8 <= count; k += 8) {
            const __m512d a = _mm512_loadu_pd(x + k), b = _mm512_loadu_pd(y + k);
            _mm512_storeu_pd(x + k, _mm512_add_pd(_mm512_mul_pd(c8, a), _mm512_mul_pd(s8, b)));
            _mm512_storeu_pd(y + k, _mm512_add_pd(_mm512_mul_pd(ms8, a), _mm512_mul_pd(c8, b)));
        }
        mix(x + k, y + k, count - k, cs, sn);
    }
#endif

private:
    static constexpr size_t kBatch = 4096;
    static constexpr int kRows = 32;
    // The order from which the batches are applied by a thread of their own.
    static constexpr int kApartFrom = 150;

    struct Rotation {
        int x, y;
        double cs, sn;
    };

    // The batch noted so far goes to be applied: to the worker once it has
    // finished the last one, or applied here when there is none.
    void hand_over()
    {
        if (batch_.empty()) return;
        if (!worker_.joinable()) {
            apply_batch(batch_);
            batch_.clear();
            return;
        }
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return !busy_; });
            std::swap(batch_, handed_);
            busy_ = true;
        }
        changed_.notify_all();
        batch_.clear();
    }

    // The worker: each batch handed over, applied.
    void work()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return busy_ || stop_; });
            if (!busy_) return;
            lock.unlock();
            apply_batch(handed_);
            lock.lock();
            busy_ = false;
            changed_.notify_all();
        }
    }

    // The rotations of a batch applied, a block of rows at a time.
    void apply_batch(const std::vector<Rotation>& batch)
    {
        for (int first = 1; first <= n_; first += kRows) {
            const int rows = n_ - first + 1 < kRows ? n_ - first + 1 : kRows;
            for (const Rotation& r : batch) mix_many(column(r.x) + first, column(r.y) + first, rows, r.cs, r.sn);
        }
    }

    // Column c from its element 0 (elements 1..n are the rows).
    double* column(int c) { return v_ + stride_ * static_cast<size_t>(c - 1); }

    double* v_;
    int n_;
    size_t stride_;
    std::vector<Rotation> batch_;  // noted, not yet handed over
    std::vector<Rotation> handed_;  // being applied by the worker
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool busy_ = false;  // the worker has a batch
    bool stop_ = false;
};

}  // namespace kova
