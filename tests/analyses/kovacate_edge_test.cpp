// kovacate at the edges of its methods: the two-way analysis of variance
// asked for on a table with a cell of one sample (left out, and the line
// says why), and the chi-square test of a table whose association leaves
// P far below 1e-300 (R: chisq.test), also with the samples in reverse
// order and the two variables' roles swapped.
#include "edge_data.h"
#include "kovacate_fixture.h"
#include "text.h"

#include <vector>

namespace {

using kovacate_test::Kovacate;
using kovacate_test::runs;

// Two groups of 15000 that answer alike but for 50 each:
// chisq.test(matrix(c(14950, 50, 50, 14950), 2), correct = FALSE)
// 29601.33333, p 0 (below the doubles). 3 samples against 29997:
// chisq.test(matrix(c(3, 14997, 0, 15000), 2), correct = FALSE) 3.00030003,
// p 0.0832491.
const std::vector<double> kGroups = runs({{1, 15000}, {2, 15000}});
const std::vector<double> kAnswers = runs({{1, 14950}, {2, 50}, {1, 50}, {2, 14950}});
const std::vector<double> kSmallGroup = runs({{1, 3}, {2, 29997}});
const std::vector<double> kSmallAnswers = runs({{1, 3}, {1, 14997}, {2, 15000}});
const std::string kStrong = "  χ2値  =  29601.333 (自由度  1 )     危険率 P<0.0001";
const std::string kSmall = "  χ2値  =      3.000 (自由度  1 )     危険率 P=0.0832";

struct Table {
    const char* name;
    std::vector<std::vector<double>> columns;
    std::string line;
};

void PrintTo(const Table& t, std::ostream* os) { *os << t.name; }

class Tables : public Kovacate, public ::testing::WithParamInterface<Table> {};

TEST_P(Tables, ChiSquareAgainstR)
{
    const Table& t = GetParam();
    data({"first", "second"}, t.columns);
    ASSERT_EQ(run("key ENTER\nkey ENTER\nkey y\nkey n\nkey ENTER\nkey n\nkey n\nkey n\n"), 0) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    const std::string text = kova::from_sjis(work("kovatemp.tmp"));
    EXPECT_NE(text.find(t.line + "\r\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Kovacate, Tables,
                         ::testing::Values(Table{"Strong", {kGroups, kAnswers}, kStrong},
                                           Table{"StrongReversed", edge_test::reversed({kGroups, kAnswers}), kStrong},
                                           Table{"StrongRolesSwapped", {kAnswers, kGroups}, kStrong},
                                           Table{"ThreeAgainstThousands", {kSmallGroup, kSmallAnswers}, kSmall}),
                         [](const ::testing::TestParamInfo<Table>& info) { return std::string(info.param.name); });

TEST_F(Kovacate, AnovaOfferWithASparseCell)
{
    // Cell (A1, B2) holds one sample.
    data({"A", "B", "y"}, {{1, 1, 1, 2, 2, 2, 2}, {1, 1, 2, 1, 1, 2, 2}, {1, 3, 4, 2, 4, 7, 8}});
    ASSERT_EQ(run("key 1\nkey 2\nkey ENTER\nkey ENTER\nkey y\nkey ENTER\nkey n\nkey n\nkey n\nkey n\nkey n\n"), 0)
        << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    const std::string text = kova::from_sjis(work("kovatemp.tmp"));
    EXPECT_NE(text.find("２元配置分散分析は行えません：サンプルが２個未満のセルが1個あります\r\n"), std::string::npos) << text;
    EXPECT_FALSE(has("２元配置分散分析を行ないますか")) << trace;
}

}  // namespace
