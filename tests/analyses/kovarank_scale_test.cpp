// kovarank on one data set far from 0 and in small units: the rank and
// product-moment correlations of a pair, and the rank and partial rank
// correlation matrices, against R's cor on the same singles.
#include "kovarank_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"

using namespace kovarank_test;
using kova_test::ScaledForm;

namespace {

struct Case {
    ScaledForm form;
    std::vector<std::string> pair;
    std::vector<std::vector<double>> statistics;  // variable, median, minimum, maximum
};

const std::string kPad(16, ' ');

// x and y of the shared scale data (29 complete pairs), then x, y, z and w.
// For each form, in R:
//   X <- f32(cbind(x0, y0, z0, w0) * scale + offset); X <- X[complete.cases(X), ]
//   cor(x, y, method = "spearman") 0.96797 in every form; cor(x, y);
//   tanh(atanh(r) + c(-1, 1) * 1.96 / sqrt(26)); apply(X, 2, median), min, max
// (compared at their printed digits)
// The rank correlations and partial rank correlations do not change with
// the form (the same order, the same ties):
//   R <- cor(X, method = "spearman"): 0.96797 -0.89592 0.57576 -0.87178 0.60261 -0.56904
//   2 * pt(-abs(R * sqrt(27 / (1 - R^2))), 27): w 0.0010827 0.00054135 0.0012761
//   PC <- -cov2cor(solve(R)): 0.85522 -0.43051 -0.09442 -0.00882 0.21720 -0.14106
//   2 * pt(-abs(PC * sqrt(25 / (1 - PC^2))), 25): 1.3e-08 0.024984 0.63946 0.96518 0.27649 0.48279
// A partial r in (-0.1, 0) keeps three significant digits ("-0.0944",
// "-0.00882") with a blank before it.
const std::vector<std::string> kMatrices = {
    "  1                  0.968*    -0.896*     0.576*", "  2      <.0001                -0.872*     0.603*",
    "  3      <.0001     <.0001                -0.569*", "  4       .0011      .0005      .0013            ",
    "  1                  0.855*    -0.431*   -0.0944 ", "  2      <.0001              -0.00882      0.217 ",
    "  3       .0250      .9652                -0.141 ", "  4       .6395      .2765      .4828            "};

// r (its P < 0.0001 in every form) and its interval.
std::vector<std::string> pair_lines(const std::string& interval)
{
    return {kPad + "サンプル数 ＝ 29   (欠損値があり元サンプル数と異なる)", kPad + "順位相関係数 (ｒs)      0.968   P<0.0001",
            kPad + "単相関係数  （ｒ）      0.956   P<0.0001",
            std::string(16, ' ') + "--> 単相関係数ｒの95％信頼区間 :    " + interval};
}

TEST_F(Kovarank, CorrelationsAtEveryScale)
{
    const std::vector<Case> cases = {
        // r 0.95624940, 0.90795447 0.97947725
        {kova_test::kPlain,
         pair_lines("0.9080 ≦ ｒ ≦    0.9795"),
         {{1, 345.278412, 146.774704, 551.175171},
          {2, 331.095795, 126.995796, 476.473999},
          {3, 98.9685974, -5.91219997, 187.428299},
          {4, 73.5973969, 16.6355991, 130.690796}}},
        // r 0.95624675, 0.90794904 0.97947600
        {kova_test::kOffset1e5,
         pair_lines("0.9079 ≦ ｒ ≦    0.9795"),
         {{1, 100345.281, 100146.773, 100551.172},
          {2, 100331.094, 100126.992, 100476.477},
          {3, 100098.969, 99994.0859, 100187.43},
          {4, 100073.594, 100016.633, 100130.688}}},
        // r 0.95623256, 0.90791992 0.97946926
        {kova_test::kOffset1e6,
         pair_lines("0.9079 ≦ ｒ ≦    0.9795"),
         {{1, 1000345.25, 1000146.75, 1000551.19},
          {2, 1000331.12, 1000127, 1000476.5},
          {3, 1000098.94, 999994.062, 1000187.44},
          {4, 1000073.62, 1000016.62, 1000130.69}}},
        // r 0.95624939 and 0.95624939: 0.90795446 0.97947725, 0.90795447
        // 0.97947725
        {kova_test::kScaled1e6,
         pair_lines("0.9080 ≦ ｒ ≦    0.9795"),
         {{1, 0.000345278386, 0.000146774706, 0.00055117521},
          {2, 0.000331095798, 0.000126995801, 0.000476474001},
          {3, 9.89686014e-05, -5.91219987e-06, 0.000187428304},
          {4, 7.35974027e-05, 1.66356003e-05, 0.000130690794}}},
        {kova_test::kScaled1e7,
         pair_lines("0.9080 ≦ ｒ ≦    0.9795"),
         {{1, 3.45278386e-05, 1.46774701e-05, 5.51175217e-05},
          {2, 3.31095798e-05, 1.26995801e-05, 4.76474015e-05},
          {3, 9.89686032e-06, -5.91219987e-07, 1.87428304e-05},
          {4, 7.35973981e-06, 1.66356006e-06, 1.30690796e-05}}},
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
        const std::vector<std::string> rows = result_from("中央値", 6);
        ASSERT_EQ(rows.size(), 6u);
        for (size_t v = 0; v < 4; ++v)
            EXPECT_TRUE(analyses_test::printed_near(rows[v + 2], c.statistics[v])) << rows[v + 2];
        // Far from 0 the smallest and largest x keep every digit of their
        // singles, 1000146.75 and 1000551.2 (R: sprintf("%.9g", f32(c(146.7747,
        // 551.1752) + 1e6)) = 1000146.75 1000551.19; they printed 1000147 and 1000551).
        if (c.form.name == kova_test::kOffset1e6.name) kova_test::expect_texts(rows, {"1000146.75 ", "1000551.2"});
        kova_test::expect_texts(result_lines(), kMatrices);
    }
}

// A pair whose coefficients lie in (-0.1, 0): each keeps three significant
// digits with a blank before it. In R, for each form:
//   x0 <- c(1.234567, 2.345678, 3.456789, 4.567891, 5.678912, 6.789123, 7.891234, 8.912345, 9.123456, 10.23456)
//   y0 <- c(9.876543, 7.654321, 5.432109, 1.098765, 2.109876, 3.210987, 10.98765, 8.765432, 4.321098, 6.54321)
//   x <- f32(x0 * scale + offset); y <- f32(y0 * scale + offset)
//   rs <- cor(x, y, method = "spearman") -0.03030303, 2 * pt(-abs(rs * sqrt(8 / (1 - rs^2))), 8) 0.933773
//   r <- cor(x, y); 2 * pt(-abs(r * sqrt(8 / (1 - r^2))), 8); tanh(atanh(r) + c(-1, 1) * 1.96 / sqrt(7))
TEST_F(Kovarank, SmallNegativePairAtEveryScale)
{
    struct Case {
        ScaledForm form;
        const char* r;         // r and its P text
        const char* interval;  // its 95 % interval
    };
    const Case cases[] = {
        // -0.02663364 0.941780; -0.645444 0.613285
        {kova_test::kPlain, "-0.0266   P=0.9418", "-0.6454 ≦ ｒ ≦    0.6133"},
        // -0.02671500 0.941603; -0.645492 0.613235
        {kova_test::kOffset1e5, "-0.0267   P=0.9416", "-0.6455 ≦ ｒ ≦    0.6132"},
        // -0.02544813 0.944368; -0.644752 0.614025
        {kova_test::kOffset1e6, "-0.0254   P=0.9444", "-0.6448 ≦ ｒ ≦    0.6140"},
        // -0.02663363 0.941780; -0.645444 0.613285
        {kova_test::kScaled1e6, "-0.0266   P=0.9418", "-0.6454 ≦ ｒ ≦    0.6133"},
        // -0.02663361 0.941780; -0.645444 0.613285
        {kova_test::kScaled1e7, "-0.0266   P=0.9418", "-0.6454 ≦ ｒ ≦    0.6133"},
    };
    const std::vector<std::vector<double>> pair = {
        {1.234567, 2.345678, 3.456789, 4.567891, 5.678912, 6.789123, 7.891234, 8.912345, 9.123456, 10.23456},
        {9.876543, 7.654321, 5.432109, 1.098765, 2.109876, 3.210987, 10.98765, 8.765432, 4.321098, 6.54321}};
    int start = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        hand_over(start++, frame_test::task_header({"x", "y"}, 10, "/d/small"), kova_test::scaled_values(pair, c.form));
        ASSERT_EQ(run(kRunFile + "key ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
        kova_test::expect_texts(result_lines(), {kPad + "順位相関係数 (ｒs)    -0.0303   P=0.9338",
                                                 kPad + "単相関係数  （ｒ）    " + c.r,
                                                 std::string(16, ' ') + "--> 単相関係数ｒの95％信頼区間 :   " + c.interval});
    }
}

// Pairs whose r, or whose interval's upper limit, lies in (-0.01, 0.01):
// each keeps three significant digits ("-0.00437", not "-0.004"; "-0.00434",
// not "-0.0043") with a blank before it. In R, for each pair and form:
//   x0 as above; near0 <- c(9.906447, 7.711139, 5.515841, 1.20941, 2.247433, 3.375436, 11.17879, 8.98131,
//                           4.54209, 6.791116)
//   limit0 <- c(8.816679, 5.640579, 2.464488, -2.822726, -2.765416, -2.617411, 4.2131, 1.114268, -3.511303,
//               -2.243063)
//   x <- f32(x0 * scale + offset); y <- f32(y0 * scale + offset), y0 near0 or limit0
//   r <- cor(x, y); 2 * pt(-abs(r * sqrt(8 / (1 - r^2))), 8); tanh(atanh(r) + c(-1, 1) * 1.96 / sqrt(7))
TEST_F(Kovarank, PairsNearZeroAtEveryScale)
{
    struct Case {
        ScaledForm form;
        const char* r;         // r's cell and its P text
        const char* interval;  // its 95 % interval
    };
    const struct {
        std::vector<double> y;
        std::vector<Case> cases;
    } pairs[] = {
        {{9.906447, 7.711139, 5.515841, 1.20941, 2.247433, 3.375436, 11.17879, 8.98131, 4.54209, 6.791116},
         {
             // -0.004370127 0.990441; -0.63226491 0.62698960
             {kova_test::kPlain, "  -0.00437   P=0.9904", "   -0.6323 ≦ ｒ ≦    0.6270"},
             // -0.004647112 0.989835; -0.63243115 0.62682147
             {kova_test::kOffset1e5, "  -0.00465   P=0.9898", "   -0.6324 ≦ ｒ ≦    0.6268"},
             // -0.001389912 0.996960; -0.63047268 0.62879489
             {kova_test::kOffset1e6, "  -0.00139   P=0.9970", "   -0.6305 ≦ ｒ ≦    0.6288"},
             // -0.004370078 0.990441; -0.63226488 0.62698963
             {kova_test::kScaled1e6, "  -0.00437   P=0.9904", "   -0.6323 ≦ ｒ ≦    0.6270"},
             // -0.004370067 0.990441; -0.63226488 0.62698964
             {kova_test::kScaled1e7, "  -0.00437   P=0.9904", "   -0.6323 ≦ ｒ ≦    0.6270"},
         }},
        {{8.816679, 5.640579, 2.464488, -2.822726, -2.765416, -2.617411, 4.2131, 1.114268, -3.511303, -2.243063},
         {
             // -0.63224508 0.049835; -0.90257825 -0.004337081
             {kova_test::kPlain, "    -0.632   P=0.0498", "   -0.9026 ≦ ｒ ≦  -0.00434"},
             // -0.63236298 0.049779; -0.90261465 -0.004533522
             {kova_test::kOffset1e5, "    -0.632   P=0.0498", "   -0.9026 ≦ ｒ ≦  -0.00453"},
             // -0.63220600 0.049854; -0.90256618 -0.004271985
             {kova_test::kOffset1e6, "    -0.632   P=0.0499", "   -0.9026 ≦ ｒ ≦  -0.00427"},
             // -0.63224505 0.049835; -0.90257824 -0.004337029
             {kova_test::kScaled1e6, "    -0.632   P=0.0498", "   -0.9026 ≦ ｒ ≦  -0.00434"},
             // -0.63224506 0.049835; -0.90257824 -0.004337053
             {kova_test::kScaled1e7, "    -0.632   P=0.0498", "   -0.9026 ≦ ｒ ≦  -0.00434"},
         }},
    };
    const std::vector<double> x = {1.234567, 2.345678, 3.456789, 4.567891, 5.678912,
                                   6.789123, 7.891234, 8.912345, 9.123456, 10.23456};
    int start = 1;
    for (const auto& pair : pairs) {
        for (const Case& c : pair.cases) {
            SCOPED_TRACE(c.form.name);
            hand_over(start++, frame_test::task_header({"x", "y"}, 10, "/d/near0"),
                      kova_test::scaled_values({x, pair.y}, c.form));
            ASSERT_EQ(run(kRunFile + "key ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
            kova_test::expect_texts(result_lines(), {kPad + "単相関係数  （ｒ） " + c.r,
                                                     std::string(16, ' ') + "--> 単相関係数ｒの95％信頼区間 :" + c.interval});
        }
    }
    // Beside the figure, from column 68, rs and r keep three significant
    // digits within the 80 columns (once "rs=-0.030" and "r =-0.004"). In
    // R, on the first pair's singles: cor(x, y, method = "spearman")
    // -0.030303030, cor(x, y) -0.0043701269.
    hand_over(start++, frame_test::task_header({"x", "y"}, 10, "/d/near0"),
              kova_test::scaled_values({x, pairs[0].y}, kova_test::kPlain));
    ASSERT_EQ(run(kRunFile + "key ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("05|" + std::string(68, ' ') + "rs=-0.0303")) << trace;
    EXPECT_TRUE(has("09|" + std::string(68, ' ') + "r =-0.00437")) << trace;
}

// The data rounded to eighths in the exact forms: the pair's coefficients,
// their P texts and the interval of r, and both coefficient matrices print
// alike in every form.
TEST_F(Kovarank, InvariantsAtExactScales)
{
    const std::string header = frame_test::task_header({"x", "y", "z", "w"}, 30, "/d/scale");
    const std::vector<std::vector<double>> exact = kova_test::exact_columns(kova_test::kScaleColumns);
    std::vector<std::string> first;
    int start = 1;
    for (const ScaledForm& form : kova_test::kExactForms) {
        SCOPED_TRACE(form.name);
        hand_over(start++, header, kova_test::scaled_values(exact, form));
        ASSERT_EQ(run(kRunFile + "key ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
        std::vector<std::string> invariant = result_from("順位相関係数 (ｒs)", 5);
        hand_over(start++, header, kova_test::scaled_values(exact, form));
        ASSERT_EQ(run("key 2\nkey ENTER\nkey A\nkey ESC\nkey n\n"), 0) << trace;
        for (const char* title : {"Rank correlation coefficient matrix", "Partial correlation coefficient matrix"}) {
            const std::vector<std::string> matrix = result_from(title, 9);
            invariant.insert(invariant.end(), matrix.begin(), matrix.end());
        }
        ASSERT_EQ(invariant.size(), 23u);
        if (first.empty()) first = invariant;
        EXPECT_EQ(invariant, first);
    }
}

// The figure's tick labels in every form of figure_label_forms(): each its
// own value, in order, apart from its neighbours and on the form (in
// thousandths at 1e6 "1000000.2" once ran into "1000000.3").
TEST_F(Kovarank, FigureLabelsAtEveryScale)
{
    int start = 1;
    for (const ScaledForm& form_ : analyses_test::figure_label_forms()) {
        SCOPED_TRACE(form_.name);
        hand_over(start++, frame_test::task_header({"x", "y", "z", "w"}, 30, "/d/scale"),
                  kova_test::scaled_values(kova_test::kScaleColumns, form_));
        ASSERT_EQ(run(kRunFile + "key ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
        analyses_test::expect_axis_labels_apart(form("text c0"));
    }
}

}  // namespace
