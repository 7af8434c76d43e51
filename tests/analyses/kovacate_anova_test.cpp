// kovacate after a cross table: the stratification by a third variable and
// the two-way analysis of variance with replication.
#include "kovacate_fixture.h"

#include <vector>

namespace {

using kovacate_test::Kovacate;
using kovacate_test::runs;

// The lines of the result text from the first that starts with `head`.
std::vector<std::string> lines_from(const std::vector<std::string>& sjis, const std::string& head)
{
    std::vector<std::string> out;
    for (const std::string& l : sjis) {
        const std::string u = kova::from_sjis(l);
        if (out.empty() && u.rfind(head, 0) != 0) continue;
        out.push_back(u);
    }
    return out;
}

// Cells (A1, B1) 1, 3; (A1, B2) 4, 6; (A2, B1) 2, 4; (A2, B2) 7, 8, 9: the
// cell table and the table with Type II sums of squares.
TEST_F(Kovacate, UnbalancedAnalysisOfVariance)
{
    data({"A", "B", "y"}, {{1, 1, 1, 1, 2, 2, 2, 2, 2}, {1, 1, 2, 2, 1, 1, 2, 2, 2}, {1, 3, 4, 6, 2, 4, 7, 8, 9}});
    ASSERT_EQ(run("key 1\nkey 2\nkey ENTER\nkey ENTER\nkey y\nkey ENTER\nkey n\nkey y\nkey ENTER\nkey n\nkey n\nkey n\n"
                  "key n\n"),
              0)
        << trace;
    const std::string rule = "-------------+-----------+-----------";
    const std::string wide = std::string(6, ' ') + std::string(69, '-');
    // rss <- function(f) sum(resid(lm(f))^2); SS_A = rss(y ~ B) - rss(y ~ A + B) = 9.618182,
    // SS_B = rss(y ~ A) - rss(y ~ A + B) = 36.818182, SS_AB = rss(y ~ A + B) - rss(y ~ A * B) = 2.181818,
    // SS_E = 8, SS_T = 60.888889; pf(F, df1, 5, lower.tail = FALSE): 0.01213275 (F 11.018519 on 3),
    // 0.05780772 (6.011364), 0.00489652 (23.011364), 0.29555864 (1.363636)
    EXPECT_EQ(lines_from(work_lines("kovatemp.tmp"), "  〇 ２元配置分散分析結果"),
              (std::vector<std::string>{
                  "  〇 ２元配置分散分析結果:  変数 3 - y",
                  "",
                  rule,
                  "             | 変数  2 -1| 変数  2 -2",
                  rule,
                  "変数  1 -  1 |         2 |         2 ",
                  "   平    均  |     2.000 |     5.000 ",
                  "   標準偏差  |     1.414 |     1.414 ",
                  rule,
                  "変数  1 -  2 |         2 |         3 ",
                  "   平    均  |     3.000 |     8.000 ",
                  "   標準偏差  |     1.414 |     1.000 ",
                  rule,
                  "",
                  "",
                  "                         分散分析表 (二元配置分散分析)",
                  wide,
                  "                         平方和    自由度    不偏分散      Ｆ値",
                  wide,
                  "        モデル         52.88889       3      17.62963     11.019  P=0.0121",
                  "",
                  "       変数  1間        9.61818       1       9.61818      6.011  P=0.0578",
                  "       変数  2間       36.81818       1      36.81818     23.011  P=0.0049",
                  "       交互 作用        2.18182       1       2.18182      1.364  P=0.2956",
                  "         残 差          8.00000       5       1.60000",
                  "         全 体         60.88889       8",
                  wide,
                  "          Modelは「Type Ⅱの平方和」を使用",
                  "",
                  "",
              }));
    EXPECT_FALSE(has("欠損値処理のため")) << trace;
    // The next offer shows the analysis in the result box.
    EXPECT_TRUE(has("|       変数  2間       36.81818       1      36.81818     23.011  P=0.0049\n")) << trace;
    EXPECT_EQ(count("このカテゴリーで２元配置分散分析を行ないますか ?"), 2u) << trace;
}

}  // namespace

namespace {

using kovacate_test::Kovacate;

// Three samples in each cell of a 2 x 2 table, several analysed variables in
// turn: the balanced analysis; a missing value that leaves two samples in a
// cell (the note, counts below the cross table's); two missing values in one
// cell (refused); equal values within every cell (refused instead of a
// division by zero); the row and column variables refused as analysed
// variables.
TEST_F(Kovacate, BalancedAnalysesAndRefusals)
{
    const std::vector<double> a{1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2}, b{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    data({"A", "B", "y", "one missing", "two missing", "constant"},
         {a, b, {1, 2, 4, 3, 5, 6, 2, 2, 5, 8, 9, 7}, {1, 2, -999, 3, 5, 6, 2, 2, 5, 8, 9, 7},
          {1, -99, -999, 3, 5, 6, 2, 2, 5, 8, 9, 7}, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}});
    ASSERT_EQ(run("key 2\nkey ENTER\nkey ENTER\nkey y\nkey ENTER\n"
                  "key y\nkey ENTER\nkey y\nkey ENTER\nkey y\nkey ENTER\nanswer OK\nkey y\nkey ENTER\nanswer OK\n"
                  "key y\nkey ENTER\nkey ENTER\nkey ENTER\nkey n\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    const std::string r = result();
    // anova(lm(y ~ A * B)): 40.333 (F 18.6154, p 0.002565), 12.000 (5.5385, 0.046435), 5.333 (2.4615, 0.155303),
    // residual 17.333 on 8
    EXPECT_NE(r.find("       変数  1間       40.33333       1      40.33333     18.615  P=0.0026"), std::string::npos) << r;
    EXPECT_NE(r.find("       変数  2間       12.00000       1      12.00000      5.538  P=0.0464"), std::string::npos) << r;
    EXPECT_NE(r.find("       交互 作用        5.33333       1       5.33333      2.462  P=0.1553"), std::string::npos) << r;
    EXPECT_NE(r.find("         残 差         17.33333       8       2.16667"), std::string::npos) << r;
    // One missing value: 11 samples, residual on 7 degrees of freedom.
    EXPECT_NE(r.find("  〇 ２元配置分散分析結果:  変数 4 - one missing\r\n\r\n" + std::string(40, ' ') +
                     "欠損値処理のため、クロス集計表の数と異なっています"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find("変数  1 -  1 |         2 |         3 "), std::string::npos) << r;
    EXPECT_NE(r.find("       7       1.88095"), std::string::npos) << r;
    EXPECT_EQ(kovacate_test::count_of(r, "Modelは「Type Ⅱの平方和」を使用"), 1u) << r;
    EXPECT_TRUE(has("\"欠損値があるため、この変数では計算できません\" OK exclamation")) << trace;
    EXPECT_TRUE(has("\"残差が０のため、この変数では計算できません\" OK exclamation")) << trace;
    EXPECT_EQ(r.find("two missing"), std::string::npos) << r;
    EXPECT_EQ(r.find("constant"), std::string::npos) << r;
    EXPECT_FALSE(has("システムエラー")) << trace;
    // After the refusals the proposals 1 and 2 are the row and column
    // variables: both asked again, then variable 3 a second time.
    EXPECT_EQ(kovacate_test::count_of(r, "  〇 ２元配置分散分析結果:  変数 3 - y"), 2u) << r;
}

}  // namespace

namespace {

using kovacate_test::Kovacate;

// 60 samples of A (rows), B (columns), a third variable S with values 1, 2
// and three missing values, and a fourth variable 1..60.
class Stratification : public Kovacate {
protected:
    void SetUp() override
    {
        struct Cell {
            double a, b, s;
            int n;
        };
        std::vector<double> a, b, s, serial;
        for (const Cell& c : {Cell{1, 1, 1, 8}, Cell{1, 2, 1, 7}, Cell{2, 1, 1, 4}, Cell{2, 2, 1, 10},
                              Cell{1, 1, 2, 5}, Cell{1, 2, 2, 9}, Cell{2, 1, 2, 9}, Cell{2, 2, 2, 5},
                              Cell{1, 1, -999, 1}, Cell{2, 1, -999, 1}, Cell{2, 2, -999, 1}})
            for (int i = 0; i < c.n; ++i) {
                a.push_back(c.a);
                b.push_back(c.b);
                s.push_back(c.s);
                serial.push_back(static_cast<double>(serial.size() + 1));
            }
        data({"A", "B", "S", "serial"}, {a, b, s, serial});
    }
};

// S by its two values, then the serial number by typed limits 10 and 10;
// the offer comes again after each, and the analysis of variance is not
// offered (its option is off).
TEST_F(Stratification, ByValuesAndByTypedLimits)
{
    ASSERT_EQ(run("key 1\nkey ENTER\nkey ENTER\nkey y\nkey n\nkey ENTER\nkey y\nkey ENTER\nkey y\nkey ENTER\nline 3\n"
                  "line 10\nline 10\nkey n\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    const std::string closed = "-------------+-----------+-----------+";
    const std::string note = std::string(40, ' ') + "欠損値処理のため、クロス集計表の数と異なっています";
    // chisq.test(matrix(c(8, 4, 7, 10), 2), correct = FALSE): 1.830439, p 0.1760757;
    // chisq.test(matrix(c(5, 9, 9, 5), 2), correct = FALSE): 2.285714, p 0.1305700
    const std::vector<std::string> block = lines_from(work_lines("kovatemp.tmp"), "  〇 ３個目の変数による層別化");
    ASSERT_GE(block.size(), 30u);
    EXPECT_EQ(std::vector<std::string>(block.begin(), block.begin() + 30),
              (std::vector<std::string>{
                  "  〇 ３個目の変数による層別化:　　  変数 3 - S",
                  "",
                  note,
                  "",
                  "< 層別化する区分値      1  >",
                  closed,
                  "             | 変数  2 -1| 変数  2 -2| 横列の総計",
                  closed,
                  "変数  1 -  1 |         8 |         7 |      15",
                  closed,
                  "変数  1 -  2 |         4 |        10 |      14",
                  closed,
                  "  縦列の総計          12          17        29",
                  "",
                  "  χ2値  =      1.830 (自由度  1 )     危険率 P=0.1761",
                  "",
                  "< 層別化する区分値      2  >",
                  closed,
                  "             | 変数  2 -1| 変数  2 -2| 横列の総計",
                  closed,
                  "変数  1 -  1 |         5 |         9 |      14",
                  closed,
                  "変数  1 -  2 |         9 |         5 |      14",
                  closed,
                  "  縦列の総計          14          14        28",
                  "",
                  "  χ2値  =      2.286 (自由度  1 )     危険率 P=0.1306",
                  "",
                  "",
                  "  〇 ３個目の変数による層別化:　　  変数 4 - serial",
              }));
    const std::string r = result();
    EXPECT_NE(r.find("< 範囲      1   ≦Ｘ≦     10  >"), std::string::npos) << r;
    EXPECT_NE(r.find("< 範囲     10   ＜Ｘ≦     10  >"), std::string::npos) << r;
    EXPECT_NE(r.find("< 範囲     10   ＜Ｘ≦     60  >"), std::string::npos) << r;
    EXPECT_NE(r.find("  縦列の総計           0           0         0\r\n\r\n  χ2値  = 計算できません"), std::string::npos)
        << r;
    // The summary of each stratification, without the tests, at the next offer.
    EXPECT_TRUE(has("|" + note + "\n")) << trace;
    EXPECT_TRUE(has("|< 範囲     10   ＜Ｘ≦     60  >\n")) << trace;
    EXPECT_EQ(count("３個目の変数で層別化しますか ?"), 3u) << trace;
    EXPECT_FALSE(has("２元配置分散分析を行ないますか")) << trace;
}

// A count of 0 strata gives the stratification up: the analysis of variance
// is offered next.
TEST_F(Stratification, NoStrataGivesUp)
{
    ASSERT_EQ(run("key 1\nkey 2\nkey ENTER\nkey ENTER\nkey y\nkey n\nkey ENTER\nkey y\nkey DOWN\nkey ENTER\nline 0\n"
                  "key n\nkey n\nkey n\nkey n\n"),
              0)
        << trace;
    EXPECT_TRUE(after("< line 0", "このカテゴリーで２元配置分散分析を行ないますか ?")) << trace;
    EXPECT_EQ(result().find("層別化:"), std::string::npos);
}

}  // namespace

namespace {

using kovacate_test::Kovacate;

// Neither offer with both options on and two variables, or with nine
// crossing categories; no analysis of variance when a cell of the cross
// table holds one sample. The question whether to cross again follows the
// table at once.
TEST_F(Kovacate, NoOffers)
{
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::vector<double>> columns;
        const char* keys;
    };
    const std::vector<double> group = runs({{1, 15}, {2, 15}});
    std::vector<double> nine, pairs;
    for (int i = 0; i < 30; ++i) {
        nine.push_back(i % 9 + 1);
        pairs.push_back(i % 2 + 1);
    }
    std::vector<double> one_in_a_cell = pairs;
    one_in_a_cell[0] = 3;  // (group 1, 3) holds one sample
    const Case cases[] = {
        {"two variables", {"g", "x"}, {group, pairs}, "key 1\nkey 2\n"},
        {"nine categories", {"g", "x", "y"}, {group, nine, pairs}, "key 1\nkey 2\n"},
        {"a cell of one sample", {"g", "x", "y"}, {group, one_in_a_cell, pairs}, "key 2\n"},
    };
    int start = 0;
    for (const Case& c : cases) {
        data(c.names, c.columns, ++start);
        // More than two crossing values are offered with a question.
        const std::string answer_count = c.columns[1] == pairs ? "" : "key y\n";
        ASSERT_EQ(run(std::string(c.keys) + "key ENTER\nkey ENTER\nkey y\nkey n\nkey ENTER\n" + answer_count +
                      "key n\nkey n\nkey n\n"),
                  0)
            << c.what << trace;
        EXPECT_FALSE(has("層別化しますか")) << c.what;
        EXPECT_FALSE(has("２元配置分散分析を行ないますか")) << c.what;
        EXPECT_TRUE(after("|  χ2値", "変数 1で再びクロス集計を行いますか ?")) << c.what << trace;
    }
}

}  // namespace
