// kovarank on one data set far from 0 and in small units: the rank and
// product-moment correlations of a pair, and the rank and partial rank
// correlation matrices, against R's cor on the same singles.
#include "kovarank_fixture.h"
#include "scaled_data.h"

using namespace kovarank_test;
using kova_test::ScaledForm;

namespace {

struct Case {
    ScaledForm form;
    std::vector<std::string> pair;
    std::vector<std::string> statistics;
};

const std::string kPad(16, ' ');

// x and y of the shared scale data (29 complete pairs), then x, y, z and w.
// For each form, in R:
//   X <- f32(cbind(x0, y0, z0, w0) * scale + offset); X <- X[complete.cases(X), ]
//   cor(x, y, method = "spearman") 0.96797 in every form; cor(x, y);
//   tanh(atanh(r) + c(-1, 1) * 1.96 / sqrt(26)); apply(X, 2, median), min, max
// The rank correlations and partial rank correlations do not change with
// the form (the same order, the same ties):
//   R <- cor(X, method = "spearman"): 0.96797 -0.89592 0.57576 -0.87178 0.60261 -0.56904
//   2 * pt(-abs(R * sqrt(27 / (1 - R^2))), 27): w 0.0010827 0.00054135 0.0012761
//   PC <- -cov2cor(solve(R)): 0.85522 -0.43051 -0.09442 -0.00882 0.21720 -0.14106
//   2 * pt(-abs(PC * sqrt(25 / (1 - PC^2))), 25): 1.3e-08 0.024984 0.63946 0.96518 0.27649 0.48279
const std::vector<std::string> kMatrices = {
    "  1            0.968* -0.896*  0.576*", "  2   <.0001          -0.872*  0.603*", "  3   <.0001  <.0001          -0.569*",
    "  4    .0011   .0005   .0013         ", "  1            0.855* -0.431* -0.094 ", "  2   <.0001          -0.009   0.217 ",
    "  3    .0250   .9652          -0.141 ", "  4    .6395   .2765   .4828         "};

// r (its P < 0.0001 in every form) and its interval.
std::vector<std::string> pair_lines(const std::string& interval)
{
    return {kPad + "サンプル数 ＝ 29   (欠損値があり元サンプル数と異なる)", kPad + "順位相関係数 (ｒs)    0.968   P<0.0001",
            kPad + "単相関係数  （ｒ）    0.956   P<0.0001",
            std::string(20, ' ') + "--> 単相関係数ｒの95％信頼区間 :   " + interval};
}

TEST_F(Kovarank, CorrelationsAtEveryScale)
{
    const std::vector<Case> cases = {
        // r 0.95624940, 0.90795447 0.97947725; medians 345.27841 331.09579
        // 98.968597 73.597397, min 146.77470 126.99580 -5.9122000 16.635599,
        // max 551.17517 476.47400 187.42830 130.69080
        {kova_test::kPlain,
         pair_lines("0.9080 ≦ ｒ ≦ 0.9795"),
         {"    1       345.278    146.775    551.175   x", "    2       331.096    126.996    476.474   y",
          "    3        98.969     -5.912    187.428   z", "    4        73.597     16.636    130.691   w"}},
        // r 0.95624675, 0.90794904 0.97947600; medians 100345.28 100331.09
        // 100098.97 100073.59, min 100146.77 100126.99 99994.086 100016.63,
        // max 100551.17 100476.48 100187.43 100130.69
        {kova_test::kOffset1e5,
         pair_lines("0.9079 ≦ ｒ ≦ 0.9795"),
         {"    1        100345     100147     100551   x", "    2        100331     100127     100476   y",
          "    3        100099    99994.1     100187   z", "    4        100074     100017     100131   w"}},
        // r 0.95623256, 0.90791992 0.97946926; medians 1000345.25 1000331.125
        // 1000098.94 1000073.63, min 1000146.75 1000127 999994.06 1000016.63,
        // max 1000551.19 1000476.5 1000187.44 1000130.69
        {kova_test::kOffset1e6,
         pair_lines("0.9079 ≦ ｒ ≦ 0.9795"),
         {"    1       1000345    1000147    1000551   x", "    2       1000331    1000127    1000477   y",
          "    3       1000099     999994    1000187   z", "    4       1000074    1000017    1000131   w"}},
        // r 0.95624939 and 0.95624939: 0.90795446 0.97947725, 0.90795447
        // 0.97947725; the medians and ranges print as zeros.
        {kova_test::kScaled1e6, pair_lines("0.9080 ≦ ｒ ≦ 0.9795"), {}},
        {kova_test::kScaled1e7, pair_lines("0.9080 ≦ ｒ ≦ 0.9795"), {}},
    };
    int start = 1;
    const std::string header = frame_test::task_header({"x", "y", "z", "w"}, 30, "/d/scale");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over(start++, header, kova_test::scaled_values(kova_test::kScaleColumns, c.form));
        // The pair x, y.
        ASSERT_EQ(run(kRunFile + "key ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
        kova_test::expect_texts(result_lines(), c.pair);
        // The partial option, every variable.
        hand_over(start++, header, kova_test::scaled_values(kova_test::kScaleColumns, c.form));
        ASSERT_EQ(run("key 2\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
        kova_test::expect_texts(result_lines(), c.statistics);
        kova_test::expect_texts(result_lines(), kMatrices);
    }
}

}  // namespace
