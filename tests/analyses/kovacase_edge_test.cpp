// kovacase at the edges of the interval of the mean: values near 1e5 and
// the same values in reverse sample order print the same intervals (R:
// mean(x) + c(-1, 1) * qt(.975, n - 1) * sd(x) / sqrt(n)); one known value
// has no interval, and the message says why.
#include "kovacase_fixture.h"

namespace {

using kovacase_test::Kovacase;

TEST_F(Kovacase, MeanIntervalAtTheEdges)
{
    const std::vector<double> x = {100001, 100003, 100002, 100005, 100000};
    std::vector<double> values = x;
    values.insert(values.end(), x.rbegin(), x.rend());
    values.insert(values.end(), {7, -999, -999, -999, -999});
    hand_over(1, {"x", "reversed", "one"}, 5, "/d/edge", values);
    ASSERT_EQ(run("key UP\nkey ENTER\nkey ENTER\nkey y\nkey ENTER\nkey y\nkey ENTER\nanswer OK\nkey ENTER\nkey n\n"), 0)
        << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    const std::string r = kova::from_sjis(work("kovatemp.tmp"));
    // mean(x) 100002.2, sd(x) 1.923538; with qt(.975, 4):
    // 99999.8116116 100004.5883884
    const std::string interval = std::string(12, ' ') + "(平均値の95%信頼区間    99999.812 ～  100004.588)";
    const size_t reversed = r.find("◇解析変数 - reversed");
    ASSERT_NE(reversed, std::string::npos) << r;
    EXPECT_NE(r.substr(0, reversed).find(interval), std::string::npos) << r;
    EXPECT_NE(r.find(interval, reversed), std::string::npos) << r;
    EXPECT_TRUE(has("\"データが２個未満のため計算できません（サンプル数 1 ）\"")) << trace;
}

}  // namespace
