// kovacomp on one data set far from 0 and in small units: the statistics,
// the correlation matrix, the eigenvalues with their tests, the vectors,
// the loadings, the component scores and the varimax rotation with its
// factor scores against R's cor and eigen on the same singles.
#include "kovacomp_fixture.h"
#include "result_numbers.h"
#include "saved_scores.h"
#include "scaled_data.h"

using namespace kovacomp_test;
using kova_test::ScaledForm;

namespace {

// Lawley's statistic that the last e = 4 - i eigenvalues are equal, as R
// computes it for the tables below.
//   law <- function(l, n, i) { e <- 4 - i; r <- l[(i+1):4]; m <- mean(r)
//     g <- if (i > 0) sum(1 / (l[1:i] - m)^2) else 0
//     (n - 1 - i - (2*e^2 + e + 2) / (6*e) + m^2 * g) * (e * log(m) - sum(log(r))) }
struct Case {
    ScaledForm form;
    std::vector<std::string> lines;    // statistics, correlations, eigenvalues
    std::vector<std::string> vectors;  // up to the sign of a column
    std::vector<std::string> loadings;
    // The summary's eigenvalue rows: number, eigenvalue, percentage,
    // cumulative percentage, chi-square and its degrees of freedom.
    std::vector<std::vector<double>> summary;
};

// The correlations of the plain data and of both offsets, at three
// decimals (off 1e6: 0.95623 -0.88630 -0.84501 0.60609 0.71710 -0.62644).
const std::vector<std::string> kCorrelations = {"   1     1.000\\\\", "   2     0.956\\\\     1.000\\\\",
                                                "   3    -0.886\\\\    -0.845\\\\     1.000\\\\",
                                                "   4     0.606\\\\     0.717\\\\    -0.626\\\\     1.000\\\\"};

// The plain data's eigen table, the same for the scales 1e-6 and 1e-7:
//   e <- eigen(cor(X)): 3.33517 0.47217 0.16672 0.02594; 83.37930 11.80431
//   4.16793 0.64846, cumulated 95.18361 99.35154; law(): 131.8028 43.05167
//   19.13817, 100 * pchisq(., c(9, 5, 2), lower = FALSE): 5e-22 3.6e-6 0.00699;
//   the last eigenvalue, 0.0259383, with three significant digits
const std::vector<std::string> kPlainEigen = {"   1     3.335   83.379    83.379     131.80      9   P<0.0001",
                                              "   2     0.472   11.804    95.184     43.052      5   P<0.0001",
                                              "   3     0.167    4.168    99.352     19.138      2   P<0.0001",
                                              "   4    0.0259    0.648   100.000"};
// e$vectors and e$vectors %*% diag(sqrt(e$values)) of the plain data (those
// below 0.1: 0.0655866; 0.0715239 0.0273623 0.0267797 0.0253440), and of
// the scales 1e-6 and 1e-7 alike
const std::vector<std::string> kVectors = {"1 -0.522 0.360 -0.306 0.710", "2 -0.531 0.104 -0.515 -0.665",
                                           "3 0.507 -0.278 -0.798 0.170", "4 -0.434 -0.884 0.0656 0.157"};
const std::vector<std::string> kLoadings = {"1 -0.954 0.247 -0.125 0.114", "2 -0.969 0.0715 -0.210 -0.107",
                                            "3 0.926 -0.191 -0.326 0.0274", "4 -0.793 -0.608 0.0268 0.0253"};

// The summary rows of the plain data's table (and of the scales 1e-6, 1e-7).
const std::vector<std::vector<double>> kPlainSummary = {{1, 3.33517, 83.37930, 83.37930, 131.8028, 9},
                                                        {2, 0.47217, 11.80431, 95.18361, 43.05167, 5},
                                                        {3, 0.16672, 4.16793, 99.35154, 19.13817, 2},
                                                        {4, 0.0259383, 0.64846, 100}};

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The shared scale data (29 complete samples). For each form, in R:
//   X <- f32(cbind(x0, y0, z0, w0) * scale + offset); X <- X[complete.cases(X), ]
//   colMeans(X), apply(X, 2, sd), min, max; e <- eigen(cor(X));
//   e$vectors and e$vectors %*% diag(sqrt(e$values))
// Under the scales 1e-6 and 1e-7 the means, deviations and ranges print in
// exponent form: signif(rbind(colMeans(X), apply(X, 2, sd)), 3) and, in
// their wider fields, signif(rbind(apply(X, 2, min), apply(X, 2, max)), 4).
TEST_F(Kovacomp, ComponentsAtEveryScale)
{
    const std::vector<Case> cases = {
        // 344.15962 321.82628 99.864307 73.308055; 133.10024 98.613025
        // 51.850919 26.170578
        // The smallest and largest values keep every digit of their singles:
        // sprintf("%.9g", rbind(apply(X, 2, min), apply(X, 2, max))) in each form
        // (plain 146.774704 551.175171 126.995796 476.473999 -5.91219997
        // 187.428299 16.6355991 130.690796).
        {kova_test::kPlain,
         joined(joined({"   1            344.160       133.100    146.7747   551.1752       x",
                        "   2            321.826        98.613    126.9958    476.474       y",
                        "   3             99.864        51.851     -5.9122   187.4283       z",
                        "   4             73.308        26.171     16.6356   130.6908       w"},
                       kCorrelations),
                kPlainEigen),
         kVectors, kLoadings, kPlainSummary},
        // 100344.15948 100321.82570 100099.86422 100073.30765; 133.10052
        // 98.613695 51.851447 26.171041; 3.33516 0.47219 0.16672 0.0259379,
        // 11.80473 4.16788 0.64845, 95.18367 99.35155; law(): 131.8027
        // 43.05314 19.13824; vectors below 0.1: 0.0655462; loadings
        // 0.0715334 0.0273652 0.026763 0.0253459; min and max 100146.773
        // 100551.172 100126.992 100476.477 99994.0859 100187.43 100016.633 100130.688
        {kova_test::kOffset1e5,
         joined(joined({"   1           100344.159       133.101   100146.77  100551.17       x",
                        "   2           100321.826        98.614   100126.99  100476.48       y",
                        "   3           100099.864        51.851   99994.086  100187.43       z",
                        "   4           100073.308        26.171   100016.63  100130.69       w"},
                       kCorrelations),
                {"   1     3.335   83.379    83.379     131.80      9   P<0.0001",
                 "   2     0.472   11.805    95.184     43.053      5   P<0.0001",
                 "   3     0.167    4.168    99.352     19.138      2   P<0.0001", "   4    0.0259    0.648   100.000"}),
         {"1 -0.522 0.360 -0.306 0.710", "2 -0.531 0.104 -0.515 -0.665", "3 0.507 -0.278 -0.798 0.170",
          "4 -0.434 -0.884 0.0655 0.157"},
         kLoadings,
         {{1, 3.33516, 83.3790, 83.3790, 131.8027, 9},
          {2, 0.47219, 11.80473, 95.18367, 43.05314, 5},
          {3, 0.16672, 4.16788, 99.35155, 19.13824, 2},
          {4, 0.0259379, 0.64845, 100}}},
        // 1000344.1552 1000321.8322 1000099.8621 1000073.3060; 133.10411
        // 98.617303 51.846459 26.168738; 3.33538 0.47191 0.16677 0.0259524,
        // 83.38440 11.79763 4.16916 0.64881, 95.18203 99.35119; law():
        // 131.7939 43.02095 19.13372; vectors below 0.1: 0.0653838; loadings
        // 0.2475170 0.0715809 0.0273862 0.0267008 0.0253593; min and max 1000146.75
        // 1000551.19 1000127 1000476.5 999994.062 1000187.44 1000016.62 1000130.69
        {kova_test::kOffset1e6,
         joined(joined({"   1           1000344.155       133.104  1000146.75  1000551.2       x",
                        "   2           1000321.832        98.617     1000127  1000476.5       y",
                        "   3           1000099.862        51.846   999994.06 1000187.44       z",
                        "   4           1000073.306        26.169   1000016.6  1000130.7       w"},
                       kCorrelations),
                {"   1     3.335   83.384    83.384     131.79      9   P<0.0001",
                 "   2     0.472   11.798    95.182     43.021      5   P<0.0001",
                 "   3     0.167    4.169    99.351     19.134      2   P<0.0001", "   4    0.0260    0.649   100.000"}),
         {"1 -0.522 0.360 -0.306 0.710", "2 -0.531 0.104 -0.515 -0.665", "3 0.507 -0.278 -0.798 0.170",
          "4 -0.434 -0.884 0.0654 0.157"},
         {"1 -0.954 0.248 -0.125 0.114", "2 -0.969 0.0716 -0.210 -0.107", "3 0.926 -0.191 -0.326 0.0274",
          "4 -0.793 -0.608 0.0267 0.0254"},
         {{1, 3.33538, 83.38440, 83.38440, 131.7939, 9},
          {2, 0.47191, 11.79763, 95.18203, 43.02095, 5},
          {3, 0.16677, 4.16916, 99.35119, 19.13372, 2},
          {4, 0.0259524, 0.64881, 100}}},
        {kova_test::kScaled1e6,
         joined(joined({"   1           3.44E-04      1.33E-04   1.468E-04  5.512E-04       x",
                        "   2           3.22E-04      9.86E-05   1.270E-04  4.765E-04       y",
                        "   3           9.99E-05      5.19E-05  -5.912E-06  1.874E-04       z",
                        "   4           7.33E-05      2.62E-05   1.664E-05  1.307E-04       w"},
                       kCorrelations),
                kPlainEigen),
         kVectors, kLoadings, kPlainSummary},
        {kova_test::kScaled1e7,
         joined(joined({"   1           3.44E-05      1.33E-05   1.468E-05  5.512E-05       x",
                        "   2           3.22E-05      9.86E-06   1.270E-05  4.765E-05       y",
                        "   3           9.99E-06      5.19E-06  -5.912E-07  1.874E-05       z",
                        "   4           7.33E-06      2.62E-06   1.664E-06  1.307E-05       w"},
                       kCorrelations),
                kPlainEigen),
         kVectors, kLoadings, kPlainSummary},
    };
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over(start++, task_header({"x", "y", "z", "w"}, 30, "C:\\data\\scale"),
                  kova_test::scaled_values(kova_test::kScaleColumns, c.form));
        // Every variable.
        ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\nkey n\nkey n\n"), 0) << trace;
        const std::vector<std::string> text = result_lines();
        kova_test::expect_texts(text, c.lines);
        EXPECT_TRUE(same_up_to_column_signs(block_after(text, "変数      Ｖｅｃｔｏｒ", 4, 1), c.vectors));
        EXPECT_TRUE(same_up_to_column_signs(block_after(text, "変数       主  成  分", 4, 1), c.loadings));
        // The summary's table, as the result box shows it.
        const size_t summary = trace.find("|  主成分  固有値  寄与率% 累積寄与率%     χ2値    自由度   有意性");
        ASSERT_NE(summary, std::string::npos) << trace;
        for (const std::vector<double>& row : c.summary) {
            const size_t at = trace.find("|     " + std::to_string(static_cast<int>(row[0])) + " ", summary);
            ASSERT_NE(at, std::string::npos) << trace;
            const std::string line = trace.substr(at, trace.find('\n', at) - at);
            EXPECT_TRUE(analyses_test::printed_near(line, row)) << line;
        }
    }
}

// A correlation in (-0.1, 0) keeps three significant digits with a blank
// before it. In R, for each form (marks: t <- qt(1 - c(.05, .01, .001) / 2, 8);
// t / sqrt(8 + t^2) = 0.632 0.765 0.872):
//   x0 <- c(1.234567, 2.345678, 3.456789, 4.567891, 5.678912, 6.789123, 7.891234, 8.912345, 9.123456, 10.23456)
//   y0 <- c(9.876543, 7.654321, 5.432109, 1.098765, 2.109876, 3.210987, 10.98765, 8.765432, 4.321098, 6.54321)
//   z0 <- c(3.141593, 2.718282, 1.414214, 1.732051, 2.236068, 2.645751, 3.316625, 3.605551, 3.872983, 4.123106)
//   R <- cor(cbind(f32(x0 * scale + offset), f32(y0 * scale + offset), f32(z0 * scale + offset)))
TEST_F(Kovacomp, SmallNegativeCorrelationAtEveryScale)
{
    // R[2, 1]; R[3, 1], R[3, 2]
    const std::vector<FormRows> cases = {
        // -0.0266336; 0.6447663 0.5008116
        {kova_test::kPlain, {"   2   -0.0266       1.000\\\\", "   3     0.645*      0.501       1.000\\\\"}},
        // -0.0267150; 0.6456160 0.5010082
        {kova_test::kOffset1e5, {"   2   -0.0267       1.000\\\\", "   3     0.646*      0.501       1.000\\\\"}},
        // -0.0254481; 0.6564652 0.4965095
        {kova_test::kOffset1e6, {"   2   -0.0254       1.000\\\\", "   3     0.656*      0.497       1.000\\\\"}},
        // -0.0266336; 0.6447663 0.5008116
        {kova_test::kScaled1e6, {"   2   -0.0266       1.000\\\\", "   3     0.645*      0.501       1.000\\\\"}},
        // -0.0266336; 0.6447663 0.5008117
        {kova_test::kScaled1e7, {"   2   -0.0266       1.000\\\\", "   3     0.645*      0.501       1.000\\\\"}},
    };
    const std::vector<std::vector<double>> columns = {
        {1.234567, 2.345678, 3.456789, 4.567891, 5.678912, 6.789123, 7.891234, 8.912345, 9.123456, 10.23456},
        {9.876543, 7.654321, 5.432109, 1.098765, 2.109876, 3.210987, 10.98765, 8.765432, 4.321098, 6.54321},
        {3.141593, 2.718282, 1.414214, 1.732051, 2.236068, 2.645751, 3.316625, 3.605551, 3.872983, 4.123106}};
    expect_rows_in_every_form({"x", "y", "z"}, "C:\\data\\small", columns, cases);
}

// Correlations of exactly uncorrelated data print as 0, however the
// centred sums round; the small correlations that rounding the same data
// to singles in small units makes keep three significant digits. In R,
// for each form:
//   x <- c(1, 2, 3, 4, 5, 6, 7, 8, 9, 12); y <- c(19, 26, 1, 17, 17, 1, 5, 25, 6, 23)
//   z <- c(19, 22, 11, 7, 2, 0, 17, 13, 28, 11); w <- c(3, 1, 4, 1, 5, 9, 2, 6, 5, 3)
//   R <- cor(sapply(list(x, y, z, w), function(v) f32(v * scale + offset)))
TEST_F(Kovacomp, UncorrelatedDataAtEveryScale)
{
    // R[2, 1] R[3, 1] R[3, 2]; R[4, ] 0.2738160 -0.4067669 -0.4207021 in every form
    const std::string row4 = "   4     0.274      -0.407      -0.421       1.000\\\\";
    const std::vector<FormRows> cases = {
        // 0 0 0.1390313 (and the same at both offsets, where the data stay exact)
        {kova_test::kPlain, {"   2     0.000       1.000\\\\", "   3     0.000       0.139       1.000\\\\", row4}},
        {kova_test::kOffset1e5, {"   2     0.000       1.000\\\\", "   3     0.000       0.139       1.000\\\\", row4}},
        {kova_test::kOffset1e6, {"   2     0.000       1.000\\\\", "   3     0.000       0.139       1.000\\\\", row4}},
        // 7.320291e-09 2.804076e-08 0.1390312
        {kova_test::kScaled1e6, {"   2  7.32E-09       1.000\\\\", "   3  2.80E-08       0.139       1.000\\\\", row4}},
        // 7.593858e-09 -3.531568e-08 0.1390313
        {kova_test::kScaled1e7, {"   2  7.59E-09       1.000\\\\", "   3 -3.53E-08       0.139       1.000\\\\", row4}},
    };
    const std::vector<std::vector<double>> columns = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 12},
                                                      {19, 26, 1, 17, 17, 1, 5, 25, 6, 23},
                                                      {19, 22, 11, 7, 2, 0, 17, 13, 28, 11},
                                                      {3, 1, 4, 1, 5, 9, 2, 6, 5, 3}};
    expect_rows_in_every_form({"x", "y", "z", "w"}, "C:\\data\\apart", columns, cases);
}

// The component scores and the varimax rotation of two factors. For each
// form, in R (the angle search of the varimax test, its criterion for p = 4
// variables: crit <- function(L) { p <- nrow(L); N <- L/sqrt(rowSums(L^2));
// sum(apply(N^2, 2, function(c) p*sum(c^2) - sum(c)^2))/p^2 }):
//   m <- nrow(X); Z <- scale(X) * sqrt(m / (m - 1)); e <- eigen(cor(X)); S <- Z %*% e$vectors
//   L2 <- (e$vectors %*% diag(sqrt(e$values)))[, 1:2]; rowSums(L2^2)
//   Lr <- rot(optimize(function(t) crit(rot(t)), c(0, pi/2), maximum = TRUE, tol = 1e-12)$maximum)
//   Lr <- Lr[, order(-colSums(Lr^2))]; colSums(Lr^2); Fs <- Z %*% Lr
// with the scores of samples 1, 2, 3 and 29 (the last complete one), and
// the correlation of the two factor score columns that the score plot shows.
struct ScoreCase {
    ScaledForm form;
    double components[4][4];  // S[c(1, 2, 3, 29), ]
    double communalities[4];
    double rotated[4][2];
    double sums[2];
    double factor_scores[4][2];  // Fs[c(1, 2, 3, 29), ]
    double score_correlation;    // cor(Fs[, 1], Fs[, 2])
};

const ScoreCase kScoreCases[] = {
    {kova_test::kPlain,
     {{-0.863992, 0.979220, -0.717342, 0.025563}, {0.285083, 0.129960, -0.597408, -0.100988}, {-3.595534, -0.715220, 0.340607, 0.093621}, {3.628966, 0.752753, 0.006176, 0.240601}},
     {0.971326, 0.944342, 0.893036, 0.998641},
     {{0.939640, -0.297325}, {0.858974, -0.454429}, {-0.885477, 0.330100}, {0.349019, -0.936390}},
     {2.526645, 1.280700},
     {{1.69419692, -0.268511171}, {-0.393575811, 0.352321551}, {5.3012254, -3.90579007}, {-5.33924107, 3.96008356}},
     -0.952169014},
    {kova_test::kOffset1e5,
     {{-0.863987, 0.979346, -0.717313, 0.025551}, {0.285065, 0.130039, -0.597401, -0.101003}, {-3.595462, -0.715124, 0.340552, 0.093575}, {3.628987, 0.752825, 0.006210, 0.240610}},
     {0.971329, 0.944342, 0.893035, 0.998641},
     {{0.939651, -0.297298}, {0.858982, -0.454413}, {-0.885470, 0.330118}, {0.349013, -0.936393}},
     {2.526660, 1.280687},
     {{1.69424038, -0.268407131}, {-0.393520179, 0.35234843}, {5.30116449, -3.90562184}, {-5.33926181, 3.96010298}},
     -0.952164635},
    {kova_test::kOffset1e6,
     {{-0.863666, 0.980125, -0.716664, 0.025456}, {0.285183, 0.129988, -0.597619, -0.101131}, {-3.595672, -0.715129, 0.340160, 0.093599}, {3.629450, 0.752792, 0.006113, 0.240441}},
     {0.971329, 0.944316, 0.892992, 0.998644},
     {{0.939624, -0.297382}, {0.858943, -0.454460}, {-0.885363, 0.330340}, {0.349150, -0.936343}},
     {2.526449, 1.280832},
     {{1.69393379, -0.268029494}, {-0.393710508, 0.352462497}, {5.30131278, -3.9064081}, {-5.33981488, 3.96111129}},
     -0.952235924},
    {kova_test::kScaled1e6,
     {{-0.863992, 0.979220, -0.717342, 0.025563}, {0.285083, 0.129960, -0.597408, -0.100988}, {-3.595534, -0.715220, 0.340607, 0.093621}, {3.628966, 0.752753, 0.006176, 0.240601}},
     {0.971326, 0.944342, 0.893036, 0.998641},
     {{0.939640, -0.297325}, {0.858974, -0.454429}, {-0.885477, 0.330100}, {0.349019, -0.936390}},
     {2.526645, 1.280700},
     {{1.69419691, -0.268511138}, {-0.393575997, 0.352321684}, {5.30122558, -3.90579005}, {-5.33924087, 3.96008338}},
     -0.952169009},
    {kova_test::kScaled1e7,
     {{-0.863992, 0.979220, 0.717342, 0.025563}, {0.285083, 0.129960, 0.597408, -0.100988}, {-3.595534, -0.715220, -0.340607, 0.093621}, {3.628966, 0.752753, -0.006176, 0.240601}},
     {0.971326, 0.944342, 0.893036, 0.998641},
     {{0.939640, -0.297325}, {0.858974, -0.454429}, {-0.885477, 0.330100}, {0.349019, -0.936390}},
     {2.526645, 1.280700},
     {{1.69419682, -0.268511013}, {-0.3935758, 0.352321592}, {5.30122576, -3.90579019}, {-5.33924103, 3.96008338}},
     -0.952169011},
};

const std::string kComponentScores = "[ 主成分得点 ]  * *  Σ(固有ベクトル)X(基準化観測値)  * *";
const std::string kFactorScores = " [ 因子得点 ]  * *  Σ(因子負荷量)X(基準化観測値)  * *";
const std::string kCommunalities = " [ 回転前後の共通性 (Communalities) ] ";
const std::string kFactorMatrix = " 変数   --- 因     子 ---";
// Key 3 prints the scores; key 2 turns the rotation on, with two factors.
const std::string kScoresRun = "key 3\nkey ENTER\nkey A\nkey ESC\nkey n\nkey n\nkey n\n";
const std::string kVarimaxRun = "key 2\nkey 3\nkey ENTER\nkey A\nkey ESC\nline 2\nkey n\nkey n\nkey n\nkey n\n";
// The same with key 4, the factor scores plotted (factor 1 across, 2 up)
// and saved as `file`.csv.
std::string varimax_plotted_and_saved(const std::string& file)
{
    return "key 2\nkey 3\nkey 4\nkey ENTER\nkey A\nkey ESC\nline 2\nkey n\nkey y\nline 1\nline 2\nkey n\nfile " + file +
           "\nkey n\nkey n\n";
}

// Whether the rows (a sample or variable number, then one number a column)
// hold `want` up to the sign of each column (a component or factor is fixed
// only up to its sign), each within half its printed last digit.
template <size_t Columns>
bool near_up_to_column_signs(const std::vector<std::string>& got, const std::vector<const double*>& want)
{
    if (got.size() != want.size()) return false;
    double sign[Columns] = {};
    for (size_t i = 0; i < got.size(); ++i) {
        const std::vector<analyses_test::PrintedNumber> row = analyses_test::printed_numbers(got[i]);
        if (row.size() != Columns + 1) return false;
        for (size_t c = 0; c < Columns; ++c) {
            const analyses_test::PrintedNumber& g = row[c + 1];
            if (sign[c] == 0 && std::fabs(want[i][c]) > 2 * (0.5 * g.unit)) sign[c] = g.value * want[i][c] < 0 ? -1 : 1;
            const double within = (0.5 * g.unit) * (1 + 1e-9);
            const bool as_signed = std::fabs(g.value - want[i][c]) <= within, turned = std::fabs(g.value + want[i][c]) <= within;
            if (sign[c] > 0 ? !as_signed : sign[c] < 0 ? !turned : !(as_signed || turned)) return false;
        }
    }
    return true;
}

// Samples 1, 2, 3 and 29 of a score table.
std::vector<std::string> sample_rows(const std::vector<std::string>& text, const std::string& heading)
{
    const std::vector<std::string> all = block_after(text, heading, 29, 2);
    if (all.size() != 29) return {};
    return {all[0], all[1], all[2], all[28]};
}

TEST_F(Kovacomp, ScoresAndVarimaxAtEveryScale)
{
    int start = 1;
    for (const ScoreCase& c : kScoreCases) {
        SCOPED_TRACE(c.form.name);
        hand_over(start++, task_header({"x", "y", "z", "w"}, 30, "C:\\data\\scale"),
                  kova_test::scaled_values(kova_test::kScaleColumns, c.form));
        ASSERT_EQ(run(kScoresRun), 0) << trace;
        std::vector<std::string> text = result_lines();
        EXPECT_TRUE(near_up_to_column_signs<4>(sample_rows(text, kComponentScores),
                                               {c.components[0], c.components[1], c.components[2], c.components[3]}));

        hand_over(start++, task_header({"x", "y", "z", "w"}, 30, "C:\\data\\scale"),
                  kova_test::scaled_values(kova_test::kScaleColumns, c.form));
        const std::string file = "scores" + std::to_string(start);
        ASSERT_EQ(run(varimax_plotted_and_saved(file)), 0) << trace;
        text = result_lines();
        const std::vector<std::string> communalities = block_after(text, kCommunalities, 4, 2);
        ASSERT_EQ(communalities.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(analyses_test::printed_near(communalities[i], {c.communalities[i], c.communalities[i]}, 1))
                << communalities[i];
        EXPECT_TRUE(near_up_to_column_signs<2>(block_after(text, kFactorMatrix, 4, 1),
                                               {c.rotated[0], c.rotated[1], c.rotated[2], c.rotated[3]}));
        const auto sums = std::find_if(text.begin(), text.end(), [](const std::string& l) { return l.starts_with("ﾄｸﾃﾝ"); });
        ASSERT_NE(sums, text.end());
        EXPECT_TRUE(analyses_test::printed_near(*sums, {c.sums[0], c.sums[1]})) << *sums;
        EXPECT_TRUE(near_up_to_column_signs<2>(sample_rows(text, kFactorScores),
                                               {c.factor_scores[0], c.factor_scores[1], c.factor_scores[2], c.factor_scores[3]}));
        analyses_test::expect_plotted_correlation(trace, "因子得点       r =", c.score_correlation, 27);
        const std::vector<std::string> saved = work_lines(file + ".csv");
        ASSERT_EQ(saved.size(), 30u);
        std::vector<std::vector<double>> rows;
        for (size_t i = 0; i < 4; ++i) rows.push_back({i < 3 ? i + 1.0 : 29.0, c.factor_scores[i][0], c.factor_scores[i][1]});
        analyses_test::expect_saved_score_pairs(saved, rows);
    }
}

// Vector elements, loadings and scores in (-0.001, 0.001), next to other
// cells, keep three significant digits at every scale. For each form, on
// the clinic sample (sample 7 missing), in R:
//   X <- matrix(f32(as.vector(cbind(age, sbp, bmi)[-7, ] * scale + offset)), ncol = 3); m <- nrow(X)
//   e <- eigen(cor(X)); e$vectors[3, ]; (e$vectors %*% diag(sqrt(e$values)))[3, ]
//   ((scale(X) * sqrt(m / (m - 1))) %*% e$vectors)[1:3, ]
TEST_F(Kovacomp, SmallElementsOfVectorsLoadingsAndScoresAtEveryScale)
{
    struct Case {
        ScaledForm form;
        double vectors[3][3], loadings[3][3], scores[3][3];
    };
    // e$vectors, the loadings and the scores of the plain data, the same
    // to seven digits at the offsets 1e5 and 1e6
    const Case plain = {kova_test::kPlain,
                        {{-0.6512321, -0.2745316, 0.7074808}, {-0.6507892, -0.2775009, -0.7067296},
                         {-0.3903462, 0.9206659, -0.002055315}},
                        {{-0.9049113, -0.2505136, 0.3440618}, {-0.9042957, -0.2532232, -0.3436964},
                         {-0.5424005, 0.8401194, -0.0009995401}},
                        {{0.4239378, -0.03772735, -0.3150459}, {2.628815, -0.4256076, 0.0008168699},
                         {-0.5163764, -0.4369373, -0.5539091}}};
    Case offset1e5 = plain, offset1e6 = plain;
    offset1e5.form = kova_test::kOffset1e5;
    offset1e6.form = kova_test::kOffset1e6;
    const Case cases[] = {
        plain,
        offset1e5,
        offset1e6,
        {kova_test::kScaled1e6,
         {{-0.6512322, -0.2745316, 0.7074808}, {-0.6507892, -0.2775009, -0.7067296}, {-0.3903461, 0.9206659, -0.002055296}},
         {{-0.9049113, -0.2505136, 0.3440618}, {-0.9042957, -0.2532231, -0.3436965}, {-0.5424005, 0.8401195, -0.000999531}},
         {{0.423938, -0.03772753, -0.3150458}, {2.628815, -0.4256077, 0.0008169465}, {-0.5163762, -0.4369375, -0.5539091}}},
        {kova_test::kScaled1e7,
         {{0.6512322, -0.2745316, 0.7074808}, {0.6507892, -0.277501, -0.7067296}, {0.3903462, 0.9206659, -0.002055396}},
         {{0.9049113, -0.2505136, 0.3440618}, {0.9042957, -0.2532232, -0.3436964}, {0.5424006, 0.8401194, -0.0009995795}},
         {{-0.4239377, -0.03772735, -0.3150461}, {-2.628815, -0.4256074, 0.0008169252}, {0.5163764, -0.4369373, -0.553909}}},
    };
    const std::vector<std::vector<double>> columns = {{kAgeSbpBmi.begin(), kAgeSbpBmi.begin() + 30},
                                                      {kAgeSbpBmi.begin() + 30, kAgeSbpBmi.begin() + 60},
                                                      {kAgeSbpBmi.begin() + 60, kAgeSbpBmi.end()}};
    int start = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over(start++, task_header({"age", "sbp", "bmi"}, 30, "C:\\data\\clinic"),
                  kova_test::scaled_values(columns, c.form));
        ASSERT_EQ(run(kScoresRun), 0) << trace;
        const std::vector<std::string> text = result_lines();
        for (const auto& [heading, skip, want] :
             {std::tuple{"変数      Ｖｅｃｔｏｒ", 1, c.vectors}, std::tuple{"変数       主  成  分", 1, c.loadings},
              std::tuple{kComponentScores.c_str(), 2, c.scores}}) {
            const std::vector<std::string> rows = block_after(text, heading, 3, static_cast<size_t>(skip));
            EXPECT_TRUE(near_up_to_column_signs<3>(rows, {want[0], want[1], want[2]})) << ::testing::PrintToString(rows);
        }
    }
}

// On the data rounded to eighths the scores, communalities, rotated
// loadings and factor scores print alike whatever the shift or unit, and
// the factor scores are saved alike.
TEST_F(Kovacomp, ScoresPrintAlikeInEveryExactForm)
{
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    std::vector<std::string> first;
    int start = 1;
    for (const ScaledForm& form : kova_test::kExactForms) {
        SCOPED_TRACE(form.name);
        hand_over(start++, task_header({"x", "y", "z", "w"}, 30, "C:\\data\\scale"), kova_test::scaled_values(exact, form));
        ASSERT_EQ(run(kScoresRun), 0) << trace;
        std::vector<std::string> invariant = block_after(result_lines(), kComponentScores, 29, 2);
        const std::string file = "scores" + std::to_string(start);
        hand_over(start++, task_header({"x", "y", "z", "w"}, 30, "C:\\data\\scale"), kova_test::scaled_values(exact, form));
        ASSERT_EQ(run(varimax_plotted_and_saved(file)), 0) << trace;
        const std::vector<std::string> text = result_lines();
        for (const auto& block : {block_after(text, kCommunalities, 4, 2), block_after(text, kFactorMatrix, 4, 1),
                                  block_after(text, kFactorScores, 29, 2), work_lines(file + ".csv")})
            invariant.insert(invariant.end(), block.begin(), block.end());
        ASSERT_EQ(invariant.size(), 29u + 4 + 4 + 29 + 30);
        if (first.empty())
            first = invariant;
        else
            EXPECT_EQ(invariant, first);
    }
}

// The package's limit of 999 variables, on 1100 samples of the values
// ((s^2 (2j + 1) + s j + j^2) mod 32003) / 4: every row of the eigenvalue
// table reads as its columns (number, eigenvalue, two percentages, the
// chi-square, its degrees of freedom and the P text), the first test's
// 499499 degrees of freedom apart from its chi-square, and
// every row of the vector and loading blocks as its variable and eleven
// numbers.
TEST_F(Kovacomp, EveryColumnApartAtTheLimit)
{
    constexpr int kVariables = 999, kSamples = 1100;
    std::vector<std::string> names;
    std::vector<double> values;
    for (long j = 1; j <= kVariables; ++j) {
        names.push_back("v" + std::to_string(j));
        for (long s = 1; s <= kSamples; ++s) values.push_back(static_cast<double>((s * s * (2 * j + 1) + s * j + j * j) % 32003) * 0.25);
    }
    hand_over(1, names, kSamples, "C:\\data\\limit", values);
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\nkey n\nkey n\n"), 0) << trace;
    const std::vector<std::string> text = result_lines();
    const auto table = std::find(text.begin(), text.end(), "主成分  固有値  寄与率% 累積寄与率%     χ2値  自由度  有意性");
    ASSERT_NE(table, text.end());
    int rows = 0;
    for (auto l = table + 1; l != text.end() && !l->empty(); ++l, ++rows) {
        const std::vector<double> n = analyses_test::numbers_in(*l);
        ASSERT_TRUE(n.size() == 4 || n.size() == 7) << *l;
        EXPECT_EQ(n[0], rows + 1) << *l;
        if (n.size() == 7) {
            // e <- 999 - j + 1; (e + 2) * (e - 1) / 2
            const double e = kVariables - rows;
            EXPECT_EQ(n[5], (e + 2) * (e - 1) / 2) << *l;
            EXPECT_GT(n[4], 0) << *l;
        }
    }
    EXPECT_GE(rows, 2);
    // l <- eigen(cor(X), symmetric = TRUE)$values: 4.0873558 4.0251884, 100 l / 999
    // 0.4091447 0.4029218; law() of the scale test with 999 for 4, n = 1100:
    // 594433.839 592708.243
    EXPECT_EQ(*(table + 1), "   1     4.087    0.409     0.409     594434 499499   P<0.0001");
    EXPECT_EQ(*(table + 2), "   2     4.025    0.403     0.812     592708 498500   P<0.0001");
    for (const char* heading : {"変数      Ｖｅｃｔｏｒ", "変数       主  成  分"}) {
        auto l = std::find(text.begin(), text.end(), heading);
        ASSERT_NE(l, text.end()) << heading;
        // The first block: a line of component numbers, then a row per variable.
        for (int v = 1; v <= kVariables; ++v) {
            const std::vector<double> n = analyses_test::numbers_in(*(l + 1 + v));
            ASSERT_EQ(n.size(), 8u) << *(l + 1 + v);
            EXPECT_EQ(n[0], v) << *(l + 1 + v);
        }
    }
}

}  // namespace
