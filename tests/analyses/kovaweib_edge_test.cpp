// kovaweib at the edges of its method, beyond the refusals of
// kovaweib_test: covariates of which one is the sum of two others (their
// estimates do not exist; the refusal names them, where a diverging fit
// says that the iteration did not converge), a group without deaths, and
// the same fit in reverse sample order.
#include "edge_data.h"
#include "kovaweib_fixture.h"

using namespace kovaweib_test;
using edge_test::column;

namespace {

// Time 1, status 2, the covariates 3, 4 and 5.
const std::string kThreeCovariates =
    "key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey DOWN\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\nkey ESC\n";

TEST_F(Kovaweib, CollinearCovariatesAreNamed)
{
    const std::vector<double> time = column(20, [](int i) { return 3.0 + (i * 7) % 17; });
    const std::vector<double> death = column(20, [](int i) { return i % 4 == 0 ? 0.0 : 1.0; });
    const std::vector<double> a = column(20, [](int i) { return (i * 5) % 7 + 1.0; });
    const std::vector<double> b = column(20, [](int i) { return (i * 3) % 5 + 0.5; });
    std::vector<double> c(20);
    for (size_t i = 0; i < 20; ++i) c[i] = a[i] + b[i];
    hand_over_columns({"time", "death", "a", "b", "c"}, {time, death, a, b, c});
    ASSERT_EQ(run(kThreeCovariates + "answer NO\nanswer NO\n"), 0) << trace;
    edge_test::expect_no_system_error(trace);
    EXPECT_TRUE(has("\"共変量が一次従属（線形従属）のため計算できません：X(3) a、X(4) b、X(5) c"
                    "。別のファイルで行いますか\"")) << trace;
    EXPECT_FALSE(has("反復計算が収束しませんでした")) << trace;
    EXPECT_FALSE(exists("kovatemp.tmp")) << trace;
}

// A group without deaths: its hazard falls without end as the coefficient
// grows, so the likelihood has no maximum (R's survreg stops at an
// arbitrary coefficient of -9.8 with table(g, death) showing no death at
// g = 0). The message says why, whichever code the group has, and no
// report is written.
TEST_F(Kovaweib, GroupWithoutDeathsHasNoEstimate)
{
    const std::vector<double> time = column(20, [](int i) { return 3.0 + (i * 7) % 17; });
    const std::vector<double> death = column(20, [](int i) { return i % 2 == 0 || i % 3 == 0 ? 0.0 : 1.0; });
    for (const int censored_group : {0, 1}) {
        SCOPED_TRACE(censored_group);
        const std::vector<double> g =
            column(20, [&](int i) { return i % 2 == 0 ? censored_group : 1.0 - censored_group; });
        hand_over_columns({"time", "death", "g"}, {time, death, g}, "/d/group", censored_group + 1);
        ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\n"
                      "answer OK\nanswer NO\n"),
                  0)
            << trace;
        edge_test::expect_no_system_error(trace);
        EXPECT_TRUE(has("\"共変量の値で死亡のない例が分かれるため、係数が発散して推定できません\"")) << trace;
        EXPECT_FALSE(exists("kovatemp.tmp")) << trace;
    }
}

// The report of kovaweib_test's R-checked fit is the same with the cases
// in reverse order (the case without x, then first, still left out).
TEST_F(Kovaweib, SameFitInReverseOrder)
{
    const std::string analysis = "key ENTER\nkey ENTER\nkey ENTER\nkey y\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\n";
    hand_over_columns({"time", "death", "x"}, kSurvival, "/d/survival", 1);
    ASSERT_EQ(run(analysis), 0) << trace;
    std::vector<std::string> plain = work_lines("kovatemp.tmp");
    hand_over_columns({"time", "death", "x"}, edge_test::reversed(kSurvival), "/d/survival", 2);
    ASSERT_EQ(run(analysis), 0) << trace;
    std::vector<std::string> reversed = work_lines("kovatemp.tmp");
    // The header's time and the iteration count aside, from the estimates on.
    const auto from_estimates = [](std::vector<std::string> lines) {
        while (!lines.empty() && kova::from_sjis(lines.front()).find("Weibull Function") == std::string::npos)
            lines.erase(lines.begin());
        for (std::string& l : lines)
            if (kova::from_sjis(l).find("Iteration") != std::string::npos) l.clear();
        return lines;
    };
    plain = from_estimates(plain);
    ASSERT_GE(plain.size(), 10u);
    EXPECT_EQ(from_estimates(reversed), plain);
}

}  // namespace
