// kovacase's confidence interval and reference range of the mean (item 7):
// one data set, one variable after another.
#include "kovacase_fixture.h"

namespace {

using kovacase_test::Kovacase;

std::string b(int n) { return std::string(static_cast<size_t>(n), ' '); }

std::string lines(std::initializer_list<std::string> l)
{
    std::string out;
    for (const std::string& s : l) out += s + "\r\n";
    return out;
}

// The six interval lines of a block: level label, lower and upper bound.
std::string intervals(const char* const (&bounds)[6][2])
{
    const char* labels[] = {"(平均値の90%信頼区間", "(平均値の95%信頼区間", "(平均値の99%信頼区間",
                            "(データの90%参照範囲", "(データの95%参照範囲", "(データの99%参照範囲"};
    std::string out;
    for (int i = 0; i < 6; ++i) {
        out += b(12) + labels[i] + " " + bounds[i][0] + " ～" + bounds[i][1] + ")\r\n";
        if (i == 2 || i == 5) out += "\r\n";
    }
    return out;
}

// x: 1, 2, 4, 8, 16 and a missing value; with a 0; all negative; two known
// values; a constant.
TEST_F(Kovacase, MeanIntervalsOfFiveVariables)
{
    hand_over(1, {"x", "with zero", "negative", "two", "constant"}, 6, "/d/mean",
              {1, 2, 4, 8, 16, -999, 0, 2, 4, 8, 16, -99, -1, -2, -4, -8, -16, -999, 1, 3, -999, -999, -999, -999,
               5, 5, 5, 5, 5, 5});
    ASSERT_EQ(run("key UP\nkey ENTER\nkey ENTER\nkey y\nkey ENTER\nkey y\nkey ENTER\nkey y\nkey ENTER\nkey y\n"
                  "key ENTER\nanswer OK\nkey ENTER\nkey n\n"),
              0)
        << trace;
    const std::string r = kova::from_sjis(work("kovatemp.tmp"));
    // x <- c(1, 2, 4, 8, 16); t <- qt(c(.95, .975, .995), 4); mean(x) + c(-1, 1) * t * sd(x) / sqrt(5),
    // mean(x) + c(-1, 1) * t * sd(x); the same on log10(x) as powers of 10
    // (the 99 % reference range from 0.025742337).
    const char* const arithmetic[6][2] = {{"       0.385", "      12.015"}, {"      -1.373", "      13.773"},
                                          {"      -6.358", "      18.758"}, {"      -6.803", "      19.203"},
                                          {"     -10.734", "      23.134"}, {"     -21.881", "      34.281"}};
    const char* const geometric[6][2] = {{"       1.407", "      11.372"}, {"       1.026", "      15.598"},
                                         {"       0.419", "      38.202"}, {"       0.387", "      41.377"},
                                         {"       0.191", "      83.862"}, {"      0.0257", "     621.544"}};
    EXPECT_NE(r.find(lines({"KOVA V9.6  26/02/03  09:05:07", "Case-Control Study", "File - /d/mean", "",
                            "◇解析変数 - x", b(6) + "サンプル数＝ 5  (最小 1 ～ 最大 16 )",
                            b(6) + "算術平均値        6.200   →　標準偏差       6.0992"}) +
                     intervals(arithmetic) + b(6) + "幾何平均値        4.000   →　標準偏差       2.9921\r\n" +
                     intervals(geometric) + lines({b(6) + "どちらかと言えば、幾何平均値 を使用するのが妥当", "", ""}) +
                     "◇解析変数 - with zero"),
              std::string::npos)
        << r;
    // A 0 among the values: no geometric block, the note, no recommendation.
    EXPECT_NE(r.find(lines({b(9) + "※ データ内に正負の数値が含まれるため幾何平均値は算出されません", "", ""}) +
                     "◇解析変数 - negative"),
              std::string::npos)
        << r;
    // -10^mean(log10(-x)) = -4; 95%: -10^(m + qt(.975, 4) * s / sqrt(5)) = -15.5975, -1.0258
    EXPECT_NE(r.find(b(6) + "幾何平均値       -4.000   →　標準偏差       2.9921\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find(b(12) + "(平均値の95%信頼区間      -15.598 ～      -1.026)"), std::string::npos) << r;
    EXPECT_NE(r.find(lines({b(6) + "どちらかと言えば、算術平均値 を使用するのが妥当", ""}) + "\r\n◇解析変数 - two"),
              std::string::npos)
        << r;
    // 2 + c(-1, 1) * qt(.975, 1) * sd(c(1, 3)) / sqrt(2): -10.706205 14.706205
    EXPECT_NE(r.find(b(12) + "(平均値の95%信頼区間      -10.706 ～      14.706)"), std::string::npos) << r;
    // The constant: the box, no block, and the choice again.
    EXPECT_TRUE(after("データが全て同じ値のため計算できません", "変数番号")) << trace;
    EXPECT_EQ(r.find("◇解析変数 - constant"), std::string::npos) << r;
    EXPECT_EQ(kovacase_test::count_of(r, "◇解析変数 - "), 5u) << r;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

// Powers of 10 beyond the range of a double: the geometric lines cannot be
// computed, the arithmetic block stays and the program goes on.
TEST_F(Kovacase, GeometricBoundsBeyondTheDoubleRange)
{
    hand_over(1, {"wide"}, 2, "/d/wide", {1, 1e38});
    ASSERT_EQ(run("key UP\nkey ENTER\nkey ENTER\nkey n\n"), 0) << trace;
    const std::string r = kova::from_sjis(work("kovatemp.tmp"));
    EXPECT_NE(r.find("(データの99%参照範囲"), std::string::npos) << r;
    // The largest value, the mean and the SD with three significant digits at
    // least; f32 <- function(x) readBin(writeBin(x, raw(), size = 4), "numeric", size = 4);
    // x <- c(1, f32(1e38)); max(x) 9.99999968e+37, mean(x) 4.99999984014285e+37, sd(x) 7.07106758579332e+37
    EXPECT_NE(r.find(lines({b(6) + "サンプル数＝ 2  (最小 1 ～ 最大 1.00E+38 )",
                            b(6) + "算術平均値  5.00E+37   →　標準偏差  7.07106758579332E+37"})),
              std::string::npos)
        << r;
    EXPECT_NE(r.find(lines({b(6) + "幾何平均値  計算できません", "", b(6) + "どちらかと言えば、算術平均値 を使用するのが妥当"})),
              std::string::npos)
        << r;
    EXPECT_TRUE(has("chain kovaprin.exe")) << trace;
}

}  // namespace
