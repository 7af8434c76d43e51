// Correlation, eigen-analysis and factor routines of kovavill, called through
// the binder. Matrices are stored by columns with stride rows + 1.
#include "kovavill.h"

#include "test_fixtures/column_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

using Matrix = kova::test::ColumnMatrix;

// A rows x cols matrix of singles by columns with stride rows + 1.
std::vector<float> singles(int rows, int cols, std::initializer_list<float> by_columns)
{
    std::vector<float> m(static_cast<size_t>(rows + 1) * static_cast<size_t>(cols) + 1, 0.0f);
    auto it = by_columns.begin();
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r) m[static_cast<size_t>(r + (rows + 1) * (c - 1))] = *it++;
    return m;
}

// Expects column j of `got` to equal column `want_col` of `want` up to sign
// (eigenvectors and rotated factors are defined up to sign).
void expect_column_up_to_sign(Matrix& got, int j, Matrix& want, int want_col, int rows, double tol)
{
    double dot = 0;
    for (int r = 1; r <= rows; ++r) dot += got(r, j) * want(r, want_col);
    const double sign = dot < 0 ? -1 : 1;
    for (int r = 1; r <= rows; ++r) EXPECT_NEAR(sign * got(r, j), want(r, want_col), tol) << "row " << r;
}

// The 6 x 3 data X <- cbind(c(1,2,3,4,5,7), c(2,1,4,3,6,5), c(9,7,8,5,4,1)).
std::vector<float> data_6x3()
{
    return singles(6, 3, {1, 2, 3, 4, 5, 7, 2, 1, 4, 3, 6, 5, 9, 7, 8, 5, 4, 1});
}

TEST(KovavillShok, SummaryAndCorrelationMatrix)
{
    auto x = data_6x3();
    std::vector<double> mean(4), sd(4), var(4);
    std::vector<float> mx(4), mn(4);
    Matrix r(3, 3, 4);
    int16_t err = 9;
    kovavill::shok(6, 3, x.data(), mean.data(), mx.data(), mn.data(), sd.data(), var.data(), r.data(), err);
    EXPECT_EQ(err, 0);
    const double means[] = {3.6666666666666665, 3.5, 5.6666666666666670};         // colMeans(X)
    const double vars[] = {4.6666666666666670, 3.5, 8.6666666666666661};          // apply(X, 2, var)
    const double sds[] = {2.1602468994692869, 1.8708286933869707, 2.9439202887759488};  // apply(X, 2, sd)
    const float maxs[] = {7, 6, 9}, mins[] = {1, 1, 1};
    // cor(X)
    Matrix want(3, 3, 4,
                {1, 0.79179465488862966, -0.96442204978416479, 0.79179465488862966, 1, -0.65364573528230663,
                 -0.96442204978416479, -0.65364573528230663, 1});
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(mean[i], means[i - 1], 1e-14);
        EXPECT_NEAR(var[i], vars[i - 1], 1e-13);
        EXPECT_NEAR(sd[i], sds[i - 1], 1e-14);
        EXPECT_EQ(mx[i], maxs[i - 1]);
        EXPECT_EQ(mn[i], mins[i - 1]);
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(r(i, j), want(i, j), 1e-14) << i << "," << j;
    }
}

TEST(KovavillShok, VariableWithoutSpreadStopsAtIt)
{
    struct Case {
        const char* name;
        float value;  // the constant second variable
    };
    // Seven values of 3.3f leave a sum of squared deviations of 1.4e-14 when
    // it is formed as the sum of squares less the squared sum over n.
    const Case cases[] = {{"exact zero", 2.0f}, {"rounding residue", 3.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float v = c.value;
        auto x = singles(7, 3, {1, 2, 3, 4, 5, 6, 8, v, v, v, v, v, v, v, 5, 4, 3, 3, 2, 2, 1});
        const double untouched = -5;
        std::vector<double> mean(4, untouched), sd(4, untouched), var(4, untouched);
        std::vector<float> mx(4, -5.0f), mn(4, -5.0f);
        Matrix r(3, 3, 4, {}, untouched);
        int16_t err = 0;
        kovavill::shok(7, 3, x.data(), mean.data(), mx.data(), mn.data(), sd.data(), var.data(), r.data(), err);
        EXPECT_EQ(err, 1);
        EXPECT_FLOAT_EQ(static_cast<float>(mean[2]), v);
        EXPECT_EQ(mx[2], v);
        EXPECT_EQ(mn[2], v);
        EXPECT_NEAR(var[1], 34.857142857142861, 1e-12);  // sum((x - mean(x))^2), x <- c(1:6, 8)
        EXPECT_EQ(mean[3], untouched);
        EXPECT_EQ(mx[3], -5.0f);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(sd[i], untouched);
        for (double e : r.v) EXPECT_EQ(e, untouched);
    }
}

TEST(KovavillShon, MirrorsTheUpperTriangleEvenInPlace)
{
    Matrix a(2, 2, 3, {1, 7, 5, 2}), b(2, 2, 3);
    kovavill::shon(2, a.data(), b.data());
    EXPECT_EQ(b(1, 2), 5);
    EXPECT_EQ(b(2, 1), 5);
    EXPECT_EQ(b(1, 1), 1);
    EXPECT_EQ(b(2, 2), 2);
    kovavill::shon(2, a.data(), a.data());
    EXPECT_EQ(a(2, 1), 5);
    EXPECT_EQ(a(1, 2), 5);
}

TEST(KovavillShop, EigenvaluesAndVectors)
{
    const double h = std::sqrt(0.5);
    struct Case {
        const char* name;
        int n;
        std::initializer_list<double> a;     // by columns
        std::initializer_list<double> ev;    // descending
        std::initializer_list<double> vecs;  // unit eigenvectors by columns
        bool exact_signs;                    // the vectors' signs as the rotations give them
        double tol;
    };
    const Case cases[] = {
        {"2 x 2, one rotation", 2, {2, 1, 1, 2}, {3, 1}, {h, h, h, -h}, true, 1e-15},
        {"diagonal, no rotation", 3, {1, 0, 0, 0, 5, 0, 0, 0, 3}, {5, 3, 1}, {0, 1, 0, 0, 0, 1, 1, 0, 0}, true, 0},
        // A <- matrix(c(4,1,-2,0.5,3, 1,2,0,1,-1, -2,0,-3,2,0.25, 0.5,1,2,1,0,
        //               3,-1,0.25,0,5), 5, 5); e <- eigen(A, symmetric = TRUE)
        {"5 x 5 indefinite",
         5,
         {4, 1, -2, 0.5, 3, 1, 2, 0, 1, -1, -2, 0, -3, 2, 0.25, 0.5, 1, 2, 1, 0, 3, -1, 0.25, 0, 5},
         {7.663230060309643044, 3.578821227952221129, 2.106617282428949522, 0.083834011930077779,
          -4.432502582620848841},
         {0.662983225862514125,   -0.010801801664986455, -0.103789647095691107, 0.016975328189348507,
          0.741131641946517483,   -0.43528274667079708,  -0.73638491266475181,  0.04551659997995372,
          -0.33464634022945650,   0.39269104515859299,   0.355437163300373726,  -0.099887241456147913,
          -0.443296558306398469,  -0.730841447409517286, -0.364754577875766151, -0.413395984886300805,
          0.669044502658011186,   -0.011447242410351499, -0.479664199628217436, 0.388940135983931845,
          0.2715701664405174576,  -0.0047512038359502906, 0.8891080194874620979, -0.3514494267277699091,
          -0.1104413912325603597},
         false,
         1e-13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = c.n;
        Matrix a(n, n, n + 1, c.a), v(n, n, n + 1, {}, 9), want(n, n, n + 1, c.vecs);
        std::vector<double> ev(static_cast<size_t>(n + 1), 9);
        int16_t err = 9;
        kovavill::shop(static_cast<int16_t>(n), ev.data(), a.data(), v.data(), err);
        EXPECT_EQ(err, 0);
        auto want_ev = c.ev.begin();
        for (int j = 1; j <= n; ++j) {
            EXPECT_NEAR(ev[static_cast<size_t>(j)], *want_ev++, c.tol) << j;
            if (c.exact_signs) {
                for (int r = 1; r <= n; ++r) EXPECT_NEAR(v(r, j), want(r, j), c.tol) << r << "," << j;
            } else {
                expect_column_up_to_sign(v, j, want, j, n, c.tol);
            }
        }
    }
}

TEST(KovavillShop, RotationsThatCannotSettleAreReported)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::initializer_list<double> a;
    };
    // Squares of 1e300 overflow, so no rotation can be formed; a nan never
    // leaves the matrix.
    const Case cases[] = {
        {"huge entries", {1e300, 2e300, 0, 2e300, -1e300, 1, 0, 1, 3}},
        {"infinity", {1, inf, 0, inf, 2, 1, 0, 1, 3}},
        {"nan", {1, nan, 0, nan, 2, 1, 0, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix a(3, 3, 4, c.a), v(3, 3, 4);
        std::vector<double> ev(4);
        int16_t err = 0;
        kovavill::shop(3, ev.data(), a.data(), v.data(), err);
        EXPECT_EQ(err, 1);
    }
}

TEST(KovavillShoq, OrdersColumnsBySumOfSquares)
{
    // Column sums of squares (1, 4, 4): the first moves last, the equal two
    // keep their order.
    Matrix l(2, 3, 3, {1, 0, 0, 2, 2, 0});
    std::vector<double> ss(4, 9);
    kovavill::shoq(2, 3, ss.data(), l.data());
    EXPECT_EQ(ss[1], 4);
    EXPECT_EQ(ss[2], 4);
    EXPECT_EQ(ss[3], 1);
    EXPECT_EQ(l(1, 1), 0);
    EXPECT_EQ(l(2, 1), 2);
    EXPECT_EQ(l(1, 2), 2);
    EXPECT_EQ(l(1, 3), 1);
}

TEST(KovavillVari, LoadingsCommunalitiesAndSettledCount)
{
    // ev (4, 1); V holds two unit vectors of 3 variables. L = V diag(sqrt(ev)),
    // h = rowSums(L^2): (0.64 4 + 0.36, 0.36 4 + 0.64, 0 + 1) = (2.92, 2.08, 1).
    std::vector<double> ev{0, 4, 1};
    Matrix v(3, 2, 4, {0.8, 0.6, 0, 0.6, -0.8, 1});
    Matrix l(3, 2, 4);
    std::vector<double> h(4), u{0, 1 - 2.92, 0.5, 0.3};
    int16_t cnt = 9;
    kovavill::vari(3, 2, l.data(), ev.data(), v.data(), h.data(), u.data(), cnt);
    EXPECT_EQ(cnt, 1);  // variable 1 had settled
    EXPECT_NEAR(l(1, 1), 1.6, 1e-15);
    EXPECT_NEAR(l(2, 2), -0.8, 1e-15);
    const double hs[] = {2.92, 2.08, 1};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(h[static_cast<size_t>(i)], hs[i - 1], 1e-14);
        EXPECT_NEAR(u[static_cast<size_t>(i)], 1 - hs[i - 1], 1e-14);
    }
    // Cleared uniquenesses: only a communality of 1 counts.
    std::vector<double> zero(4, 0);
    kovavill::vari(3, 2, l.data(), ev.data(), v.data(), h.data(), zero.data(), cnt);
    EXPECT_EQ(cnt, 1);
}

// L <- matrix(c(0.8,0.7,0.75,0.3,0.2,0.25, 0.3,0.35,0.2,0.8,0.7,0.75,
//               0.1,-0.2,0.15,0.2,-0.1,0.3), 6, 3)
Matrix loadings_6x3()
{
    return Matrix(6, 3, 7,
                  {0.8, 0.7, 0.75, 0.3, 0.2, 0.25, 0.3, 0.35, 0.2, 0.8, 0.7, 0.75, 0.1, -0.2, 0.15, 0.2, -0.1, 0.3});
}

TEST(KovavillVark, NormalisedVarimaxMatchesReference)
{
    auto l = loadings_6x3();
    std::vector<double> h(7);
    for (int i = 1; i <= 6; ++i) h[static_cast<size_t>(i)] = l(i, 1) * l(i, 1) + l(i, 2) * l(i, 2) + l(i, 3) * l(i, 3);
    const std::vector<double> h0 = h;
    int16_t err = 9;
    kovavill::vark(6, 6, 3, h.data(), l.data(), err);
    EXPECT_EQ(err, 0);
    // unclass(varimax(L, normalize = TRUE, eps = 1e-15)$loadings); the same
    // optimum, reached by another algorithm: columns agree up to sign, to
    // the accuracy that a criterion settled to 1e-13 allows.
    Matrix want(6, 3, 7,
                {0.80398487849011979, 0.67704584853332095, 0.75928523074569854, 0.31211627331273445,
                 0.18605713054776155, 0.27163248681456859, 0.29858450891008836, 0.25716855962638091,
                 0.21964659412384371, 0.81615235492975735, 0.63187795201484998, 0.80003861749098182,
                 -0.066750327326156350, -0.357733491475830612, 0.015534222260775372, -0.080490778825785703,
                 -0.325749900890010935, 0.033970614213636660});
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        expect_column_up_to_sign(l, j, want, j, 6, 1e-6);
    }
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(h[static_cast<size_t>(i)], h0[static_cast<size_t>(i)], 1e-14);
}

TEST(KovavillVark, FactorsWithoutLoadingsAreLeftAlone)
{
    // Factors 2 and 3 hold only zeros: no pair has a defined angle.
    Matrix l(3, 3, 4, {0.9, 0.5, 0.7, 0, 0, 0, 0, 0, 0});
    std::vector<double> h{0, 0.81, 0.25, 0.49};
    int16_t err = 9;
    kovavill::vark(3, 3, 3, h.data(), l.data(), err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(l(1, 1), 0.9);
    EXPECT_EQ(l(3, 1), 0.7);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(l(i, 2), 0);
        EXPECT_EQ(l(i, 3), 0);
    }
}

TEST(KovavillVarl, RepeatedSweepsGiveRawVarimax)
{
    auto l = loadings_6x3();
    float flag = 1;
    int sweeps = 0;
    while (flag != 0 && sweeps < 100) {
        kovavill::varl(6, 3, l.data(), flag);
        ++sweeps;
    }
    EXPECT_EQ(flag, 0);
    // unclass(varimax(L, normalize = FALSE, eps = 1e-15)$loadings), which
    // stops with pair angles of 2e-8 still to go (its criterion settles
    // first); the sweeps here go on to angles of 1e-12.
    Matrix want(6, 3, 7,
                {0.80080669868015952, 0.68312953762588136, 0.75495703532003910, 0.30148145503873192,
                 0.18558638706919633, 0.25791372054946421, 0.30856569424638847, 0.25014845968172295,
                 0.23318113574220339, 0.81621691761813597, 0.61750229193708317, 0.80528279399653091,
                 -0.05912566010819025886, -0.35108372639857798880, 0.02581535889260083705,
                 -0.11357321718468177396, -0.35248916633997751102, 0.00036666807109742017});
    for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        expect_column_up_to_sign(l, j, want, j, 6, 5e-8);
    }

    // Rows (2, 0) and (2, 4) make the angle's denominator exactly 0 with a
    // negative numerator: 4 phi = -pi / 2 is the maximum (criterion 384),
    // where subtracting pi would give the minimum (128).
    // L <- matrix(c(2,2,0,4), 2, 2); unclass(varimax(L, normalize = FALSE, eps = 1e-15)$loadings)
    Matrix two(2, 2, 3, {2, 2, 0, 4});
    flag = 0;
    kovavill::varl(2, 2, two.data(), flag);
    EXPECT_EQ(flag, 1);
    Matrix want_two(2, 2, 3, {1.84775906377808319, 0.31702532830879138, 0.76536686773464591, 4.46088499529081250});
    for (int j = 1; j <= 2; ++j) expect_column_up_to_sign(two, j, want_two, j, 2, 1e-8);

    // One factor: nothing to rotate.
    Matrix one(3, 1, 4, {0.5, 0.6, 0.7});
    flag = 1;
    kovavill::varl(3, 1, one.data(), flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(one(2, 1), 0.6);
}

TEST(KovavillVarm, ScalesRowsAboveCommunalityOne)
{
    Matrix a(2, 2, 3, {2, 0.6, 0, 0.5}), l(2, 2, 3);
    std::vector<double> h(3);
    int16_t cnt = 9;
    kovavill::varm(2, 2, l.data(), a.data(), h.data(), cnt);
    EXPECT_EQ(cnt, 1);
    EXPECT_EQ(l(1, 1), 1);
    EXPECT_EQ(l(1, 2), 0);
    EXPECT_EQ(h[1], 4);
    EXPECT_NEAR(h[2], 0.61, 1e-15);
    EXPECT_EQ(l(2, 1), 0.6);
}

TEST(KovavillScor, RegressionScores)
{
    auto x = data_6x3();
    // R <- cor(X); Ri <- solve(R); L <- matrix(c(0.9,0.8,-0.85, 0.2,-0.4,0.1), 3, 2)
    Matrix ri(3, 3, 4,
              {40.974842767295428, -11.547005383792472, 31.969391026821132, -11.5470053837924720,
               4.9999999999999893, -7.8679579246943954, 31.9693910268211319, -7.8679579246943963,
               26.6891284815812000});
    Matrix l(3, 2, 4, {0.9, 0.8, -0.85, 0.2, -0.4, 0.1});
    std::vector<double> mean{0, 3.6666666666666665, 3.5, 5.6666666666666670};
    std::vector<double> var{0, 4.6666666666666670, 3.5, 8.6666666666666661};
    Matrix w(2, 3, 3);
    std::vector<float> s(static_cast<size_t>(7 * 2 + 1), 0);
    kovavill::scor(6, 3, 2, l.data(), ri.data(), w.data(), x.data(), mean.data(), var.data(), s.data());
    // W <- t(L) %*% Ri
    Matrix want_w(2, 3, 3,
                  {0.46577181073395124, 16.01070980965818791, 0.29545939057700199, -5.09619686922792958,
                   -0.20767362496051689, 12.20997422340010630});
    for (int f = 1; f <= 2; ++f)
        for (int i = 1; i <= 3; ++i) EXPECT_NEAR(w(f, i), want_w(f, i), 1e-12) << f << "," << i;
    // scale(X) %*% t(W), stored as singles
    const double want_s[2][6] = {
        {-1.04699981283450883, -0.84823260232841902, -0.22937631106626433, 0.03993412228193078,
         0.79987685922829610, 1.28479774471896557},
        {-1.852928157655849617, -0.012421912744223995, 3.374523158354969077, 1.067507383070563698,
         -3.840591586222304343, 1.263911115196844293},
    };
    for (int f = 1; f <= 2; ++f)
        for (int i = 1; i <= 6; ++i)
            EXPECT_NEAR(s[static_cast<size_t>(i + 7 * (f - 1))], want_s[f - 1][i - 1], 4e-7) << i << "," << f;
}

}  // namespace
