// kovanmlf at the edges of its method: quasi-complete separation (the
// groups apart but for the samples at one value), a covariate the sum of
// two others, a covariate that never varies, 3 events among 30003; the
// message box and the result text say the same reason; and the same fit
// in reverse sample order.
#include "edge_data.h"
#include "kovanmlf_fixture.h"
#include "result_lines.h"
#include "result_numbers.h"

using namespace kovanmlf_test;
using edge_test::column;

namespace {

const std::string kOffer = "。判別分析法で解析を行ないますか";
const std::string kCannot = "ためロジスティックモデルを計算できません";

class KovanmlfEdges : public Kovanmlf {
protected:
    // The outcome g (variable 1, 0/1) against the covariates chosen by
    // `choice`; the result text's lines in UTF-8.
    std::vector<std::string> run_on(int start, const std::vector<std::string>& names,
                                    const std::vector<std::vector<double>>& columns, const std::string& choice,
                                    const std::string& after)
    {
        hand_over(start, names, static_cast<int>(columns.front().size()), "/d/edge", edge_test::joined(columns));
        EXPECT_EQ(run("key ENTER\nkey ENTER\n" + choice + "key ESC\n" + after), 0) << trace;
        edge_test::expect_no_system_error(trace);
        return exists("kovatemp.tmp") ? edge_test::utf8_lines(result()) : std::vector<std::string>{};
    }
};

// Each fit that cannot be made says why, in the message box and in the
// result text alike.
TEST_F(KovanmlfEdges, FitsThatCannotBeMadeSayWhy)
{
    const std::vector<double> g = column(20, [](int i) { return i > 10 ? 1.0 : 0.0; });
    // x 1..10 in group 0 and 10..19 in group 1: only x = 10 holds both groups.
    const std::vector<double> quasi = column(20, [](int i) { return i > 10 ? i - 1.0 : i; });
    const std::vector<double> a = column(20, [](int i) { return (i * 7) % 11 + 0.5; });
    const std::vector<double> b = column(20, [](int i) { return (i * 5) % 13 + 1.0; });
    const std::vector<double> sum = edge_test::sum_of(a, b);
    const struct {
        const char* condition;
        std::vector<std::vector<double>> columns;
        std::string choice, reason;
    } cases[] = {
        {"quasi-complete separation", {g, quasi, a}, "key DOWN\nkey 1\n",
         "２群が変数の値でほぼ完全に分離される（境界の値だけに両群がある）" + kCannot},
        {"sum of two others", {g, a, b, sum}, "key DOWN\nkey 1\nkey DOWN\nkey 1\nkey DOWN\nkey 1\n",
         "変数が一次従属（線形従属：X(2) v2、X(3) v3、X(4) v4）の" + kCannot},
    };
    int start = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        std::vector<std::string> names = {"g"};
        for (size_t j = 2; j <= c.columns.size(); ++j) names.push_back("v" + std::to_string(j));
        const std::vector<std::string> lines = run_on(start++, names, c.columns, c.choice, "answer NO\nanswer NO\n");
        const std::vector<std::string> boxes = edge_test::message_boxes(trace);
        ASSERT_FALSE(boxes.empty()) << trace;
        EXPECT_EQ(boxes.front(), c.reason + kOffer) << trace;
        // The reason in the result text, on a second line from its "ため" when it is too wide for one.
        EXPECT_EQ(kova_test::lines_holding(lines, "    " + c.reason.substr(0, c.reason.rfind("ため"))), 1u) << trace;
    }
}

// Five events among 30005 samples (the fewest a two-valued outcome takes),
// against R:
//   i <- 1:30005; y <- as.numeric(i <= 5); x <- ((i*7919) %% 1000)/10
//   m <- glm(y ~ x, family = binomial): b 0.0375227056 (SE 0.0207599626, Wald
//   chi-square 3.26689488, P 0.0706913088), constant -11.1037579 (SE 1.63387111);
// and the same line in reverse sample order. Three events among 30003 are
// refused with the counts; a data set needs 18 samples: 17 are refused with
// the reason. A variable that never varies is barred on the selection
// screen with its reason.
TEST_F(KovanmlfEdges, FewEventsAmongManyInAnyOrder)
{
    const int n = 30005;
    const std::vector<std::vector<double>> data = {column(n, [](int i) { return i <= 5 ? 1.0 : 0.0; }),
                                                   column(n, [](int i) { return ((i * 7919LL) % 1000) / 10.0; }),
                                                   column(n, [](int i) { return i % 7; })};
    const std::vector<std::string> lines = run_on(1, {"y", "x", "z"}, data, "key DOWN\nkey 1\n", "key n\n");
    const std::string line = analyses_test::line_at(lines, {"Y ="});
    EXPECT_TRUE(analyses_test::printed_near(line, {0.0375227056, 2, 0.0207599626, 3.26689488})) << trace;
    const std::vector<std::string> reversed = run_on(2, {"y", "x", "z"}, edge_test::reversed(data), "key DOWN\nkey 1\n", "key n\n");
    EXPECT_EQ(analyses_test::line_at(reversed, {"Y ="}), line);

    hand_over(3, {"y", "x", "z"}, 30003, "/d/edge",
              edge_test::joined({column(30003, [](int i) { return i <= 3 ? 1.0 : 0.0; }), column(30003, [](int i) { return i % 11; }),
                                 column(30003, [](int i) { return i % 7; })}));
    ASSERT_EQ(run("key ENTER\nkey ENTER\nanswer OK\nanswer NO\n"), 0) << trace;
    std::vector<std::string> boxes = edge_test::message_boxes(trace);
    ASSERT_FALSE(boxes.empty()) << trace;
    EXPECT_EQ(boxes.front(), "２群のサンプル数（30000 個と 3 個）のいずれかが 5 個未満のため解析できません");

    hand_over(4, {"y", "x", "z"}, 17, "/d/edge",
              edge_test::joined({column(17, [](int i) { return i % 2; }), column(17, [](int i) { return i; }),
                                 column(17, [](int i) { return i % 5; })}));
    ASSERT_EQ(run("key ENTER\nanswer NO\nanswer NO\nanswer NO\n"), 0) << trace;
    boxes = edge_test::message_boxes(trace);
    ASSERT_FALSE(boxes.empty()) << trace;
    EXPECT_EQ(boxes.front(), "データ数が少ないため計算できません。別のファイルで行いますか");

    run_on(5, {"g", "x", "c"},
           {column(20, [](int i) { return i % 2; }), column(20, [](int i) { return (i * 7) % 11; }), std::vector<double>(20, 2.0)},
           "key DOWN\nkey 1\n", "key n\n");
    EXPECT_TRUE(has("ﾍﾝｽｳ    3  未使用   標準偏差が０のため使用不可")) << trace;
}

}  // namespace
