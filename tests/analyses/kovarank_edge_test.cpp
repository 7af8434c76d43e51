// kovarank's pair at the edges of its method: the fewest pairs it takes
// (6, with ties) and one fewer, a P far below 1e-300, and the same pairs
// in reverse order; every printed coefficient, P and limit against R. (A
// constant column: kovarank_pair_test.cpp; a singular rank matrix:
// kovarank_matrix_test.cpp.)
#include "edge_checks.h"
#include "kovarank_fixture.h"
#include "result_numbers.h"

#include <algorithm>

using namespace kovarank_test;

namespace {

struct Case {
    const char* name;
    std::vector<double> x, y;
    std::vector<double> rs, r, limits;  // the numbers of the three lines
};

std::vector<double> both(const std::vector<double>& x, const std::vector<double>& y)
{
    std::vector<double> v = x;
    v.insert(v.end(), y.begin(), y.end());
    return v;
}

// i = 1..400: x = i %% 37 + 0.5 i, y = 3 x + 4 ((7 i) %% 11 - 5).
Case wide_case(bool reversed)
{
    Case c{reversed ? "400 pairs reversed" : "400 pairs", {}, {}, {0.998, 0.0001}, {0.997, 0.0001}, {0.9969, 0.9979}};
    for (int i = 1; i <= 400; ++i) {
        c.x.push_back(i % 37 + 0.5 * i);
        c.y.push_back(3 * c.x.back() + 4 * ((i * 7) % 11 - 5));
    }
    if (reversed) {
        std::reverse(c.x.begin(), c.x.end());
        std::reverse(c.y.begin(), c.y.end());
    }
    return c;
}

}  // namespace

// In R (P from the t of each coefficient on n - 2 df, as the program
// forms it; the interval of r by Fisher's z):
//   p <- function(c, n) 2 * pt(-abs(c * sqrt((n - 2) / (1 - c^2))), n - 2)
//   rs <- cor(rank(x), rank(y)); r <- cor(x, y); tanh(atanh(r) + c(-1, 1) * 1.96 / sqrt(n - 3))
// Six pairs with ties: rs -0.134343 (P 0.799697), r -0.006692 (P 0.989961),
// limits -0.813841 0.809271. 400 pairs: rs 0.997627, r 0.997476 (t
// 280.25, log10 P -458.6: "P<0.0001"), limits 0.996928 0.997926; the
// same in reverse order.
TEST_F(Kovarank, PairAtTheEdges)
{
    const std::vector<Case> cases = {
        {"six pairs with ties", {3, 1, 4, 1, 5, 9}, {2, 7, 1, 8, 2, 8}, {-0.134, 0.7997}, {-0.006692, 0.9900}, {-0.8138, 0.8093}},
        wide_case(false),
        wide_case(true),
    };
    int start = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hand_over(++start, {"x", "y"}, static_cast<int>(c.x.size()), "/d/pair", both(c.x, c.y));
        ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\n"), 0) << trace;
        analyses_test::expect_edge_run_sound(trace);
        const std::vector<std::string> lines = result_lines();
        EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"順位相関係数 (ｒs)"}), c.rs));
        EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"単相関係数  （ｒ）"}), c.r));
        EXPECT_TRUE(analyses_test::printed_near(analyses_test::line_at(lines, {"95％信頼区間"}), c.limits, 1));
    }
}

// Five pairs: the program's reason before the restart question.
TEST_F(Kovarank, FivePairsAreRefused)
{
    hand_over(1, {"x", "y"}, 5, "/d/five", {3, 1, 4, 1, 5, 2, 7, 1, 8, 2});
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    analyses_test::expect_edge_run_sound(trace);
    EXPECT_TRUE(before("サンプル数が6個未満のため解析を続けることができません", "このプログラムを最初から実行しますか")) << trace;
}
