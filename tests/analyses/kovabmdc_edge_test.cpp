// kovabmdc at the edges of its method: an exact dose-effect line prints
// its coefficients and says why the standard errors, t, P and the
// benchmark doses are missing; nine complete samples are refused with the
// program's reason.
#include "edge_checks.h"
#include "edge_data.h"
#include "kovabmdc_fixture.h"
#include "result_numbers.h"
#include "scaled_data.h"

using namespace kovabmdc_test;

namespace {

const std::string kScript = "key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey DOWN\nkey DOWN\nkey 1\nkey ESC\nkey n\nkey n\nkey n\n";

}  // namespace

// y = 2.5 x + 10 exactly over x = 0.5 i, i = 1..30, beside the confounder
// z = (7 i) %% 11: lm(y ~ x + scale(z)) gives 2.5, 0 and 10 with no
// residual (R's t and F are the noise of rounding); the standardised
// coefficient of x is 2.5 sd(x) / sd(y) = 1.
TEST_F(Kovabmdc, ExactFitHasNoTestsAndNoDoses)
{
    std::vector<std::vector<double>> c(3);
    for (int i = 1; i <= 30; ++i) {
        c[0].push_back(0.5 * i);
        c[1].push_back(2.5 * 0.5 * i + 10);
        c[2].push_back((7 * i) % 11);
    }
    hand_over(1, {"dose", "response", "conf"}, 30, "/d/dose", edge_test::joined(c));
    ASSERT_EQ(run(kScript), 0) << trace;
    analyses_test::expect_edge_run_sound(trace);
    const std::vector<std::string> lines = result_lines();
    kova_test::expect_texts(lines, {"     残差がありません（完全に当てはまります）",
                                    "    残差がありません（完全に当てはまります）：ＢＭＤと尤度比検定は算出できません"});
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, "量－影響関係", 4), {2.5, 1}));
    EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, "量－影響関係", 6), {10}));
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("BMD="), std::string::npos) << l;
        EXPECT_EQ(l.find("(P"), std::string::npos) << l;
    }
}

// Nine complete samples: the program's own reason, before the restart
// question. (A confounder constant over the complete samples:
// kovabmdc_flow_test.cpp.)
TEST_F(Kovabmdc, FewestSamples)
{
    std::vector<std::vector<double>> c(3);
    for (int i = 1; i <= 13; ++i) {
        c[0].push_back(0.5 * i);
        c[1].push_back(i % 3 == 0 ? -999 : 2 * i + (i * 7) % 5);
        c[2].push_back((7 * i) % 11);
    }
    hand_over(1, {"dose", "response", "conf"}, 13, "/d/dose", edge_test::joined(c));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nanswer CANCEL\nanswer NO\n"), 0) << trace;
    analyses_test::expect_edge_run_sound(trace);
    EXPECT_TRUE(has("サンプル数が少ないためBMDは算出できません")) << trace;
}
