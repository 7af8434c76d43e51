// kovaprof's figure: the profiles drawn on the form and saved for the image
// viewer, printed on the run's print job, and left out for more than 17
// variables.
#include "kovaprof_fixture.h"

#include "bitmap.h"

#include <filesystem>

using namespace kovaprof_test;

namespace {

// k variables of n samples, made up and without a linear relation.
std::vector<std::vector<double>> made_up(int n, int k, int seed)
{
    std::vector<std::vector<double>> rows;
    unsigned x = static_cast<unsigned>(seed);
    for (int s = 0; s < n; ++s) {
        std::vector<double> row;
        for (int j = 0; j < k; ++j) {
            x = x * 1103515245u + 12345u;
            row.push_back(10 + j + static_cast<double>((x >> 16) % 100) / 10);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> names(int k)
{
    std::vector<std::string> out;
    for (int j = 1; j <= k; ++j) out.push_back("x" + std::to_string(j));
    return out;
}

TEST_F(Kovaprof, ProfilesDrawnAndSavedForTheViewer)
{
    hand_over_rows(1, {"spring", "var 2", "autumn"}, "/d/seasons", kEleven);
    std::filesystem::create_directories(root / "viewer.act" / "1");
    env = "KOVA_IMAGE_VIEWER=" + outside("viewer");
    ASSERT_EQ(run("key 1\nkey ENTER\nkey 1\nline 5\nkey A\nkey ESC\nkey p\nkey n\n"), 0) << trace;
    // top <- max(m + 1.5 s), bottom <- min(m - 1.5 s) over both groups (10.06066, 2.704174);
    // floor(250 * (v - top) / (bottom - top) + 30): the means of group 1 at 195, 127, 66, of
    // group 2 at 241, 184, 122; group 1's m + s at 166, 98, 42 and m - s at 223, 155, 90;
    // the ticks 3, 4.5, 6, 7.5, 9 (step 1.5) at 269, 218, 167, 117, 66. Three variables: x 190, 340, 490.
    const std::vector<std::string> circles = drawn_items("[kovaprof] draw MAINFORM circle c0 solid1 r3 filled");
    EXPECT_EQ(circles, (std::vector<std::string>{"187,195", "337,127", "487,66", "187,195", "337,127", "487,66"}));
    const std::vector<std::string> lines = drawn_items("[kovaprof] draw MAINFORM line c0 solid1");
    for (const char* item : {"100,305-580,305", "80,10-80,300", "190,305-190,300", "80,269-86,269", "80,66-86,66",
                             "187,166-187,223", "184,166-190,166", "184,223-190,223"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), item), lines.end()) << item;
    EXPECT_TRUE(has("draw MAINFORM fill c3: 191,239-195,243\n")) << trace;
    EXPECT_TRUE(has("draw MAINFORM line c3 dot1: 343,184-193,241\n")) << trace;
    EXPECT_TRUE(has("draw MAINFORM line c0 dot1: 337,127-187,195\n")) << trace;
    EXPECT_TRUE(has("draw MAINFORM text c0: 69,210 \"5\" 61,210 \".\" 53,210 \"4\" 45,210 \" \"")) << trace;
    EXPECT_TRUE(has("text c0: 90,350 \"［●は第１群，■は第２群の平均値: 縦線は各々±１標準偏差］\"")) << trace;
    EXPECT_TRUE(before("picture kovatemp.bmp 640x394", "start pbrush.exe \"kovatemp.bmp\" mode 1")) << trace;
    EXPECT_TRUE(before("start pbrush.exe", "≫ 最初のデ－タで分析を続けますか ?")) << trace;

    const std::string bmp = kova_test::read_file(root / "viewer.act" / "1.got");
    ASSERT_GT(bmp.size(), 54u) << trace;
    int width = 0, height = 0;
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 300, 380, &width, &height), 0xFFFFFFu);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 394);
    for (int x : {100, 300, 580}) EXPECT_EQ(kova_test::bmp_pixel(bmp, x, 305), 0x000000u) << x;
    for (int y : {10, 150, 300}) EXPECT_EQ(kova_test::bmp_pixel(bmp, 80, y), 0x000000u) << y;
    EXPECT_EQ(kova_test::bmp_pixel(bmp, 90, 305), 0xFFFFFFu);
    EXPECT_FALSE(exists("kovatemp.bmp"));
}

TEST_F(Kovaprof, FiguresPrintedOnOneJob)
{
    // 14 variables: the list and the figure, 2 + 16 lines before the first figure (offset 14 x 18),
    // 18 + 30 after it; the second list ends at 64 lines, past 51: a new page, offset 0.
    hand_over_rows(1, names(14), "/d/a", made_up(9, 14, 1));
    hand_over_rows(2, names(14), "/d/b", made_up(9, 14, 2));
    env = "KOVA_PRINT_TO=" + (root / "out.pdf").string();
    const char* const analysis = "key A\nkey ESC\nkey y\n";
    ASSERT_EQ(run(std::string("key ENTER\nkey ENTER\nkey ENTER\nkey n\n") + analysis + "key y\n" + analysis + "key n\n"),
              0)
        << trace;
    EXPECT_TRUE(std::filesystem::exists(root / "out.pdf")) << trace;
    const auto pages = printed_pages("kovaprof");
    ASSERT_EQ(pages.size(), 2u) << trace;
    std::vector<std::string> list = {"使用変数番号"};
    for (int j = 1; j <= 14; ++j)
        list.push_back(std::string(j < 10 ? 6 : 5, ' ') + std::to_string(j) + "     x" + std::to_string(j));
    list.emplace_back();
    std::vector<std::string> first = {"Profile analysis", ""};
    first.insert(first.end(), list.begin(), list.end());
    first.insert(first.end(), 48, "");
    first.insert(first.end(), list.begin(), list.end());
    EXPECT_EQ(pages[0], first);
    EXPECT_EQ(pages[1], std::vector<std::string>(30, ""));
    EXPECT_TRUE(has("printed page 1 of \"PROF-data\"")) << trace;
    // The same marks as on the form, 252 lower on the first page and at the top of the second.
    const std::vector<std::string> shown = drawn_items("[kovaprof] draw MAINFORM circle c0 solid1 r3 filled");
    const std::vector<std::string> printed = drawn_items("[kovaprof]   draw circle c0 solid1 r3 filled 0.01in");
    ASSERT_EQ(printed.size(), 28u) << trace;
    ASSERT_GE(shown.size(), 28u);
    for (size_t i = 0; i < 28; ++i) {
        const std::string& s = shown[i];
        const size_t comma = s.find(',');
        const int y = std::stoi(s.substr(comma + 1)) + (i < 14 ? 252 : 0);
        EXPECT_EQ(printed[i], s.substr(0, comma + 1) + std::to_string(y)) << i;
    }
    EXPECT_TRUE(has("draw line c0 solid2 0.01in: 100,557-580,557")) << trace;
    EXPECT_TRUE(has("draw text c0 \"ＭＳ ゴシック\" 10 0.01in: 150,622 \"［●は第１群，■は第２群の平均値: 縦線は±１標準偏差］\""))
        << trace;
    EXPECT_TRUE(has("draw fill c0 0.01in")) << trace;
    EXPECT_TRUE(has("draw line c0 dot1 0.01in")) << trace;
}

TEST_F(Kovaprof, NoFigureForEighteenVariablesAndTheEndOfAnAllVariablesRun)
{
    hand_over_rows(1, names(18), "/d/a", made_up(10, 18, 3));
    hand_over_rows(2, names(18), "/d/b", made_up(10, 18, 4));
    // All variables ("y"), not standardised ("n").
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey n\nkey ENTER\n"), 0) << trace;
    EXPECT_FALSE(has("この図をプリントしますか")) << trace;
    EXPECT_FALSE(has("circle c0")) << trace;
    EXPECT_TRUE(before("edit EDIT1 shown", "≫ 終了しますので、いずれかのキーを押して下さい")) << trace;
    EXPECT_FALSE(has("最初のデ－タで分析を続けますか")) << trace;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
    // No list of used variables when all are used; the result ends with test 3.
    const std::string result = work("kovatemp.tmp");
    EXPECT_EQ(result.find(sjis_line("  使用変数番号")), std::string::npos);
    EXPECT_NE(result.find(sjis_line("３．荷重平均値を用いたプロフィ－ルの変数間の変動の検討")), std::string::npos) << result;
}

}  // namespace
