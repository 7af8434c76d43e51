// The covariance model and the t tests against R; the verdict, the F mask
// and the name of the saved adjusted values.
#include "adjusted_values.h"
#include "method.h"
#include "report.h"

#include "mask.h"
#include "statistic_mask.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace kovaancv {
namespace {

// Two groups of five with one covariate, as is and shifted by 10000 (all
// values exact in single precision). R:
//   x1 <- c(1,2,3,4,5)+off; y1 <- c(2.25,4,6.25,7.75,10)+off
//   x2 <- c(2,3,4,6,7)+off; y2 <- c(4,5.75,8,9.5,13.25)+off
//   g <- rep(0:1, each = 5); f <- lm(c(y1,y2) ~ g + c(x1,x2)); s <- summary(f)
struct AncovaCase {
    float offset;
    double tolerance;     // of the coefficients, t and P
    double adjusted_tol;  // of the adjusted means and SDs (single values)
};

const float kX1[] = {1, 2, 3, 4, 5}, kY1[] = {2.25f, 4, 6.25f, 7.75f, 10};
const float kX2[] = {2, 3, 4, 6, 7}, kY2[] = {4, 5.75f, 8, 9.5f, 13.25f};

void fill(float offset, kova::Mat<float>& design, std::vector<float>& y1, std::vector<float>& y2)
{
    design = kova::Mat<float>(10, 3, 0.0f);
    y1.assign(6, 0.0f);
    y2.assign(6, 0.0f);
    for (int i = 1; i <= 5; ++i) {
        design(i, 1) = 0;
        design(i, 2) = kX1[i - 1] + offset;
        design(i, 3) = y1[static_cast<size_t>(i)] = kY1[i - 1] + offset;
        design(5 + i, 1) = 1;
        design(5 + i, 2) = kX2[i - 1] + offset;
        design(5 + i, 3) = y2[static_cast<size_t>(i)] = kY2[i - 1] + offset;
    }
}

TEST(Method, CovarianceModelAsR)
{
    for (const AncovaCase& c : {AncovaCase{0, 1e-6, 1e-5}, AncovaCase{10000, 1e-4, 2e-3}}) {
        kova::Mat<float> design;
        std::vector<float> y1, y2;
        fill(c.offset, design, y1, y2);
        Model m;
        m.p = 2;
        m.n = 10;
        ASSERT_TRUE(fit_model(design, m));
        ASSERT_TRUE(coefficient_t_values(m));
        EXPECT_NEAR(m.b[1], -0.423161764706, c.tolerance) << c.offset;  // coef(f)["g"]
        EXPECT_NEAR(m.b[2], 1.766544117647, c.tolerance) << c.offset;   // coef(f)[3]
        EXPECT_NEAR(m.t[1], -0.922890780483, c.tolerance) << c.offset;  // coef(s)["g", "t value"]
        EXPECT_NEAR(m.t[2], 13.805460182798, 100 * c.tolerance) << c.offset;
        EXPECT_EQ(m.df, 7.0f);
        EXPECT_NEAR(m.msreg / m.mse, 107.090465521, 1000 * c.tolerance) << c.offset;  // s$fstatistic
        // xm <- mean(c(x1,x2)); ya <- c(y1,y2) + coef(f)[3] * (xm - c(x1,x2))
        const AdjustedGroup g1 = adjust_group(m, design, y1, 5, 0);
        const AdjustedGroup g2 = adjust_group(m, design, y2, 5, 5);
        EXPECT_NEAR(g1.mean - c.offset, 7.286580882353, c.adjusted_tol);  // mean(ya[1:5])
        EXPECT_NEAR(g2.mean - c.offset, 6.863419117647, c.adjusted_tol);  // mean(ya[6:10])
        EXPECT_NEAR(g1.sd, 0.304069345102, c.adjusted_tol);               // sd(ya[1:5])
        EXPECT_NEAR(g2.sd, 0.828812777492, c.adjusted_tol);               // sd(ya[6:10])
        const AdjustedTest a = adjusted_test(m);
        EXPECT_NEAR(a.se, 0.458517707246, c.tolerance);  // coef(s)["g", "Std. Error"]
        EXPECT_NEAR(a.p, 38.6769054554, 1e-3);          // 100 * coef(s)["g", "Pr(>|t|)"]
    }
}

// y unrelated to the group and the covariate in exact arithmetic: equal
// group means, and the covariate +1 and -1 on two equal values of y in each
// group. R's fit leaves rounding only; with 5.001 for the second of the pair
// in group 2 the fit is small but real and keeps its digits. R:
//   f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "numeric", size = 4, n = length(x))
//   y <- c(rep(5, 31), 1, 9, f32(c(1, 2, 3, 4, 5, last, 6, 7, 8, 9))); g <- rep(0:1, c(33, 10))
//   x <- numeric(43); x[c(1, 38)] <- 1; x[c(2, 39)] <- -1; s <- summary(lm(y ~ g + x))
//   last = 5: s$fstatistic 2.69e-29, coef(s)[, "t value"] -2.50e-16 4.58e-15 (rounding: 0)
//   last = 5.001: s$fstatistic 7.102104807e-08, coef(s)["g", "t value"] 1.826532248e-04,
//   coef(s)["x", ] -2.499818802e-04 0.7582875471 -3.296663398e-04 0.999738603; the lines of F and of x
TEST(Method, RegressionWithinRoundingIsZero)
{
    for (const float last : {5.0f, 5.001f}) {
        kova::Mat<float> design(43, 3, 0.0f);
        const float y2[] = {1, 2, 3, 4, 5, last, 6, 7, 8, 9};
        for (int i = 1; i <= 43; ++i) {
            design(i, 1) = i > 33 ? 1.0f : 0.0f;
            design(i, 3) = i <= 31 ? 5.0f : i == 32 ? 1.0f : i == 33 ? 9.0f : y2[i - 34];
        }
        design(1, 2) = design(38, 2) = 1;
        design(2, 2) = design(39, 2) = -1;
        Model m;
        m.p = 2;
        m.n = 43;
        ASSERT_TRUE(fit_model(design, m));
        if (last == 5.0f) {
            EXPECT_EQ(m.msreg, 0.0);
            EXPECT_EQ(m.b[1], 0.0);
            EXPECT_EQ(m.t[1], 0.0);
            EXPECT_EQ(m.t[2], 0.0);
        } else {
            EXPECT_NEAR(m.msreg / m.mse, 7.102104807e-08, 1e-13);
            EXPECT_NEAR(m.t[1], 1.826532248e-04, 1e-9);
            const Lines lines = coefficient_lines(m, {0, 2}, {"g", "x"});
            ASSERT_EQ(lines.size(), 6u);
            EXPECT_NE(lines[2].find("Ｆ値 = 7.10E-08 ( df1 = 2 , df2 = 40 )     P=1.0000"), std::string::npos) << lines[2];
            EXPECT_NE(lines[4].find("β(  2)=   -0.000250     t= -3.30E-04   P=0.9997    x"), std::string::npos) << lines[4];
        }
    }
}

// The unadjusted tests of the same groups. R:
//   t.test(y1, y2, var.equal = TRUE); t.test(y1, y2); var.test(y2, y1)
//   (P in percent)
TEST(Method, UnadjustedTestsAsR)
{
    for (float offset : {0.0f, 10000.0f}) {
        kova::Mat<float> design;
        std::vector<float> y1, y2;
        fill(offset, design, y1, y2);
        const Unadjusted u = unadjusted_statistics(5, y1, 5, y2);
        EXPECT_NEAR(u.g1.mean - offset, 6.05, 1e-4) << offset;  // mean(y1)
        EXPECT_NEAR(u.g2.sd, 3.56458272453, 1e-5) << offset;    // sd(y2)
        const analyses::TwoGroupTest& r = u.test;
        ASSERT_TRUE(r.tested);
        EXPECT_NEAR(r.t_student, -0.977299154, 1e-5) << offset;  // t.test(y1, y2, var.equal = TRUE)$statistic
        EXPECT_EQ(r.df_student, 8.0f);
        EXPECT_NEAR(r.t_welch, -0.977299154, 1e-5) << offset;
        // Welch's df taken whole: floor(t.test(y1, y2)$parameter) of 7.812040431
        EXPECT_EQ(r.df_welch, 7.0f) << offset;
        EXPECT_NEAR(r.variance.f, 1.367182246, 1e-5) << offset;  // var.test(y2, y1)$statistic
        EXPECT_NEAR(r.variance.p, 76.919558113, 1e-3) << offset;
        EXPECT_FALSE(r.unequal);
        EXPECT_NEAR(r.p_student, 35.704475657, 1e-3) << offset;
        EXPECT_NEAR(r.p_welch, 36.0979193294, 1e-3) << offset;  // 200 * pt(-0.977299154, 7)
        EXPECT_EQ(r.p, r.p_student);
    }
}

TEST(Method, VerdictByThePercent)
{
    const std::string sig = "％で有意差があります　＊ ＊";
    EXPECT_EQ(verdict(0.05), "＊ ＊　危険率0.1" + sig);
    EXPECT_EQ(verdict(0.5), "＊ ＊　危険率１" + sig);
    EXPECT_EQ(verdict(4.99), "＊ ＊　危険率５" + sig);
    EXPECT_EQ(verdict(5), "  ＊ ＊　有意な差は認められません　＊ ＊");
}

TEST(Method, FMaskByTheSizeOfF)
{
    struct Case {
        double f;
        const char* printed;
    } cases[] = {
        {0, " 0.000"}, {1, " 1.000"}, {9.5, " 9.500"}, {15, " 15.000"}, {250, " 250.00"}, {361.0833, " 361.08"},
        {4000, " 4000.00"}, {0.0123, "   0.0123"}, {3.921e-14, " 3.92E-14"},
    };
    for (const Case& c : cases) EXPECT_EQ(kova::format_statistic(f_mask(c.f), c.f), c.printed) << c.f;
}

TEST(Method, AdjustedNameCutOnACharacterBoundary)
{
    EXPECT_EQ(adjusted_variable_name("体重"), "体重の補正値");
    EXPECT_EQ(adjusted_variable_name("abcdefghijkl"), "abcdefghij の補正値");
    // 9 bytes of ASCII and a double-byte character: the cut keeps 9 bytes.
    EXPECT_EQ(adjusted_variable_name("abcdefghi体重"), "abcdefghi の補正値");
}

}  // namespace
}  // namespace kovaancv

namespace kovaancv {
namespace {

// The scratch file read whole or not at all: a file that ends too soon is
// no data.
TEST(Method, AdjustedValuesReadOnlyWhole)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("kovaancv_copy_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string scratch = (dir / "datakova.tmp").string();
    std::ofstream(scratch) << "0\r\n0\r\n1\r\n1\r\n7.5\r\n8\r\n7\r\n7.5\r\n";
    kova::Mat<float> x;
    ASSERT_TRUE(read_adjusted_values(scratch, 4, x));
    EXPECT_EQ(x(3, 1), 1.0f);
    EXPECT_EQ(x(2, 2), 8.0f);
    EXPECT_EQ(x(4, 2), 7.5f);
    EXPECT_FALSE(read_adjusted_values(scratch, 5, x));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kovaancv
