// The rotations of a Jacobi eigen-analysis on several cores. Each rotation
// on (p, q) changes, for every other index r, the elements (r, p) and
// (r, q) and their mirrors; those of different r are independent. The
// indices 1..n are cut into as many stretches as there are workers, and
// each worker rotates the elements of its own r, keeps the running maxima
// of its own lines and scans its share of lines p and q, which changed
// whole. It then notes its largest element and its shares of lines p and q
// in a note of its own; once every worker has noted, each worker reads all
// the notes and finds the same next pivot, which is the one that one
// worker scanning alone would have found. Every element thus takes the
// same rotations, by the same operations, in the same order, whatever the
// number of workers. The diagonal changes only at p and q: every worker
// keeps a copy of its own and updates it alike.
//
// The eigenvectors are noted by the calling worker (JacobiVectors).
//
// The workers wait for one another at every rotation, which pays on cores
// of their own. When the processor is shared with other work (a worker
// then waits for one that the system has put aside), the calling worker
// finds that most of its time goes in long waits and goes on alone.
#pragma once

#include "jacobi_pairs.h"
#include "jacobi_pivot.h"
#include "jacobi_vectors.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

namespace kova {

// How many workers rotate a matrix of order n: one below 256, so that a
// small matrix pays nothing for their meetings, and up to eight for a large
// one, leaving a core for the eigenvectors. The environment's
// KOVA_JACOBI_THREADS sets the number (1 to 16) for any order from 16 on,
// so that tests can check that it changes nothing.
inline int jacobi_workers(int n)
{
    static const int asked = [] {
        const char* text = std::getenv("KOVA_JACOBI_THREADS");
        const int t = text ? std::atoi(text) : 0;
        return t >= 1 && t <= 16 ? t : 0;
    }();
    if (asked) return n >= 16 ? std::min(asked, n / 4) : 1;
    if (n < 256) return 1;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, std::min({8, cores - 2, n / 96}));
}

// The stage after which the calling worker goes on alone whatever its
// waits, when the environment's KOVA_JACOBI_ALONE_AFTER gives it (for
// tests of that way); -1 otherwise; "never" (-2) keeps the workers
// together however long they wait (for benchmarks on a shared machine).
inline long jacobi_alone_after()
{
    static const long stage = [] {
        const char* text = std::getenv("KOVA_JACOBI_ALONE_AFTER");
        if (text && std::string(text) == "never") return -2L;
        return text ? std::atol(text) : -1L;
    }();
    return stage;
}

enum class JacobiEnd { Settled, Unformed, Unsettled };

// The rotations of one method on m until the largest off-diagonal
// magnitude is below limit x scale, or `bound` rotations have been made
// (settled_at_bound: whether the stop rule is looked at once more after
// the last). Method gives:
// - bool form(double dp, double dq, const double pair[2], Rotation& r):
//   the rotation on the pivot pair (its elements (p, q) and (q, p)) with
//   the diagonal elements dp and dq; false when it cannot be formed;
// - void walk(JacobiPairs&, int p, int q, const Rotation&, int from, int to,
//   double* new_p, double* new_q): the elements of r = from..to (r not p
//   or q) rotated, the lines' new elements noted;
// - void block(double& dp, double& dq, double pair[2], const Rotation&):
//   the block of p and q rotated;
// - void vectors(JacobiVectors&, int p, int q, const Rotation&).
template <typename Method>
class JacobiTeam {
public:
    using Rotation = typename Method::Rotation;

    JacobiTeam(JacobiPairs& m, int n, JacobiPivot& pivot, JacobiVectors& vectors, const Method& method)
        : m_(m), n_(n), pivot_(pivot), vectors_(vectors), method_(method), workers_(jacobi_workers(n)),
          notes_(2 * static_cast<size_t>(workers_))
    {
        for (int w = 0; w <= workers_; ++w) cuts_.push_back(1 + static_cast<int>(static_cast<long>(n) * w / workers_));
    }

    JacobiEnd run(double limit, double scale, long bound, bool settled_at_bound)
    {
        limit_ = limit;
        scale_ = scale;
        bound_ = bound;
        settled_at_bound_ = settled_at_bound;
        std::vector<std::thread> threads;
        // The workers start together, or not at all when a thread cannot
        // be had: the calling one then rotates alone.
        std::atomic<int> go{0};
        for (int w = 1; w < workers_; ++w) {
            try {
                threads.emplace_back([this, w, &go] {
                    int g;
                    while ((g = go.load(std::memory_order_acquire)) == 0) sched_yield();
                    if (g == 1) work(w);
                });
            } catch (const std::system_error&) {
                go.store(2, std::memory_order_release);
                for (std::thread& t : threads) t.join();
                threads.clear();
                workers_ = 1;
                cuts_ = {1, n_ + 1};
                notes_ = std::vector<Note>(2);
                break;
            }
        }
        go.store(1, std::memory_order_release);
        work(0);
        for (std::thread& t : threads) t.join();
        return end_;
    }

private:
    // A worker's findings after a stage (0: before the first rotation;
    // s: after rotation s). In its own cache line; two of each worker,
    // for stages of either parity, so that a worker may note the next
    // stage while another still reads this one.
    struct alignas(64) Note {
        std::atomic<long> stage{-1};
        double best = JacobiPivot::kNone;  // the largest of its lines but p and q
        int k = 0, line = 0;
        double pair[2] = {0, 0};  // that element and its mirror
        double best_p = JacobiPivot::kNone, best_q = JacobiPivot::kNone;  // its shares of lines p and q
        int arg_p = 0, arg_q = 0;
        double pair_p[2] = {0, 0}, pair_q[2] = {0, 0};
        bool alone = false;  // worker 0: it goes on alone after this stage
    };

    // Stages in a window of the calling worker's watch over its waits, and
    // the share of a window's time spent in long waits that makes it go on
    // alone: the workers together are then slower than one.
    static constexpr long kWindow = 8192;
    static constexpr double kWaitingShare = 0.8;

    // The element (k, line) and its mirror.
    void read_pair(int k, int line, double* pair) const
    {
        const double* x = m_.column(line) + 2 * (k - 1);
        pair[0] = x[0];
        pair[1] = x[1];
    }

    // A worker's findings over the indices from..to: the largest of its
    // lines, and (after a rotation on (p, q)) its shares of lines p and q.
    void find(Note& mine, int p, int q, int from, int to) const
    {
        mine.best = pivot_.largest(from, to, mine.k, mine.line);
        if (mine.line && mine.k) read_pair(mine.k, mine.line, mine.pair);
        if (p) {
            mine.best_p = pivot_.part_of_line(p, from, to, mine.arg_p);
            if (mine.arg_p) read_pair(mine.arg_p, p, mine.pair_p);
            mine.best_q = pivot_.part_of_line(q, from, to, mine.arg_q);
            if (mine.arg_q) read_pair(mine.arg_q, q, mine.pair_q);
        }
    }

    Note& note(long stage, int w) { return notes_[static_cast<size_t>(stage & 1) * workers_ + w]; }

    // Waits until every worker has noted the stage; the seconds of the
    // wait when it was long (far longer than a rotation takes), else 0.
    double wait_for(long stage, int workers)
    {
        std::chrono::steady_clock::time_point long_since{};
        bool long_wait = false;
        for (int w = 0; w < workers; ++w) {
            const std::atomic<long>& s = note(stage, w).stage;
            for (int spins = 0; s.load(std::memory_order_acquire) != stage; ++spins) {
                if (spins < 4096) {
#if defined(__x86_64__) || defined(__i386__)
                    __builtin_ia32_pause();
#endif
                } else {
                    if (!long_wait) long_since = std::chrono::steady_clock::now();
                    long_wait = true;
                    sched_yield();
                }
            }
        }
        return long_wait ? std::chrono::duration<double>(std::chrono::steady_clock::now() - long_since).count() : 0;
    }

    void work(int w)
    {
        int from = cuts_[static_cast<size_t>(w)], to = cuts_[static_cast<size_t>(w) + 1] - 1;
        int workers = workers_;
        double waited = 0;
        auto window_start = std::chrono::steady_clock::now();
        std::vector<double> diag(static_cast<size_t>(n_) + 1);
        for (int i = 1; i <= n_; ++i) diag[static_cast<size_t>(i)] = m_.diag(i);
        std::vector<int> due;
        due.reserve(static_cast<size_t>(n_) + 1);
        int p = 0, q = 0;
        for (long stage = 0;; ++stage) {
            // This stage's findings.
            Note& mine = note(stage, w);
            find(mine, p, q, from, to);
            if (w == 0 && workers > 1 && stage % kWindow == kWindow - 1) {
                const auto now = std::chrono::steady_clock::now();
                const double window = std::chrono::duration<double>(now - window_start).count();
                mine.alone = waited > kWaitingShare * window && jacobi_alone_after() != -2;
                waited = 0;
                window_start = now;
            }
            if (w == 0 && workers > 1 && stage == jacobi_alone_after()) mine.alone = true;
            mine.stage.store(stage, std::memory_order_release);
            const double wait = wait_for(stage, workers);
            if (w == 0) waited += wait;
            if (workers > 1 && note(stage, 0).alone) {
                // The others leave; the calling worker waits until they have
                // (none reads a note any more), and takes every index.
                if (w > 0) {
                    left_.fetch_add(1, std::memory_order_acq_rel);
                    return;
                }
                while (left_.load(std::memory_order_acquire) != workers - 1) sched_yield();
                workers = 1;
                from = 1;
                to = n_;
                mine.alone = false;
                // The stage again by this worker alone: its largest over
                // every line, the lines p and q whole.
                find(mine, p, q, from, to);
            }

            // The next pivot, found alike by every worker.
            double best = JacobiPivot::kNone, pair[2] = {0, 0};
            int bk = 0, bline = 0;
            if (p) {
                line_maximum(w, workers, stage, p, true, best, bk, bline, pair);
                line_maximum(w, workers, stage, q, false, best, bk, bline, pair);
            }
            for (int v = 0; v < workers; ++v) {
                const Note& n = note(stage, v);
                if (n.line && pivot_.wins(n.best, n.k, n.line, best, bk, bline)) {
                    best = n.best, bk = n.k, bline = n.line;
                    pair[0] = n.pair[0], pair[1] = n.pair[1];
                }
            }
            // Every worker ends alike; the calling one tells how.
            if (jacobi_settled(best, limit_, scale_) || bline == 0) {
                if (w == 0) end_ = JacobiEnd::Settled;
                break;
            }
            if (stage == bound_) {
                if (w == 0) end_ = JacobiEnd::Unsettled;
                break;
            }
            p = bk;
            q = bline;
            Rotation r;
            if (!method_.form(diag[static_cast<size_t>(p)], diag[static_cast<size_t>(q)], pair, r)) {
                if (w == 0) end_ = JacobiEnd::Unformed;
                break;
            }
            if (w == 0) method_.vectors(vectors_, p, q, r);
            // Lines p and q are scanned in parts after the rotation; until
            // then no worker takes them as its largest.
            if (p >= from && p <= to) pivot_.set(p, JacobiPivot::kNone, 0);
            if (q >= from && q <= to) pivot_.set(q, JacobiPivot::kNone, 0);
            method_.walk(m_, p, q, r, from, to, pivot_.new_p(), pivot_.new_q());
            method_.block(diag[static_cast<size_t>(p)], diag[static_cast<size_t>(q)], pair, r);
            if (p >= from && p <= to) {
                double* x = m_.column(q) + 2 * (p - 1);
                x[0] = pair[0];
                x[1] = pair[1];
            }
            pivot_.touched(p, q, from, to, due);
            if (stage + 1 == bound_ && !settled_at_bound_) {
                // The last rotation allowed: the rule is not looked at again.
                if (w == 0) end_ = JacobiEnd::Unsettled;
                break;
            }
        }
        if (w == 0)
            for (int i = 1; i <= n_; ++i) m_.diag(i) = diag[static_cast<size_t>(i)];
    }

    // Line `line` (p when first, else q) as its parts in the notes of the
    // stage give it: its maximum set by the worker whose line it is, and
    // the line taken as a candidate for the pivot.
    void line_maximum(int self, int workers, long stage, int line, bool first, double& best, int& bk, int& bline,
                      double* pair)
    {
        if (line < 2) return;
        double top = JacobiPivot::kNone, top_pair[2] = {0, 0};
        int arg = 0;
        for (int v = 0; v < workers; ++v) {
            const Note& n = note(stage, v);
            const double x = first ? n.best_p : n.best_q;
            const int k = first ? n.arg_p : n.arg_q;
            if (k && (arg == 0 || pivot_.wins_in_line(x, k, top, arg))) {
                top = x, arg = k;
                const double* np = first ? n.pair_p : n.pair_q;
                top_pair[0] = np[0], top_pair[1] = np[1];
            }
        }
        // Every worker knows the maximum; the line's own worker keeps it.
        if (workers == 1 || owner(line) == self) pivot_.set(line, top, arg);
        if (arg && pivot_.wins(top, arg, line, best, bk, bline)) {
            best = top, bk = arg, bline = line;
            pair[0] = top_pair[0], pair[1] = top_pair[1];
        }
    }

    int owner(int index) const
    {
        return static_cast<int>(std::upper_bound(cuts_.begin(), cuts_.end(), index) - cuts_.begin()) - 1;
    }

    JacobiPairs& m_;
    int n_;
    JacobiPivot& pivot_;
    JacobiVectors& vectors_;
    const Method& method_;
    int workers_;
    std::vector<int> cuts_;  // worker w's indices: cuts_[w] .. cuts_[w + 1] - 1
    std::vector<Note> notes_;
    double limit_ = 0, scale_ = 0;
    long bound_ = 0;
    bool settled_at_bound_ = false;
    std::atomic<int> left_{0};
    JacobiEnd end_ = JacobiEnd::Settled;
};

}  // namespace kova

namespace kova {

// The processor's vector width and what the eigen-analyses choose on it
// for a matrix of order n, for a benchmark's figures: "AVX-512 processor,
// Jacobi loops of 4 lanes, 8 workers at order 999, 15 cores".
inline std::string jacobi_machine_text(int n)
{
#if defined(__x86_64__) && defined(__GNUC__)
    const char* width = __builtin_cpu_supports("avx512f") ? "AVX-512" : __builtin_cpu_supports("avx2") ? "AVX2" : "SSE2";
#else
    const char* width = "no x86 vector";
#endif
    const int lanes = jacobi_eight_lanes() ? 8 : jacobi_four_lanes() ? 4 : 2;
    return std::string(width) + " processor, Jacobi loops of " + std::to_string(lanes) + " lanes, " +
           std::to_string(jacobi_workers(n)) + " workers at order " + std::to_string(n) + ", " +
           std::to_string(std::thread::hardware_concurrency()) + " cores";
}

}  // namespace kova
