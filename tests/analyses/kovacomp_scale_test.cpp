// kovacomp on one data set far from 0 and in small units: the statistics,
// the correlation matrix, the eigenvalues with their tests, the vectors and
// the loadings against R's cor and eigen on the same singles.
#include "kovacomp_fixture.h"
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
};

// The correlations of the plain data and of both offsets, at three
// decimals (off 1e6: 0.95623 -0.88630 -0.84501 0.60609 0.71710 -0.62644).
const std::vector<std::string> kCorrelations = {"   1  1.000\\\\", "   2  0.956\\\\  1.000\\\\",
                                                "   3 -0.886\\\\ -0.845\\\\  1.000\\\\",
                                                "   4  0.606\\\\  0.717\\\\ -0.626\\\\  1.000\\\\"};

// The plain data's eigen table, the same for the scales 1e-6 and 1e-7:
//   e <- eigen(cor(X)): 3.33517 0.47217 0.16672 0.02594; 83.37930 11.80431
//   4.16793 0.64846, cumulated 95.18361 99.35154; law(): 131.8028 43.05167
//   19.13817, 100 * pchisq(., c(9, 5, 2), lower = FALSE): 5e-22 3.6e-6 0.00699
const std::vector<std::string> kPlainEigen = {"   1     3.335   83.379    83.379      131.80     9   P<0.0001",
                                              "   2     0.472   11.804    95.184      43.052     5   P<0.0001",
                                              "   3     0.167    4.168    99.352      19.138     2   P<0.0001",
                                              "   4     0.026    0.648   100.000"};
const std::vector<std::string> kVectors = {"1 -0.522 0.360 -0.306 0.710", "2 -0.531 0.104 -0.515 -0.665",
                                           "3 0.507 -0.278 -0.798 0.170", "4 -0.434 -0.884 0.066 0.157"};
const std::vector<std::string> kLoadings = {"1 -0.954 0.247 -0.125 0.114", "2 -0.969 0.072 -0.210 -0.107",
                                            "3 0.926 -0.191 -0.326 0.027", "4 -0.793 -0.608 0.027 0.025"};

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The shared scale data (29 complete samples). For each form, in R:
//   X <- f32(cbind(x0, y0, z0, w0) * scale + offset); X <- X[complete.cases(X), ]
//   colMeans(X), apply(X, 2, sd), min, max; e <- eigen(cor(X));
//   e$vectors and e$vectors %*% diag(sqrt(e$values))
// Under the scales 1e-6 and 1e-7 the means, deviations and ranges print as
// zeros and are not compared.
TEST_F(Kovacomp, ComponentsAtEveryScale)
{
    const std::vector<Case> cases = {
        // 344.15962 321.82628 99.864307 73.308055; 133.10024 98.613025
        // 51.850919 26.170578
        {kova_test::kPlain,
         joined(joined({"   1            344.160       133.100     146.775    551.175       x",
                        "   2            321.826        98.613     126.996    476.474       y",
                        "   3             99.864        51.851      -5.912    187.428       z",
                        "   4             73.308        26.171      16.636    130.691       w"},
                       kCorrelations),
                kPlainEigen),
         kVectors, kLoadings},
        // 100344.15948 100321.82570 100099.86422 100073.30765; 133.10052
        // 98.613695 51.851447 26.171041; 3.33516 0.47219 0.16672 0.02594,
        // 11.80473 4.16788 0.64845, 95.18367 99.35155; law(): 131.8027
        // 43.05314 19.13824
        {kova_test::kOffset1e5,
         joined(joined({"   1           100344.159       133.101      100147     100551       x",
                        "   2           100321.826        98.614      100127     100476       y",
                        "   3           100099.864        51.851     99994.1     100187       z",
                        "   4           100073.308        26.171      100017     100131       w"},
                       kCorrelations),
                {"   1     3.335   83.379    83.379      131.80     9   P<0.0001",
                 "   2     0.472   11.805    95.184      43.053     5   P<0.0001",
                 "   3     0.167    4.168    99.352      19.138     2   P<0.0001", "   4     0.026    0.648   100.000"}),
         kVectors, kLoadings},
        // 1000344.1552 1000321.8322 1000099.8621 1000073.3060; 133.10411
        // 98.617303 51.846459 26.168738; 3.33538 0.47191 0.16677 0.02595,
        // 83.38440 11.79763 4.16916 0.64881, 95.18203 99.35119; law():
        // 131.7939 43.02095 19.13372
        {kova_test::kOffset1e6,
         joined(joined({"   1           1000344.155       133.104     1000147    1000551       x",
                        "   2           1000321.832        98.617     1000127    1000477       y",
                        "   3           1000099.862        51.846      999994    1000187       z",
                        "   4           1000073.306        26.169     1000017    1000131       w"},
                       kCorrelations),
                {"   1     3.335   83.384    83.384      131.79     9   P<0.0001",
                 "   2     0.472   11.798    95.182      43.021     5   P<0.0001",
                 "   3     0.167    4.169    99.351      19.134     2   P<0.0001", "   4     0.026    0.649   100.000"}),
         {"1 -0.522 0.360 -0.306 0.710", "2 -0.531 0.104 -0.515 -0.665", "3 0.507 -0.278 -0.798 0.170",
          "4 -0.434 -0.884 0.065 0.157"},
         {"1 -0.954 0.248 -0.125 0.114", "2 -0.969 0.072 -0.210 -0.107", "3 0.926 -0.191 -0.326 0.027",
          "4 -0.793 -0.608 0.027 0.025"}},
        {kova_test::kScaled1e6, joined(kCorrelations, kPlainEigen), kVectors, kLoadings},
        {kova_test::kScaled1e7, joined(kCorrelations, kPlainEigen), kVectors, kLoadings},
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
    }
}

}  // namespace
