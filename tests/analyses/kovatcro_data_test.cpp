// kovatcro: incomplete samples, the paging of the item list, and the data
// sets it cannot use.
#include "kovatcro_fixture.h"

using namespace kovatcro_test;

namespace {

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A missing value in item 2 drops sample 3 for this analysis only; the
// composite is not offered.
TEST_F(Kovatcro, IncompleteSampleExcluded)
{
    std::vector<std::vector<double>> items = kItems;
    items[1][2] = -999;
    hand_over_columns({"I1", "I2", "I3", "I4"}, items);
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nkey y\nkey A\nkey ESC\nkey n\nkey n\n"), 0) << trace;
    EXPECT_EQ(count("合成した変数を元のデータに加え"), 0u) << trace;
    const std::string all = work("kovatemp.tmp");
    // X <- X[-3, ]: n = 7, k/(k-1)*(1-sum(apply(X,2,var))/var(rowSums(X))) = 0.93000; the second analysis again without sample 3
    EXPECT_NE(all.find(sjis_line(std::string(35, ' ') + "サンプル数 = 7 " + std::string(10, ' ') +
                                 "欠損値を除外しています")),
              std::string::npos)
        << all;
    EXPECT_NE(all.find(sjis_line("≫ 内的整合性の検討" + std::string(20, ' ') + "(欠損値を除外)")), std::string::npos);
    EXPECT_NE(all.find("coefficient = 0.93000"), std::string::npos);
    EXPECT_NE(all.find(sjis_line("● Cronback's α coefficient の算出")), std::string::npos);
    // The second analysis starts from all samples: the same exclusion again.
    size_t n = 0;
    for (size_t p = all.find("coefficient = 0.93000"); p != std::string::npos; p = all.find("coefficient = 0.93000", p + 1))
        ++n;
    EXPECT_EQ(n, 2u);
}

// One complete sample left: the message that says so, then the item choice.
TEST_F(Kovatcro, OneCompleteSampleLeft)
{
    hand_over_columns({"I1", "I2", "I3"}, {{-999, -999, -999, 4, 5, 4, 2, 5},
                                           {3, 3, 4, -999, -999, -999, 2, 4},
                                           {2, 2, 3, 5, 4, 4, -999, 5}});
    ASSERT_EQ(run("key ENTER\nkey A\nkey ESC\nanswer OK\nkey ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("msgbox \"KOVA V9.6\" \"欠損値のないサンプルが２個未満のため、計算を続行することができません\" OK question -> OK"))
        << trace;
    // Back on the item choice, nothing chosen: the restart question.
    EXPECT_TRUE(before("計算を続行することができません", "このプログラムを最初から実行しますか"));
}

TEST_F(Kovatcro, PagesOfEighteenAndNineteen)
{
    std::vector<std::vector<double>> columns(19, kItems[0]);
    std::vector<std::string> names;
    for (int i = 1; i <= 19; ++i) names.push_back("V" + std::to_string(i));
    hand_over_columns(names, columns);
    // Up on the first row beeps; 15 downs reach row 16 (page 2 from variable
    // 16); three more reach 19, one more wraps to page 1.
    ASSERT_EQ(run("key ENTER\nkey UP\n" + repeat("key DOWN\n", 15) + repeat("key DOWN\n", 4) +
                  "key ESC\nanswer NO\n"),
              0)
        << trace;
    EXPECT_TRUE(has("< key UP\n[kovatcro] beep\n")) << trace;
    EXPECT_TRUE(has("control BUTTON4 button \"↓\""));
    EXPECT_TRUE(has("02| ﾍﾝｽｳ   16  未使用   V16"));
    EXPECT_TRUE(has("control BUTTON5 button \"↑\""));
}

TEST_F(Kovatcro, EighteenOnOnePage)
{
    std::vector<std::vector<double>> columns(18, kItems[0]);
    std::vector<std::string> names;
    for (int i = 1; i <= 18; ++i) names.push_back("V" + std::to_string(i));
    hand_over_columns(names, columns);
    ASSERT_EQ(run("key ENTER\n" + repeat("key DOWN\n", 18) + "key ESC\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("19| ﾍﾝｽｳ   18  未使用   V18"));
    EXPECT_FALSE(has("\"↓\""));
}

// Two variables, or the data transform program left without data: the
// restart question.
TEST_F(Kovatcro, RestartQuestion)
{
    hand_over_columns({"I1", "I2"}, {kItems[0], kItems[1]});
    ASSERT_EQ(run("key ENTER\nanswer NO\n"), 0) << trace;
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
    EXPECT_FALSE(has("Cronbach α係数の算出に使用する変数の確認"));
}

TEST_F(Kovatcro, CancelledDataTransform)
{
    ASSERT_EQ(run("key ENTER\nanswer YES\nclick BUTTON1\n"), 0) << trace;
    EXPECT_TRUE(has("このプログラムを最初から実行しますか")) << trace;
    EXPECT_TRUE(has("chain kovatcro.exe"));
}

}  // namespace
