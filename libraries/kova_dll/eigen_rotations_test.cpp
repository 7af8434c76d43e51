// comp against a plain computation of the same method: every rotation on
// the largest upper element found by scanning the whole triangle, each
// rotation as a pass over columns p and q and a pass over rows p and q of
// the matrix stored by columns. The results must agree bit for bit.
#include "kova_dll.h"

#include "test_fixtures/jacobi_matrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Result {
    std::vector<double> a, v, lam;
    float npos = -1;
    int16_t err = -1;
};

Result plain_comp(int n, std::vector<double> a)
{
    Result res;
    std::vector<double> v(a.size()), lam(static_cast<size_t>(n) + 1, 7);
    auto A = [&](int r, int c) -> double& { return a[static_cast<size_t>(r) + static_cast<size_t>(n) * (c - 1)]; };
    auto V = [&](int r, int c) -> double& { return v[static_cast<size_t>(r) + static_cast<size_t>(n) * (c - 1)]; };
    auto finish = [&](int16_t err) {
        res.a = a, res.v = v, res.lam = lam, res.err = err;
        return res;
    };
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) V(r, c) = r == c ? 1.0 : 0.0;
    const double scale = kova::test::jacobi_plain_scale(n, A);
    const long bound = std::max(32L * n * n, 10000L);
    bool settled = n < 2;
    for (long rotation = 0; rotation < bound && !settled; ++rotation) {
        double best = -1;
        int p = 0, q = 0;
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (std::fabs(A(i, j)) >= best) best = std::fabs(A(i, j)), p = i, q = j;
        if (best < 1e-9 * scale || best == 0) {
            settled = true;
            break;
        }
        double d = A(p, p) - A(q, q);
        const double e = A(p, q);
        d = d + (d < 0 ? -1.0 : 1.0) * std::sqrt(d * d + 4 * e * e);
        if (d == 0) return finish(1);
        const double t = 2 * e / d;
        const double cs = 1 / std::sqrt(1 + t * t);
        const double sn = t * cs;
        for (int r = 1; r <= n; ++r) {
            const double x = A(r, p), y = A(r, q);
            A(r, p) = cs * x + sn * y;
            A(r, q) = -sn * x + cs * y;
            const double vx = V(r, p), vy = V(r, q);
            V(r, p) = cs * vx + sn * vy;
            V(r, q) = -sn * vx + cs * vy;
        }
        for (int r = 1; r <= n; ++r) {
            const double x = A(p, r), y = A(q, r);
            A(p, r) = cs * x + sn * y;
            A(q, r) = -sn * x + cs * y;
        }
    }
    if (!settled) return finish(1);
    int positives = 0;
    for (int j = 1; j <= n; ++j) positives += (lam[static_cast<size_t>(j)] = A(j, j)) > 0;
    res.npos = static_cast<float>(positives);
    for (int j = 1; j <= n - 1; ++j) {
        int m = j;
        for (int k = j + 1; k <= n; ++k)
            if (lam[static_cast<size_t>(k)] > lam[static_cast<size_t>(m)]) m = k;
        if (m != j) {
            std::swap(lam[static_cast<size_t>(m)], lam[static_cast<size_t>(j)]);
            for (int r = 1; r <= n; ++r) std::swap(V(r, m), V(r, j));
        }
    }
    for (int j = 1; j <= positives; ++j)
        for (int r = 1; r <= n; ++r) A(r, j) = V(r, j) = V(r, j) * std::sqrt(lam[static_cast<size_t>(j)]);
    return finish(0);
}

TEST(KovaDllComp, AgreesBitForBitWithThePlainComputation)
{
    // 200: long lines and the eigenvectors applied by a thread of their
    // own; its first two matrices only, as the plain computation is slow.
    for (int n : {2, 3, 8, 17, 41, 90, 200}) {
        int left = n < 200 ? 99 : 2;
        for (const auto& m : kova::test::jacobi_matrices(n, n, static_cast<unsigned>(n))) {
            if (left-- == 0) break;
            SCOPED_TRACE(m.name + ", n = " + std::to_string(n));
            const Result want = plain_comp(n, m.a);
            Result got;
            got.a = m.a;
            got.v.assign(m.a.size(), 0);
            got.lam.assign(static_cast<size_t>(n) + 1, 7);
            kova_dll::comp(static_cast<int16_t>(n), got.a.data(), got.v.data(), got.lam.data(), got.npos, got.err);
            ASSERT_EQ(got.err, want.err);
            EXPECT_EQ(got.npos, want.npos);
            EXPECT_EQ(got.lam, want.lam);
            EXPECT_EQ(got.v, want.v);
            EXPECT_EQ(got.a, want.a);
        }
    }
}

}  // namespace
