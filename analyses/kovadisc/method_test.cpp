// The discriminant function, its tests and the covariance matrices against
// R; the program's P value text, determinant and masks.
#include "method.h"
#include "report.h"
#include "text.h"

#include "decile_chart.h"

#include <cmath>

#include <gtest/gtest.h>

namespace kovadisc {
namespace {

// Two groups of six on two variables, as is and shifted by 1000 (values
// exact in single precision). R:
//   g1 <- cbind(c(4,5.5,6,5,7,6.5), c(2,3.5,3,4,4.5,3)) + off
//   g2 <- cbind(c(6,7.5,8,7,9,9.5), c(3,3.5,5,4.5,6,5.5)) + off
//   m1 <- colMeans(g1); m2 <- colMeans(g2); d <- m1 - m2
//   S <- (5 * cov(g1) + 5 * cov(g2)) / 10; Si <- solve(S)
const float kGroup1[2][6] = {{4, 5.5f, 6, 5, 7, 6.5f}, {2, 3.5f, 3, 4, 4.5f, 3}};
const float kGroup2[2][6] = {{6, 7.5f, 8, 7, 9, 9.5f}, {3, 3.5f, 5, 4.5f, 6, 5.5f}};

kova::data::DataSet group(const float (&values)[2][6], float offset)
{
    kova::data::DataSet g{2, 6, {}, {}, ""};
    g.allocate(0.0f);
    for (int v = 1; v <= 2; ++v)
        for (int s = 1; s <= 6; ++s) g.at(s, v) = values[v - 1][s - 1] + offset;
    return g;
}

TEST(Method, DiscriminantFunctionAsR)
{
    for (float offset : {0.0f, 1000.0f}) {
        kova::data::DataSet g1 = group(kGroup1, offset), g2 = group(kGroup2, offset);
        kova::Mat<double> cov1, cov2, pooled;
        covariance_matrices(g1, g2, 2, 6, 6, 12, cov1, cov2, pooled);
        EXPECT_NEAR(cov1(1, 2), 0.583333333333, 1e-9) << offset;  // cov(g1)
        EXPECT_NEAR(cov2(2, 2), 1.34166666667, 1e-9) << offset;   // cov(g2)
        EXPECT_NEAR(pooled(1, 1), 1.41666666667, 1e-9) << offset;  // S
        EXPECT_NEAR(pooled(1, 2), 0.95, 1e-9) << offset;

        // M <- 10 * log(det(S)) - 5 * log(det(cov(g1))) - 5 * log(det(cov(g2)))
        // cc <- (1/5 + 1/5 - 1/10) * (2 * 4 + 6 - 1) / 18
        // M * (1 - cc); 100 * pchisq(M * (1 - cc), 3, lower.tail = FALSE)
        const std::vector<int16_t> model{0, 1, 2};
        double det1 = 0, det2 = 0, det = 0;
        kova::Mat<double> w1 = model_matrix(cov1, model, 2), w2 = model_matrix(cov2, model, 2),
                          w = model_matrix(pooled, model, 2);
        ASSERT_TRUE(determinant_of_work(w1, 2, det1) && determinant_of_work(w2, 2, det2) && determinant_of_work(w, 2, det));
        const CovarianceTest box = equal_covariance_test(2, 6, 6, 12, std::log(det1), std::log(det2), std::log(det));
        EXPECT_NEAR(box.chi, 0.886114009399, 1e-8) << offset;
        EXPECT_EQ(box.df, 3.0f);
        EXPECT_NEAR(box.p, 82.8777459452, 1e-3) << offset;

        kova::Vec<double> mean1(2), mean2(2), difference(2);
        for (int v = 1; v <= 2; ++v) {
            for (int s = 1; s <= 6; ++s) {
                mean1(v) += g1.at(s, v) / 6.0;
                mean2(v) += g2.at(s, v) / 6.0;
            }
            difference(v) = mean1(v) - mean2(v);
        }
        kova::Mat<double> work;
        ASSERT_TRUE(invert_model_matrix(pooled, 2, work));
        kova::Vec<double> b, d2_without, t, p;
        double d2 = 0;
        ASSERT_TRUE(discriminant_function({work, pooled, model, 2, mean1, mean2, difference, 6, 6, 12}, 1,
                                          {b, d2_without, t, p, d2}));
        EXPECT_NEAR(b(1), 1.85568221883, 1e-8) << offset;    // -Si %*% d
        EXPECT_NEAR(b(2), -0.486543659654, 1e-8) << offset;
        // t(m1 + m2) %*% Si %*% d / 2: -10.599952991, and -1379.73851216 shifted
        EXPECT_NEAR(b(0), offset == 0 ? -10.599952991 : -1379.73851216, 1e-6) << offset;
        EXPECT_NEAR(d2, 3.41246523289, 1e-8) << offset;  // t(d) %*% Si %*% d
        // D2j <- c(d[2]^2 / S[2, 2], d[1]^2 / S[1, 1])
        // tj <- sqrt(abs(9 * 36 * (D2 - D2j) / (12 * 10 + 36 * D2j))); 200 * pt(-tj, 9)
        EXPECT_NEAR(d2_without(1), 1.48221343874, 1e-8) << offset;
        EXPECT_NEAR(d2_without(2), 3.3137254902, 1e-8) << offset;
        EXPECT_NEAR(t(1), 1.89935189507, 1e-7) << offset;
        EXPECT_NEAR(t(2), -0.36563898042, 1e-7) << offset;
        EXPECT_NEAR(p(1), 8.99812845907, 1e-3) << offset;
        EXPECT_NEAR(p(2), 72.3080617599, 1e-3) << offset;

        // F <- 9 * 36 * D2 / (2 * 12 * 10); 100 * pf(F, 2, 9, lower.tail = FALSE); T2 <- D2 * 36 / 12
        const DistanceTest f = distance_test(d2, 2, 6, 6, 12);
        EXPECT_NEAR(f.f, 4.6068280644, 1e-5) << offset;
        EXPECT_EQ(f.df2, 9.0f);
        EXPECT_NEAR(f.p, 4.19087004937, 1e-3) << offset;
        EXPECT_NEAR(f.t2, 10.2373956987, 1e-5) << offset;
    }
}

// Each variable's test: Student's t, as neither F test of the variances
// has P below 2.5 %. R, on the groups above:
//   t.test(g1[, j], g2[, j], var.equal = TRUE): t (-3.15296312547, -2.10870583918) on 10 df,
//   100 * p (1.02810399717, 6.11751939138)
TEST(Method, VariableTestAsR)
{
    const struct {
        int v;
        double t, p;
    } cases[] = {{1, -3.15296312547, 1.02810399717}, {2, -2.10870583918, 6.11751939138}};
    for (const auto& c : cases) {
        double mean[2] = {0, 0}, ss[2] = {0, 0};
        const float (*groups[2])[6] = {kGroup1, kGroup2};
        for (int g = 0; g < 2; ++g) {
            for (float x : groups[g][c.v - 1]) mean[g] += x / 6.0;
            for (float x : groups[g][c.v - 1]) ss[g] += (x - mean[g]) * (x - mean[g]);
        }
        const VariableTest r = test_variable(6, 6, mean[0], mean[1], std::sqrt(ss[0] / 5), std::sqrt(ss[1] / 5));
        EXPECT_TRUE(r.tested);
        EXPECT_NEAR(r.t, c.t, 1e-5) << c.v;
        EXPECT_EQ(r.df, 10.0f);
        EXPECT_NEAR(r.p, c.p, 1e-3) << c.v;
    }
    EXPECT_FALSE(test_variable(6, 6, 1, 2, 0, 1).tested);
    EXPECT_EQ(test_variable(6, 6, 1, 2, 0, 1).p, 100.0f);
}

TEST(Method, PValueText)
{
    const struct {
        double percent;
        const char* text;
    } cases[] = {
        {0.0099, "P<0.0001"}, {0.01f, "P=0.0001"}, {0.0149, "P=0.0001"}, {3.2, "P=0.0320"},   {50, "P=0.5000"},
        {99.99, "P=0.9999"},  {99.994, "P=0.9999"}, {99.995, "P=1.0000"}, {100, "P=1.0000"}, {-1e-9, "P<0.0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_p_value(c.percent), c.text) << c.percent;
}

TEST(Method, DeterminantOfWork)
{
    kova::Mat<double> w(2, 2);
    w(1, 1) = 2, w(1, 2) = 1, w(2, 1) = 4, w(2, 2) = 3;
    double d = 0;
    ASSERT_TRUE(determinant_of_work(w, 2, d));
    EXPECT_DOUBLE_EQ(d, 2);
    // A zero pivot is a failure, not the value -1.
    kova::Mat<double> swap(2, 2);
    swap(1, 2) = 1, swap(2, 1) = 1;
    EXPECT_FALSE(determinant_of_work(swap, 2, d));
}

TEST(Method, Masks)
{
    EXPECT_STREQ(coefficient_mask(10), "+###.#####");
    EXPECT_STREQ(coefficient_mask(-10.5), "+####.####");
    EXPECT_STREQ(coefficient_mask(0), "+##.######");
    EXPECT_STREQ(coefficient_mask(10001), "+#######.#");
    EXPECT_STREQ(value_mask(9.98), "#####.####");
    EXPECT_STREQ(value_mask(9.995), "#######.###");
    EXPECT_STREQ(value_mask(10), "#######.###");
    EXPECT_STREQ(value_mask(99.95), "########.##");
    EXPECT_STREQ(value_mask(99.9), "#######.###");  // not above the single 99.9 (99.9000015)
    EXPECT_STREQ(value_mask(1000), "#########.#");
}

// Numbers that fill their fields in the function's rows (a D² without the
// variable of 12345.678 and a t of -1234.567 with separated groups, too wide for its field) and in
// the pooled matrix (variances of data spread over 1e5) stand apart.
TEST(Method, FullFieldsStandApart)
{
    kova::Vec<double> coefficient(1), d2_without(1), coef_t(1), coef_p(1);
    coefficient(1) = -2.5, d2_without(1) = 12345.678, coef_t(1) = -1234.567;
    const FunctionTexts texts = function_texts(coefficient, d2_without, coef_t, coef_p, 20000, {0, 1}, 1, {"x"}, {});
    EXPECT_NE(texts.result[3].find(" 12345.678  -1234.567  "), std::string::npos) << texts.result[3];
    kova::Mat<double> pooled(2, 2);
    pooled(1, 1) = 12345678901.5, pooled(2, 1) = pooled(1, 2) = -2345678901.25, pooled(2, 2) = 98765432109.75;
    const Lines lines = pooled_covariance_lines(pooled, {0, 1, 2}, 10, 10);
    EXPECT_EQ(lines[3], "   2  -2345678901.25  98765432109.75");
}

// The pooled matrix of six variables within the viewer's 80 columns at any
// scale: blocks of five cells of 14, of four where covariances near 1e12
// widen the cells to 19 (13 digits, a sign, two decimals), of two near 1e27
// (31); each head over the end of its column's cells.
TEST(Method, PooledMatrixWithinTheViewer)
{
    struct Case {
        double scale;
        size_t width, columns;
    };
    for (const Case& c : {Case{1, 14, 5}, Case{1e12, 19, 4}, Case{1e27, 31, 2}}) {
        SCOPED_TRACE(c.scale);
        kova::Mat<double> pooled(6, 6);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) pooled(i, j) = -(1.5 + std::max(i, j) + std::min(i, j) / 8.0) * c.scale;
        const Lines lines = pooled_covariance_lines(pooled, {0, 1, 2, 3, 4, 5, 6}, 10, 10);
        ASSERT_GE(lines.size(), 9u);
        // The title, the first block's head and its rows 1 to 6.
        EXPECT_EQ(lines[1].size(), 4 + c.width * c.columns) << lines[1];
        EXPECT_EQ(lines[7].size(), 4 + c.width * c.columns) << lines[7];
        EXPECT_EQ(lines[1].substr(lines[1].size() - 3), std::to_string(c.columns) + "  ");
        for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
    }
}

// A coefficient's line ends with its variable's name cut to the room left
// of the viewer's 80 columns (17 here), never within a character (the 18th
// place would split "重"); a short name whole; the summary's list whole.
TEST(Method, CoefficientNamesWithinTheViewer)
{
    kova::Vec<double> coefficient(2), d2_without(2), coef_t(2), coef_p(2);
    coefficient(1) = -2.5, coefficient(2) = 1.25, d2_without(1) = 1.5, d2_without(2) = 2.5, coef_t(1) = -2, coef_t(2) = 3;
    const std::string long_name = "abcdefghijklmn" + std::string("体重の測定値") + "xyzxyzxyzxyz";  // 38 bytes
    const FunctionTexts texts =
        function_texts(coefficient, d2_without, coef_t, coef_p, 4, {0, 1, 2}, 2, {long_name, "weight"}, {});
    EXPECT_EQ(texts.result[3], "   Ｚ＝    -2.50000 x Ｘ(  1)        1.500   -2.000  P<0.0001  abcdefghijklmn体");
    EXPECT_EQ(kova::sjis_width(texts.result[3]), 79);
    EXPECT_EQ(texts.result[4], "   　　    +1.25000 x Ｘ(  2)        2.500    3.000  P<0.0001  weight");
    EXPECT_EQ(texts.summary[2], "        1 :   " + long_name);
}

TEST(Method, ValueMasksByDecimals)
{
    // Whole numbers; one decimal at most; two; a missing value and zeros
    // not looked at; each field in nine places, with a blank before it where
    // a value fills them (123456792, -1234.125).
    kova::data::DataSet g{6, 3, {}, {}, ""};
    g.allocate(0.0f);
    const float values[6][3] = {{1, 2, 30}, {1.5f, 2, 3}, {1.25f, 0, -999}, {0.125f, 0, 4}, {123456792, 1, 2},
                                {0.125f, -1234.125f, 4}};
    for (int v = 1; v <= 6; ++v)
        for (int s = 1; s <= 3; ++s) g.at(s, v) = values[v - 1][s - 1];
    const std::vector<std::string> m = make_value_masks(g, 3);
    EXPECT_EQ(m[1], "#########");
    EXPECT_EQ(m[2], "#######.#");
    EXPECT_EQ(m[3], "######.##");
    EXPECT_EQ(m[4], "#####.###");
    EXPECT_EQ(m[5], " #########");
    EXPECT_EQ(m[6], " #####.###");
}

TEST(Method, DecileMarks)
{
    // Column 33 + fraction / 0.025 to the nearest whole number, halves
    // away from zero; the marks follow 32 characters.
    const struct {
        float expected, observed;
        const char* marks;
    } cases[] = {
        {0, 0, " *"},
        {0.5f, 0.5f, "                     *"},
        {0.5f, 0.525f, "                     *+"},
        {0.525f, 0.5f, "                     +*"},
        {0.2f, 0.3f, "         *   +"},
        {0.3f, 0.2f, "         +   *"},
        {0.0125f, 1, "  *                                      +"},
    };
    for (const auto& c : cases) EXPECT_EQ(analyses::decile_marks(c.expected, c.observed), c.marks) << c.expected;
    EXPECT_EQ(analyses::decile_scale().size(), 33u + 41u);
}

TEST(Method, CalibrationOfDeciles)
{
    // A ratio of 1.2 (observed 60, expected 50): a decile of 6.5 becomes
    // 7.8, above the size 7, and is capped at (1 - 0.00003 * (10 - I)) * 7.
    Decile d[11];
    for (int i = 1; i <= 10; ++i) d[i].expected = 5;
    d[3].expected = 6.5f;
    d[10].expected = 3.5f;
    EXPECT_EQ(calibrate_deciles(d, 7, 60, 50), 1);
    EXPECT_FLOAT_EQ(d[3].expected, (1 - 0.00003f * 7) * 7);
    EXPECT_FLOAT_EQ(d[1].expected, 6);
    EXPECT_FLOAT_EQ(d[1].mean, 6.0f / 7);
    // Every sample of the ten deciles in group 2: the caps keep the
    // expected total short of the observed one; the passes end at the bound.
    Decile all[11];
    for (int i = 1; i <= 10; ++i) all[i].expected = 6;
    all[1].expected = 4;
    EXPECT_EQ(calibrate_deciles(all, 7, 70, 58), kCalibrationPasses);
    EXPECT_FLOAT_EQ(all[10].expected, 7);
    EXPECT_LE(all[1].expected, 7.0f);
}

}  // namespace
}  // namespace kovadisc
