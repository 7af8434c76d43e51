// kovarocc: the disease variable and its boundary, one test's ROC table and
// figure, and the picture for the image viewer.
#include "kovarocc_fixture.h"

#include "bitmap.h"

#include <filesystem>

using namespace kovarocc_test;

namespace {

TEST_F(Kovarocc, OneTestFigureSavedForTheViewer)
{
    hand_over_columns(kNames, kScreening);
    const std::string viewer = outside("viewer");
    std::filesystem::create_directories(root / "viewer.act" / "1");
    env = "KOVA_IMAGE_VIEWER=" + viewer;
    // Disease 1, "y" to the direction, option 3, test 2, "y" to the viewer.
    ASSERT_EQ(run("key ENTER\nkey y\nkey ENTER\nkey ENTER\nkey y\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(work("kovatemp.tmp").find(sjis_lines({"KOVA V9.6  26/02/03  09:05:07", "Receiver Operating Characteristic Curve",
                          "File - C:\\data\\roc", "", "■", "□ 確定診断結果（病気の有無）を表す変数: disease",
                          "          (境界値 = .5 )", "■", ""})),
              0u);
    // The best row: the largest Yates chi-square, 2.340 at the cut-off 7
    // (R: chisq.test(matrix(c(7, 1, 2, 4), 2))$statistic); 4/6 and 7/8.
    EXPECT_TRUE(has("19|     判別率が最大となる値(1) ≧ 7            (感度 0.667  特異度 0.875)")) << trace;
    EXPECT_TRUE(has("start pbrush.exe \"kovatemp.bmp\" mode 1")) << trace;
    const std::string bmp = kova_test::read_file(root / "viewer.act" / "1.got");
    ASSERT_GT(bmp.size(), 54u) << trace;
    int width = 0, height = 0;
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 500, 300, &width, &height), 0xFFFFFFu);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 394);
    for (int y = 45; y <= 255; y += 15) EXPECT_EQ(kova_test::bmp_pixel(bmp, 93, y), 0u) << y;
    // Cut-off 7: (100 + INT(200 * 0.125 + 0.5), 250 - INT(200 * 0.667 + 0.5)).
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 125, 117), 0u);
    EXPECT_TRUE(has("chain kovaprin.exe"));
}

}  // namespace
