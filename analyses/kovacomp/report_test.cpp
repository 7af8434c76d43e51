#include "report.h"

#include "p_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using kovacomp::CorrelationMark;

// The critical correlations of 48 degrees of freedom (n = 50):
// t <- qt(1 - a/2, 48); t/sqrt(48 + t^2) = 0.278711 (5 %), 0.361031 (1 %),
// 0.451430 (0.1 %).
TEST(KovacompReport, MarkCorrelationAtItsLimits)
{
    const struct {
        double r;
        const char* mark;
        const char* text;
    } cases[] = {
        {0.2787, "  ", "P>0.05"},     {0.2788, "* ", "P<0.05"},  {-0.2788, "* ", "P<0.05"},
        {0.3610, "* ", "P<0.05"},     {0.3611, "**", "P<0.01"},  {0.4514, "**", "P<0.01"},
        {0.4515, "\\\\", "P<0.001"},  {1.0, "\\\\", "P<0.001"}, {-0.999995, "\\\\", "P<0.001"},
        {0.0, "  ", "P>0.05"},
    };
    for (const auto& c : cases) {
        const CorrelationMark m = kovacomp::mark_correlation(c.r, 50);
        EXPECT_EQ(m.mark, c.mark) << c.r;
        EXPECT_EQ(m.text, c.text) << c.r;
    }
}

TEST(KovacompReport, ChiSquareMaskBySize)
{
    EXPECT_EQ(kovacomp::chi_square_mask(10000), "########### ");
    EXPECT_EQ(kovacomp::chi_square_mask(9999), "#########.# ");
    EXPECT_EQ(kovacomp::chi_square_mask(1000), "#########.# ");
    EXPECT_EQ(kovacomp::chi_square_mask(999.99), "########.## ");
    EXPECT_EQ(kovacomp::chi_square_mask(100), "########.## ");
    EXPECT_EQ(kovacomp::chi_square_mask(99.999), "#######.### ");
    EXPECT_EQ(kovacomp::chi_square_mask(-1), "#######.### ");
}

// With 2 degrees of freedom the upper tail is exp(-chi/2): chi = -2*log(p).
TEST(KovacompReport, ChiSquarePText)
{
    EXPECT_EQ(kovacomp::format_chi_square_p(19.8069751, 2), "P<0.0001");  // 0.005 %
    EXPECT_EQ(kovacomp::format_chi_square_p(14.8371618, 2), "P=0.0006");  // 0.06 %
    EXPECT_EQ(kovacomp::format_chi_square_p(8.7963120, 2), "P=0.0123");   // 1.23 %
    EXPECT_EQ(kovacomp::format_chi_square_p(0.0000800, 2), "P=1.0000");   // 99.996 %
}

// A p x columns matrix with (r, c) = c + r / 10.
kova::Mat<double> matrix(int p, int columns)
{
    kova::Mat<double> m(p, columns);
    for (int r = 1; r <= p; ++r)
        for (int c = 1; c <= columns; ++c) m(r, c) = c + r / 10.0;
    return m;
}

// Small negative elements keep three significant digits with a blank
// before each, next to each other too.
TEST(KovacompReport, MatrixBlocksOfSevenColumns)
{
    const std::vector<int> chosen = {3, 7};
    kova::Mat<double> m = matrix(2, 11);
    m(2, 1) = -0.00082;
    m(2, 2) = -1.3e-5;
    const std::vector<std::string> eleven = kovacomp::matrix_blocks(m, chosen, 11);
    ASSERT_EQ(eleven.size(), 8u);
    EXPECT_EQ(eleven[0], "          1         2         3         4         5         6         7   ");
    EXPECT_EQ(eleven[1], "   3     1.100     2.100     3.100     4.100     5.100     6.100     7.100");
    EXPECT_TRUE(eleven[2].starts_with("   7 -8.20E-04 -1.30E-05     3.200")) << eleven[2];
    EXPECT_EQ(eleven[3], "");
    EXPECT_EQ(eleven[4], "          8         9        10        11   ");
    EXPECT_EQ(eleven[5], "   3     8.100     9.100    10.100    11.100");
    const std::vector<std::string> twelve = kovacomp::matrix_blocks(matrix(2, 12), chosen, 12);
    ASSERT_EQ(twelve.size(), 8u);
    EXPECT_EQ(twelve[4], "          8         9        10        11        12   ");
    EXPECT_EQ(twelve[6], "   7     8.200     9.200    10.200    11.200    12.200");
    const std::vector<std::string> three = kovacomp::matrix_blocks(matrix(2, 23), chosen, 23);
    ASSERT_EQ(three.size(), 16u);
    EXPECT_EQ(three[12], "         22        23   ");
    EXPECT_EQ(three[13], "   3    22.100    23.100");
}

// Twelve variables in blocks of six: the second block holds the last six
// columns and their rows.
// A small negative r keeps three significant digits with a blank before it.
TEST(KovacompReport, CorrelationBlocksLowerTriangle)
{
    kova::Mat<double> r(12, 12);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) r(i, j) = i == j ? 1 : 0.1;
    r(3, 1) = r(1, 3) = -0.0255;
    r(3, 2) = r(2, 3) = -0.00882;
    std::vector<int> chosen;
    for (int i = 1; i <= 12; ++i) chosen.push_back(i + 10);
    const std::vector<std::string> lines = kovacomp::correlation_blocks(r, chosen, 50);
    ASSERT_EQ(lines.size(), 14u + 8u);
    EXPECT_EQ(lines[0], "         11          12          13          14          15          16     ");
    EXPECT_EQ(lines[1], "  11     1.000\\\\");
    EXPECT_EQ(lines[2], "  12     0.100       1.000\\\\");
    EXPECT_EQ(lines[3], "  13   -0.0255    -0.00882       1.000\\\\");
    EXPECT_EQ(lines[12], "  22     0.100       0.100       0.100       0.100       0.100       0.100  ");
    EXPECT_EQ(lines[13], "");
    EXPECT_EQ(lines[14], "         17          18          19          20          21          22     ");
    EXPECT_EQ(lines[15], "  17     1.000\\\\");
    EXPECT_EQ(lines[20], "  22     0.100       0.100       0.100       0.100       0.100       1.000\\\\");
}

TEST(KovacompReport, ContributionBlock)
{
    kova::Mat<double> l(2, 2);
    l(1, 1) = 0.8;
    l(1, 2) = 0.6;  // 1
    l(2, 1) = 0.6;
    l(2, 2) = 0.8;
    EXPECT_EQ(kovacomp::contribution_block(l, {4, 9}, 2),
              (std::vector<std::string>{" [ 各変数の寄与率 ]", "", "       寄与率は全ての変数が 1.000 です", ""}));
    l(2, 2) = 0.79925;  // 0.36 + 0.638801 = 0.998801
    EXPECT_EQ(kovacomp::contribution_block(l, {4, 9}, 2),
              (std::vector<std::string>{" [ 各変数の寄与率 ]", "", "      変数番号     4          1.000",
                                        "      変数番号     9          0.999", ""}));
}

// 25 positive eigenvalues: the summary shows 20 rows; the last row of a
// table without a test ends after its percentages.
TEST(KovacompReport, EigenvalueTablesAndSummary)
{
    kovacomp::EigenTable t;
    t.positive = 25;
    t.percent_factor = 4;
    t.eigenvalues.assign(26, 1.0);
    t.chi_squares.assign(26, 12.5);
    t.degrees.assign(26, 3);
    t.significance.assign(26, "P=0.0059");
    t.degrees[25] = 0;
    const std::vector<std::string> summary = kovacomp::eigenvalue_summary(t);
    ASSERT_EQ(summary.size(), 3u + 20u + 1u);
    // 100*pchisq(12.5, 3, lower = FALSE) = 0.5853
    EXPECT_EQ(summary[3], "     1     1.000     4.00      4.00     12.500        3  P=0.0059");
    EXPECT_EQ(summary[22], "    20     1.000     4.00     80.00     12.500        3  P=0.0059");
    const std::vector<std::string> table = kovacomp::eigenvalue_table(t);
    ASSERT_EQ(table.size(), 1u + 25u + 1u);
    EXPECT_EQ(table[1], "   1     1.000    4.000     4.000     12.500      3   P=0.0059");
    EXPECT_EQ(table[25], "  25     1.000    4.000   100.000");
}

// At 999 variables the first test's degrees of freedom fill their field and
// its chi-square runs to millions; a tiny last eigenvalue prints in exponent
// form: every number of a row stays apart from the next.
TEST(KovacompReport, EigenvalueRowsAtTheLimitKeepTheirColumns)
{
    kovacomp::EigenTable t;
    t.positive = 999;
    t.percent_factor = 100.0 / 999;
    t.eigenvalues.assign(1000, 1.0);
    t.eigenvalues[999] = 2.5e-7;
    t.chi_squares.assign(1000, 20603891.4);
    t.degrees.assign(1000, 499499);
    t.significance.assign(1000, "P<0.0001");
    // 100/999 = 0.1001; 2.5e-7 * 100/999 = 2.5025e-08; 100 * (998 + 2.5e-7)/999 = 99.8999
    const std::vector<std::string> table = kovacomp::eigenvalue_table(t);
    EXPECT_EQ(table[1], "   1     1.000    0.100     0.100   20603891 499499   P<0.0001");
    EXPECT_EQ(table[999], " 999  2.50E-07 2.50E-08    99.900");
    const std::vector<std::string> summary = kovacomp::eigenvalue_summary(t);
    EXPECT_EQ(summary[3], "     1     1.000    0.100     0.100   20603891   499499  P<0.0001");
}

// Small negative scores keep three significant digits with a blank before
// each.
TEST(KovacompReport, ScoreTableOfFourteenColumns)
{
    kova::Mat<float> s(2, 14);
    for (int c = 1; c <= 14; ++c) s(1, c) = -0.25f * c;
    s(2, 1) = -0.00082f;
    s(2, 2) = -1.3e-5f;
    const std::vector<std::string> lines = kovacomp::score_table(s, 2, 14, false);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "  S/N   COMP  1   COMP  2   COMP  3   COMP  4   COMP  5   COMP  6   COMP  7");
    EXPECT_EQ(lines[1], "    1    -0.250    -0.500    -0.750    -1.000    -1.250    -1.500    -1.750");
    EXPECT_EQ(lines[2], "    2 -8.20E-04 -1.30E-05     0.000     0.000     0.000     0.000     0.000");
    EXPECT_EQ(lines[4], "  S/N   COMP  8   COMP  9   COMP 10   COMP 11");
    EXPECT_EQ(lines[5], "    1    -2.000    -2.250    -2.500    -2.750");
    EXPECT_EQ(lines[6], "    2     0.000     0.000     0.000     0.000");
    EXPECT_EQ(lines[8], std::string(50, ' ') + "変数番号12以上はプリントされません");
    EXPECT_EQ(kovacomp::score_table(s, 1, 3, true),
              (std::vector<std::string>{"  S/N  FACTOR 1  FACTOR 2  FACTOR 3", "    1    -0.250    -0.500    -0.750", ""}));
}

// At the package's limit of 32000 samples the sample number stands apart
// from the score after it, a score that fills its field too.
TEST(KovacompReport, ScoreTableAtTheSampleLimit)
{
    kova::Mat<float> s(32000, 2);
    s(9999, 1) = -12.25f;
    s(32000, 1) = -3.5f;
    s(32000, 2) = -1234.5f;
    const std::vector<std::string> lines = kovacomp::score_table(s, 32000, 2, false);
    ASSERT_EQ(lines.size(), 32002u);
    EXPECT_EQ(lines[9999], " 9999   -12.250     0.000");
    EXPECT_EQ(lines[32000], "32000    -3.500 -1234.500");
}

// Twelve factors: eleven columns and the note in the result text, ten and
// the note in the summary.
TEST(KovacompReport, TwelveFactors)
{
    const std::vector<int> chosen = {2, 5};
    const std::vector<double> sums(13, 0.5), communalities = {0, 0.81, 0.64};
    const std::vector<std::string> block = kovacomp::varimax_block(chosen, communalities, matrix(2, 12), sums, 12, 7);
    ASSERT_EQ(block.size(), 5u + 2u + 4u + 8u + 3u + 2u + 1u);
    EXPECT_EQ(block[0], std::string(50, ' ') + "Varimax 回転数 =   7 ");
    // 1.1^2 + 2.1^2 + ... + 12.1^2 = 665.72
    EXPECT_EQ(block[5], "       2            0.8100           665.7200");
    EXPECT_EQ(block[11], "          1         2         3         4         5         6         7   ");
    EXPECT_EQ(block[15], "          8         9        10        11   ");
    EXPECT_EQ(block[19], "ﾄｸﾃﾝ     0.500     0.500     0.500     0.500     0.500     0.500     0.500");
    EXPECT_EQ(block[20], "ﾄｸﾃﾝ     0.500     0.500     0.500     0.500");
    EXPECT_EQ(block[22], std::string(50, ' ') + "因子番号12以上はプリントされません");
    const std::vector<std::string> summary = kovacomp::factor_summary(chosen, matrix(2, 12), sums, 12);
    ASSERT_EQ(summary.size(), 18u);
    EXPECT_EQ(summary[2], " 変数      1         2         3         4         5         6         7   ");
    EXPECT_EQ(summary[3], std::string(76, '-'));
    EXPECT_EQ(summary[4], "    2     1.100     2.100     3.100     4.100     5.100     6.100     7.100");
    EXPECT_EQ(summary[9], " 変数      8         9        10   ");
    EXPECT_EQ(summary[11], "    2     8.100     9.100    10.100");
    EXPECT_EQ(summary[16], " 因子番号10以上は表示されません");
    // Small negative loadings keep three significant digits.
    kova::Mat<double> small(1, 2);
    small(1, 1) = -0.0255;
    small(1, 2) = -0.00882;
    EXPECT_EQ(kovacomp::factor_summary({3}, small, {0, 0.5, 0.5}, 2)[4], "    3   -0.0255  -0.00882");
}

// The marks of a matrix's worth of correlations against the plain test of
// each: P of its t by the series, then the levels. Sample counts with even
// and odd degrees of freedom, small and past 32767; correlations on a fine
// grid and at the critical values themselves, a unit in the last place of
// a single either side.
TEST(KovacompReport, MarksAgreeWithThePlainTestOfEachCorrelation)
{
    for (float n : {5.0f, 50.0f, 51.0f, 1000.0f, 32000.0f, 32001.0f}) {
        SCOPED_TRACE(n);
        const float df = n - 2;
        std::vector<double> rs;
        for (int i = -1000; i <= 1000; ++i) rs.push_back(i / 1000.0);
        for (double level : {5.0, 1.0, static_cast<double>(0.1f)}) {
            // The t where P crosses the level, by halving, as a correlation.
            double lo = 0, hi = 1000;
            for (int i = 0; i < 100; ++i) {
                const double mid = (lo + hi) / 2;
                (analyses::t_test_p(static_cast<float>(mid), df) > level ? lo : hi) = mid;
            }
            float tf = static_cast<float>(hi);
            for (int k = 0; k < 3; ++k) tf = std::nextafter(tf, 0.0f);
            for (int k = 0; k < 7; ++k, tf = std::nextafter(tf, 1e9f)) {
                const double t = tf;
                rs.push_back(t / std::sqrt(df + t * t));
                rs.push_back(-t / std::sqrt(df + t * t));
            }
        }
        rs.push_back(NAN);
        for (double r : rs) {
            const double t = std::fabs(r) > static_cast<double>(0.99999f) ? 99.999 : r * std::sqrt(df / (1 - r * r));
            const double p = analyses::t_test_p(static_cast<float>(t), df);
            const char* want = p > 5 ? "  " : p > 1 ? "* " : p > static_cast<double>(0.1f) ? "**" : "\\\\";
            EXPECT_EQ(kovacomp::mark_correlation(r, n).mark, want) << r;
        }
    }
}

}  // namespace
