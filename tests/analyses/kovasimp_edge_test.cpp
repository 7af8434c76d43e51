// kovasimp's straight line where the P of its F lies far below 1e-300, in
// sample order and reversed: every printed number against R's lm, and the
// two orders alike. (The fewest pairs, an exact line, a variable without
// spread and two pairs: kovasimp_results_test.cpp and kovasimp_test.cpp.)
#include "kovasimp_fixture.h"
#include "edge_checks.h"
#include "result_lines.h"
#include "result_numbers.h"

#include <algorithm>

namespace {

using kovasimp_test::kFileYisTwo;
using kovasimp_test::Kovasimp;

// i = 1..400: x = i %% 37 + 0.5 i, y = 3 x + 4 ((7 i) %% 11 - 5). In R:
//   f <- lm(y ~ x); coef(f) 0.1515903 2.9992242; anova(f): 12609841.78 on 1,
//   63901.716 on 398 (160.557), F 78538.063, log10 P -458.6 ("P<0.0001");
//   cor(x, y) 0.997476; confint(f): 2.9781845 3.0202639, -2.627188 2.930369;
//   mean(y) 354.2475, sd(y) 178.2239, mean(x) 118.0625, sd(x) 59.2733
TEST_F(Kovasimp, LineWithPBelowTheDoubleRange)
{
    std::vector<double> x, y;
    for (int i = 1; i <= 400; ++i) {
        x.push_back(i % 37 + 0.5 * i);
        y.push_back(3 * x.back() + 4 * ((i * 7) % 11 - 5));
    }
    std::vector<std::vector<std::string>> texts;
    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form == 0 ? "in order" : "reversed");
        if (form == 1) {
            std::reverse(x.begin(), x.end());
            std::reverse(y.begin(), y.end());
        }
        hand_over_xy(x, y, form + 1);
        ASSERT_EQ(run(kFileYisTwo + "key ENTER\nkey n\nkey y\nkey ENTER\nkey n\n"), 0) << stderr_text() << trace;
        analyses_test::expect_edge_run_sound(trace);
        const std::vector<std::string> lines = kova_test::result_text_lines(*this);
        analyses_test::expect_numbers(lines, {
                                                 {{"従属変数 :"}, {354.2475, 178.2239}},
                                                 {{"独立変数 :"}, {118.0625, 59.2733}},
                                                 {{"回帰式", "Y("}, {2, 2.999224, 1, 0.15159}},
                                                 {{"分散分析表", "回帰"}, {12609841.78, 1, 12609841.78, 78538.063, 0.0001}},
                                                 {{"分散分析表", "残差"}, {63901.716, 398, 160.557}},
                                                 {{"相関係数＝"}, {0.997}},
                                                 {{"勾配"}, {2.9782, 3.0203}},
                                                 {{"定数"}, {-2.627, 2.930}},
                                             });
        texts.push_back(std::vector<std::string>(std::find(lines.begin(), lines.end(), "  回帰式"), lines.end()));
    }
    EXPECT_EQ(texts[0], texts[1]);
}

}  // namespace
