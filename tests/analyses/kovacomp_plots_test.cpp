// kovacomp's plots: the loadings in the unit circle on the screen, printed
// with their table, or saved for the image viewer; the scatter plot of two
// score columns with their own scales.
#include "kovacomp_fixture.h"

#include "bitmap.h"
#include "result_lines.h"

#include <cstdio>
#include <filesystem>

using namespace kovacomp_test;

namespace {

// R <- matrix(c(1, .5, .4, .5, 1, .3, .4, .3, 1), 3)
const std::vector<double> kMatrix = {1, .5, .4, .5, 1, .3, .4, .3, 1};
const std::string kTyped = "key 1\nkey ENTER\nline 3\nline 50\nkey ENTER\n";

class Plots : public Kovacomp {
protected:
    std::vector<std::string> form(const std::string& kind) const { return drawn_items("[kovacomp] draw MAINFORM " + kind); }

    // Whether row 19 shows the factor scores' correlation as `r` (nine
    // places) or with its sign turned (a factor is fixed only up to its
    // sign), with its degrees of freedom and level.
    bool shows_score_correlation(const std::string& r, int df, const std::string& level) const
    {
        const auto line = [&](const std::string& value) {
            return "19|            因子得点       r = " + value + "   (df= " + std::to_string(df) + " )    " + level;
        };
        std::string turned = r;
        const size_t sign = turned.find_first_not_of(' ');
        turned[sign - (turned[sign] == '-' ? 0 : 1)] = turned[sign] == '-' ? ' ' : '-';
        return has(line(r)) || has(line(turned));
    }
};

// "p" draws the plot again and saves it for the image viewer, which is
// given "kovatemp.bmp"; then the loadings question comes again.
TEST_F(Plots, LoadingPlotSavedForTheViewer)
{
    type_matrix(1, kMatrix);
    std::filesystem::create_directories(root / "viewer.act" / "1");
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    ASSERT_EQ(run(kTyped + "key y\nline 1\nline 2\nkey p\nkey n\n"), 0) << trace;
    // e <- eigen(R); L <- e$vectors %*% diag(sqrt(e$values));
    // 200 + floor(150 * L[, 1] + 0.5) = 325 317 306, 200 - floor(150 * L[, 2] + 0.5) = 222 270 97
    EXPECT_EQ(count("circle c0 solid1 r3 filled: 325,222 317,270 306,97\n"), 2u) << trace;
    EXPECT_EQ(count("circle c0 solid1 r150: 200,200\n"), 2u) << trace;
    EXPECT_TRUE(has("text c0: 88,5 \"第1因子と第2因子の主成分負荷量\"")) << trace;
    EXPECT_TRUE(has("text c3: 164,32 \"Component 2\" 355,192 \"Component 1\"")) << trace;
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "start pbrush.exe \"kovatemp.bmp\" mode 1")) << trace;
    EXPECT_EQ(count("≫ X-Y 軸上に主成分負荷量を表わしますか ?"), 2u) << trace;
    const std::string bmp = kova_test::viewed_picture(*this);
    ASSERT_GT(bmp.size(), 54u);
    int width = 0, height = 0;
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 10, 10, &width, &height), 0xFFFFFFu);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 394);
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 325, 222), 0x000000u);  // the first variable's dot
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 200, 50), 0x000000u);   // the circle's top
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 260, 150), 0xFFFFFFu);  // inside the circle
}

// "y" with the numbers: the figure 4 counted lines down the page (the
// title, its blank and one empty line counted first: 14 x 4 hundredths of
// an inch), each number beside its dot away from the origin, then 3 + 4
// lines down the table beside it and the lines that fill the figure.
TEST_F(Plots, LoadingPlotPrintedWithItsTable)
{
    type_matrix(1, kMatrix);
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    ASSERT_EQ(run(kTyped + "key y\nline 1\nline 2\nkey y\nkey y\nkey n\n"), 0) << trace;
    EXPECT_TRUE(has("≫ ﾌﾟﾘﾝﾄ出力時に変数番号を記入しますか ?")) << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovacomp");
    ASSERT_EQ(pages.size(), 1u) << trace;
    std::vector<std::string> page = {"主成分分析  ―  因子負荷量の作図"};
    page.insert(page.end(), 9, "");
    const std::string margin(80, ' ');
    // round(L[, 1:2], 3)
    for (const char* line : {"変数番号 因子 1  因子 2", "    1     0.835  -0.144", "    2     0.781  -0.468",
                             "    3     0.706   0.688"})
        page.push_back(margin + line);
    page.insert(page.end(), 26 - 3 + 1, "");
    EXPECT_EQ(pages[0], page);
    EXPECT_TRUE(has("draw circle c0 solid1 r150 0.01in: 200,256\n")) << trace;
    EXPECT_TRUE(has("draw circle c0 solid1 r3 filled 0.01in: 325,278\n")) << trace;
    EXPECT_TRUE(has("draw text c0 \"ＭＳ ゴシック\" 8 0.01in: 335,288 \"1\"")) << trace;  // below: L[1, 2] < 0
    EXPECT_TRUE(has("draw text c0 \"ＭＳ ゴシック\" 8 0.01in: 316,135 \"3\"")) << trace;  // above
}

// Above 30 variables the printout has no table: 26 empty lines instead.
TEST_F(Plots, ThirtyOneVariablesPrintedWithoutTheTable)
{
    // Every pair correlated 0.1.
    std::vector<double> matrix(31 * 31, 0.1);
    for (size_t i = 0; i < 31; ++i) matrix[i * 31 + i] = 1;
    type_matrix(1, matrix);
    env = "KOVA_PRINT_TO='" + (root / "out.pdf").string() + "'";
    ASSERT_EQ(run("key 1\nkey ENTER\nline 31\nline 50\nkey ENTER\nkey y\nline 1\nline 2\nkey y\nkey n\nkey n\n"), 0)
        << trace;
    const std::vector<std::vector<std::string>> pages = printed_pages("kovacomp");
    ASSERT_EQ(pages.size(), 1u) << trace;
    std::vector<std::string> page = {"主成分分析  ―  因子負荷量の作図"};
    page.insert(page.end(), 9 + 26 + 1, "");
    EXPECT_EQ(pages[0], page);
    EXPECT_EQ(count("\"ＭＳ ゴシック\" 8 0.01in"), 0u) << trace;
}

// The tick marks drawn across (x of each) or down (y of each).
std::vector<int> ticks(const std::vector<std::string>& lines, bool across)
{
    std::vector<int> at;
    for (const std::string& l : lines) {
        int a = 0, b = 0, c = 0, d = 0;
        if (std::sscanf(l.c_str(), "%d,%d-%d,%d", &a, &b, &c, &d) != 4) continue;
        if (across && b == 280 && d == 285 && a == c) at.push_back(a);
        if (!across && a == 75 && c == 80 && b == d) at.push_back(b);
    }
    return at;
}

// A correlation of the two factors' scores near 0 keeps three significant
// digits on the screen. Twelve samples; in R, with crit and rot of the
// varimax test (crit's 3 and 9 as p and p^2):
//   X <- cbind(c(8, 18, 7, 7, 9, 13, 11, 12, 17, 9, 12, 13), c(13, 0, 5, 20, 2, 2, 7, 13, 2, 17, 1, 5),
//              c(2, 0, 1, 1, 10, 8, 9, 10, 11, 15, 3, 7))
//   F <- scale(X) * sqrt(12/11) %*% Lr; cor(F[, 1], F[, 2]) = -0.0008342774
TEST_F(Plots, FactorScoreCorrelationNearZero)
{
    hand_over(1, {"a", "b", "c"}, 12, "C:\\data\\near",
              {8, 18, 7, 7, 9, 13, 11, 12, 17, 9, 12, 13, 13, 0, 5, 20, 2, 2, 7, 13, 2, 17, 1, 5,
               2, 0, 1, 1, 10, 8, 9, 10, 11, 15, 3, 7});
    ASSERT_EQ(run("key 2\nkey ENTER\nkey A\nkey ESC\nline 2\nkey y\nkey n\nkey y\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_TRUE(shows_score_correlation("-8.34E-04", 10, "P>0.05")) << trace;
}

// Two factors: no axis questions and no further pair; each axis on the
// range of its own scores; the correlation of the two with its level.
TEST_F(Plots, FactorScorePlotWithTheCorrelation)
{
    hand_over(1, {"age", "sbp", "bmi"}, 30, "C:\\data\\clinic", kAgeSbpBmi);
    ASSERT_EQ(run("key 2\nkey ENTER\nkey A\nkey ESC\nline 2\nkey y\nkey n\nkey y\nkey n\nkey n\nkey n\n"), 0) << trace;
    // F <- scale(X) * sqrt(29/28) %*% Lr (the varimax test); cor.test(F[, 1], F[, 2]):
    // r = -0.5766, df 27, p = 0.001059 (the sign of r is that of a factor's sign)
    EXPECT_TRUE(shows_score_correlation("   -0.577", 27, "P<0.01")) << trace;
    EXPECT_TRUE(has("00|    Ｙ（因子  2 ）")) << trace;
    EXPECT_TRUE(has("15|                                                               Ｘ（因子  1 ）")) << trace;
    EXPECT_FALSE(has("横軸は何番の因子ですか")) << trace;
    EXPECT_FALSE(has("別の因子得点を二次平面にプロットしますか")) << trace;
    // apply(F, 2, range): -3.4523 3.5809 and -2.1522 2.0296, or the same
    // turned; ticks -3, -1.5, ..., 3 at round(90 + 400 * (t - min) / (max - min))
    // and -2, ..., 2 at round(270 - 240 * (t - min) / (max - min))
    const std::vector<int> x = ticks(form("line c0 solid1"), true), y = ticks(form("line c0 solid1"), false);
    EXPECT_TRUE(x == (std::vector<int>{116, 201, 286, 372, 457}) || x == (std::vector<int>{123, 208, 294, 379, 464}))
        << trace;
    EXPECT_TRUE(y == (std::vector<int>{261, 204, 146, 89, 32}) || y == (std::vector<int>{268, 211, 154, 96, 39}))
        << trace;
    // The first label across, -3 with the axis's one decimal.
    const int first = x.empty() ? 0 : x[0];
    char label[120];
    std::snprintf(label, sizeof label, "text c0: %d,290 \"0\" %d,290 \".\" %d,290 \"3\" %d,290 \"-\"", first - 2,
                  first - 9, first - 16, first - 23);
    EXPECT_TRUE(has(label)) << trace;
    EXPECT_EQ(form("circle c0 solid1 r2 filled").size(), 29u);
}

// Component scores: the axes asked (the same column twice asks both
// again), "主成分得点" and no correlation; a further pair with axis 0
// leaves the plots.
TEST_F(Plots, ComponentScorePlotAxesAskedAndLeft)
{
    hand_over(1, {"age", "sbp", "bmi"}, 30, "C:\\data\\clinic", kAgeSbpBmi);
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey n\nkey y\nline 2\nline 2\nline 1\nline 3\nkey n\nkey y\nline 0\n"
                  "key n\n"),
              0)
        << trace;
    EXPECT_EQ(count("20|          横軸は何番の因子ですか (1 - 3 )\n"), 3u) << trace;
    EXPECT_TRUE(has("19|                              主成分得点")) << trace;
    EXPECT_FALSE(has("r =")) << trace;
    EXPECT_TRUE(has("00|    Ｙ（因子  3 ）")) << trace;
    // S <- scale(X) * sqrt(29/28) %*% eigen(cor(X))$vectors; apply(S, 2, range):
    // component 1 from -2.5374 to 2.9152 (step 1: ticks -2 .. 2), component 3
    // from -1.2144 to 0.7887 (step 0.4: five ticks), either way round
    const std::vector<int> x = ticks(form("line c0 solid1"), true);
    EXPECT_TRUE(x == (std::vector<int>{129, 203, 276, 350, 423}) || x == (std::vector<int>{157, 230, 304, 377, 451}))
        << trace;
    EXPECT_EQ(ticks(form("line c0 solid1"), false).size(), 5u) << trace;
    EXPECT_TRUE(before("別の因子得点を二次平面にプロットしますか ?", "使用する変数を変えて解析しますか ?")) << trace;
}

}  // namespace
