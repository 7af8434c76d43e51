// shop against a plain computation of the same method: every rotation on
// the largest lower element found by scanning the whole triangle, on the
// matrix stored by columns. The results must agree bit for bit.
#include "kovavill.h"

#include "test_fixtures/jacobi_matrices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Result {
    std::vector<double> a, v, ev;
    int16_t err = -1;
};

Result plain_shop(int n, std::vector<double> a)
{
    const int s = n + 1;
    std::vector<double> v(a.size()), ev(static_cast<size_t>(n) + 1, 7);
    auto A = [&](int r, int c) -> double& { return a[static_cast<size_t>(r) + static_cast<size_t>(s) * (c - 1)]; };
    auto V = [&](int r, int c) -> double& { return v[static_cast<size_t>(r) + static_cast<size_t>(s) * (c - 1)]; };
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) V(r, c) = r == c ? 1.0 : 0.0;
    const double scale = kova::test::jacobi_plain_scale(n, A);
    const long bound = std::max(32L * n * n, 10000L);
    int16_t err = 0;
    if (n > 1) {
        bool settled = false;
        for (long rotation = 0; rotation <= bound; ++rotation) {
            double best = -1;
            int p = 0, q = 0;
            for (int i = 2; i <= n; ++i)
                for (int j = 1; j < i; ++j)
                    if (std::fabs(A(i, j)) > best) best = std::fabs(A(i, j)), q = i, p = j;
            if (best < 1e-15 * scale || best == 0) {
                settled = true;
                break;
            }
            if (rotation == bound) break;
            const double aa = A(p, p), bb = A(q, q), e = A(q, p);
            const double d = (bb - aa) / 2;
            const double r = std::sqrt(d * d + e * e);
            if (!std::isfinite(r)) break;
            const double s0 = d > 0 ? -e / r : d < 0 ? e / r : -1.0;
            const double c = std::sqrt((1 + std::fabs(d) / r) / 2);
            const double sn = s0 / (2 * c);
            for (int t = 1; t <= n; ++t) {
                if (t != p && t != q) {
                    const double x = A(t, q), y = A(t, p);
                    A(t, q) = A(q, t) = c * x - sn * y;
                    A(t, p) = A(p, t) = sn * x + c * y;
                }
                const double vx = V(t, q), vy = V(t, p);
                V(t, q) = c * vx - sn * vy;
                V(t, p) = sn * vx + c * vy;
            }
            const double g = (aa + bb) / 2;
            const double f = (std::fabs(d) / r) * d - s0 * e;
            A(q, q) = g + f;
            A(p, p) = g - f;
            A(q, p) = A(p, q) = 0;
        }
        if (!settled) err = 1;
    }
    for (int c = 1; c <= n; ++c)
        for (int r = c; r <= n; ++r)
            if (!std::isfinite(A(r, c))) err = 1;
    for (int j = 1; j <= n; ++j) ev[static_cast<size_t>(j)] = A(j, j);
    for (int j = 1; j <= n - 1; ++j) {
        int m = j;
        for (int k = j + 1; k <= n; ++k)
            if (ev[static_cast<size_t>(k)] > ev[static_cast<size_t>(m)]) m = k;
        if (m != j) {
            std::swap(ev[static_cast<size_t>(j)], ev[static_cast<size_t>(m)]);
            for (int t = 1; t <= n; ++t) std::swap(V(t, j), V(t, m));
        }
    }
    return {a, v, ev, err};
}

TEST(KovavillShop, AgreesBitForBitWithThePlainComputation)
{
    // 200: long lines and the eigenvectors applied by a thread of their
    // own; its first two matrices only, as the plain computation is slow.
    for (int n : {2, 3, 8, 17, 41, 90, 200}) {
        int left = n < 200 ? 99 : 2;
        for (const auto& m : kova::test::jacobi_matrices(n, n + 1, static_cast<unsigned>(n))) {
            if (left-- == 0) break;
            SCOPED_TRACE(m.name + ", n = " + std::to_string(n));
            const Result want = plain_shop(n, m.a);
            Result got{m.a, std::vector<double>(m.a.size(), 0), std::vector<double>(static_cast<size_t>(n) + 1, 7)};
            kovavill::shop(static_cast<int16_t>(n), got.ev.data(), got.a.data(), got.v.data(), got.err);
            ASSERT_EQ(got.err, want.err);
            EXPECT_EQ(got.ev, want.ev);
            EXPECT_EQ(got.v, want.v);
            EXPECT_EQ(got.a, want.a);
        }
    }
}

}  // namespace
