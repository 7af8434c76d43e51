// kovacomp's plots: the loadings in the unit circle on the screen, printed
// with their table, or saved for the image viewer; the scatter plot of two
// score columns with their own scales.
#include "kovacomp_fixture.h"

#include "bitmap.h"

#include <chrono>
#include <filesystem>
#include <thread>

using namespace kovacomp_test;

namespace {

// R <- matrix(c(1, .5, .4, .5, 1, .3, .4, .3, 1), 3)
const std::vector<double> kMatrix = {1, .5, .4, .5, 1, .3, .4, .3, 1};
const std::string kTyped = "key 1\nkey ENTER\nline 3\nline 50\nkey ENTER\n";

class Plots : public Kovacomp {
protected:
    std::vector<std::string> form(const std::string& kind) const { return drawn_items("[kovacomp] draw MAINFORM " + kind); }

    // The picture the image viewer was given, once the viewer has run.
    std::string viewed_picture() const
    {
        const std::filesystem::path got = root / "viewer.act" / "1.got";
        for (int i = 0; i < 100 && !std::filesystem::exists(got); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return kova_test::read_file(got);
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
    const std::string bmp = viewed_picture();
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

}  // namespace
